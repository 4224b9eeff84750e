// The settings store and the ini files read only what a settings file can be:
// a regular file of at most kMaxStoreFileBytes, refused unread otherwise, each
// refusal told with its own reason.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/exceptions.h"
#include "core/filestore.h"
#include "core/inifiles.h"
#include "core/registry.h"
#include "support/cputime.h"
#include "support/hangguard.h"
#include "support/scopedenv.h"
#include "support/tempdir.h"

using namespace tv;

namespace {

long PeakKilobytes() {
    rusage u{};
    ::getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

void Sparse(const std::string& path, off_t size) {
    std::ofstream(path) << "[K]\n";
    ASSERT_EQ(::truncate(path.c_str(), size), 0);
}

// A socket bound at `path`, kept open while the test runs.
struct BoundSocket {
    int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    explicit BoundSocket(const std::string& path) {
        sockaddr_un a{};
        a.sun_family = AF_UNIX;
        path.copy(a.sun_path, sizeof a.sun_path - 1);
        EXPECT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a), 0) << path;
    }
    ~BoundSocket() { ::close(fd); }
};

// The message of the store's failure, or "read" when it read the file.
std::string RegistryError() {
    try {
        TRegistry().KeyExists("K");
        return "read";
    } catch (const ERegistryException& e) {
        return e.Message();
    }
}

std::string IniError(const std::string& path) {
    try {
        TMemIniFile ini(path);
        return "read";
    } catch (const EIniFileException& e) {
        return e.Message();
    }
}

class FileStore : public ::testing::Test {
protected:
    tvtest::TempDir dir;
    tvtest::ScopedEnv store{"TALLYVO_REGISTRY_DIR", dir.path().c_str()};
    const std::string reg = dir.file("HKEY_CURRENT_USER.reg");
};

// Gigabyte files (sparse, as a disk error or a mistaken copy leaves them),
// folders, pipes, devices and sockets in a store's place are each refused at
// once with their reason, for the registry store and for an ini file alike;
// nothing of a large one is read into memory.
TEST_F(FileStore, WhatIsNoSettingsFileIsRefusedUnreadWithItsReason) {
    struct Case {
        const char* name;
        std::function<void(const std::string&)> make;
        std::string reason;
    };
    const std::string limit = std::to_string(kMaxStoreFileBytes);
    std::unique_ptr<BoundSocket> socket;
    const Case cases[] = {
        {"1 GB", [](const std::string& p) { Sparse(p, off_t(1) << 30); },
         "it has 1073741824 bytes, more than the " + limit + " a settings file may have"},
        {"4 GB", [](const std::string& p) { Sparse(p, off_t(4) << 30); },
         "it has 4294967296 bytes, more than the " + limit + " a settings file may have"},
        {"one byte past the bound", [](const std::string& p) { Sparse(p, kMaxStoreFileBytes + 1); },
         "it has " + std::to_string(kMaxStoreFileBytes + 1) + " bytes, more than the " + limit +
             " a settings file may have"},
        {"folder", [](const std::string& p) { std::filesystem::create_directory(p); }, "it is a folder"},
        {"pipe", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, "it is a pipe"},
        {"link to /dev/zero", [](const std::string& p) { std::filesystem::create_symlink("/dev/zero", p); },
         "it is a device"},
        {"link to /dev/null", [](const std::string& p) { std::filesystem::create_symlink("/dev/null", p); },
         "it is a device"},
        {"socket", [&](const std::string& p) { socket = std::make_unique<BoundSocket>(p); }, "it is a socket"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string ini = dir.file("cnfptocaj.ini");
        for (const std::string& p : {reg, ini}) {
            std::filesystem::remove_all(p);
            c.make(p);
        }
        const long peak = PeakKilobytes();
        const auto cpu = tvtest::ThreadCpuClock::now();
        tvtest::HangGuard guard(std::string("leer un almacén que es ") + c.name);
        ASSERT_EQ(RegistryError(), "Unable to read " + reg + " (" + c.reason + ")");
        ASSERT_EQ(IniError(ini), "Unable to read " + ini + " (" + c.reason + ")");
        EXPECT_LT(PeakKilobytes() - peak, 64 * 1024) << "the file was read into memory";
        EXPECT_LT(tvtest::ThreadCpuClock::now() - cpu, std::chrono::seconds(2));
        socket.reset();
    }
    // At the bound, a file is still a settings file.
    std::filesystem::remove(reg);
    Sparse(reg, kMaxStoreFileBytes);
    EXPECT_NE(RegistryError().find("damaged at line 2"), std::string::npos) << "the whole file was read";
}

// A file that cannot be opened says why in the store's own words, and so does
// one that cannot be written; a pipe in an ini file's place stays a pipe.
TEST_F(FileStore, FilesThatCannotBeOpenedOrWrittenSayWhy) {
    std::ofstream(reg) << "[K]\n";
    ::chmod(reg.c_str(), 0);
    if (::geteuid() != 0) {
        EXPECT_EQ(RegistryError(), "Unable to read " + reg + " (access denied)");
    } else {
        // Root reads any file: a child that is nobody cannot.
        ::chmod(dir.path().c_str(), 0755);
        const pid_t child = ::fork();
        if (child == 0) {
            const bool told = ::setgid(65534) == 0 && ::setuid(65534) == 0 &&
                              RegistryError() == "Unable to read " + reg + " (access denied)";
            ::_exit(told ? 0 : 1);
        }
        int status = -1;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the reason was not told";
    }

    const std::string ini = dir.file("ajustes.ini");
    std::ofstream(ini) << "[S]\nk=v\n";
    ::chmod(ini.c_str(), 0444);
    try {
        TIniFile(ini).WriteString("S", "k", "otro");
        ADD_FAILURE() << "a read-only file was written";
    } catch (const EIniFileException& e) {
        EXPECT_EQ(e.Message(), "Unable to write to " + ini + " (the file is read-only)");
    }
    ::chmod(ini.c_str(), 0644);
    TMemIniFile mem(ini);
    mem.WriteString("S", "k", "otro");
    std::filesystem::remove(ini);
    ASSERT_EQ(::mkfifo(ini.c_str(), 0600), 0);
    try {
        mem.UpdateFile();
        ADD_FAILURE() << "written over a pipe";
    } catch (const EIniFileException& e) {
        EXPECT_EQ(e.Message(), "Unable to write to " + ini + " (it is a pipe)");
    }
    struct stat st {};
    ASSERT_EQ(::lstat(ini.c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    try {
        TIniFile(dir.file("no/existe.ini")).WriteString("S", "k", "v");
        ADD_FAILURE();
    } catch (const EIniFileException& e) {
        EXPECT_EQ(e.Message(), "Unable to write to " + dir.file("no/existe.ini") + " (the folder does not exist)");
    }
}

} // namespace
