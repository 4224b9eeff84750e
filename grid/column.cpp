/*
 * Binds a grid column to a dataset field and answers what its cells show and how they are edited.
 * TColumnEh keeps most settings as a value plus a flag in assigned_; until a flag is set, the
 * getter falls back on the field, the grid or the grid's column default values, so an unset column
 * follows them. The column finds its grid through its collection and caches it until SetCollection
 * resets the cache. Display text, checkbox state and image index come from the field's current
 * text, matched against KeyList and PickList. Edits go through CanModify, WriteCellValue and
 * StepValue. TDBGridColumnEh publishes the settings so that only values that differ from their
 * fallback are stored. TDBGridColumnsEh owns the columns and turns each change into a column
 * repaint or a grid relayout.
 */
#include "grid/column.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "core/datetime.h"
#include "core/strutils.h"
#include "core/sysformat.h"
#include "editors/buttonsizes.h"
#include "editors/popupdatagrid.h"
#include "framework/data/dataset.h"
#include "framework/data/datasource.h"
#include "framework/data/dberror.h"
#include "framework/data/field.h"
#include "framework/ui/menus.h"
#include "framework/ui/screen.h"
#include "grid/columndropdownbox.h"
#include "grid/dbgrideh.h"
#include "grid/gridinplaceedit.h"
#include "grid/gridroutines.h"
#include "grid/platformwrappers.h"
#include "grid/stfilter.h"
#include "grid/sumlist.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/objects.h"
#include "platform/gdi/text.h"
#include "platform/window/paint.h"
#include "platform/window/sysmetrics.h"

namespace tv {

namespace {

// A field's display width counts characters as wide as "0" in the column's font.
struct DigitMetrics {
    // Text metrics of the font; DefaultWidth and SetWidth use tmOverhang and tmAveCharWidth.
    win::TEXTMETRIC tm{};
    // Width in pixels of "0" in the font.
    int zero = 0;
};

// Selects the font into a screen DC, reads its metrics and the extent of "0", then selects the old
// object back before releasing the DC, so the DC is returned as it was received.
DigitMetrics MeasureDigit(TFont* font) {
    DigitMetrics m;
    win::HDC dc = win::GetDC(nullptr);
    win::HGDIOBJ old = win::SelectObject(dc, font->Handle());
    win::GetTextMetrics(dc, &m.tm);
    win::SIZE zero{};
    win::GetTextExtentPoint32(dc, "0", &zero);
    m.zero = zero.cx;
    win::SelectObject(dc, old);
    win::ReleaseDC(nullptr, dc);
    return m;
}

// Whether one of the ";"-separated names of a key-list entry is the text.
bool KeyEntryMatches(const std::string& entry, const std::string& text) {
    // Splits the entry at each ';' and compares each piece with LocaleCompareText. For example,
    // entry "Y;1" and text "1": "Y" fails, start moves past the ';', and "1" matches. A trailing
    // ';' adds an empty last piece, and an entry with no ';' is compared whole.
    std::size_t start = 0;
    while (true) {
        std::size_t end = entry.find(';', start);
        std::string name = entry.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (LocaleCompareText(name, text) == 0) return true;
        if (end == std::string::npos) return false;
        start = end + 1;
    }
}

// Linear search: returns the index of the first entry that compares equal, or -1 for a null list
// or no match. Entries are compared whole, so ';' gets no special treatment here.
int IndexOfText(const TStrings* list, const std::string& text) {
    if (!list) return -1;
    for (int i = 0; i < list->Count(); ++i)
        if (LocaleCompareText(list->Strings(i), text) == 0) return i;
    return -1;
}

} // namespace

// The grid's BeginLayout and EndLayout bracket the construction, so the grid relays out once,
// after the column is complete. If any step throws, EndLayoutNoRelayout releases the lock without
// a relayout and the exception is rethrown.
TColumnEh::TColumnEh(TCollection* collection) : TCollectionItem(nullptr) {
    auto* cols = dynamic_cast<TDBGridColumnsEh*>(collection);
    TCustomDBGridEh* grid = cols ? cols->Grid() : nullptr;
    if (grid) grid->BeginLayout();
    try {
        font_ = std::make_unique<TFont>();
        if (grid) font_->Assign(grid->Font());
        // Each change of the font reaches FontChanged, which marks the font as the column's own
        // unless RefreshDefaultFont is copying it.
        font_->OnChange = [this](TObject* s) { FontChanged(s); };
        imeMode_ = imDontCare;
        title_.reset(CreateTitle());
        footer_.reset(CreateFooter());
        footers_.reset(CreateFooters());
        editButtons_.reset(CreateEditButtons());
        editButtons_->OnChanged = [this](TCollectionItem*) { Changed(false); };
        dropDownSpecRow_ = std::make_unique<TSpecRowEh>(this);
        dropDownSpecRow_->OnChange = [this](TObject*) { DropDownBoxChanged(); };
        dropDownBox_ = std::make_unique<TColumnDropDownBoxEh>(this);
        mruList_ = std::make_unique<TMRUListEh>(this);
        stFilter_.reset(CreateSTFilter());
        imageChangeLink_ = std::make_unique<TChangeLink>();
        imageChangeLink_->OnChange = [this](TObject*) { Repaint(); };
        // The column must join its collection before DefaultWidth runs, because DefaultWidth
        // reaches the field and font through the grid. Without a collection it returns 64.
        if (collection) SetCollection(collection);
        // width_ gets the default, but cvWidth stays unset, so Width() keeps following
        // DefaultWidth until a width is set.
        width_ = DefaultWidth();
        initWidth_ = Width();
    } catch (...) {
        if (grid) grid->EndLayoutNoRelayout();
        throw;
    }
    if (grid) grid->EndLayout();
}

TColumnEh::~TColumnEh() {
    // An editor that borrowed the drop-down grid lets go of it now.
    dataList_.reset();
    // Removes the column from the grid's sort-marked list and from the selection's columns, so
    // neither keeps a pointer to this column.
    if (TCustomDBGridEh* g = GetGrid()) {
        g->SortMarkedColumns().Remove(this);
        g->Selection().Columns().ColumnDestroyed(this);
    }
    // Detaches the change link from the image list it is registered with.
    if (TCustomImageList* list = imageChangeLink_->Sender()) list->UnRegisterChanges(imageChangeLink_.get());
    // Leave the collection while the column is still whole: the grid relays
    // out and must see the remaining columns only.
    SetCollection(nullptr);
}

TColumnTitleEh* TColumnEh::CreateTitle() { return new TColumnTitleEh(this); }
// The footer is made with no owning collection and is then tied to this column.
TColumnFooterEh* TColumnEh::CreateFooter() {
    auto* f = new TColumnFooterEh(nullptr);
    f->SetColumn(this);
    return f;
}
TColumnFootersEh* TColumnEh::CreateFooters() { return new TColumnFootersEh(this); }
TEditButtonsEh* TColumnEh::CreateEditButtons() { return new TEditButtonsEh(this, TVisibleEditButtonEh::StaticClass()); }
TSTColumnFilterEh* TColumnEh::CreateSTFilter() { return new TSTColumnFilterEh(this); }

// gridOf_ and grid_ are a cache keyed by the collection pointer, which is why a const method can
// update them.
TCustomDBGridEh* TColumnEh::GetGrid() const {
    // Asked many times for every cell painted: the class record is walked
    // once for each collection the column is in.
    TCollection* c = Collection();
    // Recomputes only when the collection differs from the one the cache was built for. A null
    // collection or a collection that is not TDBGridColumnsEh gives a null grid.
    if (c != gridOf_) {
        gridOf_ = c;
        grid_ =
            c && c->InheritsFrom(TDBGridColumnsEh::StaticClass()) ? static_cast<TDBGridColumnsEh*>(c)->Grid() : nullptr;
    }
    return grid_;
}

void TColumnEh::SetCollection(TCollection* collection) {
    // Clearing the cache before the move makes the next GetGrid recompute, even when the new
    // collection has the same address as the old one.
    gridOf_ = nullptr;
    grid_ = nullptr;
    TCollectionItem::SetCollection(collection);
}

// Null outside a grid; callers then fall back on fixed values.
TColumnDefValuesEh* TColumnEh::DefValues() const {
    TCustomDBGridEh* g = GetGrid();
    return g ? g->ColumnDefValues() : nullptr;
}

// False outside a grid.
bool TColumnEh::GridLoading() const {
    TCustomDBGridEh* g = GetGrid();
    return g && g->GridLoading();
}

void TColumnEh::Repaint() const {
    if (TCustomDBGridEh* g = GetGrid()) g->Invalidate();
}

// The field name when set, else the collection item's name.
std::string TColumnEh::DisplayName() const { return fieldName_.empty() ? TCollectionItem::DisplayName() : fieldName_; }

// Moving a default column moves its field in the dataset instead. LayoutChanged then rebuilds the
// columns in the new field order. When the grid is missing, the link is inactive, the index is out
// of range or the target column has no field, the column moves as an ordinary collection item.
void TColumnEh::SetIndex(int index) {
    if (IsDefaultColumn()) {
        TCustomDBGridEh* g = GetGrid();
        TField* f = Field();
        if (g && f && g->DataLink()->Active() && index >= 0 && index < Collection()->Count()) {
            TField* target = static_cast<TColumnEh*>(Collection()->Items(index))->Field();
            if (target) {
                f->SetIndex(target->Index());
                // The columns follow the new field order.
                g->LayoutChanged();
                return;
            }
        }
    }
    TCollectionItem::SetIndex(index);
}

// --- field binding ---

TField* TColumnEh::FindField() const {
    // The field is looked up only when the dataset is active or has no default fields. A
    // successful lookup caches field_, takes the field's own spelling of the name, and registers
    // the grid for its free notice. Otherwise the previously cached field_, possibly null, is
    // returned.
    if (!fieldName_.empty()) {
        TCustomDBGridEh* g = GetGrid();
        TDataSet* ds = g ? g->DataSet() : nullptr;
        if (ds && (ds->Active() || !ds->DefaultFields())) {
            TField* f = ds->FindField(fieldName_);
            if (f) {
                field_ = f;
                // Updates the name from a const method so later reads use the dataset's spelling.
                const_cast<TColumnEh*>(this)->fieldName_ = f->FieldName();
                f->FreeNotification(g);
            }
        }
    }
    return field_;
}

void TColumnEh::SetField(TField* f) {
    // Setting the same field again does nothing and raises no change.
    if (f == field_) return;
    field_ = f;
    if (f) {
        fieldName_ = f->FieldName();
        if (TCustomDBGridEh* g = GetGrid()) f->FreeNotification(g);
    }
    // A default column that loses its field also forgets its name and every assigned value, and
    // restarts initWidth_ from the default width.
    if (IsDefaultColumn() && !f) {
        fieldName_.clear();
        RestoreDefaults();
        initWidth_ = Width();
    }
    Changed(false);
}

// No lookup happens while the grid loads or when the name is empty, so the field stays unbound
// until FindField is called.
void TColumnEh::SetFieldName(const std::string& v) {
    TField* f = nullptr;
    TCustomDBGridEh* g = GetGrid();
    if (g && !v.empty() && !g->GridLoading())
        if (TDataSet* ds = g->DataSet()) f = ds->FindField(v);
    // The name is set before SetField because SetField(nullptr) on a default column clears it. The
    // next line puts it back, so an unknown name such as "X" is kept even though no field matches
    // it.
    fieldName_ = v;
    SetField(f);
    if (!f) fieldName_ = v;
    initWidth_ = Width();
    Changed(false);
}

// --- values with fallbacks ---

TAlignment TColumnEh::Alignment() const {
    // An unassigned alignment follows the field, or left when there is none.
    if (IsAssigned(cvAlignment)) return alignment_;
    TField* f = Field();
    return f ? f->Alignment() : taLeftJustify;
}

void TColumnEh::SetAlignment(TAlignment v) {
    // A default column stores nothing itself: it writes the alignment to the field. With an
    // inactive link or no field, the call has no effect.
    if (IsDefaultColumn()) {
        TCustomDBGridEh* g = GetGrid();
        if (g && g->DataLink()->Active() && Field()) Field()->SetAlignment(v);
        return;
    }
    // Skips only a repeat of an assigned value; an equal but unassigned value still sets the flag.
    if (IsAssigned(cvAlignment) && v == alignment_) return;
    alignment_ = v;
    SetAssigned(cvAlignment);
    Changed(false);
}

// A flag that falls back on the grid's default values until it is set; the
// flags that show in the cells redraw the column when set.
#define TV_DEFVALUE_BOOL(Name, member, flag, redraws)                                                                  \
    bool TColumnEh::Name() const {                                                                                     \
        if (IsAssigned(flag)) return member;                                                                           \
        TColumnDefValuesEh* d = DefValues();                                                                           \
        return d && d->Name();                                                                                         \
    }                                                                                                                  \
    void TColumnEh::Set##Name(bool v) {                                                                                \
        member = v;                                                                                                    \
        SetAssigned(flag);                                                                                             \
        if (redraws) Changed(false);                                                                                   \
    }

