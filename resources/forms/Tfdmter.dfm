object fdmter: Tfdmter
  object QExisteterc: TSQLQuery
  end
  object PExisteterc: TDataSetProvider
  end
  object CExisteterc: TClientDataSet
  end
  object QTerceros: TSQLQuery
  end
  object PTerceros: TDataSetProvider
  end
  object CTerceros: TClientDataSet
  end
  object QValcliente: TSQLQuery
  end
  object PValcliente: TDataSetProvider
  end
  object CValcliente: TClientDataSet
  end
  object QPrecprov: TSQLQuery
  end
  object PPrecprov: TDataSetProvider
  end
  object CPrecprov: TClientDataSet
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
  end
  object QValidtercero: TSQLQuery
  end
  object PValidtercero: TDataSetProvider
  end
  object CValidtercero: TClientDataSet
  end
  object Qvalideretenciones: TSQLQuery
  end
  object Pvalideretenciones: TDataSetProvider
  end
  object Cvalideretenciones: TClientDataSet
  end
  object QCliente: TSQLQuery
  end
  object PCliente: TDataSetProvider
  end
  object CCliente: TClientDataSet
  end
  object QClientes: TSQLQuery
  end
  object PClientes: TDataSetProvider
  end
  object CClientes: TClientDataSet
  end
  object QValideretencart: TSQLQuery
  end
  object PValideretencart: TDataSetProvider
  end
  object CValideretencart: TClientDataSet
  end
  object QTerceroa: TSQLQuery
  end
  object PTerceroa: TDataSetProvider
  end
  object CTerceroa: TClientDataSet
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
