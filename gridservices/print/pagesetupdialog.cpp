/*
 * Builds a page setup form in code and shares one instance of it to edit a grid print component's
 * margins, fit options, colour and print font. RunPageSetupDialog creates the form on first use
 * and copies the component's margins, options and font name into the controls. It then shows the
 * form modally and, only when it closes with OK, parses the margin fields and writes the options
 * and font back. The fit-width check box enables the fitting-type radio group. The printer button
 * changes the application's global printer directly, whatever the OK or Cancel outcome.
 */
#include "gridservices/print/pagesetupdialog.h"

#include <cmath>

#include "core/resourcestrings.h"
#include "core/sysformat.h"
#include "framework/ui/application.h"
#include "framework/ui/printers.h"
#include "gridservices/print/printdbgrideh.h"

namespace tv {

namespace {

// The single form instance shared by every call; null until the first RunPageSetupDialog and again
// once the form is destroyed.
TfPrnDBGridEhSetupDialog* dialog = nullptr;

// The dialog's texts, resource strings the catalogs translate.
TV_RESOURCESTRING(SSetupCaption, "Printer setup")
TV_RESOURCESTRING(SSetupMargins, " &Margins ")
TV_RESOURCESTRING(SSetupTop, "&Top")
TV_RESOURCESTRING(SSetupBottom, "&Bottom")
TV_RESOURCESTRING(SSetupLeft, "&Left")
TV_RESOURCESTRING(SSetupRight, "&Right")
TV_RESOURCESTRING(SSetupScaleGrid, "Scale whole &grid")
TV_RESOURCESTRING(SSetupChangeWidths, "C&hange column widths")
TV_RESOURCESTRING(SSetupFitWidth, "&Fits the width on one page")
TV_RESOURCESTRING(SSetupOptimalWidths, "Optimal column &widths")
TV_RESOURCESTRING(SSetupStretch, "&Stretch long lines")
TV_RESOURCESTRING(SSetupColored, "&Colored")
TV_RESOURCESTRING(SSetupPrinter, "&Printer setup")
TV_RESOURCESTRING(SSetupOk, "&Ok")
TV_RESOURCESTRING(SSetupCancel, "&Cancel")

template <class T>
T* Place(TWinControl* parent, TComponent* owner, const char* name, int l, int t, int w, int h) {
    // The owner frees the control and the parent hosts it; the margin rows pass the group box as
    // parent but keep the form as owner.
    T* c = new T(owner);
    c->SetName(name);
    c->SetBounds(l, t, w, h);
    c->SetParent(parent);
    return c;
}

// Parses the field and rounds it to four decimals, the precision Currency keeps: "12.34567" gives
// 123456.7, rounded to 123457, so 12.3457.
Currency MarginOf(TEdit* edit) { return Currency(std::round(StrToFloat(edit->Text()) * 10000.0) / 10000.0); }

} // namespace

TfPrnDBGridEhSetupDialog::TfPrnDBGridEhSetupDialog(TComponent* owner) : TForm(owner) {
    SetName("fPrnDBGridEhSetupDialog");
    SetCaption(LoadResString(SSetupCaption));
    SetBorderStyle(bsDialog);
    SetBorderIcons(TBorderIcons{biSystemMenu});
    SetPosition(poScreenCenter);
    SetClientWidth(368);
    SetClientHeight(185);
    Font()->SetName("MS Sans Serif");
    Font()->SetSize(8);
    gbPrintFields = Place<TGroupBox>(this, this, "gbPrintFields", 8, 6, 149, 130);
    gbPrintFields->SetCaption(LoadResString(SSetupMargins));
    struct Row {
        TLabel** label;
        TEdit** edit;
        const char* ln;
        const char* en;
        const ResourceString& text;
        int lt, et;
    };
    // One entry per margin: lt and et are the label's and the edit's top offsets inside the group
    // box, so each label sits two to four pixels below its edit's top.
    Row rows[] = {{&Label5, &seUpMargin, "Label5", "seUpMargin", SSetupTop, 26, 24},
                  {&Label6, &seLowMargin, "Label6", "seLowMargin", SSetupBottom, 51, 49},
                  {&Label7, &seLeftMargin, "Label7", "seLeftMargin", SSetupLeft, 77, 73},
                  {&Label8, &seRightMargin, "Label8", "seRightMargin", SSetupRight, 102, 98}};
    // SetFocusControl ties each label's accelerator (the letter after &) to its edit, so the key
    // moves focus into the field.
    for (Row& r : rows) {
        *r.label = Place<TLabel>(gbPrintFields, this, r.ln, 14, r.lt, 40, 13);
        (*r.label)->SetCaption(LoadResString(r.text));
        *r.edit = Place<TEdit>(gbPrintFields, this, r.en, 62, r.et, 70, 21);
        (*r.edit)->SetText("0");
        (*r.edit)->OnExit = [this](TObject* s) { MarginExit(s); };
        (*r.label)->SetFocusControl(*r.edit);
    }
    // Starts disabled with "Scale whole grid" selected; cbFitWidthToPageClick and
    // RunPageSetupDialog enable it only while fitting to page width is checked.
    rgFitingType = Place<TRadioGroup>(this, this, "rgFitingType", 172, 6, 185, 55);
    rgFitingType->Items()->Add(LoadResString(SSetupScaleGrid));
    rgFitingType->Items()->Add(LoadResString(SSetupChangeWidths));
    rgFitingType->SetItemIndex(0);
    rgFitingType->SetEnabled(false);
    // Placed over the radio group's top edge (top 4 against the group's 6), so it reads as the
    // group's heading.
    cbFitWidthToPage = Place<TCheckBox>(this, this, "cbFitWidthToPage", 184, 4, 145, 17);
    cbFitWidthToPage->SetCaption(LoadResString(SSetupFitWidth));
    cbFitWidthToPage->OnClick = [this](TObject* s) { cbFitWidthToPageClick(s); };
    cbOptimalColWidths = Place<TCheckBox>(this, this, "cbOptimalColWidths", 234, 68, 123, 17);
    cbOptimalColWidths->SetCaption(LoadResString(SSetupOptimalWidths));
    cbAutoStretch = Place<TCheckBox>(this, this, "cbAutoStretch", 174, 92, 101, 17);
    cbAutoStretch->SetCaption(LoadResString(SSetupStretch));
    cbColored = Place<TCheckBox>(this, this, "cbColored", 300, 92, 57, 17);
    cbColored->SetCaption(LoadResString(SSetupColored));
    for (TCheckBox* c : {cbFitWidthToPage, cbOptimalColWidths, cbAutoStretch, cbColored})
        c->SetAlignment(taLeftJustify);
    ePrintFont = Place<TEdit>(this, this, "ePrintFont", 174, 115, 161, 21);
    bPrintFont = Place<TButton>(this, this, "bPrintFont", 336, 115, 23, 21);
    bPrintFont->SetCaption("...");
    bPrintFont->Font()->SetStyle(TFontStyles{fsBold});
    bPrintFont->OnClick = [this](TObject* s) { bPrintFontClick(s); };
    bPrinterSetupDialog = Place<TButton>(this, this, "bPrinterSetupDialog", 9, 151, 80, 25);
    bPrinterSetupDialog->SetCaption(LoadResString(SSetupPrinter));
    bPrinterSetupDialog->OnClick = [this](TObject* s) { bPrinterSetupDialogClick(s); };
    bOk = Place<TButton>(this, this, "bOk", 191, 151, 80, 26);
    bOk->SetCaption(LoadResString(SSetupOk));
    bOk->SetDefault(true);
    bOk->SetModalResult(mrOk);
    bCancel = Place<TButton>(this, this, "bCancel", 279, 151, 80, 26);
    bCancel->SetCaption(LoadResString(SSetupCancel));
    bCancel->SetCancel(true);
    bCancel->SetModalResult(mrCancel);
    FontDialog1 = new TFontDialog(this);
    FontDialog1->SetName("FontDialog1");
    PrinterSetupDialog1 = new TPrinterSetupDialog(this);
    PrinterSetupDialog1->SetName("PrinterSetupDialog1");
    // Tab order follows this list, not creation order: the fit-width check box comes before the
    // radio group it controls.
    int order = 0;
    for (TWinControl* c : std::initializer_list<TWinControl*>{gbPrintFields, cbFitWidthToPage, rgFitingType,
                                                              cbOptimalColWidths, cbAutoStretch, cbColored, ePrintFont,
                                                              bPrintFont, bPrinterSetupDialog, bOk, bCancel})
        c->SetTabOrder(order++);
}

void TfPrnDBGridEhSetupDialog::cbFitWidthToPageClick(TObject*) {
    rgFitingType->SetEnabled(cbFitWidthToPage->Checked());
}

// Seeds the font dialog with the current name so it opens on it; a cancelled dialog leaves the
// field unchanged, and only the name is taken back, not size or style.
void TfPrnDBGridEhSetupDialog::bPrintFontClick(TObject*) {
    FontDialog1->Font()->SetName(ePrintFont->Text());
    if (FontDialog1->Execute()) ePrintFont->SetText(FontDialog1->Font()->Name());
}

// The choice is the global printer's: the preview prints on it.
void TfPrnDBGridEhSetupDialog::bPrinterSetupDialogClick(TObject*) {
    TPrinter* printer = Printer();
    TStrings* names = printer->Printers();
    // PrinterIndex can be -1 or past the end of the list, so the dialog is preset only for a valid
    // index.
    int current = printer->PrinterIndex();
    if (current >= 0 && current < names->Count()) PrinterSetupDialog1->SetPrinterName(names->Strings(current));
    if (!PrinterSetupDialog1->Execute()) return;
    int chosen = names->IndexOf(PrinterSetupDialog1->PrinterName());
    // A chosen name missing from the printer list, or the printer already current, leaves the
    // index alone.
    if (chosen >= 0 && chosen != current) printer->SetPrinterIndex(chosen);
}

void TfPrnDBGridEhSetupDialog::MarginExit(TObject* sender) {
    // The parsed value is dropped; the fields are parsed again when the dialog closes with OK.
    if (auto* edit = dynamic_cast<TEdit*>(sender)) StrToFloat(edit->Text());
}

TfPrnDBGridEhSetupDialog* PageSetupDialog() { return dialog; }

bool RunPageSetupDialog(TPrintDBGridEh* component) {
    // Created once with the application as owner, so the application frees it; later calls reuse
    // it, and the control values below overwrite whatever the last run left.
    if (!dialog) {
        dialog = new TfPrnDBGridEhSetupDialog(Application);
        // Forget it when the application frees it.
        dialog->OnDestroy = [](TObject*) { dialog = nullptr; };
    }
    TfPrnDBGridEhSetupDialog* d = dialog;
    TPageParams* page = component->Page();
    d->seUpMargin->SetText(FloatToStr(page->TopMargin().ToDouble()));
    d->seLowMargin->SetText(FloatToStr(page->BottomMargin().ToDouble()));
    d->seLeftMargin->SetText(FloatToStr(page->LeftMargin().ToDouble()));
    d->seRightMargin->SetText(FloatToStr(page->RightMargin().ToDouble()));
    // A copy of the whole option set: only the five flags the dialog shows are changed, and any
    // other flags keep their state when the set is written back.
    TPrintDBGridEhOptions o = component->Options();
    d->cbFitWidthToPage->SetChecked(o.Contains(pghFitGridToPageWidth));
    d->rgFitingType->SetEnabled(o.Contains(pghFitGridToPageWidth));
    d->ePrintFont->SetText(component->PrintFontName());
    d->cbAutoStretch->SetChecked(o.Contains(pghRowAutoStretch));
    d->cbColored->SetChecked(o.Contains(pghColored));
    // Item 1 is "Change column widths", item 0 "Scale whole grid".
    d->rgFitingType->SetItemIndex(o.Contains(pghFitingByColWidths) ? 1 : 0);
    d->cbOptimalColWidths->SetChecked(o.Contains(pghOptimalColWidths));
    // With no printers installed the printer setup button is disabled.
    d->bPrinterSetupDialog->SetEnabled(Printer()->Printers()->Count() > 0);
    // Cancel returns false and leaves the component untouched, though a printer picked meanwhile
    // stays chosen.
    if (d->ShowModal() != mrOk) return false;
    // The fields are parsed only now, each rounded by MarginOf to four decimals.
    page->SetTopMargin(MarginOf(d->seUpMargin));
    page->SetBottomMargin(MarginOf(d->seLowMargin));
    page->SetLeftMargin(MarginOf(d->seLeftMargin));
    page->SetRightMargin(MarginOf(d->seRightMargin));
    auto set = [&o](TPrintDBGridEhOption opt, bool on) {
        if (on)
            o.Include(opt);
        else
            o.Exclude(opt);
    };
    set(pghFitGridToPageWidth, d->cbFitWidthToPage->Checked());
    set(pghRowAutoStretch, d->cbAutoStretch->Checked());
    set(pghColored, d->cbColored->Checked());
    set(pghFitingByColWidths, d->rgFitingType->ItemIndex() == 1);
    set(pghOptimalColWidths, d->cbOptimalColWidths->Checked());
    // The options are set as one value after all five flags are decided.
    component->SetOptions(o);
    component->SetPrintFontName(d->ePrintFont->Text());
    return true;
}

} // namespace tv
