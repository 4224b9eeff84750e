// The data-aware controls on a real client dataset.
#include <cairo.h>

#include "formfixture.h"
#include "framework/data/clientdataset.h"
#include "framework/data/datasource.h"
#include "framework/data/field.h"
#include "framework/ui/speedbutton.h"
#include "framework/ui/stdctrls/dbcheckbox.h"
#include "framework/ui/stdctrls/dbedit.h"
#include "framework/ui/stdctrls/dbimage.h"
#include "framework/ui/stdctrls/dbmemo.h"
#include "framework/ui/stdctrls/dbnavigator.h"
#include "framework/ui/stdctrls/dbradiogroup.h"
#include "framework/ui/stdctrls/dbtext.h"
#include "framework/ui/stdctrls/edit.h"
#include "platform/window/desktop.h"
#include "platform/window/paint.h"

namespace tvtest {
namespace {

using namespace tv;
using namespace tv::win;

// A real PNG, written by Cairo through libpng.
std::string MakePng(int w, int h) {
    // Paints a solid RGB24 surface of the given size and streams it out as PNG into a string; the
    // capture-free lambda converts to Cairo's plain write callback, and the string's address
    // travels as its closure pointer.
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
    cairo_t* cr = cairo_create(s);
    cairo_set_source_rgb(cr, 0.9, 0.1, 0.1);
    cairo_paint(cr);
    cairo_destroy(cr);
    std::string bytes;
    cairo_surface_write_to_png_stream(
        s,
        [](void* out, const unsigned char* data, unsigned int len) {
            // Each chunk Cairo hands over is appended in order; returning success lets the writer
            // go on to the next chunk.
            static_cast<std::string*>(out)->append(reinterpret_cast<const char*>(data), len);
            return CAIRO_STATUS_SUCCESS;
        },
        &bytes);
    // The surface is freed only after the whole PNG has been written out of it.
    cairo_surface_destroy(s);
    return bytes;
}

// The fixture's dataset has four fields and three rows, reached through one data source, plus a
// plain edit that tests focus to make a bound control give up the focus and write its value back.
class DBControls : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        data = new TClientDataSet(form);
        data->FieldDefs().Add("CODIGO", ftInteger);
        data->FieldDefs().Add("DES", ftString, 20);
        data->FieldDefs().Add("OBSERVACIONES", ftMemo);
        data->FieldDefs().Add("FOTO", ftGraphic);
        data->CreateDataSet();
        struct Row {
            int cod;
            const char* des;
            const char* obs;
        } rows[] = {{1, "Arroz", "Bolsa de 500 g"}, {2, "Café", "Tostado\r\nmolido"}, {3, "Ñame", ""}};
        for (const Row& r : rows) {
            data->Append();
            data->FieldByName("CODIGO")->SetAsInteger(r.cod);
            data->FieldByName("DES")->SetAsString(r.des);
            data->FieldByName("OBSERVACIONES")->SetAsString(r.obs);
            // Only row 1 gets a real 40 x 20 picture; row 2 gets bytes that are no picture and row
            // 3 none, which the image tests step through.
            if (r.cod == 1) data->FieldByName("FOTO")->SetAsString(MakePng(40, 20));
            // The explicit length of 14 keeps the embedded zero byte and the one after it, which a
            // plain C string would cut off.
            if (r.cod == 2) data->FieldByName("FOTO")->SetAsString(std::string("\x89PNG basura\0\1", 14));
            data->Post();
        }
        // Back on row 1, so every control bound later starts on "Arroz", code 1.
        data->First();
        source = new TDataSource(form);
        source->SetDataSet(data);
        other = new TEdit(form);
        other->SetParent(form);
        other->SetBounds(300, 10, 100, 24);
    }
    template <class T>
    T* Bound(const char* field, int top) {
        auto* c = new T(form);
        c->SetParent(form);
        c->SetBounds(10, top, 200, 24);
        c->SetDataSource(source);
        c->SetDataField(field);
        return c;
    }
    TClientDataSet* data = nullptr;
    TDataSource* source = nullptr;
    TEdit* other = nullptr;
};

TEST_F(DBControls, TextAndEditFollowTheDatasetAsItScrolls) {
    auto* label = Bound<TDBText>("DES", 10);
    auto* edit = Bound<TDBEdit>("DES", 40);
    auto* memo = Bound<TDBMemo>("OBSERVACIONES", 70);
    EXPECT_EQ(label->Caption(), "Arroz");
    EXPECT_EQ(edit->Text(), "Arroz");
    EXPECT_EQ(edit->MaxLength(), 20); // the string field's size
    data->Next();
    EXPECT_EQ(label->Caption(), "Café");
    EXPECT_EQ(edit->Text(), "Café");
    EXPECT_EQ(memo->Lines()->Count(), 2);
    EXPECT_EQ(memo->Lines()->Strings(1), "molido");
    // Closing the dataset leaves bound controls with nothing to show, so they fall back to empty
    // text.
    data->Close();
    EXPECT_EQ(label->Caption(), "");
    EXPECT_EQ(edit->Text(), "");
}

