// Canvas objects, pictures and painting controls into any device context.
#include "core/formreader.h"
#include "framework/ui/basiccontrols.h"
#include "framework/ui/bitbtn.h"
#include "framework/ui/graphiccontrols.h"
#include "framework/ui/graphics.h"
#include "framework/ui/hintwindow.h"
#include "framework/ui/imagelist.h"
#include "framework/ui/picture.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/recordingdc.h"
#include "platform/window/cursor.h"
#include "platform/window/desktop.h"
#include "platform/window/sysmetrics.h"
#include "support/tempdir.h"
#include "uifixture.h"

namespace tvtest {
namespace {

using namespace tv;
using namespace tv::win;

// Each named colour maps to a fixed RGB value, while a system colour such as clBtnFace maps to
// whatever the platform reports through GetSysColor. Colour names convert both ways: ColorToString
// gives the identifier, and IdentToInt reads it back into a TColor.
TEST(Colours, SystemColoursResolveThroughThePlatformTable) {
    EXPECT_EQ(ColorToRGB(clRed), RGB(255, 0, 0));
    EXPECT_EQ(ColorToRGB(clBtnFace), GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(ColorToString(clSkyBlue), "clSkyBlue");
    std::int64_t v = 0;
    // IdentToInt writes v only when it finds the name, so ASSERT stops the test before a stale
    // zero could be compared.
    ASSERT_TRUE(IdentToInt(ColorIdents(), "clBtnFace", v));
    EXPECT_EQ(TColor(v), clBtnFace);
}

// Every setter on a font, pen or brush fires its OnChange handler, and Assign copies every
// property that Equals compares.
TEST(DrawingObjects, ChangesAreToldAndAssignCopies) {
    TFont f;
    int changes = 0;
    f.OnChange = [&](TObject*) { ++changes; };
    // Twelve points at 96 pixels per inch is 12 * 96 / 72 = 16 pixels. The height is stored
    // negative, which by the GDI convention means character height rather than cell height.
    f.SetSize(12); // points at 96 pixels per inch
    EXPECT_EQ(f.Height(), -16);
    EXPECT_EQ(f.Size(), 12);
    f.SetStyle(TFontStyles{fsBold});
    f.SetName("Arial");
    // SetSize, SetStyle and SetName each notify once, so three calls give 3, even though SetSize
    // also changes Height.
    EXPECT_EQ(changes, 3);
    TFont g;
    g.Assign(&f);
    EXPECT_TRUE(g.Equals(&f));
    TPen p;
    bool penChanged = false;
    p.OnChange = [&](TObject*) { penChanged = true; };
    p.SetWidth(2);
    EXPECT_TRUE(penChanged);
    TBrush b;
    b.SetStyle(bsClear);
    b.SetColor(clYellow); // a colour makes a cleared brush solid again
    EXPECT_EQ(b.Style(), bsSolid);
}

// Drawing on a bitmap's canvas changes the bytes that ScanLine exposes, and those pixels survive a
// save to a file and a load through TPicture.
TEST_F(UiTest, ABitmapCanvasDrawsAndTheBitmapSurvivesAFile) {
    TempDir dir;
    TBitmap bmp;
    // At pf24bit each pixel takes three bytes in a scan line, and the byte offsets read below
    // depend on that.
    bmp.SetPixelFormat(pf24bit);
    bmp.SetSize(40, 20);
    TCanvas* c = bmp.Canvas();
    c->Brush()->SetColor(clWhite);
    c->FillRect({0, 0, 40, 20});
    c->Brush()->SetColor(clRed);
    // Rectangles exclude their right and bottom edges, so the red block covers x 10..19 and y
    // 5..14: (12, 7) falls inside it, while (2, 2) keeps the white fill.
    c->FillRect({10, 5, 20, 15});
    EXPECT_EQ(c->Pixels(12, 7), RGB(255, 0, 0));
    EXPECT_EQ(c->Pixels(2, 2), RGB(255, 255, 255));
    // Pixel 12 begins at byte 12 * 3 = 36. Byte 36 is blue (0) and byte 38 is red (255).
    BYTE* row = bmp.ScanLine(7);
    EXPECT_EQ(row[12 * 3 + 2], 255); // red, in blue-green-red order
    EXPECT_EQ(row[12 * 3 + 0], 0);
    std::string path = dir.file("rojo.bmp");
    bmp.SaveToFile(path);
    TPicture pic;
    pic.LoadFromFile(path);
    EXPECT_EQ(pic.Width(), 40);
    EXPECT_EQ(pic.Height(), 20);
    EXPECT_EQ(pic.Bitmap()->Canvas()->Pixels(12, 7), RGB(255, 0, 0));
    // Rows run from 0 to 19 for a height of 20, so row 20 is out of range and throws.
    EXPECT_THROW(bmp.ScanLine(20), EInvalidGraphic);
    TBitmap bad;
    // Bytes that are not an image make the load throw EInvalidGraphic.
    EXPECT_THROW(bad.LoadFromBytes("no es una imagen"), EInvalidGraphic);
}

// PaintTo draws the form and its child controls into any device context. A recording context keeps
// each call as a text line, so captions can be found by searching those lines.
TEST_F(UiTest, ControlsPaintIntoARecordingDeviceContext) {
    auto* f = NewForm<TForm>(Application);
    f->SetBounds(0, 0, 300, 200);
    auto* panel = new TPanel(f);
    panel->SetParent(f);
    panel->SetBounds(0, 0, 300, 60);
    panel->SetCaption("Consulta de precios");
    auto* label = new TLabel(f);
    label->SetParent(panel);
    label->SetCaption("Pase el código de barras del artículo:");
    auto* status = new TStatusBar(f);
    status->SetParent(f);
    status->Panels()->Add()->SetText("Mensaje:");
    status->Panels()->Items(0)->SetWidth(150);
    status->Panels()->Add()->SetText("Fecha y hora:");
    status->Panels()->Items(1)->SetAlignment(taRightJustify);
    // The recorded calls are read before DeleteDC, because the recording belongs to that context.
    HDC dc = CreateRecordingDC(300, 200);
    f->PaintTo(dc, 0, 0);
    std::string all;
    for (auto& call : GetRecordedCalls(dc)) all += call.Line() + "\n";
    DeleteDC(dc);
    for (const char* text :
         {"Consulta de precios", "Pase el código de barras del artículo:", "Mensaje:", "Fecha y hora:"})
        EXPECT_NE(all.find(text), std::string::npos) << text << "\n" << all;
    // Panel 0 is 150 wide, so panel 1 starts at x = 150 and stretches to the client width because
    // it is the last panel.
    RECT second = status->PanelRect(1);
    EXPECT_EQ(second.left, 150);
    EXPECT_EQ(second.right, status->ClientWidth()); // the last panel takes the rest
}

// A panel's text may hold \n, \r\n and a lone \r. Painting shows each break as a single space on
// one line, while the stored text is left untouched.
TEST_F(UiTest, AStatusPanelShowsTheLinesOfAMessageApartOnOneLine) {
    auto* f = NewForm<TForm>(Application);
    f->SetBounds(0, 0, 600, 200);
    auto* status = new TStatusBar(f);
    status->SetParent(f);
    const std::string message = "arithmetic exception, numeric overflow, or string truncation\n"
                                "string right truncation\r\nexpected length 20, actual 31\r";
    status->Panels()->Add()->SetText(message);
    HDC dc = CreateRecordingDC(600, 200);
    status->PaintTo(dc, 0, 0);
    std::string all;
    for (auto& call : GetRecordedCalls(dc)) all += call.Line() + "\n";
    DeleteDC(dc);
    // The trailing \r also becomes a space, which is why a space comes before the closing quote of
    // the recorded text.
    EXPECT_NE(all.find("string truncation string right truncation expected length 20, actual 31 \""), std::string::npos)
        << all;
    EXPECT_EQ(status->Panels()->Items(0)->Text(), message) << "the panel keeps the message as it came";
}

TEST_F(UiTest, StatusPanelsAndButtonKindsComeFromAStoredDefinition) {
    auto* f = new TForm(Application);
    // ReadComponentText creates StatusBar1 and BitBtn2 inside f from the text definition,
    // including the two panel items in the collection.
    ReadComponentText("object F: TForm\n"
                      "  object StatusBar1: TStatusBar\n"
                      "    Panels = <\n"
                      "      item\n"
                      "        Text = 'Mensaje:'\n"
                      "        Width = 300\n"
                      "      end\n"
                      "      item\n"
                      "        Alignment = taRightJustify\n"
                      "        Text = 'Fecha y hora:'\n"
                      "        Width = 50\n"
                      "      end>\n"
                      "  end\n"
                      "  object BitBtn2: TBitBtn\n"
                      "    Caption = 'Esc: Salir'\n"
                      "    ModalResult = mrCancel\n"
                      "    Cancel = True\n"
                      "    Layout = blGlyphTop\n"
                      "  end\n"
                      "end\n",
                      f);
    auto* bar = dynamic_cast<TStatusBar*>(f->FindComponent("StatusBar1"));
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->Panels()->Count(), 2);
    EXPECT_EQ(bar->Panels()->Items(1)->Alignment(), taRightJustify);
    // The definition gives no Align, so alBottom is the status bar's own default.
    EXPECT_EQ(bar->Align(), alBottom);
    auto* btn = dynamic_cast<TBitBtn*>(f->FindComponent("BitBtn2"));
    ASSERT_NE(btn, nullptr);
    EXPECT_EQ(btn->ModalResult(), mrCancel);
    EXPECT_EQ(btn->Layout(), blGlyphTop);
    // A nested object in the definition becomes a child control of the form that contains it.
    EXPECT_EQ(btn->Parent(), f);
}

// Glyph.Data holds a four-byte little-endian length followed by the bitmap file's bytes, all
// written as hexadecimal in braces.
TEST_F(UiTest, AButtonGlyphIsReadFromItsStoredData) {
    TBitmap src;
    src.SetPixelFormat(pf24bit);
    src.SetSize(4, 2);
    src.Canvas()->Brush()->SetColor(clLime);
    src.Canvas()->FillRect({0, 0, 4, 2});
    std::string bytes = src.SaveToBytes();
    std::uint32_t len = std::uint32_t(bytes.size());
    std::string data;
    // The low byte comes first: a length of 0x0136 gives the bytes 36 01 00 00.
    for (int i = 0; i < 4; ++i) data += char((len >> (8 * i)) & 0xFF);
    data += bytes;
    std::string hex;
    // Each byte becomes two upper-case hex digits, the form that a {...} binary property is read
    // in.
    for (unsigned char c : data) {
        char b[3];
        std::snprintf(b, sizeof b, "%02X", c);
        hex += b;
    }
    auto* f = new TForm(Application);
    ReadComponentText("object F: TForm\n  object B: TBitBtn\n    Glyph.Data = {" + hex + "}\n  end\nend\n", f);
    auto* b = dynamic_cast<TBitBtn*>(f->FindComponent("B"));
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->Glyph()->Width(), 4);
    // clLime is RGB(0, 255, 0), so the glyph keeps the pixels of the source bitmap.
    EXPECT_EQ(b->Glyph()->Canvas()->Pixels(1, 1), RGB(0, 255, 0));
}

TEST_F(UiTest, MessageBoxesSayTheirTextKindAndButtons) {
    // The fixture's answers are used in order: mrNo goes to the confirmation, and mrYes goes to
    // the message box, which reports it as IDYES.
    answers = {mrNo, mrYes};
    EXPECT_EQ(MessageDlg("¿Desea eliminar el registro?", mtConfirmation, TMsgDlgButtons{mbYes, mbNo}), mrNo);
    EXPECT_EQ(Application->MessageBox("¿Salir?", "Tallyvo", MB_YESNO | MB_ICONQUESTION), IDYES);
    ShowMessage("Compañía no encontrada.");
    // The fixture records each of the three prompts in said, in the order they were shown.
    ASSERT_EQ(said.size(), 3u);
    // A confirmation dialog gets the caption Confirmación, and MB_ICONQUESTION on a message box is
    // recorded as mtConfirmation.
    EXPECT_EQ(said[0].caption, "Confirmación");
    EXPECT_EQ(said[0].buttons, (TMsgDlgButtons{mbYes, mbNo}));
    EXPECT_EQ(said[1].type, mtConfirmation);
    EXPECT_EQ(said[2].text, "Compañía no encontrada.");
    // ShowMessage offers only an OK button.
    EXPECT_EQ(said[2].buttons, TMsgDlgButtons{mbOK});
    Beep();
    EXPECT_EQ(beeps, 1);
}

TEST_F(UiTest, ALongMessageWrapsInsideTheScreen) {
    const std::string text =
        "No hay permiso para abrir el archivo /home/ana/tallyvo-demo/datos/general.fdb. Verifique el dueño y los "
        "permisos del archivo y de sus carpetas: con un servidor, los debe poder leer y escribir la cuenta del "
        "servidor (firebird).";
    // CreateMessageDialog builds the dialog without showing it, and its text sits in a label named
    // Message.
    TCustomForm* f = CreateMessageDialog(text, mtError, TMsgDlgButtons{mbOK});
    auto* label = dynamic_cast<TLabel*>(f->FindComponent("Message"));
    ASSERT_NE(label, nullptr);
    EXPECT_LE(f->Width(), win::ScreenWidth());
    EXPECT_TRUE(label->WordWrap());
    // The label must be at least three text lines tall, which proves that the long text wrapped
    // rather than widened the form.
    EXPECT_GE(label->Height(), 3 * label->Canvas()->TextHeight("Ág")) << "the text did not wrap";
    // Its buttons stand under the whole text.
    for (int i = 0; i < f->ControlCount(); ++i)
        if (f->Controls(i) != label) {
            EXPECT_GE(f->Controls(i)->Top(), label->Top() + label->Height());
        }
    // The first dialog is freed before f is reused for the short message.
    f->Free();
    // A short one keeps its line.
    f = CreateMessageDialog("Listo.", mtInformation, TMsgDlgButtons{mbOK});
    EXPECT_FALSE(dynamic_cast<TLabel*>(f->FindComponent("Message"))->WordWrap());
    f->Free();
}

TEST_F(UiTest, AMessageDialogAnswersWithTheButtonPressed) {
    // An empty hook runs the real modal dialog. The scripted keys then act inside its loop: Escape
    // answers mrCancel, and Return presses the OK button for mrOk.
    SetMessageHook({}); // the real dialog
    ScriptStep([] { Key(VK_ESCAPE); });
    EXPECT_EQ(MessageDlg("¿Continuar?", mtConfirmation, mbOKCancel), mrCancel);
    ScriptStep([] { Key(VK_RETURN); });
    EXPECT_EQ(MessageDlg("Listo.", mtInformation, TMsgDlgButtons{mbOK}), mrOk);
    // Both dialogs are gone once they answer.
    EXPECT_EQ(Screen->FormCount(), 0);
}

// The image is 200 x 100 and the picture 50 x 50. Each case names the flags and the destination
// rectangle they must give.
TEST_F(UiTest, APictureIsPlacedStretchedCentredOrProportional) {
    TImage img(nullptr);
    img.SetBounds(0, 0, 200, 100);
    img.Picture()->Bitmap()->SetSize(50, 50);
    struct Case {
        bool stretch, center, proportional;
        RECT expected;
    };
    // Plain keeps 50 x 50 at the origin. Stretch fills 200 x 100. Proportional scales by
    // min(200/50, 100/50) = 2, giving 100 x 100. Center alone places it at ((200-50)/2,
    // (100-50)/2) = (75, 25). All three centre the 100 x 100 at x = (200-100)/2 = 50.
    for (const Case& c : {Case{false, false, false, {0, 0, 50, 50}}, Case{true, false, false, {0, 0, 200, 100}},
                          Case{true, false, true, {0, 0, 100, 100}}, Case{false, true, false, {75, 25, 125, 75}},
                          Case{true, true, true, {50, 0, 150, 100}}}) {
        img.SetStretch(c.stretch);
        img.SetCenter(c.center);
        img.SetProportional(c.proportional);
        RECT r = img.DestRect();
        // RECT is compared field by field. On failure the message prints the three flags and the
        // rectangle actually given.
        EXPECT_TRUE(r.left == c.expected.left && r.top == c.expected.top && r.right == c.expected.right &&
                    r.bottom == c.expected.bottom)
            << c.stretch << c.center << c.proportional << ": " << r.left << "," << r.top << "," << r.right << ","
            << r.bottom;
    }
}

TEST_F(UiTest, AHintWindowBreaksLongHintsAtItsWidthAndStaysOnTheScreen) {
    THintWindow hint(nullptr);
    // With 1000 pixels allowed, "Buscar" stays on one line; a limit of 80 forces the longer hint
    // to break.
    RECT one = hint.CalcHintRect(1000, "Buscar", nullptr);
    RECT wrapped = hint.CalcHintRect(80, "Buscar artículo por código de barras o descripción", nullptr);
    EXPECT_GT(one.Width(), 6);
    EXPECT_LT(one.Width(), 80); // as wide as its text, not as the widest allowed
    EXPECT_LE(wrapped.Width(), 80 + 6);
    EXPECT_GT(wrapped.Height(), one.Height());
    // The requested rectangle starts 10 pixels from the right edge, so it would overflow. The
    // window must be moved left until its right edge meets the screen's.
    hint.ActivateHint({ScreenWidth() - 10, 10, ScreenWidth() - 10 + one.Width(), 10 + one.Height()}, "Buscar");
    EXPECT_TRUE(IsWindowVisible(hint.WindowHandle()));
    RECT r;
    GetWindowRect(hint.WindowHandle(), &r);
    EXPECT_EQ(r.right, ScreenWidth());
    EXPECT_EQ(r.right - r.left, one.Width()); // no frame's minimum widens it
    EXPECT_EQ(GetActiveWindow(), nullptr);    // showing a hint activates nothing
}

// An image list cuts a strip into cells of its own width, skips the mask colour when drawing, and
// tells each registered link once per change.
TEST_F(UiTest, AnImageListCutsAddsReplacesAndDrawsItsPicturesAndTellsItsLinks) {
    TImageList list(nullptr);
    list.SetWidth(8);
    list.SetHeight(8);
    TBitmap strip;
    strip.SetPixelFormat(pf24bit);
    // A 24 x 8 strip holds three 8 x 8 cells. Red fills x 2..5 of cell 0, and blue fills x 18..21,
    // which is x 2..5 of cell 2.
    strip.SetSize(24, 8);
    strip.Canvas()->Brush()->SetColor(clFuchsia);
    strip.Canvas()->FillRect({0, 0, 24, 8});
    strip.Canvas()->Brush()->SetColor(clRed);
    strip.Canvas()->FillRect({2, 2, 6, 6}); // picture 0
    strip.Canvas()->Brush()->SetColor(clBlue);
    strip.Canvas()->FillRect({18, 2, 22, 6}); // picture 2
    int changes = 0;
    TChangeLink link;
    link.OnChange = [&](TObject*) { ++changes; };
    list.RegisterChanges(&link);
    // AddMasked returns the index of the first picture it adds. The whole strip causes one change
    // notification.
    EXPECT_EQ(list.AddMasked(&strip, clFuchsia), 0);
    EXPECT_EQ(list.Count(), 3);
    EXPECT_EQ(changes, 1);
    TBitmap target;
    target.SetPixelFormat(pf24bit);
    target.SetSize(20, 10);
    target.Canvas()->Brush()->SetColor(clWhite);
    target.Canvas()->FillRect({0, 0, 20, 10});
    // Picture 0 is drawn at x 0 and picture 2 at x 10. So (3, 3) is red, (13, 3) is blue, and the
    // fuchsia corner at (0, 0) leaves the white underneath.
    list.Draw(target.Canvas(), 0, 0, 0);
    list.Draw(target.Canvas(), 10, 0, 2);
    EXPECT_EQ(target.Canvas()->Pixels(3, 3), RGB(255, 0, 0));
    EXPECT_EQ(target.Canvas()->Pixels(0, 0), RGB(255, 255, 255)); // the mask colour stays out
    EXPECT_EQ(target.Canvas()->Pixels(13, 3), RGB(0, 0, 255));
    list.Delete(1);
    EXPECT_EQ(list.Count(), 2);
    // A Delete with an index out of range throws and sends no notification, so the count of
    // changes stays at 2.
    EXPECT_THROW(list.Delete(5), EInvalidOperation);
    EXPECT_EQ(changes, 2);
}

TEST_F(UiTest, AHintShowsAfterThePauseAndAControlMayChangeItThroughCmHintShow) {
    class THintedPanel : public TPanel {
    public:
        using TPanel::TPanel;
        // CM_HINTSHOW carries a THintInfo pointer in LParam. Appending to HintStr changes the text
        // the hint window shows, and returning skips TPanel's own handling.
        void Dispatch(Message& msg) override {
            if (msg.Msg == CM_HINTSHOW) {
                auto* info = reinterpret_cast<THintInfo*>(msg.LParam);
                info->HintStr += " (F3)";
                return;
            }
            TPanel::Dispatch(msg);
        }
    };
    auto* f = NewForm<TForm>(Application);
    auto* p = new THintedPanel(f);
    p->SetParent(f);
    p->SetBounds(0, 0, 100, 40);
    // The part before the bar is shown in the hint window; the part after it becomes
    // Application->Hint.
    p->SetHint("Buscar|Busca un artículo por su código");
    p->SetShowHint(true);
    auto* other = new TPanel(f);
    other->SetParent(f);
    other->SetBounds(0, 50, 100, 40);
    f->Show();
    POINT in = p->ClientToScreen({10, 10});
    MoveMouse(in.x, in.y);
    Application->ProcessMessages();
    // Before the pause has passed there is either no hint window yet or an invisible one.
    EXPECT_TRUE(Application->HintWindow() == nullptr || !IsWindowVisible(Application->HintWindow()->WindowHandle()));
    // Advancing the fixture's clock by HintPause lets the next message pass show the hint.
    clock->Advance(Application->HintPause());
    Application->ProcessMessages();
    ASSERT_NE(Application->HintWindow(), nullptr);
    EXPECT_TRUE(IsWindowVisible(Application->HintWindow()->WindowHandle()));
    EXPECT_EQ(Application->HintWindow()->Caption(), "Buscar (F3)");
    // The window's size must match CalcHintRect for the same text exactly.
    RECT shown, text = Application->HintWindow()->CalcHintRect(ScreenWidth(), "Buscar (F3)", nullptr);
    GetWindowRect(Application->HintWindow()->WindowHandle(), &shown);
    EXPECT_EQ(shown.right - shown.left, text.Width()) << "a bordered popup has no tracking minimum";
    EXPECT_EQ(shown.bottom - shown.top, text.Height());
    EXPECT_EQ(Application->Hint(), "Busca un artículo por su código");
    // Moving onto the other panel hides the hint and clears Application->Hint.
    POINT out = other->ClientToScreen({10, 10});
    MoveMouse(out.x, out.y);
    Application->ProcessMessages();
    EXPECT_FALSE(IsWindowVisible(Application->HintWindow()->WindowHandle()));
    EXPECT_EQ(Application->Hint(), ""); // neither the panel nor the form has one
    // A control without a hint of its own gives its parent's long hint.
    f->SetHint("Consulta de precios");
    std::vector<std::string> seen;
    Application->OnHint = [&](TObject*) { seen.push_back(Application->Hint()); };
    // Moving the mouse one pixel produces a new move over the same panel, so the hint is looked up
    // again.
    MoveMouse(out.x + 1, out.y);
    Application->ProcessMessages();
    EXPECT_EQ(seen, std::vector<std::string>{"Consulta de precios"});
    // The handler captures the local seen, so it is removed before seen goes out of scope.
    Application->OnHint = nullptr;
}

// User cursors are numbered from 1. Adding the same handle twice still takes two numbers, 1 and 2.
TEST_F(UiTest, UserCursorsTakeTheFirstFreeNumber) {
    HCURSOR c = LoadCursor(IDC_HAND);
    TCursor a = Screen->AddCursor(c);
    TCursor b = Screen->AddCursor(c);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
    EXPECT_EQ(Screen->Cursors(a), c);
    EXPECT_EQ(Screen->Cursors(crHourGlass), LoadCursor(IDC_WAIT));
}

} // namespace
} // namespace tvtest
