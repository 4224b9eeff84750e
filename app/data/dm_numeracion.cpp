// Tfdm: document numbering, dates, rights and the small look-ups the documents share.
#include "app/data/avisos.h"
#include "app/data/consultas.h"
#include "app/data/dm.h"
#include "app/data/sqltexto.h"
#include "app/data/tiposdocumento.h"
#include "core/strutils.h"
#include "framework/data/clientdataset.h"
#include "framework/data/field.h"
#include "framework/data/sql/sqlconnection.h"
#include "framework/data/sql/sqlquery.h"

namespace tv::app {

namespace {

// Left-pads with zeros to `ancho`; a longer number is returned unchanged. For example, "42" at
// width 6 gives "000042", and "1234567" stays as it is.
std::string Complete(const std::string& numero, int ancho) {
    int falta = ancho - Length(numero);
    return falta > 0 ? std::string(falta, '0') + numero : numero;
}

// Opens `q` with `sql`; true when a row came back.
bool AbraConsulta(TSQLQuery* q, const std::string& sql) {
    // The query is closed before its text is replaced and it is reopened.
    q->Close();
    q->SQL().SetText(sql);
    q->Open();
    return !q->IsEmpty();
}

// The query of num_documento and numero_documento: prefix and number of a
// document by id; empty for types these services do not know.
std::string ConsultaNumero(int tipo, int id, bool con_recibos) {
    // Type 77 has its own table and column names instead of a document descriptor.
    if (tipo == 77) return "select prba_pref, dvch_numdoc from devolucion_cheques where dvch_id = " + IntToStr(id);
    // Type 61 counts only when `con_recibos` is true: num_documento passes true and
    // numero_documento passes false.
    bool conocido = (tipo >= 21 && tipo <= 25) || (tipo >= 31 && tipo <= 35) || tipo == 41 || tipo == 42 ||
                    tipo == 45 || tipo == 51 || tipo == 52 || tipo == 55 || (tipo == 61 && con_recibos);
    const TTipoDocumento* t = conocido ? tipo_documento(tipo) : nullptr;
    if (!t) return {};
    std::string p = t->prefijo;
    // Columns are built from the descriptor prefix p: pref_pre, p_numero from its table, where
    // p_id equals the id.
    return "select pref_pre, " + p + "_numero from " + t->tabla + " where " + p + "_id = " + IntToStr(id);
}

} // namespace

// Pads to six digits, the width compared by existe_numero.
void Tfdm::complete_numero(const std::string& numero, std::string& resultado) { resultado = Complete(numero, 6); }

void Tfdm::complete_numero3(const std::string& numero, std::string& resultado) { resultado = Complete(numero, 3); }

// An empty number is reported as existing, and an unknown type as not existing.
bool Tfdm::existe_numero(int tipo, const std::string& prefijo, const std::string& numero) {
    if (numero.empty()) return true;
    const TTipoDocumento* t = tipo_documento(tipo);
    if (!t) return false;
    std::string completo;
    complete_numero(numero, completo);
    std::string p = t->prefijo;
    // The typed number is padded first, so "42" matches a stored "000042".
    bool existe =
        AbraConsulta(QBorrar, "select " + p + "_id from " + t->tabla + " where pref_pre = " + sql_texto(prefijo) +
                                  " and " + p + "_numero = " + sql_texto(completo));
    // When the descriptor offers a slot, it receives the id of the found document, or is emptied
    // when none was found.
    if (std::string* hueco = t->hueco()) *hueco = existe ? QBorrar->Fields()[0]->AsString() : std::string();
    QBorrar->Close();
    return existe;
}

bool Tfdm::valide_numero(int tipo, const std::string& prefijo, TField* campo, const std::string& propuesto) {
    std::string tecleado = campo->AsString();
    if (tecleado.empty()) return true;
    // Empties the slots before the look-up refills them.
    vacie_huecos();
    if (!existe_numero(tipo, prefijo, tecleado)) return true;
    // A number the user typed that is already taken: accepting the question keeps it, and the slot
    // holds the found id. Refusing empties the slots and rejects the number.
    if (tecleado != propuesto) {
        if (confirme("Documento " + tecleado + " previamente registrado. Consultar?")) return true;
        vacie_huecos();
        return false;
    }
    // The proposed number was taken meanwhile: move past the used ones.
    std::string siguiente = propuesto;
    // Steps past taken numbers. If "000041" was proposed and 41 and 42 are taken, the field
    // becomes "000043".
    do {
        complete_numero(IntToStr(StrToInt64(siguiente) + 1), siguiente);
    } while (existe_numero(tipo, prefijo, siguiente));
    campo->SetAsString(siguiente);
    return true;
}

// Ensures type `tipo` has an active '0000' prefix row, inserting one that starts at '000001' when
// absent.
void Tfdm::registre_prefijo(int tipo) {
    std::string t = IntToStr(tipo);
    abra(CBorrar, "select pref_activo from prefijos where pref_pre = '0000' and tido_cod = " + t);
    bool hay = !CBorrar->IsEmpty();
    if (!hay)
        ejecute(CBorrar, "insert into prefijos (tido_cod, pref_pre, pref_auto, pref_actual, pref_ivainc, pref_activo) "
                         "values (" +
                             t + ", '0000', 'N', '000001', 'N', 'S')");
    else
        ejecute(CBorrar, "update prefijos set pref_activo = 'S' where pref_pre = '0000' and tido_cod = " + t);
    CBorrar->Close();
}

void Tfdm::valide_fecha(TField* campo) {
    if (campo->AsString().empty()) return;
    // The lock setting is read as year in characters 1–4, month in 5–6 and day in the last two.
    std::string bloqueo_texto = configuracion("CONTABILIDAD", "GENERAL", "FECHA DE BLOQUEO");
    if (bloqueo_texto.empty()) return;
    TDateTime bloqueo = EncodeDate(StrToInt(Copy(bloqueo_texto, 1, 4)), StrToInt(Copy(bloqueo_texto, 5, 2)),
                                   StrToInt(RightStr(bloqueo_texto, 2)));
    TDateTime del_campo = DateOf(campo->AsDateTime());
    TDateTime hoy = Date();
    // On or after the lock date, only dates more than the configured number of days past today are
    // reset to today.
    if (del_campo >= bloqueo) {
        int dias = StrToInt(configuracion("GENERAL", "GENERAL", "MAXIMO NUMERO DE DIAS PARA DOCUMENTOS FUTUROS"));
        if (del_campo > hoy + dias) {
            muestre_mensaje("La fecha del documento es demasiado lejana. Revise la fecha del mismo y la fecha del "
                            "sistema.");
            campo->SetAsDateTime(hoy);
        }
    } else {
        muestre_mensaje("La compañía esta bloqueada a: " + DateToStr(bloqueo));
        // Before the lock date, the field becomes the later of today and the lock date.
        campo->SetAsDateTime(hoy < bloqueo ? bloqueo : hoy);
    }
}

bool Tfdm::valide_acceso(const std::string& modulo_acceso, int opcion) {
    // An administrator of the main window passes every check; everyone else is looked up in
    // acceso_usuario.
    if (principal && principal->Administrador()) return true;
    return acceso_editacomproba(usuario, modulo_acceso, opcion);
}

bool Tfdm::acceso_editacomproba(const std::string& codigo_usuario, const std::string& modulo_acceso, int opcion) {
    abra(CAccesous, "select acus_si from acceso_usuario where user_cod = " + sql_texto(codigo_usuario) +
                        " and acus_modulo = " + sql_texto(modulo_acceso) + " and acus_opcion = " + IntToStr(opcion));
    // No row, or any value other than "S", denies access.
    bool si = !CAccesous->IsEmpty() && CAccesous->Fields()[0]->AsString() == "S";
    CAccesous->Close();
    return si;
}

void Tfdm::valide_usuario(const std::string& codigo, std::string& nombre) {
    // An unknown code shows an error box and clears the name.
    if (AbraConsulta(QValiduser, "select usua_nombre from usuario where usua_cod = " + sql_texto(codigo))) {
        nombre = QValiduser->Fields()[0]->AsString();
    } else {
        muestre_error("Nombre de usuario incorrecto");
        nombre.clear();
    }
    QValiduser->Close();
}

void Tfdm::nombre_campo(const std::string& nombre, std::string& descripcion) {
    descripcion = nombre;
    // The error handler asks for names before any company is open.
    if (!Tallyvo->Connected()) return;
    // The whole field-names dataset is reopened on each call and searched with Locate.
    CNomcampos->Close();
    CNomcampos->Open();
    if (CNomcampos->Locate("NOMBRE", nombre, {})) descripcion = CNomcampos->FieldByName("DESCRIPCION")->AsString();
    CNomcampos->Close();
}

void Tfdm::nombre_tipo(int tipo, std::string& nombre) {
    nombre.clear();
    if (AbraConsulta(QNomtipo, "select tido_nomcorto from tipo_documento where tido_cod = " + IntToStr(tipo)))
        nombre = QNomtipo->Fields()[0]->AsString();
    QNomtipo->Close();
}

void Tfdm::num_documento(int tipo, int id, std::string& texto) {
    texto.clear();
    std::string sql = ConsultaNumero(tipo, id, true);
    if (sql.empty()) return;
    if (AbraConsulta(QNumerodoc, sql))
        texto = QNumerodoc->Fields()[0]->AsString() + QNumerodoc->Fields()[1]->AsString();
    QNumerodoc->Close();
}

void Tfdm::numero_documento(int tipo, int id, TField* campo_prefijo, TField* campo_numero) {
    std::string sql = ConsultaNumero(tipo, id, false);
    // The fields are left untouched for an unknown type or a missing row.
    if (sql.empty()) return;
    if (AbraConsulta(QNumerodoc, sql)) {
        campo_prefijo->SetAsString(QNumerodoc->Fields()[0]->AsString());
        campo_numero->SetAsString(QNumerodoc->Fields()[1]->AsString());
    }
    QNumerodoc->Close();
}

void Tfdm::razon_anulacion(int tipo, int id, std::string& texto) {
    // Reads the audit row of the cancellation (audi_oper 'A'). An empty reason is replaced by a
    // default text before the user who cancelled.
    abra(CBorrar, "select audi_razon, audi_usuario from auditoria where tido_cod = " + IntToStr(tipo) +
                      " and audi_iddoc = " + IntToStr(id) + " and audi_oper = 'A'");
    texto.clear();
    if (!CBorrar->IsEmpty()) {
        std::string razon = CBorrar->Fields()[0]->AsString();
        std::string quien = CBorrar->Fields()[1]->AsString();
        texto = (razon.empty() ? "Sin explicación del usuario" : razon) + ". Anulado por:" + quien;
    }
    CBorrar->Close();
}

} // namespace tv::app
