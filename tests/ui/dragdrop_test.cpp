// Dragging one control onto another by the mouse, as a hand does: the
// targets' answers and cursors, the drop, the threshold, Esc, and docking.
#include "framework/ui/graphiccontrols.h"
#include "platform/window/cursor.h"
#include "uifixture.h"

namespace tvtest {
namespace {

using namespace tv;
using namespace tv::win;

// Three 80 by 40 edits stand in a row at x 10, 200 and 300. Only the source drags automatically.
// Each handler records what it hears as a string in seen, the target accepts and the refuser says
// no.
class DragDropTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        form = new TForm(nullptr);
        form->SetBounds(20, 20, 400, 300);
        source = Make(10, "source");
        target = Make(200, "target");
        refuser = Make(300, "refuser");
        source->SetDragMode(dmAutomatic);
        form->Show();
        Application->ProcessMessages();
        source->OnStartDrag = [this](TObject*, TDragObject*&) { seen.push_back("start"); };
        source->OnEndDrag = [this](TObject*, TObject* t, int x, int y) {
            seen.push_back("end " + Who(t) + " " + std::to_string(x) + "," + std::to_string(y));
        };
        // Each call is recorded as enter, leave or over, followed by the name of the dragged
        // control.
        target->OnDragOver = [this](TObject*, TObject* src, int, int, TDragState st, bool& accept) {
            seen.push_back(std::string(st == dsDragEnter   ? "enter"
                                       : st == dsDragLeave ? "leave"
                                                           : "over") +
                           " " + Who(src));
            EXPECT_TRUE(accept); // taken unless the handler says no
        };
        target->OnDragDrop = [this](TObject*, TObject* src, int x, int y) {
            seen.push_back("drop " + Who(src) + " " + std::to_string(x) + "," + std::to_string(y));
        };
        // The refuser records "refuse" only on enter, so repeated moves over it add one entry in
        // all.
        refuser->OnDragOver = [this](TObject*, TObject*, int, int, TDragState st, bool& accept) {
            if (st == dsDragEnter) seen.push_back("refuse");
            accept = false;
        };
    }
    void TearDown() override {
        delete form;
        // Mouse settings outlive a test, so the values the threshold test changes are put back
        // here to immediate dragging and a threshold of 5.
        Mouse->SetDragImmediate(true);
        Mouse->SetDragThreshold(5);
        UiTest::TearDown();
    }
    TTestEdit* Make(int left, const std::string& name) {
        auto* c = new TTestEdit(form);
        c->SetName(name);
        c->SetBounds(left, 40, 80, 40);
        c->SetParent(form);
        return c;
    }
    // Gives "none" for a null or non-component object, which is how a drag that ends without a
    // target is recorded.
    static std::string Who(TObject* o) {
        auto* c = dynamic_cast<TComponent*>(o);
        return c ? c->Name() : "none";
    }
    POINT At(TControl* c, int x = 20, int y = 20) { return c->ClientToScreen({x, y}); }
    // The swap hands back what was recorded and leaves seen empty for the next step.
    std::vector<std::string> Take() {
        std::vector<std::string> out;
        out.swap(seen);
        return out;
    }
    // The events without the "over" of every move.
    std::vector<std::string> TakeSteps() {
        std::vector<std::string> out;
        // The rfind with position 0 is a starts-with test, so every "over " entry is dropped.
        for (auto& s : Take())
            if (s.rfind("over ", 0) != 0) out.push_back(s);
        return out;
    }

    TForm* form = nullptr;
    TTestEdit *source = nullptr, *target = nullptr, *refuser = nullptr;
    std::vector<std::string> seen;
};

// The refuser is made the active control first, so the focus check at the end shows that the press
// on the source did not move the focus.
TEST_F(DragDropTest, AnAutomaticDragDropsOnTheControlThatTakesIt) {
    form->SetActiveControl(refuser);
    POINT from = At(source), to = At(target, 30, 15);
    QueueMouseDown(from.x, from.y);
    QueueMouseMove(to.x - 2, to.y);
    QueueMouseMove(to.x, to.y);
    Application->ProcessMessages();
    // The target accepted, so the cursor is the source's DragCursor, crDrag.
    EXPECT_EQ(GetCursor(), Screen->Cursors(crDrag)); // taken: the source's DragCursor
    EXPECT_TRUE(source->Dragging());
    QueueMouseUp(to.x, to.y);
    Application->ProcessMessages();
    // The drop and the end are both told at 30,15. That is the point in the target's own
    // coordinates where the mouse was released.
    EXPECT_EQ(Take(), (std::vector<std::string>{"start", "enter source", "over source", "over source",
                                                "drop source 30,15", "end target 30,15"}));
    EXPECT_FALSE(source->Dragging());
    EXPECT_NE(GetCapture(), source->Handle());
    // The press on the source went to the drag, not to the control: the focus stayed.
    EXPECT_TRUE(refuser->Focused());
}

