// The user's user-dirs.dirs, read for the documents folder the file printer
// writes into: the folder named is empty or an absolute path.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/printer/documentsfolder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const char* home : {"/home/ana", ""}) {
        const std::string folder = tv::win::DocumentsFolderIn(text, home);
        if (!folder.empty() && (folder[0] != '/' || folder.find('\0') != std::string::npos)) std::abort();
    }
    return 0;
}
