// The stored datasets of the central module that the business services and
// windows share: accounting, print formats, related and consolidated
// documents, replication, reference tables and the run-time queries.
#include "app/data/consultas.h"
#include "app/data/dm.h"
#include "framework/data/clientdataset.h"
#include "framework/data/datasource.h"
#include "framework/data/provider.h"
#include "framework/data/sql/sqlconnection.h"
#include "framework/data/sql/sqlquery.h"
#include "framework/data/sql/sqlstoredproc.h"

namespace tv::app {

namespace {

// A query with its text; `maestra` is the data source whose fields fill
// its parameters.
struct TConsulta {
    // The query component that receives the connection and the text of its entry.
    TSQLQuery* consulta;
    // An entry with an empty text is only joined to its connection here.
    const char* sql;
    // Linked in a later pass, after every data source in the table below has its dataset. A
    // master's current row then supplies the :PARAM values, as with :TICO_COD of TPrefconta taken
    // from DTipocomp.
    TDataSource* maestra;
    bool replica; // on the replication target instead of the company database
};

// Query -> provider -> client dataset.
struct TCadena {
    // The dataset the provider reads from and resolves to.
    TSQLQuery* consulta;
    TDataSetProvider* proveedor;
    TClientDataSet* cliente;
    // When true, the provider also gets poAllowCommandText, so its client dataset may send its own
    // SQL through it.
    bool texto_libre;
};

// A stored-procedure component, the procedure name it calls and whether it runs on the replication
// target.
struct TProcedimiento {
    TSQLStoredProc* componente;
    const char* procedimiento;
    bool replica;
};

// A data source and the dataset it exposes. Several of these serve as masters of the detail
// queries.
struct TFuente {
    TDataSource* fuente;
    TSQLQuery* conjunto;
};

} // namespace

// Called from Loaded to join the shared datasets of the stored definition. It runs in passes so
// that every data source already exposes its dataset before a query is linked to it as master, and
// every provider points at its query before its client dataset is joined to it.
void Tfdm::EnlaceConjuntos() {
    // Connection and text of each query. An entry whose `replica` is true is placed on ConReplica
    // instead of Tallyvo.
    const TConsulta consultas[] = {
        // accounting
        {TTipocomp, "SELECT * FROM TIPO_COMPROBANTE ORDER BY TICO_COD", nullptr, false},
        {TPrefconta, "SELECT * FROM PREFIJOS_CONTA WHERE TICO_COD = :TICO_COD", DTipocomp, false},
        {QPrefijos, "select * from prefijos_conta", nullptr, false},
        {TCuentas, "SELECT * FROM CUENTAS", nullptr, false},
        {QNomcuenta, "select cuen_nom from cuentas", nullptr, false},
        {TProyectos, "SELECT * FROM PROYECTOS", nullptr, false},
        {TCentros, "SELECT * FROM CENTROS WHERE PROY_COD = :PROY_COD", DProyectos, false},
        {QValcentro, "", nullptr, false},
        {QValtercero, "", nullptr, false},
        {QContabiliza, "SELECT * FROM CONTABILIZACION WHERE CNTB_TIPOREF = :TIPO AND CNTB_IDREF = :ID", nullptr, false},
        {QContabdetalle, "SELECT * FROM CONTABILIZACION_DET WHERE CNTB_ID = :CNTB_ID", DContabiliza, false},
        // print formats
        {Tformatos, "SELECT * FROM FORMATOS", nullptr, false},
        {Tformadatos, "SELECT * FROM FORMATO_DATOS WHERE TIDO_COD = :TIDO_COD AND PREF_PRE = :PREF_PRE", DFormatos,
         false},
        {Tformalineas, "SELECT * FROM FORMATO_LINEAS WHERE TIDO_COD = :TIDO_COD AND PREF_PRE = :PREF_PRE", DFormatos,
         false},
        {QFormatos, "", nullptr, false},
        {QImprdoc, "", nullptr, false},
        // related and consolidated documents
        {QDocrela, "", nullptr, false},
        {Qdocrelaitem, "", nullptr, false},
        {TConsolidef, "SELECT * FROM CONSOLIDE_FALTANTES WHERE CEFA_ID = :ID", nullptr, false},
        {QConsolidado, "", nullptr, false},
        // replication
        {TReplica, "SELECT * FROM REPLICA_COMPANIA", nullptr, false},
        {QReplica, "", nullptr, false},
        {TReplarticulo, "SELECT * FROM REPLICA_ARTICULO_ESTADO WHERE RPAE_ID = :ID", nullptr, false},
        {QReplarticulo, "", nullptr, false},
        {QborraReplica, "", nullptr, true},
        {TEntreplica, "SELECT * FROM ENTRADAS WHERE ENTR_ID = :ID", nullptr, true},
        {TEntdetreplica, "SELECT * FROM ENTRADAS_DETALLE WHERE ENTR_ID = :ENTR_ID", DEntreplica, true},
        {QPrefrep, "SELECT * FROM PREFIJOS WHERE TIDO_COD = 11", nullptr, true},
        {QBodrep, "SELECT * FROM BODEGA", nullptr, true},
        // reference tables
        {TPtosventa, "SELECT * FROM PUNTO_VENTA", nullptr, false},
        {TFormapago, "SELECT * FROM FORMAS_PAGO", nullptr, false},
        {TCaja, "SELECT * FROM CAJAS", nullptr, false},
        {TCuentabco, "SELECT * FROM CUENTAS_BANCO", nullptr, false},
        {TConfigpos, "SELECT * FROM CONFIGURA_POS", nullptr, false},
        {TAsesores, "SELECT * FROM ASESORES", nullptr, false},
        {TSubEmpresa, "SELECT * FROM SUCURSALES", nullptr, false},
        {TTasacambio, "SELECT * FROM TASA_CAMBIO_MONEDA", nullptr, false},
        {TMoneda, "SELECT * FROM TIPOS_MONEDA", nullptr, false},
        {TPrograma, "SELECT * FROM PROGRAMAS", nullptr, false},
        {TModulo, "SELECT * FROM MODULOS WHERE PROG_ID = :PROG_ID", DPrograma, false},
        {TOpcion, "SELECT * FROM OPCIONES WHERE PROG_ID = :PROG_ID AND MODU_ID = :MODU_ID", DModulo, false},
        {TSoporte, "SELECT * FROM SOPORTE WHERE SOPO_ID = :ID", nullptr, false},
        // run-time queries of the services and windows of this station
        {QInterfaces, "", nullptr, false},
        {QPuc, "", nullptr, false},
        {QCuentas, "", nullptr, false},
    };

    // These must be bound before the master links of the second pass over `consultas`.
    const TFuente fuentes[] = {
        {DTipocomp, TTipocomp},     {DProyectos, TProyectos}, {DContabiliza, QContabiliza}, {DFormatos, Tformatos},
        {DEntreplica, TEntreplica}, {DPrograma, TPrograma},   {DModulo, TModulo},
    };

    // Each chain is joined by provider name, so the client dataset finds its provider through the
    // name the provider carries.
    const TCadena cadenas[] = {
        {TCuentas, PCuentaconta, CCuentaconta, false},    {QValcentro, PValcentro, CValcentro, false},
        {QValtercero, PValtercero, CValtercero, true},    {QDocrela, PDocrela, CDocrela, true},
        {Qdocrelaitem, PDocrelaitem, CDocrelaitem, true}, {TConsolidef, PConsolide, CConsolide, false},
        {QConsolidado, PConsolidado, CConsolidado, true}, {TReplica, PReplica, CReplica, false},
        {QReplica, PReplicas, CReplicas, true},           {TReplarticulo, PReplarticulo, CReplarticulo, false},
    };

    // Procedures flagged true run on the replication target.
    const TProcedimiento procedimientos[] = {
        {SCreectapuc, "CREE_CUENTA_PUC", false},
        {SPCtaPadre, "PADRE", false},
        {SAfectable, "ES_AFECTABLE", false},
        {SContapend, "CONTABILIZA_PENDIENTE", false},
        {SIdinterfaz, "CAMBIE_ID_INTINVENTARIO", false},
        {Smueveformato, "MOVER_FORMATO", false},
        {SConsolidedoc, "CONSOLIDE_PENDIENTES", false},
        {IdConsolide, "CAMBIE_ID_CONS", false},
        {SCambiaprecReplic, "CAMBIO_PRECIOS", true},
        {SCopyListReplic, "COPIA_LISTA_PRECIOS", true},
        {SFormprecRep, "FORMULA_PRECIOS", true},
        {SPIdEntreplica, "CAMBIE_ID_ENTRADA", true},
    };

    // The connection is set before the text on each query.
    for (const TConsulta& c : consultas) {
        c.consulta->SetSQLConnection(c.replica ? ConReplica : Tallyvo);
        c.consulta->SQL().SetText(c.sql);
    }
    // Runs before the master pass so that, for example, DContabiliza already exposes QContabiliza
    // when QContabdetalle takes it as master for :CNTB_ID.
    for (const TFuente& f : fuentes) f.fuente->SetDataSet(f.conjunto);
    // Only entries with a master get a data source; the others keep whatever the stored definition
    // gave them.
    for (const TConsulta& c : consultas)
        if (c.maestra) c.consulta->SetDataSource(c.maestra);
    for (const TCadena& c : cadenas) {
        c.proveedor->SetDataSet(c.consulta);
        if (c.texto_libre) {
            // The options are read, extended and written back, so options already set on the
            // provider are kept.
            TProviderOptions o = c.proveedor->Options();
            o.Include(poAllowCommandText);
            c.proveedor->SetOptions(o);
        }
        // The client dataset refers to the provider by name, not by pointer.
        c.cliente->SetProviderName(c.proveedor->Name());
    }
    // Needs the command-text option, which its provider PConsolidado receives because the
    // QConsolidado chain is flagged true above.
    CConsolidado->SetCommandText(
        "select arti_cod, cofa_codbar, cofa_cant, cofa_unidad, cofa_prunit, cofa_descite, "
        "cofa_bodega, cofa_dtoite, cofa_lote, lote_vence, cofa_lista from consolidado_faltantes");
    // As with the queries, the connection is chosen from the flag and then the procedure name is
    // set.
    for (const TProcedimiento& p : procedimientos) {
        p.componente->SetSQLConnection(p.replica ? ConReplica : Tallyvo);
        p.componente->SetStoredProcName(p.procedimiento);
    }
}

} // namespace tv::app
