// What every test program sets up before its first test, compiled into each
// of them (not taken from a library, so none can go without it):
//  - a settings store of its own, in a folder of the process removed at its
//    end, whose application folder is a folder of the process too. Nothing a
//    test runs, the station's error log among it, can then find the user's
//    store or the folders it names;
//  - a check, before and after every test, that fails the test when the
//    program would use the user's store (a test that pointed the store
//    elsewhere and did not put it back);
//  - the embedded engine's root, log and lock files in the build folder
//    (make test names the same folder; scripts/services/firebird.sh lays it
//    out), never the machine's: its lock files would go into the server's
//    /tmp/firebird, and Debian's engine writes its log into /var/log/firebird
//    whatever its root, so a program run by root sees the build's log folder
//    there, in a mount namespace of its own. Its temporary files go into the
//    program's own folder;
//  - what LeakSanitizer leaves out: memory that the system's libraries keep
//    until the process ends.
#include "tests/support/testprocess.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <sched.h>
#include <string>
#include <sys/mount.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

#include "core/registry.h"

// fontconfig's caches, the Firebird client's character-set converters and
// ICU tables, the embedded engine's own.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\nleak:libfbclient.so\nleak:libicuuc.so\nleak:libicui18n.so\n"
           "leak:libEngine12.so\nleak:iconv_open\nleak:gconv\n";
}

// The sanitizer's own record of dynamic thread-local blocks goes stale once
// the Firebird client has loaded and unloaded the engine's plug-ins, and its
// leak check then reads a block at a wild address and dies with every test
// passed. Without that record those blocks are still found, as heap blocks
// the thread's table of them points to.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }

namespace tvtest {

namespace {

namespace fs = std::filesystem;

bool Within(const fs::path& path, const fs::path& folder) {
    if (folder.empty()) return false;
    const fs::path p = fs::weakly_canonical(path), f = fs::weakly_canonical(folder);
    auto [end, at] = std::mismatch(f.begin(), f.end(), p.begin(), p.end());
    return end == f.end();
}

class TestProcess {
public:
    TestProcess() : owner_(getpid()) {
        // The store a program uses when it sets none: the user's.
        const char* given = std::getenv("TALLYVO_REGISTRY_DIR");
        const std::string saved = given ? given : "";
        ::unsetenv("TALLYVO_REGISTRY_DIR");
        userStore_ = tv::TRegistry::StorageFolder();
        if (given) ::setenv("TALLYVO_REGISTRY_DIR", saved.c_str(), 1);

        std::string tmpl = (fs::temp_directory_path() / "tallyvo-test-XXXXXX").string();
        if (!mkdtemp(tmpl.data())) {
            std::perror("tallyvo-test");
            std::_Exit(1);
        }
        folder_ = tmpl;
        systemTemp_ = fs::temp_directory_path();
        // What the tests and the programs they start make in the temporary
        // folder goes into this program's, which its end removes: also the
        // folders of a child that ends without its destructors (a death test).
        fs::create_directories(folder_ / "tmp");
        ::setenv("TMPDIR", (folder_ / "tmp").c_str(), 1);
        // A server a test runs under another account must reach its own
        // folder in there: the way is open, the listing and the store are not.
        ::chmod(folder_.c_str(), 0711);
        ::chmod((folder_ / "tmp").c_str(), 0711);
        fs::create_directories(folder_ / "registry");
        ::chmod((folder_ / "registry").c_str(), 0700);
        fs::create_directories(folder_ / "aplicacion");
        // Whatever the caller's environment names, this program's store is its own.
        ::setenv("TALLYVO_REGISTRY_DIR", (folder_ / "registry").c_str(), 1);
        tv::TRegistry reg;
        reg.SetRootKey(tv::HKEY_LOCAL_MACHINE);
        if (!reg.OpenKey("\\Software\\Orvane\\Tallyvo2008", true)) {
            std::fprintf(stderr, "tallyvo-test: cannot write the store in %s\n", folder_.c_str());
            std::_Exit(1);
        }
        reg.WriteString("Directorio", (folder_ / "aplicacion").string());
        // The file printer's documents of a test that names no file land here,
        // never in the user's documents folder.
        fs::create_directories(folder_ / "documentos");
        ::setenv("XDG_DOCUMENTS_DIR", (folder_ / "documentos").c_str(), 1);

        if (!std::getenv("FIREBIRD")) OwnEngine();
        OwnEngineLog();
        fs::create_directories(folder_ / "firebird-tmp");
        ::setenv("FIREBIRD_TMP", (folder_ / "firebird-tmp").c_str(), 1);
    }

