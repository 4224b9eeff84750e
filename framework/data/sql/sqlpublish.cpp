// The published properties of the SQL components, as stored form definitions
// name them: the statement, table or procedure, and the master they follow.
// The connection is a reference a definition may name in another module.
#include "core/properties.h"
#include "framework/data/datasource.h"
#include "framework/data/sql/sqlconnection.h"
#include "framework/data/sql/sqlquery.h"
#include "framework/data/sql/sqlstoredproc.h"
#include "framework/data/sql/sqltable.h"

namespace tv {

void TCustomSQLDataSet::Publish(TPublisher& p) {
    p.Component("SQLConnection", &TCustomSQLDataSet::SQLConnection, &TCustomSQLDataSet::SetSQLConnection);
}

void TSQLQuery::Publish(TPublisher& p) {
    p.Component("DataSource", &TSQLQuery::DataSource, &TSQLQuery::SetDataSource);
    p.Strings("SQL", &TSQLQuery::SQLLines, &TSQLQuery::SetSQLLines);
}

void TSQLTable::Publish(TPublisher& p) {
    p.String("IndexFieldNames", &TSQLTable::IndexFieldNames, &TSQLTable::SetIndexFieldNames);
    p.String("MasterFields", &TSQLTable::MasterFields, &TSQLTable::SetMasterFields);
    p.Component("MasterSource", &TSQLTable::MasterSource, &TSQLTable::SetMasterSource);
    p.String("TableName", &TSQLTable::TableName, &TSQLTable::SetTableName);
}

void TSQLStoredProc::Publish(TPublisher& p) {
    p.String("StoredProcName", &TSQLStoredProc::StoredProcName, &TSQLStoredProc::SetStoredProcName);
}

} // namespace tv