// Each case presses on the source and moves over one place. An Esc may come before the release,
// and then the recorded steps are compared.
TEST_F(DragDropTest, WhereNothingTakesItTheDragEndsWithoutATarget) {
    struct Case {
        TControl* over;
        bool escape;
        std::vector<std::string> steps;
    } cases[] = {
        // A control whose handler says no: the cursor says so too.
        {refuser, false, {"start", "refuse", "end none 20,20"}},
        // The form has no OnDragOver: nobody takes it.
        {form, false, {"start", "end none 20,20"}},
        // Esc over a control that took it: it hears the drag leave.
        {target, true, {"start", "enter source", "leave source", "end none 20,20"}},
    };
    for (const Case& c : cases) {
        // The form's client point 150,200 lies below the row of edits (y 40 to 80), so the mouse
        // is over the form itself.
        POINT from = At(source), to = c.over == form ? form->ClientToScreen({150, 200}) : At(c.over);
        QueueMouseDown(from.x, from.y);
        QueueMouseMove(to.x, to.y);
        Application->ProcessMessages();
        if (c.over == refuser) {
            EXPECT_EQ(GetCursor(), Screen->Cursors(crNoDrop));
        }
        if (c.escape) {
            QueueKey(VK_ESCAPE);
            Application->ProcessMessages();
            EXPECT_FALSE(source->Dragging());
        }
        QueueMouseUp(to.x, to.y);
        Application->ProcessMessages();
        std::vector<std::string> steps = TakeSteps();
        // The end is told in the source's coordinates: check where it was told.
        POINT rel = source->ScreenToClient(to);
        std::string end = "end none " + std::to_string(rel.x) + "," + std::to_string(rel.y);
        std::vector<std::string> want = c.steps;
        // The refuser's 20,20 becomes 310,20 in the source's coordinates, because the refuser is
        // 290 pixels further right on the same top.
        want.back() = end;
        EXPECT_EQ(steps, want);
        EXPECT_FALSE(source->Dragging());
        // Moving the clock on keeps the next press from counting as a double click.
        clock->Advance(1000);
    }
    // The key that cancelled went to the drag, not to the focused control.
    EXPECT_TRUE(source->typed.empty());
}

// With immediate dragging off, the drag starts at the press but nothing hears it until the mouse
// has moved as far as the threshold.
TEST_F(DragDropTest, AThresholdWaitsForTheMouseToMoveThatFar) {
    Mouse->SetDragImmediate(false);
    Mouse->SetDragThreshold(8);
    POINT from = At(source);
    QueueMouseDown(from.x, from.y);
    QueueMouseMove(from.x + 7, from.y); // short of it: nothing shows yet
    Application->ProcessMessages();
    EXPECT_EQ(Take(), (std::vector<std::string>{"start"}));
    EXPECT_TRUE(source->Dragging());
    QueueMouseUp(from.x + 7, from.y); // released there: no target
    Application->ProcessMessages();
    // 27 is the pressed x of 20 plus the 7 pixels moved, in the source's coordinates.
    EXPECT_EQ(Take(), (std::vector<std::string>{"end none 27,20"}));

    clock->Advance(1000);
    POINT to = At(target);
    QueueMouseDown(from.x, from.y);
    // A move of exactly 8 pixels meets the threshold, so the next move reaches the target.
    QueueMouseMove(from.x + 8, from.y);
    QueueMouseMove(to.x, to.y);
    QueueMouseUp(to.x, to.y);
    Application->ProcessMessages();
    EXPECT_EQ(TakeSteps(),
              (std::vector<std::string>{"start", "enter source", "drop source 20,20", "end target 20,20"}));
}