    static void OwnEngineLog() {
        const char* own = std::getenv("TALLYVO_FIREBIRD_LOG");
        const char* machine = "/var/log/firebird";
        struct stat st {};
        if (geteuid() != 0 || !own || !*own || ::stat(machine, &st) != 0) return;
        // Private first, so that the bind stays in this program and its children.
        // Where namespaces are not allowed the run goes on, told: the test that
        // looks at the machine's log then fails.
        if (::unshare(CLONE_NEWNS) != 0 || ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount(own, machine, nullptr, MS_BIND, nullptr) != 0)
            std::fprintf(stderr,
                         "tallyvo-test: cannot put %s in place of %s (%s): the engine logs into the machine's\n", own,
                         machine, std::strerror(errno));
    }

    // The engine's root of the build folder, laid out by the suite's service
    // script; a lock folder the caller named stays.
    static void OwnEngine() {
        const char* build = std::getenv("TALLYVO_BINARY_DIR");
        const fs::path dir = fs::path(build && *build ? build : TALLYVO_BINARY_DIR) / "firebird-embedded";
        const std::string command =
            "bash '" TALLYVO_SOURCE_DIR "/scripts/services/firebird.sh' embedded '" + dir.string() + "' </dev/null";
        FILE* out = ::popen(command.c_str(), "r");
        if (!out) return;
        char line[4096];
        while (std::fgets(line, sizeof line, out)) {
            std::string text(line);
            while (!text.empty() && text.back() == '\n') text.pop_back();
            const std::size_t eq = text.find('=');
            if (eq == std::string::npos) continue;
            const std::string name = text.substr(0, eq);
            ::setenv(name.c_str(), text.substr(eq + 1).c_str(), name != "FIREBIRD_LOCK");
        }
        if (::pclose(out) != 0 || !std::getenv("FIREBIRD")) {
            std::fprintf(stderr, "tallyvo-test: cannot lay out the embedded engine in %s\n", dir.c_str());
            std::_Exit(1);
        }
    }

    ~TestProcess() {
        // A child that a test forked ends without taking the parent's folder.
        if (getpid() != owner_) return;
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }

    const fs::path& Folder() const { return folder_; }

    // Why the store the program would use now is not one of a test's own; empty when it is.
    std::string Trespass() const {
        const std::string store = tv::TRegistry::StorageFolder();
        if (fs::weakly_canonical(store) == fs::weakly_canonical(userStore_))
            return "the user's own settings store (" + store + ")";
        const char* build = std::getenv("TALLYVO_BINARY_DIR");
        if (!Within(store, systemTemp_) && !(build && Within(store, build)))
            return "a settings store outside any temporary or build folder (" + store + ")";
        return {};
    }

private:
    pid_t owner_;
    fs::path folder_, systemTemp_;
    std::string userStore_;
};

// Made before any other object of the program and undone after all of them.
__attribute__((init_priority(101))) TestProcess process;

class StoreGuard : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { Check("before"); }
    void OnTestEnd(const ::testing::TestInfo&) override { Check("after"); }
    void OnTestProgramEnd(const ::testing::UnitTest&) override {
        const std::string why = process.Trespass();
        if (why.empty()) return;
        std::fprintf(stderr, "At its end the program would use %s\n", why.c_str());
        std::fflush(stderr);
        std::_Exit(1);
    }
    static void Check(const char* when) {
        const std::string why = process.Trespass();
        if (!why.empty()) ADD_FAILURE() << when << " this test the program would use " << why;
    }
};

[[maybe_unused]] const bool guarded = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new StoreGuard);
    return true;
}();

} // namespace

std::string ProcessFolder() { return process.Folder().string(); }

std::string ProcessApplicationFolder() { return (process.Folder() / "aplicacion").string(); }

} // namespace tvtest
