/*
 * Default bodies for a dataset without SQL support: setting command text, executing and running a
 * statement raise a database error, while parameters are ignored.
 */
#include "framework/data/providersupport.h"

#include "framework/data/dbconsts.h"
#include "framework/data/dberror.h"

namespace tv {

void IProviderSupport::PSSetCommandText(const std::string&) { DatabaseError(LoadResString(dbconsts::SNoCommandText)); }

void IProviderSupport::PSSetParams(const TParams&) {}

void IProviderSupport::PSExecute() { DatabaseError(LoadResString(dbconsts::SNoCommandText)); }

int IProviderSupport::PSExecuteStatement(const std::string&, const TParams&) {
    DatabaseError(LoadResString(dbconsts::SNoSQLResolver));
}

} // namespace tv
