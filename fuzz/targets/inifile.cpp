// Ini files: read, looked up, changed and written back.
#include <cstdint>
#include <string>

#include "core/exceptions.h"
#include "core/inifiles.h"
#include "core/stringlist.h"
#include "fuzz/fuzzsupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        // The bytes are written to a scratch file first, because the ini file is opened by path.
        tv::TMemIniFile ini(tvfuzz::WriteScratch("file.ini", data, size));
        tv::TStringList sections, values;
        ini.ReadSections(sections);
        // At most eight sections are read, however many the file holds.
        for (int i = 0; i < sections.Count() && i < 8; ++i) {
            ini.ReadSectionValues(sections.Strings(i), values);
            ini.ReadInteger(sections.Strings(i), "COLOR", 0);
            ini.ReadFloat(sections.Strings(i), "Version", 0);
            ini.ReadDateTime(sections.Strings(i), "Fecha", 0);
        }
        // Deletes, from the first section, the name of the first value of the last section read,
        // or "x" when that section had no values.
        if (sections.Count() > 0) ini.DeleteKey(sections.Strings(0), values.Count() ? values.Names(0) : "x");
        ini.WriteString("Nueva", "Clave", "valor");
        // GetStrings followed by SetStrings sends the whole file's lines through a list and back.
        ini.GetStrings(values);
        ini.SetStrings(values);
    } catch (const tv::Exception&) {}
    return 0;
}
