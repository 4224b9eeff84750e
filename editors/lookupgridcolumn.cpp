/*
 * Supplies the lookup grid's column type and the special-row cell each column owns. A cell's text,
 * color and font follow the grid's special row until they are set on the cell itself, and assigned
 * flags record which values are the cell's own. The column publishes a chosen subset of the data
 * grid column's properties plus its cell. While the grid's data link is active, moving a default
 * column becomes a new ";" list of field names handed back to the grid, and the special row's cell
 * texts and the list field index move with it.
 */
#include "editors/lookupgridcolumn.h"

#include "core/properties.h"
#include "editors/lookupgrid.h"
#include "framework/data/dataset.h"
#include "framework/ui/graphics.h"

namespace tv {

namespace {

TDBLookupGridEh* LookupGridOf(const TColumnEh* c) { return dynamic_cast<TDBLookupGridEh*>(c->GetGrid()); }

// Moves item `from` of a ";" list to `to`.
std::string MoveListItem(const std::string& list, int from, int to) {
    // Splitting runs while pos <= size, so a trailing empty item survives: "a;b;" gives three
    // items and an empty list gives one empty item. Example: "a;b;c" moved from 0 to 2 erases "a"
    // to get [b,c], then inserts at 2, giving "b;c;a".
    std::vector<std::string> items;
    size_t pos = 0;
    while (pos <= list.size()) {
        size_t end = list.find(';', pos);
        if (end == std::string::npos) end = list.size();
        items.push_back(list.substr(pos, end - pos));
        pos = end + 1;
    }
    // A source index out of range returns the list unchanged; the target is clamped after the
    // erase, so a target past the end appends.
    if (from < 0 || from >= int(items.size())) return list;
    std::string item = items[size_t(from)];
    items.erase(items.begin() + from);
    to = std::clamp(to, 0, int(items.size()));
    items.insert(items.begin() + to, item);
    std::string out;
    for (size_t i = 0; i < items.size(); ++i) {
        if (i) out += ';';
        out += items[i];
    }
    return out;
}

} // namespace

// --- the special-row cell ------------------------------------------------------------------

TGridColumnSpecCellEh::TGridColumnSpecCellEh(TDBLookupGridColumnEh* column)
    : column_(column), font_(std::make_unique<TFont>()) {
    // A font change not made while copying from the special row marks the font as the cell's own,
    // and from then on reads stop following the special row.
    font_->OnChange = [this](TObject*) {
        if (!copyingFont_) fontAssigned_ = true;
    };
}

// Clears the handler before the font is destroyed, so no change notification during teardown
// reaches this cell.
TGridColumnSpecCellEh::~TGridColumnSpecCellEh() { font_->OnChange = nullptr; }

TPersistent* TGridColumnSpecCellEh::GetOwner() const { return column_; }

void TGridColumnSpecCellEh::Publish(TPublisher& p) {
    p.String("Text", &TGridColumnSpecCellEh::Text, &TGridColumnSpecCellEh::SetText)
        .Stored(&TGridColumnSpecCellEh::IsTextStored);
    p.Integer("Color", &TGridColumnSpecCellEh::Color, &TGridColumnSpecCellEh::SetColor)
        .Idents(ColorIdents())
        .Stored(&TGridColumnSpecCellEh::IsColorStored);
    p.Object("Font", &TGridColumnSpecCellEh::Font, &TGridColumnSpecCellEh::SetFont)
        .Stored(&TGridColumnSpecCellEh::IsFontStored);
}

std::string TGridColumnSpecCellEh::Text() const {
    // Text set on the cell wins; otherwise the grid's special row gives the text for this column's
    // index, and with no lookup grid it is empty.
    if (textAssigned_) return text_;
    TDBLookupGridEh* g = column_ ? LookupGridOf(column_) : nullptr;
    return g ? g->SpecRow()->CellText(column_->Index()) : std::string();
}

void TGridColumnSpecCellEh::SetText(const std::string& v) {
    if (textAssigned_ && v == text_) return;
    // A value equal to the inherited text is not stored, so the cell keeps following the special
    // row.
    if (!textAssigned_ && v == Text()) return;
    text_ = v;
    textAssigned_ = true;
}

TColor TGridColumnSpecCellEh::Color() const {
    if (colorAssigned_) return color_;
    TDBLookupGridEh* g = column_ ? LookupGridOf(column_) : nullptr;
    return g ? g->SpecRow()->Color() : clWindow;
}

void TGridColumnSpecCellEh::SetColor(TColor v) {
    // Setting the inherited color on an unassigned cell changes nothing; once assigned, any value
    // is stored.
    if (v == Color() && !colorAssigned_) return;
    color_ = v;
    colorAssigned_ = true;
}

TFont* TGridColumnSpecCellEh::Font() const {
    if (!fontAssigned_) {
        TDBLookupGridEh* g = column_ ? LookupGridOf(column_) : nullptr;
        // The special row's font is copied only when its handle differs, and copyingFont_ keeps
        // that copy from marking the font as assigned.
        if (g && g->SpecRow()->Font()->Handle() != font_->Handle()) {
            copyingFont_ = true;
            font_->Assign(g->SpecRow()->Font());
            copyingFont_ = false;
        }
    }
    return font_.get();
}

void TGridColumnSpecCellEh::Assign(TPersistent* source) {
    auto* c = dynamic_cast<TGridColumnSpecCellEh*>(source);
    if (!c) {
        TPersistent::Assign(source);
        return;
    }
    SetText(c->Text());
    SetColor(c->Color());
    // The font is taken over only when the source counts its font as stored.
    if (c->IsFontStored()) SetFont(c->Font());
}

// --- the column ----------------------------------------------------------------------------

TDBLookupGridColumnEh::TDBLookupGridColumnEh(TCollection* collection)
    : TColumnEh(collection), specCell_(std::make_unique<TGridColumnSpecCellEh>(this)) {}

TDBLookupGridColumnEh::~TDBLookupGridColumnEh() = default;

void TDBLookupGridColumnEh::Publish(TPublisher& p) {
    TDBGridColumnEh::PublishSome(
        p, {"Alignment", "AutoFitColWidth",   "Checkboxes", "Color",     "EndEllipsis",      "FieldName",
            "Font",      "ImageList",         "ImeMode",    "ImeName",   "KeyList",          "MaxWidth",
            "MinWidth",  "NotInKeyListIndex", "PickList",   "PopupMenu", "ShowImageAndText", "Tag",
            "Title",     "ToolTips",          "Visible",    "Width",     "OnGetCellParams"});
    p.Object("SpecCell", &TDBLookupGridColumnEh::SpecCell, &TDBLookupGridColumnEh::SetSpecCell);
}

void TDBLookupGridColumnEh::Assign(TPersistent* source) {
    TColumnEh::Assign(source);
    // Base properties go first; the special cell is copied only from another lookup grid column.
    if (auto* c = dynamic_cast<TDBLookupGridColumnEh*>(source)) specCell_->Assign(c->SpecCell());
}

// A default column keeps its width to itself: the list field's display width
// stays as it is.
void TDBLookupGridColumnEh::SetWidth(int v) {
    if (!IsDefaultColumn()) {
        TColumnEh::SetWidth(v);
        return;
    }
    // The stored flag is raised only for the base call and lowered again whether it returns or
    // throws, so the column stays marked as not stored.
    SetStored(true);
    try {
        TColumnEh::SetWidth(v);
    } catch (...) {
        SetStored(false);
        throw;
    }
    SetStored(false);
}

// Moving a column reorders the grid's list fields (and the special row's
// cells), never the dataset's fields.
void TDBLookupGridColumnEh::SetIndex(int index) {
    TDBLookupGridEh* g = LookupGridOf(this);
    int from = Index();
    // With no lookup grid, an inactive link, an unchanged index or an index out of range, the base
    // move runs and no list is touched.
    if (!g || !g->DataLink()->Active() || index == from || index < 0 || index >= Collection()->Count()) {
        TColumnEh::SetIndex(index);
        return;
    }
    TSpecRowEh* spec = g->SpecRow();
    if (!IsDefaultColumn()) {
        // A column that is not a default one carries only its special-row cell text along.
        spec->SetCellsText(MoveListItem(spec->CellsText(), from, index));
        TColumnEh::SetIndex(index);
        return;
    }
    // The layout stays locked for the rest of the method; the local guard unlocks it on every
    // exit, thrown ones included.
    g->LockLayout();
    struct Unlock {
        TDBLookupGridEh* g;
        ~Unlock() { g->UnlockLayout(); }
    } unlock{g};
    int listIndex = g->ListFieldIndex();
    // Keeps the list field index on the same column. Example: columns [A,B,C] with index 1 (B);
    // moving A from 0 to 2 lowers it to 0, matching [B,C,A]; moving C from 2 to 0 raises it to 2,
    // matching [C,A,B].
    if (listIndex == from) {
        listIndex = index;
    } else {
        if (from < listIndex) --listIndex;
        if (listIndex >= index) ++listIndex;
    }
    g->SetListFieldIndex(listIndex);
    spec->SetCellsText(MoveListItem(spec->CellsText(), from, index));
    SetStored(true);
    // The item is moved through the collection item's own SetIndex, skipping the column override,
    // with the stored flag raised around it.
    TCollectionItem::SetIndex(index);
    SetStored(false);
    // The field names, rebuilt in the new column order, become the grid's list field names.
    std::string names;
    for (int i = 0; i < Collection()->Count(); ++i) {
        if (i) names += ';';
        names += static_cast<TColumnEh*>(Collection()->Items(i))->FieldName();
    }
    g->SetListFieldName(names);
}

} // namespace tv
