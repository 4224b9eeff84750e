object fdmcnt: Tfdmcnt
  OnCreate = DataModuleCreate
  object QCuentas: TSQLQuery
  end
  object PCuentas: TDataSetProvider
  end
  object CCuentas: TClientDataSet
    object CCuentasCUEN_COD: TStringField
      FieldName = 'CUEN_COD'
      Required = True
      Size = 20
    end
    object CCuentasCUEN_NOM: TStringField
      FieldName = 'CUEN_NOM'
      Required = True
      Size = 60
    end
  end
  object QValidcuenta: TSQLQuery
  end
  object PValidcuenta: TDataSetProvider
  end
  object CValidcuenta: TClientDataSet
    object CValidcuentaERROR: TIntegerField
      FieldName = 'ERROR'
    end
  end
  object QValidcentro: TSQLQuery
  end
  object PValidcentro: TDataSetProvider
  end
  object CValidcentro: TClientDataSet
    object CValidcentroOK: TStringField
      FieldName = 'OK'
      FixedChar = True
      Size = 1
    end
  end
  object QActivo: TSQLQuery
  end
  object PActivo: TDataSetProvider
  end
  object CActivo: TClientDataSet
  end
  object QUsuarios: TSQLQuery
  end
  object QValida: TSQLQuery
  end
  object TComprobantes: TSQLQuery
  end
  object DComprobantes: TDataSource
  end
  object TComprDetalle: TSQLQuery
  end
  object SIdComproba: TSQLStoredProc
  end
  object TEstructura: TSQLQuery
  end
  object TUsuarios: TSQLQuery
  end
  object DSUsuarios: TDataSource
    DataSet = TUsuarios
  end
  object TPlantilla: TSQLQuery
  end
  object DPlantilla: TDataSource
    DataSet = TPlantilla
  end
  object TPlantilladetalle: TSQLQuery
  end
  object TAjustesinf: TSQLQuery
  end
  object TCierterc: TSQLQuery
  end
  object TCieranual: TSQLQuery
  end
  object TImportacion: TSQLQuery
  end
  object TConceptoconta: TSQLQuery
  end
  object TPresupuesto: TSQLQuery
  end
  object TCambiosit: TSQLQuery
  end
  object TFlujoefe: TSQLQuery
  end
  object TCtasexport: TSQLQuery
  end
  object TPrefexport: TSQLQuery
  end
  object Tbuscconc: TSQLQuery
  end
  object TFtomediosm: TSQLQuery
  end
  object SIdPlantilla: TSQLStoredProc
  end
  object SIdajusteinf: TSQLStoredProc
  end
  object SIdcierreanual: TSQLStoredProc
  end
  object Sidciertercero: TSQLStoredProc
  end
  object SSaldocta: TSQLStoredProc
  end
  object SInsertasaldoini: TSQLStoredProc
  end
  object SMM: TSQLStoredProc
  end
  object TConceptos: TSQLQuery
    SQL.Strings = (
      'SELECT * FROM CONCEPTOS WHERE CONC_COD = :ID')
  end
  object DConceptos: TDataSource
    DataSet = TConceptos
  end
  object TConCuentas: TSQLQuery
    DataSource = DConceptos
    SQL.Strings = (
      'SELECT * FROM CUENTAS WHERE CUEN_COD = :CUEN_COD')
  end
  object TRegiauto: TSQLQuery
  end
  object DRegiauto: TDataSource
    DataSet = TRegiauto
  end
  object TRegiconc: TSQLQuery
    DataSource = DRegiauto
  end
  object TFormatos: TSQLQuery
  end
  object DFormatos: TDataSource
    DataSet = TFormatos
  end
  object TFormdatos: TSQLQuery
    DataSource = DFormatos
  end
  object TFormtexto: TSQLQuery
    DataSource = DFormatos
  end
  object TConfmedios: TSQLQuery
  end
  object DConfmedios: TDataSource
    DataSet = TConfmedios
  end
  object Tmmedmagcuenta: TSQLQuery
    DataSource = DConfmedios
  end
  object TPlanillad: TSQLQuery
  end
  object DPlanillad: TDataSource
    DataSet = TPlanillad
  end
  object TPlanilladctas: TSQLQuery
    DataSource = DPlanillad
  end
  object TPlandatos: TSQLQuery
  end
  object DPlandatos: TDataSource
    DataSet = TPlandatos
  end
  object TPlandatosdet: TSQLQuery
    DataSource = DPlandatos
  end
  object TActivos: TSQLQuery
    SQL.Strings = (
      'SELECT * FROM ACTIVOS_FIJOS WHERE ACFJ_COD = :ID')
  end
  object TSaldiniciales: TSQLQuery
    SQL.Strings = (
      'SELECT * FROM SALDOS_INICIALES WHERE SAIN_ITEM = :ID')
  end
  object TMedmagdata: TSQLQuery
  end
  object QAuxiliar: TSQLQuery
    SQL.Strings = (
      'SELECT * FROM AUXILIAR_CUENTA_MES(''110505'', 2009, 1)')
  end
  object QSaldoterc: TSQLQuery
    SQL.Strings = (
      'SELECT * FROM BALANCE_TERCERO_MES(2009, 1)')
  end
  object QSaldoart: TSQLQuery
    SQL.Strings = (
      'SELECT * FROM BALANCE_ARTICULO_MES(2009, 1)')
  end
  object QComproba: TSQLQuery
    SQL.Strings = (
      'SELECT * FROM COMPROBANTE_ENCABEZADO E, COMPROBANTE_DETALLE D WHERE E.ENCO_CONSEC = D.ENCO_CONSEC')
  end
  object QPlantilla: TSQLQuery
    SQL.Strings = (
      'SELECT * FROM PLANTILLA_ENCABEZADO E, PLANTILLA_DETALLE D WHERE E.PLAN_ID = D.PLAN_ID')
  end
  object QAjustesinf: TSQLQuery
    SQL.Strings = (
      'SELECT * FROM AJUSTES_INFLACION')
  end
  object QCierterc: TSQLQuery
    SQL.Strings = (
      'SELECT * FROM CIERRE_TERCEROS')
  end
  object QCieranual: TSQLQuery
    SQL.Strings = (
      'SELECT * FROM CIERRE_ANUAL')
  end
  object QTipocomp: TSQLQuery
    SQL.Strings = (
      'SELECT * FROM TIPO_COMPROBANTE ORDER BY TICO_COD')
  end
end
