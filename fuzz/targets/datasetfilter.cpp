// The filter text of a client dataset, parsed against a few typed fields and
// applied to its rows.
#include <cstdint>
#include <string>

#include "core/exceptions.h"
#include "framework/data/clientdataset.h"
#include "framework/data/field.h"

namespace {

// Built on first call and shared by every input, so any filter state one input leaves behind
// carries into the next unless cleared.
tv::TClientDataSet* Rows() {
    static tv::TClientDataSet* ds = [] {
        auto* d = new tv::TClientDataSet(nullptr);
        d->FieldDefs().Add("CODIGO", tv::ftInteger);
        d->FieldDefs().Add("NOMBRE", tv::ftString, 20);
        d->FieldDefs().Add("PRECIO", tv::ftFloat);
        d->FieldDefs().Add("FECHA", tv::ftDate);
        d->FieldDefs().Add("ACTIVO", tv::ftBoolean);
        d->CreateDataSet();
        const char* names[] = {"Café", "O'Neil", "", "arroz"};
        for (int i = 0; i < 4; ++i) {
            d->Append();
            d->FieldByName("CODIGO")->SetAsInteger(i);
            // Row 2 never gets a NOMBRE value, so it gives the filter a row whose name was not
            // set; its empty entry in names is unused.
            if (i != 2) d->FieldByName("NOMBRE")->SetAsString(names[i]);
            d->FieldByName("PRECIO")->SetAsFloat(i * 1.5);
            d->FieldByName("FECHA")->SetAsFloat(46000 + i);
            // i % 2 makes rows 1 and 3 active and rows 0 and 2 inactive.
            d->FieldByName("ACTIVO")->SetAsBoolean(i % 2);
            d->Post();
        }
        return d;
    }();
    return ds;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tv::TClientDataSet* ds = Rows();
    try {
        ds->SetFiltered(false);
        ds->SetFilter(std::string(reinterpret_cast<const char*>(data), size));
        ds->SetFiltered(true);
        // Walking every row applies the parsed filter to each of the four rows.
        for (ds->First(); !ds->Eof(); ds->Next()) {}
    } catch (const tv::Exception&) {}
    // Kept in its own try so the filter is cleared even when the first block throws partway.
    try {
        ds->SetFiltered(false);
        ds->SetFilter("");
    } catch (const tv::Exception&) {}
    return 0;
}
