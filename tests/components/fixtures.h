/*
 * Declares the component classes that the form-definition tests read and write: a font, a
 * collection item, a control and a form. Each class lists its published properties in a static
 * Publish function that receives a TPublisher. The control holds a font, a string list and an
 * owned collection, and their setters copy the given value into the held object through Assign.
 * The form supplies the named methods (ButtonClick, Measure) that event properties name in a
 * definition. TTestForm2 derives from it for the inherited-definition tests. RegisterFixtures must
 * run before any definition naming these classes is read.
 */
#pragma once
// Small component classes with published properties of every kind, used by
// the form-definition and property tests.
#include <string>
#include <vector>

#include "core/collection.h"
#include "core/component.h"
#include "core/formreader.h"
#include "core/formwriter.h"
#include "core/properties.h"
#include "core/stringlist.h"

namespace fx {

// AlignInfo lists the names in the same order as these enumerators; keep the two in step when
// adding a value.
enum TAlign { alNone, alTop, alBottom, alClient };
enum TAnchor { akLeft, akTop, akRight, akBottom };
using TAnchors = tv::TSet<TAnchor>;
enum TFontStyle { fsBold, fsItalic, fsUnderline };
using TFontStyles = tv::TSet<TFontStyle>;

// Enum and set descriptions used by Publish to turn identifiers such as alTop or fsBold into
// values and back.
inline const tv::TEnumInfo AlignInfo{"TAlign", {"alNone", "alTop", "alBottom", "alClient"}};
inline const tv::TEnumInfo AnchorInfo{"TAnchor", {"akLeft", "akTop", "akRight", "akBottom"}};
inline const tv::TEnumInfo FontStyleInfo{"TFontStyle", {"fsBold", "fsItalic", "fsUnderline"}};
// Maps listed integers to identifiers, so "Color = clWhite" reads as 0xFFFFFF and is written back
// by name; the control's default colour is the value listed as clBtnFace.
inline const tv::TIdentMap ColorIdents{{0x000000, "clBlack"}, {0xFFFFFF, "clWhite"}, {-16777201, "clBtnFace"}};

// Nested persistent owned by TTestControl; its properties appear in definitions as dotted paths
// such as Font.Name.
class TTestFont : public tv::TPersistent {
    TV_CLASS(TTestFont, tv::TPersistent)
public:
    const std::string& Name() const { return name_; }
    void SetName(const std::string& v) { name_ = v; }
    int Height() const { return height_; }
    void SetHeight(int v) { height_ = v; }
    TFontStyles Style() const { return style_; }
    void SetStyle(TFontStyles v) { style_ = v; }
    void Assign(tv::TPersistent* source) override;

    static void Publish(tv::TPublisher& p) {
        // The defaults given here equal the member initialisers below, so a font left untouched
        // has nothing that differs from them; the round-trip test expects no "Font." line for such
        // a control.
        p.String("Name", &TTestFont::Name, &TTestFont::SetName).Default("Tahoma");
        // Scaled marks the height for scaling when a definition is read at another
        // pixels-per-inch: -11 stored at 96 and read at 120 gives -13.75, which the tests expect
        // as -14.
        p.Integer("Height", &TTestFont::Height, &TTestFont::SetHeight).Default(-11).Scaled();
        p.Set("Style", &TTestFont::Style, &TTestFont::SetStyle, FontStyleInfo).Default(TFontStyles{});
    }

private:
    // Must stay equal to the Default in Publish, or a freshly built font would no longer match it.
    std::string name_ = "Tahoma";
    int height_ = -11;
    TFontStyles style_;
};

// Item of the control's Items collection; a definition gives it as an "item ... end" block inside
// "Items = < ... >".
class TTestItem : public tv::TCollectionItem {
    TV_CLASS(TTestItem, tv::TCollectionItem)
public:
    using TCollectionItem::TCollectionItem;
    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& v) {
        caption_ = v;
        // Reports each change through the base class's Changed; the setters are the only places
        // the caption and value change.
        Changed(false);
    }
    double Value() const { return value_; }
    void SetValue(double v) {
        value_ = v;
        Changed(false);
    }
    // Falls back to the base class's display name while the caption is empty.
    std::string DisplayName() const override { return caption_.empty() ? TCollectionItem::DisplayName() : caption_; }
    void Assign(tv::TPersistent* source) override;
    tv::TComponent* Link() const { return link_; }
    void SetLink(tv::TComponent* v) { link_ = v; }

    static void Publish(tv::TPublisher& p) {
        p.String("Caption", &TTestItem::Caption, &TTestItem::SetCaption);
        p.Float("Value", &TTestItem::Value, &TTestItem::SetValue);
        // A component reference that the reader resolves by name; a reference to another root
        // waits until GlobalFixupReferences can find that root.
        p.Component("Link", &TTestItem::Link, &TTestItem::SetLink);
    }

private:
    std::string caption_;
    double value_ = 0;
    tv::TComponent* link_ = nullptr;
};

// Records what reading did to a component, in order, across instances.
std::vector<std::string>& Journal();

// Control carrying one published property of each kind, plus two values stored through
// DefineProperties and fields that record what happened during loading.
class TTestControl : public tv::TComponent {
    TV_CLASS(TTestControl, tv::TComponent)
public:
    explicit TTestControl(tv::TComponent* owner = nullptr);
    ~TTestControl() override;

