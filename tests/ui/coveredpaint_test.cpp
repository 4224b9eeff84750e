// What a window leaves unpainted because a child covers it: the screen must
// show what it showed when the window painted everything first.
#include <algorithm>
#include <cairo.h>
#include <string>
#include <utility>
#include <vector>

#include "framework/ui/basiccontrols.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/recordingdc.h"
#include "platform/window/desktop.h"
#include "platform/window/paint.h"
#include "uifixture.h"

namespace tvtest {
namespace {

using namespace tv;
using namespace tv::win;

COLORREF ScreenAt(TControl* c, int x, int y) {
    UpdateAllWindows();
    cairo_surface_t* s = GetDesktopSurface();
    cairo_surface_flush(s);
    const POINT p = c->ClientToScreen({x, y});
    const auto* px = cairo_image_surface_get_data(s) + p.y * cairo_image_surface_get_stride(s) + p.x * 4;
    return RGB(px[2], px[1], px[0]);
}

class CoveredPaintTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        form = new TForm(nullptr);
        form->SetBounds(20, 20, 300, 200);
        panel = new TPanel(form);
        panel->SetBounds(10, 10, 260, 150);
        panel->SetColor(RGB(0, 128, 0));
        panel->SetParent(form);
        label = new TLabel(form);
        label->SetAutoSize(false);
        label->SetBounds(20, 20, 120, 30);
        label->SetColor(RGB(200, 0, 0));
        label->SetCaption("");
        label->SetParent(panel);
        form->Show();
        Application->ProcessMessages();
    }
    void TearDown() override {
        delete form;
        UiTest::TearDown();
    }
    TForm* form = nullptr;
    TPanel* panel = nullptr;
    TLabel* label = nullptr;
};

// A label that fills its rectangle keeps the panel from painting there; one
// made transparent, or hidden, shows the panel again where it was red.
TEST_F(CoveredPaintTest, APanelPaintsUnderALabelOnlyWhenTheLabelLetsItShow) {
    EXPECT_EQ(ScreenAt(label, 5, 5), RGB(200, 0, 0));
    EXPECT_EQ(ScreenAt(panel, 5, 80), RGB(0, 128, 0));
    label->SetTransparent(true);
    EXPECT_EQ(ScreenAt(label, 5, 5), RGB(0, 128, 0));
    label->SetTransparent(false);
    EXPECT_EQ(ScreenAt(label, 5, 5), RGB(200, 0, 0));
    label->SetVisible(false);
    panel->Invalidate();
    EXPECT_EQ(ScreenAt(panel, 25, 25), RGB(0, 128, 0));
}

// The panel repainted whole, its label's rectangle included, looks as before.
TEST_F(CoveredPaintTest, ARepaintOfThePanelLeavesTheLabelAsItWas) {
    label->SetCaption("Precio");
    const COLORREF corner = ScreenAt(label, 1, 1), past = ScreenAt(label, 119, 29);
    panel->Invalidate();
    EXPECT_EQ(ScreenAt(label, 1, 1), corner);
    EXPECT_EQ(ScreenAt(label, 119, 29), past);
    EXPECT_EQ(corner, RGB(200, 0, 0));
    EXPECT_EQ(ScreenAt(panel, 5, 80), RGB(0, 128, 0));
}

// The screen's pixels over a control, row by row.
std::vector<COLORREF> ScreenOver(TControl* c) {
    UpdateAllWindows();
    cairo_surface_t* s = GetDesktopSurface();
    cairo_surface_flush(s);
    const POINT p = c->ClientToScreen({0, 0});
    const auto* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    std::vector<COLORREF> out;
    for (int y = 0; y < c->Height(); ++y)
        for (int x = 0; x < c->Width(); ++x) {
            const auto* px = data + (p.y + y) * stride + (p.x + x) * 4;
            out.push_back(RGB(px[2], px[1], px[0]));
        }
    return out;
}

// Labels whose texts change cover all that is repainted: the panel is not
// painted under them, and the screen is what a whole repaint shows. A label
// sized to its text that shrinks uncovers the panel, which paints there.
TEST_F(CoveredPaintTest, LabelsRepaintedAloneLeaveTheScreenAsAWholeRepaint) {
    auto* second = new TLabel(form);
    second->SetAutoSize(false);
    second->SetBounds(20, 60, 200, 20);
    second->SetParent(panel);
    auto* sized = new TLabel(form);
    sized->SetBounds(20, 100, 10, 10);
    sized->SetCaption("Un texto bastante largo");
    sized->SetParent(panel);
    Application->ProcessMessages();
    const std::vector<std::pair<std::string, std::string>> scans{
        {"Arroz Diana 500 g", "$ 2.350,00"}, {"Sal", "$ 900,00"}, {"", ""}, {"Leche entera 1 L", "$ 4.100,00"}};
    for (const auto& [description, price] : scans) {
        SCOPED_TRACE(description);
        label->SetCaption(description);
        second->SetCaption(price);
        sized->SetCaption(price.empty() ? "Un texto bastante largo" : "x");
        const std::vector<COLORREF> alone = ScreenOver(panel);
        panel->Invalidate();
        EXPECT_EQ(ScreenOver(panel), alone);
    }
    EXPECT_EQ(ScreenAt(panel, 60, 105), RGB(0, 128, 0));
}

