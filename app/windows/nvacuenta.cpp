/*
 * New-account window over CCuentas, with at most one open at a time through the fnvacuenta global
 * checked by abra_cuenta_nueva. FormCreate consumes fdmcnt's preset code, checks the user's
 * accounting access, and opens CCuentas in insert mode with that code. Field change handlers
 * reject an existing code, copy the third-party, cost-centre and retention flags from the parent
 * account reported by SPCtaPadre, and blank adjustment or correction accounts that fdmcnt does not
 * validate. Saving checks the edits, posts and applies, then starts the next row or stays in edit
 * mode. F5 fills the row from the chart chosen in Tfpuc.
 */
#include "app/windows/nvacuenta.h"

#include "app/data/avisos.h"
#include "app/data/consultas.h"
#include "app/data/dm.h"
#include "app/data/dmcnt.h"
#include "app/data/sqltexto.h"
#include "app/windows/articulos.h"
#include "app/windows/puc.h"
#include "app/windows/ventanas.h"
#include "framework/data/clientdataset.h"
#include "framework/data/datasource.h"
#include "framework/data/field.h"
#include "framework/data/fields_numeric.h"
#include "framework/data/fields_string.h"
#include "framework/data/provider.h"
#include "framework/data/sql/sqlquery.h"
#include "framework/data/sql/sqlstoredproc.h"
#include "framework/ui/application.h"
#include "framework/ui/basiccontrols.h"
#include "framework/ui/bitbtn.h"
#include "framework/ui/checkcontrols.h"
#include "framework/ui/speedbutton.h"
#include "framework/ui/stdctrls/dbcheckbox.h"
#include "framework/ui/stdctrls/dbedit.h"
#include "framework/ui/stdctrls/dbradiogroup.h"
#include "platform/window/input.h"
#include "skin/skinprovider.h"

