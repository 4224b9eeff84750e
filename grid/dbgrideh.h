#pragma once
// TCustomDBGridEh: the data-aware grid. It shows the records of a dataset,
// reached through a data source, as rows and a collection of TColumnEh as
// columns. TDBGridEh publishes its properties.
//
// The grid is one class whose operations are spread over the files of grid/:
// docs/data-grid.md lists each file with what it holds, and what is still
// empty.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "editors/buttonsizes.h"
#include "editors/inplaceinterfaces.h"
#include "framework/ui/grids/grid.h"
#include "framework/ui/imagelist.h"
#include "framework/ui/stdctrls/scrollbar.h"
#include "grid/colcellparams.h"
#include "grid/column.h"
#include "grid/columndefvalues.h"
#include "grid/columnslist.h"
#include "grid/griddatalink.h"
#include "grid/gridlayoutstate.h"
#include "grid/gridmousestate.h"
#include "grid/gridparts.h"
#include "grid/gridprops.h"
#include "grid/gridscrollbar.h"
#include "grid/gridselection.h"
#include "grid/gridtypes.h"
#include "grid/headtreenode.h"
#include "grid/stfilter.h"
#include "grid/sumlist.h"

namespace tv {

class TDataSource;
class TDataSet;
class TDBGridEhStyle;

class TInplaceFilterEditEh;
struct TCellEditStateEh;
struct TTitlePressEh;
class TGridToolTipsEh;
struct TMemTableStateEh;
struct TFilterRowStateEh;
struct TRecordMoveStateEh;
struct TShiftSelectStateEh;
struct TIncSearchStateEh;
struct TSavedRowEh;
class IMemTableEh;

class TCustomDBGridEh : public TCustomGrid, public IInplaceEditHolderEh {
    TV_CLASS(TCustomDBGridEh, TCustomGrid)
public:
    explicit TCustomDBGridEh(TComponent* owner = nullptr);
    ~TCustomDBGridEh() override;
    static void Publish(TPublisher&) {}

