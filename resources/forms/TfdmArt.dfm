object fdmArt: TfdmArt
  object Compania2: TSQLConnection
  end
  object QExistencia2: TSQLQuery
  end
  object Query2: TSQLQuery
  end
  object PCompania2: TDataSetProvider
  end
  object CCompania2: TClientDataSet
    object CCompania2BODEGA: TStringField
      FieldName = 'BODEGA'
      Size = 2
    end
    object CCompania2EXISTENCIA: TFMTBCDField
      FieldName = 'EXISTENCIA'
      Precision = 15
      Size = 4
    end
    object CCompania2RESERVADO: TFMTBCDField
      FieldName = 'RESERVADO'
      Precision = 15
      Size = 4
    end
    object CCompania2ORDENADO: TFMTBCDField
      FieldName = 'ORDENADO'
      Precision = 15
      Size = 4
    end
    object CCompania2STAND: TStringField
      FieldName = 'STAND'
      Size = 15
    end
  end
  object TListprecios: TSQLTable
  end
  object QArticulos: TSQLQuery
  end
  object TArticulo: TSQLQuery
  end
  object QValarticulo: TSQLQuery
  end
  object PValarticulo: TDataSetProvider
  end
  object CValarticulo: TClientDataSet
    object CValarticuloTIPO: TStringField
      FieldName = 'TIPO'
      FixedChar = True
      Size = 1
    end
    object CValarticuloDESCRIPCION: TStringField
      FieldName = 'DESCRIPCION'
      Size = 60
    end
    object CValarticuloUNIDAD: TStringField
      FieldName = 'UNIDAD'
      Size = 8
    end
    object CValarticuloID: TStringField
      FieldName = 'ID'
      Size = 15
    end
    object CValarticuloLOTE: TStringField
      FieldName = 'LOTE'
      FixedChar = True
      Size = 1
    end
  end
  object QArticulo: TSQLQuery
  end
  object PArticulo: TDataSetProvider
  end
  object CArticulo: TClientDataSet
  end
  object QArticuloUnidad: TSQLQuery
  end
  object PArticuloUnidad: TDataSetProvider
  end
  object CArticuloUnidad: TClientDataSet
    object CArticuloUnidadUNIDAD: TStringField
      FieldName = 'UNIDAD'
      Size = 8
    end
    object CArticuloUnidadFACCAN: TFMTBCDField
      FieldName = 'FACCAN'
      Precision = 15
      Size = 4
    end
    object CArticuloUnidadFACPRE: TFMTBCDField
      FieldName = 'FACPRE'
      Precision = 15
      Size = 4
    end
  end
  object QLotes: TSQLQuery
  end
  object PLotes: TDataSetProvider
  end
  object CLotes: TClientDataSet
    object CLotesLOTE: TStringField
      FieldName = 'LOTE'
      Size = 15
    end
    object CLotesSALDO: TFMTBCDField
      FieldName = 'SALDO'
      Precision = 15
      Size = 4
    end
    object CLotesVENCE: TDateField
      FieldName = 'VENCE'
    end
  end
  object QListapre: TSQLQuery
  end
  object PListapre: TDataSetProvider
  end
  object CListapre: TClientDataSet
    object CListapreNOMLISTA: TStringField
      FieldName = 'NOMLISTA'
      Size = 30
    end
    object CListapreCODLISTA: TIntegerField
      FieldName = 'CODLISTA'
    end
  end
  object QSeleclote: TSQLQuery
  end
  object PSeleclote: TDataSetProvider
  end
  object CSeleclote: TClientDataSet
    object CSelecloteLOTE: TStringField
      FieldName = 'LOTE'
      Size = 15
    end
  end
  object QMaxlote: TSQLQuery
  end
  object PMaxlote: TDataSetProvider
  end
  object CMaxlote: TClientDataSet
    object CMaxloteLOTE: TStringField
      FieldName = 'LOTE'
      Size = 15
    end
    object CMaxloteSALDO: TFMTBCDField
      FieldName = 'SALDO'
      Precision = 15
      Size = 4
    end
  end
  object QSaldolote: TSQLQuery
  end
  object PSaldolote: TDataSetProvider
  end
  object CSaldolote: TClientDataSet
    object CSaldoloteSALDO: TFMTBCDField
      FieldName = 'SALDO'
      Precision = 15
      Size = 4
    end
  end
  object QFactor: TSQLQuery
  end
  object PFactor: TDataSetProvider
  end
  object CFactor: TClientDataSet
    object CFactorFACTOR: TFMTBCDField
      FieldName = 'FACTOR'
      Precision = 15
      Size = 4
    end
  end
  object QValexistencia: TSQLQuery
  end
  object PValexistencia: TDataSetProvider
  end
  object CValexistencia: TClientDataSet
    object CValexistenciaBODEGA: TStringField
      FieldName = 'BODEGA'
      Size = 2
    end
    object CValexistenciaEXISTENCIA: TFMTBCDField
      FieldName = 'EXISTENCIA'
      Precision = 15
      Size = 4
    end
    object CValexistenciaRESERVADO: TFMTBCDField
      FieldName = 'RESERVADO'
      Precision = 15
      Size = 4
    end
    object CValexistenciaORDENADO: TFMTBCDField
      FieldName = 'ORDENADO'
      Precision = 15
      Size = 4
    end
    object CValexistenciaSTAND: TStringField
      FieldName = 'STAND'
      Size = 15
    end
  end
  object QMinimo: TSQLQuery
  end
  object PMinimo: TDataSetProvider
  end
  object CMinimo: TClientDataSet
    object CMinimoMINIMO: TFMTBCDField
      FieldName = 'MINIMO'
      Precision = 15
      Size = 4
    end
  end
  object QMovarti: TSQLQuery
  end
  object PMovarti: TDataSetProvider
  end
  object CMovarti: TClientDataSet
  end
  object QUltcosto: TSQLQuery
  end
  object PUltcosto: TDataSetProvider
  end
  object CUltcosto: TClientDataSet
    object CUltcostoUCOSTO: TFMTBCDField
      FieldName = 'UCOSTO'
      Precision = 15
      Size = 2
    end
  end
  object QCostoprom: TSQLQuery
  end
  object PCostoprom: TDataSetProvider
  end
  object CCostoprom: TClientDataSet
    object CCostopromCOSTO: TFMTBCDField
      FieldName = 'COSTO'
      Precision = 15
      Size = 2
    end
  end
  object QUltimoc: TSQLQuery
  end
  object PUltimoc: TDataSetProvider
  end
  object CUltimoc: TClientDataSet
  end
  object QPrecioart: TSQLQuery
  end
  object PPrecioart: TDataSetProvider
  end
  object CPrecioart: TClientDataSet
    object CPrecioartPRAR_FIJO: TFMTBCDField
      FieldName = 'PRAR_FIJO'
      Precision = 15
      Size = 2
    end
    object CPrecioartPRAR_CONSUMO: TFMTBCDField
      FieldName = 'PRAR_CONSUMO'
      Precision = 15
      Size = 2
    end
  end
  object QListahoy: TSQLQuery
  end
  object PListahoy: TDataSetProvider
  end
  object CListahoy: TClientDataSet
  end
  object QAlerta: TSQLQuery
  end
  object PAlerta: TDataSetProvider
  end
  object CAlerta: TClientDataSet
  end
  object QPesoart: TSQLQuery
  end
  object PPesoart: TDataSetProvider
  end
  object CPesoart: TClientDataSet
  end
  object QStand: TSQLQuery
  end
  object PStand: TDataSetProvider
  end
  object CStand: TClientDataSet
    object CStandSTAND_COD: TStringField
      FieldName = 'STAND_COD'
      Required = True
      Size = 15
    end
  end
  object QRef: TSQLQuery
  end
  object PRef: TDataSetProvider
  end
  object CRef: TClientDataSet
  end
  object TGrupos: TSQLTable
    TableName = 'GRUPO'
  end
  object DGrupo: TDataSource
    DataSet = TGrupos
  end
  object TSubgrupo: TSQLTable
    IndexFieldNames = 'GRUP_COD;SUBG_COD'
    MasterFields = 'GRUP_COD'
    MasterSource = DGrupo
    TableName = 'SUBGRUPO'
  end
  object TMarcas: TSQLTable
    TableName = 'MARCAS'
  end
  object TBodega: TSQLTable
    TableName = 'BODEGA'
  end
  object QBodega: TSQLQuery
    SQL.Strings = (
      'SELECT * FROM BODEGA')
  end
  object TBoddest: TSQLTable
    TableName = 'BODEGA'
  end
  object TArticuloBarras: TSQLQuery
    SQL.Strings = (
      'SELECT * FROM BARRAS_ARTICULO WHERE ARTI_COD = :ARTI_COD')
  end
  object TArticuloContabil: TSQLQuery
    SQL.Strings = (
      'SELECT * FROM ARTICULO_CONTABIL WHERE ARTI_COD = :ARTI_COD')
  end
  object TArticuloproducto: TSQLQuery
    SQL.Strings = (
      'SELECT * FROM ARTICULO_PRODUCTO WHERE ARTI_COD = :ARTI_COD')
  end
  object TArticuloUnidad: TSQLQuery
    SQL.Strings = (
      'SELECT * FROM ARTICULO_UNIDAD WHERE ARTI_COD = :ARTI_COD')
  end
  object TArticuloPrecios: TSQLQuery
    SQL.Strings = (
      'SELECT * FROM PRECIOS_ARTICULO WHERE ARTI_COD = :ARTI_COD')
  end
  object TArtiAlerta: TSQLQuery
    SQL.Strings = (
      'SELECT * FROM ARTICULO_ALERTAS WHERE ARTI_COD = :ARTI_COD')
  end
  object TTarifiva: TSQLTable
    TableName = 'TARIFA_IVA'
  end
  object TArticulos: TSQLTable
    TableName = 'ARTICULO'
  end
  object TStands: TSQLQuery
    SQL.Strings = (
      'SELECT * FROM STANDS WHERE ARTI_COD = :ARTI AND STAND_BODEGA = :BOD')
  end
  object Qkardex: TSQLQuery
    SQL.Strings = (
      'SELECT * FROM MOVIMIENTO_ARTICULO WHERE ARTI_COD = :ARTI_COD AND MOAR_FECHA BETWEEN :FECHAINI AND :FECHAFIN ORDER BY MOAR_FECHA, MOAR_ID')
  end
  object Qmovimes: TSQLQuery
    SQL.Strings = (
      'SELECT * FROM BALANCE_ARTICULO_MES(:ANO, :MES)')
  end
  object QReservart: TSQLQuery
    SQL.Strings = (
      'SELECT D.* FROM RESERVAS R, RESERVAS_DETALLE D WHERE R.RESE_ID = D.RESE_ID AND R.RESE_ESTADO = ''A'' AND D.ARTI_COD = :ARTI_COD')
  end
  object QExistencias: TSQLQuery
    SQL.Strings = (
      'SELECT * FROM EXISTENCIAS_UNIDAD(:ARTI_COD, :FECHA, :UNIDAD)')
  end
  object QValidarti: TSQLQuery
  end
  object QConsarticulo: TSQLQuery
  end
  object QSig: TSQLQuery
  end
  object QBuscarti: TSQLQuery
  end
  object QBuscmovi: TSQLQuery
  end
  object QMovlotes: TSQLQuery
  end
  object QAlertas: TSQLQuery
  end
  object QReviprecio: TSQLQuery
  end
  object QFoto: TSQLQuery
  end
  object QNumArt: TSQLQuery
  end
  object QReparticulos: TSQLQuery
  end
  object QArtiprod: TSQLQuery
  end
  object QCostodoc: TSQLQuery
  end
  object PCostodoc: TDataSetProvider
    DataSet = QCostodoc
    Options = [poAllowCommandText]
  end
  object CCostodoc: TClientDataSet
    ProviderName = 'PCostodoc'
  end
end