    int Left() const { return left_; }
    void SetLeft(int v) { left_ = v; }
    int Width() const { return width_; }
    void SetWidth(int v);
    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& v) { caption_ = v; }
    int Color() const { return color_; }
    void SetColor(int v) { color_ = v; }
    TAlign Align() const { return align_; }
    void SetAlign(TAlign v) { align_ = v; }
    TAnchors Anchors() const { return anchors_; }
    void SetAnchors(TAnchors v) { anchors_ = v; }
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool v) { enabled_ = v; }
    char32_t Accel() const { return accel_; }
    void SetAccel(char32_t v) { accel_ = v; }
    TTestFont* Font() const { return font_; }
    // Copies into the existing font rather than adopting the pointer, so font_ must already point
    // to a font before this is called; the same holds for lines_ and items_ below.
    void SetFont(TTestFont* v) { font_->Assign(v); }
    tv::TStringList* Lines() const { return lines_; }
    void SetLines(tv::TStrings* v) { lines_->Assign(v); }
    tv::TCollection* Items() const { return items_; }
    void SetItems(tv::TCollection* v) { items_->Assign(v); }
    TTestControl* Buddy() const { return buddy_; }
    // The tests expect the buddy to become null when the component it points to is freed; see
    // Notification.
    void SetBuddy(TTestControl* v);
    // True only for a non-empty hint, which is also the state of a newly built control.
    bool HasHint() const { return !hint_.empty(); }
    const std::string& Hint() const { return hint_; }
    void SetHint(const std::string& v) { hint_ = v; }

    // Event properties: the reader binds them to a method of the form named in the definition, for
    // example OnClick = ButtonClick.
    std::function<void(tv::TObject*)> OnClick;
    std::function<void(tv::TObject*, int&)> OnMeasure;

    // Not published: stored through DefineProperties.
    std::string secret; // "SecretData", binary
    // Stored under its own name through DefineProperties and never scaled; the scaling test
    // expects 77 to stay 77.
    int checksum = 0;   // "Checksum", an integer of its own
    // -1 until it is recorded; after reading Button1 of the sample definition, the tests expect
    // the width read from it (120).
    int widthDuringLoad = -1;
    // The loading test expects this to be true for a control set up while reading.
    bool loadingWhenSet = false;

    static void Publish(tv::TPublisher& p);
    void DefineProperties(tv::TFiler& filer) override;
    void Loaded() override;

protected:
    // Receives notice of components being freed; the tests rely on it to clear a buddy that no
    // longer exists.
    void Notification(tv::TComponent* component, tv::TOperation operation) override;

private:
    // Default geometry and colour; Width 75 is what an Edit1 with no Width line keeps, scaled or
    // not.
    int left_ = 0, width_ = 75, color_ = -16777201;
    std::string caption_, hint_;
    TAlign align_ = alNone;
    // Default anchors are left and top.
    TAnchors anchors_{akLeft, akTop};
    bool enabled_ = true;
    char32_t accel_ = 0;
    TTestFont* font_;
    tv::TStringList* lines_;
    tv::TOwnedCollection* items_;
    TTestControl* buddy_ = nullptr;
};

// Root component of the definitions. Its Publish also registers methods by name so that event
// properties can be bound to them.
class TTestForm : public tv::TComponent {
    TV_CLASS(TTestForm, tv::TComponent)
public:
    explicit TTestForm(tv::TComponent* owner = nullptr) : TComponent(owner) {}

    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& v) { caption_ = v; }
    int PixelsPerInch() const { return ppi_; }
    void SetPixelsPerInch(int v) { ppi_ = v; }
    int ClientWidth() const { return clientWidth_; }
    void SetClientWidth(int v) { clientWidth_ = v; }

    // Counts calls of ButtonClick; the tests fire OnClick once and expect 1.
    int clicks = 0;
    void ButtonClick(tv::TObject*) { ++clicks; }
    // Fixed answer the tests check through OnMeasure: any size passed in becomes 42.
    void Measure(tv::TObject*, int& size) { size = 42; }

    static void Publish(tv::TPublisher& p) {
        p.String("Caption", &TTestForm::Caption, &TTestForm::SetCaption);
        // The stored PixelsPerInch is the base for scaling; 96 equals the default and is therefore
        // left out when written.
        p.Integer("PixelsPerInch", &TTestForm::PixelsPerInch, &TTestForm::SetPixelsPerInch).Default(96);
        // Scaled like Left and Width: 400 stored at 96 and read at 120 gives 400 × 120 / 96 = 500.
        p.Integer("ClientWidth", &TTestForm::ClientWidth, &TTestForm::SetClientWidth).Default(0).Scaled();
        p.Method("ButtonClick", &TTestForm::ButtonClick);
        p.Method("Measure", &TTestForm::Measure);
    }
    void Loaded() override;

private:
    std::string caption_;
    int ppi_ = 96;
    int clientWidth_ = 0;
};

// A window derived from TTestForm, whose definition is inherited.
class TTestForm2 : public TTestForm {
    // The inherited tests register a definition for this class that starts with "inherited" and
    // builds on TTestForm's.
    TV_CLASS(TTestForm2, TTestForm)
public:
    using TTestForm::TTestForm;
};

// Registers the fixture classes (once).
void RegisterFixtures();

} // namespace fx
