object fdmcmp: Tfdmcmp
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
      'SELECT * FROM INTERFAZ_COMPRAS')
  end
  object DInterfaz: TDataSource
    DataSet = TInterfaz
  end
  object TInterfazctas: TSQLQuery
    DataSource = DInterfaz
    SQL.Strings = (
      'SELECT * FROM INTERFAZ_COMPRAS_CTAS WHERE INCO_ID = :INCO_ID')
  end
  object SPIdInterfaz: TSQLStoredProc
    StoredProcName = 'CAMBIE_ID_INTERCOMPRA'
  end
  object SContacmp: TSQLQuery
  end
  object PContacmp: TDataSetProvider
  end
  object CContacmp: TClientDataSet
  end
  object TFactcomp: TSQLQuery
  end
  object DFactcomp: TDataSource
  end
  object TFactcompdet: TSQLQuery
  end
  object SPIdFactcomp: TSQLStoredProc
  end
  object TRemiprov: TSQLQuery
  end
  object DRemiprov: TDataSource
  end
  object TRemiprovdet: TSQLQuery
  end
  object SPIdRemiprov: TSQLStoredProc
  end
  object TOrdencomp: TSQLQuery
  end
  object DOrdencomp: TDataSource
  end
  object TOrdencompdet: TSQLQuery
  end
  object SPIdOrdencomp: TSQLStoredProc
  end
  object TDevolprov: TSQLQuery
  end
  object DDevolprov: TDataSource
  end
  object TDevolprovdet: TSQLQuery
  end
  object SPIdDevolprov: TSQLStoredProc
  end
  object TCoticomp: TSQLQuery
  end
  object DCoticomp: TDataSource
  end
  object TCoticompdet: TSQLQuery
  end
  object SPIdCoticomp: TSQLStoredProc
  end
  object Csugerido: TClientDataSet
  end
end
