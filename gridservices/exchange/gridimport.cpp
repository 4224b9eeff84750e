/*
 * Writes rows read from a stream into a data grid's dataset. ImportStream picks the columns and
 * records from the grid's selection type (or from the current cell on), calls ReadPrefix, then
 * ReadRow for each record and ReadTrailer at the end. A format's ReadCell hands each value to
 * WriteValue, and calls SetEos when its text runs out, which stops every record loop. Rows that go
 * past the existing records become new ones through InsertLoop. The grid's bookmark is saved
 * before the walk and restored after it, and the dataset's controls stay off while it runs.
 */
#include "gridservices/exchange/gridimport.h"

#include <memory>

#include "framework/data/controlsoff.h"
#include "framework/data/dataset.h"
#include "framework/data/field.h"
#include "framework/ui/dialogs.h"
#include "grid/dbgrideh.h"
#include "gridservices/exchange/gridexport.h"

namespace tv {

namespace {

// True when the dataset's current record is at the bookmark. It ends a rectangle walk on its
// bottom row.
bool SameRecord(TDataSet* ds, const TBookmark& b) { return ds->CompareBookmarks(ds->Bookmark(), b) == 0; }

// Keeps grid order. For example, left 2 and right 4 take the visible columns whose Index is 2, 3
// or 4.
void ColumnsBetween(TCustomDBGridEh* grid, int left, int right, TColumnsEhList& out) {
    for (TColumnEh* c : grid->VisibleColumns())
        if (c->Index() >= left && c->Index() <= right) out.Add(c);
}

} // namespace

// One ReadCell per column, in order. A text format overrides this to handle its separators.
void TDBGridEhImport::ReadRow(TColumnsEhList& columns) {
    for (TColumnEh* c : columns) ReadCell(c);
}

void TDBGridEhImport::ImportFromFile(const std::string& fileName, bool all) {
    TFileStream file(fileName, fmOpenRead | fmShareDenyWrite);
    ImportStream(file, all);
}

// Makes one record per row until the reader sets eos_. After Insert and Post, Next steps past the
// new record, so the next row is inserted after it and the rows keep their order.
void TDBGridEhImport::InsertLoop(TColumnsEhList& columns, bool append) {
    TDataSet* ds = grid_->DataSet();
    while (!eos_) {
        if (append)
            ds->Append();
        else
            ds->Insert();
        try {
            ReadRow(columns);
            ds->Post();
        } catch (...) {
            // A record that could not be written is not left half made.
            if (ds->State() == dsInsert) ds->Cancel();
            // Rethrown so ImportStream still restores the bookmark and turns the controls back on.
            throw;
        }
        if (!append) ds->Next();
    }
}

void TDBGridEhImport::ImportStream(TStream& stream, bool all) {
    stream_ = &stream;
    // Reset on every run so that one importer can be used again.
    eos_ = false;
    ignoreAll_ = false;
    TDataSet* ds = grid_->DataSet();
    if (!ds || !ds->Active()) return;
    TDBGridEhSelection& selection = grid_->Selection();
    // Everything is rewritten from the first record and the first visible column.
    if (all) {
        selection.Clear();
        ds->First();
        if (grid_->VisibleColumns().Count() > 0) grid_->SetSelectedIndex(grid_->VisibleColumns().Items(0)->Index());
    }
    // At Eof, for example on an empty dataset, no records are overwritten: rows are added after
    // the end.
    bool append = ds->Eof();
    // A dataset that is already inserting takes the rows as new records, and no bookmark is saved
    // or restored.
    bool insert = ds->State() == dsInsert;
    if (!insert) grid_->SaveBookmark();
    TControlsOff off(ds);
    TColumnsEhList columns;
    try {
        switch (selection.SelectionType()) {
        // From the current column to the last visible one; with no current column, all of them.
        // Visible A, B, C with current B gives B, C.
        case gstNon: {
            TColumnEh* current = grid_->CurrentColumn();
            bool from = current == nullptr;
            for (TColumnEh* c : grid_->VisibleColumns()) {
                if (c == current) from = true;
                if (from) columns.Add(c);
            }
            columns_ = &columns;
            ReadPrefix();
            if (insert) {
                InsertLoop(columns, append);
            } else {
                grid_->RestoreBookmark();
                if (!append)
                    while (!ds->Eof() && !eos_) {
                        ReadRow(columns);
                        ds->Next();
                    }
                // Rows left over after the last record are appended if the grid allows it. Setting
                // insert skips the final RestoreBookmark, so the cursor stays on the new records.
                if (!eos_ && grid_->AllowedOperations().Contains(alopAppendEh)) {
                    append = insert = true;
                    InsertLoop(columns, true);
                }
            }
            break;
        }
        case gstRecordBookmarks: {
            columns = grid_->VisibleColumns();
            columns_ = &columns;
            ReadPrefix();
            if (insert) {
                InsertLoop(columns, append);
            } else {
                TBookmarkListEh& rows = selection.GetRows();
                // Each selected record takes one row. Rows beyond the selection count are never
                // read.
                for (int i = 0; i < rows.SelectedCount() && !eos_; ++i) {
                    ds->GotoBookmark(rows.GetItem(i));
                    ReadRow(columns);
                }
            }
            break;
        }
        case gstRectangle: {
            const TDBGridEhSelectionRect& rect = selection.Rect();
            ColumnsBetween(grid_, rect.GetLeftCol(), rect.GetRightCol(), columns);
            columns_ = &columns;
            ReadPrefix();
            if (insert) {
                InsertLoop(columns, append);
            } else {
                // From the top row down to the bottom row inclusive, unless Eof or the end of the
                // stream comes first.
                ds->GotoBookmark(rect.GetTopRow());
                while (!ds->Eof() && !eos_) {
                    ReadRow(columns);
                    if (SameRecord(ds, rect.GetBottomRow())) break;
                    ds->Next();
                }
            }
            break;
        }
        case gstColumns:
        case gstAll: {
            columns = selection.SelectionType() == gstColumns ? selection.Columns() : grid_->VisibleColumns();
            columns_ = &columns;
            ReadPrefix();
            if (insert) {
                InsertLoop(columns, append);
            } else {
                ds->First();
                while (!ds->Eof() && !eos_) {
                    ReadRow(columns);
                    ds->Next();
                }
            }
            break;
        }
        }
    } catch (...) {
        columns_ = nullptr;
        try {
            if (!insert) grid_->RestoreBookmark();
        } catch (...) {}
        off.Release();
        throw;
    }
    columns_ = nullptr;
    if (!insert) grid_->RestoreBookmark();
    off.Release();
    // Only reached on success, with the controls back on.
    ReadTrailer();
}

void TDBGridEhImport::WriteValue(TColumnEh* column, const Variant& value, bool asText) {
    // No column, or a read-only one: the value is dropped silently.
    if (!column || !column->CanModify(false)) return;
    TField* field = KeyFieldOf(column->Field());
    if (!field) return;
    TDataSet* ds = field->DataSet();
    if (ds->CanModify()) ds->Edit();
    // If the dataset could not enter edit or insert state, the value is dropped.
    if (ds->State() != dsEdit && ds->State() != dsInsert) return;
    try {
        if (asText)
            field->SetText(value.AsString());
        else
            field->SetAsVariant(value);
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& e) {
        // After an All answer, later errors are skipped without asking.
        if (ignoreAll_) return;
        std::string question =
            LoadResString(SErrorDuringInsertValueEh) + "\n" + e.Message() + "\n\n" + LoadResString(SIgnoreErrorEh);
        // Yes skips this value. All skips it and every later error. Any other answer aborts the
        // import.
        TModalResult answer = MessageDlg(question, mtError, TMsgDlgButtons{mbYes, mbNo, mbAll});
        if (answer == mrAll)
            ignoreAll_ = true;
        else if (answer != mrYes)
            Abort();
    }
}

void ImportGridFromStream(TClass importerClass, TCustomDBGridEh* grid, TStream& stream, bool all) {
    // A null class, or one that is not an importer, raises EInvalidCast. The unique_ptr frees the
    // importer on return or throw.
    std::unique_ptr<TObject> obj(importerClass ? importerClass->Create() : nullptr);
    auto* importer = dynamic_cast<TDBGridEhImport*>(obj.get());
    if (!importer) throw EInvalidCast("Invalid class typecast");
    importer->SetDBGridEh(grid);
    importer->ImportStream(stream, all);
}

} // namespace tv