    // --- properties ---
    TDBGridEhAllowedOperations AllowedOperations() const { return props_.AllowedOperations; }
    void SetAllowedOperations(TDBGridEhAllowedOperations v) { props_.AllowedOperations = v; }
    TDBGridEhAllowedSelections AllowedSelections() const { return props_.AllowedSelections; }
    void SetAllowedSelections(TDBGridEhAllowedSelections v);
    bool AutoFitColWidths() const { return props_.AutoFitColWidths; }
    void SetAutoFitColWidths(bool v);
    TColumnDefValuesEh* ColumnDefValues() const { return parts_.ColumnDefValues.get(); }
    void SetColumnDefValues(TColumnDefValuesEh* v) { parts_.ColumnDefValues->Assign(v); }
    TDBGridColumnsEh* Columns() const { return columns_.get(); }
    void SetColumns(TDBGridColumnsEh* v) { columns_->Assign(v); }
    TDataSource* DataSource() const;
    TDataSource* GetDataSource() const { return DataSource(); }
    void SetDataSource(TDataSource* v);
    bool DrawMemoText() const { return props_.DrawMemoText; }
    void SetDrawMemoText(bool v);
    // The grid's own default drawing of cell contents (the base grid's is off).
    bool DefaultDrawing() const { return props_.DefaultDrawing; }
    void SetDefaultDrawing(bool v) {
        props_.DefaultDrawing = v;
        Invalidate();
    }
    TGridEhEditActions EditActions() const { return props_.EditActions; }
    void SetEditActions(TGridEhEditActions v) { props_.EditActions = v; }
    TColor EvenRowColor() const { return props_.EvenRowColorAssigned ? props_.EvenRowColor : Color(); }
    void SetEvenRowColor(TColor v);
    TColor OddRowColor() const { return props_.OddRowColorAssigned ? props_.OddRowColor : Color(); }
    void SetOddRowColor(TColor v);
    bool EvenRowColorAssigned() const { return props_.EvenRowColorAssigned; }
    bool OddRowColorAssigned() const { return props_.OddRowColorAssigned; }
    bool Flat() const { return props_.Flat; }
    void SetFlat(bool v);
    TColor FooterColor() const { return props_.FooterColor; }
    void SetFooterColor(TColor v);
    TFont* FooterFont() const { return parts_.FooterFont.get(); }
    void SetFooterFont(TFont* v) { parts_.FooterFont->Assign(v); }
    int FooterRowCount() const { return props_.FooterRowCount; }
    void SetFooterRowCount(int v);
    int FrozenCols() const { return props_.FrozenCols; }
    void SetFrozenCols(int v);
    TDBGridEhScrollBar* HorzScrollBar() const { return parts_.HorzScrollBar.get(); }
    void SetHorzScrollBar(TDBGridEhScrollBar* v) { parts_.HorzScrollBar->Assign(v); }
    TVertDBGridEhScrollBar* VertScrollBar() const { return parts_.VertScrollBar.get(); }
    void SetVertScrollBar(TVertDBGridEhScrollBar* v) { parts_.VertScrollBar->Assign(v); }
    int MinAutoFitWidth() const { return props_.MinAutoFitWidth; }
    void SetMinAutoFitWidth(int v);
    TDBGridOptions Options() const { return options_; }
    void SetOptions(TDBGridOptions v);
    TDBGridEhOptions OptionsEh() const { return optionsEh_; }
    void SetOptionsEh(TDBGridEhOptions v);
    bool ReadOnly() const { return props_.ReadOnly; }
    void SetReadOnly(bool v);
    int RowHeight() const { return props_.RowHeight; }
    void SetRowHeight(int v);
    int RowLines() const { return props_.RowLines; }
    void SetRowLines(int v);
    bool RowSizingAllowed() const { return props_.RowSizingAllowed; }
    void SetRowSizingAllowed(bool v);
    bool SortLocal() const { return props_.SortLocal; }
    void SetSortLocal(bool v) { props_.SortLocal = v; }
    TSTDBGridEhFilter* STFilter() const { return parts_.STFilter.get(); }
    void SetSTFilter(TSTDBGridEhFilter* v) { parts_.STFilter->Assign(v); }
    TDBGridEhSumList* SumList() const { return parts_.SumList.get(); }
    void SetSumList(TDBGridEhSumList* v) { parts_.SumList->Assign(v); }
    TFont* TitleFont() const { return parts_.TitleFont.get(); }
    void SetTitleFont(TFont* v) { parts_.TitleFont->Assign(v); }
    int TitleHeight() const { return props_.TitleHeight; }
    void SetTitleHeight(int v);
    int TitleLines() const { return props_.TitleLines; }
    void SetTitleLines(int v);
    TCustomImageList* TitleImages() const { return props_.TitleImages; }
    void SetTitleImages(TCustomImageList* v);
    bool UseMultiTitle() const { return props_.UseMultiTitle; }
    void SetUseMultiTitle(bool v);
    int VTitleMargin() const { return props_.VTitleMargin; }
    void SetVTitleMargin(int v);
    TDBGridOptions GetOptions() const { return options_; }

    // --- events ---
    TNotifyEvent OnApplyFilter;
    TDBGridEhClickEvent OnCellClick;
    TCheckTitleEhBtnEvent OnCheckButton;
    TNotifyEvent OnColEnter, OnColExit;
    TMovedEvent OnColumnMoved;
    TNotifyEvent OnColWidthsChanged;
    TDrawColumnEhCellEvent OnDrawColumnCell;
    TDrawDataCellEvent OnDrawDataCell;
    TDrawFooterCellEvent OnDrawFooterCell;
    TNotifyEvent OnEditButtonClick;
    TGetBtnParamsEvent OnGetBtnParams;
    TGetCellEhParamsEvent OnGetCellParams;
    TGetFooterParamsEvent OnGetFooterParams;
    TGridMoveRecordsEventEh OnMoveRecords;
    TNotifyEvent OnSelectionChanged;
    TNotifyEvent OnSortMarkingChanged;
    TNotifyEvent OnSumListAfterRecalcAll, OnSumListRecalcAll;
    TTitleEhClickEvent OnTitleBtnClick;
    TDBGridEhClickEvent OnTitleClick;