// Each line expands to a getter that falls back on the grid's column default values (false outside
// a grid) and a setter that always sets the flag. Only AlwaysShowEditButton, EndEllipsis and
// HighlightRequired raise Changed.
TV_DEFVALUE_BOOL(AlwaysShowEditButton, alwaysShowEditButton_, cvAlwaysShowEditButton, true)
TV_DEFVALUE_BOOL(AutoDropDown, autoDropDown_, cvAutoDropDown, false)
TV_DEFVALUE_BOOL(DblClickNextVal, dblClickNextVal_, cvDblClickNextVal, false)
TV_DEFVALUE_BOOL(DropDownShowTitles, dropDownShowTitles_, cvDropDownShowTitles, false)
TV_DEFVALUE_BOOL(DropDownSizing, dropDownSizing_, cvDropDownSizing, false)
TV_DEFVALUE_BOOL(EndEllipsis, endEllipsis_, cvEndEllipsis, true)
TV_DEFVALUE_BOOL(HighlightRequired, highlightRequired_, cvHighlightRequired, true)
TV_DEFVALUE_BOOL(ToolTips, toolTips_, cvToolTips, false)
#undef TV_DEFVALUE_BOOL

void TColumnEh::SetAutoFitColWidth(bool v) {
    // The saved initial width is applied only while the grid auto-fits column widths and is
    // neither loading nor being designed.
    autoFitColWidth_ = v;
    TCustomDBGridEh* g = GetGrid();
    if (g && g->AutoFitColWidths() && !g->GridLoading() && !g->GridDesigning()) SetWidth(initWidth_);
    Changed(false);
}

TBiDiMode TColumnEh::BiDiMode() const {
    // Falls back on the grid's mode, left-to-right outside a grid.
    if (IsAssigned(cvBiDiMode)) return biDiMode_;
    TCustomDBGridEh* g = GetGrid();
    return g ? g->BiDiMode() : bdLeftToRight;
}

void TColumnEh::SetBiDiMode(TBiDiMode v) {
    biDiMode_ = v;
    SetAssigned(cvBiDiMode);
    Changed(false);
}

void TColumnEh::SetButtonStyle(TColumnButtonStyleEh v) {
    if (v == buttonStyle_) return;
    buttonStyle_ = v;
    Changed(false);
}

bool TColumnEh::Checkboxes() const {
    // Unassigned, the column shows checkboxes exactly when its field is boolean.
    if (IsAssigned(cvCheckboxes)) return checkboxes_;
    TField* f = Field();
    return f && f->DataType() == ftBoolean;
}

void TColumnEh::SetCheckboxes(bool v) {
    checkboxes_ = v;
    SetAssigned(cvCheckboxes);
    Changed(false);
}

TColor TColumnEh::Color() const {
    // Falls back on the grid's color, clWindow outside a grid.
    if (IsAssigned(cvColor)) return color_;
    TCustomDBGridEh* g = GetGrid();
    return g ? g->Color() : clWindow;
}

void TColumnEh::SetColor(TColor v) {
    if (IsAssigned(cvColor) && v == color_) return;
    color_ = v;
    SetAssigned(cvColor);
    Changed(false);
}

void TColumnEh::SetDisplayFormat(const std::string& v) {
    if (v == displayFormat_) return;
    displayFormat_ = v;
    Changed(false);
}

void TColumnEh::SetDropDownWidth(int v) {
    if (v == dropDownWidth_) return;
    dropDownWidth_ = v;
    Changed(false);
}

void TColumnEh::SetEditMask(const std::string& v) {
    if (v == editMask_) return;
    editMask_ = v;
    Changed(false);
}

