/*
 * Skins list-view and tree-view windows on top of the TacEditWnd adapter. For list views it also
 * subclasses the header child window and paints its items into an offscreen 24-bit bitmap from the
 * skin's COLHEADER section, or BUTTON when there is none. It tracks the pressed column and follows
 * headers created or destroyed later through WM_PARENTNOTIFY, and it turns thumb-drag scrolling
 * into list scroll calls. For tree views it applies the section's hot colours, paints the
 * background on WM_ERASEBKGND and puts the control's own colours back on restore. Destroy
 * messages, and every message while unskinned, go straight to the base WndProc.
 */
#include "skin/viewadapters.h"

#include <algorithm>
#include <memory>
#include <numeric>
#include <vector>

#include "framework/ui/application.h"
#include "framework/ui/controls.h"
#include "framework/ui/picture.h"
#include "platform/controls/header.h"
#include "platform/controls/headermessages.h"
#include "platform/controls/listview.h"
#include "platform/controls/listviewmessages.h"
#include "platform/controls/treeview.h"
#include "platform/controls/treeviewmessages.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/raster.h"
#include "platform/gdi/shapes.h"
#include "platform/gdi/text.h"
#include "platform/window/paint.h"
#include "platform/window/queue.h"
#include "platform/window/scrollbar.h"
#include "skin/blending.h"
#include "skin/commondata.h"
#include "skin/elementpaint.h"
#include "skin/skinmanager.h"
#include "skin/skinmessage.h"

