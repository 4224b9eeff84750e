object fdm: Tfdm
  OnCreate = DataModuleCreate
  object Tallyvo: TSQLConnection
  end
  object ConGeneral: TSQLConnection
  end
  object ConReplica: TSQLConnection
  end
  object QConfiguracion: TSQLQuery
  end
  object PConfiguracion: TDataSetProvider
  end
  object CConfiguracion: TClientDataSet
    object CConfiguracionCONF_MODULO: TStringField
      FieldName = 'CONF_MODULO'
      Required = True
      Size = 20
    end
    object CConfiguracionCONF_CATEGORIA: TStringField
      FieldName = 'CONF_CATEGORIA'
      Required = True
      Size = 20
    end
    object CConfiguracionCONF_PROPIEDAD: TStringField
      FieldName = 'CONF_PROPIEDAD'
      Required = True
      Size = 100
    end
    object CConfiguracionCONF_VALOR: TStringField
      FieldName = 'CONF_VALOR'
      Size = 100
    end
  end
  object QBorrar: TSQLQuery
  end
  object PBorrar: TDataSetProvider
  end
  object CBorrar: TClientDataSet
  end
  object TNomcampos: TSQLQuery
  end
  object PNomcampos: TDataSetProvider
  end
  object CNomcampos: TClientDataSet
    object CNomcamposNOMBRE: TStringField
      FieldName = 'NOMBRE'
      Size = 30
    end
    object CNomcamposDESCRIPCION: TStringField
      FieldName = 'DESCRIPCION'
      Size = 50
    end
  end
  object QValiduser: TSQLQuery
  end
  object QAcceso: TSQLQuery
  end
  object PAcceso: TDataSetProvider
  end
  object CAcceso: TClientDataSet
  end
  object QAccesous: TSQLQuery
  end
  object PAccesous: TDataSetProvider
  end
  object CAccesous: TClientDataSet
  end
  object TUsracceso: TSQLQuery
  end
  object TCompania: TSQLQuery
  end
  object Pcompania: TDataSetProvider
  end
  object CCompania: TClientDataSet
    object CCompaniaCOMP_COD: TStringField
      FieldName = 'COMP_COD'
      FixedChar = True
      Required = True
      Size = 3
    end
    object CCompaniaCOM_NOMBRE: TStringField
      FieldName = 'COM_NOMBRE'
      Size = 80
    end
    object CCompaniaCOMP_NIT: TStringField
      FieldName = 'COMP_NIT'
      Size = 21
    end
    object CCompaniaCOMP_LOGO: TBlobField
      FieldName = 'COMP_LOGO'
    end
    object CCompaniaCOMP_DIR: TStringField
      FieldName = 'COMP_DIR'
      Size = 140
    end
    object CCompaniaCOMP_TELS: TStringField
      FieldName = 'COMP_TELS'
      Size = 140
    end
    object CCompaniaCOMP_ENCABEZADO: TStringField
      FieldName = 'COMP_ENCABEZADO'
      Size = 140
    end
  end
  object DCompania: TDataSource
  end
  object TAgencia: TSQLQuery
  end
  object PAgencia: TDataSetProvider
  end
  object CAgencia: TClientDataSet
    object CAgenciaSUCU_ID: TIntegerField
      FieldName = 'SUCU_ID'
      Required = True
    end
    object CAgenciaSUCU_NOMBRE: TStringField
      FieldName = 'SUCU_NOMBRE'
      Size = 60
    end
    object CAgenciaSUCU_DIRECCION: TStringField
      FieldName = 'SUCU_DIRECCION'
      Size = 60
    end
    object CAgenciaSUCU_TELEFONOS: TStringField
      FieldName = 'SUCU_TELEFONOS'
      Size = 60
    end
  end
  object TTipodoc: TSQLQuery
  end
  object DTipodoc: TDataSource
  end
  object TPrefijo: TSQLQuery
  end
  object QNomtipo: TSQLQuery
  end
  object QNumerodoc: TSQLQuery
  end
  object QValida: TSQLQuery
  end
  object TTipocomp: TSQLQuery
  end
  object DTipocomp: TDataSource
  end
  object TPrefconta: TSQLQuery
  end
  object QPrefijos: TSQLQuery
  end
  object TCuentas: TSQLQuery
  end
  object PCuentaconta: TDataSetProvider
  end
  object CCuentaconta: TClientDataSet
    object CCuentacontaCUEN_COD: TStringField
      FieldName = 'CUEN_COD'
      Size = 20
    end
    object CCuentacontaCUEN_NOM: TStringField
      FieldName = 'CUEN_NOM'
      Size = 60
    end
    object CCuentacontaCUEN_TERCERO: TStringField
      FieldName = 'CUEN_TERCERO'
      FixedChar = True
      Size = 1
    end
    object CCuentacontaCUEN_CENTRO: TStringField
      FieldName = 'CUEN_CENTRO'
      FixedChar = True
      Size = 1
    end
    object CCuentacontaCUEN_RETENCION: TStringField
      FieldName = 'CUEN_RETENCION'
      FixedChar = True
      Size = 1
    end
    object CCuentacontaCUEN_AJUSDB: TStringField
      FieldName = 'CUEN_AJUSDB'
      FixedChar = True
      Size = 1
    end
    object CCuentacontaCUEN_TIPO: TStringField
      FieldName = 'CUEN_TIPO'
      FixedChar = True
      Size = 1
    end
    object CCuentacontaCUEN_CTAJUSTE: TStringField
      FieldName = 'CUEN_CTAJUSTE'
      Size = 20
    end
    object CCuentacontaCUEN_CTACORRECION: TStringField
      FieldName = 'CUEN_CTACORRECION'
      Size = 20
    end
    object CCuentacontaCUEN_BASEMIN: TFMTBCDField
      FieldName = 'CUEN_BASEMIN'
      Precision = 15
      Size = 2
    end
    object CCuentacontaCUEN_PORC: TFMTBCDField
      FieldName = 'CUEN_PORC'
      Precision = 15
      Size = 4
    end
  end
  object QNomcuenta: TSQLQuery
  end
  object TProyectos: TSQLQuery
  end
  object DProyectos: TDataSource
  end
  object TCentros: TSQLQuery
  end
  object QValcentro: TSQLQuery
  end
  object PValcentro: TDataSetProvider
  end
  object CValcentro: TClientDataSet
  end
  object QValtercero: TSQLQuery
  end
  object PValtercero: TDataSetProvider
  end
  object CValtercero: TClientDataSet
  end
  object QContabiliza: TSQLQuery
  end
  object DContabiliza: TDataSource
  end
  object QContabdetalle: TSQLQuery
  end
  object Tformatos: TSQLQuery
  end
  object DFormatos: TDataSource
  end
  object Tformadatos: TSQLQuery
  end
  object Tformalineas: TSQLQuery
  end
  object QFormatos: TSQLQuery
  end
  object QImprdoc: TSQLQuery
  end
  object QDocrela: TSQLQuery
  end
  object PDocrela: TDataSetProvider
  end
  object CDocrela: TClientDataSet
  end
  object Qdocrelaitem: TSQLQuery
  end
  object PDocrelaitem: TDataSetProvider
  end
  object CDocrelaitem: TClientDataSet
  end
  object TConsolidef: TSQLQuery
  end
  object PConsolide: TDataSetProvider
  end
  object CConsolide: TClientDataSet
    object CConsolideCEFA_ID: TIntegerField
      FieldName = 'CEFA_ID'
    end
    object CConsolideCEFA_ITEM: TIntegerField
      FieldName = 'CEFA_ITEM'
    end
    object CConsolideCEFA_TIPODES: TIntegerField
      FieldName = 'CEFA_TIPODES'
    end
    object CConsolideCEFA_TIPOORI: TIntegerField
      FieldName = 'CEFA_TIPOORI'
    end
    object CConsolideCEFA_IDORI: TIntegerField
      FieldName = 'CEFA_IDORI'
    end
  end
  object QConsolidado: TSQLQuery
  end
  object PConsolidado: TDataSetProvider
  end
  object CConsolidado: TClientDataSet
  end
  object TReplica: TSQLQuery
  end
  object PReplica: TDataSetProvider
  end
  object CReplica: TClientDataSet
    object CReplicaRPCO_COD: TStringField
      FieldName = 'RPCO_COD'
      FixedChar = True
      Size = 3
    end
    object CReplicaRPCP_NOMBRE: TStringField
      FieldName = 'RPCP_NOMBRE'
      Size = 80
    end
    object CReplicaRPCO_SERVIDOR: TStringField
      FieldName = 'RPCO_SERVIDOR'
      Size = 60
    end
    object CReplicaRPCO_ERRO: TStringField
      FieldName = 'RPCO_ERRO'
      FixedChar = True
      Size = 1
    end
  end
  object QReplica: TSQLQuery
  end
  object PReplicas: TDataSetProvider
  end
  object CReplicas: TClientDataSet
  end
  object TReplarticulo: TSQLQuery
  end
  object PReplarticulo: TDataSetProvider
  end
  object CReplarticulo: TClientDataSet
    object CReplarticuloRPAE_ID: TIntegerField
      FieldName = 'RPAE_ID'
    end
    object CReplarticuloRPAE_FECHA: TDateField
      FieldName = 'RPAE_FECHA'
    end
    object CReplarticuloRPAE_HORA: TTimeField
      FieldName = 'RPAE_HORA'
    end
    object CReplarticuloARTI_COD: TStringField
      FieldName = 'ARTI_COD'
      Size = 15
    end
    object CReplarticuloRPAE_CIA: TStringField
      FieldName = 'RPAE_CIA'
      Size = 3
    end
    object CReplarticuloRPAE_TIPO: TStringField
      FieldName = 'RPAE_TIPO'
      FixedChar = True
      Size = 1
    end
    object CReplarticuloRPAE_SERVIDOR: TStringField
      FieldName = 'RPAE_SERVIDOR'
      Size = 60
    end
  end
  object QReplarticulo: TSQLQuery
  end
  object QborraReplica: TSQLQuery
  end
  object TEntreplica: TSQLQuery
  end
  object DEntreplica: TDataSource
  end
  object TEntdetreplica: TSQLQuery
  end
  object QPrefrep: TSQLQuery
  end
  object QBodrep: TSQLQuery
  end
  object TPtosventa: TSQLQuery
  end
  object TFormapago: TSQLQuery
  end
  object TCaja: TSQLQuery
  end
  object TCuentabco: TSQLQuery
  end
  object TConfigpos: TSQLQuery
  end
  object TAsesores: TSQLQuery
  end
  object TSubEmpresa: TSQLQuery
  end
  object TTasacambio: TSQLQuery
  end
  object TMoneda: TSQLQuery
  end
  object TPrograma: TSQLQuery
  end
  object DPrograma: TDataSource
  end
  object TModulo: TSQLQuery
  end
  object DModulo: TDataSource
  end
  object TOpcion: TSQLQuery
  end
  object TSoporte: TSQLQuery
  end
  object QInterfaces: TSQLQuery
  end
  object QPuc: TSQLQuery
  end
  object QCuentas: TSQLQuery
  end
  object SCreectapuc: TSQLStoredProc
  end
  object SPCtaPadre: TSQLStoredProc
  end
  object SAfectable: TSQLStoredProc
  end
  object SContapend: TSQLStoredProc
  end
  object SIdinterfaz: TSQLStoredProc
  end
  object Smueveformato: TSQLStoredProc
  end
  object SConsolidedoc: TSQLStoredProc
  end
  object IdConsolide: TSQLStoredProc
  end
  object SCambiaprecReplic: TSQLStoredProc
  end
  object SCopyListReplic: TSQLStoredProc
  end
  object SFormprecRep: TSQLStoredProc
  end
  object SPIdEntreplica: TSQLStoredProc
  end
  object sSkinManager1: TsSkinManager
    AnimEffects.FormShow.Active = False
    AnimEffects.FormShow.Time = 200
    AnimEffects.PageChange.Active = False
    AnimEffects.SkinChanging.Active = False
    AnimEffects.SkinChanging.Time = 200
    Active = False
    MenuSupport.IcoLineSkin = 'ICOLINE'
    MenuSupport.ExtraLineFont.Charset = 1
    MenuSupport.ExtraLineFont.Color = clWindowText
    MenuSupport.ExtraLineFont.Height = -11
    MenuSupport.ExtraLineFont.Name = 'MS Sans Serif'
    MenuSupport.ExtraLineFont.Style = []
    SkinDirectory = '..\Skins'
    SkinName = 'Sereno'
    SkinInfo = '5'
  end
end
