// Painting a skinned form: its frame, title bar, title buttons and menu line
// are composed once in the cache bitmap and copied to the window; the client
// area starts from the same cache.
#include <algorithm>

#include "core/scopeguards.h"
#include "framework/ui/application.h"
#include "framework/ui/forms.h"
#include "framework/ui/graphics.h"
#include "framework/ui/menus.h"
#include "framework/ui/picture.h"
#include "framework/ui/uimessagecalls.h"
#include "platform/gdi/clipping.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/mapping.h"
#include "platform/gdi/raster.h"
#include "platform/gdi/text.h"
#include "platform/window/menu.h"
#include "platform/window/paint.h"
#include "platform/window/queue.h"
#include "platform/window/styles.h"
#include "skin/blending.h"
#include "skin/controlpaint.h"
#include "skin/ctrladapter.h"
#include "skin/elementpaint.h"
#include "skin/imagepaint.h"
#include "skin/mdiform.h"
#include "skin/scrollwnd.h"
#include "skin/skinablemenus.h"
#include "skin/skinmanager.h"
#include "skin/skinmessage.h"
#include "skin/skinprovider.h"
#include "skin/skinutils.h"
#include "skin/systemmenu.h"

namespace tv {

using namespace win;

namespace {

// A provider counts as live when it is non-null and not being destroyed.
bool Live(TsSkinProvider* p) { return p && !p->ComponentState().Contains(csDestroying); }

// Returns -1 when the skin has no such section; otherwise it returns whatever index the manager
// gives for the key.
int Mask(TsSkinManager* sm, const char* section, const char* key) {
    int s = sm->GetSectionIndex(section);
    return s < 0 ? -1 : sm->GetMaskIndex(s, section, key);
}

// Copies a same-sized block from src at (sx, sy) to r in dst. A null source or an empty rectangle
// does nothing.
void Blit(HDC dst, const RECT& r, TBitmap* src, int sx, int sy) {
    if (!src || r.right <= r.left || r.bottom <= r.top) return;
    BitBlt(dst, r.left, r.top, r.Width(), r.Height(), src->Canvas()->Handle(), sx, sy, SRCCOPY);
}

// The bar's items the skin draws, placed on the menu line as the bar wraps
// them: `visit(position, item, place, highlighted)` for each.
template <class Visit>
void WalkMenuLine(HWND form, int left, int top, int limit, int rowHeight, Visit visit) {
    HMENU bar = GetMenu(form);
    const int n = GetMenuItemCount(bar);
    // x and y track where the next item goes on the menu line.
    int x = left, y = top;
    for (int i = 0; i < n; ++i) {
        TMenuItem* item = TMenuItem::FromData(GetMenuItemData(bar, UINT(i), MF_BYPOSITION));
        // Only visible items with both a draw handler and a measure handler are placed; the rest
        // take no space.
        if (!item || !item->Visible() || !item->OnAdvancedDrawItem || !item->OnMeasureItem) continue;
        RECT ir;
        // The system's item rectangle supplies only the width; every row is rowHeight high.
        if (!GetMenuItemRect(form, bar, UINT(i), &ir)) continue;
        const int w = ir.Width();
        // An item that would pass limit starts a new row, unless it is the first on its row. For
        // example, with left 4, limit 396, x 350 and width 60, it goes to x 4 one row lower.
        if (x + w > limit && x > left) {
            x = left;
            y += rowHeight;
        }
        const RECT at{x, y, x + w, y + rowHeight};
        x += w;
        // The index passed is the item's position on the bar, so it lines up with barHilite_.
        visit(std::size_t(i), item, at, (GetMenuState(bar, UINT(i), MF_BYPOSITION) & MF_HILITE) != 0);
    }
}

} // namespace

// --- images of the buttons -------------------------------------------------------

void TsSkinProvider::InitTitleButtonImages() {
    TsSkinManager* sm = skinData_->GetSkinManager();
    // Nothing is set without a manager, or when the skin is inactive and has no skin data.
    if (!sm || (!sm->SkinData.Active && sm->gd.empty())) return;
    bool mdiMain = form_ && form_->FormStyle() == fsMDIForm && !ComponentState().Contains(csDesigning);
    // Skins without a BICONCLOSE key in GLOBALINFO take their button images from the FORM section.
    if (Mask(sm, "GLOBALINFO", "BICONCLOSE") < 0) {
        BtnMin.ImageIndex = Mask(sm, "FORM", "BICONMIN");
        BtnMax.ImageIndex = Mask(sm, "FORM", "BICONMAX");
        BtnClose.ImageIndex = Mask(sm, "FORM", "BICONCLOSE");
        BtnHelp.ImageIndex = Mask(sm, "FORM", "BICONHELP");
        // An MDI form's buttons for its maximized child reuse the form's own images.
        if (mdiMain) {
            BtnMDIMin.ImageIndex = BtnMin.ImageIndex;
            BtnMDIRestore.ImageIndex = BtnMax.ImageIndex;
            BtnMDIClose.ImageIndex = BtnClose.ImageIndex;
        }
    } else {
        // Single and sizeable borders get the big images; other border styles get the small ones.
        bool big = form_ && (form_->BorderStyle() == bsSingle || form_->BorderStyle() == bsSizeable);
        BtnClose.ImageIndex = Mask(sm, "GLOBALINFO", big ? "BICONCLOSE" : "SICONCLOSE");
        BtnMin.ImageIndex = Mask(sm, "GLOBALINFO", big ? "BICONMIN" : "SICONMIN");
        BtnMax.ImageIndex = Mask(sm, "GLOBALINFO", big ? "BICONMAX" : "SICONMAX");
        BtnHelp.ImageIndex = Mask(sm, "GLOBALINFO", "BICONHELP");
        // When the skin has no small close image, all three fall back to the big ones.
        if (BtnClose.ImageIndex < 0) {
            BtnClose.ImageIndex = Mask(sm, "GLOBALINFO", "BICONCLOSE");
            BtnMin.ImageIndex = Mask(sm, "GLOBALINFO", "BICONMIN");
            BtnMax.ImageIndex = Mask(sm, "GLOBALINFO", "BICONMAX");
            if (mdiMain) {
                BtnMDIMin.ImageIndex = BtnMin.ImageIndex;
                BtnMDIRestore.ImageIndex = BtnMax.ImageIndex;
                BtnMDIClose.ImageIndex = BtnClose.ImageIndex;
            }
        } else if (mdiMain) {
            BtnMDIMin.ImageIndex = Mask(sm, "GLOBALINFO", "SICONMIN");
            BtnMDIRestore.ImageIndex = Mask(sm, "GLOBALINFO", "SICONMAX");
            BtnMDIClose.ImageIndex = Mask(sm, "GLOBALINFO", "SICONCLOSE");
            if (BtnMDIMin.ImageIndex < 0) BtnMDIMin.ImageIndex = BtnMin.ImageIndex;
            if (BtnMDIRestore.ImageIndex < 0) BtnMDIRestore.ImageIndex = BtnMax.ImageIndex;
            if (BtnMDIClose.ImageIndex < 0) BtnMDIClose.ImageIndex = BtnClose.ImageIndex;
        }
    }
    // Image for user title buttons; PaintTitleButtons falls back to the skin section's own when
    // this is negative.
    UserButtonImage = Mask(sm, "GLOBALINFO", "TITLEBUTTON");
}

// --- the cache ----------------------------------------------------------------------

void TsSkinProvider::TakeTitleButtonsStrip() {
    // Saves the right end of the title area as it is before the buttons are painted.
    // RepaintTitleButton copies from it to wipe a button before drawing its new state.
    TBitmap* cache = FrameCache();
    int w = ButtonsWidth() + BorderWidth(), h = TopAreaHeight();
    if (!cache || w <= 0 || h <= 0) return;
    stripBmp_.reset(CreateBmp24(w, h));
    // For example, with a form width of 400, buttons 90 wide and a border of 4, w is 94 and
    // columns 305 to 399 are saved; RepaintTitleButton computes the same offset, 305.
    CopyRectPixels(stripBmp_.get(), 0, 0, cache, RECT{FormWidth() - w - 1, 0, FormWidth() - 1, h});
}

void TsSkinProvider::PaintAll() {
    if (!form_ || Creating()) return;
    TsSkinManager* sm = skinData_->GetSkinManager();
    bool minimized = form_->WindowState() == wsMinimized;
    // A minimized form only needs its title rows plus one.
    RECT frame{0, 0, FormWidth(), minimized ? BorderHeight() + CaptionHeight() + 1 : FormHeight()};
    // The cache is rebuilt only when the background is marked changed, the manager exists and the
    // size is not empty.
    if (skinData_->BGChanged && sm && frame.right > 0 && frame.bottom > 0) {
        TBitmap* cache = FrameCache();
        bool caption = HasCaption();
        bool reserved =
            sm->IsValidSkinIndex(skinData_->SkinIndex) && sm->gd[std::size_t(skinData_->SkinIndex)].ReservedBoolean;
        // Fast path: when the skin sets ReservedBoolean and the saved title matches the form's
        // size, only the title rows are restored from titleCache_ and the caption is painted
        // again.
        if (!fullRepaint_ && reserved && titleCache_ && titleCache_->Width() == FormWidth() && cache &&
            cache->Height() == FormHeight() && caption) {
            CopyRectPixels(cache, 0, 0, titleCache_.get(), RECT{0, 0, titleCache_->Width(), titleCache_->Height()});
            PaintCaption(FillCacheInfo(cache, 0, 0), RECT{0, 0, titleCache_->Width(), titleCache_->Height()});
        } else {
            // A full rebuild marks the window region for rebuilding on the next NCPaint.
            regionChanged_ = true;
            skinData_->UpdateCacheBitmap();
            cache = FrameCache();
            cache->SetSize(frame.right, frame.bottom);
            if (sm->IsValidSkinIndex(skinData_->SkinIndex)) {
                int state = formActive_ ? 1 : 0;
                TCacheInfo none = EmptyCacheInfo();
                // A form with a caption is painted as a whole skin control; without a caption only
                // the section's background is painted.
                if (caption)
                    PaintSkinControl(skinData_.get(), none, true, false, cache, POINT{0, 0}, frame, state);
                else
                    PaintItemBackgroundFast(skinData_->SkinIndex, -1, -1, sm, cache, POINT{0, 0}, frame, 0, none,
                                            skinData_->SkinSection());
                if (gripMode_ == gmRightBottom) {
                    int g = Mask(sm, "GLOBALINFO", "GRIPIMAGE");
                    if (sm->IsValidImgIndex(g)) {
                        const TsMaskData& md = sm->ma[std::size_t(g)];
                        // One frame of the grip image is the mask's width divided by its image
                        // count, and its height divided by MaskType plus one.
                        int gw = md.R.Width() / std::max(1, md.ImageCount), gh = md.R.Height() / (md.MaskType + 1);
                        PaintMaskedGlyph(cache,
                                         POINT{frame.right - gw - BorderWidth(), frame.bottom - gh - BorderHeight()}, 0,
                                         md, 1);
                    }
                }
                int titleRows = BorderHeight() + CaptionHeight();
                // The title rows are saved before the caption is painted, so the fast path starts
                // from the bare background.
                if (reserved && (!titleCache_ || titleCache_->Width() != FormWidth())) {
                    titleCache_.reset(CreateBmp24(FormWidth(), std::max(titleRows, 1)));
                    CopyRectPixels(titleCache_.get(), 0, 0, cache, RECT{0, 0, FormWidth(), titleRows});
                }
                if (caption) {
                    RECT title{0, 0, frame.right, minimized ? frame.bottom : titleRows};
                    PaintCaption(FillCacheInfo(cache, 0, 0), title);
                }
                PaintMenuLine(frame);
                // The MDI client's rectangle is turned into window coordinates before its MDIAREA
                // section is painted into the cache.
                if (mdiForm_ && form_->ClientHandle()) {
                    int s = sm->GetSectionIndex("MDIAREA");
                    if (s >= 0) {
                        RECT c, w;
                        GetWindowRect(form_->ClientHandle(), &c);
                        GetWindowRect(form_->Handle(), &w);
                        OffsetRect(&c, -w.left, -w.top);
                        PaintSkinItem(s, "MDIAREA", FillCacheInfo(cache, 0, 0), -1, -1, sm, cache, POINT{0, 0}, c, 0,
                                      true);
                    }
                }
            }
            fullRepaint_ = false;
        }
    }
    // These flags are cleared on every call, including when nothing was rebuilt.
    framePainted_ = true;
    skinData_->BGChanged = false;
    skinData_->Updating = false;
}

// The title bar of the cache: the title section, the icon, the title-bar
// picture behind the buttons, then the buttons and the text.
void TsSkinProvider::PaintCaption(const TCacheInfo& ci, const RECT& r) {
    TsSkinManager* sm = skinData_->GetSkinManager();
    TBitmap* cache = FrameCache();
    if (!sm || !cache) return;
    int state = formActive_ ? 1 : 0;
    // The section named by titleSkin_ is used, or FORMTITLE when it is empty.
    std::string title = titleSkin_.empty() ? "FORMTITLE" : titleSkin_;
    int t = sm->GetSectionIndex(title);
    if (t >= 0) PaintSkinItem(t, title, ci, -1, -1, sm, cache, POINT{0, 0}, r, state, true);
    PaintIcon();
    int bar = sm->IsValidSkinIndex(skinData_->SkinIndex)
                  ? sm->GetMaskIndex(skinData_->SkinIndex, skinData_->SkinSection(), "TITLEBAR")
                  : -1;
    // The title bar picture behind the buttons is painted only when at least one system button is
    // shown.
    if (SystemButtonCount() > 0 && sm->IsValidImgIndex(bar)) {
        const TsMaskData& md = sm->ma[std::size_t(bar)];
        // The width of the picture's part comes from the bitmap when the mask has one, otherwise
        // from one image of the mask's rectangle.
        int imageWidth = md.Bmp ? md.Bmp->Width() * 2 / 9 : md.R.Width() / std::max(1, md.ImageCount) * 2 / 3;
        int w = imageWidth + ButtonsWidth();
        PaintMaskedBorder(cache, RECT{r.right - w, 0, r.right, r.bottom}, true, false, state, md, ci);
    }
    // The order matters: the strip must be taken after the background and the title bar picture,
    // but before the buttons are drawn.
    TakeTitleButtonsStrip();
    PlaceTitleButtons();
    PaintTitleButtons();
    PaintTextAndButtons(r, r.top, r.bottom);
}

void TsSkinProvider::PaintTextAndButtons(const RECT& frame, int textTop, int textBottom) {
    TsSkinManager* sm = skinData_->GetSkinManager();
    TBitmap* cache = FrameCache();
    std::string title = titleSkin_.empty() ? "FORMTITLE" : titleSkin_;
    int t = sm->GetSectionIndex(title);
    if (t < 0) return;
    TCanvas* c = cache->Canvas();
    // The caption font is the form's font, with the skin's height when that is nonzero, and it is
    // always bold.
    c->Font()->Assign(form_->Font());
    int h = GetCaptionFontHeight();
    if (h) c->Font()->SetHeight(h);
    auto style = c->Font()->Style();
    style.Include(fsBold);
    c->Font()->SetStyle(style);
    RECT icon = IconRect();
    // The caption is cut to the space between the icon and the buttons.
    int width = frame.right - icon.right - ButtonsWidth() - 6;
    std::string text = CutTextToWidth(c, form_->Caption(), width);
    // With textTop of 0, the text rows come from the border and caption heights; otherwise the
    // given rows are used.
    RECT r{(IconShown() ? IconWidth() : 0) + BorderWidth() + 4, textTop == 0 ? BorderHeight() : textTop,
           frame.right - ButtonsWidth() - 6, textTop == 0 ? CaptionHeight() : textBottom};
    // An empty caption, or no room for it, draws nothing.
    if (text.empty() || r.right <= r.left) return;
    UINT flags = GetTextAlignFlags(form_, captionAlignment_) | DT_SINGLELINE | DT_NOPREFIX;
    WriteSkinnedText(c, text, form_->Enabled(), sm, formActive_, t, flags, r);
}

void TsSkinProvider::PaintMenuLine(const RECT& frame) {
    TsSkinManager* sm = skinData_->GetSkinManager();
    TBitmap* cache = FrameCache();
    if (!form_->Menu() || !MenuVisible() || MenuLineHeight() <= 0) return;
    // menuLineSkin_ is used only when the skin has that section; otherwise MENULINE is used.
    std::string name = !menuLineSkin_.empty() && sm->GetSectionIndex(menuLineSkin_) >= 0 ? menuLineSkin_ : "MENULINE";
    int s = sm->GetSectionIndex(name);
    int top = BorderHeight() + CaptionHeight();
    int rows = MenuLineRows();
    RECT line{0, top, cache->Width(), top + rows * MenuLineHeight()};
    if (s >= 0) PaintSkinItem(s, name, FillCacheInfo(cache, 0, 0), -1, -1, sm, cache, POINT{0, 0}, line, 0, true);
    // The bare menu line background is saved before the items are drawn; RepaintChangedMenuItems
    // uses it to wipe a single item.
    menuLineBmp_.reset(CreateBmp24(FormWidth(), std::max(1, rows * MenuLineHeight())));
    CopyRectPixels(menuLineBmp_.get(), 0, 0, cache, RECT{0, top, FormWidth(), line.bottom});
    if (!form_->HandleAllocated()) return;
    // One mark for each bar item, all cleared first. RepaintChangedMenuItems only works while this
    // size matches the bar.
    barHilite_.assign(std::size_t(std::max(0, GetMenuItemCount(GetMenu(form_->Handle())))), false);
    WalkMenuLine(form_->Handle(), BorderWidth(), top, FormWidth() - 2 * BorderWidth(), MenuLineHeight(),
                 [&](std::size_t i, TMenuItem* item, const RECT& at, bool hot) {
                     barHilite_[i] = hot;
                     item->OnAdvancedDrawItem(item, cache->Canvas(), at, hot ? ODS_SELECTED : 0);
                 });
    (void)frame;
}

// --- title buttons -----------------------------------------------------------------

namespace {

// Paints one state of a button image into the cache at the button's place.
void PaintButtonImage(TsSkinManager* sm, TBitmap* cache, int image, const TsCaptionButton& b, int mode) {
    // Nothing is drawn for an invalid image or an empty button rectangle; the button's State is
    // passed as the state to paint.
    if (!sm->IsValidImgIndex(image) || b.Rect.right <= b.Rect.left) return;
    PaintMaskedGlyph(cache, POINT{b.Rect.left, b.Rect.top}, b.State, sm->ma[std::size_t(image)], mode);
}

// A user button's glyph, centred, without the colour of its bottom-left pixel.
void PaintUserGlyph(TBitmap* cache, TsTitleButton* b, int buttonWidth, int buttonHeight, int shift) {
    TBitmap* g = b->Glyph();
    if (!g || g->Empty()) return;
    // The glyph is copied to a 24-bit bitmap so its pixels can be read; its bottom-left pixel
    // gives the colour left out.
    std::unique_ptr<TBitmap> bmp(CreateBmp24(g->Width(), g->Height()));
    bmp->Canvas()->Draw(0, 0, g);
    TacFast24 px;
    if (!px.Attach(bmp.get())) return;
    TColor key = px.Pixel(0, g->Height() - 1);
    // Centred in the button and moved by shift. For example, a 16-pixel glyph in a 20-pixel button
    // starts 2 pixels in.
    int x = b->Data.Rect.left + (buttonWidth - g->Width()) / 2 + shift;
    int y = b->Data.Rect.top + (buttonHeight - g->Height()) / 2 + shift;
    CopyBitmapKeyed(cache, bmp.get(), x, key, y);
}

} // namespace

void TsSkinProvider::PaintTitleButtons() {
    TsSkinManager* sm = skinData_->GetSkinManager();
    TBitmap* cache = FrameCache();
    if (!sm || !cache || !systemMenu_) return;
    // Mode 1 is used only when the form is active and the button is enabled; every other case uses
    // mode 2.
    auto mode = [&](bool enabled) { return formActive_ && enabled ? 1 : 2; };
    // The restore image comes from GLOBALINFO, or else from the form's skin section.
    int normal = Mask(sm, "GLOBALINFO", "BICONNORM");
    if (normal < 0 && sm->IsValidSkinIndex(skinData_->SkinIndex))
        normal = sm->GetMaskIndex(skinData_->SkinIndex, skinData_->SkinSection(), "BICONNORM");
    // System buttons are drawn only when the form has biSystemMenu.
    if (form_->BorderIcons().Contains(biSystemMenu)) {
        if (systemMenu_->VisibleClose()) PaintButtonImage(sm, cache, BtnClose.ImageIndex, BtnClose, mode(true));
        if (systemMenu_->VisibleMax()) {
            // A maximized form shows the restore image on the maximize button, enabled by the
            // restore item.
            if (form_->WindowState() == wsMaximized)
                PaintButtonImage(sm, cache, normal, BtnMax, mode(systemMenu_->EnabledRestore()));
            else
                PaintButtonImage(sm, cache, BtnMax.ImageIndex, BtnMax, mode(systemMenu_->EnabledMax()));
        }
        if (systemMenu_->VisibleMin()) {
            // A minimized form shows the restore image on the minimize button.
            if (form_->WindowState() == wsMinimized)
                PaintButtonImage(sm, cache, normal, BtnMin, mode(systemMenu_->EnabledRestore()));
            else
                PaintButtonImage(sm, cache, BtnMin.ImageIndex, BtnMin, mode(systemMenu_->EnabledMin()));
        }
        if (form_->BorderIcons().Contains(biHelp)) PaintButtonImage(sm, cache, BtnHelp.ImageIndex, BtnHelp, mode(true));
    }
    int userImage = UserButtonImage;
    if (userImage < 0 && sm->IsValidSkinIndex(skinData_->SkinIndex))
        userImage = sm->GetMaskIndex(skinData_->SkinIndex, skinData_->SkinSection(), "TITLEBUTTON");
    for (int i = 0; i < titleButtons_->Count(); ++i) {
        TsTitleButton* b = titleButtons_->Items(i);
        // The skin's button frame is drawn only when UseSkinData is set; the glyph is always
        // drawn, unshifted.
        if (b->UseSkinData()) PaintButtonImage(sm, cache, userImage, b->Data, mode(b->Enabled()));
        PaintUserGlyph(cache, b, UserButtonWidth(b), TitleButtonHeight(), 0);
    }
    if (MDIButtonsShown()) {
        TCustomForm* child = form_->ActiveMDIChild();
        TsSkinProvider* cp = GetFormSkinProvider(child);
        // With no provider or menu for the active child, both buttons count as enabled.
        bool minEnabled = !cp || !cp->systemMenu_ || cp->systemMenu_->EnabledMin();
        bool restoreEnabled = !cp || !cp->systemMenu_ || cp->systemMenu_->EnabledRestore();
        PaintButtonImage(sm, cache, BtnMDIMin.ImageIndex, BtnMDIMin, mode(minEnabled));
        // The MDI restore image is SICONNORM from the form's section, falling back to the FORM
        // section's BICONNORM.
        int restore = sm->IsValidSkinIndex(skinData_->SkinIndex)
                          ? sm->GetMaskIndex(skinData_->SkinIndex, skinData_->SkinSection(), "SICONNORM")
                          : -1;
        if (restore < 0) restore = Mask(sm, "FORM", "BICONNORM");
        PaintButtonImage(sm, cache, restore, BtnMDIRestore, mode(restoreEnabled));
        PaintButtonImage(sm, cache, BtnMDIClose.ImageIndex, BtnMDIClose, mode(true));
    }
}

void TsSkinProvider::RepaintTitleButton(int code) {
    TsCaptionButton* b = ButtonOf(code);
    TsSkinManager* sm = skinData_->GetSkinManager();
    TBitmap* cache = FrameCache();
    if (!b || !sm || !cache || !systemMenu_ || b->Rect.right <= b->Rect.left) return;
    // A button that reaches the icon is not repainted.
    if (b->Rect.left <= IconRect().right) return;
    // The button's area is wiped from the saved strip, using the same offset TakeTitleButtonsStrip
    // used.
    if (stripBmp_) {
        int stripX = FormWidth() - stripBmp_->Width() - 1;
        CopyRectPixels(cache, b->Rect.left, b->Rect.top, stripBmp_.get(),
                       RECT{b->Rect.left - stripX, b->Rect.top, b->Rect.right - stripX, b->Rect.bottom});
    }
    bool minimized = form_->WindowState() == wsMinimized;
    int image = b->ImageIndex;
    bool enabled = true;
    // The image follows the window state: restore on a maximized or minimized form, and on the MDI
    // restore button while the child is maximized.
    if (code == tbMaximize && form_->WindowState() == wsMaximized) {
        image = Mask(sm, "GLOBALINFO", "BICONNORM");
    } else if (code == tbMDIRestore) {
        TCustomForm* child = form_->ActiveMDIChild();
        if (child && child->WindowState() == wsMaximized) image = Mask(sm, "GLOBALINFO", "SICONNORM");
        TsSkinProvider* cp = GetFormSkinProvider(child);
        enabled = !cp || !cp->systemMenu_ || cp->systemMenu_->EnabledRestore();
    } else if (code == tbMDIMinimize) {
        TsSkinProvider* cp = GetFormSkinProvider(form_->ActiveMDIChild());
        // A disabled MDI minimize button gets image -1, so only the wiped background remains.
        if (cp && cp->systemMenu_ && !cp->systemMenu_->EnabledMin()) image = -1;
    } else if (minimized && code == tbMinimize) {
        image = Mask(sm, "GLOBALINFO", "BICONNORM");
    } else if (minimized && code == tbMaximize) {
        image = Mask(sm, "GLOBALINFO", "BICONMAX");
        if (image < 0) image = sm->GetMaskIndex(skinData_->SkinIndex, skinData_->SkinSection(), "BICONMAX");
        enabled = systemMenu_->EnabledMax();
    }
    // On a form that is not minimized, the maximize and minimize buttons follow the system menu's
    // items.
    if (code == tbMaximize && !minimized)
        enabled = form_->WindowState() == wsMaximized ? systemMenu_->EnabledRestore() : systemMenu_->EnabledMax();
    if (code == tbMinimize && !minimized) enabled = systemMenu_->EnabledMin();
    if (code >= tbUser) {
        TsTitleButton* u = titleButtons_->Items(code - tbUser);
        // A user button is dimmed only when it is in state 0 on an inactive form; its glyph is
        // moved by one pixel while it is pressed.
        if (u->UseSkinData()) PaintButtonImage(sm, cache, image, *b, b->State == 0 && !formActive_ ? 2 : 1);
        PaintUserGlyph(cache, u, UserButtonWidth(u), TitleButtonHeight(), b->State == 2 ? 1 : 0);
    } else {
        // A system button is dimmed when it is disabled, or when it is in state 0 on an inactive
        // form.
        PaintButtonImage(sm, cache, image, *b, !enabled || (b->State == 0 && !formActive_) ? 2 : 1);
    }
    // Only the button's rectangle is copied from the cache to the window, and only while the
    // window is visible.
    if (!form_->HandleAllocated() || !IsWindowVisible(form_->Handle())) return;
    HDC dc = GetWindowDC(form_->Handle());
    Blit(dc, b->Rect, cache, b->Rect.left, b->Rect.top);
    ReleaseDC(form_->Handle(), dc);
}

void TsSkinProvider::PaintIcon() {
    if (!IconShown() || !FrameCache()) return;
    TCanvas* c = FrameCache()->Canvas();
    RECT r = IconRect();
    TBitmap* glyph = titleIcon_->Glyph();
    // A custom glyph is stretched to titleIcon_'s size, using a size derived from the top area
    // when either is 0, and copied without the skin key colour.
    if (glyph && !glyph->Empty()) {
        int size = IconSizeForCaption(TopAreaHeight() - 2);
        int w = titleIcon_->Width() ? titleIcon_->Width() : size,
            h = titleIcon_->Height() ? titleIcon_->Height() : size;
        std::unique_ptr<TBitmap> g(CreateBmp24(w, h));
        g->Canvas()->StretchDraw(RECT{0, 0, w, h}, glyph);
        CopyBitmapKeyed(FrameCache(), g.get(), r.left, clSkinKey, r.top);
        return;
    }
    // Otherwise the form's icon is used, then the application's icon; with neither, nothing is
    // drawn.
    TIcon* icon = !form_->Icon()->Empty()                        ? form_->Icon()
                  : Application && !Application->Icon()->Empty() ? Application->Icon()
                                                                 : nullptr;
    if (icon && r.right > r.left) icon->Draw(c, r);
}

// --- the menu line -----------------------------------------------------------------

void TsSkinProvider::PaintMenuItem(TMenuItem* item, const RECT& r, UINT state) {
    TBitmap* cache = FrameCache();
    if (!item || !cache || !form_->Menu() || !MenuVisible() || !item->OnAdvancedDrawItem) return;
    // Only items whose parent menu is the form's main menu are drawn.
    if (item->GetParentMenu() != form_->Menu()) return;
    // The item is drawn into the cache first and then copied to the window, so the cache stays in
    // step with the screen.
    item->OnAdvancedDrawItem(item, cache->Canvas(), r, state);
    if (!form_->HandleAllocated() || !IsWindowVisible(form_->Handle())) return;
    HDC dc = GetWindowDC(form_->Handle());
    Blit(dc, r, cache, r.left, r.top);
    ReleaseDC(form_->Handle(), dc);
}

// The menu loop marks the bar item it highlights and asks for the frame; the
// items whose mark changed since the cache was drawn are drawn again.
void TsSkinProvider::RepaintChangedMenuItems(HDC dc) {
    if (!form_->Menu() || !MenuVisible() || !form_->HandleAllocated()) return;
    const int n = GetMenuItemCount(GetMenu(form_->Handle()));
    // If the bar's item count no longer matches the marks, nothing is redrawn until PaintMenuLine
    // sizes them again.
    if (n <= 0 || std::size_t(n) != barHilite_.size()) return;
    TBitmap* cache = FrameCache();
    const int top = BorderHeight() + CaptionHeight();
    WalkMenuLine(form_->Handle(), BorderWidth(), top, FormWidth() - 2 * BorderWidth(), MenuLineHeight(),
                 [&](std::size_t i, TMenuItem* item, const RECT& at, bool hot) {
                     // Items whose highlight is unchanged are left as they are.
                     if (hot == barHilite_[i]) return;
                     barHilite_[i] = hot;
                     // The saved line starts at window row top. For example, with top at 24, an
                     // item on rows 24 to 44 is wiped from rows 0 to 20 of the saved line.
                     if (menuLineBmp_)
                         CopyRectPixels(cache, at.left, at.top, menuLineBmp_.get(),
                                        RECT{at.left, at.top - top, at.right, at.bottom - top});
                     item->OnAdvancedDrawItem(item, cache->Canvas(), at, hot ? ODS_SELECTED : 0);
                     Blit(dc, at, cache, at.left, at.top);
                 });
}

// --- on the window ------------------------------------------------------------------

void TsSkinProvider::PaintCachedFrame(HDC dc) {
    if (skinData_->BGChanged) {
        // firstPaint_ marks a rebuild that happens before the frame was ever painted; PaintForm
        // clears it.
        if (!framePainted_) firstPaint_ = true;
        PaintAll();
    }
    TBitmap* cache = FrameCache();
    if (!cache || !dc) return;
    int w = FormWidth(), h = cache->Height(), top = TopAreaHeight();
    int bw = BorderWidth(), bh = BorderHeight();
    // The top area is always copied; a minimized form has nothing else.
    Blit(dc, RECT{0, 0, w, std::min(top, h)}, cache, 0, 0);
    if (form_->WindowState() == wsMinimized) return;
    // Left and right edges, then the bottom; the client area is not copied. For example, with w
    // 400, h 300, top 50 and borders of 4, the left edge is x 0 to 4 and y 50 to 296.
    Blit(dc, RECT{0, top, bw, h - bh}, cache, 0, top);
    Blit(dc, RECT{w - bw, top, w, h - bh}, cache, w - bw, top);
    Blit(dc, RECT{0, h - bh, w, h}, cache, 0, h - bh);
}

void TsSkinProvider::PaintForm(HDC dc, bool repaintChildren) {
    // While linkPainting_ is set, nested calls return at once.
    if (linkPainting_ || !dc) return;
    TControl* only = skinData_->PaintOnlyChild;
    // When one child of the form is asked for, only it is painted: the viewport is moved to its
    // position and clipped to its size.
    if (only && only->Parent() == form_) {
        TFlagGuard painting(linkPainting_);
        skinData_->ChildPainting = true;
        int saved = SaveDC(dc);
        POINT org;
        GetViewportOrgEx(dc, &org);
        SetViewportOrgEx(dc, org.x + only->Left(), org.y + only->Top(), nullptr);
        IntersectClipRect(dc, 0, 0, only->Width(), only->Height());
        if (only->ControlStyle().Contains(csOpaque)) {
            PaintInto(only, dc);
        } else {
            // A child that is not opaque first gets the cache's pixels at its place in the window
            // as its background.
            std::unique_ptr<TBitmap> bmp(CreateBmp24(only->Width(), only->Height()));
            if (FrameCache())
                CopyRectPixels(bmp.get(), 0, 0, FrameCache(),
                               RECT{only->Left() + ClientOffsetX(), only->Top() + ClientOffsetY(),
                                    only->Left() + ClientOffsetX() + only->Width(),
                                    only->Top() + ClientOffsetY() + only->Height()});
            PaintInto(only, bmp->Canvas()->Handle());
            BitBlt(dc, 0, 0, bmp->Width(), bmp->Height(), bmp->Canvas()->Handle(), 0, 0, SRCCOPY);
        }
        RestoreDC(dc, saved);
        skinData_->ChildPainting = false;
        // The single-child request is used once and cleared.
        skinData_->PaintOnlyChild = nullptr;
        return;
    }
    // With ExternalPaint set, the cache is used as it stands.
    if (!skinData_->ExternalPaint) PaintAll();
    TBitmap* cache = FrameCache();
    if (!cache) return;
    RECT client{0, 0, form_->ClientWidth(), form_->ClientHeight()};
    // The client area is copied from the cache at its offset inside the frame.
    PaintCachedArea(form_, cache, POINT{BorderWidth(), ClientOffsetY()}, dc, client);
    {
        TFlagGuard painting(linkPainting_);
        PaintParentBackground(dc, form_, POINT{0, 0});
    }
    if (repaintChildren) {
        // Child controls are repainted, and the adapter's items are told that their parent was
        // repainted.
        RepaintChildControls(form_);
        if (adapter_) {
            Message m{SM_ALPHACMD, SkinCommand(SKCMD_PARENT_REPAINTED), 0, 0};
            adapter_->SendToItems(m);
        }
    }
    firstPaint_ = false;
}

void TsSkinProvider::NCPaint(Message& msg) {
    msg.Result = 0;
    bool visible = form_->HandleAllocated() && form_->Visible() && IsWindowVisible(form_->Handle());
    // Painting is skipped while the skin data is updating, during animation, loading, creation or
    // destruction, or while the window is hidden.
    skinData_->Updating = skinData_->IsUpdating();
    if (inAnimation_ || !visible || Loading() || Creating() || Destroying() || skinData_->Updating) return;
    // While another MDI child is maximized, this child draws no frame.
    if (form_->FormStyle() == fsMDIChild && ProviderState.MaximizedChild && ProviderState.MaximizedChild != this)
        return;
    bool thick = (GetWindowLong(form_->Handle(), GWL_STYLE) & WS_THICKFRAME) != 0;
    // When regionChanged_ is set, which PaintAll does on each full rebuild, the border region is
    // built again and applied once, except during a region update.
    if (regionChanged_ && !inRegionUpdate_ && (HasBorder() || thick)) {
        BuildBorderRegionData();
        regionChanged_ = false;
        UpdateWindowRegion(true);
    }
    // The menu painter is switched to owner draw only on the first frame paint here.
    if (!menuOwnerDrawSet_) {
        menuOwnerDrawSet_ = true;
        SetMenuPainterOwnerDraw();
    }
    HDC dc = GetWindowDC(form_->Handle());
    int saved = SaveDC(dc);
    // A skinned border, or a window without a thick frame, gets the whole cached frame and any
    // changed menu items; otherwise only a band three pixels wide around the edge is copied.
    if (HasBorder() || !thick) {
        PaintCachedFrame(dc);
        RepaintChangedMenuItems(dc);
    } else {
        if (skinData_->BGChanged) PaintAll();
        TBitmap* cache = FrameCache();
        int t = 3, w = FormWidth(), h = FormHeight();
        if (cache) {
            Blit(dc, RECT{0, 0, w, t}, cache, 0, 0);
            Blit(dc, RECT{0, t, t, h}, cache, 0, t);
            Blit(dc, RECT{t, h - t, w - t, h}, cache, t, h - t);
            Blit(dc, RECT{w - t, t, w, h}, cache, w - t, t);
        }
    }
    RestoreDC(dc, saved);
    ReleaseDC(form_->Handle(), dc);
    // inRegionUpdate_ is cleared after each frame paint, which lets Snap and region rebuilding run
    // again.
    inRegionUpdate_ = false;
    if (mdiForm_) mdiForm_->Update();
}

void TsSkinProvider::Print(Message& msg) {
    // WM_PRINT passes the target DC in WParam.
    HDC dc = reinterpret_cast<HDC>(msg.WParam);
    if (!dc || inAnimation_ || Loading() || Creating() || Destroying()) return;
    int saved = SaveDC(dc);
    PaintCachedFrame(dc);
    POINT org;
    GetViewportOrgEx(dc, &org);
    // After the frame, the viewport is moved to the client area and clipped to it, so the client
    // is painted in place.
    SetViewportOrgEx(dc, org.x + ClientOffsetX(), org.y + ClientOffsetY(), nullptr);
    IntersectClipRect(dc, 0, 0, form_->ClientWidth(), form_->ClientHeight());
    PaintForm(dc, true);
    // OnPaint draws through the form's canvas, which is locked and pointed at the print DC only
    // for the call.
    if (form_->OnPaint) {
        TCanvas* c = form_->Canvas();
        c->Lock();
        c->SetHandle(dc);
        form_->OnPaint(form_);
        c->SetHandle(nullptr);
        c->Unlock();
    }
    RestoreDC(dc, saved);
}

void TsSkinProvider::Paint(Message& msg) {
    // WParam may carry a DC to paint on; otherwise BeginPaint provides one and EndPaint closes it.
    msg.Result = 1;
    bool visible = form_->HandleAllocated() && form_->Visible();
    if (!visible || Creating()) return CallOld(msg);
    PAINTSTRUCT ps;
    HDC dc = msg.WParam ? reinterpret_cast<HDC>(msg.WParam) : BeginPaint(form_->Handle(), &ps);
    auto alive = Alive();
    // A child hidden behind another maximized MDI child skips the skin painting but still runs
    // OnPaint.
    bool otherMaximized =
        form_->FormStyle() == fsMDIChild && ProviderState.MaximizedChild && ProviderState.MaximizedChild != this;
    TCanvas* c = form_->Canvas();
    c->Lock();
    try {
        if (!skinData_->Updating && !inAnimation_ && !Destroying() && !otherMaximized) PaintForm(dc, true);
        if (*alive && form_->OnPaint) {
            c->SetHandle(dc);
            form_->OnPaint(form_);
            c->SetHandle(nullptr);
        }
    } catch (...) {
        if (*alive) {
            c->SetHandle(nullptr);
            c->Unlock();
        }
        if (!msg.WParam) EndPaint(form_ ? form_->WindowHandle() : nullptr, &ps);
        throw;
    }
    if (!*alive) return;
    c->Unlock();
    if (!msg.WParam) EndPaint(form_->Handle(), &ps);
    // A child marked to be maximized is maximized after its first paint; SysCommand drops restores
    // until then.
    if (ProviderState.MaximizeNextChild && form_->FormStyle() == fsMDIChild) {
        ProviderState.MaximizeNextChild = false;
        ProviderState.MaximizedChild = this;
        form_->SetWindowState(wsMaximized);
    }
}

void TsSkinProvider::NCActivate(Message& msg) {
    auto alive = Alive();
    // The default handler runs first, and the result is forced to 1.
    CallOld(msg);
    if (!*alive) return;
    msg.Result = 1;
    // A newly created MDI child being shown refreshes its parent's frame, MDI menu and client
    // frame.
    if (form_->FormStyle() == fsMDIChild && form_->Visible() && form_->FormState().Contains(fsCreatedMDIChild) &&
        form_->FormState().Contains(fsShowing)) {
        TsSkinProvider* main = ProviderState.MDIMain;
        if (Live(main) && main->mdiForm_) {
            main->skinData_->BGChanged = true;
            main->menuRows_ = -1;
            main->mdiForm_->UpdateMDIMenu();
            SendMessage(main->form_->Handle(), WM_NCPAINT, 1, 0);
            if (main->form_->ClientHandle()) SendMessage(main->form_->ClientHandle(), WM_NCPAINT, 1, 0);
        }
    }
    if (Creating()) return;
    if (HasBorder()) {
        // With MDI buttons shown, the form also counts as active while its active child is active;
        // a change resets menuRows_ to -1.
        bool active = msg.WParam != 0;
        if (MDIButtonsShown()) active = active || (form_->ActiveMDIChild() && form_->ActiveMDIChild()->Active());
        if (active != formActive_) {
            formActive_ = active;
            menuRows_ = -1;
        }
        skinData_->BGChanged = true;
    }
    // The frame is repainted after every activation change, and an MDI child is repainted a second
    // time with its background marked changed.
    if (form_->HandleAllocated()) SendMessage(form_->Handle(), WM_NCPAINT, 1, 0);
    if (!*alive) return;
    if (form_->FormStyle() == fsMDIChild) {
        skinData_->BGChanged = true;
        SendMessage(form_->Handle(), WM_NCPAINT, 1, 0);
    }
    SetMenuPainterOwnerDraw();
    // A borderless form with a client-aligned control invalidates its client area without erasing
    // it.
    if (form_->BorderStyle() == bsNone)
        for (int i = 0; i < form_->ControlCount(); ++i)
            if (form_->Controls(i)->Align() == alClient) {
                InvalidateRect(form_->Handle(), nullptr, FALSE);
                break;
            }
}

// The form's menu is drawn by the skin while the form is skinned.
void TsSkinProvider::SetMenuPainterOwnerDraw() {
    TsSkinManager* sm = skinData_->GetSkinManager();
    TMainMenu* menu = form_ ? form_->Menu() : nullptr;
    if (!sm || !menu) return;
    // Both the main menu and each top-level item are hooked, with a flag that is true only while
    // the form is skinned and the skin is active.
    bool skinned = skinData_->Skinned() && sm->SkinData.Active;
    TsSkinableMenus* painter = sm->SkinableMenus();
    painter->HookMainMenu(menu, skinned);
    for (int i = 0; i < menu->Items()->Count(); ++i) painter->HookMenu(menu->Items()->Items(i), skinned);
}

} // namespace tv
