/*
 * Implements a column's title. Each displayed property falls back to the grid's column defaults
 * until assigned; the caption falls back to the field's display name or the field name. Assigned
 * state lives in the owning column's flags, read through Assigned and set through Flag, so a title
 * without a column never counts as assigned. Sort markers and sort indexes are kept consistent
 * across every column of the grid and its SortMarkedColumns list, in single-sort or multi-sort
 * mode. Most setters report to the column through ColumnChanged.
 */
#include "grid/columntitle.h"

#include "framework/data/field.h"
#include "grid/dbgrideh.h"
#include "grid/gridunit.h"

namespace tv {

void TColumnTitleEh::Publish(TPublisher& p) {
    using C = TColumnTitleEh;
    p.Enum("Alignment", &C::Alignment, &C::SetAlignment, TAlignmentInfo).StoredIf([](TObject* o) {
        auto* t = static_cast<C*>(o);
        // Written only when assigned and different from the column defaults; an assigned taCenter
        // is dropped while the defaults also give taCenter.
        if (!t->Assigned(cvTitleAlignment)) return false;
        TColumnDefValuesEh* d = t->DefValues();
        return t->alignment_ != (d ? d->Title()->Alignment() : taLeftJustify);
    });
    p.String("Caption", &C::Caption, &C::SetCaption).StoredIf([](TObject* o) {
        auto* t = static_cast<C*>(o);
        if (!t->Assigned(cvTitleCaption)) return false;
        TField* f = t->column_ ? t->column_->Field() : nullptr;
        // The default caption is the field's display name, else the column's field name, else
        // empty.
        std::string def = f ? f->DisplayName() : (t->column_ ? t->column_->FieldName() : std::string());
        return t->caption_ != def;
    });
    p.Integer("Color", &C::Color, &C::SetColor).Idents(ColorIdents()).StoredIf([](TObject* o) {
        auto* t = static_cast<C*>(o);
        if (!t->Assigned(cvTitleColor)) return false;
        TColumnDefValuesEh* d = t->DefValues();
        return t->color_ != (d ? d->Title()->Color() : clBtnFace);
    });
    p.Boolean("EndEllipsis", &C::EndEllipsis, &C::SetEndEllipsis).StoredIf([](TObject* o) {
        auto* t = static_cast<C*>(o);
        TColumnDefValuesEh* d = t->DefValues();
        return t->Assigned(cvTitleEndEllipsis) && t->endEllipsis_ != (d && d->Title()->EndEllipsis());
    });
    // The font is stored whenever assigned, with no comparison against the default.
    p.Object("Font", &C::Font, &C::SetFont).StoredIf([](TObject* o) {
        return static_cast<C*>(o)->Assigned(cvTitleFont);
    });
    p.String("Hint", &C::Hint, &C::SetHint);
    p.Integer("ImageIndex", &C::ImageIndex, &C::SetImageIndex).Default(-1);
    p.Enum("Orientation", &C::Orientation, &C::SetOrientation, TTextOrientationEhInfo).StoredIf([](TObject* o) {
        auto* t = static_cast<C*>(o);
        TColumnDefValuesEh* d = t->DefValues();
        return t->Assigned(cvTitleOrientation) && t->orientation_ != (d ? d->Title()->Orientation() : tohHorizontal);
    });
    p.Integer("SortIndex", &C::SortIndex, &C::SetSortIndex).Default(0);
    p.Enum("SortMarker", &C::SortMarker, &C::SetSortMarker, TSortMarkerEhInfo).Default(smNoneEh);
    p.Boolean("TitleButton", &C::TitleButton, &C::SetTitleButton).StoredIf([](TObject* o) {
        auto* t = static_cast<C*>(o);
        TColumnDefValuesEh* d = t->DefValues();
        return t->Assigned(cvTitleButton) && t->titleButton_ != (d && d->Title()->TitleButton());
    });
    p.Boolean("ToolTips", &C::ToolTips, &C::SetToolTips).StoredIf([](TObject* o) {
        auto* t = static_cast<C*>(o);
        TColumnDefValuesEh* d = t->DefValues();
        return t->Assigned(cvTitleToolTips) && t->toolTips_ != (d && d->Title()->ToolTips());
    });
}

TColumnTitleEh::TColumnTitleEh(TColumnEh* column) : column_(column), font_(std::make_unique<TFont>()) {
    // The default font is copied before OnChange is hooked, so the copy doesn't flag the font as
    // assigned.
    if (TFont* def = DefaultFont()) font_->Assign(def);
    font_->OnChange = [this](TObject* s) { FontChanged(s); };
}

TColumnTitleEh::~TColumnTitleEh() = default;

TPersistent* TColumnTitleEh::GetOwner() const { return column_; }

bool TColumnTitleEh::Assigned(TColumnEhValue v) const { return column_ && column_->IsAssigned(v); }

void TColumnTitleEh::Flag(TColumnEhValue v) {
    if (column_) column_->SetAssigned(v);
}

void TColumnTitleEh::ColumnChanged(bool all) {
    if (column_) column_->ReportChanged(all);
}

TColumnDefValuesEh* TColumnTitleEh::DefValues() const { return column_ ? column_->DefValues() : nullptr; }

// The grid's title font, or the column's own font when the column has no grid.
TFont* TColumnTitleEh::DefaultFont() const {
    if (!column_) return nullptr;
    if (TCustomDBGridEh* g = column_->GetGrid()) return g->TitleFont();
    return column_->Font();
}

TAlignment TColumnTitleEh::Alignment() const {
    if (Assigned(cvTitleAlignment)) return alignment_;
    TColumnDefValuesEh* d = DefValues();
    return d ? d->Title()->Alignment() : taLeftJustify;
}

void TColumnTitleEh::SetAlignment(TAlignment v) {
    if (Assigned(cvTitleAlignment) && v == alignment_) return;
    alignment_ = v;
    Flag(cvTitleAlignment);
    ColumnChanged(false);
}

std::string TColumnTitleEh::Caption() const {
    if (Assigned(cvTitleCaption)) return caption_;
    // Without a column, caption_ is returned whether or not it was set.
    if (!column_) return caption_;
    if (TField* f = column_->Field()) return f->DisplayName();
    return column_->FieldName();
}

void TColumnTitleEh::SetCaption(const std::string& v) {
    // Default columns keep no caption: the text becomes the field's display label, and only when
    // the data link is active and a field exists; otherwise it is dropped.
    if (column_ && column_->IsDefaultColumn()) {
        TCustomDBGridEh* g = column_->GetGrid();
        TField* f = column_->Field();
        if (g && g->DataLink()->Active() && f) f->SetDisplayLabel(v);
        return;
    }
    if (Assigned(cvTitleCaption) && v == caption_) return;
    caption_ = v;
    Flag(cvTitleCaption);
    ColumnChanged(false);
}

TColor TColumnTitleEh::Color() const {
    if (Assigned(cvTitleColor)) return color_;
    TColumnDefValuesEh* d = DefValues();
    return d ? d->Title()->Color() : clBtnFace;
}

void TColumnTitleEh::SetColor(TColor v) {
    if (Assigned(cvTitleColor) && v == color_) return;
    color_ = v;
    Flag(cvTitleColor);
    ColumnChanged(false);
}

bool TColumnTitleEh::EndEllipsis() const {
    if (Assigned(cvTitleEndEllipsis)) return endEllipsis_;
    TColumnDefValuesEh* d = DefValues();
    return d && d->Title()->EndEllipsis();
}

void TColumnTitleEh::SetEndEllipsis(bool v) {
    if (Assigned(cvTitleEndEllipsis) && v == endEllipsis_) return;
    endEllipsis_ = v;
    Flag(cvTitleEndEllipsis);
    ColumnChanged(false);
}

TFont* TColumnTitleEh::Font() const {
    if (!Assigned(cvTitleFont)) {
        TFont* def = DefaultFont();
        // Re-syncs the unassigned font as footers do; the identity check skips the case where the
        // default is this very font.
        if (def && def != font_.get() && (!font_->Equals(def) || font_->Color() != def->Color())) {
            auto* self = const_cast<TColumnTitleEh*>(this);
            self->fontCopying_ = true;
            self->font_->Assign(def);
            self->fontCopying_ = false;
        }
    }
    return font_.get();
}

void TColumnTitleEh::SetFont(TFont* v) { font_->Assign(v); }

void TColumnTitleEh::FontChanged(TObject*) {
    if (fontCopying_) return;
    Flag(cvTitleFont);
    // A font change reports a full change (true), unlike the other setters.
    ColumnChanged(true);
}

void TColumnTitleEh::SetImageIndex(int v) {
    if (v == imageIndex_) return;
    imageIndex_ = v;
    // The image index sets no assigned flag and asks the grid for a relayout directly.
    if (column_)
        if (TCustomDBGridEh* g = column_->GetGrid()) g->LayoutChanged();
}

TTextOrientationEh TColumnTitleEh::Orientation() const {
    if (Assigned(cvTitleOrientation)) return orientation_;
    TColumnDefValuesEh* d = DefValues();
    return d ? d->Title()->Orientation() : tohHorizontal;
}

void TColumnTitleEh::SetOrientation(TTextOrientationEh v) {
    if (Assigned(cvTitleOrientation) && v == orientation_) return;
    orientation_ = v;
    Flag(cvTitleOrientation);
    ColumnChanged(false);
}

bool TColumnTitleEh::TitleButton() const {
    if (Assigned(cvTitleButton)) return titleButton_;
    TColumnDefValuesEh* d = DefValues();
    return d && d->Title()->TitleButton();
}

void TColumnTitleEh::SetTitleButton(bool v) {
    if (Assigned(cvTitleButton) && v == titleButton_) return;
    titleButton_ = v;
    Flag(cvTitleButton);
    ColumnChanged(false);
}

bool TColumnTitleEh::ToolTips() const {
    if (Assigned(cvTitleToolTips)) return toolTips_;
    TColumnDefValuesEh* d = DefValues();
    return d && d->Title()->ToolTips();
}

void TColumnTitleEh::SetToolTips(bool v) {
    if (Assigned(cvTitleToolTips) && v == toolTips_) return;
    toolTips_ = v;
    // Tool tips are flagged but no change is reported.
    Flag(cvTitleToolTips);
}

namespace {
// True while the column's collection is inside an update; sort changes are then stored without
// renumbering other columns.
bool InCollectionUpdate(TColumnEh* c) { return c && c->Collection() && c->Collection()->UpdateCount() > 0; }
} // namespace

void TColumnTitleEh::SetSortMarker(TSortMarkerEh v) {
    if (v == sortMarker_) return;
    sortMarker_ = v;
    if (!column_ || InCollectionUpdate(column_)) return;
    TCustomDBGridEh* g = column_->GetGrid();
    // Without a grid the marker is kept and only the change is reported.
    if (!g) {
        ColumnChanged(false);
        return;
    }
    TColumnsEhList& marked = g->SortMarkedColumns();
    if (g->OptionsEh().Contains(dghMultiSortMarking)) {
        // In multi-sort mode a newly marked column gets one past the number of columns that have
        // an index. With indexes 1 and 2 in use it gets 3 and is appended to the marked list.
        if (v != smNoneEh && sortIndex_ == 0) {
            int n = 0;
            for (int i = 0; i < g->Columns()->Count(); ++i)
                if (g->Columns()->Items(i)->Title()->SortIndex() != 0) ++n;
            sortIndex_ = n + 1;
            marked.Add(column_);
        } else if (v == smNoneEh && sortIndex_ != 0) {
            for (int i = 0; i < g->Columns()->Count(); ++i) {
                TColumnTitleEh* t = g->Columns()->Items(i)->Title();
                if (t->sortIndex_ > sortIndex_) --t->sortIndex_;
            }
            marked.Remove(column_);
            sortIndex_ = 0;
        }
    } else if (v != smNoneEh) {
        for (int i = 0; i < g->Columns()->Count(); ++i) {
            TColumnEh* c = g->Columns()->Items(i);
            if (c != column_ && c->Title()->SortMarker() != smNoneEh) c->Title()->SetSortMarker(smNoneEh);
        }
        sortIndex_ = 1;
        marked.Clear();
        marked.Add(column_);
    } else {
        // Unmarking in single-sort mode empties the marked list.
        sortIndex_ = 0;
        marked.Clear();
    }
    ColumnChanged(false);
}

void TColumnTitleEh::SetSortIndex(int v) {
    // Negative indexes are clamped to 0.
    if (v < 0) v = 0;
    if (v == sortIndex_) return;
    // Without a grid, or during a collection update, the index is stored without renumbering.
    if (!column_ || InCollectionUpdate(column_) || !column_->GetGrid()) {
        sortIndex_ = v;
        return;
    }
    // With a grid, a column without a marker ignores index changes.
    if (sortMarker_ == smNoneEh) return;
    TCustomDBGridEh* g = column_->GetGrid();
    // The new index is taken over from the column holding it, and the two swap indexes and list
    // positions. With this column at 3 and another at 1, SetSortIndex(1) gives the other 3. When
    // no column holds v, nothing changes.
    for (int i = 0; i < g->Columns()->Count(); ++i) {
        TColumnEh* other = g->Columns()->Items(i);
        if (other == column_ || other->Title()->sortIndex_ != v) continue;
        other->Title()->sortIndex_ = sortIndex_;
        sortIndex_ = v;
        TColumnsEhList& marked = g->SortMarkedColumns();
        int a = marked.IndexOf(column_), b = marked.IndexOf(other);
        if (a >= 0 && b >= 0) marked.Exchange(a, b);
        ColumnChanged(false);
        return;
    }
}

void TColumnTitleEh::ToggleSortMarker(bool keepOthers) {
    // Without keepOthers, every other column's marker is cleared first.
    if (!keepOthers && column_)
        if (TCustomDBGridEh* g = column_->GetGrid())
            for (int i = 0; i < g->Columns()->Count(); ++i) {
                TColumnEh* c = g->Columns()->Items(i);
                if (c != column_) c->Title()->SetSortMarker(smNoneEh);
            }
    // Cycles none, down, up; from up it goes to none when keeping others and back to down
    // otherwise.
    switch (sortMarker_) {
    case smNoneEh: SetSortMarker(smDownEh); break;
    case smDownEh: SetSortMarker(smUpEh); break;
    case smUpEh: SetSortMarker(keepOthers ? smNoneEh : smDownEh); break;
    }
}

int TColumnTitleEh::SortMarkerWidth() const {
    if (sortIndex_ == 0 || !column_) return 0;
    TCustomDBGridEh* g = column_->GetGrid();
    // A 16-pixel glyph; with two or more marked columns the index number's width is added,
    // measured in SortIndexFontEh, and the canvas font is restored afterwards.
    int w = 16;
    if (g && g->SortMarkedColumns().Count() >= 2) {
        TCanvas* c = g->Canvas();
        TFont saved;
        saved.Assign(c->Font());
        if (TFont* f = SortIndexFontEh()) c->Font()->Assign(f);
        w += c->TextWidth(std::to_string(sortIndex_));
        c->Font()->Assign(&saved);
    }
    // If the width doesn't fit in the column width minus 4, 14 is taken off, and then 0 is
    // returned if it still doesn't fit. Width 20 leaves room 16, so 24 becomes 10; width 12 leaves
    // room 8, so it becomes 0.
    int room = column_->Width() - 4;
    if (w > room) w -= 14;
    if (w > room) w = 0;
    return w;
}

void TColumnTitleEh::RestoreDefaults() {
    // Read before the flags are cleared, so a full change is reported only if the font had been
    // assigned.
    bool fontAssigned = Assigned(cvTitleFont);
    if (column_)
        for (int v = cvTitleColor; v <= cvTitleOrientation; ++v) column_->ClearAssigned(static_cast<TColumnEhValue>(v));
    caption_.clear();
    if (TFont* def = DefaultFont()) {
        fontCopying_ = true;
        font_->Assign(def);
        fontCopying_ = false;
    }
    ColumnChanged(fontAssigned);
}

void TColumnTitleEh::Assign(TPersistent* source) {
    auto* s = dynamic_cast<TColumnTitleEh*>(source);
    if (!s) return TPersistent::Assign(source);
    // Alignment, color, caption and font are copied only if assigned. The rest go through the
    // getters, so a source's defaulted values arrive as assigned values on the target.
    if (s->Assigned(cvTitleAlignment)) SetAlignment(s->Alignment());
    if (s->Assigned(cvTitleColor)) SetColor(s->Color());
    if (s->Assigned(cvTitleCaption)) SetCaption(s->Caption());
    if (s->Assigned(cvTitleFont)) SetFont(s->Font());
    SetHint(s->Hint());
    SetImageIndex(s->ImageIndex());
    SetOrientation(s->Orientation());
    // SortIndex goes before SortMarker. With a grid and no marker yet the index stays as it is,
    // and SetSortMarker then numbers the column in multi-sort mode.
    SetSortIndex(s->SortIndex());
    SetSortMarker(s->SortMarker());
    SetTitleButton(s->TitleButton());
    SetEndEllipsis(s->EndEllipsis());
    SetToolTips(s->ToolTips());
}

} // namespace tv
