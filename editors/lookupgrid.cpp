/*
 * A lookup grid shows a list data set and lets the user pick one of its records, whose key fields'
 * values become the key value. A second link can tie that choice to fields of an edited data set.
 * When that is a single lookup field, the grid takes the list data set, key fields and master
 * fields from the field (lookup mode). The key flows both ways: DataRecordChanged sets it from the
 * edited record, and KeyValueChanged positions and highlights the list. Clicks, keys, the wheel
 * and search select a list record and write its key back through SelectKeyValue. An optional
 * special row stands for a value outside the list, and heights snap to whole rows.
 */
#include "editors/lookupgrid.h"

#include <algorithm>
#include <climits>

#include "core/scopeguards.h"
#include "core/strutils.h"
#include "editors/memtable.h"
#include "editors/variantutils.h"
#include "framework/data/dataset.h"
#include "framework/data/datasource.h"
#include "framework/data/dberror.h"
#include "framework/data/field.h"
#include "framework/ui/hintwindow.h"
#include "framework/ui/uimessagecalls.h"
#include "framework/ui/uimessages.h"
#include "platform/window/input.h"
#include "platform/window/messages.h"
#include "platform/window/scrollbar.h"
#include "platform/window/timer.h"
#include "platform/window/window.h"

namespace tv {

using namespace tv::win;

// Names of the lookup options for the enum property.
const TEnumInfo TDBLookupGridEhOptionInfo{
    "TDBLookupGridEhOption",
    {"dlgColumnResizeEh", "dlgColLinesEh", "dlgRowLinesEh", "dlgAutoSortMarkingEh", "dlgMultiSortMarkingEh"}};

namespace {

// One search time stamp for every lookup grid of the process.
DWORD lastSearchKeyTime = 0;
// Typed characters more than this many milliseconds apart start a new search.
constexpr DWORD kSearchPause = 2000;
// The search text stops growing at this many characters.
constexpr size_t kMaxSearch = 32;

// Incremental search runs only on string fields that are data or internal-calc fields.
bool IsStringDataField(const TField* f) {
    return f && (f->DataType() == ftString || f->DataType() == ftWideString) &&
           (f->FieldKind() == fkData || f->FieldKind() == fkInternalCalc);
}

} // namespace

// --- the data side's link --------------------------------------------------------------

void TLookupGridDataLinkEh::ActiveChanged() {
    // Every hook forwards to the grid. grid_ is null after ForgetGrid, so events arriving after
    // the grid's destructor do nothing.
    if (grid_) grid_->UpdateDataFields();
}

void TLookupGridDataLinkEh::LayoutChanged() {
    if (grid_) grid_->UpdateDataFields();
}

void TLookupGridDataLinkEh::RecordChanged(TField* field) {
    if (grid_) grid_->DataRecordChanged(field);
}

void TLookupGridDataLinkEh::FocusControl(TField*& field) {
    if (!grid_ || !field) return;
    // Focus is taken, and the request marked handled by clearing field, only when the list is
    // usable.
    if (grid_->ListActive() && !grid_->KeyFields().empty() && grid_->CanFocus()) {
        field = nullptr;
        grid_->SetFocus();
    }
}

// --- creation --------------------------------------------------------------------------

TDBLookupGridEh::TDBLookupGridEh(TComponent* owner) : TCustomDBGridEh(owner) {
    RenewColumns();
    SetControlStyle(ControlStyle() + TControlStyle{csReplicatable});
    SetParentColor(false);
    // lookupSource_ is the grid's own data source; lookup mode points it at the lookup field's
    // list data set.
    lookupSource_ = std::make_unique<TDataSource>(nullptr);
    dataLink_ = std::make_unique<TLookupGridDataLinkEh>(this);
    keyValue_ = Null();
    specRow_ = std::make_unique<TSpecRowEh>(this);
    specRow_->OnChange = [this](TObject*) { SpecRowChanged(); };
    // The grid starts as row-select with column lines only; SetLookupOptions later replaces the
    // line and resize flags.
    SetOptions({dgColLines, dgRowSelect});
    SetOptionsEh(OptionsEh() + TDBGridEhOptions{dghTraceColSizing});
    HorzScrollBar()->SetTracking(true);
    VertScrollBar()->SetTracking(true);
    SetFlat(true);
    SetDrawMemoText(true);
    SetTabStop(false);
    SetVTitleMargin(5);
}

TDBLookupGridEh::~TDBLookupGridEh() {
    // The grid unhooks the special row's handler and the link before anything else is torn down,
    // so neither calls back into a half-destroyed grid.
    specRow_->OnChange = nullptr;
    dataLink_->ForgetGrid();
    dataLink_->SetDataSource(nullptr);
}

TDBGridColumnsEh* TDBLookupGridEh::CreateColumns() {
    return new TDBGridColumnsEh(this, TDBLookupGridColumnEh::StaticClass());
}

TColumnDefValuesEh* TDBLookupGridEh::CreateColumnDefValues() { return new TDBLookupGridColumnDefValuesEh(this); }

// --- settings --------------------------------------------------------------------------

const std::string& TDBLookupGridEh::KeyField() const {
    static const std::string none;
    // In lookup mode the key field comes from the lookup field, so the value read here is empty.
    return lookupMode_ ? none : keyField_;
}

void TDBLookupGridEh::CheckNotLookup() {
    // Settings that lookup mode takes from the lookup field cannot be set by hand while it is on;
    // a fixed data source rules them out as well.
    if (lookupMode_) DatabaseError("Propiedad ya definida anteriormente por el campo de búsqueda", this);
    if (dataLink_->DataSourceFixed()) DatabaseError("Operación no permitida en un DBCtrlGrid", this);
}

void TDBLookupGridEh::CheckNotCircular() {
    TDataSource* data = dataLink_->DataSource();
    // Raises when the edited data source is linked to the list data set, so each side would drive
    // the other.
    if (DataLink()->Active() && data && data->IsLinkedTo(DataLink()->DataSet()))
        DatabaseError("Los enlaces de datos (datalinks) circulares no están permitidos", this);
}

void TDBLookupGridEh::SetKeyFieldName(const std::string& name) {
    CheckNotLookup();
    if (name == keyField_) return;
    keyField_ = name;
    // Rebinding the list fields also repositions the list on the key; the column widths are then
    // fixed and the height snapped.
    UpdateListFields();
    UpdateColumnWidths();
}

void TDBLookupGridEh::SetListFieldName(const std::string& name) {
    if (name == listField_) return;
    listField_ = name;
    UpdateListFields();
    UpdateColumnWidths();
}

void TDBLookupGridEh::SetListSource(TDataSource* source) {
    CheckNotLookup();
    SetDataSource(source);
}

void TDBLookupGridEh::SetDataField(const std::string& name) {
    if (name == dataField_) return;
    dataField_ = name;
    UpdateDataFields();
}

TDataSource* TDBLookupGridEh::DataLinkSource() const { return dataLink_->DataSource(); }

void TDBLookupGridEh::SetDataLinkSource(TDataSource* source) {
    // While loading, a fixed data source keeps its value. Any source given here is asked to notify
    // the grid when freed, and Notification then drops it.
    if (!(dataLink_->DataSourceFixed() && ComponentState().Contains(csLoading))) dataLink_->SetDataSource(source);
    if (source) source->FreeNotification(this);
}

bool TDBLookupGridEh::ReadOnlyData() const { return dataLink_->ReadOnly(); }
void TDBLookupGridEh::ApplyReadOnly(bool v) { dataLink_->SetReadOnly(v); }

void TDBLookupGridEh::Notification(TComponent* component, TOperation operation) {
    TCustomDBGridEh::Notification(component, operation);
    if (operation == opRemove && dataLink_ && component == dataLink_->DataSource()) SetDataLinkSource(nullptr);
}

void TDBLookupGridEh::SetKeyValue(const Variant& v) {
    // An equal value does nothing, so a repeated record change does not reposition the list.
    if (VariantsEqual(v, keyValue_)) return;
    keyValue_ = v;
    KeyValueChanged();
}

void TDBLookupGridEh::SetLookupOptions(TDBLookupGridEhOptions v) {
    if (v == lookupOptions_) return;
    lookupOptions_ = v;
    // The three mapped grid options are cleared and then set only from the lookup options, so
    // turning one off removes it; other options stay. For example, {dlgRowLinesEh} yields row
    // lines without column lines or resizing.
    TDBGridOptions o = Options() - TDBGridOptions{dgColumnResize, dgColLines, dgRowLines};
    if (v.Contains(dlgColumnResizeEh)) o.Include(dgColumnResize);
    if (v.Contains(dlgColLinesEh)) o.Include(dgColLines);
    if (v.Contains(dlgRowLinesEh)) o.Include(dgRowLines);
    SetOptions(o);
    TDBGridEhOptions e = OptionsEh() - TDBGridEhOptions{dghAutoSortMarking, dghMultiSortMarking};
    if (v.Contains(dlgAutoSortMarkingEh)) e.Include(dghAutoSortMarking);
    if (v.Contains(dlgMultiSortMarkingEh)) e.Include(dghMultiSortMarking);
    SetOptionsEh(e);
}

// --- heights ---------------------------------------------------------------------------

int TDBLookupGridEh::SpecRowLineHeight() {
    // The special row and the data rows share one height: the default row height plus a grid line
    // when row lines are shown.
    return DefaultRowHeight() + (Options().Contains(dgRowLines) ? GridLineWidth() : 0);
}

int TDBLookupGridEh::DataRowLineHeight() {
    return DefaultRowHeight() + (Options().Contains(dgRowLines) ? GridLineWidth() : 0);
}

// The frame's size is known only once the window exists; before that it counts as zero.
int TDBLookupGridEh::BorderExtent() { return HandleAllocated() ? Height() - ClientHeight() : 0; }

int TDBLookupGridEh::TitleHeightNow() { return Options().Contains(dgTitles) ? RowHeights(0) : 0; }

void TDBLookupGridEh::SetRowCount(int n) {
    // The count is clamped to 1..100. The height is title + top line + n rows with a line each +
    // frame + special row. For example, title 20, no lines, 5 rows of 18, frame 4 and no special
    // row give 20 + 90 + 4 = 114.
    n = std::clamp(n, 1, 100);
    rowCount_ = n;
    int line = Options().Contains(dgRowLines) ? GridLineWidth() : 0;
    specRowHeight_ = specRow_->Visible() ? SpecRowLineHeight() : 0;
    SetHeight(TitleHeightNow() + line + n * DefaultRowHeight() + n * line + BorderExtent() + specRowHeight_);
}

int TDBLookupGridEh::WholeRowsHeight(int height, int& rows) {
    specRowHeight_ = specRow_->Visible() ? SpecRowLineHeight() : 0;
    int line = Options().Contains(dgRowLines) ? GridLineWidth() : 0;
    int title = TitleHeightNow(), border = BorderExtent(), row = std::max(DataRowLineHeight(), 1);
    // Counts the whole data rows that fit beside the title, frame and special row (at least one)
    // and returns the height that fits them exactly. For example, height 120, frame 4, title 20
    // and rows of 18 give (120-24)/18 = 5 rows and a height of 114.
    rows = std::max((height - border - title - specRowHeight_) / row, 1);
    return title + border + row * rows + specRowHeight_ + line;
}

void TDBLookupGridEh::SetBounds(int left, int top, int width, int height) {
    // Until specRow_ exists, bounds pass through unchanged.
    if (!specRow_) {
        TCustomDBGridEh::SetBounds(left, top, width, height);
        return;
    }
    // The height snaps to whole rows, and rowCount_ becomes the number of rows that fit.
    height = WholeRowsHeight(height, rowCount_);
    TCustomDBGridEh::SetBounds(left, top, width, height);
}

void TDBLookupGridEh::SetShowTitles(bool v) {
    if (v == ShowTitles()) return;
    TDBGridOptions o = Options();
    if (v)
        o.Include(dgTitles);
    else
        o.Exclude(dgTitles);
    SetOptions(o);
    // The height is recomputed after the option change so that the title's presence is counted.
    SetHeight(DataRowLineHeight() * rowCount_ + BorderExtent() + TitleHeightNow() + specRowHeight_);
}

void TDBLookupGridEh::SetUseMultiTitleEh(bool v) {
    SetUseMultiTitle(v);
    // Multi-line titles change the title height, so the row count is applied again.
    SetRowCount(rowCount_);
}

void TDBLookupGridEh::CreateWnd() {
    TCustomDBGridEh::CreateWnd();
    // Frame and title heights are known only once the window exists, so the height is recomputed
    // here.
    SetRowCount(rowCount_);
}

// --- column widths ---------------------------------------------------------------------

// The base grid's auto-fit stays on while the mode is on: switching it off
// and on around every size change would make the window anew (its scroll bars
// change), and a grip dragging the grid would lose the mouse.
void TDBLookupGridEh::SetAutoFitColWidths(bool v) {
    if (v == autoFitMode_) return;
    autoFitMode_ = v;
    {
        // sizing_ is held during the switch, so the width and size handlers it triggers do
        // nothing. Entering the mode stores each column's current width as its initial width.
        TFlagGuard guard(sizing_);
        if (v)
            for (int i = 0; i < Columns()->Count(); ++i)
                Columns()->Items(i)->SetInitWidth(Columns()->Items(i)->Width());
        TCustomDBGridEh::SetAutoFitColWidths(v);
    }
    // An auto-fitted grid needs no horizontal scroll bar.
    HorzScrollBar()->SetVisible(!v);
    SetRowCount(rowCount_);
    UpdateScrollBar();
    UpdateColumnWidths();
}

void TDBLookupGridEh::UpdateColumnWidths() {
    // Outside auto-fit mode the current widths become the initial widths; the flag keeps this from
    // re-entering through width changes.
    if (sizing_) return;
    if (!autoFitMode_) {
        TFlagGuard guard(sizing_);
        for (int i = 0; i < Columns()->Count(); ++i) Columns()->Items(i)->SetInitWidth(Columns()->Items(i)->Width());
    }
    SetRowCount(rowCount_);
}

void TDBLookupGridEh::ColWidthsChanged() {
    TCustomDBGridEh::ColWidthsChanged();
    // Acts only while the user drags a column edge in auto-fit mode. The client width becomes the
    // sum of the columns and their lines, and the new widths become the initial widths.
    if (sizing_ || !HandleAllocated() || !autoFitMode_ || GridState() != gsColSizing) return;
    TFlagGuard guard(sizing_);
    int width = 0;
    for (int i = 0; i < ColCount(); ++i) width += ColWidths(i) + (Options().Contains(dgColLines) ? GridLineWidth() : 0);
    SetClientWidth(width);
    for (int i = 0; i < Columns()->Count(); ++i) Columns()->Items(i)->SetInitWidth(Columns()->Items(i)->Width());
}

int TDBLookupGridEh::GetColumnsWidth() {
    int width = 0;
    int line = Options().Contains(dgColLines) ? GridLineWidth() : 0;
    // In auto-fit mode the stored initial widths are counted instead of the displayed widths.
    for (int i = 0; i < Columns()->Count(); ++i) {
        TColumnEh* c = Columns()->Items(i);
        // A hidden column takes neither width nor a line.
        if (c->Visible()) width += (autoFitMode_ ? c->InitWidth() : c->Width()) + line;
    }
    return width;
}

TGridRect TDBLookupGridEh::GetDataRect() {
    // Over a memory table the rows in view begin at the top row.
    int top = MemTableRowMode() ? TopRow() : TitleRowCount();
    // With the special row visible, the rectangle starts at the last title row, where that row is
    // drawn.
    int first = specRow_->Visible() ? TitleRowCount() - 1 : top;
    int last = rowCount_;
    // With footers, last drops the footer rows and two more; the bottom never goes above first.
    // For example, rowCount_ 8 with 2 footers gives last 4, so the bottom is top + 3.
    if (FooterRowCount() > 0) last = rowCount_ - FooterRowCount() - 2;
    return TGridRect{IndicatorOffset(), first, ColCount() - 1, std::max(first, top + last - 1)};
}

// --- binding to the edited data ----------------------------------------------------------

void TDBLookupGridEh::UpdateDataFields() {
    // All three lists are rebuilt from scratch. An inactive link or an empty data field leaves
    // them empty, which turns lookup mode off.
    dataFields_.clear();
    masterFields_.clear();
    masterFieldNames_.clear();
    if (dataLink_->Active() && !dataField_.empty()) {
        CheckNotCircular();
        dataFields_ = CollectFieldsByNamesArray(dataLink_->DataSet(), this, dataField_);
        // A single lookup field is edited through its key fields, so those become the master
        // fields; otherwise the named fields are the master fields themselves.
        if (dataFields_.size() == 1 && dataFields_[0]->Lookup()) {
            masterFields_ = CollectFieldsByNamesArray(dataLink_->DataSet(), this, dataFields_[0]->KeyFields());
        } else {
            masterFields_ = dataFields_;
        }
        masterFieldNames_ = FieldNamesOf(masterFields_);
    }
    SetLookupMode(dataFields_.size() == 1 && dataFields_[0]->Lookup());
    DataRecordChanged(nullptr);
}

void TDBLookupGridEh::SetLookupMode(bool on) {
    // masterFields_ is refreshed even when the mode stays off, because the data fields may have
    // changed.
    if (on == lookupMode_) {
        if (!on) masterFields_ = dataFields_;
        return;
    }
    if (on) {
        TField* f = dataFields_[0];
        // Turning on wraps the lookup data set in the list source and takes the key field from the
        // lookup key fields; lookupMode_ is set before the grid is pointed at the source.
        masterFields_ = CollectFieldsByNamesArray(f->DataSet(), this, f->KeyFields());
        masterFieldNames_ = FieldNamesOf(masterFields_);
        lookupSource_->SetDataSet(f->LookupDataSet());
        keyField_ = f->LookupKeyFields();
        lookupMode_ = true;
        SetDataSource(lookupSource_.get());
    } else {
        // Turning off detaches the grid from the list source before the lookup data set is
        // dropped.
        SetDataSource(nullptr);
        lookupMode_ = false;
        keyField_.clear();
        lookupSource_->SetDataSet(nullptr);
        masterFields_ = dataFields_;
    }
}

void TDBLookupGridEh::DataRecordChanged(TField* field) {
    // Changes to fields that are not master fields are ignored; null means the whole record
    // changed.
    if (field && std::find(masterFields_.begin(), masterFields_.end(), field) == masterFields_.end()) return;
    // With an inactive link, the key resets to Null only when master fields exist. With no master
    // fields, a key set by hand stays.
    if (masterFields_.empty() || !dataLink_->Active()) {
        if (!masterFields_.empty() || field == nullptr) {
            if (!masterFields_.empty()) SetKeyValue(Null());
        }
        return;
    }
    // The key is read from all master fields at once, as one value, or as an array when there are
    // several.
    SetKeyValue(dataLink_->DataSet()->FieldValues(masterFieldNames_));
}

bool TDBLookupGridEh::CanModify() {
    // Without an edited data source the grid only changes its own key, so it is modifiable
    // whenever the list is active and not read-only. With a source, every master field must allow
    // changes.
    if (!listActive_ || dataLink_->ReadOnly()) return false;
    if (!dataLink_->DataSource()) return true;
    if (masterFields_.empty()) return false;
    for (TField* f : masterFields_)
        if (!f->CanModify()) return false;
    return true;
}

// --- binding to the list ---------------------------------------------------------------

void TDBLookupGridEh::UpdateListFields() {
    listActive_ = false;
    currentListField_ = nullptr;
    listFields_.clear();
    // The destructor runs on every exit, including the early return and an exception from the
    // checks. An active list repositions on the key; otherwise the counters reset.
    struct Finally {
        TDBLookupGridEh* g;
        ~Finally() {
            if (g->listActive_) {
                g->KeyValueChanged();
            } else {
                g->ListDataChanged();
            }
        }
    } finally{this};
    if (!DataLink()->Active() || keyField_.empty()) return;
    CheckNotCircular();
    TDataSet* ds = DataLink()->DataSet();
    keyFields_ = CollectFieldsByNamesArray(ds, this, keyField_);
    listFields_ = CollectFieldsByNamesArray(ds, this, listField_);
    // The field whose text stands for the choice is picked from the list and key fields, with the
    // lookup field also passed in lookup mode.
    currentListField_ =
        ChooseShownListField(ds, listFields_, keyFields_, lookupMode_ ? dataFields_[0] : nullptr, listFieldIndex_);
    listActive_ = true;
}

void TDBLookupGridEh::DefineFieldMap() {
    // Customized columns keep their own mapping. Otherwise there is one column per list field, and
    // a missing field is not tolerated.
    if (Columns()->GetState() == csCustomized) {
        TCustomDBGridEh::DefineFieldMap();
        return;
    }
    DataLink()->SetTolerateMissingFields(false);
    for (TField* f : listFields_) DataLink()->AddMapping(f->FieldName());
}

void TDBLookupGridEh::GetDatasetFieldList(std::vector<TField*>& list) {
    list.insert(list.end(), listFields_.begin(), listFields_.end());
}

void TDBLookupGridEh::LinkActive(bool active) {
    // The list fields are rebound before the base grid builds its columns from them.
    UpdateListFields();
    TCustomDBGridEh::LinkActive(active);
    UpdateColumnWidths();
}

void TDBLookupGridEh::LayoutChanged() {
    // Layout changes are dropped while Scroll holds the layout lock.
    if (LayoutLockCount() == 0) TCustomDBGridEh::LayoutChanged();
}

// --- the key ---------------------------------------------------------------------------

bool TDBLookupGridEh::KeyFieldsMatchValue(const std::vector<TField*>& fields, const Variant& value) {
    // Only the number of key fields is checked against the shape of the value.
    return tv::KeyFieldsMatchValue(fields.size(), value);
}

Variant TDBLookupGridEh::ListKeyValue() {
    TDataSet* ds = DataLink()->DataSet();
    // Returns the key of the list's current record, or Null without a data set.
    return ds ? ds->FieldValues(keyField_) : Null();
}

bool TDBLookupGridEh::FindKeyRecord() {
    Variant kept = keyValue_;
    try {
        TDataSet* ds = DataLink()->DataSet();
        // Returns false without moving for an empty key, a closed list or a key that does not fit
        // the key fields; an error from Locate also gives false. On a memory table, current row 10
        // with one title row and 6 rows in view sets the top row to 10 + 1 - 3 = 8.
        if (keyValue_.IsNull() || keyValue_.IsEmpty() || !ds || !ds->Active() ||
            !KeyFieldsMatchValue(keyFields_, keyValue_))
            return false;
        if (!ds->Locate(keyField_, keyValue_, {})) return false;
        keyValue_ = kept;
        // Over a memory table the rows scroll to show the record in their middle.
        if (HasMemTableLink() && HandleAllocated())
            SetTopRowClamped(MemTableLink()->CurrentRowIndex() + TitleRowCount() - VisibleDataRowCount() / 2);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void TDBLookupGridEh::KeyValueChanged() {
    // The special row is selected when the key equals its value. If it is not selected and may
    // stand for keys absent from the list, the list is searched, and no match selects the special
    // row.
    if (specRow_->Visible()) {
        specRow_->SetSelected(VariantsEqual(keyValue_, specRow_->Value()));
        if (!selectionLock_ && !specRow_->Selected() && specRow_->ShowIfNotInKeyList()) {
            if (FindKeyRecord()) {
                ListDataChanged();
            } else {
                specRow_->SetSelected(true);
            }
        }
    } else {
        specRow_->SetSelected(false);
    }
    // selectionLock_ is held while the grid itself chose the key, so the list, already on that
    // record, is left alone. Otherwise a key that is not found sends the list to its first record.
    if (listActive_ && !selectionLock_) {
        if (FindKeyRecord() || specRow_->Selected()) {
            ListDataChanged();
        } else if (TDataSet* ds = DataLink()->DataSet()) {
            ds->First();
        }
    }
    // The selected text comes from the special row's cell or from the shown list field.
    if (specRow_->Visible() && specRow_->Selected()) {
        selectedText_ = specRow_->CellText(listFieldIndex_);
    } else {
        selectedText_ = currentListField_ ? currentListField_->DisplayText() : std::string();
    }
    UpdateActive();
    if (HandleAllocated()) Invalidate();
}

void TDBLookupGridEh::ListDataChanged() {
    TDataSet* ds = DataLink()->DataSet();
    if (listActive_ && HasMemTableLink() && ds) {
        // A memory table gives absolute positions; RecNo counts from 1, hence the minus one.
        activeRecordIndex_ = ds->RecNo() - 1;
        recordCount_ = ds->RecordCount();
    } else if (listActive_) {
        activeRecordIndex_ = DataLink()->ActiveRecord();
        recordCount_ = DataLink()->RecordCount();
    } else {
        activeRecordIndex_ = recordCount_ = 0;
    }
    if (HandleAllocated()) {
        UpdateScrollBar();
        LayoutChanged();
    }
}

int TDBLookupGridEh::FindKeyRow() {
    if (keyValue_.IsNull() || keyValue_.IsEmpty() || !DataLink()->Active()) return -1;
    // A memory table has a row for every record; the list stands on the key's.
    if (HasMemTableLink()) return VariantsEqual(ListKeyValue(), keyValue_) ? MemTableLink()->CurrentRowIndex() : -1;
    TGridDataLinkEh* link = DataLink();
    int saved = link->ActiveRecord();
    int found = -1;
    // Otherwise only the buffered records are scanned, each made active in turn, and the active
    // record is then restored. The result is -1 when the key is not among them.
    for (int i = 0; i < link->RecordCount() && found < 0; ++i) {
        link->SetActiveRecord(i);
        if (VariantsEqual(ListKeyValue(), keyValue_)) found = i;
    }
    link->SetActiveRecord(saved);
    return found;
}

void TDBLookupGridEh::UpdateActive() {
    if (!HandleAllocated()) {
        keyRowShown_ = false;
        return;
    }
    ResetIncSearch();
    keyRowShown_ = false;
    if (!DataLink()->Active() || GridLoading()) return;
    int found = FindKeyRow();
    if (found < 0) return;
    // Grid row = record index + title rows. The move is skipped past the grid's last row or when
    // the row is already current; keyRowShown_ is set whenever the key's row was found.
    int row = found + TitleRowCount();
    if (row < TCustomGrid::RowCount() && row != Row()) {
        if (!Options().Contains(dgAlwaysShowEditor)) HideEditor();
        MoveCurrent(Col(), row, false, HasMemTableLink());
        InvalidateEditor();
    }
    keyRowShown_ = true;
}

bool TDBLookupGridEh::GetCellParamsEh(int dataCol, int dataRow, TFont* font, TColor& background, TGridDrawState state,
                                      const std::string& text) {
    // A record whose key equals the chosen key is drawn highlighted, except while the layout is
    // locked.
    if (!keyValue_.IsNull() && !keyValue_.IsEmpty() && DataLink()->Active() && LayoutLockCount() == 0 &&
        VariantsEqual(ListKeyValue(), keyValue_)) {
        background = clHighlight;
        font->SetColor(clHighlightText);
        return true;
    }
    return false;
}

// --- choosing --------------------------------------------------------------------------

void TDBLookupGridEh::SelectKeyValue(const Variant& value) {
    // Without master fields the key belongs to the grid. With master fields it is written into the
    // edited record, but only if that record could enter edit.
    if (masterFields_.empty()) {
        SetKeyValue(value);
    } else if (dataLink_->Edit()) {
        dataLink_->DataSet()->SetFieldValues(masterFieldNames_, value);
    }
    UpdateActive();
    if (HandleAllocated()) Invalidate();
    Click();
}

void TDBLookupGridEh::SelectCurrent() {
    // The lock keeps the resulting key change from moving the list away from the record just
    // chosen.
    TFlagGuard lock(selectionLock_);
    Variant key = ListKeyValue();
    if (!VariantsEqual(key, keyValue_)) SelectKeyValue(key);
}

void TDBLookupGridEh::SelectSpecRow() {
    {
        TFlagGuard lock(selectionLock_);
        if (!VariantsEqual(specRow_->Value(), keyValue_)) SelectKeyValue(specRow_->Value());
    }
    // The row is marked selected even when the key already held its value.
    specRow_->SetSelected(true);
    if (HandleAllocated()) Invalidate();
}

void TDBLookupGridEh::SelectAt(int x, int y) {
    int title = TitleHeightNow();
    // A click in the band just below the titles picks the special row, and a click above that band
    // does nothing. Lower clicks are clamped to the client area and must land in the data box. The
    // list then moves by the distance from the active row; for example, grid row 5 with one title
    // row and active index 2 moves by 2.
    if (specRow_->Visible() && y > title && y <= title + specRowHeight_) {
        SelectSpecRow();
        return;
    }
    if (y < title + specRowHeight_) return;
    y = std::min(y, ClientHeight() - 1);
    int col = 0, row = 0;
    MouseToCell(x, y, col, row);
    TGridRect box = GetDataBoxRect();
    if (row < box.Top || row > box.Bottom || col < box.Left || col > box.Right) return;
    TDataSet* ds = DataLink()->DataSet();
    if (!ds) return;
    int active = HasMemTableLink() ? MemTableLink()->CurrentRowIndex() : activeRecordIndex_;
    ds->MoveBy(row - TitleRowCount() - active);
    SelectCurrent();
}

void TDBLookupGridEh::MoveList(int distance) {
    if (TDataSet* ds = DataLink()->DataSet()) ds->MoveBy(distance);
}

// --- keys ----------------------------------------------------------------------------------

void TDBLookupGridEh::KeyDown(WORD& key, TShiftState shift) {
    // Navigation keys move the selection only when the grid can change the key; otherwise the base
    // grid handles them.
    if (!CanModify()) {
        TCustomDBGridEh::KeyDown(key, shift);
        return;
    }
    bool horzShown = HorzScrollBar()->IsScrollBarVisible();
    int rows = std::max(VisibleDataRowCount(), 1);
    int move = 0;
    switch (key) {
    // A page moves one row less than the rows in view. Left and right act like up and down only
    // without a horizontal scroll bar. Home and End use extreme distances only for their sign, and
    // First and Last serve them below.
    case VK_PRIOR: move = 1 - rows; break;
    case VK_NEXT: move = rows - 1; break;
    case VK_END: move = INT_MAX; break;
    case VK_HOME: move = INT_MIN + 1; break;
    case VK_LEFT: move = horzShown ? 0 : -1; break;
    case VK_RIGHT: move = horzShown ? 0 : 1; break;
    case VK_UP: move = -1; break;
    case VK_DOWN: move = 1; break;
    default: break;
    }
    if (move == 0) {
        TCustomDBGridEh::KeyDown(key, shift);
        return;
    }
    searchText_.clear();
    TDataSet* ds = DataLink()->DataSet();
    if (!ds) return;
    // Moving up from the first record, or from the special row, selects the special row.
    if (move < 0 && specRow_->Visible() && (ds->Bof() || specRow_->Selected())) {
        SelectSpecRow();
        ds->First();
        return;
    }
    // Moving down from the special row starts at the first record, and a longer move goes on from
    // there.
    if (move > 0 && specRow_->Selected()) {
        ds->First();
        // From the special row, the first record is the next choice.
        if (move == 1) move = 0;
    }
    if (key == VK_HOME) {
        ds->First();
    } else if (key == VK_END) {
        ds->Last();
    } else if (move != 0) {
        // The move starts from the choice; a list moved away from it (by the
        // wheel with Shift) comes back to it first.
        int keyRow = FindKeyRow();
        if (keyRow < 0 && !specRow_->Selected()) {
            KeyValueChanged();
            move = 0;
        } else if (keyRow >= 0 && !HasMemTableLink()) {
            // A buffered list is first brought back to the key's record.
            ds->MoveBy(keyRow - DataLink()->ActiveRecord());
        }
        if (move != 0) ds->MoveBy(move);
    }
    // Setting key to 0 marks the key as handled.
    SelectCurrent();
    key = 0;
}

void TDBLookupGridEh::KeyPress(char32_t& key) { TCustomDBGridEh::KeyPress(key); }

void TDBLookupGridEh::ProcessSearchKey(char32_t key) {
    if (!IsStringDataField(currentListField_)) return;
    // Backspace and Escape clear the search text; other control characters, or any key when the
    // grid cannot be modified, are ignored.
    if (key == 8 || key == 27) {
        searchText_.clear();
        return;
    }
    if (key < 32 || !CanModify()) return;
    DWORD now = GetTickCount();
    // The time stamp is shared by every grid, so typing in one grid counts toward another's pause.
    // Unsigned subtraction still works when the tick count wraps.
    if (now - lastSearchKeyTime > kSearchPause) searchText_.clear();
    lastSearchKeyTime = now;
    // Once the text reaches 32 characters, further keys are dropped.
    if (Utf8Length(searchText_) >= kMaxSearch) return;
    std::string text = searchText_;
    Utf8Append(text, key);
    try {
        TDataSet* ds = DataLink()->DataSet();
        // Looks for a case-insensitive match of the text's start. The longer text is kept only
        // when a record matched, or when Locate raised an error.
        if (ds && ds->Locate(currentListField_->FieldName(), Variant(text), {loCaseInsensitive, loPartialKey})) {
            SelectKeyValue(ListKeyValue());
            searchText_ = text;
        }
    } catch (const std::exception&) {
        searchText_ = text;
    }
}

// --- mouse ---------------------------------------------------------------------------------

void TDBLookupGridEh::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    int col = 0, row = 0;
    MouseToCell(x, y, col, row);
    TGridRect box = GetDataRect();
    // The special row is drawn in the last title row, so clicks there are handled like data cells;
    // a click on a tree button goes to the base grid.
    bool specCell = specRow_->Visible() && row == TitleRowCount() - 1 && col >= IndicatorOffset();
    bool dataCell =
        row >= TitleRowCount() && col >= IndicatorOffset() && box.Contains(col, row) && !TreeMouseDown(x, y, true);
    if (!dataCell && !specCell) {
        TCustomDBGridEh::MouseDown(button, shift, x, y);
        return;
    }
    if (OnMouseDown) OnMouseDown(this, button, shift, x, y);
    if (button != mbLeft) return;
    searchText_.clear();
    // Unless noFocusOnClick_ is set, the grid must hold the focus before a click selects anything.
    if (!noFocusOnClick_) {
        if (!Focused() && CanFocus()) SetFocus();
        if (!Focused()) return;
    }
    if (!CanModify()) return;
    // A double click only reports DblClick, and only on the current row.
    if (shift.Contains(ssDouble)) {
        if (row == Row()) DblClick();
        return;
    }
    // Tracking starts only while the window holds the mouse capture; MouseMove then keeps
    // selecting under the pointer.
    if (HandleAllocated() && GetCapture() == WindowHandle()) {
        tracking_ = true;
        mouseY_ = y;
    }
    if (y >= TitleHeightNow()) SelectAt(x, y);
}

void TDBLookupGridEh::MouseMove(TShiftState shift, int x, int y) {
    if (!tracking_) {
        TCustomDBGridEh::MouseMove(shift, x, y);
        return;
    }
    SelectAt(x, y);
    mouseY_ = y;
    // Each move checks whether the pointer has left the client area and the list should scroll.
    TimerScroll();
    if (OnMouseMove) OnMouseMove(this, shift, x, y);
}

void TDBLookupGridEh::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    if (!tracking_) {
        TCustomDBGridEh::MouseUp(button, shift, x, y);
        return;
    }
    tracking_ = false;
    StopTimer();
    if (y >= TitleHeightNow()) SelectAt(x, y);
    if (OnMouseUp) OnMouseUp(this, button, shift, x, y);
}

void TDBLookupGridEh::TimerScroll() {
    int direction = 0, distance = 0;
    // Above or below the client area, the list steps one record that way. The interval is 200 ms
    // less 15 ms per pixel of distance: 10 pixels below gives 50 ms, and 14 or more gives 0.
    if (mouseY_ < 0) {
        direction = -1;
        distance = -mouseY_;
    } else if (mouseY_ >= ClientHeight()) {
        direction = 1;
        distance = mouseY_ - ClientHeight() + 1;
    }
    if (direction == 0) {
        StopTimer();
        return;
    }
    TDataSet* ds = DataLink()->DataSet();
    if (!ds) return;
    // Stepping up from the first record selects the special row; a step that actually moved
    // selects the new record.
    if (direction < 0 && specRow_->Visible() && ds->Bof()) {
        SelectSpecRow();
    } else if (ds->MoveBy(direction) != 0) {
        SelectCurrent();
    }
    StartTimer(std::max(0, 200 - 15 * distance));
}

// Over a memory table the wheel scrolls the rows as the data grid's does;
// with Shift, and elsewhere, it moves the list past the rows in view.
bool TDBLookupGridEh::DoMouseWheelDown(TShiftState shift, POINT mousePos) {
    bool anyShift = shift.Contains(ssShift) || shift.Contains(ssCtrl) || shift.Contains(ssAlt);
    if (HasMemTableLink() && !anyShift) return TCustomDBGridEh::DoMouseWheelDown(shift, mousePos);
    if (!DataLink()->DataSet()) return false;
    // With a modifier or without a memory table, a down step moves just past the last buffered
    // record; for example, 5 buffered records with active index 2 move by 3.
    if (HasMemTableLink())
        MoveList(LastShownDataRow() + 1 - ActiveDataRow());
    else
        MoveList(recordCount_ - activeRecordIndex_);
    return true;
}

bool TDBLookupGridEh::DoMouseWheelUp(TShiftState shift, POINT mousePos) {
    bool anyShift = shift.Contains(ssShift) || shift.Contains(ssCtrl) || shift.Contains(ssAlt);
    if (HasMemTableLink() && !anyShift) return TCustomDBGridEh::DoMouseWheelUp(shift, mousePos);
    if (!DataLink()->DataSet()) return false;
    // Up moves to one before the first buffered record; active index 2 moves by -3.
    if (HasMemTableLink())
        MoveList(FirstShownDataRow() - 1 - ActiveDataRow());
    else
        MoveList(-(activeRecordIndex_ + 1));
    return true;
}

// --- scrolling -------------------------------------------------------------------------------

void TDBLookupGridEh::VertScroll(int code, int pos) {
    searchText_.clear();
    if (!DataLink()->Active()) return;
    TDataSet* ds = DataLink()->DataSet();
    switch (code) {
    // Lines and pages move relative to the buffered window: a line goes just past its ends, and a
    // page goes about a window further. For example, 5 records at index 2 page up by -6.
    case SB_LINEUP: ds->MoveBy(-(activeRecordIndex_ + 1)); break;
    case SB_LINEDOWN: ds->MoveBy(recordCount_ - activeRecordIndex_); break;
    case SB_PAGEUP: ds->MoveBy(1 - activeRecordIndex_ - recordCount_); break;
    case SB_PAGEDOWN: ds->MoveBy(2 * recordCount_ - activeRecordIndex_ - 2); break;
    case SB_THUMBPOSITION:
        if (ds->IsSequenced()) {
            ds->SetRecNo(pos + 1);
            break;
        }
        // Without record numbers the thumb has five positions: 0 and 4 are the ends, 1 and 3 page,
        // and 2 does nothing.
        switch (pos) {
        case 0: ds->First(); break;
        case 1: ds->MoveBy(1 - activeRecordIndex_ - recordCount_); break;
        case 3: ds->MoveBy(2 * recordCount_ - activeRecordIndex_ - 2); break;
        case 4: ds->Last(); break;
        default: break;
        }
        break;
    case SB_THUMBTRACK:
        // Thumb tracking moves only lists with record numbers; other lists wait for the release.
        if (ds->IsSequenced()) ds->SetRecNo(pos + 1);
        break;
    case SB_TOP: ds->First(); break;
    case SB_BOTTOM: ds->Last(); break;
    default: break;
    }
}

void TDBLookupGridEh::UpdateScrollBar() {
    if (HasMemTableLink()) {
        TCustomDBGridEh::UpdateScrollBar();
        return;
    }
    if (!HandleAllocated()) return;
    // The current settings are read, so the bar is written only when something changes.
    SCROLLINFO old{};
    old.fMask = SIF_ALL;
    GetScrollInfo(WindowHandle(), SB_VERT, &old);
    SCROLLINFO si{};
    si.fMask = SIF_ALL | SIF_DISABLENOSCROLL;
    si.nMin = 0;
    // The defaults, a range of 0..2 at position 0, remain when the list is inactive.
    si.nMax = 2;
    si.nPage = 0;
    si.nPos = 0;
    TDataSet* ds = DataLink()->Active() ? DataLink()->DataSet() : nullptr;
    if (ds && listActive_) {
        if (ds->IsSequenced()) {
            // With record numbers, the range covers all records, the page is the buffered count,
            // and the position is the first buffered record's number less one. For example, RecNo
            // 12 at active row 3 gives 8; outside browse, edit or inactive state the position is
            // 0.
            si.nMax = std::max(ds->RecordCount() - 1, 0);
            si.nPage = UINT(std::max(DataLink()->RecordCount(), 1));
            bool browsing = ds->State() == dsInactive || ds->State() == dsBrowse || ds->State() == dsEdit;
            si.nPos = browsing ? std::max(ds->RecNo() - DataLink()->ActiveRecord() - 1, 0) : 0;
        } else {
            si.nMax = 4;
            // Otherwise a 0..4 range shows start, middle or end. A list shorter than the rows gets
            // range 0, so the bar is shown disabled.
            si.nPos = ds->Bof() ? 0 : ds->Eof() ? 4 : 2;
            if (DataLink()->RecordCount() < rowCount_) si.nMax = 0;
        }
    }
    if (old.nMin != si.nMin || old.nMax != si.nMax || old.nPage != si.nPage || old.nPos != si.nPos)
        SetScrollInfo(WindowHandle(), SB_VERT, &si, true);
}

void TDBLookupGridEh::Scroll(int distance) {
    // The lock makes LayoutChanged skip the base relayout during the scroll. It is released on an
    // exception too, and the counters are refreshed afterwards.
    LockLayout();
    try {
        TCustomDBGridEh::Scroll(distance);
    } catch (...) {
        UnlockLayout();
        throw;
    }
    UnlockLayout();
    ListDataChanged();
}

void TDBLookupGridEh::UpdateRowCount() {
    // The flag stops the base grid from re-entering this method while it updates the row count.
    if (updatingRowCount_) return;
    {
        TFlagGuard guard(updatingRowCount_);
        TCustomDBGridEh::UpdateRowCount();
    }
    ListDataChanged();
}

void TDBLookupGridEh::UpdateSumListAfterCreate() {
    TCustomDBGridEh::UpdateSumListAfterCreate();
    ListDataChanged();
}

void TDBLookupGridEh::SpecRowChanged() {
    // While loading, special row changes are ignored; afterwards the height is recomputed to
    // include the row.
    if (!ComponentState().Contains(csLoading)) {
        SetRowCount(rowCount_);
        if (HandleAllocated()) LayoutChanged();
        Invalidate();
    }
}

// --- the special row -------------------------------------------------------------------------

int TDBLookupGridEh::FilterRowVisible() const {
    // A visible special row counts as one more such row; the code here treats row TitleRowCount()
    // - 1 as the special row.
    return TCustomDBGridEh::FilterRowVisible() + (specRow_ && specRow_->Visible() ? 1 : 0);
}

bool TDBLookupGridEh::IsCellRaised(int col, int row, TGridDrawState state) {
    // The special row is drawn flat, not raised like the titles.
    if (specRow_->Visible() && row == TitleRowCount() - 1) return false;
    return TCustomDBGridEh::IsCellRaised(col, row, state);
}

void TDBLookupGridEh::DrawTitleCell(int col, int row, bool& highlighted, TGridDrawState state, RECT rect,
                                    const TCellTypeEh& cellType, int areaCol, int areaRow) {
    int dataCol = col - IndicatorOffset();
    // Only special-row cells within the columns are drawn here; every other cell goes to the base
    // grid.
    if (!specRow_->Visible() || row != TitleRowCount() - 1 || dataCol < 0 || dataCol >= Columns()->Count()) {
        TCustomDBGridEh::DrawTitleCell(col, row, highlighted, state, rect, cellType, areaCol, areaRow);
        return;
    }
    auto* column = static_cast<TDBLookupGridColumnEh*>(Columns()->Items(dataCol));
    TCanvas* c = Canvas();
    TGridColumnSpecCellEh* cell = column->SpecCell();
    c->Font()->Assign(specRow_->Font());
    // The row's font applies unless the column's cell stores its own, and selection overrides the
    // colours.
    if (cell->IsFontStored()) c->Font()->Assign(cell->Font());
    TColor background = cell->Color();
    if (specRow_->Selected()) {
        background = clHighlight;
        c->Font()->SetColor(clHighlightText);
    }
    c->Brush()->SetStyle(bsSolid);
    c->Brush()->SetColor(background);
    WriteCellText(column, c, rect, true, 2, 1, cell->Text(), column->Alignment(), tlCenter, false, false, 0, 0);
    // The focus rectangle around the whole selected row is drawn once, together with the last
    // column.
    if (specRow_->Selected() && col == ColCount() - 1) {
        RECT whole = BoxRect(IndicatorOffset(), row, ColCount() - 1, row);
        c->Font()->SetColor(clWindowText);
        c->Brush()->SetColor(clWindow);
        c->DrawFocusRect(whole);
    }
}

// --- messages --------------------------------------------------------------------------------

void TDBLookupGridEh::Dispatch(Message& msg) {
    switch (msg.Msg) {
    // Asks the dialog to pass arrow keys and characters to the grid.
    case WM_GETDLGCODE: msg.Result = DLGC_WANTARROWS | DLGC_WANTCHARS; return;
    case WM_SETFOCUS:
        searchText_.clear();
        hasFocus_ = true;
        TCustomDBGridEh::Dispatch(msg);
        Invalidate();
        return;
    case WM_KILLFOCUS:
        hasFocus_ = false;
        TCustomDBGridEh::Dispatch(msg);
        Invalidate();
        return;
    case WM_SETCURSOR: {
        POINT p{};
        GetCursorPos(&p);
        p = ScreenToClient(p);
        int title = TitleHeightNow();
        // Over the special row the cursor message is answered here and not passed on.
        if (specRow_->Visible() && p.y > title && p.y <= title + specRowHeight_) {
            msg.Result = 1;
            return;
        }
        break;
    }
    case WM_SIZE:
        // A size message outside a sizing step is handled under the flag, so the width and
        // recreate handlers it triggers do nothing.
        if (!sizing_) {
            TFlagGuard guard(sizing_);
            TCustomDBGridEh::Dispatch(msg);
            return;
        }
        break;
    case WM_VSCROLL:
        // Over a memory table the data grid scrolls its own rows.
        if (DataLink()->Active() && !HasMemTableLink()) {
            // The position is the signed 16-bit high word.
            VertScroll(LOWORD(msg.WParam), std::int16_t(HIWORD(msg.WParam)));
            msg.Result = 0;
            return;
        }
        break;
    case WM_TIMER:
        // Timer 1 drives scrolling while the mouse is tracked.
        if (tracking_ && msg.WParam == 1) {
            TimerScroll();
            return;
        }
        break;
    case CM_RECREATEWND:
        // Window recreation is skipped during a sizing step.
        if (sizing_) return;
        break;
    case CM_HINTSHOW:
        // The hint shown is the grid's own Hint.
        if (auto* info = HintInfoOf(msg)) info->HintStr = Hint();
        break;
    default: break;
    }
    TCustomDBGridEh::Dispatch(msg);
}

} // namespace tv