// An update that labels cover only together, or not quite (a sliver of the
// panel between them), is painted as a whole repaint paints it: where the
// panel shows, the panel paints over what the screen held before.
TEST_F(CoveredPaintTest, AnUpdateAcrossLabelsHasThePanelPaintWhatTheyLeave) {
    auto* right = new TLabel(form); // abuts the first label
    right->SetAutoSize(false);
    right->SetBounds(140, 20, 60, 30);
    right->SetColor(RGB(0, 0, 200));
    right->SetCaption("");
    right->SetParent(panel);
    auto* below = new TLabel(form); // two pixels of panel above it
    below->SetAutoSize(false);
    below->SetBounds(20, 52, 180, 20);
    below->SetColor(RGB(200, 200, 0));
    below->SetCaption("");
    below->SetParent(panel);
    Application->ProcessMessages();
    const COLORREF stale = RGB(255, 0, 255);
    auto smear = [&] { // what the screen held before, over all three and the sliver
        cairo_surface_t* s = GetDesktopSurface();
        const POINT p = panel->ClientToScreen({20, 20});
        cairo_t* cr = cairo_create(s);
        cairo_set_source_rgb(cr, 1, 0, 1);
        cairo_rectangle(cr, p.x, p.y, 180, 52);
        cairo_fill(cr);
        cairo_destroy(cr);
        cairo_surface_mark_dirty(s);
    };
    // Points of the panel inside the first label, the one to its right, the
    // sliver and the label below, with the colour each shows painted.
    const std::pair<POINT, COLORREF> probes[] = {{{110, 40}, RGB(200, 0, 0)},
                                                 {{150, 35}, RGB(0, 0, 200)},
                                                 {{40, 51}, RGB(0, 128, 0)},
                                                 {{35, 57}, RGB(200, 200, 0)}};
    const RECT updates[] = {
        {20, 20, 200, 50},  // both labels above the sliver, whole
        {100, 30, 160, 45}, // the two above together, neither alone
        {20, 20, 200, 72},  // all three and the sliver
        {30, 45, 50, 60},   // a corner of two labels and the sliver between
    };
    for (const RECT& update : updates) {
        SCOPED_TRACE(std::to_string(update.left) + "," + std::to_string(update.top));
        UpdateAllWindows();
        smear();
        InvalidateRect(panel->Handle(), &update, FALSE);
        for (const auto& [pt, color] : probes)
            EXPECT_EQ(ScreenAt(panel, pt.x, pt.y), PtInRect(&update, pt) ? color : stale) << pt.x << "," << pt.y;
    }
}

// A recording of the panel keeps every call its painting makes: the label
// that covers it is excluded from the panel's painting by a call of its own,
// before the label paints in its own clip.
TEST_F(CoveredPaintTest, ARecordingOfACoveredPanelKeepsItsClipCalls) {
    label->SetBounds(-5, -5, 270, 160);
    HDC dc = CreateRecordingDC(300, 200);
    panel->PaintTo(dc, 0, 0);
    std::vector<std::string> lines;
    for (const RecordedCall& c : GetRecordedCalls(dc)) lines.push_back(c.Line());
    DeleteDC(dc);
    const auto at = [&lines](const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) - lines.begin();
    };
    const auto excluded = at("ExcludeClipRect(-5, -5, 265, 155)"), labelClip = at("IntersectClipRect(0, 0, 270, 160)");
    ASSERT_LT(excluded, std::ptrdiff_t(lines.size()));
    ASSERT_LT(labelClip, std::ptrdiff_t(lines.size()));
    EXPECT_LT(excluded, labelClip);
}

// A panel whose own painting frees one of its labels (a tidy-up in its
// painting): the labels left are painted, and nothing of the one gone is read.
class ShedPanel : public TPanel {
public:
    using TPanel::TPanel;
    TControl* shed = nullptr;

protected:
    void Paint() override {
        TPanel::Paint();
        delete std::exchange(shed, nullptr);
    }
};

TEST_F(CoveredPaintTest, APanelThatFreesALabelWhilePaintingPaintsTheOthers) {
    auto* shedding = new ShedPanel(form);
    shedding->SetBounds(140, 80, 110, 60);
    shedding->SetColor(RGB(0, 0, 128));
    shedding->SetParent(panel);
    auto makeLabel = [&](int left, COLORREF color) {
        auto* l = new TLabel(form);
        l->SetAutoSize(false);
        l->SetBounds(left, 5, 40, 20);
        l->SetColor(color);
        l->SetCaption("");
        l->SetParent(shedding);
        return l;
    };
    TLabel* gone = makeLabel(5, RGB(200, 0, 0));
    TLabel* kept = makeLabel(60, RGB(0, 200, 0));
    Application->ProcessMessages();
    EXPECT_EQ(ScreenAt(gone, 5, 5), RGB(200, 0, 0));
    shedding->shed = gone;
    shedding->Invalidate();
    EXPECT_EQ(ScreenAt(kept, 5, 5), RGB(0, 200, 0));
    EXPECT_EQ(ScreenAt(shedding, 10, 10), RGB(0, 0, 128));
    EXPECT_EQ(shedding->shed, nullptr);
}

} // namespace
} // namespace tvtest
