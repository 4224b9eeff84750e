// Several stations scanning at once through one Firebird server on loopback,
// without painting: each station is a process of its own that looks bar codes
// up as fast as it can for a few seconds, each code drawn at random over the
// whole table.
//   project  the station itself: its central and article modules (Tfdm,
//            TfdmArt) connected as the login connects them, and the price
//            query's client dataset and provider over the article module's
//            query, every field of the row read
//   bare     the procedure prepared once with "?" parameters through the
//            Firebird client, in a kept read-only read-committed transaction
// Prints the scans per second of all stations together and the worst
// station's 99th percentile, for each count of stations; then where the time
// of a scan went: the processor time of the stations' processes per scan and,
// when TALLYVO_FB_STATE names the server's folder (scripts/bench.sh sets it),
// the server's, and a station's resident memory. The figures of the better
// of each side's rounds are printed.
//   bench_stations_bench DEMO [counts, e.g. 1,4,16,32,64] [seconds] [project|bare]
// Naming one side runs only that side, once per count (for strace or a profiler).
// The demo's databases (scripts/bench.sh names its own demo) are copied to a
// folder of its own and reached through the server that TALLYVO_FB_SERVER
// names ("localhost/<port>", the bench's own that scripts/bench.sh starts with
// scripts/services/firebird.sh), as SYSDBA with the password TALLYVO_FB_PASSWORD.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "app/data/dm.h"
#include "app/data/dmart.h"
#include "app/startup/arranque.h"
#include "app/startup/unidades.h"
#include "app/windows/consprecios.h"
#include "app/windows/principal.h"
#include "app/windows/ventanas.h"
#include "bench/barefirebird.h"
#include "bench/benchtable.h"
#include "core/exceptions.h"
#include "core/unitinit.h"
#include "framework/data/clientdataset.h"
#include "framework/data/field.h"
#include "framework/ui/application.h"
#include "tools/support/ownstore.h"

namespace fs = std::filesystem;
using namespace tv;

namespace {

const char* kCall = "SELECT * FROM CONSULTA_ARTICULOS_PRECIOS(?, ?)";
volatile std::size_t g_bytes = 0;

struct Target {
    std::string entry, password; // the server's entry ("host/port:folder") and SYSDBA's password
    std::string company() const { return entry + "/datos/001/tallyvo.fdb"; }
};

// One station's look-up, either side.
class Scanner {
public:
    virtual ~Scanner() = default;
    virtual void Scan(const std::string& code) = 0;
};

// The station as it stands after the login, its price query's data path alone.
class StationScanner : public Scanner {
public:
    explicit StationScanner(const Target& t) {
        using namespace tv::app;
        registre_unidades();
        registre_ventanas();
        InitializeUnits();
        InitializeUI();
        Application->Initialize();
        cree_modulos_centrales(Application);
        conecte_aplicacion();
        Application->CreateForm(fprincipal);
        Application->CreateForm(fconsprecios);
        cree_modulos_negocio(Application);
        fdm->conecte_general(t.entry, "SYSDBA", t.password);
        fdm->conecte_compania(t.entry, "001", "SYSDBA", t.password);
        fprincipal->lista_precios = "1";
        articulos_ = fconsprecios->CArticulos;
        // Nothing is shown: the labels are not fed.
        articulos_->DisableControls();
    }
    void Scan(const std::string& code) override {
        // What the price query's Edit1Exit does with the scanned code.
        articulos_->Close();
        articulos_->SetCommandText(app::fdmArt->texto_consulta_precios(code, app::fprincipal->lista_precios));
        articulos_->Open();
        std::size_t bytes = 0;
        for (int i = 0; i < articulos_->FieldCount(); ++i) bytes += articulos_->Fields()[i]->AsString().size();
        g_bytes = g_bytes + bytes;
    }

private:
    TClientDataSet* articulos_ = nullptr;
};

class BareScanner : public Scanner {
public:
    explicit BareScanner(const Target& t) : fb_(t.company(), "SYSDBA", t.password) { fb_.Prepare(kCall); }
    void Scan(const std::string& code) override { g_bytes = g_bytes + fb_.Run({code, "1"}); }

private:
    bench::BareFirebird fb_;
};

void WriteAll(int fd, const std::string& s) {
    std::size_t done = 0;
    while (done < s.size()) {
        const ssize_t n = write(fd, s.data() + done, s.size() - done);
        if (n <= 0) return;
        done += static_cast<std::size_t>(n);
    }
}

std::string ReadAll(int fd) {
    std::string s;
    char buf[4096];
    for (ssize_t n; (n = read(fd, buf, sizeof buf)) > 0;) s.append(buf, static_cast<std::size_t>(n));
    return s;
}

// Every bar code of the company, read in a process of its own: the Firebird
// client is not started in the parent, whose children would inherit it.
std::vector<std::string> Codes(const Target& t) {
    int out[2];
    if (pipe(out) != 0) throw Exception("pipe");
    const pid_t pid = fork();
    if (pid == 0) {
        close(out[0]);
        try {
            bench::BareFirebird fb(t.company(), "SYSDBA", t.password);
            fb.Prepare("SELECT COBA_COD FROM BARRAS_ARTICULO");
            std::string codes;
            fb.Run({}, [&](const std::vector<std::string>& row) { codes += row[0] + "\n"; });
            WriteAll(out[1], codes);
        } catch (const Firebird::FbException& e) {
            std::fprintf(stderr, "%s\n", bench::Describe(e).c_str());
            _exit(1);
        }
        _exit(0);
    }
    close(out[1]);
    std::istringstream in(ReadAll(out[0]));
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    std::vector<std::string> codes;
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) codes.push_back(line);
    if (codes.empty()) throw Exception("No hay códigos de barras en " + t.company());
    return codes;
}

