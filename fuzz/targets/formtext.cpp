// Stored form definitions read into real windows: a form with the standard
// controls, scaled to another resolution, shown and painted; and a collection
// of the definition outlined, as the internal skins are, which must refuse
// the same definitions as the parse.
#include "core/formtext.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/exceptions.h"
#include "core/formreader.h"
#include "framework/ui/forms.h"
#include "fuzz/fuzzsupport.h"
#include "platform/window/paint.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tvfuzz::StartHeadlessOnce();
    // Another form stays shown, as the station's main window does.
    static tv::TForm* main = [] {
        auto* f = new tv::TForm(nullptr);
        f->Show();
        return f;
    }();
    (void)main;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // The outline refuses exactly what the parse refuses.
    bool outlined = false, parsed = false;
    try {
        for (const tv::TFormItemOutline& item : tv::OutlineFormCollection(text, "Items", "Name"))
            if (item.text.empty() || item.line < 1) std::abort();
        outlined = true;
    } catch (const tv::Exception&) {}
    try {
        tv::ParseFormText(text);
        parsed = true;
    } catch (const tv::Exception&) {}
    if (outlined != parsed) {
        std::fprintf(stderr, "the outline %s what the parse %s\n", outlined ? "accepts" : "refuses",
                     parsed ? "accepts" : "refuses");
        std::abort();
    }
    tv::TForm* form = new tv::TForm(nullptr);
    try {
        tv::ReadComponentText(text, form, 120);
        form->Show();
        tv::win::UpdateAllWindows();
    } catch (const tv::Exception& e) {
        if (std::getenv("TALLYVO_FUZZ_VERBOSE")) std::fprintf(stderr, "%s\n", e.what());
    }
    delete form;
    return 0;
}