TFont* TColumnEh::DefaultFont() const {
    // The grid's font, or null outside a grid.
    TCustomDBGridEh* g = GetGrid();
    return g ? g->Font() : nullptr;
}

// Copies the grid's font into the column's own font. fontCopying_ makes FontChanged ignore the
// change event that Assign raises, so the copy is not taken as a setting of the column. An equal
// font is skipped, so no change event fires.
void TColumnEh::RefreshDefaultFont() const {
    TFont* def = DefaultFont();
    if (!def || def == font_.get() || font_->Equals(def)) return;
    fontCopying_ = true;
    font_->Assign(def);
    fontCopying_ = false;
}

TFont* TColumnEh::Font() const {
    // An unassigned font is refreshed on each read and so follows changes of the grid's font.
    if (!IsAssigned(cvFont)) RefreshDefaultFont();
    return font_.get();
}

void TColumnEh::SetFont(TFont* v) {
    // Assign's change event normally sets the flag through FontChanged; the explicit SetAssigned
    // also covers an Assign that raises no event.
    font_->Assign(v);
    SetAssigned(cvFont);
}

void TColumnEh::FontChanged(TObject*) {
    // Changes made by RefreshDefaultFont are ignored here.
    if (fontCopying_) return;
    SetAssigned(cvFont);
    // The title's default font follows the grid, not this column; a column
    // outside a grid gives its title its own font.
    if (title_ && !IsAssigned(cvTitleFont)) title_->Font();
    Changed(true);
}

void TColumnEh::SetHideDuplicates(bool v) {
    if (v == hideDuplicates_) return;
    hideDuplicates_ = v;
    Changed(false);
}

// Moves the change link from the previous list to the new one; a null list only detaches it. The
// grid is registered for the new list's free notice.
void TColumnEh::SetImageList(TCustomImageList* v) {
    // A list being freed let go of the link first and is only a component by
    // now: it is not called (its free notice clears it here).
    if (TCustomImageList* old = imageChangeLink_->Sender()) old->UnRegisterChanges(imageChangeLink_.get());
    imageList_ = v;
    if (v) {
        v->RegisterChanges(imageChangeLink_.get());
        if (TCustomDBGridEh* g = GetGrid()) v->FreeNotification(g);
    }
    Repaint();
}

// Falls back on the grid's IME mode, imDontCare outside a grid.
TImeMode TColumnEh::ImeMode() const {
    if (IsAssigned(cvImeMode)) return imeMode_;
    TCustomDBGridEh* g = GetGrid();
    return g ? g->ImeMode() : imDontCare;
}

// Before the flag is set, only a value that differs from the inherited one is stored, so setting
// the grid's own mode keeps the column following the grid. Once assigned, any value is stored.
// Changed is raised either way.
void TColumnEh::SetImeMode(TImeMode v) {
    if (IsAssigned(cvImeMode) || v != ImeMode()) {
        imeMode_ = v;
        SetAssigned(cvImeMode);
    }
    Changed(false);
}

// Falls back on the grid's IME name, empty outside a grid.
std::string TColumnEh::ImeName() const {
    if (IsAssigned(cvImeName)) return imeName_;
    TCustomDBGridEh* g = GetGrid();
    return g ? g->ImeName() : std::string();
}

// Same rule as SetImeMode: an unassigned name equal to the inherited one stays unassigned.
void TColumnEh::SetImeName(const std::string& v) {
    if (IsAssigned(cvImeName) || v != ImeName()) {
        imeName_ = v;
        SetAssigned(cvImeName);
    }
    Changed(false);
}

// Created empty on first use; the member is mutable so const callers can create it.
TStrings* TColumnEh::KeyList() const {
    if (!keyList_) keyList_ = std::make_unique<TStringList>();
    return keyList_.get();
}

void TColumnEh::SetKeyList(TStrings* v) {
    // A null list frees the key list, without a repaint.
    if (!v) {
        keyList_.reset();
        return;
    }
    KeyList()->Assign(v);
    Repaint();
}

TStrings* TColumnEh::PickList() const {
    if (!pickList_) pickList_ = std::make_unique<TStringList>();
    return pickList_.get();
}

void TColumnEh::SetPickList(TStrings* v) {
    // A null list frees the pick list. Neither branch repaints.
    if (!v) {
        pickList_.reset();
        return;
    }
    PickList()->Assign(v);
}

TTextLayout TColumnEh::Layout() const {
    // Falls back on the default values' layout, tlTop outside a grid.
    if (IsAssigned(cvLayout)) return layout_;
    TColumnDefValuesEh* d = DefValues();
    return d ? d->Layout() : tlTop;
}

void TColumnEh::SetLayout(TTextLayout v) {
    layout_ = v;
    SetAssigned(cvLayout);
    Changed(false);
}

std::string TColumnEh::LookupDisplayFields() const {
    // Unassigned, a lookup field supplies its result field, and any other field supplies an empty
    // string.
    if (IsAssigned(cvLookupDisplayFields)) return lookupDisplayFields_;
    TField* f = Field();
    return f && f->Lookup() ? f->LookupResultField() : std::string();
}

void TColumnEh::SetLookupDisplayFields(const std::string& v) {
    // Same assignment rule as SetImeMode. The drop-down list, if already built, gets the resulting
    // display fields.
    if (IsAssigned(cvLookupDisplayFields) || v != LookupDisplayFields()) {
        lookupDisplayFields_ = v;
        SetAssigned(cvLookupDisplayFields);
    }
    if (dataList_) dataList_->SetListFieldName(LookupDisplayFields());
    Changed(false);
}

void TColumnEh::SetMaxWidth(int v) {
    // A value of 0 or less means no limit; a positive limit shrinks a wider current width at once.
    maxWidth_ = v;
    if (v > 0 && Width() > v) SetWidth(v);
}

void TColumnEh::SetMinWidth(int v) {
    // A positive minimum widens a narrower current width at once.
    minWidth_ = v;
    if (v > 0 && Width() < v) SetWidth(v);
}

void TColumnEh::SetNotInKeyListIndex(int v) {
    if (v == notInKeyListIndex_) return;
    notInKeyListIndex_ = v;
    Repaint();
}

void TColumnEh::SetPopupMenu(TPopupMenu* v) {
    // The grid is registered for the menu's free notice.
    popupMenu_ = v;
    if (v)
        if (TCustomDBGridEh* g = GetGrid()) v->FreeNotification(g);
}

bool TColumnEh::ReadOnly() const {
    // Unassigned, the column is read-only when its grid or its field is.
    if (IsAssigned(cvReadOnly)) return readOnly_;
    TCustomDBGridEh* g = GetGrid();
    TField* f = Field();
    return (g && g->ReadOnly()) || (f && f->ReadOnly());
}

void TColumnEh::SetReadOnly(bool v) {
    TCustomDBGridEh* g = GetGrid();
    // A default column with an active link and a field passes the flag to the field and stores
    // nothing.
    if (IsDefaultColumn() && g && g->DataLink()->Active() && Field()) {
        Field()->SetReadOnly(v);
        return;
    }
    if (IsAssigned(cvReadOnly) && v == readOnly_) return;
    readOnly_ = v;
    SetAssigned(cvReadOnly);
    Changed(false);
}

void TColumnEh::SetShowImageAndText(bool v) {
    if (v == showImageAndText_) return;
    showImageAndText_ = v;
    Changed(false);
}

// Copies the given filter's settings into the column's own filter object.
void TColumnEh::SetSTFilter(TSTColumnFilterEh* v) { stFilter_->Assign(v); }

void TColumnEh::SetVisible(bool v) {
    if (v == visible_) return;
    visible_ = v;
    // Visibility changes are raised with Changed(true), unlike most setters here, which pass
    // false.
    Changed(true);
}

// --- width ---

int TColumnEh::DefaultWidth() const {
    // Gives a width in pixels for the field's DisplayWidth in characters. For example, with "0" 7
    // pixels wide, no overhang and DisplayWidth 10: (7 - 0) * 10 + 0 + 4 = 74. It is 64 outside a
    // grid, and the grid's default column width when there is no field.
    TCustomDBGridEh* g = GetGrid();
    if (!g) return 64;
    TField* f = Field();
    if (!f) return g->DefaultColWidth();
    DigitMetrics m = MeasureDigit(Font());
    return (m.zero - m.tm.tmOverhang) * f->DisplayWidth() + m.tm.tmOverhang + 4;
}

