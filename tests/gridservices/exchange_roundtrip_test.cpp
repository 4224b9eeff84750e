// The tab-separated text of a grid read back into another grid gives every
// cell as it was, whatever it holds: copied with Ctrl+C and pasted with
// Ctrl+V, or exported to a stream and imported; into an empty grid, and over
// records that held other values, where an empty cell must clear its column.
#include "core/streams.h"
#include "exchange_fixture.h"
#include "gridservices/exchange/exporttext.h"
#include "gridservices/exchange/gridimport.h"
#include "gridservices/exchange/importtext.h"
#include "platform/backend/headless.h"
#include "platform/clipboard/clipboard.h"

namespace tvtest {
namespace {

using namespace tv;

using Cells = std::vector<std::pair<std::string, std::string>>;

// Name and note of each record, in the order the round trip must keep.
const Cells kCells = {
    {"dice \"hola\" y \"adiós\"", "24\" pulgadas"},
    {"uno\tdos", "\t"},
    {"retorno\rsolo", "\r"},
    {"avance\nsolo", "\n"},
    {"uno\r\ndos", "\r\n"},
    {"\"entre comillas\"", "\"abre"},
    {"cierra\"", "\"a\"b"},
    {"\"", "\"\""},
    {"\"\t", "\"\r\n\""},
    {"", "primera vacía"},
    {"última vacía", ""},
    {" espacios ", "fin\r"},
    {"", ""},
};

struct Path {
    const char* name;
    bool keys; // Ctrl+C and Ctrl+V, else export to a stream and import
    bool over; // over records holding other values, else into an empty grid
    bool noteAlone;
};

class TextRoundTrip : public ExchangeTest, public ::testing::WithParamInterface<Path> {
protected:
    TDBGridEh* Grid(const std::string& name, TClientDataSet* ds, int top) {
        TDBGridEh* g = NewGrid(name, ds, top);
        for (int c : {0, 2, 3}) g->Columns()->Items(c)->SetVisible(false);
        if (GetParam().noteAlone) g->Columns()->Items(1)->SetVisible(false);
        g->SetOptions(g->Options() - TDBGridOptions{dgTitles});
        g->SetEditActions({geaCopyEh, geaPasteEh, geaSelectAllEh});
        return g;
    }

    static Cells Read(TClientDataSet* ds, bool noteAlone) {
        Cells out;
        for (ds->First(); !ds->Eof(); ds->Next())
            out.emplace_back(noteAlone ? "" : ds->FieldByName("NOMBRE")->AsString(),
                             ds->FieldByName("NOTA")->AsString());
        return out;
    }
};

TEST_P(TextRoundTrip, GivesBackEveryCell) {
    const Path& p = GetParam();
    TClientDataSet* from = NewArticles("Origen");
    int code = 0;
    for (const auto& [name, note] : kCells) Append(from, ++code, name.c_str(), 1.0, 0, note.c_str());
    TClientDataSet* to = NewArticles("Copia");
    if (p.over)
        for (std::size_t i = 0; i < kCells.size(); ++i) Append(to, int(i) + 1, "viejo", 2.0, 0, "viejo\tvalor");
    TDBGridEh* source = Grid("Rejilla", from, 0);
    TDBGridEh* target = Grid("Destino", to, 240);
    grid->SetVisible(false);
    Pump();
    to->First();
    target->SetSelectedIndex(p.noteAlone ? 4 : 1);

    if (p.keys) {
        source->SetFocus();
        win::PressKey('A', false, true);
        win::PressKey('C', false, true);
        // Only the text goes on, as through a text editor: a paste would take
        // the exchange format before it.
        std::vector<win::BYTE> text;
        ASSERT_TRUE(win::OpenClipboard(nullptr));
        ASSERT_TRUE(win::GetClipboardData(win::CF_UNICODETEXT, text));
        ASSERT_FALSE(text.empty());
        win::SetClipboardText(std::string(text.begin(), text.end() - 1));
        win::CloseClipboard();
        target->SetFocus();
        win::PressKey('V', false, true);
    } else {
        TMemoryStream stream;
        ExportGridToStream(TDBGridEhExportAsText::StaticClass(), source, stream, true);
        stream.WriteString(std::string(1, '\0'));
        stream.SetPosition(0);
        ImportGridFromStream(TDBGridEhImportAsText::StaticClass(), target, stream, false);
    }

    const Cells want = Read(from, p.noteAlone), got = Read(to, p.noteAlone);
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) EXPECT_EQ(got[i], want[i]) << "record " << i + 1;
    EXPECT_TRUE(said.empty()) << said.front();
}

INSTANTIATE_TEST_SUITE_P(Text, TextRoundTrip,
                         ::testing::Values(Path{"KeysIntoEmptyGrid", true, false, false},
                                           Path{"KeysOverRecords", true, true, false},
                                           Path{"StreamIntoEmptyGrid", false, false, false},
                                           Path{"StreamOverRecords", false, true, false},
                                           Path{"KeysOneColumnOverRecords", true, true, true},
                                           Path{"StreamOneColumnIntoEmptyGrid", false, false, true}),
                         [](const ::testing::TestParamInfo<Path>& i) { return std::string(i.param.name); });

} // namespace
} // namespace tvtest
