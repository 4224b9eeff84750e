#include "framework/data/sql/sqlquery.h"

namespace tv {

TSQLQuery::TSQLQuery(TComponent* owner) : TCustomSQLDataSet(owner) {
    sql_.OnChange = [this](TObject*) {
        textChanged_ = true;
        Close();
        CommandChanged();
    };
}

void TSQLQuery::PSSetCommandText(const std::string& text) {
    // The text it was last given, unchanged since, keeps its statement and
    // field definitions while the schema has not changed under them.
    if (text.empty() || (text == givenText_ && !textChanged_ && StatementStands())) return;
    // A line in place of the one line held (a code scanned after another) keeps its room.
    if (sql_.Count() == 1 && text.find('\n') == std::string::npos && text.find('\r') == std::string::npos)
        sql_.SetStrings(0, text);
    else
        sql_.SetText(text);
    givenText_ = text;
    textChanged_ = false;
}

} // namespace tv