// An unassigned width is recomputed from the field and font on every read.
int TColumnEh::Width() const { return IsAssigned(cvWidth) ? width_ : DefaultWidth(); }

void TColumnEh::SetWidth(int w) {
    TCustomDBGridEh* g = GetGrid();
    // A default column passes the width back to the field as characters, which reverses
    // DefaultWidth. With w 74, average char width 6, no overhang and "0" 7 wide: (74 + 3 - 0 - 3)
    // / 7 = 10.
    if (IsDefaultColumn()) {
        if (g && g->HandleAllocated() && Field() && w >= 0) {
            DigitMetrics m = MeasureDigit(Font());
            if (m.zero > 0) Field()->SetDisplayWidth((w + m.tm.tmAveCharWidth / 2 - m.tm.tmOverhang - 3) / m.zero);
        }
        // An unassigned width is left to follow the field when there is no grid or the grid is in
        // a link layout change.
        if (!(g && !g->InLinkLayoutChange()) && !IsAssigned(cvWidth)) return;
    }
    // A width is stored once it is assigned or differs from the default; -1 is never stored. The
    // maximum is applied before the minimum, so a minimum above the maximum wins.
    if ((IsAssigned(cvWidth) || w != DefaultWidth()) && w != -1) {
        width_ = w;
        SetAssigned(cvWidth);
        if (maxWidth_ > 0 && width_ > maxWidth_) width_ = maxWidth_;
        if (minWidth_ > 0 && width_ < minWidth_) width_ = minWidth_;
    }
    Changed(false);
}

// Same order as SetWidth: max 50, min 80 and w 100 give 50, then 80.
int TColumnEh::ClampWidth(int w) const {
    if (maxWidth_ > 0 && maxWidth_ < w) w = maxWidth_;
    if (minWidth_ > 0 && w < minWidth_) w = minWidth_;
    return w;
}

bool TColumnEh::WordWrap() const {
    // Unassigned, word wrap is on only for string, memo, formatted memo and wide string fields.
    if (IsAssigned(cvWordWrap)) return wordWrap_;
    TField* f = Field();
    if (!f) return false;
    switch (f->DataType()) {
    case ftString:
    case ftMemo:
    case ftFmtMemo:
    case ftWideString: return true;
    default: return false;
    }
}

void TColumnEh::SetWordWrap(bool v) {
    // Values set while the grid loads are stored even when they equal the default. This keeps the
    // flag that the stored WordWrap property relies on.
    if (IsAssigned(cvWordWrap) || v != WordWrap() || GridLoading()) {
        wordWrap_ = v;
        SetAssigned(cvWordWrap);
    }
    Changed(false);
}

// --- kinds and cell values ---

int TColumnEh::GetColumnType() const {
    // The tests run in order and the first match wins. For example, a column with both lists and
    // an image list, with ShowImageAndText off, is ctKeyImageList, not ctKeyPickList.
    if (Checkboxes()) return ctCheckboxes;
    TField* f = Field();
    if (f && f->FieldKind() == fkLookup) return ctLookupField;
    if (!PickListEmpty() && KeyListEmpty()) return ctPickList;
    if (imageList_ && !showImageAndText_) return ctKeyImageList;
    if (!KeyListEmpty() && !PickListEmpty()) return ctKeyPickList;
    return ctCommon;
}

std::string TColumnEh::DisplayText() const {
    // Collects the text through AppendDisplayText.
    std::string text;
    AppendDisplayText(text);
    return text;
}

void TColumnEh::AppendDisplayText(std::string& out) const {
    TField* f = Field();
    // No field, or an image-only column, adds nothing.
    if (!f || (imageList_ && GetColumnType() == ctKeyImageList)) return;
    // The field's text is looked up in KeyList and the pick entry at the same index is shown. With
    // KeyList "1","2" and PickList "One","Two", text "2" shows "Two". Text "3" with
    // NotInKeyListIndex 0 shows "One". With no valid index, nothing is shown.
    if (!KeyListEmpty()) {
        int i = IndexOfText(keyList_.get(), f->Text());
        int picks = pickList_ ? pickList_->Count() : 0;
        if (i >= 0 && i < picks)
            out += pickList_->Strings(i);
        else if (notInKeyListIndex_ >= 0 && notInKeyListIndex_ < picks)
            out += pickList_->Strings(notInKeyListIndex_);
        return;
    }
    // Exports ask this of every cell: the grid is looked up only for a memo.
    if (f->DataType() == ftMemo) {
        TCustomDBGridEh* g = GetGrid();
        if (g && g->DrawMemoText()) {
            out += f->AsString();
            return;
        }
    }
    // Every other case goes through the column's display format.
    FormatFieldText(f, displayFormat_, out);
}

// An empty format gives the field's own display text. With a format, null adds nothing, numbers go
// through FormatFloat and dates through FormatDateTime, and other types add nothing.
void FormatFieldText(TField* field, const std::string& format, std::string& out) {
    if (format.empty()) {
        field->AppendDisplayText(out);
        return;
    }
    if (field->IsNull()) return;
    if (IsNumericType(field->DataType()))
        out += FormatFloat(format, field->AsFloat());
    else if (IsDateTimeType(field->DataType()))
        out += FormatDateTime(format, field->AsDateTime());
}

// A null field value is grayed and a boolean field maps directly. Otherwise KeyList entry 0 lists
// the checked texts and entry 1 the unchecked ones, each as ';'-separated alternatives. With
// KeyList "Y;1","N;0", text "0" is unchecked. A single entry gives only checked or grayed, and an
// empty list gives grayed.
TCheckBoxState TColumnEh::GetCheckboxState() const {
    TField* f = Field();
    if (!f) return cbUnchecked;
    if (f->IsNull()) return cbGrayed;
    if (f->DataType() == ftBoolean) return f->AsBoolean() ? cbChecked : cbUnchecked;
    if (!keyList_ || keyList_->Count() < 2) {
        if (keyList_ && keyList_->Count() == 1 && KeyEntryMatches(keyList_->Strings(0), f->Text())) return cbChecked;
        return cbGrayed;
    }
    std::string text = f->Text();
    if (KeyEntryMatches(keyList_->Strings(0), text)) return cbChecked;
    if (KeyEntryMatches(keyList_->Strings(1), text)) return cbUnchecked;
    return cbGrayed;
}

// Grayed clears the field. Otherwise the first alternative of the matching key entry is written:
// checked with "Y;1" writes "Y". A missing entry writes empty text.
void TColumnEh::ApplyCheckboxState(TCheckBoxState s) {
    TField* f = Field();
    if (!f) return;
    if (s == cbGrayed) {
        f->Clear();
        return;
    }
    if (f->DataType() == ftBoolean) {
        f->SetAsBoolean(s == cbChecked);
        return;
    }
    std::string text;
    if (s == cbChecked && keyList_ && keyList_->Count() > 0) text = keyList_->Strings(0);
    if (s == cbUnchecked && keyList_ && keyList_->Count() > 1) text = keyList_->Strings(1);
    std::size_t cut = text.find(';');
    if (cut != std::string::npos) text.erase(cut);
    f->SetText(text);
}

// The field's text is looked up in KeyList, else in PickList; a numeric field gives
// NumericImageIndex instead. Any -1 becomes NotInKeyListIndex, but a column without a field
// returns -1 directly.
int TColumnEh::GetImageIndex() const {
    TField* f = Field();
    if (!f) return -1;
    int r;
    if (!KeyListEmpty())
        r = IndexOfText(keyList_.get(), f->Text());
    else if (!PickListEmpty())
        r = IndexOfText(pickList_.get(), f->Text());
    else if (IsNumericStepType(f->DataType()))
        r = NumericImageIndex(f);
    else
        r = -1;
    return r == -1 ? notInKeyListIndex_ : r;
}

// Row and column are -1 and the state is empty; every other value is read from the field's current
// record and the column's settings.
void TColumnEh::FillColCellParams(TColCellParamsEh* p) const {
    p->Row = -1;
    p->Col = -1;
    p->State = {};
    p->SetFont(Font());
    p->Background = Color();
    p->Alignment = Alignment();
    p->ImageIndex = GetImageIndex();
    p->Text = DisplayText();
    p->CheckboxState = GetCheckboxState();
    p->ReadOnly = ReadOnly();
}

