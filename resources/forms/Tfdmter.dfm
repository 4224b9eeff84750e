object fdmter: Tfdmter
  object QExisteterc: TSQLQuery
  end
  object PExisteterc: TDataSetProvider
  end
  object CExisteterc: TClientDataSet
    object CExistetercTERC_NIT: TStringField
      FieldName = 'TERC_NIT'
      Required = True
      Size = 21
    end
    object CExistetercTERC_NOM: TStringField
      FieldName = 'TERC_NOM'
      Required = True
      Size = 60
    end
    object CExistetercTERC_CLIE: TStringField
      FieldName = 'TERC_CLIE'
      FixedChar = True
      Size = 1
    end
    object CExistetercTERC_PROV: TStringField
      FieldName = 'TERC_PROV'
      FixedChar = True
      Size = 1
    end
  end
  object QTerceros: TSQLQuery
  end
  object PTerceros: TDataSetProvider
  end
  object CTerceros: TClientDataSet
    object CTercerosTERC_NIT: TStringField
      FieldName = 'TERC_NIT'
      Size = 21
    end
    object CTercerosTERC_NOM: TStringField
      FieldName = 'TERC_NOM'
      Size = 60
    end
    object CTercerosPROV_RETEFTE: TFMTBCDField
      FieldName = 'PROV_RETEFTE'
      Precision = 15
      Size = 2
    end
    object CTercerosPROV_RTEIVA: TFMTBCDField
      FieldName = 'PROV_RTEIVA'
      Precision = 15
      Size = 2
    end
    object CTercerosPROV_RTEICA: TFMTBCDField
      FieldName = 'PROV_RTEICA'
      Precision = 15
      Size = 2
    end
    object CTercerosPROV_RTFTEBASE: TFMTBCDField
      FieldName = 'PROV_RTFTEBASE'
      Precision = 15
      Size = 2
    end
    object CTercerosPROV_SIMPLIFICADO: TStringField
      FieldName = 'PROV_SIMPLIFICADO'
      FixedChar = True
      Size = 1
    end
  end
  object QValcliente: TSQLQuery
  end
  object PValcliente: TDataSetProvider
  end
  object CValcliente: TClientDataSet
    object CValclienteTERC_NIT: TStringField
      FieldName = 'TERC_NIT'
      Size = 21
    end
    object CValclienteTERC_NOM: TStringField
      FieldName = 'TERC_NOM'
      Size = 60
    end
    object CValclienteVEND_COD: TIntegerField
      FieldName = 'VEND_COD'
    end
    object CValclienteCLIE_RTEFTE: TFMTBCDField
      FieldName = 'CLIE_RTEFTE'
      Precision = 15
      Size = 2
    end
    object CValclienteCLIE_RTEIVA: TFMTBCDField
      FieldName = 'CLIE_RTEIVA'
      Precision = 15
      Size = 2
    end
    object CValclienteCLIE_RTEICA: TFMTBCDField
      FieldName = 'CLIE_RTEICA'
      Precision = 15
      Size = 2
    end
    object CValclienteCLIE_RTFTEBASE: TFMTBCDField
      FieldName = 'CLIE_RTFTEBASE'
      Precision = 15
      Size = 2
    end
    object CValclienteCLIE_DTOMAX: TFMTBCDField
      FieldName = 'CLIE_DTOMAX'
      Precision = 15
      Size = 2
    end
    object CValclienteCLIE_ESTADO: TStringField
      FieldName = 'CLIE_ESTADO'
      FixedChar = True
      Required = True
      Size = 1
    end
    object CValclienteCLIE_CUPO: TFMTBCDField
      FieldName = 'CLIE_CUPO'
      Precision = 15
      Size = 2
    end
  end
  object QPrecprov: TSQLQuery
  end
  object PPrecprov: TDataSetProvider
  end
  object CPrecprov: TClientDataSet
    object CPrecprovCOSTO: TFMTBCDField
      FieldName = 'COSTO'
      Precision = 15
      Size = 2
    end
  end
  object QCartera: TSQLQuery
  end
  object PCartera: TDataSetProvider
  end
  object CCartera: TClientDataSet
  end
  object QTercero: TSQLQuery
  end
  object PTercero: TDataSetProvider
  end
  object CTercero: TClientDataSet
    object CTerceroTERC_NIT: TStringField
      FieldName = 'TERC_NIT'
      Size = 21
    end
    object CTerceroTERC_NOM: TStringField
      FieldName = 'TERC_NOM'
      Size = 60
    end
  end
  object QValidtercero: TSQLQuery
  end
  object PValidtercero: TDataSetProvider
  end
  object CValidtercero: TClientDataSet
    object CValidterceroOK: TStringField
      FieldName = 'OK'
      FixedChar = True
      Size = 1
    end
  end
  object Qvalideretenciones: TSQLQuery
  end
  object Pvalideretenciones: TDataSetProvider
  end
  object Cvalideretenciones: TClientDataSet
    object CvalideretencionesTERC_NOM: TStringField
      FieldName = 'TERC_NOM'
      Size = 60
    end
    object CvalideretencionesPROV_RETEFTE: TFMTBCDField
      FieldName = 'PROV_RETEFTE'
      Precision = 15
      Size = 4
    end
    object CvalideretencionesPROV_RTEIVA: TFMTBCDField
      FieldName = 'PROV_RTEIVA'
      Precision = 15
      Size = 4
    end
    object CvalideretencionesPROV_RTEICA: TFMTBCDField
      FieldName = 'PROV_RTEICA'
      Precision = 15
      Size = 4
    end
  end
  object QCliente: TSQLQuery
  end
  object PCliente: TDataSetProvider
  end
  object CCliente: TClientDataSet
    object CClienteTERC_NIT: TStringField
      FieldName = 'TERC_NIT'
      Size = 21
    end
    object CClienteTERC_NOM: TStringField
      FieldName = 'TERC_NOM'
      Size = 60
    end
    object CClienteCLIE_RTEFTE: TFMTBCDField
      FieldName = 'CLIE_RTEFTE'
      Precision = 15
      Size = 2
    end
    object CClienteCLIE_RTEIVA: TFMTBCDField
      FieldName = 'CLIE_RTEIVA'
      Precision = 15
      Size = 2
    end
    object CClienteCLIE_RTEICA: TFMTBCDField
      FieldName = 'CLIE_RTEICA'
      Precision = 15
      Size = 2
    end
    object CClienteCLIE_RTFTEBASE: TFMTBCDField
      FieldName = 'CLIE_RTFTEBASE'
      Precision = 15
      Size = 2
    end
    object CClienteCLIE_DTOMAX: TFMTBCDField
      FieldName = 'CLIE_DTOMAX'
      Precision = 15
      Size = 2
    end
    object CClienteCOBR_COD: TIntegerField
      FieldName = 'COBR_COD'
    end
  end
  object QClientes: TSQLQuery
  end
  object PClientes: TDataSetProvider
  end
  object CClientes: TClientDataSet
    object CClientesTERC_NIT: TStringField
      FieldName = 'TERC_NIT'
      Size = 21
    end
    object CClientesTERC_NOM: TStringField
      FieldName = 'TERC_NOM'
      Size = 60
    end
    object CClientesCOBR_COD: TIntegerField
      FieldName = 'COBR_COD'
      Required = True
    end
    object CClientesCOBR_ESTADO: TStringField
      FieldName = 'COBR_ESTADO'
      FixedChar = True
      Size = 1
    end
  end
  object QValideretencart: TSQLQuery
  end
  object PValideretencart: TDataSetProvider
  end
  object CValideretencart: TClientDataSet
    object CValideretencartTERC_NOM: TStringField
      FieldName = 'TERC_NOM'
      Size = 60
    end
    object CValideretencartCLIE_RTEFTE: TFMTBCDField
      FieldName = 'CLIE_RTEFTE'
      Precision = 15
      Size = 4
    end
    object CValideretencartCLIE_RTEIVA: TFMTBCDField
      FieldName = 'CLIE_RTEIVA'
      Precision = 15
      Size = 4
    end
    object CValideretencartCLIE_RTEICA: TFMTBCDField
      FieldName = 'CLIE_RTEICA'
      Precision = 15
      Size = 4
    end
    object CValideretencartCOBR_COD: TIntegerField
      FieldName = 'COBR_COD'
      Required = True
    end
    object CValideretencartCOBR_ESTADO: TStringField
      FieldName = 'COBR_ESTADO'
      FixedChar = True
      Size = 1
    end
  end
  object QTerceroa: TSQLQuery
  end
  object PTerceroa: TDataSetProvider
  end
  object CTerceroa: TClientDataSet
    object CTerceroaTERC_NIT: TStringField
      FieldName = 'TERC_NIT'
      Size = 21
    end
    object CTerceroaTERC_NOM: TStringField
      FieldName = 'TERC_NOM'
      Size = 60
    end
  end
  object TTercero: TSQLQuery
    SQL.Strings = (
      'SELECT * FROM TERCEROS WHERE TERC_NIT = :NIT')
  end
  object DTerceros: TDataSource
    DataSet = TTercero
  end
  object TClientes: TSQLQuery
    DataSource = DTerceros
    SQL.Strings = (
      'SELECT * FROM CLIENTES WHERE TERC_NIT = :TERC_NIT')
  end
  object TProveedores: TSQLQuery
    DataSource = DTerceros
    SQL.Strings = (
      'SELECT * FROM PROVEEDORES WHERE TERC_NIT = :TERC_NIT')
  end
  object TSucursal: TSQLQuery
    DataSource = DTerceros
    SQL.Strings = (
      'SELECT * FROM CLIENTE_SUCURSALES WHERE TERC_NIT = :TERC_NIT')
  end
  object TContactos: TSQLQuery
    DataSource = DTerceros
    SQL.Strings = (
      'SELECT * FROM TERCEROS_CONTACTOS WHERE TERC_NIT = :TERC_NIT')
  end
  object TCiudades: TSQLQuery
    SQL.Strings = (
      'SELECT * FROM CIUDADES ORDER BY CIUD_NOM')
  end
  object TPaises: TSQLQuery
    SQL.Strings = (
      'SELECT * FROM PAISES ORDER BY PAIS_NOM')
  end
  object Ttipoid: TSQLTable
    TableName = 'TIPO_ID'
    object TtipoidTIID_COD: TStringField
      FieldName = 'TIID_COD'
      FixedChar = True
      Required = True
      Size = 1
    end
    object TtipoidTIID_NOM: TStringField
      FieldName = 'TIID_NOM'
      Size = 30
    end
    object TtipoidTIID_CODIGO: TIntegerField
      FieldName = 'TIID_CODIGO'
    end
  end
  object TCobrador: TSQLTable
    TableName = 'COBRADORES'
  end
  object TVendedor: TSQLTable
    TableName = 'VENDEDORES'
  end
  object TComiventa: TSQLTable
    TableName = 'COMISIONES'
  end
  object TZona: TSQLTable
    TableName = 'ZONAS'
  end
  object TGruposprv: TSQLTable
    TableName = 'GRUPOS_PROVEEDORES'
  end
  object TCajeros: TSQLTable
    TableName = 'CAJEROS'
  end
  object TTiponota: TSQLTable
    TableName = 'TIPO_NOTA_CLIENTE'
  end
  object TComicobro: TSQLTable
    TableName = 'COMISION_COBRO'
  end
  object TPremios: TSQLTable
    TableName = 'PREMIOS'
  end
  object TDiaspuntos: TSQLTable
    TableName = 'DIAS_PUNTOS'
  end
  object TArtipuntos: TSQLTable
    TableName = 'ARTICULOS_PUNTOS'
  end
  object TComipuntos: TSQLTable
    TableName = 'COMISIONES_PUNTOS'
  end
  object TVehimarca: TSQLTable
  end
  object TVehilinea: TSQLTable
  end
  object TVehicarroc: TSQLTable
  end
  object TTipovehi: TSQLTable
  end
  object TAseguradora: TSQLTable
  end
  object tmpagos: TSQLQuery
    SQL.Strings = (
      'SELECT * FROM PAGOS_CLIENTES WHERE PACL_ID = :ID')
  end
  object Dmpagos: TDataSource
    DataSet = tmpagos
  end
  object tdpagos: TSQLQuery
    DataSource = Dmpagos
    SQL.Strings = (
      'SELECT * FROM PAGOS_CLIENTES_DETALLE WHERE PACL_ID = :PACL_ID')
  end
  object TNotacliente: TSQLQuery
  end
  object TRedeptos: TSQLQuery
    SQL.Strings = (
      'SELECT * FROM REDENCION_PUNTOS WHERE REPU_ID = :ID')
  end
  object TPuntoscli: TSQLQuery
  end
  object TPuntosvend: TSQLQuery
  end
  object TRedeptosv: TSQLQuery
    SQL.Strings = (
      'SELECT * FROM REDENCION_PUNTOS_VENDEDOR WHERE RPVE_ID = :ID')
  end
  object TVehiculo: TSQLQuery
  end
  object QConductor: TSQLQuery
    SQL.Strings = (
      'SELECT * FROM TERCEROS WHERE TERC_CONDUCTOR = ''S''')
  end
  object SIdpuntos: TSQLStoredProc
    StoredProcName = 'CAMBIE_ID_REDIPTOS'
  end
  object SId_redptosv: TSQLStoredProc
    StoredProcName = 'CAMBIE_ID_REDPTOSV'
  end
end