// The drag is begun by hand from OnMouseDown. The press is closed with a mouse up, recorded before
// "start", and no OnClick fires even though csClickEvents is set.
TEST_F(DragDropTest, ADragStartedFromAPressEndsThePressWithoutAClick) {
    source->SetDragMode(dmManual);
    source->SetControlStyle(source->ControlStyle() + csClickEvents);
    int clicks = 0;
    source->OnClick = [&](TObject*) { ++clicks; };
    source->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int, int) { source->BeginDrag(false); };
    source->OnMouseUp = [&](TObject*, TMouseButton, TShiftState, int, int) { seen.push_back("up"); };
    POINT from = At(source), to = At(target);
    QueueDrag(from.x, from.y, to.x, to.y);
    Application->ProcessMessages();
    EXPECT_EQ(TakeSteps(),
              (std::vector<std::string>{"up", "start", "enter source", "drop source 20,20", "end target 20,20"}));
    EXPECT_EQ(clicks, 0);
}

// A dock drag reports only its own start and end. OnStartDrag never fires ("start" is absent), and
// no OnDragOver or OnDragDrop is asked.
TEST_F(DragDropTest, ADockDragTellsItsStartAndEndAndAsksNoTarget) {
    source->SetDragKind(dkDock);
    source->OnStartDock = [this](TObject*, TDragDockObject*&) { seen.push_back("start dock"); };
    source->OnEndDock = [this](TObject*, TObject* t, int, int) { seen.push_back("end dock " + Who(t)); };
    POINT from = At(source), to = At(target);
    QueueDrag(from.x, from.y, to.x, to.y);
    Application->ProcessMessages();
    EXPECT_EQ(Take(), (std::vector<std::string>{"start dock", "end dock none"}));
}

// The target frees the source from inside OnDragOver, while a mouse up is still queued. Afterwards
// no drag is active and no window holds the capture.
TEST_F(DragDropTest, ASourceFreedDuringItsDragLeavesNothingBehind) {
    POINT from = At(source), to = At(target);
    target->OnDragOver = [this](TObject*, TObject*, int, int, TDragState, bool&) {
        delete source;
        source = nullptr;
    };
    QueueMouseDown(from.x, from.y);
    QueueMouseMove(to.x, to.y);
    QueueMouseUp(to.x, to.y);
    Application->ProcessMessages();
    EXPECT_EQ(source, nullptr);
    EXPECT_FALSE(TDragEngine::Active());
    EXPECT_EQ(GetCapture(), nullptr);
}

// The drag cursors: an arrow with its tip at the hot spot carrying one sheet
// (crDrag) or a stack of three (crMultiDrag), see-through around them.
class DragCursorTest : public UiTest {};

// Asking twice for crDrag gives the same handle. Both cursors are 32 by 32 with the hot spot at
// 0,0, and a pixel of 0 is see-through. Only at 24,29 do they differ, where the stack's last sheet
// shows.
TEST_F(DragCursorTest, TheArrowCarriesOneSheetOrAStack) {
    HCURSOR single = Screen->Cursors(crDrag), several = Screen->Cursors(crMultiDrag);
    ASSERT_TRUE(single && several);
    ASSERT_NE(single, several);
    EXPECT_EQ(single, Screen->Cursors(crDrag)); // drawn once
    // The pixels are stored row by row, so x, y is found at y * width + x.
    auto at = [](HCURSOR c, int x, int y) { return c->pixels[size_t(y) * size_t(c->width) + size_t(x)]; };
    for (HCURSOR c : {single, several}) {
        ASSERT_EQ(c->width, 32);
        ASSERT_EQ(c->pixels.size(), 32u * 32u);
        EXPECT_EQ(c->hotX, 0);
        EXPECT_EQ(c->hotY, 0);
        EXPECT_EQ(at(c, 0, 8), 0xFF000000u) << "the arrow's black edge";
        EXPECT_EQ(at(c, 2, 8), 0xFFFFFFFFu) << "the arrow's white inside";
        EXPECT_EQ(at(c, 15, 21), 0xFFFFFFFFu) << "the front sheet";
        EXPECT_EQ(at(c, 31, 0), 0u) << "see-through beside the arrow";
    }
    EXPECT_EQ(at(single, 24, 29), 0u);
    EXPECT_EQ(at(several, 24, 29), 0xFFFFFFFFu) << "the last sheet of the stack";
}

} // namespace
} // namespace tvtest