    // --- state other parts read ---
    TGridDataLinkEh* DataLink() const { return dataLink_.get(); }
    int IndicatorOffset() const { return indicatorOffset_; }
    int TitleRowCount() const { return titleRowCount_; }
    int EditButtonWidth() const { return layout_.EditButtonWidth; }
    int EditButtonHeight() const { return layout_.EditButtonHeight; }
    bool MultiLineRows() const { return layout_.MultiLineRows; }
    TColumnsEhList& VisibleColumns() { return layout_.VisibleColumns; }
    TColumnsEhList& SortMarkedColumns() { return layout_.SortMarkedColumns; }
    TDBGridEhSelection& Selection() { return *parts_.Selection; }
    TBookmarkListEh& SelectedBookmarks() { return parts_.Selection->GetRows(); }
    const TBookmarkListEh& SelectedBookmarks() const { return parts_.Selection->GetRows(); }
    TColCellParamsEh* ColCellParams() const { return parts_.ColCellParams.get(); }
    THeadTreeNode* HeadTree() const { return layout_.HeadTree.get(); }
    // Leaf title node of each column, by collection index.
    THeadTreeNode* LeafFieldNode(int i) const;
    TDBGridEhStyle* Style() const { return props_.Style; }
    // A nil style returns the grid to the default one.
    void SetStyle(TDBGridEhStyle* style);
    // The process-wide default style, while there is one.
    void UseDefaultStyle();
    // The style's settings changed.
    virtual void StyleChanged() { LayoutChanged(); }
    // The dataset's memory-table interface, when it offers one.
    IMemTableEh* MemTableLink() const;
    bool HasMemTableLink() const;
    // Without footers a memory table gives the grid one row per record
    // (memtablestate.h): the grid scrolls its own rows and reaches a row's
    // record by its index, not through the data link's buffer.
    bool MemTableRowMode() const;
    // Whether a dataset's memory-table interface is used (on from creation);
    // off, a memory table is shown through the data link's buffer as any dataset is.
    bool MemTableSupport() const { return props_.MemTableSupport; }
    void SetMemTableSupport(bool v);
    // The record of a data row becomes the one the fields read, until
    // RestoreActiveRow (they nest); IsActiveRow: the row is the current record's.
    void SetActiveRow(int dataRow);
    void RestoreActiveRow();
    bool IsActiveRow(int dataRow);
    // The data row of the current record, and how many data rows hold records.
    int ActiveDataRow();
    int ShownRecordCount();
    // The first and last data rows fully in view.
    int FirstShownDataRow();
    int LastShownDataRow();
    // In the row mode, the data row of a record by its bookmark (the rows
    // stand in bookmark order); -1 when none.
    int MemTableRowOfBookmark(const TBookmark& bookmark);
    int LayoutLockCount() const { return layout_.Lock; }
    int LayoutUpdateLevel() const { return layout_.Update; }
    bool InLinkLayoutChange() const { return dataLink_ && dataLink_->InLayoutChange(); }
    bool PaintLocked() const { return layout_.PaintLocked; }
    bool GridLoading() const { return ComponentState().Contains(csLoading); }
    bool GridDesigning() const { return ComponentState().Contains(csDesigning); }
    // The editor's text the grid keeps for the selected cell.
    const std::string& EditText() const;
    int LayoutCount() const { return layout_.Count; }

