/*
 * Lists the machine's serial ports from the kernel's tty class directory and turns port names into
 * device paths. An entry counts only if it has a device link and its type file does not say 0. The
 * names are sorted and returned as /dev paths.
 */
#include "serial/comportlist.h"

#include <cerrno>
#include <dirent.h>
#include <fstream>
#include <memory>
#include <sys/stat.h>

#include "core/stringlist.h"
#include "core/strutils.h"
#include "serial/comerror.h"

namespace tv {

namespace {

bool Exists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

// A port of the kernel's serial core says what UART it found; type 0 means
// none, as for the ports the 8250 driver reserves on every machine.
bool HasUart(const std::string& entry) {
    std::ifstream in(entry + "/type");
    // A missing or unreadable type file counts as a port, so only an explicit 0 excludes the
    // entry.
    if (!in) return true;
    int type = -1;
    in >> type;
    return !in || type != 0;
}

} // namespace

void EnumComPortsIn(const std::string& ttyClassDir, TStrings* ports) {
    std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(ttyClassDir.c_str()), &::closedir);
    if (!dir) throw EComPort(CError_RegError, errno);
    TStringList found;
    for (;;) {
        // errno is cleared first because a null readdir result means either the end or a failure,
        // told apart only by errno.
        errno = 0;
        dirent* e = ::readdir(dir.get());
        if (!e) {
            if (errno != 0) throw EComPort(CError_RegError, errno);
            break;
        }
        std::string name = e->d_name;
        if (name == "." || name == "..") continue;
        std::string entry = ttyClassDir + "/" + name;
        // Consoles and pseudo-terminals have no device behind them.
        if (!Exists(entry + "/device")) continue;
        if (!HasUart(entry)) continue;
        found.Add("/dev/" + name);
    }
    found.CustomSort([](TStringList& list, int a, int b) { return AnsiCompareText(list.Strings(a), list.Strings(b)); });
    // With a null list the directory is still scanned and can still throw.
    if (ports) ports->Assign(&found);
}

void EnumComPorts(TStrings* ports) { EnumComPortsIn("/sys/class/tty", ports); }

std::string ComPortDevicePath(const std::string& port) {
    std::string name = port;
    if (name.rfind("\\\\.\\", 0) == 0) name = name.substr(4);
    if (name.empty()) return {};
    if (name[0] == '/') return name;
    if (name.size() > 3 && UpperCase(name.substr(0, 3)) == "COM") {
        int number = 0;
        if (TryStrToInt(name.substr(3), number) && number >= 1 &&
            name.find_first_not_of("0123456789", 3) == std::string::npos)
            return "/dev/ttyS" + std::to_string(number - 1);
    }
    return "/dev/" + name;
}

bool SameComPort(const std::string& a, const std::string& b) {
    std::string da = ComPortDevicePath(a);
    // An empty path matches nothing, not even another empty name.
    return !da.empty() && da == ComPortDevicePath(b);
}

} // namespace tv
