// What a window leaves unpainted because a child covers it: the screen must
// show what it showed when the window painted everything first.
#include <cairo.h>
#include <string>
#include <utility>
#include <vector>

#include "framework/ui/basiccontrols.h"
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

} // namespace
} // namespace tvtest
