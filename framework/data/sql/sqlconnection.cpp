/*
 * Holds one FbDatabase attachment, opened from the component's name=value Params, together with
 * the datasets that run on it. Connecting reads the user, role, dialect and lock wait from Params.
 * Disconnecting first closes every registered dataset and has each drop its statements and apply
 * transaction, then closes the attachment. Datasets add and remove themselves through
 * RegisterDataSet and UnregisterDataSet.
 */
#include "framework/data/sql/sqlconnection.h"

#include <algorithm>
#include <strings.h>

#include "framework/data/sql/fb_statement.h"
#include "framework/data/sql/sqldataset.h"

namespace tv {

TSQLConnection::TSQLConnection(TComponent* owner) : TComponent(owner) {}

TSQLConnection::~TSQLConnection() {
    try {
        // Close errors are swallowed so the destructor never throws. The datasets are then told
        // the connection is gone, so none keeps a pointer to it; a copy of the list is walked in
        // case a call changes it.
        Close();
    } catch (...) {}
    for (TCustomSQLDataSet* ds : std::vector<TCustomSQLDataSet*>(dataSets_)) ds->ConnectionGone();
}

std::string TSQLConnection::Param(const std::string& name) const { return params_.Values(name); }

bool TSQLConnection::TrimChar() const {
    std::string v = Param("Trim Char");
    // Unset, or "True" in any case, means trimming; any other value turns it off.
    return v.empty() || strcasecmp(v.c_str(), "True") == 0;
}

void TSQLConnection::SetConnected(bool value) {
    if (value == Connected()) return;
    if (value) {
        if (BeforeConnect) BeforeConnect(this);
        std::string dialect = Param("SQLDialect");
        // Only dialect 3 is accepted; an unset dialect passes.
        if (!dialect.empty() && dialect != "3")
            throw EDatabaseError("dbExpress Error: solo se admite el dialecto SQL 3.");
        fb::ConnectOptions options;
        options.user = Param("User_Name");
        options.password = Param("Password");
        options.role = Param("RoleName");
        std::string wait = Param("WaitOnLocks");
        // Waiting on locks stays on unless WaitOnLocks holds something other than True.
        db_.SetWaitOnLocks(wait.empty() || strcasecmp(wait.c_str(), "True") == 0);
        db_.Open(Param("Database"), options);
        if (AfterConnect) AfterConnect(this);
    } else {
        if (BeforeDisconnect) BeforeDisconnect(this);
        // All datasets are closed before any of them drops its statements, and both steps come
        // before the attachment closes, because their statements and transactions belong to it.
        for (TCustomSQLDataSet* ds : std::vector<TCustomSQLDataSet*>(dataSets_)) ds->Close();
        for (TCustomSQLDataSet* ds : std::vector<TCustomSQLDataSet*>(dataSets_)) ds->ConnectionClosing();
        db_.Close();
        if (AfterDisconnect) AfterDisconnect(this);
    }
}

int TSQLConnection::ExecuteDirect(const std::string& sql) {
    Open();
    // A fresh statement is prepared on each call and nothing is kept. The result is the row count
    // Execute reports, as an int.
    fb::FbStatement q(db_);
    q.Prepare(sql);
    return static_cast<int>(q.Execute());
}

fb::FbDatabase& TSQLConnection::Database() {
    // Connects on demand, so callers always get an open attachment.
    if (!Connected()) Open();
    return db_;
}

void TSQLConnection::RegisterDataSet(TCustomSQLDataSet* ds) {
    // Adding a dataset twice keeps one entry.
    if (std::find(dataSets_.begin(), dataSets_.end(), ds) == dataSets_.end()) dataSets_.push_back(ds);
}

void TSQLConnection::UnregisterDataSet(TCustomSQLDataSet* ds) {
    dataSets_.erase(std::remove(dataSets_.begin(), dataSets_.end(), ds), dataSets_.end());
}

} // namespace tv