struct Result {
    double perSecond = 0, p99 = 0; // p99 in milliseconds, the worst station's
    double cpuPerScan = 0;         // microseconds of the stations' processes, user and system
    double serverPerScan = -1;     // microseconds of the server's process; -1 when unknown
    double residentMb = 0;         // a station's resident memory at its end, on average
};

// This process's resident memory in megabytes.
double ResidentMb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::atof(line.c_str() + 6) / 1024;
    return 0;
}

// The processor time this process has used, in seconds.
double OwnCpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// The server's processor time in seconds, from its pid in TALLYVO_FB_STATE/pid; -1 when unknown.
double ServerCpuSeconds() {
    const char* state = std::getenv("TALLYVO_FB_STATE");
    if (!state || !*state) return -1;
    std::ifstream pidFile(std::string(state) + "/pid");
    long pid = 0;
    if (!(pidFile >> pid) || pid <= 0) return -1;
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(stat, line)) return -1;
    // The fields after the command's closing parenthesis: utime and stime are the 12th and 13th.
    std::istringstream rest(line.substr(line.rfind(')') + 2));
    std::string field;
    double utime = 0, stime = 0;
    for (int k = 1; k <= 13 && rest >> field; ++k) {
        if (k == 12) utime = std::atof(field.c_str());
        if (k == 13) stime = std::atof(field.c_str());
    }
    return (utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

Result Run(const Target& t, bool project, int stations, double seconds, const std::vector<std::string>& codes) {
    int ready[2], go[2], results[2];
    if (pipe(ready) != 0 || pipe(go) != 0 || pipe(results) != 0) throw Exception("pipe");
    std::vector<pid_t> pids;
    for (int s = 0; s < stations; ++s) {
        const pid_t pid = fork();
        if (pid == 0) {
            close(ready[0]), close(go[1]), close(results[0]);
            try {
                std::unique_ptr<Scanner> scanner;
                if (project)
                    scanner = std::make_unique<StationScanner>(t);
                else
                    scanner = std::make_unique<BareScanner>(t);
                // Each station its own draw, the same for both sides.
                std::mt19937 random(static_cast<std::uint32_t>(s) + 1);
                std::uniform_int_distribution<std::size_t> pick(0, codes.size() - 1);
                for (int i = 0; i < 20; ++i) scanner->Scan(codes[pick(random)]);
                WriteAll(ready[1], "r");
                char c;
                if (read(go[0], &c, 1) != 1) _exit(1);
                std::vector<double> lat;
                const double cpu0 = OwnCpuSeconds();
                const auto end = bench::Clock::now() + std::chrono::duration<double>(seconds);
                for (auto now = bench::Clock::now(); now < end;) {
                    scanner->Scan(codes[pick(random)]);
                    const auto after = bench::Clock::now();
                    lat.push_back(bench::Ms(after - now));
                    now = after;
                }
                const double cpu = OwnCpuSeconds() - cpu0;
                std::sort(lat.begin(), lat.end());
                const double p99 = lat.empty() ? 0 : lat[lat.size() * 99 / 100];
                WriteAll(results[1], std::to_string(lat.size()) + " " + std::to_string(p99) + " " +
                                         std::to_string(cpu) + " " + std::to_string(ResidentMb()) + "\n");
            } catch (const Exception& e) {
                std::fprintf(stderr, "%s\n", e.Message().c_str());
                WriteAll(ready[1], "x");
                _exit(1);
            } catch (const Firebird::FbException& e) {
                std::fprintf(stderr, "%s\n", bench::Describe(e).c_str());
                WriteAll(ready[1], "x");
                _exit(1);
            }
            _exit(0);
        }
        pids.push_back(pid);
    }
    close(ready[1]), close(go[0]), close(results[1]);
    bool failed = false;
    for (int s = 0; s < stations; ++s) {
        char c = 'x';
        if (read(ready[0], &c, 1) != 1 || c != 'r') failed = true;
    }
    const double server0 = ServerCpuSeconds();
    WriteAll(go[1], std::string(static_cast<std::size_t>(stations), 'g'));
    close(go[1]);
    std::istringstream in(ReadAll(results[0]));
    const double server1 = ServerCpuSeconds();
    close(ready[0]), close(results[0]);
    for (pid_t pid : pids) {
        int status = 0;
        waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) failed = true;
    }
    if (failed) throw Exception("Una estación falló");
    Result r;
    double count = 0, p99 = 0, cpu = 0, mb = 0, scans = 0, cpuAll = 0;
    while (in >> count >> p99 >> cpu >> mb) {
        r.perSecond += count / seconds;
        r.p99 = std::max(r.p99, p99);
        scans += count;
        cpuAll += cpu;
        r.residentMb += mb / stations;
    }
    if (scans > 0) {
        r.cpuPerScan = cpuAll / scans * 1e6;
        if (server0 >= 0 && server1 >= 0) r.serverPerScan = (server1 - server0) / scans * 1e6;
    }
    return r;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_stations_bench DEMO [counts] [seconds] [project|bare]\n");
        return 2;
    }
    const fs::path demo = argv[1];
    // The station's code writes its error log in a folder of this program's own.
    tvtools::OwnStore store;
    std::vector<int> counts;
    {
        std::istringstream in(argc > 2 ? argv[2] : "1,4,16,32,64");
        for (std::string n; std::getline(in, n, ',');) counts.push_back(std::atoi(n.c_str()));
    }
    const double seconds = argc > 3 ? std::atof(argv[3]) : 2;
    const std::string only = argc > 4 ? argv[4] : "";
    const fs::path dir = fs::temp_directory_path() / ("tallyvo-bench-stations-" + std::to_string(getpid()));
    int rc = 0;
    try {
        fs::create_directories(dir);
        fs::copy(demo / "datos", dir / "datos", fs::copy_options::recursive);
        const char* server = std::getenv("TALLYVO_FB_SERVER");
        const char* pw = std::getenv("TALLYVO_FB_PASSWORD");
        if (!server || !*server || !pw)
            throw Exception("TALLYVO_FB_SERVER y TALLYVO_FB_PASSWORD nombran el servidor (scripts/bench.sh los pone)");
        const Target target{std::string(server) + ":" + dir.string(), pw};
        const std::vector<std::string> codes = Codes(target);
        bench::Header();
        for (int n : counts) {
            const double load = bench::LoadAverage();
            const std::string what = std::to_string(n) + (n == 1 ? " station" : " stations") + " scanning at once";
            if (!only.empty()) {
                const Result r = Run(target, only == "project", n, seconds, codes);
                bench::Row(what + ", scans/s (" + only + ")", r.perSecond, "/s");
                bench::Row(what + ", station CPU a scan (" + only + ")", r.cpuPerScan, "us");
                if (r.serverPerScan >= 0)
                    bench::Row(what + ", server CPU a scan (" + only + ")", r.serverPerScan, "us");
                bench::Row(what + ", resident memory a station (" + only + ")", r.residentMb, "MB");
                continue;
            }
            // Project and bare alternate, the side that starts changing each
            // round; the better of each side's three rounds is kept.
            Result p, b;
            for (int round = 0; round < 3; ++round) {
                Result rp, rb;
                if (round % 2) {
                    rb = Run(target, false, n, seconds, codes);
                    rp = Run(target, true, n, seconds, codes);
                } else {
                    rp = Run(target, true, n, seconds, codes);
                    rb = Run(target, false, n, seconds, codes);
                }
                if (rp.perSecond > p.perSecond) p = rp;
                if (rb.perSecond > b.perSecond) b = rb;
            }
            const double meanLoad = (load + bench::LoadAverage()) / 2;
            bench::Row(what + ", scans/s", {p.perSecond, b.perSecond, meanLoad}, "/s");
            bench::Row(what + ", p99", {p.p99, b.p99, meanLoad}, "ms");
            bench::Row(what + ", station CPU a scan", {p.cpuPerScan, b.cpuPerScan, meanLoad}, "us");
            if (p.serverPerScan >= 0 && b.serverPerScan >= 0)
                bench::Row(what + ", server CPU a scan", {p.serverPerScan, b.serverPerScan, meanLoad}, "us");
            bench::Row(what + ", resident memory a station", {p.residentMb, b.residentMb, meanLoad}, "MB");
        }
    } catch (const Exception& e) {
        std::fprintf(stderr, "%s\n", e.Message().c_str());
        rc = 1;
    }
    fs::remove_all(dir);
    return rc;
}
