// A serial port in the running station: its events reach their handlers
// through the application's own message loop, and what fails there reaches the
// central handler (the error log and the error box).
#include <atomic>
#include <chrono>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <thread>

#include "app/data/dm.h"
#include "app/startup/puertoserie.h"
#include "framework/ui/basiccontrols.h"
#include "serial/comerror.h"
#include "serial/comport.h"
#include "tests/serial/pty.h"
#include "tests/support/app/modulos.h"
#include "tests/support/waits.h"

using namespace tv;
using namespace tv::app;

namespace {

// Adds the serial-port hookup to the module fixture. It is connected only once the base fixture is
// up, and disconnected before that fixture is torn down, in the reverse order.
class PuertoSerie : public apptest::ModulosTest {
protected:
    void SetUp() override {
        ModulosTest::SetUp();
        conecte_puerto_serie();
    }
    void TearDown() override {
        desconecte_puerto_serie();
        ModulosTest::TearDown();
    }

    // The loop that Application->Run and every modal window run, until `hecho`
    // answers true; false when the suite's bound for a wait went by first.
    template <class F>
    bool CorraElBucle(F hecho) {
        // Set from the watchdog timer's handler. The loop tests it together with `hecho` before
        // handling each message, so a wait can never outlast the suite's bound.
        bool vencido = false;
        TTimer vigilante;
        // SetInterval takes whole milliseconds, so the chrono bound is converted and narrowed to
        // int.
        vigilante.SetInterval(static_cast<int>(std::chrono::milliseconds(tvtest::kWaitBound).count()));
        vigilante.OnTimer = [&](TObject*) { vencido = true; };
        while (!hecho() && !vencido) Application->HandleMessage();
        // True only when `hecho` was satisfied before the timer fired.
        return !vencido;
    }

    std::string Bitacora() {
        // Read in binary so the log's line ends stay exactly as written. A log that was never
        // created reads as an empty string.
        std::ifstream f(dir_->Ruta("ERRORES.TXT"), std::ios::binary);
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    }
};

const char* Nombre(TSyncMethod metodo) {
    // Labels the sync method for traces and expected texts. Any value other than the first two
    // reads as smNone.
    return metodo == smThreadSync ? "smThreadSync" : metodo == smWindowSync ? "smWindowSync" : "smNone";
}

} // namespace

TEST_F(PuertoSerie, TheLoopRunsTheEventsOfAnOpenPortOnTheMainThread) {
    // Only the two synchronised methods appear here, because this test requires the handler to run
    // on the main thread.
    for (TSyncMethod metodo : {smThreadSync, smWindowSync}) {
        SCOPED_TRACE(Nombre(metodo));
        serialtest::PtyPair linea;
        TComPort puerto;
        puerto.SetPort(linea.SlavePath());
        puerto.SetSyncMethod(metodo);
        // Taken before Open, so the handler can compare the thread it runs on against the thread
        // that runs the loop.
        const std::thread::id principal = std::this_thread::get_id();
        std::string leido;
        bool en_principal = false;
        puerto.OnRxChar = [&](TObject*, int cuantos) {
            en_principal = std::this_thread::get_id() == principal;
            char buf[32];
            // Reads no more than the 32-byte buffer holds, and appends only as many bytes as Read
            // reports.
            leido.append(buf, static_cast<std::size_t>(puerto.Read(buf, std::min(cuantos, 32))));
        };
        puerto.Open();
        linea.Send("12,500 kg");
        // The nine bytes may come in several events, so the wait lasts until the whole text has
        // been gathered.
        EXPECT_TRUE(CorraElBucle([&] { return leido.size() == 9; })) << leido;
        EXPECT_EQ(leido, "12,500 kg");
        EXPECT_TRUE(en_principal);
        puerto.Close();
    }
}

TEST_F(PuertoSerie, AFailingHandlerReachesTheCentralHandler) {
    // A logged-in user is registered first because the log line carries the user's login, which
    // appears upper-cased as CAJERO in the check below.
    fdm->registre_ingreso("cajero", "Juan Pérez Cajero", Date());
    // Counts the error boxes expected so far. The recorded boxes accumulate across the three
    // methods, so each wait looks for one more than this.
    int vistos = 0;
    for (TSyncMethod metodo : {smThreadSync, smWindowSync, smNone}) {
        SCOPED_TRACE(Nombre(metodo));
        serialtest::PtyPair linea;
        TComPort puerto;
        puerto.SetPort(linea.SlavePath());
        puerto.SetSyncMethod(metodo);
        puerto.OnRxChar = [&](TObject*, int) {
            char buf[32];
            puerto.Read(buf, sizeof buf);
            // The method's name goes into the message, so each iteration's box and log line can be
            // told apart.
            throw Exception(std::string("La balanza no responde (") + Nombre(metodo) + ")");
        };
        puerto.Open();
        linea.Send("?");
        // Without synchronisation the handler fails on the event thread; the
        // report still waits for the main thread's loop.
        EXPECT_TRUE(CorraElBucle([&] { return static_cast<int>(avisos_.mostrados.size()) > vistos; }));
        puerto.Close();
        // Exactly one new box per method, even though the port received only a single character.
        ASSERT_EQ(avisos_.mostrados.size(), static_cast<std::size_t>(++vistos));
        EXPECT_EQ(avisos_.mostrados.back().first, TTipoAviso::taError);
        EXPECT_NE(avisos_.mostrados.back().second.find(Nombre(metodo)), std::string::npos)
            << avisos_.mostrados.back().second;
        // A log entry ends with ",<LOGIN>,<message>" and a newline.
        EXPECT_NE(Bitacora().find(",CAJERO,La balanza no responde (" + std::string(Nombre(metodo)) + ")\n"),
                  std::string::npos)
            << Bitacora();
    }
}

TEST_F(PuertoSerie, APortThatFailsToOpenWhileItsWindowIsReadIsLoggedAndShown) {
    TComPort puerto;
    // A path that does not exist, so opening the port fails.
    puerto.SetPort("/dev/tallyvo-no-hay-puerto");
    // With csLoading set, SetConnected(true) does not fail at once. The failure shows up in
    // Loaded, which must not let the exception escape. It must instead leave the port closed, show
    // one box and log the first port error text.
    puerto.IncludeState(csLoading);
    puerto.SetConnected(true);
    EXPECT_NO_THROW(puerto.Loaded());
    EXPECT_FALSE(puerto.Connected());
    ASSERT_EQ(avisos_.mostrados.size(), 1u);
    EXPECT_NE(Bitacora().find(ComErrorMessage(1)), std::string::npos) << Bitacora();
}
