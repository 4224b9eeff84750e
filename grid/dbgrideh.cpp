/*
 * Implements the data-aware grid: building its helper parts, the property setters, the reactions
 * to its data link, the editing and focus rules, drawing helpers, window creation, loading,
 * streaming and message dispatch. Most setters store a value in props_ and then ask for a relayout
 * (LayoutChanged) or a repaint (Invalidate). The data link calls LinkActive, DataChanged,
 * EditingChanged and RecordChanged, which keep the selection, the sum list and the in-place
 * editor's text in step with the dataset. Grid columns are offset by indicatorOffset_ and rows by
 * titleRowCount_, and footer rows sit at the bottom after one separator row. TDBGridEh::Publish
 * lists the published properties with their defaults and events.
 */
#include "grid/dbgrideh.h"

#include <algorithm>

#include "core/formreader.h"
#include "core/formwriter.h"
#include "editors/buttonsizes.h"
#include "framework/data/dataset.h"
#include "framework/data/datasource.h"
#include "framework/data/field.h"
#include "framework/ui/forms.h"
#include "framework/ui/menus.h"
#include "framework/ui/screen.h"
#include "grid/celleditstate.h"
#include "grid/filterrowstate.h"
#include "grid/griddataservice.h"
#include "grid/gridinplaceedit.h"
#include "grid/gridroutines.h"
#include "grid/gridstyle.h"
#include "grid/gridtitlepress.h"
#include "grid/gridtooltips.h"
#include "grid/gridunit.h"
#include "grid/incsearchstate.h"
#include "grid/inplacefilteredit.h"
#include "grid/memtablestate.h"
#include "grid/recordmovestate.h"
#include "grid/savedrow.h"
#include "grid/shareddrawbitmap.h"
#include "grid/shiftselectstate.h"
#include "grid/unmirroredscope.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/edges.h"
#include "platform/gdi/mapping.h"
#include "platform/gdi/text.h"
#include "platform/window/input.h"
#include "platform/window/messages.h"
#include "platform/window/queue.h"
#include "platform/window/styles.h"
#include "platform/window/sysmetrics.h"
#include "platform/window/timer.h"
#include "platform/window/window.h"