TEST_F(DBControls, TypingEditsTheRecordAndLeavingWritesItBack) {
    auto* edit = Bound<TDBEdit>("DES", 40);
    Focus(edit);
    // Taking the focus alone does not start an edit; the first typed key moves the dataset to
    // dsEdit.
    EXPECT_EQ(data->State(), dsBrowse);
    PressKey(VK_END);
    TypeText(" integral");
    EXPECT_EQ(data->State(), dsEdit);
    EXPECT_EQ(data->FieldByName("DES")->AsString(), "Arroz"); // not yet
    // Moving the focus away is what copies the control's text into the field, with no error
    // message on the way.
    Focus(other);
    EXPECT_TRUE(messages.empty()) << messages.front();
    EXPECT_EQ(data->FieldByName("DES")->AsString(), "Arroz integral");
    // Posting makes "Arroz integral" the field's value, which Esc must later restore rather than
    // "Arroz".
    data->Post();
    // Esc while editing gives the field's value back.
    Focus(edit);
    TypeText("xyz");
    PressKey(VK_ESCAPE);
    EXPECT_EQ(edit->Text(), "Arroz integral");
}

TEST_F(DBControls, ReadOnlyFieldsAndControlsRefuseEdits) {
    // A read-only field must refuse every way in: typed keys, Backspace, Delete and a paste, with
    // the dataset left browsing.
    data->FieldByName("DES")->SetReadOnly(true);
    auto* edit = Bound<TDBEdit>("DES", 40);
    Focus(edit);
    TypeText("x");
    PressKey(VK_BACK);
    PressKey(VK_DELETE);
    PutClipboard("pegado");
    edit->PasteFromClipboard();
    EXPECT_EQ(edit->Text(), "Arroz");
    EXPECT_EQ(data->State(), dsBrowse);
    // The field is writable again so the second half tests only the control's own ReadOnly.
    data->FieldByName("DES")->SetReadOnly(false);
    auto* code = Bound<TDBEdit>("CODIGO", 70);
    code->SetReadOnly(true);
    Focus(code);
    TypeText("9");
    EXPECT_EQ(code->Text(), "1");
    EXPECT_EQ(data->State(), dsBrowse);
}

TEST_F(DBControls, TextTheFieldCannotTakeIsAClearErrorAndTheFocusStays) {
    auto* code = Bound<TDBEdit>("CODIGO", 70);
    Focus(code);
    code->SelectAll();
    TypeText("12abc-3"); // letters are refused as typed; the rest is no integer
    EXPECT_EQ(code->Text(), "12-3");
    // Leaving with "12-3" gives exactly one message that quotes the text, keeps the focus on the
    // edit and leaves the field at 1.
    Focus(other);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("12-3"), std::string::npos) << messages[0];
    EXPECT_TRUE(code->Focused());
    EXPECT_EQ(data->FieldByName("CODIGO")->AsInteger(), 1);
    // Corrected, it goes through.
    code->SelectAll();
    TypeText("42");
    // Cleared so the first failure's message does not count against the corrected entry.
    messages.clear();
    Focus(other);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(data->FieldByName("CODIGO")->AsInteger(), 42);
}

TEST_F(DBControls, MemoWritesBackOnExit) {
    auto* memo = Bound<TDBMemo>("OBSERVACIONES", 70);
    memo->SetHeight(80);
    Focus(memo);
    // The new line must go after the last line, so the caret is sent to the end of the whole text,
    // not just the first line.
    PressKey(VK_END, false, true);
    PressKey(VK_RETURN);
    TypeText("segunda línea");
    Focus(other);
    // The memo joins its lines with CR LF in the field's text.
    EXPECT_EQ(data->FieldByName("OBSERVACIONES")->AsString(), "Bolsa de 500 g\r\nsegunda línea");
}

TEST_F(DBControls, ImageShowsTheBlobPictureAndIgnoresJunk) {
    auto* img = Bound<TDBImage>("FOTO", 100);
    img->SetStretch(true);
    ASSERT_FALSE(img->Picture()->Empty());
    // Width and height are the picture's own 40 x 20, unchanged by Stretch.
    EXPECT_EQ(img->Picture()->Width(), 40);
    EXPECT_EQ(img->Picture()->Height(), 20);
    img->Repaint();
    data->Next(); // bytes that are no picture
    EXPECT_TRUE(img->Picture()->Empty());
    EXPECT_NO_THROW(img->Repaint());
    data->Next(); // no picture at all
    EXPECT_TRUE(img->Picture()->Empty());
    // Going back to row 1 loads its picture again.
    data->First();
    EXPECT_FALSE(img->Picture()->Empty());
}

