/*
 * Looks up third parties, their supplier and client rows, drivers, supplier costs and overdue
 * balances for the document forms, and answers by return value, by an out string or by writing
 * into TField objects the caller passes. Each method builds SQL with sql_texto or sql_fecha, opens
 * one of the module's client datasets with abra, reads the first row and closes the dataset before
 * returning, so one dataset such as CExisteterc can serve several methods in turn. Loaded must
 * link every dataset to fdm's Tallyvo connection before any lookup runs. A missing row gives an
 * empty text, zero or false, not an exception.
 */
#include "app/data/dmter.h"

#include "app/data/avisos.h"
#include "app/data/consultas.h"
#include "app/data/digitoverificacion.h"
#include "app/data/dm.h"
#include "app/data/sqltexto.h"
#include "core/formatsettings.h"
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
#include "framework/data/sql/sqltable.h"

namespace tv::app {

// Set by the constructor and reset by the destructor, so it points to the most recently built
// instance.
Tfdmter* fdmter = nullptr;

namespace {

// A third party with no proveedores row, or without terc_prov = 'S', yields no row; only
// valide_proveedor_ret passes solo_activos, so nombre_proveedor and DelProveedor also see inactive
// suppliers.
std::string ConsultaProveedor(const std::string& nit, bool solo_activos) {
    return std::string("select t.terc_nit, terc_nom, prov_retefte, prov_rteiva, prov_rteica, prov_rtftebase, "
                       "prov_simplificado from terceros t, proveedores p where t.terc_nit = p.terc_nit") +
           (solo_activos ? " and terc_estado = 'S'" : "") + " and t.terc_nit = " + sql_texto(nit) +
           " and t.terc_prov = 'S'";
}

// No terc_estado filter: the client's status is read from clie_estado, and only valide_cliente
// acts on it.
std::string ConsultaCliente(const std::string& nit) {
    return "select t.terc_nit, terc_nom, vend_cod, clie_estado, clie_rtefte, clie_rteiva, clie_rteica, "
           "clie_rtftebase, clie_dtomax, clie_cupo from terceros t, clientes c where t.terc_nit = c.terc_nit and "
           "t.terc_nit = " +
           sql_texto(nit) + " and t.terc_clie = 'S'";
}

// The named column of the first row, as text; empty without a row.
std::string Columna(TClientDataSet* c, const std::string& sql, const std::string& columna) {
    abra(c, sql);
    std::string valor = c->IsEmpty() ? std::string() : c->FieldByName(columna)->AsString();
    c->Close();
    return valor;
}

// Only the exact text "0" counts as zero, so callers replace a blank or zero rate and keep one the
// user has already entered.
bool Vacio(TField* campo) { return campo->AsString().empty() || campo->AsString() == "0"; }

// The collector of a client whose collector is active; cleared otherwise.
void Cobrador(TClientDataSet* c, TField* campo) {
    // With the left outer join, a client without a collector has a null COBR_ESTADO, which is not
    // "S", so the field is cleared.
    if (c->FieldByName("COBR_ESTADO")->AsString() == "S")
        campo->SetAsString(c->FieldByName("COBR_COD")->AsString());
    else
        campo->Clear();
}

} // namespace

Tfdmter::Tfdmter(TComponent* owner) : TDataModule(owner) { fdmter = this; }

void Tfdmter::Loaded() {
    // The base loading runs first, then each Q, P and C trio is tied to the connection; fdm must
    // already exist, since its Tallyvo is read here.
    TDataModule::Loaded();
    TSQLConnection* tallyvo = fdm->Tallyvo;
    enlace_consulta(QExisteterc, PExisteterc, CExisteterc, tallyvo);
    enlace_consulta(QTerceros, PTerceros, CTerceros, tallyvo);
    enlace_consulta(QValcliente, PValcliente, CValcliente, tallyvo);
    enlace_consulta(QPrecprov, PPrecprov, CPrecprov, tallyvo);
    enlace_consulta(QCartera, PCartera, CCartera, tallyvo);
    enlace_consulta(QTercero, PTercero, CTercero, tallyvo);
    enlace_consulta(QValidtercero, PValidtercero, CValidtercero, tallyvo);
    enlace_consulta(Qvalideretenciones, Pvalideretenciones, Cvalideretenciones, tallyvo);
    enlace_consulta(QCliente, PCliente, CCliente, tallyvo);
    enlace_consulta(QClientes, PClientes, CClientes, tallyvo);
    enlace_consulta(QValideretencart, PValideretencart, CValideretencart, tallyvo);
    enlace_consulta(QTerceroa, PTerceroa, CTerceroa, tallyvo);
    enlace_conexion(this, tallyvo);
}

Tfdmter::~Tfdmter() {
    DestroyComponents();
    // Destroying an older instance does not clear the pointer to a newer one.
    if (fdmter == this) fdmter = nullptr;
}

void Tfdmter::Publish(TPublisher& p) { TfdmterComponents::PublishComponents<Tfdmter>(p); }

int Tfdmter::dv(const std::string& nit) { return digito_verificacion(nit); }

// True for any terceros row with this NIT, whatever its estado or its client and supplier flags.
bool Tfdmter::existe_nit(const std::string& nit) {
    abra(CExisteterc,
         "select terc_nit, terc_nom, terc_clie, terc_prov from terceros where terc_nit = " + sql_texto(nit));
    bool hay = !CExisteterc->IsEmpty();
    CExisteterc->Close();
    return hay;
}

// bandera gets the TERC_PROV text of an active third party; an unknown or inactive NIT gives an
// empty text.
void Tfdmter::valide_proveedor(const std::string& nit, std::string& bandera) {
    bandera = Columna(CExisteterc,
                      "select terc_nit, terc_nom, terc_clie,terc_prov from terceros where terc_estado = 'S' and "
                      "terc_nit = " +
                          sql_texto(nit),
                      "TERC_PROV");
}

// Unlike valide_proveedor this ignores terc_estado, so an inactive third party still reports its
// TERC_CLIE.
void Tfdmter::valide_solocliente(const std::string& nit, std::string& bandera) {
    bandera = Columna(
        CExisteterc, "select terc_nit, terc_nom, terc_clie, terc_prov from terceros where terc_nit = " + sql_texto(nit),
        "TERC_CLIE");
}

// True only for a third party flagged terc_conductor = 'S'; terc_estado is not checked.
bool Tfdmter::valide_conductor(const std::string& nit) {
    abra(CExisteterc, "select terc_nit, terc_nom, terc_clie,terc_prov from terceros where terc_conductor = 'S' and "
                      "terc_nit = " +
                          sql_texto(nit));
    bool hay = !CExisteterc->IsEmpty();
    CExisteterc->Close();
    return hay;
}

void Tfdmter::nombre_conductor(const std::string& nit, std::string& nombre) {
    nombre = Columna(CTerceroa,
                     "select t.terc_nit, terc_nom from terceros t where t.terc_nit = " + sql_texto(nit) +
                         " and t.terc_conductor = 'S'",
                     "TERC_NOM");
}

// Only active third parties; an inactive one gives an empty name.
void Tfdmter::nom_tercero(const std::string& nit, std::string& nombre) {
    nombre = Columna(CTercero,
                     "select terc_nit, terc_nom from terceros where terc_estado = 'S' and terc_nit = " + sql_texto(nit),
                     "TERC_NOM");
}

void Tfdmter::nombre_proveedor(const std::string& nit, std::string& nombre) {
    nombre = Columna(CTerceros, ConsultaProveedor(nit, false), "TERC_NOM");
}

// Zero when the NIT has no supplier row.
Currency Tfdmter::DelProveedor(const std::string& nit, const std::string& columna) {
    abra(CTerceros, ConsultaProveedor(nit, false));
    Currency valor = CTerceros->IsEmpty() ? Currency(0) : CTerceros->FieldByName(columna)->AsCurrency();
    CTerceros->Close();
    return valor;
}

Currency Tfdmter::base_rtfte(const std::string& nit) { return DelProveedor(nit, "PROV_RTFTEBASE"); }

// With no active supplier row, nombre is cleared and no field is touched. Otherwise each
// withholding field is filled only when Vacio, and a simplified-regime supplier then has its
// reteiva overwritten from the configuration whatever it held.
void Tfdmter::valide_proveedor_ret(const std::string& nit, TField* campo_retefuente, TField* campo_reteiva,
                                   TField* campo_ica, TField* campo_simplificado, std::string& nombre) {
    abra(CTerceros, ConsultaProveedor(nit, true));
    if (CTerceros->IsEmpty()) {
        CTerceros->Close();
        nombre.clear();
        return;
    }
    if (Vacio(campo_retefuente)) campo_retefuente->SetAsCurrency(CTerceros->FieldByName("PROV_RETEFTE")->AsCurrency());
    if (Vacio(campo_reteiva)) campo_reteiva->SetAsCurrency(CTerceros->FieldByName("PROV_RTEIVA")->AsCurrency());
    if (Vacio(campo_ica)) campo_ica->SetAsCurrency(CTerceros->FieldByName("PROV_RTEICA")->AsCurrency());
    // The values are copied out before Close, after which the dataset holds no current row.
    std::string simplificado = CTerceros->FieldByName("PROV_SIMPLIFICADO")->AsString();
    nombre = CTerceros->FieldByName("TERC_NOM")->AsString();
    CTerceros->Close();
    campo_simplificado->SetAsString(simplificado);
    if (simplificado == "S") {
        // The setting is stored as text with either decimal separator.
        std::string porcentaje =
            fdm->configuracion("COMPRAS", "FACTURAS", "PORCENTAJE DE RETENCION DE IVA PARA REGIMEN SIMPLIFICADO");
        // Example: the stored text " 15,5 " trims to "15,5", becomes "15.5" and parses with the
        // invariant format as 15.5.
        campo_reteiva->SetAsCurrency(
            StrToCurr(StringReplace(Trim(porcentaje), ",", "."), TFormatSettings::Invariant()));
    }
}

// Zero without a query when either code is empty; otherwise the COSTO column of costo_proveedor
// for both codes at fecha, and zero when it returns no row or a null cost.
Currency Tfdmter::precio_proveedor(const std::string& codigo1, const std::string& codigo2, TDateTime fecha) {
    if (codigo1.empty() || codigo2.empty()) return Currency(0);
    abra(CPrecprov, "select * from costo_proveedor(" + sql_texto(codigo1) + "," + sql_texto(codigo2) + "," +
                        sql_fecha(fecha) + ")");
    Currency costo = CPrecprov->IsEmpty() || CPrecprov->FieldByName("COSTO")->IsNull()
                         ? Currency(0)
                         : CPrecprov->FieldByName("COSTO")->AsCurrency();
    CPrecprov->Close();
    return costo;
}

// nombre ends in one of three states: empty with no client row, the marker "**__INACTIVO__**"
// after a message when CLIE_ESTADO is not 'A', or the name. Only in the last case are the fields
// written, unconditionally, so a rate the user typed is replaced.
void Tfdmter::valide_cliente(const std::string& nit, TField* campo_retefuente, TField* campo_reteiva, TField* campo_ica,
                             TField* campo_vendedor, std::string& nombre) {
    abra(CValcliente, ConsultaCliente(nit));
    if (CValcliente->IsEmpty()) {
        CValcliente->Close();
        nombre.clear();
        return;
    }
    if (CValcliente->FieldByName("CLIE_ESTADO")->AsString() != "A") {
        CValcliente->Close();
        muestre_mensaje("Cliente inactivo o bloqueado. consulte el estado del cliente.");
        nombre = "**__INACTIVO__**";
        return;
    }
    campo_retefuente->SetAsCurrency(CValcliente->FieldByName("CLIE_RTEFTE")->AsCurrency());
    campo_reteiva->SetAsCurrency(CValcliente->FieldByName("CLIE_RTEIVA")->AsCurrency());
    campo_ica->SetAsCurrency(CValcliente->FieldByName("CLIE_RTEICA")->AsCurrency());
    campo_vendedor->SetValue(CValcliente->FieldByName("VEND_COD")->Value());
    nombre = CValcliente->FieldByName("TERC_NOM")->AsString();
    CValcliente->Close();
}

// Unlike valide_cliente this ignores CLIE_ESTADO and names inactive or blocked clients too.
void Tfdmter::nombre_cliente(const std::string& nit, std::string& nombre) {
    nombre = Columna(CValcliente, ConsultaCliente(nit), "TERC_NOM");
}

// Zero, not null, when the client row is missing or the column is null.
Currency Tfdmter::DelCliente(const std::string& nit, const std::string& columna) {
    abra(CValcliente, ConsultaCliente(nit));
    TField* f = CValcliente->IsEmpty() ? nullptr : CValcliente->FieldByName(columna);
    Currency valor = f && !f->IsNull() ? f->AsCurrency() : Currency(0);
    CValcliente->Close();
    return valor;
}

Currency Tfdmter::base_rtfte_cli(const std::string& nit) { return DelCliente(nit, "CLIE_RTFTEBASE"); }
Currency Tfdmter::descuento_max(const std::string& nit) { return DelCliente(nit, "CLIE_DTOMAX"); }
Currency Tfdmter::cupo_credito(const std::string& nit) { return DelCliente(nit, "CLIE_CUPO"); }

// Zero without a query for an empty NIT. A SQL sum over no rows yields one row with a null value,
// so the null test, not IsEmpty, produces the zero in that case.
Currency Tfdmter::cartera_vencida_cliente(const std::string& nit, TDateTime fecha) {
    if (nit.empty()) return Currency(0);
    abra(CCartera,
         "select sum(saldo) saldo from vencido_cliente(" + sql_texto(nit) + "," + sql_fecha(fecha) + ",0,'S')");
    // The query returns only the sum, so its single column is taken by position.
    TField* saldo = CCartera->IsEmpty() ? nullptr : CCartera->Fields()[0];
    Currency valor = saldo && !saldo->IsNull() ? saldo->AsCurrency() : Currency(0);
    CCartera->Close();
    return valor;
}

bool Tfdmter::valide_tercero(const std::string& nit) {
    // True only when existe_tercero's OK column reads exactly "S"; no row gives an empty text,
    // hence false, and every false shows the message.
    bool ok = Columna(CValidtercero, "select * from existe_tercero(" + sql_texto(nit) + ")", "OK") == "S";
    if (!ok) muestre_mensaje("Tercero Inactivo o no encontrado.");
    return ok;
}

// Requires a proveedores row but neither terc_prov = 'S' nor an active estado. The fields are
// overwritten only when a row exists; otherwise nombre stays empty and they keep their values.
void Tfdmter::valide_retenciones(const std::string& nit, TField* campo_retefuente, TField* campo_reteiva,
                                 TField* campo_ica, std::string& nombre) {
    abra(Cvalideretenciones, "select TERC_NOM,PROV_RETEFTE,PROV_RTEIVA,PROV_RTEICA FROM PROVEEDORES c,TERCEROS t "
                             "where c.terc_nit = t.terc_nit and t.terc_nit = " +
                                 sql_texto(nit));
    nombre.clear();
    if (!Cvalideretenciones->IsEmpty()) {
        campo_retefuente->SetAsCurrency(Cvalideretenciones->FieldByName("PROV_RETEFTE")->AsCurrency());
        campo_reteiva->SetAsCurrency(Cvalideretenciones->FieldByName("PROV_RTEIVA")->AsCurrency());
        campo_ica->SetAsCurrency(Cvalideretenciones->FieldByName("PROV_RTEICA")->AsCurrency());
        nombre = Cvalideretenciones->FieldByName("TERC_NOM")->AsString();
    }
    Cvalideretenciones->Close();
}

// 0 when the NIT has no client row or the client's COBR_COD is null.
int Tfdmter::cobrador_cliente(const std::string& nit) {
    abra(CCliente, "select t.terc_nit, terc_nom, cobr_cod, clie_rtefte, clie_rteiva, clie_rteica, clie_rtftebase, "
                   "clie_dtomax from terceros t, clientes c where t.terc_nit = c.terc_nit and t.terc_nit = " +
                       sql_texto(nit) + " and t.terc_clie = 'S'");
    TField* cobrador = CCliente->IsEmpty() ? nullptr : CCliente->FieldByName("COBR_COD");
    int codigo = cobrador && !cobrador->IsNull() ? cobrador->AsInteger() : 0;
    CCliente->Close();
    return codigo;
}

// The outer join keeps clients that have no collector, so they still get a name while Cobrador
// clears the collector field; an unknown NIT leaves the field untouched.
void Tfdmter::valide_clientCartera(const std::string& nit, TField* campo_cobrador, std::string& nombre) {
    abra(CClientes, "select t.terc_nit, terc_nom, c.cobr_cod,cb.cobr_estado from terceros t, clientes c left outer "
                    "join  cobradores cb on ( cb.cobr_cod = c.cobr_cod )  where t.terc_nit = c.terc_nit and "
                    "t.terc_nit = " +
                        sql_texto(nit) + " and t.terc_clie = 'S'");
    nombre.clear();
    if (!CClientes->IsEmpty()) {
        nombre = CClientes->FieldByName("TERC_NOM")->AsString();
        Cobrador(CClientes, campo_cobrador);
    }
    CClientes->Close();
}

// Requires a clientes row but not terc_clie = 'S'; the withholdings are overwritten, and the
// collector is set or cleared by the collector's estado.
void Tfdmter::valide_retenCartera(const std::string& nit, TField* campo_retefuente, TField* campo_reteiva,
                                  TField* campo_ica, TField* campo_cobrador, std::string& nombre) {
    abra(CValideretencart, "select TERC_NOM,CLIE_RTEFTE,CLIE_RTEIVA,CLIE_RTEICA,c.COBR_COD,COBR_ESTADO FROM CLIENTES "
                           "c left outer join  cobradores cb on ( c.cobr_cod = CB.cobr_cod  ), TERCEROS t where "
                           "c.terc_nit = t.terc_nit and  t.terc_nit = " +
                               sql_texto(nit));
    nombre.clear();
    if (!CValideretencart->IsEmpty()) {
        campo_retefuente->SetAsCurrency(CValideretencart->FieldByName("CLIE_RTEFTE")->AsCurrency());
        campo_reteiva->SetAsCurrency(CValideretencart->FieldByName("CLIE_RTEIVA")->AsCurrency());
        campo_ica->SetAsCurrency(CValideretencart->FieldByName("CLIE_RTEICA")->AsCurrency());
        Cobrador(CValideretencart, campo_cobrador);
        nombre = CValideretencart->FieldByName("TERC_NOM")->AsString();
    }
    CValideretencart->Close();
}

} // namespace tv::app
