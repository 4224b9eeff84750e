/*
 * Builds Spanish and German catalogs for domain "default" and a Spanish "cport" catalog in a
 * temporary directory, binds both domains to it and selects Spanish. The fixture's tree is a form
 * that owns a button, a label whose Buddy points at that button, and a memo whose first line
 * carries an object. The tests run TranslateComponent on this tree and check which texts change,
 * how per-walk and class-wide ignores apply, the error raised by a refusing setter, and how a
 * retranslator records texts and replays them after UseLanguage.
 */
#include <gtest/gtest.h>

#include "core/exceptions.h"
#include "i18n/gnugettextinstance.h"
#include "i18n/retranslator.h"
#include "tests/i18n/catalogs.h"
#include "tests/i18n/testcomponents.h"
#include "tests/support/tempdir.h"

using namespace i18ntest;
using tv::TGnuGettextInstance;

namespace {

class ComponentTranslation : public ::testing::Test {
protected:
    ComponentTranslation() {
        const std::string d = dir.path().string();
        BuildCatalog(d, "es", "default",
                     PoHeader() + "msgid \"Setup\"\nmsgstr \"Configuración\"\n\n"
                                  "msgid \"Close\"\nmsgstr \"Cerrar\"\n\n"
                                  // A second lookup of a translation would show.
                                  "msgid \"Cerrar\"\nmsgstr \"Cerrar otra vez\"\n\n"
                                  "msgid \"Button1\"\nmsgstr \"Boton1\"\n\n"
                                  "msgid \"Press here\"\nmsgstr \"Pulse aquí\"\n\n"
                                  "msgid \"First line\"\nmsgstr \"Primera línea\"\n\n"
                                  "msgid \"Third line\"\nmsgstr \"Tercera línea\"\n\n"
                                  "msgid \"Price\"\nmsgstr \"Precio\"\n\n"
                                  "msgid \"Same\"\nmsgstr \"Same\"\n");
        BuildCatalog(d, "de", "default",
                     PoHeader() + "msgid \"Close\"\nmsgstr \"Schließen\"\n\n"
                                  "msgid \"First line\"\nmsgstr \"Erste Zeile\"\n");
        BuildCatalog(d, "es", "cport", PoHeader() + "msgid \"Close\"\nmsgstr \"Cerrar puerto\"\n");
        gt.BindTextDomain("default", d);
        gt.BindTextDomain("cport", d);
        gt.UseLanguage("es");

        form.SetName("Form1");
        form.SetCaption("Setup");
        button->SetName("Button1");
        button->SetCaption("Close");
        button->SetHint("Press here");
        label->SetName("Label1");
        label->SetCaption("Close");
        label->SetBuddy(button);
        memo->SetName("Memo1");
        // The blank line and "Second line" have no catalog entry, so they must come through
        // unchanged while the other two lines are translated.
        memo->Lines()->SetText("First line\r\n\r\nSecond line\r\nThird line\r\n");
        memo->Lines()->SetObjects(0, &form);
    }

    tvtest::TempDir dir;
    TGnuGettextInstance gt;
    TTestControl form;
    // Declared after form, so the form already exists when these initializers pass it as owner.
    TTestButton* button = new TTestButton(&form);
    TTestControl* label = new TTestControl(&form);
    TTestControl* memo = new TTestControl(&form);
};

} // namespace

TEST_F(ComponentTranslation, TranslatesTheTreeOnceAndLeavesNamesAndReadOnlyPropertiesAlone) {
    auto* item = static_cast<TTestItem*>(label->Items()->Add());
    item->SetTitle("Price");
    // A leading dot names a property of the given component itself. Setting the hint afterwards
    // shows the ignore is checked at walk time.
    gt.TP_Ignore(&form, ".Hint");
    form.SetHint("Press here");
    gt.TranslateComponent(&form, "");
    EXPECT_EQ(form.Hint(), "Press here");

    EXPECT_EQ(form.Caption(), "Configuración");
    EXPECT_EQ(form.Name(), "Form1");
    EXPECT_EQ(button->Name(), "Button1");
    // Reached as an owned component and through Label1's Buddy: translated once.
    EXPECT_EQ(button->Caption(), "Cerrar");
    // Counting the fixture's own SetCaption, two writes means the walk set Caption only once,
    // though it reached the button twice.
    EXPECT_EQ(button->captionWrites, 2);
    EXPECT_EQ(button->Hint(), "Pulse aquí");
    EXPECT_EQ(label->Caption(), "Cerrar");
    // Version also holds "Close", which the catalog translates, yet it stays as it is, as the test
    // name puts it for read-only properties.
    EXPECT_EQ(button->Version(), "Close");
    EXPECT_EQ(item->Title(), "Precio");
    ASSERT_EQ(memo->Lines()->Count(), 4);
    EXPECT_EQ(memo->Lines()->Text(), "Primera línea\r\n\r\nSecond line\r\nTercera línea\r\n");
    EXPECT_EQ(memo->Lines()->Objects(0), &form);
}