// A picture in Cairo's pixels: opaque red, or red fading to nothing.
std::string MakePicture(int w, int h, bool withAlpha) {
    // Without alpha both colour stops are opaque, so the gradient is one flat red; with alpha the
    // stops run from opaque at x 0 to fully transparent at x w.
    cairo_surface_t* s = cairo_image_surface_create(withAlpha ? CAIRO_FORMAT_ARGB32 : CAIRO_FORMAT_RGB24, w, h);
    cairo_t* cr = cairo_create(s);
    cairo_pattern_t* fade = cairo_pattern_create_linear(0, 0, w, 0);
    cairo_pattern_add_color_stop_rgba(fade, 0, 0.9, 0.1, 0.1, 1);
    cairo_pattern_add_color_stop_rgba(fade, 1, 0.9, 0.1, 0.1, withAlpha ? 0 : 1);
    cairo_set_source(cr, fade);
    cairo_paint(cr);
    cairo_pattern_destroy(fade);
    cairo_destroy(cr);
    std::string bytes;
    cairo_surface_write_to_png_stream(
        s,
        [](void* out, const unsigned char* data, unsigned int len) {
            static_cast<std::string*>(out)->append(reinterpret_cast<const char*>(data), len);
            return CAIRO_STATUS_SUCCESS;
        },
        &bytes);
    cairo_surface_destroy(s);
    return bytes;
}

// Reads the desktop's pixel under a client point after every pending paint is done; in Cairo's
// 32-bit native layout a little-endian machine stores blue, green, red, alpha, hence bytes 2, 1
// and 0.
COLORREF ScreenAt(TControl* c, int x, int y) {
    UpdateAllWindows();
    cairo_surface_t* s = GetDesktopSurface();
    cairo_surface_flush(s);
    const POINT p = c->ClientToScreen({x, y});
    const auto* px = cairo_image_surface_get_data(s) + p.y * cairo_image_surface_get_stride(s) + p.x * 4;
    return RGB(px[2], px[1], px[0]);
}

// The image's background shows wherever its picture leaves room or lets it
// through, and never where an opaque picture is stretched over it all.
TEST_F(DBControls, ImageBackgroundShowsAroundAndThroughItsPicture) {
    auto* img = Bound<TDBImage>("FOTO", 100);
    img->SetColor(RGB(0, 0, 255));
    // 40 x 20 in 200 x 24, centred: background at the ends.
    EXPECT_EQ(ScreenAt(img, 2, 12), RGB(0, 0, 255));
    EXPECT_EQ(ScreenAt(img, 100, 12), RGB(230, 25, 25));
    img->SetStretch(true);
    // Stretched over the full 200 x 24, even the corners are picture.
    EXPECT_EQ(ScreenAt(img, 2, 12), RGB(230, 25, 25));
    EXPECT_EQ(ScreenAt(img, 197, 1), RGB(230, 25, 25));
    data->Edit();
    // Editing, setting and posting the blob is enough for the bound image to reload the fading
    // picture.
    data->FieldByName("FOTO")->SetAsString(MakePicture(40, 20, true));
    data->Post();
    // Nearly transparent at the right: the blue shows through.
    const COLORREF right = ScreenAt(img, 198, 12);
    // At x 198 of 200 the picture is nearly transparent, so the blue background dominates and
    // little red remains.
    EXPECT_GT(GetBValue(right), 200) << std::hex << right;
    EXPECT_LT(GetRValue(right), 60) << std::hex << right;
}

} // namespace
} // namespace tvtest

