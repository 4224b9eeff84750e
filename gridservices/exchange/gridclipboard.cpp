/*
 * Gives the grid its clipboard commands. RegisterGridClipboardFormats registers the three named
 * formats and points the grid's clipboard keys at the copy, cut, paste and clear functions here. A
 * copy runs one exporter per format over the same selection, each time into one reused memory
 * stream, and puts each result on the clipboard. Paste takes the exchange format when it can be
 * read, otherwise plain text, and hands the bytes to the matching importer.
 */
#include "gridservices/exchange/gridclipboard.h"

#include <vector>

#include "core/unitinit.h"
#include "framework/data/controlsoff.h"
#include "framework/data/dataset.h"
#include "framework/data/field.h"
#include "framework/ui/dialogs.h"
#include "framework/ui/screen.h"
#include "grid/dbgrideh.h"
#include "grid/platformwrappers.h"
#include "gridservices/exchange/exportrtf.h"
#include "gridservices/exchange/exporttext.h"
#include "gridservices/exchange/exportvcldbif.h"
#include "gridservices/exchange/importtext.h"
#include "gridservices/exchange/importvcldbif.h"
#include "platform/backend/backend.h"
#include "platform/clipboard/clipboard.h"
#include "platform/window/paint.h"

namespace tv {

win::UINT CF_VCLDBIF() {
    // The function-local static registers the name only on the first call and returns the same id
    // on later calls.
    static const win::UINT id = win::RegisterClipboardFormat("VCLDBIF");
    return id;
}

win::UINT CF_CSV() {
    static const win::UINT id = win::RegisterClipboardFormat("Csv");
    return id;
}

win::UINT CF_RICHTEXT() {
    static const win::UINT id = win::RegisterClipboardFormat("Rich Text Format");
    return id;
}

void RegisterGridClipboardFormats() {
    CF_VCLDBIF();
    CF_CSV();
    CF_RICHTEXT();
    GridClipboardKeys() = {&GridCopyToClipboard, &GridCutToClipboard, &GridPasteFromClipboard, &ClearGridSelection,
                           &CF_VCLDBIF};
}

TV_UNIT(grid_exchange, urGrid + 10, &RegisterGridClipboardFormats, nullptr)

namespace {

class TClipboardOpen {
public:
    TClipboardOpen() {
        // A failed open throws, so nothing is written to a clipboard that is not held. The
        // destructor closes the clipboard on every way out.
        if (!win::OpenClipboard(nullptr)) throw Exception("Cannot open clipboard");
    }
    ~TClipboardOpen() { win::CloseClipboard(); }
    TClipboardOpen(const TClipboardOpen&) = delete;
    TClipboardOpen& operator=(const TClipboardOpen&) = delete;
};

void PutStream(win::UINT format, TMemoryStream& stream) {
    const std::uint8_t* p = stream.Memory();
    // The stream's bytes are copied whole, including the trailing zero that ExportWithZero adds.
    std::vector<win::BYTE> block(p, p + stream.Size());
    if (!win::SetClipboardData(format, std::move(block))) throw Exception("Cannot put data on the clipboard");
}

// The wait cursor for the length of a copy, the cursor before it back on
// every way out.
class TWaitCursor {
public:
    // Without a Screen, no cursor is changed, and the destructor then does nothing.
    TWaitCursor() : saved_(Screen ? Screen->Cursor() : crDefault) {
        if (Screen) Screen->SetCursor(crHourGlass);
    }
    ~TWaitCursor() {
        if (Screen) Screen->SetCursor(saved_);
    }
    TWaitCursor(const TWaitCursor&) = delete;
    TWaitCursor& operator=(const TWaitCursor&) = delete;

private:
    TCursor saved_;
};

// What is still to be painted (the rows a closed pop-up menu uncovered) is
// painted and shown before the walk moves the dataset: until the walk's end
// the menu would stay on the screen, and a window repainted meanwhile (the
// main window's "Solicitando información" as more rows are fetched) would
// paint those rows from the records the walk is passing.
void ShowWhatIsPending() {
    win::UpdateAllWindows();
    win::CurrentBackend().PresentNow();
}

void ExportWithZero(TClass cls, TCustomDBGridEh* grid, TMemoryStreamEh& stream, bool all) {
    ExportGridToStream(cls, grid, stream, all);
    // The three text formats get a trailing zero byte. The exchange format is put on the clipboard
    // without one.
    const char zero = 0;
    stream.WriteBuffer(&zero, 1);
}

} // namespace

void GridCopyToClipboard(TCustomDBGridEh* grid, bool all) {
    // The pending paint comes before any step that moves the dataset. Locals end in reverse order:
    // controls come back on, then the clipboard closes, then the cursor is restored, and this also
    // happens when an export throws.
    ShowWhatIsPending();
    TWaitCursor wait;
    TClipboardOpen open;
    TControlsOff off(grid->DataSet());
    TMemoryStreamEh stream;
    stream.HalfMemoryDelta = 0x10000 / 2;
    // The clipboard's text is UTF-8 in both text formats, so no code-page step.
    ExportWithZero(TDBGridEhExportAsText::StaticClass(), grid, stream, all);
    PutStream(win::CF_UNICODETEXT, stream);
    // The stream is emptied so that each format starts at zero bytes instead of after the previous
    // one.
    stream.Clear();
    ExportWithZero(TDBGridEhExportAsCSV::StaticClass(), grid, stream, all);
    PutStream(CF_CSV(), stream);
    stream.Clear();
    ExportWithZero(TDBGridEhExportAsRTF::StaticClass(), grid, stream, all);
    PutStream(CF_RICHTEXT(), stream);
    stream.Clear();
    ExportGridToStream(TDBGridEhExportAsVCLDBIF::StaticClass(), grid, stream, all);
    PutStream(CF_VCLDBIF(), stream);
}

void GridCutToClipboard(TCustomDBGridEh* grid, bool all) {
    // The copy runs first, so if it throws, nothing is cleared.
    GridCopyToClipboard(grid, all);
    ClearGridSelection(grid, all);
}

void GridPasteFromClipboard(TCustomDBGridEh* grid, bool all) {
    TMemoryStream stream;
    TClass importer = nullptr;
    {
        TClipboardOpen open;
        std::vector<win::BYTE> block;
        // Only one block is read: the exchange format if it can be had, otherwise CF_TEXT. With
        // neither available, paste does nothing.
        if (win::IsClipboardFormatAvailable(CF_VCLDBIF()) && win::GetClipboardData(CF_VCLDBIF(), block))
            importer = TDBGridEhImportAsVCLDBIF::StaticClass();
        else if (win::IsClipboardFormatAvailable(win::CF_TEXT) && win::GetClipboardData(win::CF_TEXT, block))
            importer = TDBGridEhImportAsText::StaticClass();
        if (!importer) return;
        stream.WriteBuffer(block.data(), static_cast<std::int64_t>(block.size()));
        // The stream is rewound so the importer reads from the first byte.
        stream.SetPosition(0);
    }
    // The clipboard is closed before the import, which may ask the user.
    ImportGridFromStream(importer, grid, stream, all);
}

namespace {

void ClearCells(TCustomDBGridEh* grid, const TColumnsEhList& columns) {
    for (TColumnEh* column : columns) {
        // Columns that cannot be modified are left alone, and a lookup column clears its key field
        // instead.
        if (!column->CanModify(false)) continue;
        TField* field = KeyFieldOf(column->Field());
        if (!field) continue;
        TDataSet* ds = field->DataSet();
        // Edit is asked only of a dataset that can modify. The field is cleared only in edit or
        // insert state, so a read-only dataset is passed over without an error.
        if (ds->CanModify()) ds->Edit();
        if (ds->State() == dsEdit || ds->State() == dsInsert) field->Clear();
    }
    (void)grid;
}

} // namespace

void ClearGridSelection(TCustomDBGridEh* grid, bool all) {
    TDBGridEhSelection& selection = grid->Selection();
    // With all set, the whole dataset counts as selected, whatever the grid's own selection is.
    TDBGridEhSelectionType kind = all ? gstAll : selection.SelectionType();
    TDataSet* ds = grid->DataSet();
    if (kind == gstNon || !ds) return;
    // Only record and rectangle selections ask for confirmation. Clearing columns or deleting all
    // records goes ahead without a question.
    if (grid->Options().Contains(dgConfirmDelete)) {
        std::string question;
        if (kind == gstRecordBookmarks)
            question = LoadResString(selection.GetRows().SelectedCount() == 1 ? SDeleteRecordQuestion
                                                                              : SDeleteMultipleRecordsQuestion);
        else if (kind == gstRectangle)
            question = LoadResString(SClearSelectedCellsEh);
        if (!question.empty() && MessageDlg(question, mtConfirmation, mbOKCancel) != mrOk) return;
    }
    if (!ds->Active()) return;
    grid->SaveBookmark();
    TControlsOff off(ds);
    switch (kind) {
    case gstRecordBookmarks: {
        TBookmarkListEh& rows = selection.GetRows();
        // Deleting moves the dataset; the list is read whole first.
        std::vector<TBookmark> marks;
        for (int i = 0; i < rows.SelectedCount(); ++i) marks.push_back(rows.GetItem(i));
        for (const TBookmark& b : marks) {
            // A bookmark whose record no longer exists is skipped instead of being moved to.
            if (!ds->BookmarkValid(b)) continue;
            ds->GotoBookmark(b);
            ds->Delete();
        }
        selection.Clear();
        break;
    }
    case gstRectangle: {
        const TDBGridEhSelectionRect& rect = selection.Rect();
        TColumnsEhList columns;
        // Only visible columns whose Index lies between the rectangle's left and right bounds are
        // cleared.
        for (TColumnEh* c : grid->VisibleColumns())
            if (c->Index() >= rect.GetLeftCol() && c->Index() <= rect.GetRightCol()) columns.Add(c);
        try {
            ds->GotoBookmark(rect.GetTopRow());
            while (!ds->Eof()) {
                ClearCells(grid, columns);
                // The bottom row is compared after its cells are cleared, so it is included. The
                // end of the dataset also stops the walk.
                if (ds->CompareBookmarks(ds->Bookmark(), rect.GetBottomRow()) == 0) break;
                ds->Next();
            }
        } catch (...) {
            // The grid returns to its saved record before the error is passed on.
            grid->RestoreBookmark();
            throw;
        }
        grid->RestoreBookmark();
        break;
    }
    case gstColumns: {
        TColumnsEhList columns = selection.Columns();
        try {
            ds->First();
            while (!ds->Eof()) {
                ClearCells(grid, columns);
                ds->Next();
            }
        } catch (...) {
            grid->RestoreBookmark();
            throw;
        }
        grid->RestoreBookmark();
        break;
    }
    case gstAll:
        // Records are deleted from the first one until the dataset is empty.
        ds->First();
        while (!ds->IsEmpty()) ds->Delete();
        break;
    case gstNon: break;
    }
}

} // namespace tv