namespace tv {

// --- construction ---

TCustomDBGridEh::TCustomDBGridEh(TComponent* owner)
    : TCustomGrid(owner), titlePress_(std::make_unique<TTitlePressEh>(*this)),
      toolTips_(std::make_unique<TGridToolTipsEh>(*this)), editor_(std::make_unique<TCellEditStateEh>()),
      memTable_(std::make_unique<TMemTableStateEh>(*this)), filterRow_(std::make_unique<TFilterRowStateEh>(*this)),
      moving_(std::make_unique<TRecordMoveStateEh>()), shiftSelect_(std::make_unique<TShiftSelectStateEh>()),
      incSearch_(std::make_unique<TIncSearchStateEh>(*this)), savedRow_(std::make_unique<TSavedRowEh>()) {
    // Starts with a horizontal scroll bar only; SetAutoFitColWidths later switches between ssNone
    // and this.
    SetScrollBars(ssHorizontal);
    // This is only a starting set of base-grid options; SetOptions recomputes them from the dg
    // options.
    TCustomGrid::SetOptions(
        {goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goColSizing, goColMoving, goEditing, goTabs});
    // The title and footer fonts start as copies of the grid font. Their change handlers turn
    // ParentFont off unless the grid itself is copying fonts.
    parts_.TitleFont = std::make_unique<TFont>();
    parts_.TitleFont->Assign(Font());
    parts_.TitleFont->OnChange = [this](TObject* s) { TitleFontChanged(s); };
    parts_.FooterFont = std::make_unique<TFont>();
    parts_.FooterFont->Assign(Font());
    parts_.FooterFont->OnChange = [this](TObject* s) { FooterFontChanged(s); };
    dataLink_ = std::make_unique<TGridDataLinkEh>(this);
    // Same order as RenewColumns: the column defaults are made before the columns.
    parts_.ColumnDefValues.reset(CreateColumnDefValues());
    columns_.reset(CreateColumns());
    parts_.Selection = std::make_unique<TDBGridEhSelection>(this);
    parts_.ColCellParams = std::make_unique<TColCellParamsEh>();
    parts_.SumList = std::make_unique<TDBGridEhSumList>(this);
    parts_.SumList->OnSumListChanged = [this](TObject* s) { SumListChanged(s); };
    parts_.SumList->OnRecalcAll = [this](TObject* s) { SumListRecalcAll(s); };
    parts_.SumList->OnAfterRecalcAll = [this](TObject* s) { SumListAfterRecalcAll(s); };
    parts_.HorzScrollBar.reset(CreateScrollBar(sbHorizontal));
    // The grid's own factory runs while the base is built: the vertical kind is its TVertDBGridEhScrollBar.
    parts_.VertScrollBar.reset(static_cast<TVertDBGridEhScrollBar*>(CreateScrollBar(sbVertical)));
    parts_.STFilter = std::make_unique<TSTDBGridEhFilter>(this);
    parts_.TitleImageChangeLink = std::make_unique<TChangeLink>();
    parts_.TitleImageChangeLink->OnChange = [this](TObject* s) { TitleImagesChanged(s); };
    // The root of the title tree; its leaves are what LeafFieldNode indexes.
    layout_.HeadTree = std::make_unique<THeadTreeNode>("Root", 0, 10);
    SetRowCount(2);
    SetColCount(2);
    SetColor(clWindow);
    SetParentColor(false);
    SetTabStop(true);
    TCustomGrid::SetDefaultDrawing(false);
    props_.FooterColor = clWindow;
    SetStyle(DBGridEhDefaultStyle());
    // Paired with ReleaseSharedDrawBitmap at the end of the destructor.
    AcquireSharedDrawBitmap();
}

TCustomDBGridEh::~TCustomDBGridEh() {
    IncludeState(csDestroying);
    // The filter editor calls its holder with every message: it goes while the grid is whole.
    delete filterRow_->Editor;
    filterRow_->Editor = nullptr;
    // Leaves the style's grid list, so the style no longer refers to this grid once it is gone.
    if (props_.Style) props_.Style->RemoveGrid(this);
    props_.Style = nullptr;
    // Unregisters before parts_ frees the change link the image list still holds.
    if (props_.TitleImages) props_.TitleImages->UnRegisterChanges(parts_.TitleImageChangeLink.get());
    // No relayout while the grid comes apart; the link goes first so that its
    // last notice still finds the columns.
    LockLayout();
    dataLink_->SetDataSource(nullptr);
    columns_.reset();
    layout_.LeafNodes.clear();
    layout_.HeadTree.reset();
    // Matches the AcquireSharedDrawBitmap call made at the end of the constructor.
    ReleaseSharedDrawBitmap();
}

TDBGridColumnsEh* TCustomDBGridEh::CreateColumns() { return new TDBGridColumnsEh(this); }
TColumnDefValuesEh* TCustomDBGridEh::CreateColumnDefValues() { return new TDBGridEhColumnDefValuesEh(this); }

TDBGridEhScrollBar* TCustomDBGridEh::CreateScrollBar(TScrollBarKind kind) {
    // The constructor's static_cast to TVertDBGridEhScrollBar depends on this branch.
    if (kind == sbVertical) return new TVertDBGridEhScrollBar(this);
    return new TDBGridEhScrollBar(this, 0);
}

void TCustomDBGridEh::RenewColumns() {
    // Old columns go before the new defaults are made, and the columns come after them, in the
    // constructor's order.
    columns_.reset();
    parts_.ColumnDefValues.reset(CreateColumnDefValues());
    columns_.reset(CreateColumns());
}

void TCustomDBGridEh::SetStyle(TDBGridEhStyle* style) {
    // A null style means the default style. Setting the current style again is a no-op; otherwise
    // the grid leaves the old style and joins the new one.
    if (!style) {
        UseDefaultStyle();
        return;
    }
    if (props_.Style == style) return;
    if (props_.Style) props_.Style->RemoveGrid(this);
    props_.Style = style;
    style->AddGrid(this);
}

void TCustomDBGridEh::UseDefaultStyle() {
    TDBGridEhStyle* style = DBGridEhDefaultStyle();
    // When no default style exists, props_.Style ends null and the grid relays itself out directly
    // instead of through AddGrid.
    if (style && props_.Style == style) return;
    if (props_.Style) props_.Style->RemoveGrid(this);
    props_.Style = style;
    if (style)
        style->AddGrid(this);
    else
        LayoutChanged();
}

THeadTreeNode* TCustomDBGridEh::LeafFieldNode(int i) const {
    // An index outside LeafNodes gives null instead of failing.
    return i >= 0 && i < static_cast<int>(layout_.LeafNodes.size()) ? layout_.LeafNodes[static_cast<std::size_t>(i)]
                                                                    : nullptr;
}

// --- properties ---

TDataSource* TCustomDBGridEh::DataSource() const { return dataLink_->DataSource(); }

TDataSet* TCustomDBGridEh::DataSet() const { return dataLink_->DataSet(); }

void TCustomDBGridEh::SetDataSource(TDataSource* v) {
    // Assigning the current source is a no-op. Otherwise the selection is cleared first, because
    // it belongs to the old dataset, and then the active state and the sum list follow the new
    // source.
    if (v == dataLink_->DataSource()) return;
    parts_.Selection->Clear();
    dataLink_->SetDataSource(v);
    if (v) v->FreeNotification(this);
    LinkActive(dataLink_->Active());
    parts_.SumList->SetDataSet(v ? v->DataSet() : nullptr);
}

void TCustomDBGridEh::SetAllowedSelections(TDBGridEhAllowedSelections v) {
    props_.AllowedSelections = v;
    // Narrowing the allowed kinds drops a selection of a kind that is no longer allowed.
    ClearSelectionIfNotAllowed();
}

void TCustomDBGridEh::ClearSelectionIfNotAllowed() {
    TDBGridEhSelectionType t = parts_.Selection->SelectionType();
    // gstNon is never cleared; any other kind is cleared once it is no longer allowed.
    if (t != gstNon && !SelectionKindAllowed(t)) parts_.Selection->Clear();
}

void TCustomDBGridEh::RecordInitialWidths() {
    // InitWidth is what switching AutoFitColWidths off restores.
    for (int i = 0; i < columns_->Count(); ++i) columns_->Items(i)->SetInitWidth(columns_->Items(i)->Width());
}

void TCustomDBGridEh::SetAutoFitColWidths(bool v) {
    // While designing, or when the value is unchanged, the flag is only stored, with no width or
    // scroll-bar change.
    if (v == props_.AutoFitColWidths || GridDesigning()) {
        props_.AutoFitColWidths = v;
        return;
    }
    props_.AutoFitColWidths = v;
    if (v) {
        // While loading, widths are not final yet; Loaded records them instead.
        if (!GridLoading()) RecordInitialWidths();
        SetScrollBars(ssNone);
    } else {
        columns_->BeginUpdate();
        try {
            for (int i = 0; i < columns_->Count(); ++i) columns_->Items(i)->SetWidth(columns_->Items(i)->InitWidth());
        } catch (...) {
            columns_->EndUpdate();
            throw;
        }
        columns_->EndUpdate();
        SetScrollBars(ssHorizontal);
    }
    LayoutChanged();
}

void TCustomDBGridEh::SetDrawMemoText(bool v) {
    props_.DrawMemoText = v;
    Invalidate();
}

void TCustomDBGridEh::SetEvenRowColor(TColor v) {
    // Compared with the getter's current value, so setting the same colour only marks it assigned,
    // which makes Publish store it.
    bool changed = v != EvenRowColor();
    props_.EvenRowColor = v;
    props_.EvenRowColorAssigned = true;
    if (changed) Invalidate();
}

void TCustomDBGridEh::SetOddRowColor(TColor v) {
    bool changed = v != OddRowColor();
    props_.OddRowColor = v;
    props_.OddRowColorAssigned = true;
    if (changed) Invalidate();
}

void TCustomDBGridEh::SetFlat(bool v) {
    if (v == props_.Flat) return;
    props_.Flat = v;
    // Flat changes the window styles chosen in CreateParams, so an existing window must be
    // rebuilt.
    if (HandleAllocated()) RecreateWnd();
    LayoutChanged();
}

void TCustomDBGridEh::SetFooterColor(TColor v) {
    props_.FooterColor = v;
    if (!GridLoading()) SetParentColor(false);
    // The colour only shows in footer rows, so there is nothing to repaint without them.
    if (props_.FooterRowCount > 0) Invalidate();
}

void TCustomDBGridEh::SetFooterRowCount(int v) {
    // Negative counts and the current count are ignored.
    if (v < 0 || v == props_.FooterRowCount) return;
    props_.FooterRowCount = v;
    UpdateMemTableLink();
    LayoutChanged();
}

void TCustomDBGridEh::SetFrozenCols(int v) {
    if (v < 0 || v == props_.FrozenCols) return;
    props_.FrozenCols = v;
    LayoutChanged();
}

void TCustomDBGridEh::SetMinAutoFitWidth(int v) {
    props_.MinAutoFitWidth = v;
    LayoutChanged();
}

void TCustomDBGridEh::SetOptions(TDBGridOptions v) {
    // Row select rules out editing. For example, {dgRowSelect, dgEditing, dgAlwaysShowEditor} is
    // kept as {dgRowSelect}.
    if (v.Contains(dgRowSelect)) v -= TDBGridOptions{dgEditing, dgAlwaysShowEditor};
    TDBGridOptions old = options_;
    options_ = v;
    TGridOptions g = TCustomGrid::Options();
    // Sets or clears `bits` in the base-grid options according to `on`.
    auto put = [&g](bool on, TGridOptions bits) { on ? g += bits : g -= bits; };
    put(v.Contains(dgColLines), {goFixedVertLine, goVertLine});
    put(v.Contains(dgRowLines), {goFixedHorzLine, goHorzLine});
    put(v.Contains(dgColumnResize), {goColSizing, goColMoving});
    put(v.Contains(dgTabs), {goTabs});
    put(v.Contains(dgRowSelect), {goRowSelect});
    put(v.Contains(dgEditing), {goEditing});
    put(v.Contains(dgAlwaysShowEditor), {goAlwaysShowEditor});
    // Row sizing follows RowSizingAllowed, not an option, so it survives every SetOptions.
    put(props_.RowSizingAllowed, {goRowSizing});
    TCustomGrid::SetOptions(g);
    if (old.Contains(dgMultiSelect) && !v.Contains(dgMultiSelect)) parts_.Selection->Clear();
    ClearSelectionIfNotAllowed();
    const TDBGridOptions layoutOptions{dgEditing,  dgAlwaysShowEditor, dgTitles,    dgIndicator,
                                       dgColLines, dgRowLines,         dgRowSelect, dgAlwaysShowSelection};
    // Only a change inside this subset relays out. Toggling dgTabs alone, for example, does not.
    if ((old * layoutOptions) != (v * layoutOptions)) LayoutChanged();
    if (EditorMode()) InvalidateEditor();
}

void TCustomDBGridEh::SetOptionsEh(TDBGridEhOptions v) {
    TDBGridEhOptions old = optionsEh_;
    optionsEh_ = v;
    // Leaving multi-sort marking keeps only the first sort-marked column; the others lose their
    // marker and index between BeginUpdate and EndUpdate.
    if (old.Contains(dghMultiSortMarking) && !v.Contains(dghMultiSortMarking)) {
        columns_->BeginUpdate();
        for (int i = 1; i < layout_.SortMarkedColumns.Count(); ++i) {
            TColumnTitleEh* t = layout_.SortMarkedColumns.Items(i)->Title();
            t->SetSortMarkerDirect(smNoneEh);
            t->SetSortIndexDirect(0);
        }
        if (layout_.SortMarkedColumns.Count() > 1) layout_.SortMarkedColumns.SetCount(1);
        columns_->EndUpdate();
    }
    LayoutChanged();
}

void TCustomDBGridEh::SetReadOnly(bool v) {
    props_.ReadOnly = v;
    Invalidate();
    UpdateColumnReadOnly();
}

void TCustomDBGridEh::SetRowHeight(int v) {
    // Negative heights are stored as 0.
    props_.RowHeight = std::max(0, v);
    LayoutChanged();
}

void TCustomDBGridEh::SetRowLines(int v) {
    props_.RowLines = std::max(0, v);
    LayoutChanged();
}

void TCustomDBGridEh::SetRowSizingAllowed(bool v) {
    props_.RowSizingAllowed = v;
    // Touches only goRowSizing and leaves the other base-grid options as they are.
    TGridOptions g = TCustomGrid::Options();
    v ? g += TGridOptions{goRowSizing} : g -= TGridOptions{goRowSizing};
    TCustomGrid::SetOptions(g);
}

void TCustomDBGridEh::SetTitleHeight(int v) {
    props_.TitleHeight = v;
    LayoutChanged();
}

void TCustomDBGridEh::SetTitleLines(int v) {
    props_.TitleLines = v;
    LayoutChanged();
}

void TCustomDBGridEh::SetTitleImages(TCustomImageList* v) {
    // The change link moves from the old image list to the new one, and FreeNotification asks the
    // new list to report when it is freed.
    if (props_.TitleImages) props_.TitleImages->UnRegisterChanges(parts_.TitleImageChangeLink.get());
    props_.TitleImages = v;
    if (v) {
        v->RegisterChanges(parts_.TitleImageChangeLink.get());
        v->FreeNotification(this);
    }
    LayoutChanged();
}

void TCustomDBGridEh::TitleImagesChanged(TObject*) { Invalidate(); }

void TCustomDBGridEh::SetUseMultiTitle(bool v) {
    props_.UseMultiTitle = v;
    LayoutChanged();
}

void TCustomDBGridEh::SetVTitleMargin(int v) {
    props_.VTitleMargin = v;
    LayoutChanged();
}

void TCustomDBGridEh::TitleFontChanged(TObject*) {
    // A change made from outside turns ParentFont off. OwnFontChange marks the grid's own copying,
    // which must not do that.
    if (!GridLoading() && !layout_.OwnFontChange) SetParentFont(false);
    if (options_.Contains(dgTitles)) LayoutChanged();
}

void TCustomDBGridEh::FooterFontChanged(TObject*) {
    if (!GridLoading() && !layout_.OwnFontChange) SetParentFont(false);
    if (props_.FooterRowCount > 0) LayoutChanged();
}

void TCustomDBGridEh::FontChanged() {
    // The flag is raised around the base handler and cleared on failure too, so the title and
    // footer font handlers see the change as the grid's own.
    layout_.OwnFontChange = true;
    try {
        TCustomGrid::FontChanged();
    } catch (...) {
        layout_.OwnFontChange = false;
        throw;
    }
    layout_.OwnFontChange = false;
    LayoutChanged();
}

void TCustomDBGridEh::SumListChanged(TObject*) { InvalidateFooter(); }

void TCustomDBGridEh::InvalidateFooter() {
    if (!HandleAllocated()) return;
    // Footer rows are the last FooterRowCount rows. With 10 rows and 2 footers, rows 8 and 9 are
    // repainted. max keeps the start at 0 when the count exceeds the rows.
    for (int r = std::max(0, RowCount() - props_.FooterRowCount); r < RowCount(); ++r) InvalidateGridRow(r);
}

void TCustomDBGridEh::SumListRecalcAll(TObject*) {
    if (OnSumListRecalcAll) OnSumListRecalcAll(this);
}

void TCustomDBGridEh::SumListAfterRecalcAll(TObject*) {
    if (OnSumListAfterRecalcAll) OnSumListAfterRecalcAll(this);
}

// --- field map and the link ---

void TCustomDBGridEh::DefineFieldMap() {
    // Customised columns map their own field names, and missing fields are tolerated. Otherwise
    // every visible dataset field is mapped, and a missing one is not tolerated.
    if (columns_->GetState() == csCustomized) {
        dataLink_->SetTolerateMissingFields(true);
        for (int i = 0; i < columns_->Count(); ++i) dataLink_->AddMapping(columns_->Items(i)->FieldName());
    } else {
        dataLink_->SetTolerateMissingFields(false);
        if (TDataSet* ds = DataSet())
            for (int i = 0; i < ds->FieldCount(); ++i) {
                TField* f = ds->Fields()[i];
                if (f->Visible()) dataLink_->AddMapping(f->FieldName());
            }
    }
}

// Appends to `list` without clearing it first.
void TCustomDBGridEh::GetDatasetFieldList(std::vector<TField*>& list) {
    TDataSet* ds = DataSet();
    if (!ds) return;
    for (int i = 0; i < ds->FieldCount(); ++i) list.push_back(ds->Fields()[i]);
}

void TCustomDBGridEh::LinkActive(bool active) {
    // Looked up first: the relayout below already draws the tree area.
    UpdateMemTableLink();
    // Going inactive hides the editor before the selection and the sum list are reset.
    if (!active) HideEditor();
    parts_.Selection->DataLinkChanged(active);
    parts_.SumList->SetDataSet(DataSource() ? DataSource()->DataSet() : nullptr);
    if (MemTableRowMode()) UpdateRowCount();
    LayoutChanged();
    // When the link comes back with always-show-editor on, the editor is shown again.
    if (active && AlwaysShowEditorActive()) ShowEditorEh();
    UpdateScrollBar();
    columns_->ReleaseFilterValueLists();
}

void TCustomDBGridEh::DataChanged() {
    // The bookmark list is updated even when there is no window to repaint.
    SelectedBookmarks().DataSetChanged();
    if (!HandleAllocated()) return;
    Invalidate();
}

void TCustomDBGridEh::EditingChanged() {
    if (!HandleAllocated()) return;
    int row = Row();
    // Column 0 holds the current row's indicator cell, which shows the editing state.
    if (row >= 0 && row < RowCount()) InvalidateCell(0, row);
    if (EditorMode() && dataLink_->Active() && !dataLink_->Editing()) InvalidateEditor();
}

void TCustomDBGridEh::RecordChanged(TField* field) {
    if (!HandleAllocated()) return;
    // For a known field, only that field's cells in the current row are repainted; a null field
    // repaints everything.
    if (field) {
        for (int i = 0; i < columns_->Count(); ++i)
            if (columns_->Items(i)->Field() == field) InvalidateCell(i + indicatorOffset_, Row());
    } else {
        Invalidate();
    }
    TField* selected = SelectedField();
    // The editor text is refreshed when the changed field is the selected one, or for a
    // whole-record change while a field is selected.
    if ((field && field == selected) || (!field && selected)) {
        TColumnEh* c = CurrentColumn();
        std::string now;
        if (props_.DrawMemoText && selected->DataType() == ftMemo) {
            now = selected->AsString();
            std::string crlf;
            // Puts a CR before every LF that lacks one: "a\nb" becomes "a\r\nb", and "a\r\nb"
            // stays as it is.
            for (std::size_t i = 0; i < now.size(); ++i) {
                if (now[i] == '\n' && (i == 0 || now[i - 1] != '\r')) crlf += '\r';
                crlf += now[i];
            }
            now = crlf;
        } else if (c && c->GetColumnType() == ctKeyPickList) {
            now = c->DisplayText();
        } else {
            now = selected->Text();
        }
        // Only a real difference resets the editor text and clears its selection length.
        if (now != editor_->Text) {
            editor_->Text = now;
            InvalidateEditor();
            if (InplaceEditor()) InplaceEditor()->SetSelLength(0);
        }
    }
}

// --- editing permissions ---

bool TCustomDBGridEh::AlwaysShowEditorActive() const {
    // While the filter row is being edited, the always-show-editor option is suspended.
    return options_.Contains(dgAlwaysShowEditor) && !filterRow_->Editing;
}

bool TCustomDBGridEh::CanEditShow() {
    // The editor stays away while an incremental search runs.
    bool ok = layout_.Update == 0 && !IncSearchActive() && TCustomGrid::CanEditShow();
    if (ok) {
        TColumnEh* c = CurrentColumn();
        // Checkbox and image-list columns never get the text editor.
        if (c && (c->GetColumnType() == ctKeyImageList || c->GetColumnType() == ctCheckboxes)) ok = false;
    }
    // With a selection present, dghClearSelection on and rectangles allowed, the editor is held
    // back.
    if (ok && parts_.Selection->SelectionType() != gstNon && optionsEh_.Contains(dghClearSelection) &&
        SelectionKindAllowed(gstRectangle))
        ok = false;
    // A refusal also hides an editor that is already visible.
    if (!ok && InplaceEditor() && InplaceEditor()->Visible()) HideEditor();
    return ok;
}

bool TCustomDBGridEh::CanEditModify() {
    TColumnEh* c = CurrentColumn();
    if (!c || c->GetColumnType() == ctCheckboxes || IncSearchActive()) return false;
    bool result = false;
    TColCellParamsEh* p = parts_.ColCellParams.get();
    // A cell-level ReadOnly setting comes first. When it is false, the record goes into edit mode
    // and the answer can already be true, whatever the checks below find.
    if (p->ReadOnlyAssigned) {
        if (p->ReadOnly) return false;
        if (dataLink_->Edit()) {
            dataLink_->SetModified(true);
            result = true;
        }
    }
    if (props_.ReadOnly || !dataLink_->Active() || dataLink_->ReadOnly()) return result;
    if (c->ReadOnly() || !c->Field()) return result;
    TField* f = c->Field();
    if (f->FieldKind() == fkLookup) {
        // A lookup field is judged by its key fields: with no key fields, or key fields the
        // dataset cannot modify, it is not editable.
        if (f->KeyFields().empty() || !FieldsCanModify(f->DataSet()->GetFieldList(f->KeyFields()))) return result;
    } else if (!f->CanModify()) {
        return result;
    }
    // Blob fields are editable only with an OnSetText handler, or as memos while DrawMemoText is
    // on.
    if (f->IsBlob() && !f->OnSetText && !(f->DataType() == ftMemo && props_.DrawMemoText)) return result;
    if (c->CanModify(false)) {
        dataLink_->Edit();
        // The answer is whether the dataset is really in edit state after Edit, and this can
        // replace an earlier true.
        result = dataLink_->Editing();
        if (result) dataLink_->SetModified(true);
    }
    return result;
}

bool TCustomDBGridEh::CanEditAcceptKey(char32_t key) {
    TColumnEh* c = CurrentColumn();
    TColCellParamsEh* p = parts_.ColCellParams.get();
    TField* f = c ? c->Field() : nullptr;
    if (dataLink_->Active() && f) {
        // Columns with a key list accept any key; otherwise the field decides whether the
        // character is valid.
        bool result = p->ReadOnlyAssigned ? !p->ReadOnly : true;
        if (!c->KeyListEmpty()) return result;
        return result && f->IsValidChar(key);
    }
    // Without an active link and a field, only an explicit cell-level ReadOnly of false lets keys
    // in.
    return p->ReadOnlyAssigned ? !p->ReadOnly : false;
}

TInplaceEdit* TCustomDBGridEh::CreateEditor() { return new TDBGridInplaceEdit(this); }

bool TCustomDBGridEh::CanFocusGrid() {
    // When focus switching is off, the grid cannot take focus, or the grid is being designed, the
    // answer is true without moving focus.
    if (!props_.CanFocusSwitch || !CanFocus() || GridDesigning()) return true;
    SetFocus();
    auto focused = [this] {
        win::HWND f = win::GetFocus();
        return f && (f == WindowHandle() || (InplaceEditor() && f == InplaceEditor()->WindowHandle()));
    };
    if (focused()) return true;
    // On an MDI parent form, the window focus is also set directly and then checked again.
    if (Screen && Screen->ActiveForm() && Screen->ActiveForm()->FormStyle() == fsMDIForm) {
        win::SetFocus(WindowHandle());
        if (focused()) return true;
    }
    // The filter editor keeps the grid as the form's active control, so
    // focusing the grid moves nothing while the editor has the focus.
    return FilterEditorShown() && filterRow_->Editor->Focused();
}

bool TCustomDBGridEh::CheckTitleButton(int aCol, bool& enabled) {
    // Out-of-range columns give false. Otherwise the handler may change `enabled`, and whatever it
    // leaves is returned.
    if (aCol < 0 || aCol >= columns_->Count()) return false;
    if (OnCheckButton) OnCheckButton(this, aCol, columns_->Items(aCol), enabled);
    return enabled;
}

void TCustomDBGridEh::UpdateColumnReadOnly() {
    for (int i = 0; i < columns_->Count(); ++i) {
        TColumnEh* c = columns_->Items(i);
        int gc = i + indicatorOffset_;
        if (gc >= ColCount()) break;
        TField* f = c->Field();
        bool writable = false;
        // Calculated fields and columns without a field are never writable. A lookup field is
        // writable when at least one of its key fields is not read-only.
        if (f && !f->Calculated()) {
            if (f->FieldKind() == fkLookup) {
                TDataSet* ds = f->DataSet();
                writable = ds && !f->KeyFields().empty();
                if (writable) {
                    writable = false;
                    for (TField* k : ds->GetFieldList(f->KeyFields()))
                        if (!k->ReadOnly()) writable = true;
                }
            } else {
                writable = !f->ReadOnly();
            }
        }
        // A column is a tab stop only when it is visible, not read-only, the link is active and
        // its field is writable.
        SetTabStops(gc, c->Visible() && !c->ReadOnly() && dataLink_->Active() && writable);
        // Hidden columns get width -1 when column lines are drawn and 0 otherwise.
        int w = c->Visible() ? c->Width() : (options_.Contains(dgColLines) ? -1 : 0);
        if (ColWidths(gc) != w) SetColWidths(gc, w);
    }
    // The indicator column is kept at a width of 11.
    if (indicatorOffset_ > 0 && ColCount() > 0 && ColWidths(0) != 11) SetColWidths(0, 11);
}

// --- public operations ---

int TCustomDBGridEh::DataRowCount() const {
    int n = RowCount() - titleRowCount_;
    // The footer rows and their separator row are subtracted. With 10 rows, 1 title row and 2
    // footers, 10 - 1 - 3 = 6 data rows.
    if (props_.FooterRowCount > 0) n -= props_.FooterRowCount + 1;
    return n;
}

int TCustomDBGridEh::VisibleDataRowCount() {
    int n = VisibleRowCount();
    // Never less than 1, even when footers take up the whole visible area.
    if (props_.FooterRowCount > 0) n = std::max(1, n - (props_.FooterRowCount + 1));
    return n;
}

bool TCustomDBGridEh::InplaceEditorVisible() const { return InplaceEditor() && InplaceEditor()->Visible(); }

bool TCustomDBGridEh::SelectionKindAllowed(TDBGridEhSelectionType kind) const {
    if (kind == gstNon) return true;
    // Every kind except gstNon needs multi-select and the allowed set. Rectangle and column
    // selections are also ruled out under row select.
    if (!options_.Contains(dgMultiSelect) || !props_.AllowedSelections.Contains(kind)) return false;
    if ((kind == gstRectangle || kind == gstColumns) && options_.Contains(dgRowSelect)) return false;
    return true;
}

void TCustomDBGridEh::SetCurrentColumn(int gridCol) {
    if (gridCol == Col()) return;
    // Columns from indicatorOffset_ up to FixedCols are frozen data columns and are set directly;
    // all other columns go through SetCol.
    if (gridCol >= FixedCols() || gridCol < indicatorOffset_)
        SetCol(gridCol);
    else
        SetCurrentDirect(gridCol, Row());
}

int TCustomDBGridEh::RecNoOfRow(int row) {
    if (!dataLink_->Active()) return 0;
    // In mem-table row mode, the row number is the record number; otherwise the guard puts the
    // link's active record back after the lookup.
    if (MemTableRowMode()) return row + 1;
    TActiveRecordGuard guard(*dataLink_);
    dataLink_->SetActiveRecord(row);
    return DataSet()->RecNo();
}

void TCustomDBGridEh::InvalidateGridRow(int row) {
    for (int c = 0; c < ColCount(); ++c) {
        InvalidateCell(c, row);
        // With row lines on, the row above is repainted as well, in every column.
        if (options_.Contains(dgRowLines) && row > 0) InvalidateCell(c, row - 1);
    }
}

void TCustomDBGridEh::InvalidateGridColumn(int col) {
    if (!HandleAllocated() || col < 0 || col >= ColCount()) return;
    // Repaints down to one row past the visible rows, but never past the last row.
    int last = std::min(RowCount() - 1, TopRow() + VisibleRowCount());
    InvalidateRect(TGridRect{col, 0, col, last});
}

void TCustomDBGridEh::SetCanvasRightToLeft(bool rightToLeft) { SetCanvasMirrored(rightToLeft); }

void TCustomDBGridEh::DrawEdgeEh(TCanvas* canvas, win::RECT r, bool rightSide, bool leftSide, bool sunken,
                                 bool pressed) {
    win::UINT edge = (sunken || pressed) ? win::BDR_SUNKENINNER : win::BDR_RAISEDINNER;
    win::HDC dc = canvas->Handle();
    // Mirrored, the edges stay lit from the top left: the sides change places.
    TUnmirroredScope scope(dc, ClientWidth(), ClientHeight(), r);
    // In a mirrored DC, left and right are swapped before drawing.
    if (scope.Mirrored()) std::swap(leftSide, rightSide);
    if (!props_.Flat) {
        if (rightSide && leftSide) {
            win::DrawEdge(dc, &r, edge, win::BF_RECT);
            return;
        }
        win::DrawEdge(dc, &r, edge, leftSide ? win::BF_TOPLEFT : win::BF_TOP);
        win::DrawEdge(dc, &r, edge, rightSide ? win::BF_BOTTOMRIGHT : win::BF_BOTTOM);
        return;
    }
    // The flat style paints the bottom line and an optional right line in the brush colour, then
    // draws only the top and left edge.
    canvas->Pen()->SetColor(canvas->Brush()->Color());
    canvas->MoveTo(r.left, r.bottom - 1);
    canvas->LineTo(r.right, r.bottom - 1);
    if (rightSide) {
        canvas->MoveTo(r.right - 1, r.top);
        canvas->LineTo(r.right - 1, r.bottom);
    }
    win::DrawEdge(dc, &r, edge, leftSide ? win::BF_TOPLEFT : win::BF_TOP);
}

// On the indicator column this is -1, which CurrentColumn treats as no column.
int TCustomDBGridEh::SelectedIndex() const { return Col() - indicatorOffset_; }

void TCustomDBGridEh::SetSelectedIndex(int dataCol) {
    int gc = dataCol + indicatorOffset_;
    if (gc < 0 || gc >= ColCount()) return;
    SelectGridColumn(gc, 0, false);
}

TColumnEh* TCustomDBGridEh::CurrentColumn() const {
    int i = SelectedIndex();
    return i >= 0 && i < columns_->Count() ? columns_->Items(i) : nullptr;
}

TField* TCustomDBGridEh::SelectedField() const {
    TColumnEh* c = CurrentColumn();
    return c ? c->Field() : nullptr;
}

TGridRect TCustomDBGridEh::GetDataBoxRect() const {
    // Spans the data columns and the data rows only, without titles, footers or the separator.
    return {indicatorOffset_, titleRowCount_, ColCount() - 1, titleRowCount_ + DataRowCount() - 1};
}

std::string TCustomDBGridEh::GetFooterValue(int row, TColumnEh* column) {
    if (!column) return {};
    TColumnFooterEh* f = column->FooterForRow(row);
    switch (f->ValueType()) {
    case fvtStaticText: return f->Value();
    case fvtFieldValue: {
        TDataSet* ds = DataSet();
        TField* field =
            ds && ds->Active() ? ds->FindField(f->FieldName().empty() ? column->FieldName() : f->FieldName()) : nullptr;
        std::string text;
        if (field) FormatFieldText(field, f->DisplayFormat(), text);
        return text;
    }
    case fvtSum:
    case fvtAvg:
    case fvtCount: return parts_.SumList->FooterValueText(f, column);
    default: return {};
    }
}

void TCustomDBGridEh::DataServiceApplySorting() {
    if (TDBGridEhDataService* s = DBGridEhDataService()) s->ApplySorting(this);
}

bool TCustomDBGridEh::IsCellRaised(int col, int row, TGridDrawState state) {
    int dataCol = col - indicatorOffset_;
    int dataRow = row - titleRowCount_;
    bool indicator = dataCol < 0;
    bool fixed = state.Contains(gdFixed);
    bool footers = props_.FooterRowCount > 0;
    // With 10 rows, 2 footers and 1 title row, the separator is data row 10 - 2 - 1 - 1 = 6, and
    // rows 7 and 8 are footers.
    int separator = RowCount() - props_.FooterRowCount - titleRowCount_ - 1;
    bool onSeparator = footers && dataRow == separator;
    bool footerRow = footers && dataRow > separator;
    // Filter-row cells that show a filter are drawn flat.
    if (FilterRowVisible() && dataRow == -1 && !indicator && dataCol < columns_->Count()) {
        TColumnEh* c = columns_->Items(dataCol);
        if (c->Visible() && c->STFilter()->Visible()) return false;
    }
    if (fixed && optionsEh_.Contains(dghFixed3D) && !onSeparator && (indicator || dataRow < 0)) return true;
    if (optionsEh_.Contains(dghFooter3D) && footerRow) return true;
    if (optionsEh_.Contains(dghData3D) && !fixed && !footerRow) return true;
    if (optionsEh_.Contains(dghFixed3D) && (optionsEh_.Contains(dghData3D) || optionsEh_.Contains(dghFrozen3D)) &&
        footers && indicator && onSeparator)
        return true;
    if (optionsEh_.Contains(dghFrozen3D) && fixed && !indicator && dataRow >= 0) return true;
    return false;
}

bool TCustomDBGridEh::SameAsPriorRecord(TColumnEh* column, const std::string& text) {
    // The first visible record and mem-table row mode have no prior record to compare with.
    if (MemTableRowMode() || dataLink_->ActiveRecord() <= 0) return false;
    TActiveRecordGuard guard(*dataLink_);
    int prior = dataLink_->ActiveRecord() - 1;
    dataLink_->SetActiveRecord(prior);
    // The prior record's text goes through the same path as drawing, including OnGetCellParams, so
    // the comparison matches what is shown.
    TColCellParamsEh* p = DBGridEhScratchCellParams();
    TColCellParamsEh local;
    if (!p) p = &local;
    column->FillColCellParams(p);
    p->Col = column->Index() + indicatorOffset_;
    p->Row = prior + titleRowCount_;
    if (OnGetCellParams) OnGetCellParams(this, column, p->Font(), p->Background, p->State);
    column->GetColCellParams(false, p);
    return p->Text == text;
}

void TCustomDBGridEh::DrawRequiredMark(TColumnEh* column, const std::string& text, const win::RECT& rect,
                                       bool currentRecord) {
    if (RequiredMarkShown(column, text, currentRecord)) PaintRequiredMark(rect);
}

bool TCustomDBGridEh::RequiredMarkShown(TColumnEh* column, const std::string& text, bool currentRecord) {
    TField* f = column->Field();
    TDataSet* ds = DataSet();
    // A mark is needed only on the current record while it is being edited or inserted, for a
    // required field that is null and a column that highlights required fields; the handler may
    // override this.
    bool needed = column->HighlightRequired() && currentRecord && ds &&
                  (ds->State() == dsEdit || ds->State() == dsInsert) && f && f->Required() && f->IsNull();
    if (column->OnCheckDrawRequiredState) column->OnCheckDrawRequiredState(this, text, needed);
    return needed;
}

void TCustomDBGridEh::PaintRequiredMark(const win::RECT& rect) {
    TCanvas* c = Canvas();
    // The caller's pen colour and style are restored after the dotted red line.
    TColor color = c->Pen()->Color();
    TPenStyle style = c->Pen()->Style();
    c->Pen()->SetColor(clRed);
    c->Pen()->SetStyle(psDot);
    c->MoveTo(rect.left + 2, rect.bottom - 1);
    c->LineTo(rect.right - 3, rect.bottom - 1);
    c->Pen()->SetColor(color);
    c->Pen()->SetStyle(style);
}

// --- window, loading, streaming ---

void TCustomDBGridEh::CreateParams(TCreateParams& params) {
    TCustomGrid::CreateParams(params);
    // The flat style removes both border styles. FlatBorder remembers whether a single border was
    // asked for.
    if (props_.Flat && Ctl3D()) {
        layout_.FlatBorder = BorderStyle() == bsSingle;
        params.Style &= ~win::WS_BORDER;
        params.ExStyle &= ~win::WS_EX_CLIENTEDGE;
    } else {
        layout_.FlatBorder = false;
    }
    params.Style |= win::WS_CLIPCHILDREN;
}

void TCustomDBGridEh::UpdateEditButtonSize() {
    layout_.EditButtonWidth = props_.Flat ? FlatButtonDefaultWidth() : win::GetSystemMetrics(win::SM_CXVSCROLL);
    int rowH = DefaultRowHeight();
    // Example: with a button width of 16, the limit is int(24.5) = 24, so a row height up to 24
    // uses the row height and a taller row uses the default height.
    if (rowH <= static_cast<int>(layout_.EditButtonWidth * 1.5 + 0.5))
        layout_.EditButtonHeight = rowH;
    else
        layout_.EditButtonHeight = EditButtonDefaultHeight(layout_.EditButtonWidth, props_.Flat);
}

void TCustomDBGridEh::CreateWnd() {
    // The layout bracket also closes on failure, without a relayout, before the exception moves
    // on.
    BeginLayout();
    try {
        TCustomGrid::CreateWnd();
        UpdateEditButtonSize();
        if (props_.AutoFitColWidths) {
            LayoutChanged();
        } else {
            UpdateRowCount();
            UpdateActive();
        }
        UpdateScrollBar();
    } catch (...) {
        EndLayoutNoRelayout();
        throw;
    }
    EndLayout();
}

void TCustomDBGridEh::Loaded() {
    TCustomGrid::Loaded();
    // With loaded columns, the column count is the columns plus the indicator.
    if (columns_->Count() > 0) SetColCount(columns_->Count() + indicatorOffset_);
    if (props_.AutoFitColWidths && !GridDesigning()) {
        // The widths recorded here are the ones the setter skipped while loading.
        RecordInitialWidths();
        SetScrollBars(ssNone);
    }
    if (DataSource()) parts_.SumList->Loaded();
    LayoutChanged();
    DeferLayout();
}

void TCustomDBGridEh::DefineProperties(TFiler& filer) {
    TCustomGrid::DefineProperties(filer);
    // Columns are written only when customised. Against an ancestor, they are written only when
    // their state or content differs from the ancestor's.
    bool customised = columns_->GetState() == csCustomized;
    bool hasData = customised;
    if (auto* ancestor = dynamic_cast<TCustomDBGridEh*>(filer.Ancestor())) {
        TDBGridColumnsEh* theirs = ancestor->Columns();
        bool theirCustom = theirs->GetState() == csCustomized;
        hasData = customised != theirCustom || !CollectionsEqual(columns_.get(), theirs);
    }
    filer.DefineProperty(
        "Columns", [this](TReader& reader) { reader.ReadCollection(columns_.get()); },
        [this](TWriter& writer) { writer.WriteCollection(columns_.get()); }, hasData);
}

void TCustomDBGridEh::DefaultHandler(Message& msg) {
    // The context menu the default handling may show can run a command that frees the grid.
    std::shared_ptr<bool> alive = Alive();
    TCustomGrid::DefaultHandler(msg);
    // After the handler, nothing is touched if the grid has been freed; only a right-button
    // release goes further.
    if (!*alive || msg.Msg != win::WM_RBUTTONUP) return;
    // Client coordinates are the signed low and high words of LParam.
    int x = static_cast<short>(msg.LParam & 0xFFFF), y = static_cast<short>((msg.LParam >> 16) & 0xFFFF);
    TGridCoord cell = MouseCoord(x, y);
    int dataCol = cell.X - indicatorOffset_;
    if (cell.X < 0 || dataCol < 0 || dataCol >= columns_->Count()) return;
    TPopupMenu* menu = columns_->Items(dataCol)->PopupMenu();
    // A data column's menu opens at the click only when it pops up automatically; the message is
    // then marked handled.
    if (!menu || !menu->AutoPopup()) return;
    CancelMouseState();
    menu->SetPopupComponent(this);
    win::POINT p = ClientToScreen({x, y});
    menu->Popup(p.x, p.y);
    msg.Result = 1;
}

void TCustomDBGridEh::Dispatch(Message& msg) {
    // Each dispatcher returns true when it has used the message. The incremental search sees keys
    // first, then filter presses, then mouse and window messages.
    if (incSearch_->DispatchKey(msg) || filterRow_->DispatchPress(msg) || DispatchMouseMessage(msg) ||
        DispatchWindowMessage(msg))
        return;
    if (msg.Msg == win::WM_CHAR) {
        WMChar(msg);
        return;
    }
    if (msg.Msg == win::WM_TIMER && msg.WParam == 2) {
        ResetIncSearch(); // the incremental search's pause ran out
        return;
    }
    if (msg.Msg == CM_PARENTFONTCHANGED) {
        // While the grid takes its parent's font, the title and footer fonts
        // follow it too; setting one of them ends that (ParentFont goes off).
        TCustomGrid::Dispatch(msg);
        if (ParentFont()) {
            layout_.OwnFontChange = true;
            parts_.TitleFont->Assign(Font());
            parts_.FooterFont->Assign(Font());
            layout_.OwnFontChange = false;
            LayoutChanged();
        }
        return;
    }
    TCustomGrid::Dispatch(msg);
}

// --- TDBGridEh ---

void TDBGridEh::Publish(TPublisher& p) {
    using C = TCustomDBGridEh;
    p.Set("AllowedOperations", &C::AllowedOperations, &C::SetAllowedOperations, TDBGridEhAllowedOperationInfo)
        .Default(TDBGridEhAllowedOperations{alopInsertEh, alopUpdateEh, alopDeleteEh, alopAppendEh});
    p.Set("AllowedSelections", &C::AllowedSelections, &C::SetAllowedSelections, TDBGridEhSelectionTypeInfo)
        .Default(TDBGridEhAllowedSelections{gstRecordBookmarks, gstRectangle, gstColumns, gstAll});
    p.Boolean("AutoFitColWidths", &C::AutoFitColWidths, &C::SetAutoFitColWidths).Default(false);
    p.Enum("BorderStyle", &C::BorderStyle, &C::SetBorderStyle, TBorderStyleInfo).Default(bsSingle);
    p.Integer("Color", &C::Color, &C::SetColor).Idents(ColorIdents()).Default(clWindow);
    p.Object("ColumnDefValues", &C::ColumnDefValues, &C::SetColumnDefValues);
    // Columns are not stored as a property, because DefineProperties writes them.
    p.Collection("Columns", &C::Columns, &C::SetColumns).Stored(false);
    p.Component("DataSource", &C::DataSource, &C::SetDataSource);
    p.Boolean("DefaultDrawing", &C::DefaultDrawing, &C::SetDefaultDrawing).Default(true);
    p.Boolean("DrawMemoText", &C::DrawMemoText, &C::SetDrawMemoText).Default(false);
    p.Set("EditActions", &C::EditActions, &C::SetEditActions, TGridEhEditActionInfo).Default(TGridEhEditActions{});
    // The row colours are stored only once set, as tracked by the Assigned flags their setters
    // raise.
    p.Integer("EvenRowColor", &C::EvenRowColor, &C::SetEvenRowColor)
        .Idents(ColorIdents())
        .Stored(&C::EvenRowColorAssigned);
    p.Integer("FixedColor", &C::FixedColor, &C::SetFixedColor).Idents(ColorIdents()).Default(clBtnFace);
    p.Boolean("Flat", &C::Flat, &C::SetFlat).Default(false);
    p.Integer("FooterColor", &C::FooterColor, &C::SetFooterColor).Idents(ColorIdents()).Default(clWindow);
    p.Object("FooterFont", &C::FooterFont, &C::SetFooterFont);
    p.Integer("FooterRowCount", &C::FooterRowCount, &C::SetFooterRowCount).Default(0);
    p.Integer("FrozenCols", &C::FrozenCols, &C::SetFrozenCols).Default(0);
    p.Object("HorzScrollBar", &C::HorzScrollBar, &C::SetHorzScrollBar);
    p.Enum("ImeMode", &C::ImeMode, &C::SetImeMode, TImeModeInfo).Default(imDontCare);
    p.String("ImeName", &C::ImeName, &C::SetImeName);
    p.Integer("MinAutoFitWidth", &C::MinAutoFitWidth, &C::SetMinAutoFitWidth).Default(0);
    p.Integer("OddRowColor", &C::OddRowColor, &C::SetOddRowColor).Idents(ColorIdents()).Stored(&C::OddRowColorAssigned);
    p.Set("Options", &C::Options, &C::SetOptions, TDBGridOptionInfo)
        .Default(TDBGridOptions{dgEditing, dgTitles, dgIndicator, dgColumnResize, dgColLines, dgRowLines, dgTabs,
                                dgConfirmDelete, dgCancelOnExit});
    p.Set("OptionsEh", &C::OptionsEh, &C::SetOptionsEh, TDBGridEhOptionInfo)
        .Default(TDBGridEhOptions{dghFixed3D, dghHighlightFocus, dghClearSelection, dghDialogFind});
    p.Boolean("ParentColor", &C::ParentColor, &C::SetParentColor).Default(false);
    p.Boolean("ReadOnly", &C::ReadOnly, &C::SetReadOnly).Default(false);
    p.Integer("RowHeight", &C::RowHeight, &C::SetRowHeight).Default(0);
    p.Integer("RowLines", &C::RowLines, &C::SetRowLines).Default(0);
    p.Boolean("RowSizingAllowed", &C::RowSizingAllowed, &C::SetRowSizingAllowed).Default(false);
    p.Boolean("SortLocal", &C::SortLocal, &C::SetSortLocal).Default(false);
    p.Object("STFilter", &C::STFilter, &C::SetSTFilter);
    p.Object("SumList", &C::SumList, &C::SetSumList);
    p.Boolean("TabStop", &C::TabStop, &C::SetTabStop).Default(true);
    p.Object("TitleFont", &C::TitleFont, &C::SetTitleFont);
    p.Integer("TitleHeight", &C::TitleHeight, &C::SetTitleHeight).Default(0);
    p.Integer("TitleLines", &C::TitleLines, &C::SetTitleLines).Default(0);
    p.Component("TitleImages", &C::TitleImages, &C::SetTitleImages);
    p.Boolean("UseMultiTitle", &C::UseMultiTitle, &C::SetUseMultiTitle).Default(false);
    p.Integer("VTitleMargin", &C::VTitleMargin, &C::SetVTitleMargin).Default(10);
    p.Object("VertScrollBar", &C::VertScrollBar, &C::SetVertScrollBar);
    p.Event("OnApplyFilter", &C::OnApplyFilter);
    p.Event("OnCellClick", &C::OnCellClick);
    p.Event("OnCheckButton", &C::OnCheckButton);
    p.Event("OnColEnter", &C::OnColEnter);
    p.Event("OnColExit", &C::OnColExit);
    p.Event("OnColumnMoved", &C::OnColumnMoved);
    p.Event("OnColWidthsChanged", &C::OnColWidthsChanged);
    p.Event("OnDrawColumnCell", &C::OnDrawColumnCell);
    p.Event("OnDrawDataCell", &C::OnDrawDataCell);
    p.Event("OnDrawFooterCell", &C::OnDrawFooterCell);
    p.Event("OnEditButtonClick", &C::OnEditButtonClick);
    p.Event("OnGetBtnParams", &C::OnGetBtnParams);
    p.Event("OnGetCellParams", &C::OnGetCellParams);
    p.Event("OnGetFooterParams", &C::OnGetFooterParams);
    p.Event("OnMoveRecords", &C::OnMoveRecords);
    p.Event("OnSelectionChanged", &C::OnSelectionChanged);
    p.Event("OnSortMarkingChanged", &C::OnSortMarkingChanged);
    p.Event("OnSumListAfterRecalcAll", &C::OnSumListAfterRecalcAll);
    p.Event("OnSumListRecalcAll", &C::OnSumListRecalcAll);
    p.Event("OnTitleBtnClick", &C::OnTitleBtnClick);
    p.Event("OnTitleClick", &C::OnTitleClick);
}

} // namespace tv