void TColumnEh::GetColCellParams(bool editMode, TColCellParamsEh* params) {
    // Without a handler the params are passed through unchanged.
    if (OnGetCellParams) OnGetCellParams(this, editMode, params);
}

// Right-to-left alignment needs bdRightToLeft, while right-to-left reading accepts any mode other
// than left-to-right; both need a Middle East locale.
bool TColumnEh::UseRightToLeftAlignment() const { return SysLocale().MiddleEast && BiDiMode() == bdRightToLeft; }
bool TColumnEh::UseRightToLeftReading() const { return SysLocale().MiddleEast && BiDiMode() != bdLeftToRight; }

TDataSet* TColumnEh::FieldLookupDataSet() const {
    TField* f = Field();
    return f ? f->LookupDataSet() : nullptr;
}

TDataSet* TColumnEh::ListDataSet() const {
    // The drop-down box's own list source wins over the lookup field's dataset.
    if (TDataSource* s = dropDownBox_->ListSource()) return s->DataSet();
    return FieldLookupDataSet();
}

// --- the drop-down grid ---

void TColumnEh::SetDropDownBox(TColumnDropDownBoxEh* v) { dropDownBox_->Assign(v); }

// Built on the first call and owned by the column. Each event is forwarded to the column's handler
// of the same kind when one is set. GetGridOptions reads this list only after it exists.
TPopupDataGridEh* TColumnEh::DropDownDataList() {
    if (dataList_) return dataList_.get();
    dataList_ = std::make_unique<TPopupDataGridEh>(nullptr);
    TPopupDataGridEh* list = dataList_.get();
    list->SetName("DataList");
    list->SetVisible(false);
    list->SetParentCtl3D(false);
    list->SetCtl3D(true);
    list->SetSpecRow(dropDownSpecRow_.get());
    list->OnCheckButton = [this](TObject* s, int aCol, TColumnEh* c, bool& enabled) {
        if (OnDropDownBoxCheckButton) OnDropDownBoxCheckButton(s, aCol, c, enabled);
    };
    list->OnDrawColumnCell = [this](TObject* s, const win::RECT& r, int dataCol, TColumnEh* c, TGridDrawState st) {
        if (OnDropDownBoxDrawColumnCell) OnDropDownBoxDrawColumnCell(s, r, dataCol, c, st);
    };
    list->OnGetCellParams = [this](TObject* s, TColumnEh* c, TFont* f, TColor& bg, TGridDrawState st) {
        if (OnDropDownBoxGetCellParams) OnDropDownBoxGetCellParams(s, c, f, bg, st);
    };
    // Without a handler of its own the list sorts as any grid does.
    list->OnSortMarkingChanged = [this, list](TObject* s) {
        if (OnDropDownBoxSortMarkingChanged)
            OnDropDownBoxSortMarkingChanged(s);
        else
            list->DataServiceApplySorting();
    };
    list->OnTitleBtnClick = [this](TObject* s, int aCol, TColumnEh* c) {
        if (OnDropDownBoxTitleBtnClick) OnDropDownBoxTitleBtnClick(s, aCol, c);
    };
    return list;
}

void TColumnEh::RegisterFreeNotification(TComponent* component) {
    // Nothing happens outside a grid or for a null component.
    if (TCustomDBGridEh* g = GetGrid(); g && component) component->FreeNotification(g);
}

TDBLookupGridEhOptions TColumnEh::GetGridOptions() {
    // Before the list is built, only column lines are reported; SetGridOptions builds the list.
    return dataList_ ? dataList_->LookupOptions() : TDBLookupGridEhOptions{dlgColLinesEh};
}

void TColumnEh::SetGridOptions(TDBLookupGridEhOptions options) { DropDownDataList()->SetLookupOptions(options); }

void TColumnEh::DropDownBoxChanged() {
    // The spec row is set on the list again after the change.
    Changed(false);
    if (dataList_) dataList_->SetSpecRow(dropDownSpecRow_.get());
}

// --- editing ---

bool TColumnEh::OperationsAllowEdit() const {
    // Outside a grid, editing is allowed. Otherwise it needs the update operation, a dataset in
    // insert state, or an empty dataset that allows insert or append.
    TCustomDBGridEh* g = GetGrid();
    if (!g) return true;
    TDataSet* ds = g->DataSet();
    auto ops = g->AllowedOperations();
    if (ops.Contains(alopUpdateEh)) return true;
    if (ds && ds->State() == dsInsert) return true;
    if (ds && ds->IsEmpty() && (ops.Contains(alopInsertEh) || ops.Contains(alopAppendEh))) return true;
    return false;
}

bool TColumnEh::FieldWritable() const {
    // A lookup field counts as writable when FieldsCanModify accepts its key fields; a lookup with
    // no key names or no dataset is not writable.
    TField* f = Field();
    if (!f) return false;
    if (f->FieldKind() == fkLookup) {
        if (f->KeyFields().empty() || !f->DataSet()) return false;
        std::vector<TField*> keys = f->DataSet()->GetFieldList(f->KeyFields());
        return FieldsCanModify(keys);
    }
    return f->CanModify();
}

bool TColumnEh::CanModify(bool startEdit) {
    // Grid and link checks come first, then the column, field and allowed operations. A blob is
    // editable only through an OnSetText handler, or as a memo shown as text. With startEdit, the
    // result of putting the link into edit mode is returned.
    TCustomDBGridEh* g = GetGrid();
    if (g && (g->ReadOnly() || !g->DataLink()->Active() || g->DataLink()->ReadOnly())) return false;
    if (ReadOnly() || !Field() || !FieldWritable()) return false;
    TField* f = Field();
    bool memoShown = g && g->DrawMemoText() && f->DataType() == ftMemo;
    if (f->IsBlob() && !f->OnSetText && !memoShown) return false;
    if (!OperationsAllowEdit()) return false;
    if (startEdit && g) return g->DataLink()->Edit();
    return true;
}

void TColumnEh::WriteCellValue(const std::string& text, const Variant& value, bool useText) {
    // OnUpdateData may change the text or value, or set handled to do the write itself. A shown
    // memo gets the raw string, other text goes through SetText, a lookup field writes its key
    // fields, and anything else gets the value. The MRU list gets the text afterwards, which is
    // empty for value writes from StepValue.
    TCustomDBGridEh* g = GetGrid();
    if (!g) return;
    std::string t = text;
    Variant v = value;
    bool handled = false;
    if (OnUpdateData) OnUpdateData(this, t, v, useText, handled);
    if (handled) return;
    TField* f = Field();
    if (!f) return;
    if (useText) {
        if (g->DrawMemoText() && f->DataType() == ftMemo)
            f->SetAsString(t);
        else
            f->SetText(t);
    } else if (f->FieldKind() == fkLookup && !f->KeyFields().empty()) {
        f->DataSet()->SetFieldValues(f->KeyFields(), v);
    } else {
        f->SetValue(v);
    }
    if (mruList_->Active() && mruList_->AutoAdd() && g->InplaceEditorVisible()) mruList_->AddText(t);
}

