/*
 * Reruns the current gtest test in a new process of the same executable, found through
 * /proc/self/exe. The child gets a gtest filter naming only that test and an environment marker
 * that InChildRun compares with the running test's name. RunTestInChild builds every string, argv
 * entry and envp entry before fork. It can give the child a private mount namespace with a tmpfs.
 * It then collects the child's combined stdout and stderr through a pipe until end of file or a
 * ten-minute deadline. Exit code 125 from the child marks a set-up failure, which Describe reports
 * as not started.
 */
#include "tests/support/childrun.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <poll.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace tvtest {

namespace {

// RunTestInChild drops any inherited value of this variable and sets it to the full Suite.Name of
// the test it reruns.
constexpr const char* kMarker = "TALLYVO_TEST_CHILD";
// Set-up failures of the child before it runs the test.
constexpr int kSetUpFailed = 125;

std::string CurrentTest() {
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // Empty outside a running test, which RunTestInChild treats as a reason not to start.
    return info ? std::string(info->test_suite_name()) + "." + info->name() : std::string();
}

// What the child writes before exec: only calls that are safe after fork.
void Say(const char* text) { (void)!::write(STDERR_FILENO, text, std::strlen(text)); }

} // namespace

std::string ChildRun::Describe() const {
    // started takes precedence over the other fields; when exited is false, status holds a signal
    // number, which strsignal names.
    std::string how = !started ? "no arrancó"
                      : exited ? "terminó con " + std::to_string(status)
                               : "terminó por la señal " + std::to_string(status) + " (" + strsignal(status) + ")";
    return "el proceso hijo " + how + ":\n" + output;
}

bool InChildRun() {
    const char* marker = std::getenv(kMarker);
    // A missing marker means a top-level run, and a marker naming another test also gives false.
    return marker && CurrentTest() == marker;
}

std::string WhyNoOwnMounts() {
    if (::geteuid() != 0) return "montar un sistema de archivos propio requiere root";
    // The unshare is tried in a throwaway child, so the probe's namespace never applies to this
    // process.
    const pid_t pid = ::fork();
    if (pid < 0) return std::string("fork: ") + std::strerror(errno);
    if (pid == 0) _exit(::unshare(CLONE_NEWNS) == 0 ? 0 : 1);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
    // A child that ended by a signal also counts as a refusal.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? std::string()
                                                         : "este sistema no permite espacios de montaje propios";
}

void FillFileSystem(const std::string& file) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    ASSERT_GE(fd, 0) << file << ": " << std::strerror(errno);
    // Writes 64 KiB blocks until write returns zero or fails with anything but EINTR.
    const std::string block(1 << 16, 'r');
    for (;;) {
        const ssize_t n = ::write(fd, block.data(), block.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
    }
    ::close(fd);
}

ChildRun RunTestInChild(const ChildOptions& options) {
    ChildRun run;
    const std::string test = CurrentTest();
    std::error_code ec;
    const std::string exe = std::filesystem::read_symlink("/proc/self/exe", ec).string();
    if (test.empty() || exe.empty()) {
        run.output = "no hay prueba en curso o no se sabe qué programa corre";
        return run;
    }

    // Everything the child needs is made before fork: a program with threads
    // may only make system calls in the child until exec.
    std::vector<std::string> env;
    // Drops any inherited variable that options.env names, with or without a value, and any
    // inherited marker; e.g. env {"LANG"} removes an inherited LANG=C and adds nothing back.
    for (char** e = environ; *e; ++e) {
        const std::string entry(*e);
        const std::string name = entry.substr(0, entry.find('='));
        bool replaced = name == kMarker;
        for (const std::string& change : options.env) replaced = replaced || change.substr(0, change.find('=')) == name;
        if (!replaced) env.push_back(entry);
    }
    for (const std::string& change : options.env)
        if (change.find('=') != std::string::npos) env.push_back(change);
    env.push_back(std::string(kMarker) + "=" + test);
    std::vector<char*> envp;
    // These pointers stay valid because env is not changed after this loop.
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string filter = "--gtest_filter=" + test;
    std::string color = "--gtest_color=no";
    std::string program = exe;
    char* argv[] = {program.data(), filter.data(), color.data(), nullptr};
    // E.g. tmpfsBytes 1048576 gives "size=1048576,mode=0755".
    const std::string size = "size=" + std::to_string(options.tmpfsBytes) + ",mode=0755";

    int out[2];
    // O_CLOEXEC closes both pipe ends at exec; only the dup2 copies on descriptors 1 and 2 reach
    // the rerun test.
    if (::pipe2(out, O_CLOEXEC) != 0) {
        run.output = std::string("pipe: ") + std::strerror(errno);
        return run;
    }
    const pid_t pid = ::fork();
    if (pid < 0) {
        run.output = std::string("fork: ") + std::strerror(errno);
        ::close(out[0]);
        ::close(out[1]);
        return run;
    }
    if (pid == 0) {
        ::dup2(out[1], STDOUT_FILENO);
        ::dup2(out[1], STDERR_FILENO);
        // Making / recursively private before mounting keeps the tmpfs from propagating back into
        // the parent's namespace.
        if (!options.tmpfs.empty() &&
            (::unshare(CLONE_NEWNS) != 0 || ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
             ::mount("tmpfs", options.tmpfs.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, size.c_str()) != 0)) {
            Say("no se pudo montar el tmpfs de la prueba: ");
            Say(std::strerror(errno));
            _exit(kSetUpFailed);
        }
        ::execve(program.c_str(), argv, envp.data());
        Say("execve: ");
        Say(std::strerror(errno));
        _exit(kSetUpFailed);
    }
    ::close(out[1]);

    // Ten minutes: the station's start-up under the sanitizers on a loaded machine takes seconds.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(10);
    bool killed = false;
    for (;;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            ::kill(pid, SIGKILL);
            killed = true;
            break;
        }
        pollfd p{out[0], POLLIN, 0};
        // The wait is capped at one second so the deadline is checked again; e.g. 250 ms left
        // waits 250 ms.
        const int ready = ::poll(&p, 1, static_cast<int>(std::min<long long>(left.count(), 1000)));
        if (ready < 0 && errno != EINTR) break;
        if (ready <= 0) continue;
        char buffer[4096];
        const ssize_t n = ::read(out[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        // Zero is end of file: every holder of the write end has closed it.
        if (n <= 0) break;
        run.output.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(out[0]);
    int status = 0;
    // Reaps the child in every case, including after the SIGKILL, so status is always filled.
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
    if (killed) run.output += "\n(el proceso hijo no terminó en diez minutos y se mató)";
    // Any exit with 125 counts as not started, whether it came from the set-up above or from the
    // test itself.
    run.started = !(WIFEXITED(status) && WEXITSTATUS(status) == kSetUpFailed);
    run.exited = WIFEXITED(status);
    run.status = run.exited ? WEXITSTATUS(status) : WTERMSIG(status);
    return run;
}

} // namespace tvtest
