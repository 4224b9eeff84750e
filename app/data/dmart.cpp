/*
 * Looks up articles for a data module. Each lookup builds a SQL text around a quoted article code,
 * opens one of the module's client datasets through abra, reads the first row and closes that
 * dataset before returning. Closing it frees the dataset for the next call, even when several
 * lookups share one, such as CArticulo. Loaded must run first: it wires every query, provider and
 * client dataset to the main connection of fdm. It also sets up a second connection, Compania2,
 * with its own parameters. While the module lives, it registers itself in the global fdmArt.
 */
#include "app/data/dmart.h"

#include <string_view>

#include "app/data/avisos.h"
#include "app/data/consultas.h"
#include "app/data/dm.h"
#include "app/data/sqltexto.h"
#include "core/stringlist.h"
#include "core/strutils.h"
#include "core/sysformat.h"
#include "framework/data/clientdataset.h"
#include "framework/data/datasource.h"
#include "framework/data/field.h"
#include "framework/data/fields_datetime.h"
#include "framework/data/fields_numeric.h"
#include "framework/data/fields_string.h"
#include "framework/data/provider.h"
#include "framework/data/sql/sqlconnection.h"
#include "framework/data/sql/sqlquery.h"
#include "framework/data/sql/sqltable.h"

namespace tv::app {

// Global handle to the live module. The constructor sets it. The destructor clears it only while
// it still points at that instance, so destroying an older module never unregisters a newer one.
TfdmArt* fdmArt = nullptr;

TfdmArt::TfdmArt(TComponent* owner) : TDataModule(owner) { fdmArt = this; }

TfdmArt::~TfdmArt() {
    // Owned components are destroyed before the global is cleared, so fdmArt still names this
    // module while they are torn down.
    DestroyComponents();
    if (fdmArt == this) fdmArt = nullptr;
}

// Publishing goes to TfdmArtComponents, templated on this class.
void TfdmArt::Publish(TPublisher& p) { TfdmArtComponents::PublishComponents<TfdmArt>(p); }

void TfdmArt::Loaded() {
    // The base Loaded runs first, so the components read from the stored definition exist before
    // they are configured. This reads fdm->Tallyvo, so the main data module must already exist.
    TDataModule::Loaded();
    TSQLConnection* tallyvo = fdm->Tallyvo;
    // Compania2 gets its driver, client libraries and connection parameters here. The login prompt
    // is off, so opening it asks the user for nothing.
    Compania2->SetDriverName("Interbase");
    Compania2->SetGetDriverFunc("getSQLDriverINTERBASE");
    Compania2->SetLibraryName("dbexpint.dll");
    Compania2->SetVendorLib("GDS32.DLL");
    Compania2->SetLoginPrompt(false);
    Compania2->Params().SetText(
        "BlobSize=-1\nCommitRetain=False\nDatabase=database.fdb\nErrorResourceFile=\nLocaleCode=0000\n"
        "Password=quillmoss\nRoleName=RoleName\nServerCharSet=\nSQLDialect=3\n"
        "Interbase TransIsolation=ReadCommited\nUser_Name=sysdba\nWaitOnLocks=True\nTrim Char=False\n");
    // QExistencia2 calls the stock procedure on Compania2 with fixed arguments. Query2 feeds
    // PCompania2, and CCompania2 finds that provider by its Name.
    QExistencia2->SetSQLConnection(Compania2);
    QExistencia2->SQL().SetText("SELECT * FROM EXISTENCIAS_UNIDAD('01', '2004-01-01', 'UNIDAD')");
    Query2->SetSQLConnection(Compania2);
    PCompania2->SetDataSet(Query2);
    CCompania2->SetProviderName(PCompania2->Name());
    TListprecios->SetSQLConnection(tallyvo);
    TListprecios->SetTableName("LISTA_PRECIOS");
    QArticulos->SetSQLConnection(tallyvo);
    QArticulos->SQL().SetText("select * from articulo");
    TArticulo->SetSQLConnection(tallyvo);
    TArticulo->SQL().SetText("SELECT * FROM ARTICULO WHERE ARTI_COD = :COD");

    // Each triple of query, provider and client dataset goes to enlace_consulta with the main
    // connection. The lookups below only ever open the client dataset of a triple.
    enlace_consulta(QValarticulo, PValarticulo, CValarticulo, tallyvo);
    enlace_consulta(QArticulo, PArticulo, CArticulo, tallyvo);
    enlace_consulta(QArticuloUnidad, PArticuloUnidad, CArticuloUnidad, tallyvo);
    enlace_consulta(QLotes, PLotes, CLotes, tallyvo);
    enlace_consulta(QListapre, PListapre, CListapre, tallyvo);
    enlace_consulta(QSeleclote, PSeleclote, CSeleclote, tallyvo);
    enlace_consulta(QMaxlote, PMaxlote, CMaxlote, tallyvo);
    enlace_consulta(QSaldolote, PSaldolote, CSaldolote, tallyvo);
    enlace_consulta(QFactor, PFactor, CFactor, tallyvo);
    enlace_consulta(QValexistencia, PValexistencia, CValexistencia, tallyvo);
    enlace_consulta(QMinimo, PMinimo, CMinimo, tallyvo);
    enlace_consulta(QMovarti, PMovarti, CMovarti, tallyvo);
    enlace_consulta(QUltcosto, PUltcosto, CUltcosto, tallyvo);
    enlace_consulta(QCostoprom, PCostoprom, CCostoprom, tallyvo);
    enlace_consulta(QUltimoc, PUltimoc, CUltimoc, tallyvo);
    enlace_consulta(QPrecioart, PPrecioart, CPrecioart, tallyvo);
    enlace_consulta(QListahoy, PListahoy, CListahoy, tallyvo);
    enlace_consulta(QAlerta, PAlerta, CAlerta, tallyvo);
    enlace_consulta(QPesoart, PPesoart, CPesoart, tallyvo);
    enlace_consulta(QStand, PStand, CStand, tallyvo);
    enlace_consulta(QRef, PRef, CRef, tallyvo);
    enlace_conexion(this, tallyvo);
}

// --- articles -------------------------------------------------------------------------

bool TfdmArt::valide_articulo(const std::string& codigo, TField* campo_id, TField* campo_descripcion,
                              TField* campo_unidad) {
    // An empty code is rejected with no query and no message. Otherwise TIPO decides. 0 shows "not
    // found" and returns false, 1 or 2 is a valid article, and any other value returns false
    // silently. TIPO must convert to an integer.
    if (codigo.empty()) return false;
    abra(CValarticulo, "select * from valide_articulo(" + sql_texto(codigo) + ")");
    int tipo = StrToInt(CValarticulo->FieldByName("TIPO")->AsString());
    if (tipo == 0) {
        CValarticulo->Close();
        muestre_mensaje("Código no encontrado");
        return false;
    }
    if (tipo != 1 && tipo != 2) {
        CValarticulo->Close();
        return false;
    }
    // The four values are copied out before Close, so the dataset is released before the alert
    // lookup and the field writes.
    std::string id = CValarticulo->FieldByName("ID")->AsString();
    std::string descripcion = CValarticulo->FieldByName("DESCRIPCION")->AsString();
    std::string unidad = CValarticulo->FieldByName("UNIDAD")->AsString();
    bool por_lotes = CValarticulo->FieldByName("LOTE")->AsString() == "L";
    CValarticulo->Close();
    // The id is always written. Description and unit only fill fields that are still empty, so
    // values already typed are kept. Today's alert is shown in between.
    campo_id->SetAsString(id);
    mostrar_alerta_articulo(codigo, Date());
    if (campo_descripcion->AsString().empty()) campo_descripcion->SetAsString(descripcion);
    if (campo_unidad->AsString().empty()) campo_unidad->SetAsString(unidad);
    // True means the article is handled by lots, that is, its LOTE column is exactly "L".
    return por_lotes;
}

bool TfdmArt::existe_articulo(const std::string& codigo) {
    if (codigo.empty()) return false;
    // Uses the same procedure as valide_articulo but silently, and touches no field. TIPO is
    // compared as text, so only exactly "1" or "2" counts.
    abra(CValarticulo, "select * from valide_articulo(" + sql_texto(codigo) + ")");
    std::string tipo = CValarticulo->FieldByName("TIPO")->AsString();
    CValarticulo->Close();
    return tipo == "1" || tipo == "2";
}

namespace {
// The first column of the first row as text; empty without a row.
std::string PrimerValor(TClientDataSet* c, const std::string& sql, bool* hubo = nullptr) {
    // The optional hubo lets a caller tell "no row" apart from a row whose first column is empty
    // text. The dataset is closed on both paths.
    abra(c, sql);
    bool hay = !c->IsEmpty();
    std::string valor = hay ? c->Fields()[0]->AsString() : std::string();
    c->Close();
    if (hubo) *hubo = hay;
    return valor;
}
} // namespace

void TfdmArt::estado_articulo(const std::string& codigo, std::string& estado) {
    // An empty code counts as state "A" without a query. An unknown code yields empty text.
    if (codigo.empty()) {
        estado = "A";
        return;
    }
    estado = PrimerValor(CArticulo, "select esar_cod from articulo where arti_cod = " + sql_texto(codigo));
}

bool TfdmArt::descvar_articulo(const std::string& codigo) {
    // An empty code answers true. Otherwise only arti_desvar equal to "S" answers true, so an
    // unknown code answers false.
    if (codigo.empty()) return true;
    return PrimerValor(CArticulo, "select arti_desvar from articulo where arti_cod = " + sql_texto(codigo)) == "S";
}

void TfdmArt::desc_articulo(const std::string& codigo, std::string& descripcion) {
    // Cleared first, so an empty or unknown code leaves empty text.
    descripcion.clear();
    if (codigo.empty()) return;
    descripcion = PrimerValor(CArticulo, "select arti_des from articulo where arti_cod = " + sql_texto(codigo));
}

void TfdmArt::imptos_articulo(const std::string& codigo, TField* campo_iva, TField* campo_consumo) {
    // The join with tarifa_iva gives no row when the article or its rate is missing. Both fields
    // then keep their prior values.
    abra(CArticulo, "select taiv_porc, arti_consumo from articulo a, tarifa_iva t where a.taiv_cod = t.taiv_cod "
                    "and arti_cod = " +
                        sql_texto(codigo));
    if (!CArticulo->IsEmpty()) {
        campo_iva->SetValue(CArticulo->Fields()[0]->Value());
        campo_consumo->SetValue(CArticulo->Fields()[1]->Value());
    }
    CArticulo->Close();
}

Currency TfdmArt::PorcentajeIva(const std::string& codigo) {
    abra(CArticulo, "SELECT taiv_porc FROM articulo a, tarifa_iva t where a.taiv_cod = t.taiv_cod and arti_cod = " +
                        sql_texto(codigo));
    // Zero when the article or its rate row is missing.
    Currency iva = CArticulo->IsEmpty() ? Currency(0) : CArticulo->Fields()[0]->AsCurrency();
    CArticulo->Close();
    return iva;
}

void TfdmArt::stand_articulo(const std::string& codigo, const std::string& bodega, std::string& stand) {
    // Empty text when no stand is stored for that article in that warehouse.
    stand = PrimerValor(CStand, "SELECT STAND_COD FROM STANDS WHERE ARTI_COD = " + sql_texto(codigo) +
                                    " AND STAND_BODEGA = " + sql_texto(bodega));
}

void TfdmArt::barras_articulo(const std::string& codigo, std::string& barras) {
    // "first 1" keeps a single code when several barcodes exist. Which one comes back depends on
    // the database's row order.
    barras = PrimerValor(CRef, "select first 1 coba_cod from barras_articulo where arti_cod = " + sql_texto(codigo));
}

bool TfdmArt::tiene_movimiento(const std::string& codigo) {
    // count(*) always returns one row, so the field is read with no emptiness check.
    abra(CMovarti, "select count(*) from movimiento_articulo where arti_cod = " + sql_texto(codigo));
    bool hay = CMovarti->Fields()[0]->AsInteger() > 0;
    CMovarti->Close();
    return hay;
}

void TfdmArt::mostrar_alerta_articulo(const std::string& codigo, TDateTime fecha) {
    // hubo separates a stored empty message from no alert at all. Only an alert whose date range
    // covers fecha, both bounds included, is shown.
    bool hubo = false;
    std::string mensaje =
        PrimerValor(CAlerta,
                    "select aral_mensaje from articulo_alertas where arti_cod = " + sql_texto(codigo) +
                        " and aral_fechaini <= " + sql_fecha(fecha) + " and aral_fechafin >= " + sql_fecha(fecha),
                    &hubo);
    if (hubo) fdm->mostrar_alerta(mensaje);
}

void TfdmArt::peso_y_volumen(const std::string& codigo, const std::string& unidad, Currency cantidad,
                             TField* campo_peso, TField* campo_volumen) {
    // No row sets both fields to zero. A null weight, or any null dimension, zeroes just that
    // field. Otherwise each value is scaled by quantity and unit factor and divided by 1000.
    // Weight 500, quantity 4 and factor 3 give 500×4×3/1000 = 6.
    abra(CPesoart,
         "select arti_peso, arti_ancho,arti_largo,arti_alto from articulo where arti_cod = " + sql_texto(codigo));
    if (CPesoart->IsEmpty()) {
        CPesoart->Close();
        campo_peso->SetAsFloat(0);
        campo_volumen->SetAsFloat(0);
        return;
    }
    TField* peso = CPesoart->Fields()[0];
    TField* ancho = CPesoart->Fields()[1];
    TField* largo = CPesoart->Fields()[2];
    TField* alto = CPesoart->Fields()[3];
    bool con_peso = !peso->IsNull();
    double p = con_peso ? peso->AsFloat() : 0;
    bool con_medidas = !ancho->IsNull() && !largo->IsNull() && !alto->IsNull();
    double medidas = con_medidas ? ancho->AsFloat() * largo->AsFloat() * alto->AsFloat() : 0;
    // The values are already copied into doubles, because the field pointers belong to the dataset
    // being closed.
    CPesoart->Close();
    double k = factor_unidad(codigo, unidad).ToDouble();
    double q = cantidad.ToDouble();
    campo_peso->SetAsFloat(con_peso ? p * q * k / 1000 : 0);
    campo_volumen->SetAsFloat(con_medidas ? medidas * q * k / 1000 : 0);
}

std::string TfdmArt::texto_consulta_precios(const std::string& barras, const std::string& lista) const {
    // Composed in one piece: the text is made for every scan.
    constexpr std::string_view inicio = "SELECT * FROM CONSULTA_ARTICULOS_PRECIOS(";
    // sql_entero rejects a list code that is not an integer. The reserve covers the prefix, both
    // converted arguments, the comma and the closing parenthesis, so the appends never reallocate.
    const std::string codigo = sql_texto(barras), numero = sql_entero(lista);
    std::string texto;
    texto.reserve(inicio.size() + codigo.size() + numero.size() + 2);
    texto.append(inicio).append(codigo).append(",").append(numero).append(")");
    return texto;
}

} // namespace tv::app