namespace tv {

using namespace win;

namespace {

// A null component counts as dying, so callers skip both cases with one test.
bool Dying(const TComponent* c) { return !c || c->ComponentState().Contains(csDestroying); }

bool IsHeader(HWND wnd) { return wnd && GetClassName(wnd) == WC_HEADER; }

// Returns the first header among the list's direct children, walking GW_HWNDNEXT siblings, or null
// when the list has none yet.
HWND FindHeader(HWND list) {
    for (HWND c = GetWindow(list, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
        if (IsHeader(c)) return c;
    return nullptr;
}

// Right and center map to their alignments; any other justification bits, including none, mean
// left.
TAlignment AlignmentOf(int fmt) {
    switch (fmt & HDF_JUSTIFYMASK) {
    case HDF_RIGHT: return taRightJustify;
    case HDF_CENTER: return taCenter;
    default: return taLeftJustify;
    }
}

// MaskFillColor for one painting, put back after.
struct MaskFill {
    // Sets the global MaskFillColor on construction and restores the previous value on
    // destruction, which also runs when painting throws.
    explicit MaskFill(TColor c) : old(MaskFillColor) { MaskFillColor = c; }
    ~MaskFill() { MaskFillColor = old; }
    TColor old;
};

} // namespace

// --- list views ---------------------------------------------------------------------

TacListViewWnd::TacListViewWnd(HWND wnd, bool repaint, TsSkinManager* sm, TsCommonData* link, bool subclass)
    : TacEditWnd(wnd, repaint, sm, link, subclass) {
    // Only a subclassing adapter hooks the header at once; a header created later is caught
    // through WM_PARENTNOTIFY in WndProc.
    if (subclass) HookHeader(FindHeader(wnd));
}

TacListViewWnd::~TacListViewWnd() {
    // The base destructor could not reach this class's restore.
    if (!Detached) DetachScrollWnd(Wnd, false, false, this);
    // Removes the header hook after the scroll detach.
    UnhookHeader();
}

// Only report view gets the skinned header; other views pass header messages to the old procedure.
bool TacListViewWnd::ReportView() const { return (GetWindowLong(Wnd, GWL_STYLE) & LVS_TYPEMASK) == LVS_REPORT; }

void TacListViewWnd::HookHeader(HWND header) {
    // Hooking the same header again does nothing; a different header first unhooks the old one.
    if (!header || header == HeaderWnd) return;
    UnhookHeader();
    HeaderWnd = header;
    // The thunk wraps each call in a Message, routes it through HeaderWndProc and returns its
    // Result.
    HeaderProc = MakeWindowProc([this](HWND, UINT m, WPARAM w, LPARAM l) {
        Message msg{m, w, l, 0};
        HeaderWndProc(msg);
        return msg.Result;
    });
    // The previous procedure is kept so that HeaderWndProc can pass messages on and UnhookHeader
    // can put it back.
    HeaderOldProc = SetWindowProc(header, HeaderProc);
    PressedItem = -1;
    // Repaints so the skinned look shows at once.
    InvalidateRect(header, nullptr, TRUE);
}

void TacListViewWnd::UnhookHeader() {
    // The old procedure is put back only while the header window still exists. The thunk is freed
    // and all hook state reset either way, so a second call finds nothing to undo.
    if (HeaderWnd && IsWindow(HeaderWnd) && HeaderOldProc) {
        SetWindowProc(HeaderWnd, HeaderOldProc);
        InvalidateRect(HeaderWnd, nullptr, TRUE);
    }
    if (HeaderProc) FreeWindowProc(HeaderProc);
    HeaderWnd = nullptr;
    HeaderProc = HeaderOldProc = nullptr;
    PressedItem = -1;
}

void TacListViewWnd::RestoreControlColors() {
    // The header loses its skinned painting before the base restores the list's own colours.
    UnhookHeader();
    TacEditWnd::RestoreControlColors();
}

void TacListViewWnd::WndProc(Message& msg) {
    if (msg.Msg == WM_DESTROY || msg.Msg == WM_NCDESTROY || !SkinData->Skinned()) return TacEditWnd::WndProc(msg);
    TsSkinManager* sm = SkinData->GetSkinManager();
    switch (msg.Msg) {
    case SM_ALPHACMD:
        TacEditWnd::WndProc(msg);
        // After the base handles a refresh command that NamesManager accepts, the header is
        // repainted too.
        if (HIWORD(msg.WParam) == SKCMD_REFRESH && NamesManager(msg, sm) && HeaderWnd)
            InvalidateRect(HeaderWnd, nullptr, TRUE);
        return;
    case WM_HSCROLL:
    case WM_VSCROLL: {
        // Only thumb tracking is handled here; other scroll codes go to the base.
        if (LOWORD(msg.WParam) != SB_THUMBTRACK) break;
        // The list scrolls itself by what the thumb moved since the last request.
        bool vert = msg.Msg == WM_VSCROLL;
        // For example, a thumb at 12 with the scroll position at 10 gives a delta of 2. In report
        // view with 18-pixel rows, the vertical delta becomes 36 pixels; horizontal scrolling and
        // other views use the delta unscaled.
        int delta = int(HIWORD(msg.WParam)) - GetScrollPos(Wnd, vert ? SB_VERT : SB_HORZ);
        if (vert && ReportView()) {
            RECT r{};
            listview::GetItemRect(Wnd, 0, r, LVIR_BOUNDS);
            // r stays zeroed when there is no item 0, and max keeps the factor at least 1.
            delta *= std::max(1, int(r.bottom - r.top));
        }
        listview::Scroll(Wnd, vert ? 0 : delta, vert ? delta : 0);
        msg.Result = 0;
        return;
    }
    case WM_STYLECHANGED:
        TacEditWnd::WndProc(msg);
        // Scroll info is refreshed only while the adapter is still attached.
        if (Detached) return;
        RefreshScrollInfo(false);
        TacEditWnd::WndProc(msg);
        return;
    case WM_NCPAINT:
        TacEditWnd::WndProc(msg);
        if (!Detached) RefreshScrollInfo(true);
        return;
    case WM_PARENTNOTIFY: {
        TacEditWnd::WndProc(msg);
        auto child = reinterpret_cast<HWND>(msg.LParam);
        // Only header children matter, and only while attached: a header is hooked when created,
        // and the hooked one is unhooked when destroyed.
        if (Detached || !IsHeader(child)) return;
        if (LOWORD(msg.WParam) == WM_CREATE)
            HookHeader(child);
        else if (LOWORD(msg.WParam) == WM_DESTROY && child == HeaderWnd)
            UnhookHeader();
        return;
    }
    default: break;
    }
    TacEditWnd::WndProc(msg);
}

void TacListViewWnd::HeaderWndProc(Message& msg) {
    // Local copies are used because WM_NCDESTROY, or an unhook during a forwarded call, clears the
    // members while the message is still in hand.
    HWND header = HeaderWnd;
    WNDPROC old = HeaderOldProc;
    if (!header || !old) return;
    // Outside report view, or without a skin, the header behaves as if unhooked.
    if (!ReportView() || !SkinData->Skinned()) return CallWindowProc(old, header, msg);
    try {
        switch (msg.Msg) {
        case WM_PAINT: {
            PAINTSTRUCT ps;
            HDC dc = BeginPaint(header, &ps);
            PaintHeader(dc);
            EndPaint(header, &ps);
            msg.Result = 0;
            return;
        }
        // Erase is reported as done because WM_PAINT covers the whole client area from the bitmap.
        case WM_ERASEBKGND: msg.Result = 1; return;
        case WM_WINDOWPOSCHANGING:
            CallWindowProc(old, header, msg);
            // After the header's position changes, the list is asked to repaint its non-client
            // area.
            SendMessage(Wnd, WM_NCPAINT, 1, 0);
            return;
        case WM_NCDESTROY:
            // The header is going away: the old procedure finishes, then the thunk is freed and
            // the header forgotten, with no procedure restored on a dying window.
            CallWindowProc(old, header, msg);
            if (HeaderProc) FreeWindowProc(HeaderProc);
            HeaderWnd = nullptr;
            HeaderProc = HeaderOldProc = nullptr;
            return;
        case WM_LBUTTONUP:
            // The pressed look is cleared before the old procedure handles the release.
            PressedItem = -1;
            CallWindowProc(old, header, msg);
            if (HeaderWnd) InvalidateRect(header, nullptr, TRUE);
            return;
        case WM_LBUTTONDOWN: {
            CallWindowProc(old, header, msg);
            // Stops here if handling the click unhooked the header.
            if (!HeaderWnd) return;
            HDHITTESTINFO h;
            h.pt = {GET_X_LPARAM(msg.LParam), GET_Y_LPARAM(msg.LParam)};
            header::HitTest(header, h);
            // Only a hit with HHT_ONHEADER marks an item pressed; anything else gives -1.
            PressedItem = (h.flags & HHT_ONHEADER) ? h.iItem : -1;
            InvalidateRect(header, nullptr, TRUE);
            return;
        }
        default: break;
        }
        CallWindowProc(old, header, msg);
    } catch (...) {
        // Exceptions from painting or hit testing are reported to the application instead of
        // leaving the window procedure.
        if (Application) Application->HandleException(this);
    }
}

// Each caption over the skin's column header (or button), in the order the
// user sees, and the room right of the last one as a caption without text.
void TacListViewWnd::PaintHeader(HDC dc) {
    TsSkinManager* sm = SkinData->GetSkinManager();
    TWinControl* lv = Control();
    RECT c;
    GetClientRect(HeaderWnd, &c);
    // Nothing is painted without a skin manager or for a zero-sized header.
    if (!sm || c.right <= 0 || c.bottom <= 0) return;
    // Falls back to BUTTON when the skin has no COLHEADER section.
    const char* name = sm->GetSectionIndex("COLHEADER") >= 0 ? "COLHEADER" : "BUTTON";
    int section = sm->GetSectionIndex(name);
    int count = header::GetItemCount(HeaderWnd);
    // Columns start in index order. With drag-and-drop reordering on, the header's order array
    // replaces that order so columns paint as displayed. max keeps a negative count from sizing
    // the vector.
    std::vector<int> order(size_t(std::max(count, 0)));
    std::iota(order.begin(), order.end(), 0);
    if (count > 0 && (listview::GetExtendedStyle(Wnd) & LVS_EX_HEADERDRAGDROP)) header::GetOrderArray(HeaderWnd, order);
    HIMAGELIST images = header::GetImageList(HeaderWnd);
    MaskFill fill(lv ? TColor(ColorToRGB(lv->Color())) : TColor(clWindow));
    // Painting goes to an offscreen bitmap the size of the client area, which is copied to the
    // header in one BitBlt at the end.
    std::unique_ptr<TBitmap> bmp(CreateBmp24(c.right, c.bottom));
    TCanvas* canvas = bmp->Canvas();
    if (lv) canvas->Font()->Assign(lv->Font());
    TCacheInfo none = EmptyCacheInfo();
    bool enabled = IsWindowEnabled(Wnd);
    // right follows the furthest right edge of any item, zero-width ones included, to find the
    // empty room after the last column.
    int right = 0;
    for (int i : order) {
        RECT r;
        if (!header::GetItemRect(HeaderWnd, i, r)) continue;
        right = std::max(right, int(r.right));
        if (r.right <= r.left) continue;
        // Only the item pressed by the left button gets state 2; no hot state is drawn.
        int state = i == PressedItem ? 2 : 0;
        PaintSkinItem(section, name, none, -1, -1, sm, bmp.get(), POINT{0, 0}, r, state, true);
        HDITEM item;
        item.mask = HDI_TEXT | HDI_FORMAT | HDI_IMAGE;
        header::GetItem(HeaderWnd, i, item);
        // The text area is 4 pixels in from the left and 8 from the right, so an item spanning 0
        // to 100 gets text from 4 to 92; pressed items shift one pixel right and down.
        RECT tr{r.left + 4, r.top, r.right - 8, r.bottom};
        if (state == 2) OffsetRect(&tr, 1, 1);
        // The image is drawn only when the format asks for it and the index lies inside the image
        // list. Text then starts after the icon plus 4 pixels, so 16-pixel icons move it from 4 to
        // 24.
        if ((item.fmt & HDF_IMAGE) && images && item.iImage >= 0 && item.iImage < ImageList_GetImageCount(images)) {
            int iw = 0, ih = 0;
            ImageList_GetIconSize(images, &iw, &ih);
            ImageList_Draw(images, item.iImage, canvas->Handle(), tr.left, tr.top + (tr.bottom - tr.top - ih) / 2,
                           ILD_TRANSPARENT);
            tr.left += iw + 4;
        }
        // Columns too narrow for text, or without text, stop after the background and image.
        if (tr.right <= tr.left || item.pszText.empty()) continue;
        UINT flags = GetTextAlignFlags(lv, AlignmentOf(item.fmt)) | DT_END_ELLIPSIS | DT_EXPANDTABS | DT_SINGLELINE |
                     DT_WORDBREAK;
        WriteSkinnedText(canvas, item.pszText, enabled, sm, false, section, flags, tr);
    }
    // The room right of the last column gets an unpressed item of the same section.
    if (right < c.right)
        PaintSkinItem(section, name, none, -1, -1, sm, bmp.get(), POINT{0, 0}, {right, 0, c.right, c.bottom}, 0, true);
    BitBlt(dc, 0, 0, c.right, c.bottom, canvas->Handle(), 0, 0, SRCCOPY);
}

// --- tree views ----------------------------------------------------------------------

TacTreeViewWnd::TacTreeViewWnd(HWND wnd, bool repaint, TsSkinManager* sm, TsCommonData* link, bool subclass)
    : TacEditWnd(wnd, repaint, sm, link, subclass) {}

TacTreeViewWnd::~TacTreeViewWnd() {
    // Detaches the scroll windows here, as the list view adapter does, while this class is still
    // intact.
    if (!Detached) DetachScrollWnd(Wnd, false, false, this);
}

void TacTreeViewWnd::ApplySkinColors() {
    // The flag is set first, even when the skin index is invalid or a call throws, so that
    // RestoreControlColors later does its work.
    colorsApplied_ = true;
    try {
        TsSkinManager* sm = SkinData->GetSkinManager();
        if (!sm || !sm->IsValidSkinIndex(SkinData->SkinIndex)) return;
        const TsGeneralData& g = sm->gd[std::size_t(SkinData->SkinIndex)];
        TWinControl* c = Control();
        // The font takes the first HotFontColor entry, changed only when it differs; the
        // background takes the section's HotColor.
        if (c && c->Font()->Color() != g.HotFontColor[0]) c->Font()->SetColor(g.HotFontColor[0]);
        treeview::SetBkColor(Wnd, ColorToRGB(g.HotColor));
    } catch (...) {}
}

// The tree's own colours come back with the skin gone: its text colour, and
// its background from its Color, which the skin never changed.
void TacTreeViewWnd::RestoreControlColors() {
    TWinControl* c = Control();
    // Skipped for a missing or dying control and when no skin colours were applied; the flag is
    // cleared first, so a throw does not cause a retry.
    if (!c || Dying(c) || !colorsApplied_) return;
    colorsApplied_ = false;
    try {
        c->Font()->SetColor(savedFontColor_);
        if (IsWindow(Wnd)) treeview::SetBkColor(Wnd, ColorToRGB(c->Color()));
    } catch (...) {}
}

void TacTreeViewWnd::WndProc(Message& msg) {
    if (msg.Msg == WM_DESTROY || msg.Msg == WM_NCDESTROY || !SkinData->Skinned()) return TacEditWnd::WndProc(msg);
    // While the skin data is updating, erase goes to the base instead.
    if (msg.Msg == WM_ERASEBKGND && !SkinData->IsUpdating()) {
        // A changed background first asks for the cache to be rebuilt.
        if (SkinData->BGChanged) SendAlphaCmd(Wnd, SKCMD_REBUILD_CACHE, 0);
        TsSkinManager* sm = SkinData->GetSkinManager();
        auto dc = reinterpret_cast<HDC>(msg.WParam);
        // Without a DC in WParam, one is taken from the window and released afterwards.
        bool own = !dc;
        if (own) dc = GetDC(Wnd);
        if (sm && sm->IsValidSkinIndex(SkinData->SkinIndex)) {
            RECT c;
            GetClientRect(Wnd, &c);
            // Fills the whole client area with the HotColor that ApplySkinColors gives the tree
            // background. Without a valid skin index nothing is drawn, but the erase still counts
            // as done.
            FillDCRect(dc, c, sm->gd[std::size_t(SkinData->SkinIndex)].HotColor);
        }
        if (own) ReleaseDC(Wnd, dc);
        msg.Result = 0;
        return;
    }
    TacEditWnd::WndProc(msg);
}

} // namespace tv
