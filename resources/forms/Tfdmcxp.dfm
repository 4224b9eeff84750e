object fdmcxp: Tfdmcxp
  object QValidedoccxp: TSQLQuery
  end
  object PValidedoccxp: TDataSetProvider
  end
  object CValidedoccxp: TClientDataSet
    object CValidedoccxpID: TIntegerField
      FieldName = 'ID'
    end
    object CValidedoccxpSALDO: TFMTBCDField
      FieldName = 'SALDO'
      Precision = 15
      Size = 2
    end
    object CValidedoccxpRTFTE: TFMTBCDField
      FieldName = 'RTFTE'
      Precision = 15
      Size = 2
    end
    object CValidedoccxpRTIVA: TFMTBCDField
      FieldName = 'RTIVA'
      Precision = 15
      Size = 2
    end
    object CValidedoccxpRTICA: TFMTBCDField
      FieldName = 'RTICA'
      Precision = 15
      Size = 2
    end
    object CValidedoccxpDTOF: TFMTBCDField
      FieldName = 'DTOF'
      Precision = 15
      Size = 2
    end
    object CValidedoccxpERROR: TIntegerField
      FieldName = 'ERROR'
    end
    object CValidedoccxpNUMPROV: TStringField
      FieldName = 'NUMPROV'
      Size = 8
    end
  end
  object QSaldodocx: TSQLQuery
  end
  object PSaldodocx: TDataSetProvider
  end
  object CSaldodocx: TClientDataSet
    object CSaldodocxSALDO: TFMTBCDField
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
      'SELECT * FROM INTERFAZ_CXPAGAR')
  end
  object DInterfaz: TDataSource
    DataSet = TInterfaz
  end
  object TInterfazctas: TSQLQuery
    DataSource = DInterfaz
    SQL.Strings = (
      'SELECT * FROM INTERFAZ_CXPAGAR_CTAS WHERE INCP_ID = :INCP_ID')
  end
  object SPIdInterfaz: TSQLStoredProc
    StoredProcName = 'CAMBIE_ID_INTERCXPAGAR'
  end
  object QContanotdb: TSQLQuery
  end
  object PContanotdb: TDataSetProvider
  end
  object CContanotdb: TClientDataSet
  end
  object QContanotcr: TSQLQuery
  end
  object PContanotcr: TDataSetProvider
  end
  object CContanotcr: TClientDataSet
  end
  object QContaaplica: TSQLQuery
  end
  object PContaaplica: TDataSetProvider
  end
  object CContaaplica: TClientDataSet
  end
  object TNotadbpr: TSQLQuery
  end
  object DNotadbpr: TDataSource
  end
  object SPIdNotadbpr: TSQLStoredProc
  end
  object TNotacrpr: TSQLQuery
  end
  object DNotacrpr: TDataSource
  end
  object SPIdNotacrpr: TSQLStoredProc
  end
  object TAntiprov: TSQLQuery
  end
  object DAntiprov: TDataSource
  end
  object TApliprov: TSQLQuery
  end
  object DApliprov: TDataSource
  end
  object TApprdetalle: TSQLQuery
  end
  object SPIdApliprov: TSQLStoredProc
  end
  object SContanotacr: TSQLStoredProc
  end
end
