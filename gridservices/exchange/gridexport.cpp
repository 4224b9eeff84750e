/*
 * Drives every grid exporter. ExportGridToStream and ExportGridToFile create an exporter from its
 * class, give it the grid and call ExportStream. ExportStream resets the per-export state, runs
 * ExportBody and writes out what is left in pending_. ExportBody chooses the columns from the
 * selection, lets StartUp emit the prefix and titles, walks the records to emit each one and add
 * to the footer totals, then emits the footers and the suffix.
 */
#include "gridservices/exchange/gridexport.h"

#include <cmath>

#include "core/formatsettings.h"
#include "core/replacingfile.h"
#include "core/sysformat.h"
#include "framework/data/controlsoff.h"
#include "framework/data/dataset.h"
#include "framework/data/field.h"
#include "grid/dbgrideh.h"
#include "gridservices/footertotal.h"

namespace tv {

namespace {

class TPositionKept {
public:
    // The grid's bookmark is saved for the scope and restored on the way out. Errors from the
    // restore are swallowed, so the destructor never throws.
    explicit TPositionKept(TCustomDBGridEh* grid) : grid_(grid) { grid_->SaveBookmark(); }
    ~TPositionKept() {
        try {
            grid_->RestoreBookmark();
        } catch (...) {}
    }
    TPositionKept(const TPositionKept&) = delete;
    TPositionKept& operator=(const TPositionKept&) = delete;

private:
    TCustomDBGridEh* grid_;
};

bool Usable(TDataSet* ds) { return ds && ds->Active(); }

} // namespace

TField* KeyFieldOf(TField* field) {
    // A null or non-lookup field is returned unchanged. A lookup field gives the field named by
    // its KeyFields in its own dataset, or null when that name is empty or the field has no
    // dataset.
    if (!field || field->FieldKind() != fkLookup) return field;
    if (field->KeyFields().empty() || !field->DataSet()) return nullptr;
    return field->DataSet()->FindField(field->KeyFields());
}

TDBGridEhExport::TDBGridEhExport() : params_(std::make_unique<TColCellParamsEh>()) {}

TDBGridEhExport::~TDBGridEhExport() = default;

void TDBGridEhExport::StartUp(TColumnsEhList& columns) {
    expCols_ = &columns;
    // There is one zeroed total per footer row and exported column, laid out row by row. A
    // negative footer count leaves the list empty.
    footerValues_.assign(static_cast<std::size_t>(std::max(0, grid_->FooterRowCount()) * columns.Count()), 0);
    EmitPrefix();
    if (grid_->Options().Contains(dgTitles)) EmitTitle(columns);
}

void TDBGridEhExport::EmitFooters() {
    for (int r = 0; r < grid_->FooterRowCount(); ++r) EmitFooter(*expCols_, r);
}

void TDBGridEhExport::Flush() {
    if (pending_.empty()) return;
    // The size guess needs at least one record to measure, so blocks written before any record go
    // out without it. The guess is made only once per export.
    if (!reserved_ && records_ > 0) ReserveRest();
    try {
        stream_->WriteString(pending_);
    } catch (...) {
        // Bytes the stream refused are not offered to it again.
        pending_.clear();
        throw;
    }
    flushed_ += static_cast<std::int64_t>(pending_.size());
    pending_.clear();
}

// At the first block written after some records, the stream hears how large
// the export will roughly be: the records left at the bytes per record so far,
// and an eighth more. A memory stream then takes it in one block instead of
// doubling its block, copying and faulting in twice the bytes written.
void TDBGridEhExport::ReserveRest() {
    reserved_ = true;
    if (expectedRecords_ <= records_) return;
    const std::int64_t gathered = flushed_ + static_cast<std::int64_t>(pending_.size());
    // For example, 30000 bytes gathered after 100 of 1000 expected records gives rest = 30000 ×
    // 900 / 100 = 270000, so 303750 bytes are reserved past the position plus pending_. A
    // rectangle export leaves expectedRecords_ at -1, so nothing is reserved.
    const std::int64_t rest = gathered * (expectedRecords_ - records_) / records_;
    stream_->Reserve(stream_->Position() + static_cast<std::int64_t>(pending_.size()) + rest + rest / 8);
}

void TDBGridEhExport::ExportStream(TStream& stream, bool all) {
    stream_ = &stream;
    pending_.clear();
    // All of this is reset on each call, so one exporter can export again. A value of -1 means the
    // record count is not known.
    expectedRecords_ = -1;
    records_ = 0;
    flushed_ = 0;
    reserved_ = false;
    try {
        ExportBody(all);
    } catch (...) {
        // What was exported before the failure still reaches the stream.
        try {
            Flush();
        } catch (...) {}
        throw;
    }
    Flush();
}

void TDBGridEhExport::ExportBody(bool all) {
    TDBGridEhSelection& selection = grid_->Selection();
    TDBGridEhSelectionType kind = all ? gstAll : selection.SelectionType();
    if (kind == gstNon) return;
    TDataSet* ds = grid_->DataSet();
    {
        // Controls stay off, and the grid's position is restored when this block ends, before the
        // suffix is emitted.
        TControlsOff off(ds);
        TPositionKept kept(grid_);
        TColumnsEhList rectColumns;
        switch (kind) {
        case gstRecordBookmarks: {
            StartUp(grid_->VisibleColumns());
            TBookmarkListEh& rows = selection.GetRows();
            expectedRecords_ = rows.SelectedCount();
            for (int i = 0; Usable(ds) && i < rows.SelectedCount(); ++i, ++records_) {
                ds->GotoBookmark(rows.GetItem(i));
                AccumulateFooterValues();
                EmitRecord(*expCols_);
            }
            break;
        }
        case gstRectangle: {
            const TDBGridEhSelectionRect& rect = selection.Rect();
            for (TColumnEh* c : grid_->VisibleColumns())
                if (c->Index() >= rect.GetLeftCol() && c->Index() <= rect.GetRightCol()) rectColumns.Add(c);
            StartUp(rectColumns);
            // Without a top row, only titles and footers are written.
            if (Usable(ds) && !rect.GetTopRow().empty()) {
                ds->GotoBookmark(rect.GetTopRow());
                while (!ds->Eof()) {
                    EmitRecord(*expCols_);
                    AccumulateFooterValues();
                    ++records_;
                    // The bottom row ends the walk after it has been written, so it is included.
                    if (ds->CompareBookmarks(ds->Bookmark(), rect.GetBottomRow()) == 0) break;
                    ds->Next();
                }
            }
            break;
        }
        case gstColumns:
        case gstAll:
            StartUp(kind == gstColumns ? selection.Columns() : grid_->VisibleColumns());
            if (Usable(ds)) {
                expectedRecords_ = ds->RecordCount();
                ds->First();
                while (!ds->Eof()) {
                    EmitRecord(*expCols_);
                    AccumulateFooterValues();
                    ++records_;
                    ds->Next();
                }
            }
            break;
        case gstNon: break;
        }
        EmitFooters();
        // This is cleared before rectColumns goes out of scope, since expCols_ may point to it.
        expCols_ = nullptr;
    }
    EmitSuffix();
}

// The named file changes only when the whole export succeeded: a refused or
// failed one leaves it as it was, never a file cut short.
void TDBGridEhExport::ExportFile(const std::string& fileName, bool all) {
    TReplacingFile file(fileName);
    ExportStream(file.Stream(), all);
    file.Commit();
}

void TDBGridEhExport::EmitRecord(TColumnsEhList& columns) {
    // A format of texts alone needs no font or picture of each cell, unless an
    // event may change the text from them.
    const bool textOnly = !WritesCellLook() && !grid_->OnGetCellParams;
    for (TColumnEh* column : columns) {
        if (textOnly && !column->OnGetCellParams) {
            EmitTextCell(column);
            continue;
        }
        column->FillColCellParams(params_.get());
        // The background is taken before the grid's event and put back after GetColCellParams, so
        // the colour set by the event is the one exported.
        TColor background = params_->Background;
        if (grid_->OnGetCellParams)
            grid_->OnGetCellParams(grid_, column, params_->Font(), background, TGridDrawState{});
        column->GetColCellParams(false, params_.get());
        params_->Background = background;
        EmitDataCell(column, params_.get());
    }
}

void TDBGridEhExport::EmitTextCell(TColumnEh* column) {
    // params_ is shared by every cell, so its text is emptied before the display text is appended.
    params_->Text.clear();
    column->AppendDisplayText(params_->Text);
    EmitDataCell(column, params_.get());
}

void TDBGridEhExport::EmitFooter(TColumnsEhList& columns, int footerRow) {
    for (int c = 0; c < columns.Count(); ++c) {
        TColumnEh* column = columns.Items(c);
        TFooterCell cell;
        GetFooterCell(column, footerRow, c, cell);
        EmitFooterCell(c, footerRow, cell.text, cell.alignment, cell.background, &cell.font, column);
    }
}

void TDBGridEhExport::GetFooterCell(TColumnEh* column, int footerRow, int position, TFooterCell& cell) {
    TColumnFooterEh* footer = column->FooterForRow(footerRow);
    cell.font.Assign(footer->Font());
    cell.background = footer->Color();
    cell.alignment = footer->Alignment();
    // Sum and count footers show the totals gathered during this export. Other footer kinds ask
    // the grid for their value.
    cell.text = footer->ValueType() == fvtSum || footer->ValueType() == fvtCount
                    ? FormatFooterValue(footerRow, position)
                    : grid_->GetFooterValue(footerRow, column);
    // The grid's event may still change the font, background, alignment and text.
    if (grid_->OnGetFooterParams)
        grid_->OnGetFooterParams(grid_, position, footerRow, column, &cell.font, cell.background, cell.alignment,
                                 TGridDrawState{}, cell.text);
}

TField* TDBGridEhExport::FooterField(TColumnEh* column, int footerRow) const {
    TDataSet* ds = grid_->DataSet();
    if (!Usable(ds)) return nullptr;
    TColumnFooterEh* footer = column->FooterForRow(footerRow);
    // A footer without its own field name totals the column's field.
    return ds->FindField(footer->FieldName().empty() ? column->FieldName() : footer->FieldName());
}

void TDBGridEhExport::AccumulateFooterValues() {
    int n = expCols_->Count();
    for (int r = 0; r < grid_->FooterRowCount(); ++r)
        for (int c = 0; c < n; ++c) {
            TColumnEh* column = expCols_->Items(c);
            TField* field = FooterField(column, r);
            if (!field) continue;
            // Cell r, c of the totals is at r × n + c, so with 3 columns, row 1, column 2 is index
            // 5.
            std::int64_t& total = footerValues_[static_cast<std::size_t>(r * n + c)];
            switch (column->FooterForRow(r)->ValueType()) {
            case fvtSum: AddToFooterTotal(total, field, column); break;
            // A count adds 10000 per record, so three records total 30000, which reads as 3.
            case fvtCount: total += 10000; break;
            default: break;
            }
        }
}

std::int64_t TDBGridEhExport::FooterValue(int footerRow, int position) const {
    std::size_t i = static_cast<std::size_t>(footerRow * (expCols_ ? expCols_->Count() : 0) + position);
    // An index outside the totals gives 0.
    return i < footerValues_.size() ? footerValues_[i] : 0;
}

std::string TDBGridEhExport::FormatFooterValue(int footerRow, int position) {
    TColumnEh* column = expCols_->Items(position);
    TColumnFooterEh* footer = column->FooterForRow(footerRow);
    std::int64_t total = FooterValue(footerRow, position);
    double value = static_cast<double>(total) / 10000.0;
    if (footer->ValueType() == fvtCount) return FloatToStr(value);
    if (footer->ValueType() != fvtSum) return {};
    TField* field = FooterField(column, footerRow);
    if (!field) return {};
    const std::string& format = field->DisplayFormat();
    int currencyDecimals = FormatSettings.CurrencyDecimals;
    switch (field->DataType()) {
    case ftSmallint:
    case ftInteger:
    case ftWord:
    // Integer fields without a display format drop the fraction, so a total of 1234500 prints as
    // 123.
    case ftAutoInc: return format.empty() ? std::to_string(total / 10000) : FormatFloat(format, value);
    case ftFloat:
    case ftCurrency:
        if (!format.empty()) return FormatFloat(format, value);
        if (field->Currency()) return FloatToStrF(value, ffCurrency, 15, currencyDecimals);
        // Without a precision on the field, 15 significant digits are used.
        return FloatToStrF(value, ffGeneral, field->Precision() > 0 ? field->Precision() : 15, 0);
    case ftBCD:
    case ftFMTBcd:
        if (!format.empty()) return FormatFloat(format, value);
        if (field->Currency()) return FloatToStrF(value, ffCurrency, 15, currencyDecimals);
        return FloatToStrF(value, ffGeneral, 15, 0);
    default: return {};
    }
}

namespace {

std::unique_ptr<TObject> CreateOf(TClass cls) {
    std::unique_ptr<TObject> obj(cls ? cls->Create() : nullptr);
    return obj;
}

} // namespace

void ExportGridToStream(TClass exporterClass, TCustomDBGridEh* grid, TStream& stream, bool all) {
    std::unique_ptr<TObject> obj = CreateOf(exporterClass);
    auto* exporter = dynamic_cast<TDBGridEhExport*>(obj.get());
    // A null class, or one not derived from TDBGridEhExport, throws here. Either way, the object
    // created is freed by obj.
    if (!exporter) throw EInvalidCast("Invalid class typecast");
    exporter->SetDBGridEh(grid);
    exporter->ExportStream(stream, all);
}

void ExportGridToFile(TClass exporterClass, TCustomDBGridEh* grid, const std::string& fileName, bool all) {
    std::unique_ptr<TObject> obj = CreateOf(exporterClass);
    auto* exporter = dynamic_cast<TDBGridEhExport*>(obj.get());
    if (!exporter) throw EInvalidCast("Invalid class typecast");
    exporter->SetDBGridEh(grid);
    exporter->ExportFile(fileName, all);
}

} // namespace tv
