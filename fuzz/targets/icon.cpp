// Icon and cursor files and resources.
#include "platform/picture/icon.h"

#include <cstdint>

#include "core/exceptions.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        auto images = tv::win::ReadIcons(data, size);
        // The image nearest 16 is looked for only when at least one image was read.
        if (!images.empty()) tv::win::NearestIconImage(images, 16);
    } catch (const tv::Exception&) {}
    // The same bytes are also tried as a resource, in their own try, so failing as a file does not
    // skip this.
    try {
        tv::win::ReadIconResource(data, size);
    } catch (const tv::Exception&) {}
    return 0;
}
