// Controls that paint themselves: TGraphicControl on the parent's window,
// TCustomControl on its own; both through a TControlCanvas.
#include "framework/ui/controls.h"
#include "platform/gdi/clipping.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/mapping.h"
#include "platform/window/paint.h"

namespace tv {

using namespace tv::win;

// Gives back any device context the canvas took for itself. A context lent by PaintOn is not
// released here: after PaintOn's FreeHandle, dcWindow_ is null, so FreeHandle skips it.
TControlCanvas::~TControlCanvas() { FreeHandle(); }

void TControlCanvas::SetControl(TControl* c) {
    // Any context held so far belongs to the old control's window, so it is given back before the
    // control changes.
    if (c == control_) return;
    FreeHandle();
    control_ = c;
}

// A windowed control draws on its own window. A graphic control draws on its parent's window, with
// the origin moved to its Left/Top and clipping set to its size. For a control at (10, 20) sized
// 50x30, drawing at (0, 0) lands at (10, 20) in the parent, clipped to 50x30. With no window, no
// handle is set.
void TControlCanvas::CreateHandle() {
    if (!control_) return;
    auto* w = dynamic_cast<TWinControl*>(control_);
    HWND wnd = w ? w->Handle() : control_->Parent() ? control_->Parent()->Handle() : nullptr;
    if (!wnd) return;
    HDC dc = GetDCEx(wnd, nullptr, DCX_CACHE | DCX_CLIPSIBLINGS);
    if (!w) {
        SetViewportOrgEx(dc, control_->Left(), control_->Top(), nullptr);
        IntersectClipRect(dc, 0, 0, control_->Width(), control_->Height());
    }
    dcWindow_ = wnd;
    SetHandle(dc);
}

// Borrows `dc` for the length of `paint`. Release clears the handle and unlocks on every exit,
// even when `paint` throws, so the canvas never keeps a context it does not own.
void TControlCanvas::PaintOn(HDC dc, const std::function<void()>& paint) {
    Lock();
    FreeHandle();
    SetHandle(dc);
    struct Release {
        TControlCanvas* canvas;
        ~Release() {
            canvas->SetHandle(nullptr);
            canvas->Unlock();
        }
    } release{this};
    paint();
}

void TControlCanvas::FreeHandle() {
    if (!dcWindow_) return;
    // The handle is detached from the canvas first, then released to the window it was taken from.
    HDC dc = dc_;
    SetHandle(nullptr);
    ReleaseDC(dcWindow_, dc);
    dcWindow_ = nullptr;
}

TGraphicControl::TGraphicControl(TComponent* owner) : TControl(owner), canvas_(std::make_unique<TControlCanvas>()) {
    canvas_->SetControl(this);
}

TGraphicControl::~TGraphicControl() = default;

void TGraphicControl::Dispatch(Message& msg) {
    // The parent painting its graphic children passes its device context in WParam. A WM_PAINT
    // without one goes on to TControl::Dispatch.
    if (msg.Msg == WM_PAINT && msg.WParam) {
        canvas_->PaintOn(reinterpret_cast<HDC>(msg.WParam), [this] { Paint(); });
        return;
    }
    TControl::Dispatch(msg);
}

TCustomControl::TCustomControl(TComponent* owner) : TWinControl(owner), canvas_(std::make_unique<TControlCanvas>()) {
    canvas_->SetControl(this);
}

TCustomControl::~TCustomControl() { canvas_->FreeHandle(); }

void TCustomControl::PaintWindow(HDC dc) {
    canvas_->PaintOn(dc, [this] { Paint(); });
}

} // namespace tv