    // --- public operations ---
    int DataRowCount() const;
    int VisibleDataRowCount();
    bool InplaceEditorVisible() const;
    bool SelectionKindAllowed(TDBGridEhSelectionType kind) const;
    int RecNoOfRow(int row);
    void InvalidateGridRow(int row);
    void InvalidateGridColumn(int col);
    // The footer rows.
    void InvalidateFooter();
    int SelectedIndex() const;
    int GetSelectedIndex() const { return SelectedIndex(); }
    void SetSelectedIndex(int dataCol);
    TField* SelectedField() const;
    TColumnEh* CurrentColumn() const;
    int GetCol() const { return Col(); }
    TGridRect GetDataBoxRect() const;
    void SetTopRowClamped(int row);
    // Incremental search: typed characters walk the dataset to the first
    // record whose current-column text starts with them (case folded).
    void IncrementalSearch(const std::string& text, int timeout, int direction);
    void ResetIncSearch();
    bool IncSearchActive() const;
    const std::string& IncSearchText() const;
    int IncSearchTimeout() const;
    // Edit actions and their tests (the windows enable their menus with them).
    bool CanCopySelection();
    bool CanPasteFromClipboard();
    bool CanCutToClipboard();
    bool CanSelectAll();
    bool CanDeleteSelection();
    // The framework's copy, cut and paste actions on the focused grid.
    bool ExecuteAction(TBasicAction* action) override;
    bool UpdateAction(TBasicAction* action) override;
    // The editor's text for the current cell, as last given or taken.
    void SetEditorText(const std::string& text);
    // The key that goes with the editor's text in a lookup cell; Null elsewhere.
    const Variant& EditorKeyValue() const;
    void SetEditorKeyValue(const Variant& key);
    // The find window with an initial text (dghDialogFind).
    void ExecuteFindDialog(const std::string& text);
    void SaveBookmark();
    void RestoreBookmark();
    void StartTimer(int interval);
    void StopTimer();
    // A frozen column becomes current in the current row, which the base
    // grid's column setter would not allow.
    void SetCurrentColumn(int gridCol);
    // Makes a grid column current; a step skips zero-width columns in its direction.
    void SelectGridColumn(int col, int step, bool extendRect = false);
    // With dghAutoSortMarking: OnSortMarkingChanged, or else the data service sorts.
    virtual void SortMarkingChanged();
    // A cell's 3-D edges (mirrored in a right-to-left grid).
    void DrawEdgeEh(TCanvas* canvas, win::RECT rect, bool rightSide, bool leftSide, bool sunken, bool pressed);
    // The canvas maps x from the right edge leftwards, or plainly again.
    void SetCanvasRightToLeft(bool rightToLeft);
    // While the grid has the mouse captured: ends what the press was following.
    void CancelRowSizing();
    // The pressed title looks pressed while the mouse is over it.
    void UpdateTitlePressState(int x, int y);
    // --- the mouse (gridmouse.cpp) and the window's messages (gridmessages.cpp) ---
    const TGridMouseStateEh& MouseState() const { return mouse_; }
    int MouseMode() const { return mouse_.MouseMode; }
    void SetMouseMode(int mode) { mouse_.MouseMode = mode; }
    win::RECT DataBoxPixelRect();
    bool DataEditAllowed();
    // The tree area's width in the first visible column of the current record.
    int GetTreeIndent() const;
    // The tree area of the current record on any canvas (the cell editor's
    // too, whose (0, 0) lies at `origin` of the grid's own coordinates).
    void DrawTreeAreaOn(TCanvas* canvas, TColumnEh* column, win::RECT rect, bool joinRowAbove = true,
                        win::POINT origin = {0, 0});
    TDataSet* DataSet() const;
    using TCustomGrid::BoxRect;
    using TCustomGrid::InvalidateEditor;

    // --- the filter row ---
    TInplaceFilterEditEh* FilterEditor() const;
    int FilterColumn() const;
    bool FilterEditing() const;
    bool FilterEditorShown() const;
    void FinishPendingFilterEdit();
    void MoveFilterEditor(bool refill);
    // A character typed on the grid while a filter cell is edited: the editor
    // is put in place and takes it.
    void SendCharToFilterEditor(char32_t ch, win::LPARAM keyData = 0);
    // The filter editor's text stored again as the edited column's condition.
    void ReapplyFilterEditText();
    void ApplyFilter();
    void ClearFilter();
    // Whether a grid row is the filter row: the last title row (the mouse
    // handlers ask it once the filter row shows).
    bool IsFilterRow(int col, int row, win::POINT point) const;

    // The filter editor's holder.
    bool EditorCanModify(TWinControl* editor) override;
    bool GetLastMouseDown(win::POINT& pos, win::DWORD& time) override;
    void FilterEditorMessage(TWinControl* editor, Message& msg) override;
    void FilterEditorKeyDown(TWinControl* editor, win::WORD& key, TShiftState shift) override;
    void FilterEditorKeyPress(TWinControl* editor, char32_t& key) override;
    void FilterEditorKeyUp(TWinControl* editor, win::WORD& key, TShiftState shift) override;

    // --- layout ---
    void BeginLayout();
    // Begins a layout update when none is open and no lock is held.
    bool AcquireLayoutLock();
    void EndLayout();
    void EndLayoutNoRelayout();
    void LockLayout() { ++layout_.Lock; }
    void UnlockLayout() {
        if (layout_.Lock > 0) --layout_.Lock;
    }
    void DeferLayout();
    virtual void LayoutChanged();
    virtual void UpdateRowCount();
    virtual void UpdateActive();
    virtual void UpdateScrollBar();
    virtual void UpdateHorzExtScrollBar();
    virtual void UpdateSumListAfterCreate();
    void RebuildSortMarkedList();
    // Widths fitted to the titles, the records and the footers.
    void FitColumnsToContents(TColumnsEhList& columns);
    void FitSelectedColumnsToContents(TColumnEh* column);
    // The previous record's value of the current column into the current record.
    void CopyPreviousRecordValue();
    void RepaintGridRect(const TGridRect& rect);
    TCellTypeEh GetCellType(int col, int row, int& dataCol, int& areaRow);

