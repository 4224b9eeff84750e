#pragma once
// Tfdmter, the third-parties module: whether a NIT exists and its check digit,
// suppliers, clients and drivers, the withholdings, discount, credit limit,
// salesman and collector that documents copy from a third party.
#include <string>

#include "core/currency.h"
#include "core/datetime.h"
#include "framework/ui/forms.h"

namespace tv {
class TClientDataSet;
class TDataSetProvider;
class TDataSource;
class TFMTBCDField;
class TField;
class TIntegerField;
class TSQLQuery;
class TSQLStoredProc;
class TSQLTable;
class TStringField;
} // namespace tv

namespace tv::app {

class Tfdmter : public TDataModule {
    TV_CLASS(Tfdmter, TDataModule)
public:
    explicit Tfdmter(TComponent* owner = nullptr);
    ~Tfdmter() override;
    static void Publish(TPublisher& p);

    bool existe_nit(const std::string& nit);
    int dv(const std::string& nit);
    void nombre_proveedor(const std::string& nit, std::string& nombre);
    void valide_proveedor(const std::string& nit, std::string& bandera);
    void valide_proveedor_ret(const std::string& nit, TField* campo_retefuente, TField* campo_reteiva,
                              TField* campo_ica, TField* campo_simplificado, std::string& nombre);
    Currency base_rtfte(const std::string& nit);
    Currency precio_proveedor(const std::string& codigo1, const std::string& codigo2, TDateTime fecha);
    void valide_cliente(const std::string& nit, TField* campo_retefuente, TField* campo_reteiva, TField* campo_ica,
                        TField* campo_vendedor, std::string& nombre);
    void nombre_cliente(const std::string& nit, std::string& nombre);
    Currency base_rtfte_cli(const std::string& nit);
    Currency cartera_vencida_cliente(const std::string& nit, TDateTime fecha);
    Currency descuento_max(const std::string& nit);
    Currency cupo_credito(const std::string& nit);
    void nom_tercero(const std::string& nit, std::string& nombre);
    bool valide_tercero(const std::string& nit);
    void valide_retenciones(const std::string& nit, TField* campo_retefuente, TField* campo_reteiva, TField* campo_ica,
                            std::string& nombre);
    void valide_solocliente(const std::string& nit, std::string& bandera);
    int cobrador_cliente(const std::string& nit);
    void valide_clientCartera(const std::string& nit, TField* campo_cobrador, std::string& nombre);
    void valide_retenCartera(const std::string& nit, TField* campo_retefuente, TField* campo_reteiva, TField* campo_ica,
                             TField* campo_cobrador, std::string& nombre);
    bool valide_conductor(const std::string& nit);
    void nombre_conductor(const std::string& nit, std::string& nombre);

protected:
    // Joins what the stored definition names to the company connection.
    void Loaded() override;

private:
    // A column of the client query's first row, null when there is no row.
    Currency DelCliente(const std::string& nit, const std::string& columna);
    Currency DelProveedor(const std::string& nit, const std::string& columna);

