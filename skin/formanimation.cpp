/*
 * AnimateForm cross-fades a windowed control from what the screen currently shows under it to a
 * fresh image of the control and its windowed children. Redraw is switched off first and the
 * pixels under the window are copied from the desktop. A TOutputWindow with the same bounds is
 * shown, and PaintNew renders the control into an offscreen bitmap. Blended frames are then drawn
 * to the output window about every 10 ms. The output window is destroyed and redraw is restored
 * before the control repaints itself.
 */
#include "skin/formanimation.h"

#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "framework/ui/application.h"
#include "framework/ui/forms.h"
#include "framework/ui/picture.h"
#include "platform/controls/controlmessages.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/mapping.h"
#include "platform/gdi/raster.h"
#include "platform/window/paint.h"
#include "platform/window/queue.h"
#include "platform/window/styles.h"
#include "platform/window/window.h"
#include "skin/blending.h"
#include "skin/commondata.h"
#include "skin/skinmessage.h"

namespace tv {

using namespace win;

TOutputWindow::TOutputWindow(TComponent* owner) : TCustomControl(owner) {
    // The output window starts hidden and is shown only by AnimateForm through ShowWindow.
    SetVisible(false);
    SetText("acOutputWindow");
    SetColor(0x800080);
}

void TOutputWindow::Dispatch(Message& msg) {
    // Answering WM_ERASEBKGND with 1 marks the background as already erased, so the blended frames
    // that are blitted directly are not wiped between frames.
    if (msg.Msg == WM_ERASEBKGND) {
        msg.Result = 1;
        return;
    }
    TCustomControl::Dispatch(msg);
}

void TOutputWindow::CreateParams(TCreateParams& params) {
    TCustomControl::CreateParams(params);
    // When there is no parent, the window becomes a popup owned by the application window. It
    // copies the topmost style from that window so it can still lie over a top-level form.
    if (Parent()) return;
    params.Style = WS_POPUP;
    params.WndParent = Application ? Application->Handle() : nullptr;
    if (params.WndParent && (GetWindowLong(params.WndParent, GWL_EXSTYLE) & WS_EX_TOPMOST))
        params.ExStyle |= WS_EX_TOPMOST;
}

namespace {

void Copy(TBitmap* to, HDC from, int x, int y) {
    BitBlt(to->Canvas()->Handle(), 0, 0, to->Width(), to->Height(), from, x, y, SRCCOPY);
}

// The control as it paints itself now, then each visible windowed child at
// its place (an MDI form's children first); a skinned control prints itself.
void PaintNew(TWinControl* control, HDC dc, int x, int y) {
    // Shifting the viewport origin lets the control paint at (x, y) without knowing its offset.
    // SaveDC and RestoreDC undo this shift, and any other state the painting changed, before the
    // children are drawn.
    int saved = SaveDC(dc);
    POINT org;
    GetViewportOrgEx(dc, &org);
    SetViewportOrgEx(dc, org.x + x, org.y + y, nullptr);
    if (ControlIsSkinned(control)) {
        win::control::Print(control->Handle(), dc, PRF_CLIENT | PRF_NONCLIENT | PRF_ERASEBKGND);
    } else {
        Message m = win::control::PaintMessage(dc);
        control->Dispatch(m);
    }
    RestoreDC(dc, saved);
    // Children lie in the client area, which a top-level window keeps inside its frame.
    POINT client{0, 0};
    // This is the client origin's offset inside the window rect. For example, with a window left
    // edge of 100 and a client origin at screen x 108, client.x is 8.
    if (control->HandleAllocated()) {
        RECT wr;
        GetWindowRect(control->Handle(), &wr);
        client = control->ClientToScreen(POINT{0, 0});
        client.x -= wr.left;
        client.y -= wr.top;
    }
    std::vector<TWinControl*> children;
    if (auto* f = dynamic_cast<TCustomForm*>(control); f && f->FormStyle() == fsMDIForm)
        for (int i = 0; i < f->MDIChildCount(); ++i) children.push_back(f->MDIChildren(i));
    for (int i = 0; i < control->ControlCount(); ++i)
        if (auto* w = dynamic_cast<TWinControl*>(control->Controls(i))) children.push_back(w);
    for (TWinControl* w : children) {
        if (!w->Visible() || !w->HandleAllocated()) continue;
        RECT cr;
        GetWindowRect(w->Handle(), &cr);
        // The child's top-left is taken in the parent's client coordinates and then shifted by the
        // parent's client offset and (x, y). The offsets therefore add up through each level of
        // recursion.
        POINT at = control->ScreenToClient(POINT{cr.left, cr.top});
        PaintNew(w, dc, x + client.x + at.x, y + client.y + at.y);
    }
}

} // namespace

int AnimateForm(TWinControl* control, int time, const std::function<void(int)>& pause) {
    // When there is no handle or the window rect is empty, the function returns 0 and does no
    // animation.
    if (!control || !control->HandleAllocated()) return 0;
    HWND wnd = control->Handle();
    RECT screen;
    GetWindowRect(wnd, &screen);
    int w = screen.right - screen.left, h = screen.bottom - screen.top;
    if (w <= 0 || h <= 0) return 0;
    // When the caller supplies a pause callback, it is used in place of sleeping the thread.
    auto wait = [&](int ms) {
        if (pause)
            pause(ms);
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    };

    // Redraw stays off until the output window is gone, so the control's own repaints do not show
    // during the fade.
    SendMessage(wnd, WM_SETREDRAW, 0, 0);
    std::unique_ptr<TBitmap> before(CreateBmp24(w, h)), after(CreateBmp24(w, h)), mixed(CreateBmp32(w, h));
    HDC desktop = GetDC(nullptr);
    Copy(before.get(), desktop, screen.left, screen.top);
    ReleaseDC(nullptr, desktop);

    auto out = std::make_unique<TOutputWindow>(nullptr);
    if (control->Parent()) {
        out->SetParent(control->Parent());
        out->SetBoundsRect(control->BoundsRect());
        // Passing wnd as the insert-after window puts the output window directly behind the
        // control among the parent's children.
        SetWindowPos(out->Handle(), wnd, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    } else {
        out->SetBounds(screen.left, screen.top, w, h);
        SetWindowPos(out->Handle(), HWND_TOP, screen.left, screen.top, w, h, SWP_NOACTIVATE);
    }
    ShowWindow(out->Handle(), SW_SHOWNA);
    PaintNew(control, after->Canvas()->Handle(), 0, 0);

    int rounds = 0;
    // Each step lasts 10 ms. For example, time 200 gives 20 steps and a delta of 12, so alpha goes
    // 255, 243 and so on down to 15, which is 21 frames. A time under 10 gives no blended frames.
    int steps = time / 10;
    HDC dc = GetDC(out->Handle());
    if (steps >= 1) {
        int alpha = 255, delta = 255 / steps;
        for (int i = 0; i <= steps; ++i, alpha -= delta) {
            CrossFadeBitmaps(mixed.get(), before.get(), after.get(), std::max(alpha, 0));
            BitBlt(dc, 0, 0, w, h, mixed->Canvas()->Handle(), 0, 0, SRCCOPY);
            ++rounds;
            wait(10);
        }
    }
    // The exact new image is drawn last, whatever the final blend left on screen.
    BitBlt(dc, 0, 0, w, h, after->Canvas()->Handle(), 0, 0, SRCCOPY);
    ReleaseDC(out->Handle(), dc);
    ShowWindow(out->Handle(), SW_HIDE);
    out.reset();
    SendMessage(wnd, WM_SETREDRAW, 1, 0);
    // The control and all its children are invalidated, frame included, so they paint for real
    // once redraw is back on.
    RedrawWindow(wnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_FRAME);
    // The return value is the number of blended frames shown, which is steps + 1, or 0 when none
    // were shown.
    return rounds;
}

} // namespace tv