    // --- operations other parts fill in (each slot names its concern) ---
    virtual bool CanFocusGrid();
    virtual bool RowSelectFocused();
    virtual bool AlwaysShowEditorActive() const;
    virtual bool IsCellRaised(int col, int row, TGridDrawState state);
    virtual bool CellSelected(int col, int row, const TBookmark& bookmark, int dataCol);
    virtual bool TreeMouseDown(int x, int y, bool checkOnly);
    virtual int FilterRowVisible() const { return parts_.STFilter->Visible() ? 1 : 0; }
    virtual int TitlesVisible() const { return options_.Contains(dgTitles) ? 1 : 0; }
    // Whether a data cell is drawn highlighted, and in which colours.
    virtual bool GetCellParamsEh(int dataCol, int dataRow, TFont* font, TColor& background, TGridDrawState state,
                                 const std::string& text);
    virtual bool IsSelectionActive();
    virtual bool MoveRecords(TBookmarkListEh& bookmarks, int row, int level, bool checkOnly);
    virtual void DefineFieldMap();
    virtual void DrawFlatBorder();
    // The fixed cells below the top title row: the filter row's cells.
    virtual void DrawTitleCell(int col, int row, bool& highlighted, TGridDrawState state, win::RECT rect,
                               const TCellTypeEh& cellType, int areaCol, int areaRow);
    virtual void GetDatasetFieldList(std::vector<TField*>& list);
    virtual void LinkActive(bool active);
    virtual void Scroll(int distance);
    virtual void SelectionChanged();
    virtual void ShowEditorEh();
    virtual void TimerScroll();
    virtual std::string GetFooterValue(int row, TColumnEh* column);
    virtual void DataServiceApplyFilter();
    virtual void DataServiceApplySorting();
    // Text of a cell of the column, mirrored for right-to-left columns.
    void WriteCellText(TColumnEh* column, TCanvas* canvas, win::RECT rect, bool fillRect, int dx, int dy,
                       const std::string& text, TAlignment alignment, TTextLayout layout, bool wordWrap,
                       bool endEllipsis, int leftMargin, int rightMargin);
    void DrawRequiredMark(TColumnEh* column, const std::string& text, const win::RECT& rect, bool currentRecord);
    void DefaultDrawColumnCell(const win::RECT& rect, int dataCol, TColumnEh* column, TGridDrawState state);

    // The grid state behind the record-changed and data-changed reactions of the link.
    void RecordChanged(TField* field);
    void DataChanged();
    void EditingChanged();
    void UpdateData();

    void DefineProperties(TFiler& filer) override;
    void Loaded() override;
    void Notification(TComponent* component, TOperation operation) override;
    void DefaultHandler(Message& msg) override;
    void ChangeScale(int m, int d) override;
    void Dispatch(Message& msg) override;
    // With DragMode dmAutomatic and dgMultiSelect a left press is the grid's
    // own (it may select); a press on a selected cell drags at the next move.
    void WndProc(Message& msg) override;
    void KeyDown(win::WORD& key, TShiftState shift) override;
    void KeyPress(char32_t& key) override;
    void DoExit() override;

protected:
    virtual TDBGridColumnsEh* CreateColumns();
    virtual TColumnDefValuesEh* CreateColumnDefValues();
    // The settings object of a scroll bar: a TVertDBGridEhScrollBar for the vertical one.
    virtual TDBGridEhScrollBar* CreateScrollBar(TScrollBarKind kind);
    // A descendant's constructor makes its own column collection and default
    // values (the creation hooks are not yet its own while the base is built).
    void RenewColumns();
    TInplaceEdit* CreateEditor() override;
    void EditorKeyDown(win::WORD& key, TShiftState shift) override;

