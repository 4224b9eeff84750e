#pragma once
// The station as the program starts it, on the headless desktop: the data
// modules, the main window and the price query created in start-up order over
// a copy of the demo databases (embedded engine), the application directory
// in a temporary folder, a fake clock, and a person's answers to the message
// boxes (recorded).
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "framework/ui/dialogs.h"
#include "tests/support/app/modulos.h"
#include "tests/support/firebird_fixture.h"
#include "tests/support/scopedenv.h"

namespace tv::win {
class FakeClock;
}
namespace tv::app {
class Tfacceso;
}

namespace estacion {

// The program's units started under the environment's language `lang`, as
// the station starts them, with the shipped catalogs of the build; stopped at
// the end of the object's life.
class UnidadesEnIdioma {
public:
    explicit UnidadesEnIdioma(const char* lang);
    ~UnidadesEnIdioma();
    UnidadesEnIdioma(const UnidadesEnIdioma&) = delete;
    UnidadesEnIdioma& operator=(const UnidadesEnIdioma&) = delete;

private:
    tvtest::ScopedEnv lang_, all_, messages_, language_;
};

// The languages a shop's machine may name: none and an English one.
inline constexpr const char* kIdiomas[] = {"C", "en_US.UTF-8"};

class EstacionTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // One value read from the company database as SYSDBA.
    std::string Valor(const std::string& sql);
    void Sql(const std::string& sql);
    // A statement run on the general database as SYSDBA.
    void SqlGeneral(const std::string& sql);
    std::string ArchivoAplicacion(const std::string& nombre) const;
    std::string Lea(const std::string& nombre) const;
    // Texts of the message boxes shown so far.
    std::vector<std::string> Dichos() const;
    // The login window shown over the main window, the focus in its user box.
    tv::app::Tfacceso* AbraAcceso();
    // The user and the password typed in the login window, each left with Tab.
    static void TecleeIngreso(const std::string& usuario, const std::string& clave);
    // The login window hidden and freed.
    static void LibereAcceso(tv::app::Tfacceso* f);

    std::unique_ptr<apptest::DirectorioAplicacion> aplicacion;
    std::unique_ptr<tvtest::FirebirdDatabases> dbs;
    std::shared_ptr<tv::win::FakeClock> reloj;
    std::vector<tv::TMessageRequest> dichos;
    std::string servidor;
};

} // namespace estacion