namespace tvtest {
namespace {

TEST_F(DBControls, CheckBoxMapsSAndNAndRespectsReadOnly) {
    auto* flags = new TClientDataSet(form);
    flags->FieldDefs().Add("ACTIVO", ftString, 1);
    flags->CreateDataSet();
    for (const char* v : {"S", "N", "x"}) {
        flags->Append();
        flags->FieldByName("ACTIVO")->SetAsString(v);
        flags->Post();
    }
    flags->First();
    auto* src = new TDataSource(form);
    src->SetDataSet(flags);
    auto* check = new TDBCheckBox(form);
    check->SetParent(form);
    check->SetBounds(10, 200, 150, 20);
    // The checked and unchecked values are lists split by ';'; the rows "S", "N" and "x" test a
    // match, a non-match and neither.
    check->SetValueChecked("S;Si");
    check->SetValueUnchecked("N;No");
    check->SetDataSource(src);
    check->SetDataField("ACTIVO");
    int clicks = 0;
    check->OnClick = [&](TObject*) { ++clicks; };
    EXPECT_TRUE(check->Checked());
    flags->Next();
    EXPECT_FALSE(check->Checked());
    EXPECT_EQ(clicks, 0); // following the dataset is no click
    Focus(check);
    // Space toggles the box and starts the edit; leaving writes back the first checked value, "S".
    PressKey(VK_SPACE);
    EXPECT_TRUE(check->Checked());
    EXPECT_EQ(flags->State(), dsEdit);
    Focus(other);
    EXPECT_EQ(flags->FieldByName("ACTIVO")->AsString(), "S");
    flags->Post();
    // A value that is neither shows unchecked (no grayed state allowed).
    flags->Next();
    EXPECT_FALSE(check->Checked());
    // With the field read-only, Space leaves both the box and the dataset untouched.
    flags->FieldByName("ACTIVO")->SetReadOnly(true);
    Focus(check);
    PressKey(VK_SPACE);
    EXPECT_FALSE(check->Checked());
    EXPECT_EQ(flags->State(), dsBrowse);
}

TEST_F(DBControls, NavigatorButtonsFollowTheDatasetAndDeleteAsksFirst) {
    auto* nav = new TDBNavigator(form);
    nav->SetParent(form);
    nav->SetBounds(10, 300, 300, 25);
    nav->SetDataSource(source);
    auto* label = Bound<TDBText>("DES", 10);
    // On the first record in browse state, First and Post are disabled and Next is enabled.
    EXPECT_FALSE(nav->Button(nbFirst)->Enabled());
    EXPECT_TRUE(nav->Button(nbNext)->Enabled());
    EXPECT_FALSE(nav->Button(nbPost)->Enabled());
    nav->BtnClick(nbLast);
    EXPECT_EQ(label->Caption(), "Ñame");
    EXPECT_FALSE(nav->Button(nbNext)->Enabled());
    nav->BtnClick(nbEdit);
    EXPECT_TRUE(nav->Button(nbPost)->Enabled());
    // Once editing, Post is enabled and Delete is disabled until the edit ends.
    EXPECT_FALSE(nav->Button(nbDelete)->Enabled());
    nav->BtnClick(nbCancel);
    // Delete raises exactly one question; three rows becoming two shows the delete then went
    // through.
    nav->BtnClick(nbDelete);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "¿Borrar el registro?");
    EXPECT_EQ(data->RecordCount(), 2);
    nav->SetVisibleButtons({nbFirst, nbPrior, nbNext, nbLast});
    EXPECT_FALSE(nav->Button(nbDelete)->Visible());
    // The four visible buttons share the 300-pixel width, 300 / 4 = 75 each.
    EXPECT_EQ(nav->Button(nbLast)->Width(), 75);
}

TEST_F(DBControls, RadioGroupMapsValuesAndWritesThePickedOne) {
    auto* group = new TDBRadioGroup(form);
    group->SetParent(form);
    group->SetBounds(10, 200, 200, 100);
    for (const char* s : {"Uno", "Dos", "Tres"}) group->Items()->Add(s);
    // Values map each item to field text, so code 1 selects index 0 and code 2 index 1.
    for (const char* v : {"1", "2", "3"}) group->Values()->Add(v);
    group->SetDataSource(source);
    group->SetDataField("CODIGO");
    EXPECT_EQ(group->ItemIndex(), 0);
    data->Next();
    EXPECT_EQ(group->ItemIndex(), 1);
    EXPECT_TRUE(group->Button(1)->Checked());
    win::POINT p = ClientPointToScreen(group->Button(2)->Handle(), 5, 5);
    // Clicking the third button starts an edit; leaving writes its value "3" as the integer 3.
    Click(p.x, p.y);
    EXPECT_EQ(group->ItemIndex(), 2);
    EXPECT_EQ(data->State(), dsEdit);
    Focus(other);
    EXPECT_EQ(data->FieldByName("CODIGO")->AsInteger(), 3);
    // Cancelling drops that edit, so the group goes back to row 2's code and index 1.
    data->Cancel();
    // A read-only field keeps its choice.
    data->FieldByName("CODIGO")->SetReadOnly(true);
    p = ClientPointToScreen(group->Button(0)->Handle(), 5, 5);
    Click(p.x, p.y);
    EXPECT_EQ(group->ItemIndex(), 1);
    EXPECT_TRUE(group->Button(1)->Checked());
    EXPECT_EQ(data->State(), dsBrowse);
}

} // namespace
} // namespace tvtest