void TColumnEh::StepValue(double step) {
    // Runs only when every CanModify check passes and the link enters edit mode. List kinds move
    // one entry, forward only when step is exactly 1; numeric fields add step.
    TCustomDBGridEh* g = GetGrid();
    if (!g || g->ReadOnly() || !g->DataLink()->Active() || g->DataLink()->ReadOnly()) return;
    if (ReadOnly() || !FieldWritable() || !OperationsAllowEdit()) return;
    if (!g->DataLink()->Edit()) return;
    TField* f = Field();
    bool forward = step == 1;
    int kind = GetColumnType();
    // Moves one place and wraps. With 3 entries: forward from 2 gives 0 (wrapped), and forward
    // from -1 (text not found) gives 0 (wrapped); backward from 0 or -1 gives 2 (wrapped).
    auto cycle = [&](TStrings* list, int pos, bool& wrapped) {
        int n = list->Count();
        wrapped = false;
        if (forward) {
            if (pos < 0 || pos >= n - 1) {
                wrapped = true;
                return 0;
            }
            return pos + 1;
        }
        if (pos <= 0) {
            wrapped = true;
            return n - 1;
        }
        return pos - 1;
    };
    // Checked becomes unchecked; unchecked and grayed both become checked.
    if (kind == ctCheckboxes) {
        ApplyCheckboxState(GetCheckboxState() == cbChecked ? cbUnchecked : cbChecked);
    } else if ((kind == ctKeyPickList || kind == ctKeyImageList) && !KeyListEmpty()) {
        bool wrapped;
        int i = cycle(keyList_.get(), IndexOfText(keyList_.get(), f->Text()), wrapped);
        WriteCellValue({}, Variant(keyList_->Strings(i)), false);
    } else if (kind == ctPickList) {
        int pos = IndexOfText(pickList_.get(), f->Text());
        bool wrapped;
        int i = cycle(pickList_.get(), pos, wrapped);
        // A wrap, or a forward step from text not in the list, sets the text directly, bypassing
        // OnUpdateData and the MRU list.
        if (wrapped || (forward && pos < 0))
            f->SetText(pickList_->Strings(i));
        else
            WriteCellValue(pickList_->Strings(i), Variant(pickList_->Strings(i)), true);
    } else if (kind == ctLookupField) {
        // The list dataset is positioned on the current key (first record for a null key or a
        // failed Locate), then moved one record, wrapping at either end. The new record's key
        // values are written.
        TDataSet* list = ListDataSet();
        if (!list || !list->Active()) return;
        TDataSet* ds = f->DataSet();
        Variant key = ds->FieldValues(f->KeyFields());
        if (key.IsNull()) {
            list->First();
        } else {
            if (!list->Locate(f->LookupKeyFields(), key, {})) list->First();
            if (forward) {
                list->Next();
                if (list->Eof()) list->First();
            } else {
                list->Prior();
                if (list->Bof()) list->Last();
            }
        }
        WriteCellValue({}, list->FieldValues(f->LookupKeyFields()), false);
        // The cell shows the new record's text at once, not after the next lookup.
        if (TField* result = list->FindField(f->LookupResultField())) f->SetText(result->Text());
    } else if (IsNumericStepType(f->DataType())) {
        // A null value becomes 0. Integer types round the sum, so 5 with step -1 gives lround(4.0)
        // = 4. An EDatabaseError from the setter is caught here.
        try {
            if (f->IsNull())
                f->SetAsFloat(0);
            else if (f->DataType() == ftSmallint || f->DataType() == ftInteger || f->DataType() == ftWord)
                f->SetAsInteger(static_cast<int>(std::lround(f->AsInteger() + step)));
            else
                f->SetAsFloat(f->AsFloat() + step);
        } catch (const EDatabaseError&) {}
    }
}

TColumnFooterEh* TColumnEh::FooterForRow(int row) const {
    // Rows within Footers use their own footer; any other row, negative included, uses the single
    // Footer.
    if (row >= 0 && row < footers_->Count()) return footers_->Items(row);
    return footer_.get();
}

void TColumnEh::SyncFooterSums() {
    if (TCustomDBGridEh* g = GetGrid()) g->SumList()->SyncFooterSums();
}

// Non-flat, with a 17-pixel scroll bar width, a drop-down column with one visible button of width
// 0 gives 17 + 17 = 34. A flat grid uses FlatButtonDefaultWidth and adds 1 pixel per button.
int TColumnEh::EditButtonsWidth() const {
    TCustomDBGridEh* g = GetGrid();
    bool flat = g && g->Flat();
    int standard = flat ? FlatButtonDefaultWidth() : win::GetSystemMetrics(win::SM_CXVSCROLL);
    int width = 0;
    if (ColumnEditKind(const_cast<TColumnEh*>(this)) != ekPlainEh) width = flat ? standard + 1 : standard;
    for (int i = 0; i < editButtons_->Count(); ++i) {
        TEditButtonEh* b = editButtons_->ButtonAt(i);
        if (!b->Visible()) continue;
        width += b->Width() != 0 ? b->Width() : standard;
        if (flat) ++width;
    }
    return width;
}

void TColumnEh::OptimizeWidth() {
    // Asks the grid to fit just this column to its contents; nothing happens outside a grid.
    TCustomDBGridEh* g = GetGrid();
    if (!g) return;
    TColumnsEhList list;
    list.Add(this);
    g->FitColumnsToContents(list);
}

void TColumnEh::RestoreDefaults() {
    // The font flag is read before the flags are cleared, and its old value is what Changed
    // receives. The title is reset too. All values then fall back, and the font is copied from the
    // grid again. The pick and key lists are freed; width_ and the field name are left as they
    // are.
    bool fontAssigned = IsAssigned(cvFont);
    if (title_) title_->RestoreDefaults();
    assigned_ = {};
    RefreshDefaultFont();
    pickList_.reset();
    keyList_.reset();
    buttonStyle_ = cbsAuto;
    Changed(fontAssigned);
}

// A source that is not a column goes to the base Assign. BeginUpdate and EndUpdate bracket the
// copy, and EndUpdate also runs when it throws. After RestoreDefaults, values flagged in the
// source are copied through their setters, so unflagged ones keep following defaults; other
// members are copied directly.
void TColumnEh::Assign(TPersistent* source) {
    auto* s = dynamic_cast<TColumnEh*>(source);
    if (!s) return TCollectionItem::Assign(source);
    if (Collection()) Collection()->BeginUpdate();
    try {
        RestoreDefaults();
        // The field name is set first because a default column that ends up without a field runs
        // RestoreDefaults, which would clear any value copied before it.
        SetFieldName(s->FieldName());
        if (s->IsAssigned(cvColor)) SetColor(s->Color());
        if (s->IsAssigned(cvWidth)) SetWidth(s->Width());
        if (s->IsAssigned(cvFont)) SetFont(s->Font());
        if (s->IsAssigned(cvImeMode)) SetImeMode(s->ImeMode());
        if (s->IsAssigned(cvImeName)) SetImeName(s->ImeName());
        if (s->IsAssigned(cvAlignment)) SetAlignment(s->Alignment());
        if (s->IsAssigned(cvReadOnly)) SetReadOnly(s->ReadOnly());
        title_->Assign(s->Title());
        dropDownRows_ = s->dropDownRows_;
        buttonStyle_ = s->buttonStyle_;
        if (s->pickList_)
            SetPickList(s->pickList_.get());
        else
            pickList_.reset();
        popupMenu_ = s->popupMenu_;
        initWidth_ = s->initWidth_;
        autoFitColWidth_ = s->autoFitColWidth_;
        if (s->IsAssigned(cvWordWrap)) SetWordWrap(s->WordWrap());
        if (s->IsAssigned(cvEndEllipsis)) SetEndEllipsis(s->endEllipsis_);
        dropDownWidth_ = s->dropDownWidth_;
        if (s->IsAssigned(cvLookupDisplayFields)) SetLookupDisplayFields(s->LookupDisplayFields());
        if (s->IsAssigned(cvAutoDropDown)) SetAutoDropDown(s->autoDropDown_);
        if (s->IsAssigned(cvAlwaysShowEditButton)) SetAlwaysShowEditButton(s->alwaysShowEditButton_);
        footer_->Assign(s->Footer());
        if (s->keyList_)
            SetKeyList(s->keyList_.get());
        else
            keyList_.reset();
        if (s->IsAssigned(cvCheckboxes)) SetCheckboxes(s->checkboxes_);
        increment_ = s->increment_;
        if (s->IsAssigned(cvToolTips)) SetToolTips(s->toolTips_);
        footers_->Assign(s->Footers());
        tag_ = s->tag_;
        visible_ = s->visible_;
        // Goes through the setter so the change link moves to the source's image list.
        SetImageList(s->imageList_);
        notInKeyListIndex_ = s->notInKeyListIndex_;
        minWidth_ = s->minWidth_;
        maxWidth_ = s->maxWidth_;
        if (s->IsAssigned(cvDblClickNextVal)) SetDblClickNextVal(s->dblClickNextVal_);
        if (s->IsAssigned(cvDropDownSizing)) SetDropDownSizing(s->dropDownSizing_);
        if (s->IsAssigned(cvDropDownShowTitles)) SetDropDownShowTitles(s->dropDownShowTitles_);
        OnGetCellParams = s->OnGetCellParams;
        OnNotInList = s->OnNotInList;
        OnUpdateData = s->OnUpdateData;
        OnEditButtonClick = s->OnEditButtonClick;
        OnEditButtonDown = s->OnEditButtonDown;
        editButtons_->Assign(s->EditButtons());
        dropDownBox_->Assign(s->DropDownBox());
        mruList_->Assign(s->MRUList());
        displayFormat_ = s->displayFormat_;
        editMask_ = s->editMask_;
        showImageAndText_ = s->showImageAndText_;
        hideDuplicates_ = s->hideDuplicates_;
        if (s->IsAssigned(cvLayout)) SetLayout(s->layout_);
    } catch (...) {
        if (Collection()) Collection()->EndUpdate();
        throw;
    }
    if (Collection()) Collection()->EndUpdate();
}