    void CreateWnd() override;
    void CreateParams(TCreateParams& params) override;
    bool CanEditShow() override;
    bool CanEditModify() override;
    bool CanEditAcceptKey(char32_t key) override;
    std::string GetEditText(int col, int row) override;
    void SetEditText(int col, int row, const std::string& value) override;
    std::string GetEditMask(int col, int row) override;
    int GetEditLimit() override;
    void Paint() override;
    void DrawCell(int col, int row, const win::RECT& rect, TGridDrawState state) override;
    void ColumnMoved(int from, int to) override;
    void ColWidthsChanged() override;
    void RowHeightsChanged() override;
    void TimedScroll(TGridScrollDirection direction) override;
    void FontChanged() override;
    void ScrollData(const TGridCoord& oldTopLeft) override;
    void TopLeftChanged() override;
    bool SelectCell(int col, int row) override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
    void CalcSizingState(int x, int y, TGridState& state, int& index, int& sizingPos, int& sizingOfs,
                         TGridDrawInfo& info) override;
    void KeyUp(win::WORD& key, TShiftState shift) override;
    bool DoMouseWheelDown(TShiftState shift, win::POINT mousePos) override;
    bool DoMouseWheelUp(TShiftState shift, win::POINT mousePos) override;
    using TCustomGrid::DrawSizingLine;
    void DrawSizingLine(int width, int height);
    // WM_PAINT without a device context, once buffered painting is on: the
    // background and the cells go to a bitmap of the client size, which is
    // then copied to the window. False when the paint is not buffered.
    bool PaintBufferedEh(Message& msg);

    void InternalLayout();
    void BuildTitleTree();
    void SetTitleRowHeight();
    void UpdateEditButtonSize();
    void RecordInitialWidths();

