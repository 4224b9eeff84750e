/*
 * Holds the grid-wide defaults that columns fall back on. These are title defaults, a footer
 * tool-tip default and column-level flags such as edit-button display, ellipsis and text layout.
 * TColumnDefValuesEh owns one title object and one footer object, and both reach the grid back
 * through it as their owner. Title alignment and color have no value of their own until set: until
 * then they follow the grid's multi-title mode and fixed color, and their stored-checks drop any
 * value that equals that derived default. Setters ignore unchanged values, then ask the grid for a
 * relayout or a repaint.
 */
#include "grid/columndefvalues.h"

#include "grid/dbgrideh.h"

namespace tv {

// --- title ---

void TColumnTitleDefValuesEh::Publish(TPublisher& p) {
    using C = TColumnTitleDefValuesEh;
    // Alignment is written only when assigned and different from the derived default; in a
    // multi-title grid an assigned taCenter is not written.
    p.Enum("Alignment", &C::Alignment, &C::SetAlignment, TAlignmentInfo).Stored(&C::IsAlignmentStored);
    p.Integer("Color", &C::Color, &C::SetColor).Idents(ColorIdents()).Stored(&C::IsColorStored);
    p.Boolean("EndEllipsis", &C::EndEllipsis, &C::SetEndEllipsis).Default(false);
    p.Enum("Orientation", &C::Orientation, &C::SetOrientation, TTextOrientationEhInfo).Default(tohHorizontal);
    p.Boolean("TitleButton", &C::TitleButton, &C::SetTitleButton).Default(false);
    p.Boolean("ToolTips", &C::ToolTips, &C::SetToolTips).Default(false);
}

TPersistent* TColumnTitleDefValuesEh::GetOwner() const { return owner_; }
// Null when there is no owner or the owner has no grid; every grid-dependent default below then
// uses its fixed fallback.
TCustomDBGridEh* TColumnTitleDefValuesEh::Grid() const { return owner_ ? owner_->Grid() : nullptr; }

TAlignment TColumnTitleDefValuesEh::Alignment() const {
    // Before any SetAlignment the value tracks the grid, so switching UseMultiTitle moves
    // unassigned titles between taCenter and taLeftJustify.
    if (alignmentAssigned_) return alignment_;
    TCustomDBGridEh* g = Grid();
    return g && g->UseMultiTitle() ? taCenter : taLeftJustify;
}

void TColumnTitleDefValuesEh::SetAlignment(TAlignment v) {
    // The early return needs both assigned and equal: setting the default value for the first time
    // still marks it assigned, and from then on it stops following the grid.
    if (alignmentAssigned_ && v == alignment_) return;
    alignment_ = v;
    alignmentAssigned_ = true;
    // Alignment and orientation change layout and call LayoutChanged; color and ellipsis only
    // repaint through Invalidate.
    if (TCustomDBGridEh* g = Grid()) g->LayoutChanged();
}

TColor TColumnTitleDefValuesEh::Color() const {
    if (colorAssigned_) return color_;
    TCustomDBGridEh* g = Grid();
    // clBtnFace is the fallback when no grid is reachable.
    return g ? g->FixedColor() : clBtnFace;
}

void TColumnTitleDefValuesEh::SetColor(TColor v) {
    if (colorAssigned_ && v == color_) return;
    color_ = v;
    colorAssigned_ = true;
    if (TCustomDBGridEh* g = Grid()) g->Invalidate();
}

void TColumnTitleDefValuesEh::SetEndEllipsis(bool v) {
    if (v == endEllipsis_) return;
    endEllipsis_ = v;
    if (TCustomDBGridEh* g = Grid()) g->Invalidate();
}

void TColumnTitleDefValuesEh::SetOrientation(TTextOrientationEh v) {
    if (v == orientation_) return;
    orientation_ = v;
    if (TCustomDBGridEh* g = Grid()) g->LayoutChanged();
}

// Unassigned values are never stored, and an assigned value is dropped when it matches what the
// grid would give anyway.
bool TColumnTitleDefValuesEh::IsAlignmentStored() const {
    if (!alignmentAssigned_) return false;
    TCustomDBGridEh* g = Grid();
    return alignment_ != (g && g->UseMultiTitle() ? taCenter : taLeftJustify);
}

bool TColumnTitleDefValuesEh::IsColorStored() const {
    if (!colorAssigned_) return false;
    TCustomDBGridEh* g = Grid();
    return color_ != (g ? g->FixedColor() : clBtnFace);
}

void TColumnTitleDefValuesEh::Assign(TPersistent* source) {
    auto* s = dynamic_cast<TColumnTitleDefValuesEh*>(source);
    if (!s) return TPersistent::Assign(source);
    // Only assigned source values are copied, so an unassigned source leaves the target's own
    // assigned alignment or color as it was; for example, a target assigned red keeps red.
    if (s->alignmentAssigned_) SetAlignment(s->Alignment());
    if (s->colorAssigned_) SetColor(s->Color());
    SetEndEllipsis(s->EndEllipsis());
    SetTitleButton(s->TitleButton());
    SetToolTips(s->ToolTips());
    SetOrientation(s->Orientation());
}

// --- footer ---

void TColumnFooterDefValuesEh::Publish(TPublisher& p) {
    // The footer defaults carry only the tool-tip flag.
    p.Boolean("ToolTips", &TColumnFooterDefValuesEh::ToolTips, &TColumnFooterDefValuesEh::SetToolTips).Default(false);
}

TPersistent* TColumnFooterDefValuesEh::GetOwner() const { return owner_; }

// Any other source type goes to the base Assign.
void TColumnFooterDefValuesEh::Assign(TPersistent* source) {
    auto* s = dynamic_cast<TColumnFooterDefValuesEh*>(source);
    if (!s) return TPersistent::Assign(source);
    SetToolTips(s->ToolTips());
}

// --- column ---

TColumnDefValuesEh::TColumnDefValuesEh(TCustomDBGridEh* grid)
    : grid_(grid), title_(std::make_unique<TColumnTitleDefValuesEh>(this)),
      footer_(std::make_unique<TColumnFooterDefValuesEh>(this)) {}

TColumnDefValuesEh::~TColumnDefValuesEh() = default;

// The grid is the owner, so the owner chain from title and footer ends at the grid.
TPersistent* TColumnDefValuesEh::GetOwner() const { return grid_; }

// A no-op without a grid, so the setters below can run before the object is attached.
void TColumnDefValuesEh::Repaint() {
    if (grid_) grid_->Invalidate();
}

void TColumnDefValuesEh::SetAlwaysShowEditButton(bool v) {
    if (v == alwaysShowEditButton_) return;
    alwaysShowEditButton_ = v;
    Repaint();
}

void TColumnDefValuesEh::SetEndEllipsis(bool v) {
    if (v == endEllipsis_) return;
    endEllipsis_ = v;
    Repaint();
}

void TColumnDefValuesEh::SetHighlightRequired(bool v) {
    if (v == highlightRequired_) return;
    highlightRequired_ = v;
    Repaint();
}

void TColumnDefValuesEh::SetLayout(TTextLayout v) {
    if (v == layout_) return;
    layout_ = v;
    Repaint();
}

// The title is deep-copied through its own Assign; each remaining setter repaints only when its
// value actually changes.
void TColumnDefValuesEh::Assign(TPersistent* source) {
    auto* s = dynamic_cast<TColumnDefValuesEh*>(source);
    if (!s) return TPersistent::Assign(source);
    title_->Assign(s->Title());
    SetAlwaysShowEditButton(s->AlwaysShowEditButton());
    SetEndEllipsis(s->EndEllipsis());
    SetAutoDropDown(s->AutoDropDown());
    SetDblClickNextVal(s->DblClickNextVal());
    SetToolTips(s->ToolTips());
    SetDropDownSizing(s->DropDownSizing());
    SetDropDownShowTitles(s->DropDownShowTitles());
}

// Title and Footer are published as nested objects; every flag is streamed only when it differs
// from its declared default.
void TDBGridEhColumnDefValuesEh::Publish(TPublisher& p) {
    using C = TColumnDefValuesEh;
    p.Boolean("AlwaysShowEditButton", &C::AlwaysShowEditButton, &C::SetAlwaysShowEditButton).Default(false);
    p.Boolean("AutoDropDown", &C::AutoDropDown, &C::SetAutoDropDown).Default(false);
    p.Boolean("DblClickNextVal", &C::DblClickNextVal, &C::SetDblClickNextVal).Default(false);
    p.Boolean("DropDownShowTitles", &C::DropDownShowTitles, &C::SetDropDownShowTitles).Default(false);
    p.Boolean("DropDownSizing", &C::DropDownSizing, &C::SetDropDownSizing).Default(false);
    p.Boolean("EndEllipsis", &C::EndEllipsis, &C::SetEndEllipsis).Default(false);
    p.Object("Footer", &C::Footer, &C::SetFooter);
    p.Boolean("HighlightRequired", &C::HighlightRequired, &C::SetHighlightRequired).Default(false);
    p.Enum("Layout", &C::Layout, &C::SetLayout, TTextLayoutInfo).Default(tlTop);
    p.Object("Title", &C::Title, &C::SetTitle);
    p.Boolean("ToolTips", &C::ToolTips, &C::SetToolTips).Default(false);
}

} // namespace tv