// --- TDBGridColumnEh ---

void TDBGridColumnEh::Publish(TPublisher& p) { PublishSome(p, {}); }

// An empty name list publishes every property. Otherwise only the named ones are published, in the
// order of the code below.
void TDBGridColumnEh::PublishSome(TPublisher& p, std::initializer_list<std::string_view> names) {
    auto on = [names](std::string_view name) {
        return names.size() == 0 || std::find(names.begin(), names.end(), name) != names.end();
    };
    using C = TColumnEh;
    // A property is stored only when its flag is set and differs(c) holds, so an assigned value
    // equal to its fallback is not written. For example, a column assigned clWindow in a grid
    // whose color is clWindow stores no Color.
    auto flagDiffers = [](TColumnEhValue v, auto differs) {
        return [v, differs](TObject* o) {
            auto* c = static_cast<TColumnEh*>(o);
            return c->IsAssigned(v) && differs(c);
        };
    };
    if (on("Alignment"))
        p.Enum("Alignment", &C::Alignment, &C::SetAlignment, TAlignmentInfo)
            .StoredIf(flagDiffers(cvAlignment, [](TColumnEh* c) {
                TField* f = c->Field();
                return c->Alignment() != (f ? f->Alignment() : taLeftJustify);
            }));
    // Compares the getter with the default values' flag (false without a grid), the same fallback
    // as TV_DEFVALUE_BOOL.
    auto defValDiffers = [flagDiffers](TColumnEhValue v, bool (C::*get)() const,
                                       bool (TColumnDefValuesEh::*def)() const) {
        return flagDiffers(v, [get, def](TColumnEh* c) {
            TColumnDefValuesEh* d = c->DefValues();
            return (c->*get)() != (d && (d->*def)());
        });
    };
    if (on("AlwaysShowEditButton"))
        p.Boolean("AlwaysShowEditButton", &C::AlwaysShowEditButton, &C::SetAlwaysShowEditButton)
            .StoredIf(defValDiffers(cvAlwaysShowEditButton, &C::AlwaysShowEditButton,
                                    &TColumnDefValuesEh::AlwaysShowEditButton));
    if (on("AutoDropDown"))
        p.Boolean("AutoDropDown", &C::AutoDropDown, &C::SetAutoDropDown)
            .StoredIf(defValDiffers(cvAutoDropDown, &C::AutoDropDown, &TColumnDefValuesEh::AutoDropDown));
    if (on("AutoFitColWidth")) p.Boolean("AutoFitColWidth", &C::AutoFitColWidth, &C::SetAutoFitColWidth).Default(true);
    if (on("BiDiMode"))
        p.Enum("BiDiMode", &C::BiDiMode, &C::SetBiDiMode, TBiDiModeInfo).StoredIf([](TObject* o) {
            return static_cast<C*>(o)->IsAssigned(cvBiDiMode);
        });
    if (on("ButtonStyle"))
        p.Enum("ButtonStyle", &C::ButtonStyle, &C::SetButtonStyle, TColumnButtonStyleEhInfo).Default(cbsAuto);
    if (on("Checkboxes"))
        p.Boolean("Checkboxes", &C::Checkboxes, &C::SetCheckboxes).StoredIf([](TObject* o) {
            return static_cast<C*>(o)->IsAssigned(cvCheckboxes);
        });
    if (on("Color"))
        p.Integer("Color", &C::Color, &C::SetColor)
            .Idents(ColorIdents())
            .StoredIf(flagDiffers(cvColor, [](TColumnEh* c) {
                TCustomDBGridEh* g = c->GetGrid();
                return c->Color() != (g ? g->Color() : clWindow);
            }));
    if (on("DblClickNextVal"))
        p.Boolean("DblClickNextVal", &C::DblClickNextVal, &C::SetDblClickNextVal)
            .StoredIf(defValDiffers(cvDblClickNextVal, &C::DblClickNextVal, &TColumnDefValuesEh::DblClickNextVal));
    if (on("DisplayFormat")) p.String("DisplayFormat", &C::DisplayFormat, &C::SetDisplayFormat);
    if (on("DropDownRows")) p.Integer("DropDownRows", &C::DropDownRows, &C::SetDropDownRows).Default(7);
    if (on("DropDownShowTitles"))
        p.Boolean("DropDownShowTitles", &C::DropDownShowTitles, &C::SetDropDownShowTitles)
            .StoredIf(
                defValDiffers(cvDropDownShowTitles, &C::DropDownShowTitles, &TColumnDefValuesEh::DropDownShowTitles));
    if (on("DropDownSizing"))
        p.Boolean("DropDownSizing", &C::DropDownSizing, &C::SetDropDownSizing)
            .StoredIf(defValDiffers(cvDropDownSizing, &C::DropDownSizing, &TColumnDefValuesEh::DropDownSizing));
    if (on("DropDownBox")) p.Object("DropDownBox", &C::DropDownBox, &C::SetDropDownBox);
    if (on("DropDownSpecRow")) p.Object("DropDownSpecRow", &C::DropDownSpecRow, &C::SetDropDownSpecRow);
    if (on("DropDownWidth")) p.Integer("DropDownWidth", &C::DropDownWidth, &C::SetDropDownWidth).Default(0);
    if (on("EditButtons")) p.Collection("EditButtons", &C::EditButtons, &C::SetEditButtons);
    if (on("EditMask")) p.String("EditMask", &C::EditMask, &C::SetEditMask);
    if (on("EndEllipsis"))
        p.Boolean("EndEllipsis", &C::EndEllipsis, &C::SetEndEllipsis)
            .StoredIf(defValDiffers(cvEndEllipsis, &C::EndEllipsis, &TColumnDefValuesEh::EndEllipsis));
    if (on("FieldName")) p.String("FieldName", &C::FieldName, &C::SetFieldName);
    if (on("Font"))
        p.Object("Font", &C::Font, &C::SetFont).StoredIf([](TObject* o) {
            return static_cast<C*>(o)->IsAssigned(cvFont);
        });
    if (on("Footer")) p.Object("Footer", &C::Footer, &C::SetFooter);
    if (on("Footers")) p.Collection("Footers", &C::Footers, &C::SetFooters);
    if (on("HideDuplicates")) p.Boolean("HideDuplicates", &C::HideDuplicates, &C::SetHideDuplicates).Default(false);
    if (on("HighlightRequired"))
        p.Boolean("HighlightRequired", &C::HighlightRequired, &C::SetHighlightRequired)
            .StoredIf(
                defValDiffers(cvHighlightRequired, &C::HighlightRequired, &TColumnDefValuesEh::HighlightRequired));
    if (on("ImageList")) p.Component("ImageList", &C::ImageList, &C::SetImageList);
    if (on("ImeMode"))
        p.Enum("ImeMode", &C::ImeMode, &C::SetImeMode, TImeModeInfo).StoredIf(flagDiffers(cvImeMode, [](TColumnEh* c) {
            TCustomDBGridEh* g = c->GetGrid();
            return c->ImeMode() != (g ? g->ImeMode() : imDontCare);
        }));
    if (on("ImeName"))
        p.String("ImeName", &C::ImeName, &C::SetImeName).StoredIf(flagDiffers(cvImeName, [](TColumnEh* c) {
            TCustomDBGridEh* g = c->GetGrid();
            return c->ImeName() != (g ? g->ImeName() : std::string());
        }));
    // Stored only when the increment differs from 1.0.
    if (on("Increment"))
        p.Float("Increment", &C::Increment, &C::SetIncrement).StoredIf([](TObject* o) {
            return static_cast<C*>(o)->Increment() != 1.0;
        });
    // Stored only when KeyList is not empty.
    if (on("KeyList"))
        p.Strings("KeyList", &C::KeyList, &C::SetKeyList).StoredIf([](TObject* o) {
            return !static_cast<C*>(o)->KeyListEmpty();
        });
    if (on("Layout"))
        p.Enum("Layout", &C::Layout, &C::SetLayout, TTextLayoutInfo).StoredIf(flagDiffers(cvLayout, [](TColumnEh* c) {
            TColumnDefValuesEh* d = c->DefValues();
            return c->Layout() != (d ? d->Layout() : tlTop);
        }));
    if (on("LookupDisplayFields"))
        p.String("LookupDisplayFields", &C::LookupDisplayFields, &C::SetLookupDisplayFields)
            .StoredIf(flagDiffers(cvLookupDisplayFields, [](TColumnEh* c) {
                TField* f = c->Field();
                return c->LookupDisplayFields() != (f && f->Lookup() ? f->LookupResultField() : std::string());
            }));
    if (on("MaxWidth")) p.Integer("MaxWidth", &C::MaxWidth, &C::SetMaxWidth).Default(0);
    if (on("MinWidth")) p.Integer("MinWidth", &C::MinWidth, &C::SetMinWidth).Default(0);
    if (on("MRUList")) p.Object("MRUList", &C::MRUList, &C::SetMRUList);
    if (on("NotInKeyListIndex"))
        p.Integer("NotInKeyListIndex", &C::NotInKeyListIndex, &C::SetNotInKeyListIndex).Default(-1);
    if (on("PickList"))
        p.Strings("PickList", &C::PickList, &C::SetPickList).StoredIf([](TObject* o) {
            return !static_cast<C*>(o)->PickListEmpty();
        });
    if (on("PopupMenu")) p.Component("PopupMenu", &C::PopupMenu, &C::SetPopupMenu);
    if (on("ReadOnly"))
        p.Boolean("ReadOnly", &C::ReadOnly, &C::SetReadOnly).StoredIf(flagDiffers(cvReadOnly, [](TColumnEh* c) {
            TCustomDBGridEh* g = c->GetGrid();
            TField* f = c->Field();
            return c->ReadOnly() != ((g && g->ReadOnly()) || (f && f->ReadOnly()));
        }));
    if (on("ShowImageAndText"))
        p.Boolean("ShowImageAndText", &C::ShowImageAndText, &C::SetShowImageAndText).Default(false);
    if (on("STFilter")) p.Object("STFilter", &C::STFilter, &C::SetSTFilter);
    if (on("Tag")) p.Integer("Tag", &C::Tag, &C::SetTag).Default(0);
    if (on("Title")) p.Object("Title", &C::Title, &C::SetTitle);
    if (on("ToolTips"))
        p.Boolean("ToolTips", &C::ToolTips, &C::SetToolTips)
            .StoredIf(defValDiffers(cvToolTips, &C::ToolTips, &TColumnDefValuesEh::ToolTips));
    if (on("Visible")) p.Boolean("Visible", &C::Visible, &C::SetVisible).Default(true);
    // An assigned width equal to DefaultWidth is not stored.
    if (on("Width"))
        p.Integer("Width", &C::Width, &C::SetWidth).StoredIf(flagDiffers(cvWidth, [](TColumnEh* c) {
            return c->Width() != c->DefaultWidth();
        }));
    // Stored whenever it is assigned, even when it equals the field's default.
    if (on("WordWrap"))
        p.Boolean("WordWrap", &C::WordWrap, &C::SetWordWrap).StoredIf([](TObject* o) {
            return static_cast<C*>(o)->IsAssigned(cvWordWrap);
        });
    if (on("OnCheckDrawRequiredState")) p.Event("OnCheckDrawRequiredState", &C::OnCheckDrawRequiredState);
    if (on("OnDropDownBoxCheckButton")) p.Event("OnDropDownBoxCheckButton", &C::OnDropDownBoxCheckButton);
    if (on("OnDropDownBoxDrawColumnCell")) p.Event("OnDropDownBoxDrawColumnCell", &C::OnDropDownBoxDrawColumnCell);
    if (on("OnDropDownBoxGetCellParams")) p.Event("OnDropDownBoxGetCellParams", &C::OnDropDownBoxGetCellParams);
    if (on("OnDropDownBoxSortMarkingChanged"))
        p.Event("OnDropDownBoxSortMarkingChanged", &C::OnDropDownBoxSortMarkingChanged);
    if (on("OnDropDownBoxTitleBtnClick")) p.Event("OnDropDownBoxTitleBtnClick", &C::OnDropDownBoxTitleBtnClick);
    if (on("OnEditButtonClick")) p.Event("OnEditButtonClick", &C::OnEditButtonClick);
    if (on("OnEditButtonDown")) p.Event("OnEditButtonDown", &C::OnEditButtonDown);
    if (on("OnGetCellParams")) p.Event("OnGetCellParams", &C::OnGetCellParams);
    if (on("OnNotInList")) p.Event("OnNotInList", &C::OnNotInList);
    if (on("OnUpdateData")) p.Event("OnUpdateData", &C::OnUpdateData);
}

