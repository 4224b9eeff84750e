/*
 * Gives each editor test a shown 640 by 480 form on a headless UI driven by a fake clock. The
 * message hook answers every message box with mrOk and keeps its text in said. TearDown deletes
 * the form before it clears the hook and stops the UI.
 */
#include "editorfixture.h"

#include "framework/ui/dialogs.h"
#include "platform/controls/standardclasses.h"
#include "platform/gdi/gdi.h"
#include "support/headless_ui.h"

namespace tvtest {

using namespace tv;
using namespace tv::win;

void EditorTest::SetUp() {
    clock = StartHeadlessUI();
    SetMessageHook([this](const TMessageRequest& r) {
        said.push_back(r.text);
        return mrOk;
    });
    form = new TForm(nullptr);
    form->SetBounds(20, 20, 640, 480);
    form->Show();
    ProcessPendingMessages();
}

void EditorTest::TearDown() {
    delete form;
    form = nullptr;
    SetMessageHook({});
    StopHeadlessUI();
}

POINT EditorTest::At(TControl* c, int x, int y) { return c->ClientToScreen({x, y}); }

void EditorTest::Focus(TWinControl* c) {
    c->SetFocus();
    ProcessPendingMessages();
}

// Advancing the clock only makes timers due; ProcessMessages then delivers them.
void EditorTest::Tick(int ms) {
    clock->Advance(std::uint64_t(ms));
    Application->ProcessMessages();
}

COLORREF PixelAt(HDC dc, int x, int y) { return GetPixel(dc, x, y) & 0xFFFFFF; }

} // namespace tvtest
