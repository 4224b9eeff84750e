#include "framework/data/sql/fb_api.h"

#include <cerrno>
#include <cstdlib>
#include <dlfcn.h>
#include <ibase.h>
#include <mutex>
#include <string>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>
#include <vector>

#include "framework/data/sql/fb_error.h"

namespace tv::fb {

namespace {

// Makes each missing folder of the path, the new ones private to the user;
// true when the path is a folder the user owns and may write.
bool OwnFolder(const std::string& path) {
    for (std::size_t at = path.find('/', 1);; at = path.find('/', at + 1)) {
        const std::string part = path.substr(0, at);
        if (mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return false;
        if (at == std::string::npos) break;
    }
    struct stat st {};
    return lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == getuid() &&
           access(path.c_str(), W_OK | X_OK) == 0;
}

std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value && *value == '/' ? value : "";
}

// The embedded engine keeps its lock tables in FIREBIRD_LOCK, else in a
// folder of the user's own: under XDG_RUNTIME_DIR, else under the user's
// data folder. Never the engine's default /tmp/firebird: that is the
// machine's server's, and a folder a station made there as the user's locks
// that server out. Processes of one user that share a database share the
// folder, so the choice depends only on the user.
void PrepareEnvironment() {
    if (std::getenv("FIREBIRD_LOCK")) return;
    std::vector<std::string> candidates;
    if (const std::string run = Env("XDG_RUNTIME_DIR"); !run.empty()) candidates.push_back(run + "/tallyvo/firebird");
    if (const std::string data = Env("XDG_DATA_HOME"); !data.empty())
        candidates.push_back(data + "/tallyvo/firebird");
    else if (const std::string home = Env("HOME"); !home.empty())
        candidates.push_back(home + "/.local/share/tallyvo/firebird");
    const std::string tmp = Env("TMPDIR");
    candidates.push_back((tmp.empty() ? std::string("/tmp") : tmp) + "/tallyvo-firebird-" + std::to_string(getuid()));
    for (const std::string& dir : candidates) {
        if (OwnFolder(dir)) {
            setenv("FIREBIRD_LOCK", dir.c_str(), 0);
            return;
        }
    }
}

// The library's entry points, resolved when it is loaded; the whole set
// or nothing.
struct Entries {
    decltype(&Firebird::fb_get_master_interface) master = nullptr;
    decltype(&::fb_interpret) interpret = nullptr;
    decltype(&::fb_shutdown_callback) shutdownCallback = nullptr;
};

std::mutex loadLock;
bool loaded = false;             // under loadLock
std::vector<void (*)()> waiting; // under loadLock: hooks for the load

template <class F>
void Resolve(void* library, const char* name, F& entry) {
    entry = reinterpret_cast<F>(::dlsym(library, name));
    if (!entry) throw EFirebirdError(std::string("La biblioteca cliente de Firebird no tiene ") + name, 0);
}

const Entries& Load() {
    static const Entries entries = [] {
        PrepareEnvironment();
        // Bound at once, as the program's own libraries are. Local: the
        // engine's plugin finds the client through its own dependency on it.
        void* library = ::dlopen(TALLYVO_FBCLIENT_SONAME, RTLD_NOW | RTLD_LOCAL);
        if (!library) {
            // The person is told what to install; the loader's own words
            // (which file, and why) go with the message to the log.
            const char* why = ::dlerror();
            const std::string aviso = "No se pudo cargar la biblioteca cliente de Firebird (" TALLYVO_FBCLIENT_SONAME
                                      "). Instale el paquete " TALLYVO_FBCLIENT_PACKAGE
                                      " (sudo apt install " TALLYVO_FBCLIENT_PACKAGE ") y vuelva a intentar.";
            EFirebirdError e(aviso + "\n" + (why ? why : "motivo desconocido"), 0);
            e.SetUserText(aviso);
            throw e;
        }
        Entries e;
        Resolve(library, "fb_get_master_interface", e.master);
        Resolve(library, "fb_interpret", e.interpret);
        Resolve(library, "fb_shutdown_callback", e.shutdownCallback);
        return e;
    }();
    std::vector<void (*)()> hooks;
    {
        std::lock_guard guard(loadLock);
        if (!loaded) {
            loaded = true;
            hooks.swap(waiting);
        }
    }
    for (void (*hook)() : hooks) hook();
    return entries;
}

// The embedded engine gives its shared tables (the lock and monitoring tables
// of each database, the user-mapping table, 1 MiB each) files of their full
// size in the lock folder and maps them without writing them: on a disk with
// no room left, the first page it touches ends the process with SIGBUS. The
// general and a company database take some 5 MiB; 8 leave room to grow.
constexpr unsigned long long kLockRoom = 8ull << 20;

} // namespace

void CheckEngineRoom() {
    Master(); // the lock folder is chosen at the load
    const char* given = std::getenv("FIREBIRD_LOCK");
    const std::string folder = given && *given ? given : "/tmp/firebird";
    // A missing folder is made on the disk of the nearest one there is.
    std::string there = folder;
    struct statvfs disk {};
    while (::statvfs(there.c_str(), &disk) != 0) {
        if (errno != ENOENT || there == "/" || there == ".") return; // the engine tells of a folder it cannot use
        const std::size_t slash = there.find_last_of('/');
        there = slash == std::string::npos ? "." : slash == 0 ? "/" : there.substr(0, slash);
    }
    const unsigned long long blocks = geteuid() == 0 ? disk.f_bfree : disk.f_bavail;
    const unsigned long long room = blocks * disk.f_frsize;
    if (room >= kLockRoom) return;
    const std::string texto = "El disco de la carpeta de trabajo de la base de datos, " + folder +
                              ", está lleno: quedan " + std::to_string(room / 1024) + " KB libres y hacen falta " +
                              std::to_string(kLockRoom >> 20) +
                              " MB para abrirla. Libere espacio en ese disco y vuelva a intentar.";
    EFirebirdError e(texto, 0);
    e.SetUserText(texto);
    throw e;
}

Firebird::IMaster* Master() {
    static Firebird::IMaster* master = Load().master();
    return master;
}

int Interpret(char* buffer, unsigned size, const std::intptr_t** vector) {
    return Load().interpret(buffer, size, vector);
}

bool AddShutdownCallback(int (*callback)(int reason, int mask, void* arg), int mask, void* arg) {
    ISC_STATUS_ARRAY status{};
    return Load().shutdownCallback(status, callback, mask, arg) == 0;
}

void WhenClientLoaded(void (*hook)()) {
    {
        std::lock_guard guard(loadLock);
        if (!loaded) {
            waiting.push_back(hook);
            return;
        }
    }
    hook();
}

Firebird::IUtil* Util() {
    static Firebird::IUtil* util = Master()->getUtilInterface();
    return util;
}

Firebird::IProvider* Provider() {
    // One dispatcher for the life of the process: releasing it would shut the
    // embedded engine down under attachments that other objects still hold.
    static Firebird::IProvider* provider = Master()->getDispatcher();
    return provider;
}

Status::Status() : status_(Master()->getStatus()), wrapper_(status_) {}

Status::~Status() { wrapper_.dispose(); }

bool Status::Failed() const {
    return (const_cast<Firebird::CheckStatusWrapper&>(wrapper_).getState() & Firebird::IStatus::STATE_ERRORS) != 0;
}

void Status::Check(ErrorSource source) {
    if (!Failed()) return;
    EFirebirdError e = MakeError(wrapper_.getErrors(), source);
    wrapper_.init();
    throw e;
}

} // namespace tv::fb
