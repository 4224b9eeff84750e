// The grid's geometry: one relayout for many changes, the column set, fixed
// cells, row heights, auto-fit widths, the title tree, the row count and the
// scroll bars.
#include <algorithm>
#include <cmath>
#include <functional>

#include "core/scopeguards.h"
#include "core/strutils.h"
#include "framework/data/dataset.h"
#include "framework/data/field.h"
#include "framework/ui/stdctrls/scrollbar.h"
#include "grid/dbgrideh.h"
#include "grid/gridroutines.h"
#include "grid/incsearchstate.h"
#include "grid/memtablestate.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/objects.h"
#include "platform/gdi/text.h"
#include "platform/window/messages.h"
#include "platform/window/paint.h"
#include "platform/window/queue.h"
#include "platform/window/scrollbar.h"

namespace tv {

namespace {
// Scales a by b/c and rounds to the nearest integer through a double, so the product cannot
// overflow an int. For example, MulDivRound(10, 1, 4) gives 2.5, which llround takes to 3. A zero
// divisor returns -1, so callers check the divisor first: initSum, range, old, rightOld and d are
// all tested before use.
int MulDivRound(int a, int b, int c) {
    if (c == 0) return -1;
    return static_cast<int>(std::llround(static_cast<double>(a) * b / c));
}

// Text metrics of a font on a screen context.
void FontMetrics(TFont* font, win::TEXTMETRIC& tm, int& wgHeight) {
    // Uses a screen context, so it works before the grid has a window handle. The old object is
    // selected back in before the context is released.
    win::HDC dc = win::GetDC(nullptr);
    win::HGDIOBJ old = win::SelectObject(dc, font->Handle());
    win::GetTextMetrics(dc, &tm);
    win::SIZE s{};
    win::GetTextExtentPoint32(dc, "Wg", &s);
    wgHeight = s.cy;
    win::SelectObject(dc, old);
    win::ReleaseDC(nullptr, dc);
}

// DT_CALCRECT only measures the wrapped text within the given width and draws nothing. An empty
// caption is measured as a single blank, so it still counts as one line. A negative width is
// treated as zero.
int TextHeightWithBreaks(TFont* font, const std::string& text, int width) {
    win::HDC dc = win::GetDC(nullptr);
    win::HGDIOBJ old = win::SelectObject(dc, font->Handle());
    win::RECT r{0, 0, std::max(0, width), 0};
    win::DrawText(dc, text.empty() ? std::string(" ") : text, &r,
                  win::DT_CALCRECT | win::DT_WORDBREAK | win::DT_NOPREFIX | win::DT_CENTER);
    win::SelectObject(dc, old);
    win::ReleaseDC(nullptr, dc);
    return r.bottom - r.top;
}
} // namespace

// --- locking ---

bool TCustomDBGridEh::AcquireLayoutLock() {
    // Succeeds only when no lock and no bracket is open, and then opens the outermost bracket
    // itself. A true result obliges the caller to call EndLayout. A false result means an open
    // bracket will relayout when it closes.
    if (layout_.Lock != 0 || layout_.Update != 0) return false;
    BeginLayout();
    return true;
}

void TCustomDBGridEh::BeginLayout() {
    // The layout lock is taken on every nesting level, but the columns' update is opened only when
    // the first bracket opens.
    LockLayout();
    if (layout_.Update == 0 && columns_) columns_->BeginUpdate();
    ++layout_.Update;
}

// Does nothing without an open bracket.
void TCustomDBGridEh::EndLayout() {
    if (layout_.Update == 0) return;
    // The destructor closes the bracket even when InternalLayout throws: it ends the columns'
    // update on the outermost level, lowers the counter and releases the lock.
    struct Done {
        TCustomDBGridEh* g;
        ~Done() {
            if (g->layout_.Update == 1 && g->columns_) g->columns_->EndUpdate();
            --g->layout_.Update;
            g->UnlockLayout();
        }
    } done{this};
    // The relayout runs only as the outermost bracket closes, while the counter is still 1 and the
    // columns are still in update.
    if (layout_.Update == 1) InternalLayout();
}

// Closes a bracket exactly as EndLayout does, but never relays out.
void TCustomDBGridEh::EndLayoutNoRelayout() {
    if (layout_.Update == 0) return;
    if (layout_.Update == 1 && columns_) columns_->EndUpdate();
    --layout_.Update;
    UnlockLayout();
}

// Relays out at once only when nothing holds the layout. Otherwise the holder's closing EndLayout
// does the work.
void TCustomDBGridEh::LayoutChanged() {
    if (AcquireLayoutLock()) EndLayout();
}

void TCustomDBGridEh::DeferLayout() {
    PostDeferredLayout();
    // Ends the caller's own bracket only: a lock held around it stays held.
    EndLayoutNoRelayout();
}

// SortIndex is a 1-based rank, and ranks of zero or less mean the column is not sorted. The list
// grows to the highest rank, and a later column with a duplicate rank overwrites an earlier one.
// For example, ranks 3 and 1 give [c1, empty, c3], which is packed to [c1, c3].
void TCustomDBGridEh::RebuildSortMarkedList() {
    layout_.SortMarkedColumns.Clear();
    for (int i = 0; i < columns_->Count(); ++i) {
        TColumnEh* c = columns_->Items(i);
        int n = c->Title()->SortIndex();
        if (n <= 0) continue;
        if (layout_.SortMarkedColumns.Count() < n) layout_.SortMarkedColumns.SetCount(n);
        layout_.SortMarkedColumns.SetItems(n - 1, c);
    }
    // Gaps left by unnumbered ranks are dropped.
    TColumnsEhList packed;
    for (TColumnEh* c : layout_.SortMarkedColumns)
        if (c) packed.Add(c);
    layout_.SortMarkedColumns = packed;
}

// --- the relayout ---

void TCustomDBGridEh::InternalLayout() {
    // Nothing is laid out while the grid is loading or before it has a column collection.
    if (GridLoading() || !columns_) return;
    // Columns and footers may have changed: the sum list keeps one sum per footer that needs it.
    parts_.SumList->SyncFooterSums();
    ++layout_.Count;
    // This relayout covers any deferred one still queued, so its message is removed.
    if (HandleAllocated()) KillMessage(WindowHandle(), WM_DEFERREDLAYOUTEH);
    // Painting stays locked for the rest of the relayout.
    TFlagGuard paintLock(layout_.PaintLocked);

    // Order matters: stray default columns go before the columns are matched to the field map. The
    // indicator offset must also be known before the column count is set.
    DropDefaultColumnsAmongStored();
    indicatorOffset_ = options_.Contains(dgIndicator) ? 1 : 0;
    MatchColumnsToFieldMap();
    UpdateVisibleAndFixedColumns();
    titleRowCount_ = TitlesVisible() + FilterRowVisible();

    win::TEXTMETRIC tm{};
    int wg = 0;
    FontMetrics(Font(), tm, wg);
    // The line height passed in is tmHeight plus the external leading. The result is kept at least
    // 1 pixel.
    SetDefaultRowHeight(std::max(1, ComputeDefaultRowHeight(tm.tmHeight + tm.tmExternalLeading, wg)));
    int titleRowHeight = TitleRowHeightFromFonts();
    UpdateEditButtonSize();
    // True when a data row is taller than one line with its leadings and margin. For example,
    // 16+3+0+2 = 21 is less than a 35-pixel row, so rows are multi-line.
    layout_.MultiLineRows =
        tm.tmHeight + tm.tmInternalLeading + tm.tmExternalLeading + TitleInnerMargin() < DefaultRowHeight();

    ChooseScrollBars();
    UpdateColumnReadOnly();
    // Auto-fitting needs the client width, so it waits for a window handle and is skipped at
    // design time.
    if (props_.AutoFitColWidths && !GridDesigning() && HandleAllocated()) AutoFitColumns();

    if (options_.Contains(dgTitles)) titleRowHeight = TitleRowHeightFromSettings(titleRowHeight);
    // Row 0 must exist before its height is set, so the grid is given at least one row beyond the
    // title rows.
    if (RowCount() <= titleRowCount_) SetRowCount(titleRowCount_ + 1);
    if (options_.Contains(dgTitles) && RowCount() > 0) SetRowHeights(0, std::max(1, titleRowHeight));

    UpdateColumnReadOnly();
    UpdateRowCountKeepingLeftCol();
    UpdateActive();
    Invalidate();
    // The cells may have moved, so an open filter editor is placed again.
    if (FilterEditing()) MoveFilterEditor(false);
}

// A stored column after a default one: the default ones go.
void TCustomDBGridEh::DropDefaultColumnsAmongStored() {
    // The rows are mixed only when a stored column comes after a default one. [default, stored]
    // drops the default column, while [stored, default] keeps both.
    bool seenDefault = false, mixed = false;
    for (int i = 0; i < columns_->Count(); ++i) {
        if (!columns_->Items(i)->Stored())
            seenDefault = true;
        else if (seenDefault)
            mixed = true;
    }
    // Deleting from the end keeps the indices still to be visited valid.
    if (mixed)
        for (int i = columns_->Count() - 1; i >= 0; --i)
            if (!columns_->Items(i)->Stored()) delete columns_->Items(i);
}

// Customized columns let go of their fields; default ones follow the field
// map: a column whose field left the map goes, and each field gets a column
// at its place.
void TCustomDBGridEh::MatchColumnsToFieldMap() {
    // The mapping is cleared every time and rebuilt only while the link is active.
    dataLink_->ClearMapping();
    if (dataLink_->Active()) DefineFieldMap();

    // Customized columns keep their number and order and only lose their fields.
    if (columns_->GetState() == csCustomized) {
        for (int i = 0; i < columns_->Count(); ++i) columns_->Items(i)->SetField(nullptr);
        return;
    }
    // Going backwards, each column whose field is missing from the map is deleted, and so is each
    // column with no field.
    if (dataLink_->Active() || !dataLink_->DefaultFields()) {
        for (int i = columns_->Count() - 1; i >= 0; --i) {
            TColumnEh* c = columns_->Items(i);
            TField* f = c->Field();
            bool inMap = false;
            if (f)
                for (int j = 0; j < dataLink_->FieldCount() && !inMap; ++j) inMap = dataLink_->Fields(j) == f;
            if (!inMap) delete c;
        }
    } else {
        columns_->Clear();
    }
    int entries = dataLink_->FieldCount();
    // With no fields and no columns, one default column is still made so the grid has one.
    if (entries == 0 && columns_->Count() == 0) entries = 1;
    for (int i = 0; i < entries; ++i) {
        TField* f = dataLink_->Fields(i);
        TColumnEh* c = nullptr;
        // The search starts at i because the columns before i are already placed. An existing
        // column for the field is reused, and only if none is found is a new default column added.
        if (f)
            for (int j = i; j < columns_->Count() && !c; ++j)
                if (columns_->Items(j)->Field() == f) c = columns_->Items(j);
        if (!c) {
            c = columns_->AddDefaultColumn();
            if (f) c->SetField(f);
        }
        // Moving the column to index i makes the column order follow the field map.
        c->TCollectionItem::SetIndex(i);
    }
}

// The visible columns, the grid's column count and its fixed columns: the
// indicator, the frozen columns and the hidden ones among or right after them.
void TCustomDBGridEh::UpdateVisibleAndFixedColumns() {
    layout_.VisibleColumns.Clear();
    for (int i = 0; i < columns_->Count(); ++i)
        if (columns_->Items(i)->Visible()) layout_.VisibleColumns.Add(columns_->Items(i));
    // The selection's column list is refreshed against the new visible list.
    parts_.Selection->Columns().Refresh();
    int hidden = 0;
    // FrozenCols counts visible columns: each hidden one among them extends the limit by one. For
    // example, FrozenCols 2 over [V, H, V, V] scans three columns and counts 1 hidden. Hidden
    // columns straight after the frozen ones are also made fixed.
    int i = 0, limit = props_.FrozenCols;
    for (; i < columns_->Count() && i < limit; ++i)
        if (!columns_->Items(i)->Visible()) {
            ++hidden;
            ++limit;
        }
    for (; i < columns_->Count() && !columns_->Items(i)->Visible(); ++i) ++hidden;

    SetColCount(std::max(1, columns_->Count() + indicatorOffset_));
    // Frozen columns count only when data is active or the columns are customized.
    int frozen = (dataLink_->Active() || columns_->GetState() == csCustomized) ? props_.FrozenCols : 0;
    int fixedCols = indicatorOffset_ + frozen + hidden;
    // With no visible column there is one fixed column fewer. The clamp then keeps at least one
    // non-fixed grid column.
    if (layout_.VisibleColumns.Count() == 0) --fixedCols;
    SetFixedCols(std::clamp(fixedCols, 0, ColCount() - 1));
}

// The data rows' height from the grid font's line height and the height of
// "Wg": the set height and lines, or one line. Fitting rows to the text
// rounds the height to whole lines and keeps it as lines.
int TCustomDBGridEh::ComputeDefaultRowHeight(int lineHeight, int wgHeight) {
    // The line allowance is 1 pixel when flat or 3 otherwise, plus the grid line width with row
    // lines. For example, 3 + 1 = 4.
    int lineWidth = (props_.Flat ? 1 : 3) + (options_.Contains(dgRowLines) ? GridLineWidth() : 0);
    int defaultRowHeight;
    // A set height or line count wins. For example, RowHeight 4 with RowLines 2 and a 16-pixel
    // line gives 36.
    if (props_.RowHeight > 0 || props_.RowLines > 0)
        defaultRowHeight = props_.RowHeight + lineHeight * props_.RowLines;
    else
        defaultRowHeight = wgHeight + lineWidth;
    // The text part is rounded to whole "Wg" lines, with a half line or less rounded down. With wg
    // 16, text 25 makes 2 lines, text 5 makes 1, and text 32 makes 2.
    if (optionsEh_.Contains(dghFitRowHeightToText) && wgHeight > 0) {
        int text = defaultRowHeight - lineWidth;
        int lines = text / wgHeight, rest = text % wgHeight;
        if (!(rest <= wgHeight / 2 && lines >= 1)) ++lines;
        lines = std::max(1, lines);
        // The result is written back as lines plus the allowance, so the next relayout takes the
        // first branch and gets the same height.
        props_.RowLines = lines;
        props_.RowHeight = lineWidth;
        defaultRowHeight = lines * wgHeight + lineWidth;
    }
    return defaultRowHeight;
}

// A single-line title row is as high as its tallest title font; otherwise
// the data rows' height until the title settings say more.
int TCustomDBGridEh::TitleRowHeightFromFonts() {
    // Without titles, or with multi-line titles, the data row height is used. With no columns, the
    // grid's title font gives the height instead.
    if (!options_.Contains(dgTitles) || props_.UseMultiTitle) return DefaultRowHeight();
    int h = 0;
    if (columns_->Count() == 0) {
        win::TEXTMETRIC t2{};
        int w2 = 0;
        FontMetrics(parts_.TitleFont.get(), t2, w2);
        h = w2 + TitleInnerMargin();
    }
    for (int i = 0; i < columns_->Count(); ++i) {
        win::TEXTMETRIC t2{};
        int w2 = 0;
        FontMetrics(columns_->Items(i)->Title()->Font(), t2, w2);
        h = std::max(h, w2 + TitleInnerMargin());
    }
    return h;
}

// The grid's own horizontal bar shows unless the columns fit the width or an
// external bar stands in for it.
void TCustomDBGridEh::ChooseScrollBars() {
    // Only the horizontal bar is chosen here; the vertical bar is handled in UpdateScrollBar.
    // Auto-fit outside design time hides the horizontal bar, because the columns then fill the
    // width.
    TScrollStyle bars = ScrollBars();
    bool horz = props_.AutoFitColWidths && !GridDesigning()
                    ? false
                    : parts_.HorzScrollBar->Visible() && !parts_.HorzScrollBar->ExtScrollBar();
    TScrollStyle want = horz ? ssHorizontal : ssNone;
    // The style is set, and the bar updated, only when it changes.
    if (want != bars) {
        SetScrollBars(want);
        if (HandleAllocated()) UpdateScrollBar();
    }
}

// The set title height and lines (by the tallest title font) and the
// multi-line title tree override the height the fonts gave.
int TCustomDBGridEh::TitleRowHeightFromSettings(int titleRowHeight) {
    // The tallest title font is the one with the largest tmHeight; on a tie the first such font is
    // kept. For example, 2 lines of 16, leading 0, TitleHeight 4, plus 2 and 1 for row lines gives
    // 39.
    if (props_.TitleHeight > 0 || props_.TitleLines > 0) {
        TFont* tallest = parts_.TitleFont.get();
        int best = -1;
        for (int i = 0; i < columns_->Count(); ++i) {
            TFont* f = columns_->Items(i)->Title()->Font();
            win::TEXTMETRIC t2{};
            int w2 = 0;
            FontMetrics(f, t2, w2);
            if (t2.tmHeight > best) {
                best = t2.tmHeight;
                tallest = f;
            }
        }
        win::TEXTMETRIC t2{};
        int w2 = 0;
        FontMetrics(tallest, t2, w2);
        titleRowHeight = props_.TitleLines * t2.tmHeight + t2.tmExternalLeading + props_.TitleHeight + 2 +
                         (options_.Contains(dgRowLines) ? 1 : 0);
    }
    // A multi-line title takes its height from the built tree and overrides every other value.
    if (props_.UseMultiTitle) {
        BuildTitleTree();
        titleRowHeight = layout_.HeadTree->Height - (optionsEh_.Contains(dghFixed3D) ? 1 : 3);
    }
    return titleRowHeight;
}

// With whole rows selected the first scrolled column stays where it was.
void TCustomDBGridEh::UpdateRowCountKeepingLeftCol() {
    // With whole rows selected, the first scrolled column is put back after the row count changes.
    // This happens even when the update throws, but on success only while that column is still a
    // scrollable one.
    int left = LeftCol();
    try {
        UpdateRowCount();
    } catch (...) {
        if (options_.Contains(dgRowSelect)) SetLeftCol(left);
        throw;
    }
    if (options_.Contains(dgRowSelect) && left < ColCount() && left >= FixedCols()) SetLeftCol(left);
}

// Out-of-range marks are cleared, then up to one pass per visible column is made. Each column
// whose width the column range changed is marked and treated as fixed in the next pass.
void TCustomDBGridEh::AutoFitColumns() {
    for (TColumnEh* c : layout_.VisibleColumns) c->OutOfWidthRange = false;
    for (int pass = 0; pass < std::max(1, layout_.VisibleColumns.Count()); ++pass) {
        // Each pass first updates the scroll bar, since the vertical bar can change the client
        // width.
        UpdateScrollBar();
        int free = std::max(ClientWidth(), props_.MinAutoFitWidth);
        int initSum = 0;
        std::vector<TColumnEh*> taking;
        for (TColumnEh* c : layout_.VisibleColumns) {
            if (!c->AutoFitColWidth() || c->OutOfWidthRange)
                free -= c->Width();
            else {
                taking.push_back(c);
                initSum += c->InitWidth();
            }
        }
        free = std::max(0, free);
        // Room is set aside for the 11-pixel indicator, one line per visible column, and one more
        // line when both are shown.
        if (options_.Contains(dgIndicator)) free -= 11;
        if (options_.Contains(dgColLines)) free -= layout_.VisibleColumns.Count();
        if (options_.Contains(dgColLines) && options_.Contains(dgIndicator)) free -= 1;
        free = std::max(0, free);
        if (taking.empty() || initSum <= 0) break;
        bool again = false;
        int sum = 0;
        for (TColumnEh* c : taking) {
            // The free width is shared in proportion to the initial widths. For example, 300
            // pixels over initial widths 100 and 200 gives 100 and 200.
            int w = MulDivRound(c->InitWidth(), free, initSum);
            // SetWidth may change the initial width, so it is saved and put back.
            int keep = c->InitWidth();
            c->SetWidth(w);
            c->SetInitWidth(keep);
            if (c->Width() != w) {
                c->OutOfWidthRange = true;
                again = true;
            }
            sum += c->Width();
        }
        if (again) continue;
        // The last column takes the rounding rest. For example, 100 pixels over three equal
        // columns gives 33, 33 and 34.
        if (sum != free) {
            TColumnEh* last = taking.back();
            int keep = last->InitWidth();
            last->SetWidth(std::max(0, last->Width() + free - sum));
            last->SetInitWidth(keep);
        }
        break;
    }
    UpdateColumnReadOnly();
}

// --- titles tree ---

void TCustomDBGridEh::BuildTitleTree() {
    // Every column gets a leaf, hidden ones included. A hidden leaf has width -1 with column lines
    // or 0 without, and so gets no text height. A sort marker indents a leaf by 16 pixels.
    layout_.HeadTree->FreeChildren();
    layout_.LeafNodes.clear();
    int titleH = RowHeights(0);
    int lw = options_.Contains(dgColLines) ? 1 : 0;
    std::vector<std::string> captions;
    for (int i = 0; i < columns_->Count(); ++i) {
        TColumnEh* c = columns_->Items(i);
        int w = c->Visible() ? c->Width() : (options_.Contains(dgColLines) ? -1 : 0);
        THeadTreeNode* leaf = layout_.HeadTree->AddChild(c->Title()->Caption(), w, titleH);
        leaf->Column = c;
        leaf->LeftIndent = c->Title()->SortMarker() != smNoneEh ? 16 : 0;
        leaf->LineWidth = lw;
        layout_.LeafNodes.push_back(leaf);
        captions.push_back(c->Title()->Caption());
    }
    auto firstWord = [](const std::string& s) {
        std::size_t bar = s.find('|');
        return bar == std::string::npos ? s : s.substr(0, bar);
    };
    auto hasSecond = [](const std::string& s) { return s.find('|') != std::string::npos; };
    bool changed = true;
    // '|' separates the levels of a caption. For example, with "Sales|Q1", "Sales|Q2" and "Cost",
    // the first pass groups leaves 0 and 1 under "Sales" and leaves them "Q1" and "Q2". The loop
    // ends because each pass strips at least one '|'.
    while (changed) {
        changed = false;
        for (std::size_t i = 0; i < captions.size() && !changed; ++i) {
            if (!hasSecond(captions[i])) continue;
            std::string w = firstWord(captions[i]);
            std::size_t j = i;
            while (j + 1 < captions.size() && hasSecond(captions[j + 1]) && firstWord(captions[j + 1]) == w) ++j;
            for (std::size_t k = i; k <= j; ++k) captions[k] = captions[k].substr(w.size() + 1);
            // Words come outermost first, so each new level goes between the
            // leaves and the levels made before.
            THeadTreeNode* from = layout_.LeafNodes[i];
            THeadTreeNode* to = layout_.LeafNodes[j];
            // When the range's ends differ in parent, the word is still stripped but no level is
            // made.
            if (from->Parent == to->Parent) layout_.HeadTree->Union(from, to, w, 20);
            changed = true;
        }
    }
    // Leaves keep only what is left of their captions after the grouping words are stripped.
    for (std::size_t i = 0; i < layout_.LeafNodes.size(); ++i) layout_.LeafNodes[i]->Caption = captions[i];

    // Heights, level by level from the bottom: each node's text height.
    std::function<int(THeadTreeNode*)> textHeight = [&](THeadTreeNode* n) -> int {
        // A vertical title needs its text width plus 6 pixels. Other titles are wrapped within the
        // node's width, less its indent and 4 pixels, and get the title margin added. Inner nodes
        // use the grid's title font.
        if (n->Width <= 0) return 0;
        TFont* font = n->Column ? n->Column->Title()->Font() : parts_.TitleFont.get();
        if (n->Column && n->Column->Title()->Orientation() == tohVertical) {
            win::HDC dc = win::GetDC(nullptr);
            win::HGDIOBJ old = win::SelectObject(dc, font->Handle());
            win::SIZE s{};
            win::GetTextExtentPoint32(dc, n->Caption, &s);
            win::SelectObject(dc, old);
            win::ReleaseDC(nullptr, dc);
            return s.cx + 6;
        }
        return TextHeightWithBreaks(font, n->Caption, n->Width - n->LeftIndent - 4) + props_.VTitleMargin;
    };
    // Height of a node's subtree below it.
    std::function<int(THeadTreeNode*)> subtree = [&](THeadTreeNode* n) -> int {
        if (!n->FirstChild) return 0;
        int best = 0;
        THeadTreeNode* c = n->FirstChild;
        // Siblings form a ring, so the walk stops on coming back to the first child.
        do {
            best = std::max(best, subtree(c) + textHeight(c));
            c = c->NextSibling;
        } while (c != n->FirstChild);
        return best;
    };
    std::function<void(THeadTreeNode*, int)> assign = [&](THeadTreeNode* parent, int levelHeight) {
        if (!parent->FirstChild) return;
        THeadTreeNode* c = parent->FirstChild;
        do {
            // A leaf takes all the height left at its level, so every leaf reaches the bottom. An
            // inner node keeps what its tallest subtree leaves. For example, with a total of 60
            // and leaves of 40, a group gets 20 and a lone leaf gets 60.
            if (!c->FirstChild) {
                c->Height = levelHeight;
            } else {
                int below = subtree(c);
                c->Height = levelHeight - below;
                assign(c, below);
            }
            c = c->NextSibling;
        } while (c != parent->FirstChild);
    };
    int total = subtree(layout_.HeadTree.get());
    layout_.HeadTree->Height = total;
    assign(layout_.HeadTree.get(), total);
}

// --- rows ---

void TCustomDBGridEh::SetRowCountKeepingCurrent(int count) {
    // The current cell moves to the last row that is kept before the grid shrinks under it.
    if (Row() >= count) MoveCurrent(Col(), count - 1, false, false);
    SetRowCount(count);
}

void TCustomDBGridEh::UpdateRowCount() {
    if (!dataLink_) return;
    int atEntry = RowCount();
    if (RowCount() <= titleRowCount_) SetRowCountKeepingCurrent(titleRowCount_ + 1);
    SetFixedRows(titleRowCount_);
    int rowLine = options_.Contains(dgRowLines) ? GridLineWidth() : 0;
    int lineRow = DefaultRowHeight() + rowLine;
    int titleHeight = options_.Contains(dgTitles) ? RowHeights(0) : 0;
    // Sums the pixels of everything but the data rows: the title row and its line, the filter row,
    // and the footers with one separating line.
    int fixed = 0;
    if (options_.Contains(dgTitles)) fixed += titleHeight + rowLine;
    for (int r = TitlesVisible(); r < titleRowCount_; ++r) fixed += lineRow;
    fixed += props_.FooterRowCount * lineRow;
    if (props_.FooterRowCount > 0) fixed += rowLine;
    SetDefaultRowHeight(DefaultRowHeight());
    // The title row's height is set again after the default height, so row 0 keeps its own height.
    if (options_.Contains(dgTitles)) SetRowHeights(0, titleHeight);
    if (MemTableRowMode()) {
        memTable_->MemTableUpdateRowCount();
        return;
    }
    SetTopRow(FixedRows());
    if (dataLink_->Active() && dataLink_->RecordCount() != 0 && HandleAllocated()) {
        // The buffer count is the number of whole data rows that fit, at least 1. For example,
        // (400 - 60) / 20 gives 17.
        int buffers = lineRow > 0 ? (ClientHeight() - fixed) / lineRow : 1;
        dataLink_->SetBufferCount(buffers > 0 ? buffers : 1);
        // The number of records actually buffered, which may be fewer than the buffers.
        int n = dataLink_->RecordCount();
        fixed += n * lineRow;
        if (props_.FooterRowCount == 0) {
            SetRowCountKeepingCurrent(titleRowCount_ + n);
        } else {
            // With footers, one filler row between the data and the footers takes the leftover
            // height. For example, 1 title row, 10 records and 2 footers make 14 rows.
            SetRowCountKeepingCurrent(titleRowCount_ + n + props_.FooterRowCount + 1);
            SetRowHeights(titleRowCount_ + n, std::max(0, ClientHeight() - fixed));
        }
        UpdateActive();
    } else {
        // Without records, one empty data row is shown. With footers and a window handle, a filler
        // row follows it.
        SetRowCountKeepingCurrent(titleRowCount_ + 1);
        fixed += lineRow;
        if (HandleAllocated() && props_.FooterRowCount > 0) {
            SetRowCountKeepingCurrent(titleRowCount_ + 1 + props_.FooterRowCount + 1);
            SetRowHeights(titleRowCount_ + 1, std::max(0, ClientHeight() - fixed));
        }
    }
    if (RowCount() != atEntry) Invalidate();
}

void TCustomDBGridEh::UpdateActive() {
    // The search is reset unless it is the one moving the records.
    if (!incSearch_->Walking) ResetIncSearch();
    if (MemTableRowMode()) {
        memTable_->MemTableUpdateActive();
        return;
    }
    if (!dataLink_->Active() || !HandleAllocated() || GridLoading()) return;
    // The grid row is the active record plus the title rows. It is left alone while it lies beyond
    // the current row count.
    int row = dataLink_->ActiveRecord() + titleRowCount_;
    if (row >= RowCount()) return;
    if (row != Row()) {
        if (!options_.Contains(dgAlwaysShowEditor)) HideEditor();
        // The indicator follows the record: its old and new cells repaint.
        if (indicatorOffset_ > 0 && Row() < RowCount()) InvalidateCell(0, Row());
        MoveCurrent(Col(), row, false, false);
        if (indicatorOffset_ > 0) InvalidateCell(0, row);
        if (options_.Contains(dgRowSelect)) InvalidateGridRow(row);
        InvalidateEditor();
    }
    // The editor is repainted when the field's text no longer matches it.
    if (TField* f = SelectedField())
        if (f->Text() != EditText()) InvalidateEditor();
}

void TCustomDBGridEh::UpdateScrollBar() {
    if (!dataLink_ || !HandleAllocated()) return;
    if (MemTableRowMode()) {
        memTable_->MemTableUpdateScrollBar();
        return;
    }
    TScrollBarVisibleModeEh mode = parts_.VertScrollBar->VisibleMode();
    win::SCROLLINFO old{};
    old.fMask = win::SIF_ALL;
    win::GetScrollInfo(WindowHandle(), win::SB_VERT, &old);
    win::SCROLLINFO si{};
    // The default range 0..1 with page 2 leaves nothing to scroll.
    si.fMask = win::SIF_RANGE | win::SIF_PAGE | win::SIF_POS;
    si.nMin = 0;
    si.nMax = 1;
    si.nPage = 2;
    si.nPos = 0;
    if (dataLink_->Active()) {
        TDataSet* ds = DataSet();
        // Positions are record numbers counted from 1. The maximum adds one page less one, so the
        // last page ends on the last record. For example, 100 records with a page of 20 gives
        // 1..119. While inserting, the old position stays.
        if (parts_.SumList->IsSequenced()) {
            si.nMin = 1;
            si.nPage = static_cast<win::UINT>(std::max(1, VisibleDataRowCount()));
            si.nMax = ds->RecordCount() + static_cast<int>(si.nPage) - 1;
            si.nPos = ds->State() == dsInsert ? old.nPos : parts_.SumList->RecNo();
        } else {
            // Without record numbers the bar has three states: top at Bof, bottom at Eof, and
            // middle otherwise.
            si.nMin = 0;
            si.nMax = 4;
            si.nPage = 0;
            si.nPos = ds->Bof() ? 0 : (ds->Eof() ? 4 : 2);
        }
    }
    TScrollBar* ext = parts_.VertScrollBar->ExtScrollBar();
    win::SCROLLINFO own = si;
    // A hidden bar, or one an external bar stands in for, is collapsed to a single position.
    if (!parts_.VertScrollBar->Visible() || ext) {
        own.nMax = own.nMin;
        own.nPage = 0;
        own.nPos = own.nMin;
    }
    bool modeChanged = layout_.LastVertVisibleMode != mode;
    bool differs = old.nMin != own.nMin || old.nMax != own.nMax || old.nPage != own.nPage || old.nPos != own.nPos;
    // The bar is touched only when its values or its visible mode change.
    if (differs || modeChanged) {
        bool scrollable = own.nMax - own.nMin + 1 > static_cast<int>(own.nPage);
        if (mode == sbAlwaysShowEh && !ext) {
            // Always shown: with nothing to scroll both arrows are greyed.
            own.fMask |= win::SIF_DISABLENOSCROLL;
            win::SetScrollInfo(WindowHandle(), win::SB_VERT, &own, true);
            win::ShowScrollBar(WindowHandle(), win::SB_VERT, true);
            win::EnableScrollBar(WindowHandle(), win::SB_VERT,
                                 scrollable ? win::ESB_ENABLE_BOTH : win::ESB_DISABLE_BOTH);
        } else {
            // Right after a mode change, a bar with nothing to scroll is enabled again before it
            // is hidden.
            if (modeChanged && !scrollable) {
                win::EnableScrollBar(WindowHandle(), win::SB_VERT, win::ESB_ENABLE_BOTH);
                win::ShowScrollBar(WindowHandle(), win::SB_VERT, false);
            }
            win::SetScrollInfo(WindowHandle(), win::SB_VERT, &own, true);
        }
        layout_.LastVertVisibleMode = mode;
    }
    if (ext && ext->HandleAllocated()) {
        // The page size is cleared first so the new range is accepted, then set again. The maximum
        // is kept no lower than the minimum.
        ext->SetPageSize(0);
        ext->SetParams(si.nPos, si.nMin, std::max(si.nMin, si.nMax));
        ext->SetPageSize(static_cast<int>(si.nPage));
    }
}

void TCustomDBGridEh::UpdateHorzExtScrollBar() {
    TScrollBar* bar = parts_.HorzScrollBar->ExtScrollBar();
    if (!bar || !bar->HandleAllocated()) return;
    int maxLeft = MaxTopLeft({ColCount() - 1, RowCount() - 1}).X;
    // The external bar maps the first scrolled column onto 0..127, or 0..0 when all columns fit.
    // For example, fixed 1, highest left 11 and left 6 give round(5*127/10) = 64.
    int max = VisibleColCount() + FixedCols() >= ColCount() ? 0 : 127;
    int range = maxLeft - FixedCols();
    int pos = range > 0 ? std::clamp(MulDivRound(LeftCol() - FixedCols(), 127, range), 0, 127) : 0;
    if (bar->Min() == 0 && bar->Max() == max && bar->Position() == pos) return;
    bar->SetPageSize(0);
    bar->SetParams(pos, 0, max);
}

void TCustomDBGridEh::UpdateSumListAfterCreate() {
    // InSumRecalc stops this from entering itself again during the design-time recalculation.
    if (!HandleAllocated() || layout_.InSumRecalc) return;
    if (GridDesigning() && parts_.SumList->Active()) {
        layout_.InSumRecalc = true;
        parts_.SumList->RecalcAll();
        layout_.InSumRecalc = false;
    }
    UpdateRowCount();
    bool wasVisible = parts_.VertScrollBar->IsScrollBarVisible();
    UpdateScrollBar();
    // When the vertical bar appears or goes, the client width changes, so auto-fit columns need
    // another layout.
    if (wasVisible != parts_.VertScrollBar->IsScrollBarVisible() && props_.AutoFitColWidths && !GridDesigning())
        PostDeferredLayout();
    UpdateActive();
    InvalidateEditor();
    win::ValidateRect(WindowHandle(), nullptr);
    Invalidate();
}

// --- user changes of the cells ---

void TCustomDBGridEh::ColWidthsChanged() {
    // Without active data or customized columns, or while a bracket is already open, only the base
    // grid's work runs. Otherwise the bracket's EndLayout relays out with the new widths.
    if (!(dataLink_->Active() || columns_->GetState() == csCustomized) || !AcquireLayoutLock()) {
        TCustomGrid::ColWidthsChanged();
        return;
    }
    try {
        TCustomGrid::ColWidthsChanged();
        for (int i = 0; i < columns_->Count() && i + indicatorOffset_ < ColCount(); ++i) {
            TColumnEh* c = columns_->Items(i);
            int gc = i + indicatorOffset_;
            int w = ColWidths(gc);
            if (!c->Visible() || w < 0) continue;
            // The grid's width is kept within the column's range and written back to the grid.
            int clamped = c->ClampWidth(w);
            if (clamped != w) SetColWidths(gc, clamped);
            if (!props_.AutoFitColWidths || GridDesigning()) {
                if (c->Width() != clamped) c->SetWidth(clamped);
            } else if (c->Width() != clamped) {
                int old = c->Width();
                if (!c->AutoFitColWidth()) {
                    c->SetWidth(clamped);
                    continue;
                }
                int oldInit = c->InitWidth();
                // An auto-fit column's initial width scales with its new width. For example, init
                // 80 at width 100 resized to 150 gives 120.
                int newInit = old > 0 ? MulDivRound(oldInit, clamped, old) : clamped;
                c->SetInitWidth(newInit);
                if (optionsEh_.Contains(dghResizeWholeRightPart)) {
                    // Every auto-fit column to the right gives up its share, so that
                    // the right part keeps its total.
                    int rightOld = 0;
                    for (int j = i + 1; j < columns_->Count(); ++j) {
                        TColumnEh* next = columns_->Items(j);
                        if (next->Visible() && next->AutoFitColWidth()) rightOld += next->InitWidth();
                    }
                    // The auto-fit columns to the right share the change in proportion, each
                    // keeping at least 1. For example, totals of 200 with a +40 change leave 160,
                    // so each is scaled by 0.8.
                    int rightNew = rightOld + oldInit - newInit;
                    if (rightOld > 0)
                        for (int j = i + 1; j < columns_->Count(); ++j) {
                            TColumnEh* next = columns_->Items(j);
                            if (next->Visible() && next->AutoFitColWidth())
                                next->SetInitWidth(std::max(1, MulDivRound(next->InitWidth(), rightNew, rightOld)));
                        }
                } else {
                    // Otherwise only the next visible column takes up the difference, without
                    // going below 0.
                    for (int j = i + 1; j < columns_->Count(); ++j) {
                        TColumnEh* next = columns_->Items(j);
                        if (!next->Visible()) continue;
                        next->SetInitWidth(std::max(0, next->InitWidth() + oldInit - newInit));
                        break;
                    }
                }
            }
        }
    } catch (...) {
        EndLayout();
        throw;
    }
    EndLayout();
    InvalidateEditor();
    if (OnColWidthsChanged) OnColWidthsChanged(this);
    UpdateHorzExtScrollBar();
}

void TCustomDBGridEh::ColumnMoved(int from, int to) {
    int f = from - indicatorOffset_, t = to - indicatorOffset_;
    // Grid column numbers become column indices. The column moves only when both are in range, but
    // the event fires in any case.
    if (f >= 0 && f < columns_->Count() && t >= 0 && t < columns_->Count()) columns_->Items(f)->SetIndex(t);
    if (OnColumnMoved) OnColumnMoved(this, f, t);
}

void TCustomDBGridEh::RowHeightsChanged() {
    // Only rows the user sized count. The rows checked run from after the title row up to before
    // the footers and their filler row.
    if (GridState() == gsRowSizing) {
        int first = options_.Contains(dgTitles) ? 1 : 0;
        int last = RowCount() - 1 - (props_.FooterRowCount > 0 ? props_.FooterRowCount + 1 : 0);
        for (int r = first; r <= last; ++r)
            if (RowHeights(r) != DefaultRowHeight()) {
                // The first row found at a new height sets that height as RowHeight with no lines,
                // so the next relayout uses it for all rows.
                props_.RowLines = 0;
                props_.RowHeight = RowHeights(r);
                UpdateScrollBar();
                break;
            }
    }
    TCustomGrid::RowHeightsChanged();
}

void TCustomDBGridEh::TimedScroll(TGridScrollDirection direction) {
    if (!dataLink_->Active()) return;
    if (direction.Contains(sdUp)) {
        // Moves to one record beyond the first or last shown row. For example, first shown 0 with
        // active 3 gives -4, and last shown 9 with active 3 gives +7. Any other direction goes to
        // the base grid.
        dataLink_->MoveBy(FirstShownDataRow() - ActiveDataRow() - 1);
        direction.Exclude(sdUp);
    }
    if (direction.Contains(sdDown)) {
        dataLink_->MoveBy(LastShownDataRow() + 1 - ActiveDataRow());
        direction.Exclude(sdDown);
    }
    if (!direction.Empty()) TCustomGrid::TimedScroll(direction);
}

void TCustomDBGridEh::ChangeScale(int m, int d) {
    if (m != d && m > 0 && d > 0) {
        // The grid's own fonts scale only when it does not take its parent's font. A column font
        // scales only where it is assigned.
        if (!ParentFont()) {
            parts_.TitleFont->SetSize(MulDivRound(parts_.TitleFont->Size(), m, d));
            parts_.FooterFont->SetSize(MulDivRound(parts_.FooterFont->Size(), m, d));
        }
        columns_->BeginUpdate();
        try {
            int run = 0, prev = 0;
            for (int i = 0; i < columns_->Count(); ++i) {
                TColumnEh* c = columns_->Items(i);
                if (c->IsAssigned(cvFont)) c->Font()->SetSize(MulDivRound(c->Font()->Size(), m, d));
                if (c->IsAssigned(cvTitleFont))
                    c->Title()->Font()->SetSize(MulDivRound(c->Title()->Font()->Size(), m, d));
                if (c->Footer()->FontAssigned())
                    c->Footer()->Font()->SetSize(MulDivRound(c->Footer()->Font()->Size(), m, d));
                for (int j = 0; j < c->Footers()->Count(); ++j)
                    if (c->Footers()->Items(j)->FontAssigned())
                        c->Footers()->Items(j)->Font()->SetSize(
                            MulDivRound(c->Footers()->Items(j)->Font()->Size(), m, d));
                // Widths are scaled on their running total, so rounding does not add up. For
                // example, widths 5, 5, 5 at 3/2 become 8, 7, 8, which totals 23 = round(22.5).
                run += c->Width();
                int scaled = MulDivRound(run, m, d);
                c->SetWidth(scaled - prev);
                prev = scaled;
            }
        } catch (...) {
            columns_->EndUpdate();
            throw;
        }
        columns_->EndUpdate();
    }
    TCustomGrid::ChangeScale(m, d);
}

// --- drawing geometry ---

void TCustomDBGridEh::ComputeDrawInfo(TGridDrawInfo& info, int& footerExtent, int& frozenExtent) {
    CalcDrawInfo(info);
    frozenExtent = 0;
    // Sums the spans of the frozen columns at the end of the fixed columns, leaving out the
    // indicator.
    for (int c = std::max(indicatorOffset_, FixedCols() - props_.FrozenCols); c < FixedCols(); ++c)
        frozenExtent += info.Horz.Span(c);
    footerExtent = 0;
    if (props_.FooterRowCount <= 0) return;
    int firstFooter = RowCount() - props_.FooterRowCount;
    int pos = info.Vert.FixedBoundary;
    // When the first footer row falls within the grid's extent, the footers take the space from
    // there to the grid's boundary. Otherwise the fully visible footer rows are summed.
    for (int r = info.Vert.FirstGridCell; r < RowCount(); ++r) {
        if (r == firstFooter) {
            footerExtent = std::max(0, info.Vert.GridBoundary - pos);
            return;
        }
        pos += info.Vert.Span(r);
        if (pos > info.Vert.GridExtent) break;
    }
    for (int r = firstFooter; r <= std::min(info.Vert.LastFullVisibleCell, RowCount() - 1); ++r)
        footerExtent += info.Vert.Span(r);
}

// The furthest top-left cell that still shows the given cell, worked out from the current drawing
// geometry.
TGridCoord TCustomDBGridEh::MaxTopLeft(const TGridCoord& cell) {
    TGridDrawInfo info;
    CalcDrawInfo(info);
    return CalcMaxTopLeft(cell, info);
}

} // namespace tv