TEST_F(ComponentTranslation, WalksInTheGivenDomain) {
    gt.TranslateComponent(button, "cport");
    // Caption comes from the cport catalog. The hint stays English because "Press here" exists
    // only in the default domain, so the walk does not fall back to it.
    EXPECT_EQ(button->Caption(), "Cerrar puerto");
    EXPECT_EQ(button->Hint(), "Press here");
}

TEST_F(ComponentTranslation, IgnoreListsHoldForOneWalk) {
    // The lowercase name still matches Button1.
    gt.TP_Ignore(&form, "button1");
    gt.TP_Ignore(&form, ".Caption");
    gt.TP_Ignore(&form, "Label1.Hint");
    label->SetHint("Press here");
    // With no domain given, the texts come from the default catalog, as the expectations show.
    gt.TranslateComponent(&form);
    EXPECT_EQ(form.Caption(), "Setup");
    // Left out as a component, but still reached through Label1's Buddy; the
    // window's ".Caption" does not follow it there.
    EXPECT_EQ(button->Caption(), "Cerrar");
    EXPECT_EQ(label->Caption(), "Cerrar");
    EXPECT_EQ(label->Hint(), "Press here");

    form.SetCaption("Setup");
    label->SetBuddy(nullptr);
    button->SetCaption("Close");
    label->SetHint("Press here");
    // The ignores from the first walk are gone: Label1's hint is now translated, and only this new
    // entry keeps the button, no longer reachable through Buddy, in English.
    gt.TP_Ignore(&form, "Button1");
    gt.TranslateComponent(&form);
    EXPECT_EQ(button->Caption(), "Close");
    EXPECT_EQ(label->Hint(), "Pulse aquí");
    EXPECT_EQ(form.Caption(), "Configuración");

    // With no ignore given again, the button is translated.
    gt.TranslateComponent(&form);
    EXPECT_EQ(button->Caption(), "Cerrar");
}

TEST_F(ComponentTranslation, ClassWideIgnoresReachDescendantsOnly) {
    // The lowercase "hint" matches Hint. The rule covers TTestControl and, as the button's results
    // show, TTestButton too.
    gt.TP_GlobalIgnoreClassProperty(TTestControl::StaticClass(), "hint");
    // This rule stays on TTestButton: the label and form are TTestControls, and their captions are
    // still translated.
    gt.TP_GlobalIgnoreClassProperty(TTestButton::StaticClass(), "Caption");
    label->SetHint("Press here");
    gt.TranslateComponent(&form);
    EXPECT_EQ(button->Caption(), "Close");
    EXPECT_EQ(button->Hint(), "Press here");
    EXPECT_EQ(label->Caption(), "Cerrar");
    EXPECT_EQ(label->Hint(), "Press here");
    EXPECT_EQ(form.Caption(), "Configuración");
}

TEST_F(ComponentTranslation, AFailingPropertyEndsTheWalkWithAnExplanation) {
    // Fragile's setter refuses the translated value, which raises the error below.
    label->SetFragile("Close");
    gt.TP_Ignore(&form, "Memo1");
    try {
        gt.TranslateComponent(&form);
        ADD_FAILURE() << "no error";
    } catch (const tv::Exception& e) {
        EXPECT_EQ(e.Message(),
                  "Property cannot be translated.\r\nUse TP_GlobalIgnoreClassProperty(TTestControl,Fragile) or\r\n"
                  "TP_Ignore (self,'.Fragile') to prevent this message.\r\nReason: the setter refused it");
    }
    // Texts translated before the failure are kept.
    EXPECT_EQ(form.Caption(), "Configuración");
    // The ignore list of the failed walk still holds.
    memo->Lines()->SetText("First line");
    label->SetFragile("");
    gt.TranslateComponent(&form);
    // Memo1 was left alone again, so the failed walk did not clear its ignore. The stored text
    // comes back with a trailing CRLF.
    EXPECT_EQ(memo->Lines()->Text(), "First line\r\n");
}