    TClientDataSet *CExisteterc = nullptr, *CTerceros = nullptr, *CValcliente = nullptr, *CPrecprov = nullptr,
                   *CCartera = nullptr, *CTercero = nullptr, *CValidtercero = nullptr, *Cvalideretenciones = nullptr,
                   *CCliente = nullptr, *CClientes = nullptr, *CValideretencart = nullptr, *CTerceroa = nullptr;
    // The rest of the stored definition's components.
    TSQLQuery *QExisteterc = nullptr, *QTerceros = nullptr, *QValcliente = nullptr, *QPrecprov = nullptr,
              *QCartera = nullptr, *QTercero = nullptr, *QValidtercero = nullptr, *Qvalideretenciones = nullptr,
              *QCliente = nullptr, *QClientes = nullptr, *QValideretencart = nullptr, *QTerceroa = nullptr;
    TDataSetProvider *PExisteterc = nullptr, *PTerceros = nullptr, *PValcliente = nullptr, *PPrecprov = nullptr,
                     *PCartera = nullptr, *PTercero = nullptr, *PValidtercero = nullptr, *Pvalideretenciones = nullptr,
                     *PCliente = nullptr, *PClientes = nullptr, *PValideretencart = nullptr, *PTerceroa = nullptr;
    // Design-time datasets other windows bind to.
    TSQLQuery* TTercero = nullptr;
    TDataSource* DTerceros = nullptr;
    TSQLQuery* TClientes = nullptr;
    TSQLQuery* TProveedores = nullptr;
    TSQLQuery* TSucursal = nullptr;
    TSQLQuery* TContactos = nullptr;
    TSQLQuery* TCiudades = nullptr;
    TSQLQuery* TPaises = nullptr;
    TSQLTable* Ttipoid = nullptr;
    TStringField* TtipoidTIID_COD = nullptr;
    TStringField* TtipoidTIID_NOM = nullptr;
    TIntegerField* TtipoidTIID_CODIGO = nullptr;
    TSQLTable* TCobrador = nullptr;
    TSQLTable* TVendedor = nullptr;
    TSQLTable* TComiventa = nullptr;
    TSQLTable* TZona = nullptr;
    TSQLTable* TGruposprv = nullptr;
    TSQLTable* TCajeros = nullptr;
    TSQLTable* TTiponota = nullptr;
    TSQLTable* TComicobro = nullptr;
    TSQLTable* TPremios = nullptr;
    TSQLTable* TDiaspuntos = nullptr;
    TSQLTable* TArtipuntos = nullptr;
    TSQLTable* TComipuntos = nullptr;
    TSQLTable* TVehimarca = nullptr;
    TSQLTable* TVehilinea = nullptr;
    TSQLTable* TVehicarroc = nullptr;
    TSQLTable* TTipovehi = nullptr;
    TSQLTable* TAseguradora = nullptr;
    TSQLQuery* tmpagos = nullptr;
    TDataSource* Dmpagos = nullptr;
    TSQLQuery* tdpagos = nullptr;
    TSQLQuery* TNotacliente = nullptr;
    TSQLQuery* TRedeptos = nullptr;
    TSQLQuery* TPuntoscli = nullptr;
    TSQLQuery* TPuntosvend = nullptr;
    TSQLQuery* TRedeptosv = nullptr;
    TSQLQuery* TVehiculo = nullptr;
    TSQLQuery* QConductor = nullptr;
    TSQLStoredProc* SIdpuntos = nullptr;
    TSQLStoredProc* SId_redptosv = nullptr;
    // Stored fields of the client datasets.
    TStringField* CExistetercTERC_NIT = nullptr;
    TStringField* CExistetercTERC_NOM = nullptr;
    TStringField* CExistetercTERC_CLIE = nullptr;
    TStringField* CExistetercTERC_PROV = nullptr;
    TStringField* CTercerosTERC_NIT = nullptr;
    TStringField* CTercerosTERC_NOM = nullptr;
    TFMTBCDField* CTercerosPROV_RETEFTE = nullptr;
    TFMTBCDField* CTercerosPROV_RTEIVA = nullptr;
    TFMTBCDField* CTercerosPROV_RTEICA = nullptr;
    TFMTBCDField* CTercerosPROV_RTFTEBASE = nullptr;
    TStringField* CTercerosPROV_SIMPLIFICADO = nullptr;
    TStringField* CValclienteTERC_NIT = nullptr;
    TStringField* CValclienteTERC_NOM = nullptr;
    TIntegerField* CValclienteVEND_COD = nullptr;
    TFMTBCDField* CValclienteCLIE_RTEFTE = nullptr;
    TFMTBCDField* CValclienteCLIE_RTEIVA = nullptr;
    TFMTBCDField* CValclienteCLIE_RTEICA = nullptr;
    TFMTBCDField* CValclienteCLIE_RTFTEBASE = nullptr;
    TFMTBCDField* CValclienteCLIE_DTOMAX = nullptr;
    TStringField* CValclienteCLIE_ESTADO = nullptr;
    TFMTBCDField* CValclienteCLIE_CUPO = nullptr;
    TFMTBCDField* CPrecprovCOSTO = nullptr;
    TStringField* CTerceroTERC_NIT = nullptr;
    TStringField* CTerceroTERC_NOM = nullptr;
    TStringField* CValidterceroOK = nullptr;
    TStringField* CvalideretencionesTERC_NOM = nullptr;
    TFMTBCDField* CvalideretencionesPROV_RETEFTE = nullptr;
    TFMTBCDField* CvalideretencionesPROV_RTEIVA = nullptr;
    TFMTBCDField* CvalideretencionesPROV_RTEICA = nullptr;
    TStringField* CClienteTERC_NIT = nullptr;
    TStringField* CClienteTERC_NOM = nullptr;
    TFMTBCDField* CClienteCLIE_RTEFTE = nullptr;
    TFMTBCDField* CClienteCLIE_RTEIVA = nullptr;
    TFMTBCDField* CClienteCLIE_RTEICA = nullptr;
    TFMTBCDField* CClienteCLIE_RTFTEBASE = nullptr;
    TFMTBCDField* CClienteCLIE_DTOMAX = nullptr;
    TIntegerField* CClienteCOBR_COD = nullptr;
    TStringField* CClientesTERC_NIT = nullptr;
    TStringField* CClientesTERC_NOM = nullptr;
    TIntegerField* CClientesCOBR_COD = nullptr;
    TStringField* CClientesCOBR_ESTADO = nullptr;
    TStringField* CValideretencartTERC_NOM = nullptr;
    TFMTBCDField* CValideretencartCLIE_RTEFTE = nullptr;
    TFMTBCDField* CValideretencartCLIE_RTEIVA = nullptr;
    TFMTBCDField* CValideretencartCLIE_RTEICA = nullptr;
    TIntegerField* CValideretencartCOBR_COD = nullptr;
    TStringField* CValideretencartCOBR_ESTADO = nullptr;
    TStringField* CTerceroaTERC_NIT = nullptr;
    TStringField* CTerceroaTERC_NOM = nullptr;
};

extern Tfdmter* fdmter;

} // namespace tv::app
