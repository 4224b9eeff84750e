#pragma once
// TSQLQuery: a dataset over the SQL text of its SQL list.
#include "core/stringlist.h"
#include "framework/data/sql/sqldataset.h"

namespace tv {

class TSQLQuery : public TCustomSQLDataSet {
    TV_CLASS(TSQLQuery, TCustomSQLDataSet)
public:
    explicit TSQLQuery(TComponent* owner = nullptr);
    static void Publish(TPublisher& p);

    // Changing the text closes the query and renews its parameters.
    TStringList& SQL() { return sql_; }
    TStrings* SQLLines() { return &sql_; }
    void SetSQLLines(TStrings* lines) { sql_.Assign(lines); }
    void PSSetCommandText(const std::string& text) override;

protected:
    std::string CommandText() const override { return sql_.Text(); }

private:
    TStringList sql_;
    // The command text a provider last gave, and whether the lines changed since.
    std::string givenText_;
    bool textChanged_ = true;
};

} // namespace tv
