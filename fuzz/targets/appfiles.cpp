// The station's text files of its application folder: the server list
// ("SERVIDORES.cfg"), the database location ("conexion.cfg") and the printer
// map ("impresoras.cfg"). The first line is the printer name asked for; the
// rest is the file, read as each of the three.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/data/archivos.h"
#include "core/exceptions.h"
#include "fuzz/fuzzsupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::size_t eol = input.find('\n');
    const std::string name = eol == std::string::npos ? std::string() : input.substr(0, eol);
    const std::string text = eol == std::string::npos ? input : input.substr(eol + 1);
    const std::string path =
        tvfuzz::WriteScratch("aplicacion/archivo.cfg", reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    try {
        // A value read is at most 255 bytes of text; one refused is told and left empty.
        auto text_only = [](const std::string& value) {
            return value.size() <= 255 && std::none_of(value.begin(), value.end(),
                                                       [](char c) { return (unsigned char)c < 0x20 || c == 0x7f; });
        };
        for (const std::string& server : tv::app::lea_servidores(path))
            if (!text_only(server)) std::abort();
        std::string location = "sin cambio";
        if (tv::app::lea_ubicacion(path, location) ? !text_only(location) : !location.empty()) std::abort();
        std::string printer = "sin cambio";
        if (tv::app::lea_impresora(path, name, printer) ? !text_only(printer) : printer != "sin cambio") std::abort();
    } catch (const tv::Exception&) {}
    return 0;
}