namespace tv::app {

Tfnvacuenta* fnvacuenta = nullptr;

Tfnvacuenta::Tfnvacuenta(TComponent* owner) : TForm(owner) {}

Tfnvacuenta::~Tfnvacuenta() {
    if (fnvacuenta == this) fnvacuenta = nullptr;
}

void Tfnvacuenta::Publish(TPublisher& p) {
    p.Method("FormCreate", &Tfnvacuenta::FormCreate);
    p.Method("FormClose", &Tfnvacuenta::FormClose);
    p.Method("FormKeyDown", &Tfnvacuenta::FormKeyDown);
    p.Method("SBGrabarClick", &Tfnvacuenta::SBGrabarClick);
    p.Method("SBCancelarClick", &Tfnvacuenta::SBCancelarClick);
    p.Method("BitBtn1Click", &Tfnvacuenta::BitBtn1Click);
    p.Method("SpeedButton1Click", &Tfnvacuenta::SpeedButton1Click);
    p.Method("CkRetencionesClick", &Tfnvacuenta::CkRetencionesClick);
    p.Method("CkAjustableClick", &Tfnvacuenta::CkAjustableClick);
    p.Method("CCuentasAfterInsert", &Tfnvacuenta::CCuentasAfterInsert);
    p.Method("CCuentasCUEN_CODChange", &Tfnvacuenta::CCuentasCUEN_CODChange);
    p.Method("CCuentasCUEN_CTAJUSTEChange", &Tfnvacuenta::CCuentasCUEN_CTAJUSTEChange);
    p.Method("CCuentasCUEN_CTACORRECIONChange", &Tfnvacuenta::CCuentasCUEN_CTACORRECIONChange);
    p.Method("Enteratab", &Tfnvacuenta::Enteratab);
    TfnvacuentaComponents::PublishComponents<Tfnvacuenta>(p);
}

void Tfnvacuenta::FormCreate(TObject*) {
    // The destructor clears the global only while it still points here, which is what lets
    // abra_cuenta_nueva open another window later.
    fnvacuenta = this;
    PCuentas->SetDataSet(fdm->TCuentas);
    PBorrar->SetDataSet(fdm->QBorrar);

    fdm->ConfigurarProviders(this);
    // The preset code is read and cleared before the access check, so it is consumed even when
    // access is denied.
    const std::string cuenta = fdmcnt ? fdmcnt->cuenta_nueva : std::string();
    if (fdmcnt) fdmcnt->cuenta_nueva.clear();
    SetHeight(403);
    SetWidth(384);
    // A user without accounting sees nothing of the chart, not even whether the code exists.
    if (!fdm->valide_acceso("CONTABILIDAD", 0)) {
        // abra_cuenta_nueva returns Permitida() right after creating the window, which is how the
        // caller learns of the denial.
        permitida_ = false;
        muestre_mensaje("Acceso no permitido. comuníquese con el administrador del sistema.");
        cierre_al_crear(this);
        return;
    }
    CCuentas->Open();
    // Insert runs CCuentasAfterInsert's defaults first, so the preset code is set on an already
    // defaulted row.
    CCuentas->Insert();
    if (!cuenta.empty()) CCuentas->FieldByName("CUEN_COD")->SetAsString(cuenta);
}

void Tfnvacuenta::FormClose(TObject*, TCloseAction& action) {
    // The unsaved row is cancelled before closing, so closing never posts it.
    CCuentas->Cancel();
    CCuentas->Close();
    action = caFree;
}

void Tfnvacuenta::FormKeyDown(TObject*, win::WORD& key, TShiftState shift) {
    if (!sin_modificadores(shift)) return;
    // F2 saves, Esc cancels and closes, F5 fills the row from the chart, and F11 opens the article
    // list; any other key returns untouched.
    TControl* boton = nullptr;
    switch (key) {
    case win::VK_F2: boton = SBGrabar; break;
    case win::VK_ESCAPE: boton = SBCancelar; break;
    case win::VK_F5: boton = BitBtn1; break;
    case win::VK_F11: boton = SpeedButton1; break;
    default: return;
    }
    key = 0;
    boton->Click();
}

void Tfnvacuenta::NuevaFila() {
    CCuentas->Cancel();
    // A row a failed save left pending would otherwise go with the next one.
    CCuentas->CancelUpdates();
    CCuentas->Insert();
}

void Tfnvacuenta::SBGrabarClick(TObject*) {
    if (ECod->Text().empty()) {
        muestre_mensaje("Falta ingresar el código de la cuenta.");
        return;
    }
    if (ENom->Text().empty()) {
        muestre_mensaje("Falta ingresar el nombre de la cuenta.");
        return;
    }
    // Comparing the two emptiness tests rejects exactly one filled edit. Both empty or both filled
    // pass, while adjustment "1" with an empty correction stops here.
    if (ECtaAjus->Text().empty() != ECtaCorr->Text().empty()) {
        muestre_mensaje("Debe ingresar tanto la cuenta de ajuste como la de corrección.");
        return;
    }
    // The radio groups stay locked while the row is posted and applied.
    DBRadioGroup1->SetEnabled(false);
    DBRadioGroup2->SetEnabled(false);
    bool grabada = false;
    try {
        CCuentas->Post();
        // A limit of -1 lets every row be tried, and the save counts only when no row was
        // rejected.
        grabada = CCuentas->ApplyUpdates(-1) == 0;
    } catch (...) {
        // On an exception, group 1 follows CkAjustable again before the error goes on.
        DBRadioGroup1->SetEnabled(CkAjustable->Checked());
        DBRadioGroup2->SetEnabled(true);
        throw;
    }
    if (grabada) {
        // A successful save starts a fresh row with the insert defaults, ready for the next
        // account.
        CCuentas->Insert();
        DBRadioGroup1->SetEnabled(true);
    } else {
        // The central handler told why; the account stays as typed for the user to mend.
        CCuentas->Edit();
        DBRadioGroup1->SetEnabled(CkAjustable->Checked());
    }
    DBRadioGroup2->SetEnabled(true);
    ECod->SetFocus();
}

void Tfnvacuenta::SBCancelarClick(TObject*) {
    CCuentas->Cancel();
    Close();
}

void Tfnvacuenta::BitBtn1Click(TObject*) {
    Tfpuc* plan = NewForm<Tfpuc>(this);
    // The guard frees the chart window on every path out, including cancel and exceptions.
    struct Libere {
        Tfpuc* f;
        ~Libere() { f->Free(); }
    } libere{plan};
    // Any result other than mrOk leaves the current row untouched.
    if (plan->ShowModal() != mrOk) return;
    TClientDataSet* puc = plan->CPuc;
    // NuevaFila discards the current row and any pending updates, so the chart's values go onto a
    // fresh defaulted row.
    NuevaFila();
    const auto copie = [&](const char* destino, const char* origen) {
        CCuentas->FieldByName(destino)->SetAsString(puc->FieldByName(origen)->AsString());
    };
    copie("CUEN_COD", "PUC_COD");
    copie("CUEN_NOM", "PUC_NOM");
    copie("CUEN_TERCERO", "PUC_TERC");
    copie("CUEN_RETENCION", "PUC_RETEN");
    // Cost centre and type are fixed to "N" instead of being copied from the chart.
    CCuentas->FieldByName("CUEN_CENTRO")->SetAsString("N");
    CCuentas->FieldByName("CUEN_TIPO")->SetAsString("N");
    copie("CUEN_CTAJUSTE", "PUC_CTAAJUS");
    copie("CUEN_CTACORRECION", "PUC_CTACORR");
    copie("CUEN_AJUSDB", "PUC_AJDB");
    puc->Close();
    // The retention edits are re-enabled or disabled to match the checkbox after the copied
    // values.
    HabiliteRetencion();
}

// The article list is owned by this window, and no reference to it is kept.
void Tfnvacuenta::SpeedButton1Click(TObject*) { NewForm<Tfarticulos>(this); }

void Tfnvacuenta::HabiliteRetencion() {
    const bool con = CkRetenciones->Checked();
    EPorc->SetEnabled(con);
    EBase->SetEnabled(con);
}

void Tfnvacuenta::CkRetencionesClick(TObject*) {
    if (CkRetenciones->Checked()) {
        // Checking retention forces the third-party flag to "S", but only on a new row.
        if (CCuentas->State() == dsInsert) CCuentas->FieldByName("CUEN_TERCERO")->SetAsString("S");
    } else if (CCuentas->Active() && CCuentas->State() != dsBrowse) {
        CCuentas->FieldByName("CUEN_PORC")->Clear();
        CCuentas->FieldByName("CUEN_BASEMIN")->Clear();
    }
    HabiliteRetencion();
}

void Tfnvacuenta::CkAjustableClick(TObject*) {
    const bool ajustable = CkAjustable->Checked();
    ECtaAjus->SetEnabled(ajustable);
    ECtaCorr->SetEnabled(ajustable);
    DBRadioGroup1->SetEnabled(ajustable);
}

void Tfnvacuenta::CCuentasAfterInsert(TDataSet*) {
    CCuentas->FieldByName("CUEN_TIPO")->SetAsString("N");
    CCuentas->FieldByName("CUEN_TERCERO")->SetAsString("N");
    CCuentas->FieldByName("CUEN_CENTRO")->SetAsString("N");
    CCuentas->FieldByName("CUEN_RETENCION")->SetAsString("N");
    CCuentas->FieldByName("CUEN_CTAJUSTE")->SetAsString("");
    CCuentas->FieldByName("CUEN_CTACORRECION")->SetAsString("");
    // Numeric fields start at 0. The adjustment checkbox starts unchecked and its two edits
    // locked, matching the empty accounts set above.
    CCuentas->FieldByName("CUEN_BASEMIN")->SetAsInteger(0);
    CCuentas->FieldByName("CUEN_PORC")->SetAsInteger(0);
    CCuentas->FieldByName("CUEN_AJUSDB")->SetAsString("S");
    CkAjustable->SetChecked(false);
    ECtaAjus->SetEnabled(false);
    ECtaCorr->SetEnabled(false);
    HabiliteRetencion();
}

void Tfnvacuenta::CCuentasCUEN_CODChange(TField* campo) {
    // Rows that are not being inserted are ignored. Clearing the code below fires this handler
    // again, which then stops at the empty check.
    if (CCuentas->State() != dsInsert) return;
    const std::string codigo = campo->AsString();
    if (codigo.empty()) return;
    // CBorrar serves as a scratch query for both lookups and is closed after each one.
    abra(CBorrar, "select cuen_nom from cuentas where cuen_cod = " + sql_texto(codigo));
    const bool existe = !CBorrar->IsEmpty();
    CBorrar->Close();
    if (existe) {
        muestre_mensaje("La cuenta " + codigo + " ya existe.");
        campo->SetAsString("");
        return;
    }
    TSQLStoredProc* padre = fdm->SPCtaPadre;
    parametro(padre->Params(), "CUENTA").SetAsString(codigo);
    // SPCtaPadre's PADRE output names the parent account of the typed code.
    padre->ExecProc();
    const std::string cuenta_padre = padre->Params().ParamByName("PADRE").AsString();
    abra(CBorrar,
         "select cuen_tercero, cuen_centro, cuen_retencion from cuentas where cuen_cod = " + sql_texto(cuenta_padre));
    // When the parent is not found, the flags keep their current values.
    if (!CBorrar->IsEmpty())
        for (const char* bandera : {"CUEN_TERCERO", "CUEN_CENTRO", "CUEN_RETENCION"})
            CCuentas->FieldByName(bandera)->SetAsString(CBorrar->FieldByName(bandera)->AsString());
    CBorrar->Close();
    HabiliteRetencion();
}

void Tfnvacuenta::ValideAjuste(TField* campo) {
    const std::string cuenta = campo->AsString();
    // An empty account passes. A rejected one is blanked, and that refires the handler with an
    // empty value, which passes.
    if (!cuenta.empty() && !fdmcnt->valide_cuenta(cuenta)) campo->SetAsString("");
}

void Tfnvacuenta::CCuentasCUEN_CTAJUSTEChange(TField* campo) { ValideAjuste(campo); }
void Tfnvacuenta::CCuentasCUEN_CTACORRECIONChange(TField* campo) { ValideAjuste(campo); }

void Tfnvacuenta::Enteratab(TObject* sender, char32_t& key) { enter_a_tab(this, sender, key); }

bool abra_cuenta_nueva() {
    // An open new-account window is brought to the front instead of creating a second one, and
    // false is returned.
    if (fnvacuenta) {
        fnvacuenta->BringToFront();
        muestre_mensaje("Ya está abierta la ventana de cuenta nueva; termine esa cuenta primero.");
        return false;
    }
    Tfnvacuenta* ventana = NewForm<Tfnvacuenta>(Application);
    return ventana->Permitida();
}

} // namespace tv::app