    virtual bool CanEditorShowFirst(int startRow, int targetRow, win::POINT point);
    // The drop level for a row under the mouse, and its x position as laid out (mirrored right to left).
    virtual int GetTreeButtonRect(int row, win::POINT point, int& level);
    // True while a filter edit is in progress and nothing is selected.
    virtual bool CanStartSelection();
    virtual bool StartRecordMoving(int x, int y, bool checkOnly);
    virtual void CreateFilterEditor();
    // Colours of a highlighted fixed, footer or separator cell; false when not highlighted.
    virtual bool GetTitleParams(int col, int row, TFont* font, TColor& background, bool highlighted,
                                TGridDrawState state, const TCellTypeEh& cellType, int areaCol, int areaRow);
    virtual bool MoveSelectedRecords(int row, int level, bool checkOnly);
    virtual bool DrawThemedOrTreeLines();
    virtual void DeferredLayout();
    virtual void DrawTreeArea(TColumnEh* column, int row, win::RECT rect, TGridDrawState state);
    virtual void EndRowMoving(int x, int y, bool accept);
    // The drop marker follows the mouse; its x position.
    virtual int CalcMoveTargetRow(int y);
    virtual void UpdateColumnReadOnly();
    virtual void ApplyFilterEditText(int dataCol);
    virtual void FillFilterDropDownList(int dataCol);
    virtual bool DoMoveRecords(TBookmarkListEh& bookmarks, int target, int level, bool checkOnly);
    virtual bool CanShowTitleHint() { return true; }
    // Hooks that fire the drawing events.
    virtual void DrawDataCell(const win::RECT& rect, TField* field, TGridDrawState state);
    virtual void DrawColumnCell(const win::RECT& rect, int dataCol, TColumnEh* column, TGridDrawState state);
    virtual void GetCellParams(TColumnEh* column, TFont* font, TColor& background, TGridDrawState state);
    virtual void DoGetFooterParams(int dataCol, int row, TColumnEh* column, TFont* font, TColor& background,
                                   TAlignment& alignment, TGridDrawState state, std::string& text);
    // A footer cell's drawing asks through DoGetFooterParams, which a descendant may replace.
    void GetFooterParams(int dataCol, int row, TColumnEh* column, TFont* font, TColor& background,
                         TAlignment& alignment, TGridDrawState state, std::string& text) {
        DoGetFooterParams(dataCol, row, column, font, background, alignment, state, text);
    }
    // Dynamic hooks that fire events.
    virtual void CellClick(TColumnEh* column) {
        if (OnCellClick) OnCellClick(column);
    }
    virtual void ColEnter() {
        if (OnColEnter) OnColEnter(this);
    }
    virtual void ColExit() {
        if (OnColExit) OnColExit(this);
    }
    virtual void TitleClick(TColumnEh* column) {
        if (OnTitleClick) OnTitleClick(column);
    }
    virtual void TitleBtnClick(int aCol, TColumnEh* column) {
        if (OnTitleBtnClick) OnTitleBtnClick(this, aCol, column);
    }
    virtual bool CheckTitleButton(int aCol, bool& enabled);

private:
    friend class TGridDataLinkEh;
    friend class TDBGridColumnsEh;
    // The parts of one concern each, with their state (docs/data-grid.md).
    friend struct TMemTableStateEh;
    friend struct TIncSearchStateEh;
    friend struct TTitlePressEh;
    friend class TGridToolTipsEh;
    friend struct TFilterRowStateEh;
    friend struct TRecordMoveStateEh;
    // What only the grid's own files (and its parts) call.
    int TitleInnerMargin() const { return props_.Flat ? 2 : 4; }
    // IsSelectionActive as the selection was last repainted.
    bool SelectionWasActive() const { return layout_.SelectionActive; }
    void UpdateMemTableLink();
    // Record moves and the keys' cell walk.
    void ClearSelectionOnMove();
    void MoveRecordBy(bool select, int distance, bool byRecords, bool toEnd);
    void MoveUp(bool select);
    void MoveDown(bool select);
    void MoveToNextCell(bool forward);
    // Deletes the current or the selected records, asking first with dgConfirmDelete.
    void DeleteRecords();
    // Whether the lookup dataset holds the current record's key.
    bool LookupKeyFound(TColumnEh* column);
    // state is gmmSizeFrozenCol on a frozen column's border in the titles.
    void CalcFrozenSizingState(int x, int y, int& offset, int& pos, int& index, int& state);
    bool SizingHitTest(int x, int y);
    int CalcSizingColWidth();
    // Numpad *, + and - toggle, expand and collapse the current tree node.
    bool TreeKeyDown(win::WORD key);
    // One edit button inside a cell.
    void DrawCellButton(TColumnEh* column, TCanvas* canvas, TGraphic* glyph, TColor background, bool enabled, bool flat,
                        const win::RECT& cellRect, win::RECT buttonRect, TEditButtonStyleEh style);
    void DrawButtonMirrored(win::HDC dc, win::RECT rect, TCheckBoxState state, bool flat, int kind, TColor background);
    void InvalidateIndicator();
    // Fixed cells drawn through the desktop's visual theme.
    bool IsFixedThemed() const;
    void FillFixedBackground(const win::RECT& rect, bool pressed, bool selected, const win::RECT& clipRect);
    // Whether the record above shows the same text in the column (hidden duplicates).
    bool SameAsPriorRecord(TColumnEh* column, const std::string& text);
    bool RequiredMarkShown(TColumnEh* column, const std::string& text, bool currentRecord);
    // The dotted red line under the cell's text, its gaps in the brush's colour.
    void PaintRequiredMark(const win::RECT& rect);
    // Geometry of the grid's own painting.
    void ComputeDrawInfo(TGridDrawInfo& info, int& footerExtent, int& frozenExtent);
    TGridCoord MaxTopLeft(const TGridCoord& cell);

