object fdmcar: Tfdmcar
  object QValidedoccar: TSQLQuery
  end
  object PValidedoccar: TDataSetProvider
  end
  object CValidedoccar: TClientDataSet
    object CValidedoccarID: TIntegerField
      FieldName = 'ID'
    end
    object CValidedoccarSALDO: TFMTBCDField
      FieldName = 'SALDO'
      Precision = 15
      Size = 2
    end
    object CValidedoccarRTFTE: TFMTBCDField
      FieldName = 'RTFTE'
      Precision = 15
      Size = 2
    end
    object CValidedoccarRTIVA: TFMTBCDField
      FieldName = 'RTIVA'
      Precision = 15
      Size = 2
    end
    object CValidedoccarRTICA: TFMTBCDField
      FieldName = 'RTICA'
      Precision = 15
      Size = 2
    end
    object CValidedoccarDTOF: TFMTBCDField
      FieldName = 'DTOF'
      Precision = 15
      Size = 2
    end
    object CValidedoccarERROR: TIntegerField
      FieldName = 'ERROR'
    end
  end
  object QSaldodoc: TSQLQuery
  end
  object PSaldodoc: TDataSetProvider
  end
  object CSaldodoc: TClientDataSet
    object CSaldodocSALDO: TFMTBCDField
      FieldName = 'SALDO'
      Precision = 15
      Size = 2
    end
  end
  object QBorrar: TSQLQuery
  end
  object PBorrar: TDataSetProvider
  end
  object CBorrar: TClientDataSet
  end
  object PInterfaces: TDataSetProvider
  end
  object CInterfaces: TClientDataSet
    object CInterfacesID: TIntegerField
      FieldName = 'ID'
      Required = True
    end
    object CInterfacesNOMBRE: TStringField
      FieldName = 'NOMBRE'
      Size = 60
    end
  end
  object DInterfaces: TDataSource
  end
  object TInterfaz: TSQLQuery
    SQL.Strings = (
      'SELECT * FROM INTERFAZ_CARTERA')
  end
  object DInterfaz: TDataSource
    DataSet = TInterfaz
  end
  object TInterfazctas: TSQLQuery
    DataSource = DInterfaz
    SQL.Strings = (
      'SELECT * FROM INTERFAZ_CARTERA_CTAS WHERE INCA_ID = :INCA_ID')
  end
  object SPIdInterfaz: TSQLStoredProc
    StoredProcName = 'CAMBIE_ID_INTERCARTERA'
  end
  object QContand: TSQLQuery
  end
  object PContand: TDataSetProvider
  end
  object CContand: TClientDataSet
  end
  object QContanc: TSQLQuery
  end
  object PContanc: TDataSetProvider
  end
  object CContanc: TClientDataSet
  end
  object QContaapl: TSQLQuery
  end
  object PContaapl: TDataSetProvider
  end
  object CContaapl: TClientDataSet
  end
  object TNotadbcl: TSQLQuery
  end
  object DNotadbcl: TDataSource
  end
  object SPIdNotadbcl: TSQLStoredProc
  end
  object TNotacrcl: TSQLQuery
  end
  object DNotacrcl: TDataSource
  end
  object SPIdNotacrcl: TSQLStoredProc
  end
  object TAnticlie: TSQLQuery
  end
  object DAnticlie: TDataSource
  end
  object SPIdAnticlie: TSQLStoredProc
  end
  object TAplicl: TSQLQuery
  end
  object DAplicl: TDataSource
  end
  object TApcldetalle: TSQLQuery
  end
  object SPIdAplicl: TSQLStoredProc
  end
  object SPIdPagoclie: TSQLStoredProc
  end
  object SImprpagoclie: TSQLStoredProc
  end
  object SImpraplicl: TSQLStoredProc
  end
  object SBuscaiddoc: TSQLStoredProc
  end
  object TGrupocartera: TSQLQuery
  end
  object TComisiones: TSQLQuery
  end
end