TEST_F(ComponentTranslation, ARetranslatorPutsTheRecordedTextsBackAfterALanguageChange) {
    tv::TTP_Retranslator retranslator;
    retranslator.Translator = &gt;
    gt.SetRetranslator(&retranslator);
    label->SetBuddy(nullptr);
    // The button is neither walked nor reached through Buddy, so nothing of it is recorded.
    gt.TP_Ignore(&form, "Button1");
    label->SetHint("Same");
    gt.TranslateComponent(&form);
    // A successful walk detaches the retranslator and gives it the walk's domain.
    EXPECT_EQ(gt.Retranslator(), nullptr);
    EXPECT_EQ(retranslator.DomainName, "default");
    EXPECT_EQ(label->Caption(), "Cerrar");

    bool sawCaption = false, sawLines = false;
    for (const auto& item : retranslator.RecordedItems) {
        if (item->Target == label && item->TargetProperty == "Caption") {
            sawCaption = true;
            EXPECT_EQ(item->UntranslatedText, "Close");
        }
        // The memo lines are recorded as one "Text" item holding the whole untranslated text, not
        // as one item per line.
        if (item->Target == memo->Lines()) {
            sawLines = true;
            EXPECT_EQ(item->TargetProperty, "Text");
            EXPECT_EQ(item->UntranslatedText, "First line\r\n\r\nSecond line\r\nThird line\r\n");
        }
    }
    EXPECT_TRUE(sawCaption);
    EXPECT_TRUE(sawLines);

    gt.UseLanguage("de");
    const int writes = label->captionWrites;
    retranslator.Run();
    EXPECT_EQ(label->Caption(), "Schließen");
    EXPECT_EQ(label->Hint(), "Same");
    // "Setup" has no German entry, so replaying from the recorded original puts back the English
    // text.
    EXPECT_EQ(form.Caption(), "Setup");
    EXPECT_EQ(memo->Lines()->Text(), "Erste Zeile\r\n\r\nSecond line\r\nThird line\r\n");
    EXPECT_EQ(button->Caption(), "Close"); // never walked, never recorded

    gt.UseLanguage("C");
    retranslator.Run();
    EXPECT_EQ(label->Caption(), "Close");
    // Each Run wrote the caption once, for "de" and for "C", even though it did not change the
    // second time.
    EXPECT_EQ(label->captionWrites, writes + 2);

    gt.UseLanguage("es");
    retranslator.Run();
    EXPECT_EQ(label->Caption(), "Cerrar");
    EXPECT_EQ(form.Caption(), "Configuración");
}

TEST_F(ComponentTranslation, ARetranslatorStaysAttachedAfterAFailedWalkAndReportsVanishedProperties) {
    tv::TTP_Retranslator retranslator;
    retranslator.Translator = &gt;
    retranslator.Run(); // nothing recorded, nothing done

    gt.SetRetranslator(&retranslator);
    label->SetFragile("Close");
    // A failed walk leaves the retranslator attached, so the next successful walk adds to the same
    // recording and then detaches it.
    EXPECT_THROW(gt.TranslateComponent(&form, "default"), tv::Exception);
    EXPECT_EQ(gt.Retranslator(), &retranslator);
    const std::size_t recorded = retranslator.RecordedItems.size();
    label->SetFragile("");
    gt.TranslateComponent(button, "cport");
    EXPECT_EQ(retranslator.DomainName, "cport");
    EXPECT_GT(retranslator.RecordedItems.size(), recorded);
    EXPECT_EQ(gt.Retranslator(), nullptr);

    tv::TTP_Retranslator broken;
    broken.Translator = &gt;
    broken.DomainName = "default";
    broken.RecordProperty(label, "Caption", "Close");
    broken.RecordProperty(label, "NoSuchProperty", "Close");
    broken.RecordProperty(button, "Caption", "Close");
    button->SetCaption("unchanged");
    try {
        // Run replays the items in recording order and stops at the first property that no longer
        // exists. The label caption before it is restored, and the button caption after it is not
        // touched.
        broken.Run();
        ADD_FAILURE() << "no error";
    } catch (const tv::Exception& e) {
        EXPECT_EQ(e.Message(), "Property disappeared...");
    }
    EXPECT_EQ(label->Caption(), "Cerrar");
    EXPECT_EQ(button->Caption(), "unchanged");
}