// --- TDBGridColumnsEh ---

TDBGridColumnsEh::TDBGridColumnsEh(TCustomDBGridEh* grid, TClass itemClass) : TCollection(itemClass), grid_(grid) {}

// The grid is the collection's owner.
TPersistent* TDBGridColumnsEh::GetOwner() const { return grid_; }

TColumnEh* TDBGridColumnsEh::AddDefaultColumn() {
    TColumnEh* c = Add();
    // Stored false marks the column as generated from the fields, and GetState reads the mark.
    c->SetStored(false);
    return c;
}

TColumnsStateEh TDBGridColumnsEh::GetState() const {
    // An empty collection, or one whose first column is not stored, counts as default.
    return Count() > 0 && Items(0)->Stored() ? csCustomized : csDefault;
}

void TColumnEh::ReleaseFilterValueList() { stFilter_->ReleaseValueList(); }

void TDBGridColumnsEh::ReleaseFilterValueLists() {
    // Each column's filter drops its value list.
    for (int i = 0; i < Count(); ++i) Items(i)->ReleaseFilterValueList();
}

void TDBGridColumnsEh::Update(TCollectionItem* item) {
    TCustomDBGridEh* g = grid_;
    // Ignored without a grid or while it loads.
    if (!g || g->GridLoading()) return;
    if (item) {
        auto* c = static_cast<TColumnEh*>(item);
        // The grid column is the item's index shifted by the indicator column; an index past
        // ColCount relays out the whole grid.
        int col = c->Index() + g->IndicatorOffset();
        if (col < g->ColCount()) {
            g->InvalidateGridColumn(col);
            if (!g->AutoFitColWidths() || g->GridDesigning()) {
                // A hidden column gets width -1 when column lines are on, and 0 otherwise. An
                // unchanged width still relays out a grid with multi-line titles.
                int target = c->Visible() ? c->Width() : (g->Options().Contains(dgColLines) ? -1 : 0);
                if (g->ColWidths(col) != target) {
                    g->SetColWidths(col, target);
                } else if (g->UseMultiTitle()) {
                    g->LayoutChanged();
                }
            } else if (g->ColWidths(col) != -1 && g->ColWidths(col) != 0) {
                // While the grid auto-fits, a changed width rescales the initial width, and the
                // next column absorbs the difference, with a floor of 0. With InitWidth 100, a
                // grid width of 80 and a new width of 120, now = 150 and the next column loses 50.
                int old = c->InitWidth();
                int now = static_cast<int>(std::llround(static_cast<double>(old) * c->Width() / g->ColWidths(col)));
                c->SetInitWidth(now);
                if (c->Index() < Count() - 1) {
                    TColumnEh* next = Items(c->Index() + 1);
                    next->SetInitWidth(std::max(0, next->InitWidth() + old - now));
                }
                g->LayoutChanged();
            }
        } else {
            g->LayoutChanged();
        }
    } else {
        // A null item means a change of the whole collection: the sort-marked list is rebuilt and
        // the grid relays out.
        g->RebuildSortMarkedList();
        g->LayoutChanged();
    }
    int sel = g->SelectedIndex();
    // A selected column that became hidden passes the selection to the first visible column.
    if (sel >= 0 && sel < Count() && !Items(sel)->Visible() && g->VisibleColumns().Count() > 0)
        g->SetSelectedIndex(g->VisibleColumns().Items(0)->Index());
    // The editor is invalidated only while no layout lock is held.
    if (g->LayoutLockCount() == 0) g->InvalidateEditor();
}

} // namespace tv