    void TitleFontChanged(TObject*);
    void FooterFontChanged(TObject*);
    void SumListChanged(TObject*);
    void SumListRecalcAll(TObject*);
    void SumListAfterRecalcAll(TObject*);
    void TitleImagesChanged(TObject*);
    void ClearSelectionIfNotAllowed();
    void SetRowCountKeepingCurrent(int count);
    int TextHeightOf(TFont* font);
    void AutoFitColumns();
    // What InternalLayout delegates to.
    void DropDefaultColumnsAmongStored();
    void MatchColumnsToFieldMap();
    void UpdateVisibleAndFixedColumns();
    int ComputeDefaultRowHeight(int lineHeight, int wgHeight);
    int TitleRowHeightFromFonts();
    void ChooseScrollBars();
    int TitleRowHeightFromSettings(int titleRowHeight);
    void UpdateRowCountKeepingLeftCol();
    // One cell's drawing, step by step (cellpaint.h).
    struct TCellPaintEh;
    // What the top title cell's drawing works out, step by step (titlecells.cpp).
    struct TTitleCellEh;
    void DrawCheckBoxInCell(const win::RECT& rect, TCheckBoxState state);
    void DrawHeadNode(THeadTreeNode* node, const win::RECT& band, const win::RECT& cell, int col, bool endEllipsis,
                      TGridDrawState state);
    void PaintGridLines(const TGridDrawInfo& info, int footerExtent, int frozenExtent);
    void PaintCells(const TGridDrawInfo& info, int colFrom, int rowFrom, int x0, int y0, int xEnd, int yEnd,
                    bool fixed);
    // Data cells that nothing but the grid's own drawing shows (plaincells.h).
    struct TPlainCellsEh;
    // GetCellParamsEh's colours, with whether the grid has the focus when
    // the caller knows it.
    bool CellColorsEh(int dataCol, int dataRow, TFont* font, TColor& background, TGridDrawState state,
                      std::optional<bool> focused);
    // What KeyDown delegates to.
    bool SearchShortcutKey(win::WORD& key, TShiftState shift);
    void CtrlKeyDown(win::WORD key, TShiftState shift);
    void PlainKeyDown(win::WORD key, TShiftState shift);
    void EmptyCheckOrImageCell();
    void WMChar(Message& msg);
    bool CanAppendOrInsert() const;
    bool DispatchMouseMessage(Message& msg);
    bool DispatchWindowMessage(Message& msg);
    // The press, zone by zone (gridpress.h).
    struct TGridPressEh;
    bool GridHasCapture() const;
    void PostPendingEdit();
    void EndMouseTracking();
    void TraceColSizing(int x);
    TColumnEh* ColumnAtGridCol(int col) const;
    int CursorKindAt(int x, int y);
    bool DefaultColumnsShown() const;
    void Resized();
    void PostDeferredLayout();
    void MoveDataSetBy(int distance);
    void VertScroll(int code, int pos);
    // The tree's dotted lines (gridtree.cpp): their phase on the screen, and
    // the pixels rows share with their neighbours after the rows' pixels moved.
    bool TreeDotPhase();
    void InvalidateTreeJoins(const win::RECT& area, int dy);
    void HorzScroll(Message& msg);

    std::unique_ptr<TGridDataLinkEh> dataLink_;
    std::unique_ptr<TDBGridColumnsEh> columns_;
    TGridPartsEh parts_;
    TGridLayoutStateEh layout_;
    TGridPropsEh props_;
    TDBGridOptions options_{dgEditing,  dgTitles, dgIndicator,     dgColumnResize, dgColLines,
                            dgRowLines, dgTabs,   dgConfirmDelete, dgCancelOnExit};
    TDBGridEhOptions optionsEh_{dghFixed3D, dghHighlightFocus, dghClearSelection, dghDialogFind};
    int indicatorOffset_ = 1, titleRowCount_ = 1;
    TGridMouseStateEh mouse_;
    // The state of one concern each, in a file of its own (docs/data-grid.md).
    std::unique_ptr<TTitlePressEh> titlePress_;
    std::unique_ptr<TGridToolTipsEh> toolTips_;
    std::unique_ptr<TCellEditStateEh> editor_;
    std::unique_ptr<TMemTableStateEh> memTable_;
    std::unique_ptr<TFilterRowStateEh> filterRow_;
    std::unique_ptr<TRecordMoveStateEh> moving_;
    std::unique_ptr<TShiftSelectStateEh> shiftSelect_;
    std::unique_ptr<TIncSearchStateEh> incSearch_;
    std::unique_ptr<TSavedRowEh> savedRow_;
};

// The record of a data row is the one the fields read while the guard lives.
class TGridActiveRowGuard {
public:
    TGridActiveRowGuard(TCustomDBGridEh& grid, int dataRow) : grid_(grid) { grid_.SetActiveRow(dataRow); }
    ~TGridActiveRowGuard() { grid_.RestoreActiveRow(); }
    TGridActiveRowGuard(const TGridActiveRowGuard&) = delete;
    TGridActiveRowGuard& operator=(const TGridActiveRowGuard&) = delete;

private:
    TCustomDBGridEh& grid_;
};

class TDBGridEh : public TCustomDBGridEh {
    TV_CLASS(TDBGridEh, TCustomDBGridEh)
public:
    using TCustomDBGridEh::TCustomDBGridEh;
    static void Publish(TPublisher& p);
};

inline constexpr const char* SGridTooManyColumnsEh = "Se ha solicitado a la rejilla que despliegue más de 256 columnas";

} // namespace tv
