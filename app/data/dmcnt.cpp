/*
 * Keeps the accounting period a user works in and turns days into dates inside it, checks
 * accounts, project-centre pairs and voucher numbers, and looks up account and asset names. The
 * period lives in mes_actual and ano_actual. mes_menos and mes_mas move it through GuardePeriodo,
 * while dias_mes and the compone_fecha methods read it. existe_ComContable leaves the found
 * voucher's consecutive in consecutivo_comprobante, which valide_NumComConta relies on. Loaded
 * must run first, since it puts every query on the company connection.
 */
#include "app/data/dmcnt.h"

#include "app/data/avisos.h"
#include "app/data/consultas.h"
#include "app/data/contabilizacion_documentos.h"
#include "app/data/dm.h"
#include "app/data/sqltexto.h"
#include "core/properties.h"
#include "core/strutils.h"
#include "core/sysformat.h"
#include "framework/data/clientdataset.h"
#include "framework/data/datasource.h"
#include "framework/data/field.h"
#include "framework/data/fields_numeric.h"
#include "framework/data/fields_string.h"
#include "framework/data/provider.h"
#include "framework/data/sql/sqlquery.h"
#include "framework/data/sql/sqlstoredproc.h"
#include "framework/ui/application.h"

namespace tv::app {

Tfdmcnt* fdmcnt = nullptr;

namespace {

// A function-local static, built on first use, so installing a window does not depend on the order
// in which globals are initialised.
TAbreCuentaNueva& AbreCuentaNueva() {
    static TAbreCuentaNueva abre;
    return abre;
}

// Leap years by the Gregorian rule: a period composed as 2100/02/29 would be
// no date at all.
bool Bisiesto(int ano) { return (ano % 4 == 0 && ano % 100 != 0) || ano % 400 == 0; }

std::string DosDigitos(int n) { return n <= 9 ? "0" + IntToStr(n) : IntToStr(n); }

void Ejecute(TSQLQuery* q, const std::string& sql) {
    q->Close();
    q->SQL().SetText(sql);
    q->ExecSQL();
}

} // namespace

// Replaces any window installed before; an empty function withdraws the offer to create missing
// accounts.
void instale_ventana_cuenta_nueva(TAbreCuentaNueva abre) { AbreCuentaNueva() = std::move(abre); }

Tfdmcnt::Tfdmcnt(TComponent* owner) : TDataModule(owner) { fdmcnt = this; }

void Tfdmcnt::Publish(TPublisher& p) {
    p.Method("DataModuleCreate", &Tfdmcnt::DataModuleCreate);
    TfdmcntComponents::PublishComponents<Tfdmcnt>(p);
}

void Tfdmcnt::Loaded() {
    TDataModule::Loaded();
    TSQLConnection* tallyvo = fdm->Tallyvo;
    enlace_consulta(QCuentas, PCuentas, CCuentas, tallyvo, true, "select * from cuentas");
    enlace_consulta(QValidcuenta, PValidcuenta, CValidcuenta, tallyvo);
    enlace_consulta(QValidcentro, PValidcentro, CValidcentro, tallyvo);
    enlace_consulta(QActivo, PActivo, CActivo, tallyvo);
    QUsuarios->SetSQLConnection(tallyvo);
    QValida->SetSQLConnection(tallyvo);
    enlace_documentos({
        {TComprobantes,
         DComprobantes,
         "COMPROBANTE_ENCABEZADO",
         "ENCO_CONSEC",
         {{TComprDetalle, "COMPROBANTE_DETALLE"}},
         SIdComproba,
         "CAMBIE_ID_COMPROBA"},
    });
    enlace_procedimientos({
        {SIdPlantilla, "CAMBIE_ID_PLANTILLA"},
        {SIdajusteinf, "CAMBIE_ID_AJUSTESINF"},
        {SIdcierreanual, "CAMBIE_ID_CIERANUAL"},
        {Sidciertercero, "CAMBIE_ID_CIERTERC"},
        {SSaldocta, "SALDO_CUENTA"},
        {SInsertasaldoini, "INSERTE_SALDO_INICIAL"},
        {SMM, "MM_1001"},
    });
    enlace_tablas({
        {TEstructura, "SELECT * FROM ESTRUCTURA"},
        {TUsuarios, "SELECT * FROM USUARIO"},
        {TPlantilla, "SELECT * FROM PLANTILLA_ENCABEZADO"},
        {TPlantilladetalle, "SELECT * FROM PLANTILLA_DETALLE WHERE PLAN_ID = :PLAN_ID", DPlantilla},
        {TAjustesinf, "SELECT * FROM AJUSTES_INFLACION"},
        {TCierterc, "SELECT * FROM CIERRE_TERCEROS"},
        {TCieranual, "SELECT * FROM CIERRE_ANUAL"},
        {TImportacion, "SELECT * FROM IMPORTACION_INVENTARIO"},
        {TConceptoconta, "SELECT * FROM CONCEPTO_CONTABLE"},
        {TPresupuesto, "SELECT * FROM PRESUPUESTO"},
        {TCambiosit, "SELECT * FROM CAMBIO_SITUACION"},
        {TFlujoefe, "SELECT * FROM FLUJO_EFECTIVO"},
        {TCtasexport, "SELECT * FROM CUENTAS_EXPORTACION"},
        {TPrefexport, "SELECT * FROM PREFIJOS_EXPORTACION"},
        {Tbuscconc, "SELECT * FROM CONCEPTOS"},
        {TFtomediosm, "SELECT * FROM MEDIOSMAG_ARCHIVOS"},
    });
    enlace_conexion(this, tallyvo);
}

Tfdmcnt::~Tfdmcnt() {
    DestroyComponents();
    if (fdmcnt == this) fdmcnt = nullptr;
}

void Tfdmcnt::DataModuleCreate(TObject*) {
    // Index 12 names the adjustments period and 13 the closing one; mes_mas and mes_menos never go
    // past 12.
    nombre_mes = {"Enero",  "Febrero",    "Marzo",   "Abril",     "Mayo",      "Junio",   "Julio",
                  "Agosto", "Septiembre", "Octubre", "Noviembre", "Diciembre", "Ajustes", "Cierre"};
    fdm->ConfigurarProviders(this);
    // Unhandled exceptions anywhere in the application go to fdm->ENoManejada; this is skipped
    // when no Application object exists.
    if (Application) Application->OnException = [](TObject* sender, Exception& e) { fdm->ENoManejada(sender, e); };
}

int Tfdmcnt::ano_inicio() { return StrToInt(fdm->configuracion("CONTABILIDAD", "GENERAL", "AÑO DE INICIO")); }

// The setting is stored 1-based, so a stored 3 gives 2, March, matching mes_actual.
int Tfdmcnt::mes_inicio() { return StrToInt(fdm->configuracion("CONTABILIDAD", "GENERAL", "MES DE INICIO")) - 1; }

void Tfdmcnt::dias_mes(std::string& dias) {
    // Cases are 0-based months: 1 is February, and 3, 5, 8 and 10 are April, June, September and
    // November. Period 12 counts 31 days, and any other value leaves `dias` unchanged.
    switch (mes_actual) {
    // ano_actual must hold digits; 2024 gives "29" and 2100 gives "28".
    case 1: dias = Bisiesto(StrToInt(ano_actual)) ? "29" : "28"; break;
    case 3:
    case 5:
    case 8:
    case 10: dias = "30"; break;
    case 0:
    case 2:
    case 4:
    case 6:
    case 7:
    case 9:
    case 11:
    case 12: dias = "31"; break;
    default: break;
    }
}

void Tfdmcnt::PartesFecha(int dia, std::string& ano, std::string& mes, std::string& dia_texto) {
    ano = ano_actual;
    // mes_actual 12 becomes "13", so dates in the adjustments period carry month 13.
    mes = DosDigitos(mes_actual + 1);
    std::string dias;
    dias_mes(dias);
    int maximo = StrToInt(dias); // a period outside 0..12 has no days: conversion error
    // A day that is too large is clamped to the period's last day with a beep: day 31 in February
    // 2023 gives "28".
    if (dia > maximo) {
        pite();
        dia_texto = dias;
    } else if (dia < 1) {
        // Day 0 or below is no date; the first day is the nearest one.
        pite();
        dia_texto = "01";
    } else {
        dia_texto = DosDigitos(dia);
    }
}

void Tfdmcnt::compone_fecha(int dia, std::string& fecha) {
    std::string a, m, d;
    PartesFecha(dia, a, m, d);
    // Example: ano_actual "2024", mes_actual 1 and dia 5 give "20240205"; compone_fecha_admin
    // gives "2024/02/05".
    fecha = a + m + d;
}

void Tfdmcnt::compone_fecha_admin(int dia, std::string& fecha) {
    std::string a, m, d;
    PartesFecha(dia, a, m, d);
    fecha = a + "/" + m + "/" + d;
}

void Tfdmcnt::nom_cuenta(const std::string& cuenta, std::string& nombre) {
    // CCuentas is reopened on this lookup and closed afterwards, and an unknown code leaves
    // `nombre` empty.
    abra(CCuentas, "select cuen_cod, cuen_nom from cuentas where cuen_cod = " + sql_texto(cuenta));
    nombre = CCuentas->IsEmpty() ? std::string() : CCuentas->FieldByName("CUEN_NOM")->AsString();
    CCuentas->Close();
}

bool Tfdmcnt::valide_cuenta(const std::string& cuenta) {
    abra(CValidcuenta, "select * from valide_cuenta_c(" + sql_texto(cuenta) + ")");
    // An empty result maps to -1, which falls to the default case and fails without a message.
    int error = CValidcuenta->IsEmpty() ? -1 : CValidcuenta->FieldByName("ERROR")->AsInteger();
    CValidcuenta->Close();
    switch (error) {
    case 0: return true;
    case 1:
        // With no window installed, the user is only told that the account is missing.
        if (!AbreCuentaNueva()) {
            muestre_mensaje("La cuenta especificada no existe.");
            return false;
        }
        if (!confirme("La cuenta especificada no existe. Desea Crearla?")) return false;
        // The code is set before the window opens because the window reads it from cuenta_nueva;
        // it is cleared if the window does not take it.
        cuenta_nueva = cuenta;
        if (AbreCuentaNueva()()) return true;
        cuenta_nueva.clear();
        return false;
    case 2: muestre_mensaje("El código de cuenta está incompleto o demasiado largo."); return false;
    case 3: muestre_mensaje("La cuenta es de nivel inferior al mínimo afectable."); return false;
    case 4: muestre_mensaje("La cuenta indicada tiene auxiliares definidos."); return false;
    default: return false;
    }
}

bool Tfdmcnt::valide_centro(const std::string& proyecto, const std::string& centro) {
    abra(CValidcentro, "select * from existe_centro(" + sql_texto(proyecto) + "," + sql_texto(centro) + ")");
    // A missing row fails the same way as an OK value other than "S".
    bool ok = !CValidcentro->IsEmpty() && CValidcentro->FieldByName("OK")->AsString() == "S";
    CValidcentro->Close();
    if (!ok) muestre_mensaje("Proyecto-Centro no encontrado.");
    return ok;
}

void Tfdmcnt::GuardePeriodo(const std::string& ano, int mes) {
    // The period moves only once the user's row holds it.
    Ejecute(QUsuarios, "update usuario set user_anocnt = " + sql_texto(ano) + ",user_percnt = " + IntToStr(mes) +
                           " where user_cod = " + sql_texto(fdm->usuario));
    ano_actual = ano;
    mes_actual = mes;
}

void Tfdmcnt::mes_menos() {
    int ano = StrToInt(ano_actual);
    std::string nuevo_ano = ano_actual;
    int mes = mes_actual;
    // While the year is later than the starting one, January steps back to the adjustments period
    // 12 of the previous year.
    if (ano > ano_inicio()) {
        if (mes == 0) {
            mes = 12;
            nuevo_ano = IntToStr(ano - 1);
        } else {
            --mes;
        }
    } else if (mes > mes_inicio()) {
        --mes;
    } else {
        pite();
    }
    GuardePeriodo(nuevo_ano, mes);
}

void Tfdmcnt::mes_mas() {
    std::string nuevo_ano = ano_actual;
    int mes = mes_actual;
    // The adjustments period is followed by January of the next year: 2024 period 12 becomes 2025
    // period 0.
    if (mes >= 12) {
        mes = 0;
        nuevo_ano = IntToStr(StrToInt(ano_actual) + 1);
    } else {
        ++mes;
    }
    GuardePeriodo(nuevo_ano, mes);
}

bool Tfdmcnt::existe_ComContable(int tipo, const std::string& prefijo, const std::string& numero) {
    // An empty number is never looked up and leaves consecutivo_comprobante untouched.
    if (numero.empty()) return false;
    std::string completo;
    // The number is completed by fdm->complete_numero first, so it is compared in its stored form.
    fdm->complete_numero(numero, completo);
    TSQLQuery* q = fdm->QBorrar;
    q->Close();
    q->SQL().SetText("select enco_consec from comprobante_encabezado where tico_cod = " + IntToStr(tipo) +
                     " and prco_pref = " + sql_texto(prefijo) + " and enco_numero = " + sql_texto(completo));
    q->Open();
    bool existe = !q->IsEmpty();
    consecutivo_comprobante = existe ? q->Fields()[0]->AsString() : std::string();
    q->Close();
    return existe;
}

bool Tfdmcnt::valide_NumComConta(int tipo, const std::string& prefijo, const std::string& automatico, TField* campo) {
    std::string tecleado = campo->AsString();
    // An empty field is accepted as it is.
    if (tecleado.empty()) return true;
    consecutivo_comprobante.clear();
    if (!existe_ComContable(tipo, prefijo, tecleado)) return true;
    // A typed number that differs from the suggested one and already exists is offered for
    // consultation. On yes the call succeeds and consecutivo_comprobante still names the voucher;
    // on no it is cleared and the number is rejected.
    if (tecleado != automatico) {
        if (confirme("Comprobante " + tecleado + " previamente registrado. Consultar?")) return true;
        consecutivo_comprobante.clear();
        return false;
    }
    // When the suggested number itself is taken, the counter in prefijos_conta advances one step
    // at a time until a free number appears. Example: suggested 5, with 5 and 6 registered, writes
    // 6, then 7, and puts 7 in the field.
    std::string siguiente = automatico;
    do {
        fdm->complete_numero(IntToStr(StrToInt64(siguiente) + 1), siguiente);
        Ejecute(QValida, "update prefijos_conta set pref_numero = " + sql_texto(siguiente) +
                             " where tico_cod = " + IntToStr(tipo) + " and prco_pref = " + sql_texto(prefijo));
    } while (existe_ComContable(tipo, prefijo, siguiente));
    // The last, failing existe_ComContable call has emptied consecutivo_comprobante, so no voucher
    // is named.
    campo->SetAsString(siguiente);
    return true;
}

void Tfdmcnt::desc_activo(const std::string& activo, std::string& descripcion) {
    // Cleared first, so an empty code or an unknown asset returns an empty description.
    descripcion.clear();
    if (activo.empty()) return;
    abra(CActivo, "select acfj_desc from activos_fijos where acfj_cod = " + sql_texto(activo));
    if (!CActivo->IsEmpty()) descripcion = CActivo->Fields()[0]->AsString();
    CActivo->Close();
}

} // namespace tv::app
