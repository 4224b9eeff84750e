/*
 * Prepares and runs one SQL statement on an FbDatabase through the Firebird interfaces and decodes
 * its output row. Prepare describes the input and output messages. BuildInput writes the values
 * set through FbParams into an input message whose layout follows the values and is kept while
 * they repeat. Execute runs a statement in a read-write transaction of its own and commits it.
 * Open does the same for a query, unless OnlyReads sends it to the database's shared read-only
 * transaction. Fetch fills row_, which the As... readers decode by the kept offsets. Finish ends
 * the cursor and any owned transaction, and blobs can only be read while a transaction is held.
 */
#include "framework/data/sql/fb_statement.h"

#include <cmath>
#include <cstring>
#include <ibase.h>
#include <strings.h>

#include "core/strutils.h"
#include "framework/data/sql/fb_error.h"
#include "framework/data/sql/fb_reads.h"
#include "framework/data/sql/sqltokens.h"

namespace tv::fb {

namespace {

// Firebird character set numbers compared against the described charSet of a field.
constexpr unsigned kCharSetNone = 0, kCharSetOctets = 1, kCharSetUtf8 = 4;
// The largest byte length given to a VARCHAR parameter slot. It must fit the slot's two-byte
// length prefix, and a longer text is refused when it is written.
constexpr unsigned kMaxVarying = 32765;
// The most of a text parameter's declared room a message keeps for its values.
constexpr unsigned kDeclaredRoom = 256;
// Blobs are read a segment of up to this many bytes at a time; a statement
// keeps the room of the blobs it read up to the second bound.
constexpr std::size_t kBlobSegment = 32768, kKeptBlobRoom = 1 << 20;

// A UTF8 field reports its length in bytes at four per character, so a byte length of 40 gives a
// charLength of 10. Every other set is counted as one byte per character.
unsigned BytesPerChar(unsigned charSet) { return charSet == kCharSetUtf8 ? 4 : 1; }

// A text longer than its parameter's declared room is refused here, as the
// server would refuse it, with the length it has: the server cuts what it
// receives to the room's bytes before it counts, so it would tell the length
// of what it cut, or find a character cut in two. Blanks at the end are the
// server's to drop.
void CheckRoom(const FbColumn& decl, const std::string& value) {
    // Only CHAR and VARCHAR parameters are checked; numbers, dates and blobs pass.
    if (decl.sqlType != SQL_TEXT && decl.sqlType != SQL_VARYING) return;
    // Trailing blanks are cut from the count, so "AB  " fits a CHAR(2). An all-blank value gives
    // npos + 1 = 0 and an empty kept part.
    const std::string_view kept = std::string_view(value).substr(0, value.find_last_not_of(' ') + 1);
    std::size_t room = 0, used = 0, typed = 0;
    // For UTF8, characters are counted against charLength. For NONE and OCTETS, bytes are counted
    // against the byte length. Any other character set is not checked.
    if (decl.charSet == kCharSetUtf8) {
        room = decl.charLength, used = Utf8Length(kept), typed = Utf8Length(value);
    } else if (decl.charSet == kCharSetNone || decl.charSet == kCharSetOctets) {
        room = decl.length, used = kept.size(), typed = value.size();
    } else {
        return;
    }
    // For example, "Compañía" for a UTF8 VARCHAR(5) gives room 5 and used 8, and is refused with 5
    // and 8 as the lengths.
    if (used <= room) return;
    // The status is laid out like the server's own string-truncation error, so MakeError words it
    // the same way and ErrorCode reports the arithmetic exception.
    const std::intptr_t status[] = {isc_arg_gds,    isc_arith_except,
                                    isc_arg_gds,    isc_string_truncation,
                                    isc_arg_gds,    isc_trunc_limits,
                                    isc_arg_number, static_cast<std::intptr_t>(room),
                                    isc_arg_number, static_cast<std::intptr_t>(typed),
                                    isc_arg_end};
    throw MakeError(status, ErrorSource::Statement);
}

// The table a DELETE, UPDATE, INSERT, UPDATE OR INSERT or MERGE writes.
std::string WrittenTable(const std::string& sql) {
    const std::vector<SqlToken> t = TokenizeSql(sql);
    auto word = [&](std::size_t i, const char* w) {
        return i < t.size() && t[i].kind == SqlToken::Word && t[i].text == w;
    };
    // at stays 0 when no writing form matches. Otherwise it is the index of the table's token.
    std::size_t at = 0;
    // UPDATE OR INSERT INTO must be tested before plain UPDATE, or "OR" would be taken for the
    // table. "UPDATE OR INSERT INTO T ..." gives index 4 and T, while "UPDATE T SET ..." gives
    // index 1.
    if (word(0, "DELETE") && word(1, "FROM"))
        at = 2;
    else if (word(0, "UPDATE") && word(1, "OR") && word(2, "INSERT") && word(3, "INTO"))
        at = 4;
    else if (word(0, "UPDATE"))
        at = 1;
    else if ((word(0, "INSERT") || word(0, "MERGE")) && word(1, "INTO"))
        at = 2;
    // The result is empty for any other statement, or when the token at that place is neither a
    // word nor a quoted name.
    if (at == 0 || at >= t.size() || (t[at].kind != SqlToken::Word && t[at].kind != SqlToken::QuotedName)) return {};
    return t[at].text;
}

// Ten to the n-th power for n of zero or more; n of zero or less gives 1.
std::int64_t Pow10(int n) {
    std::int64_t p = 1;
    while (n-- > 0) p *= 10;
    return p;
}

// The precision assumed for an exact numeric when the catalogue gives none: 4 for SMALLINT
// storage, 9 for INTEGER and 18 for the rest.
int DefaultPrecision(unsigned type) {
    switch (type) {
    case SQL_SHORT: return 4;
    case SQL_LONG: return 9;
    default: return 18;
    }
}

// Puts the decimal point scale digits from the right. For v = -5 and scale -3, the digits "5" are
// padded to "0005", become "0.005", and then "-0.005".
std::string UnscaledToText(std::int64_t v, int scale) {
    if (scale >= 0) return std::to_string(v);
    bool neg = v < 0;
    // The negation is done in unsigned arithmetic, so the smallest int64 gets its magnitude
    // without signed overflow.
    unsigned long long magnitude = neg ? 0ULL - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
    std::string digits = std::to_string(magnitude);
    size_t d = static_cast<size_t>(-scale);
    if (digits.size() <= d) digits.insert(0, d - digits.size() + 1, '0');
    digits.insert(digits.size() - d, 1, '.');
    if (neg) digits.insert(digits.begin(), '-');
    return digits;
}

} // namespace

bool FbColumn::IsExactNumeric() const {
    // NUMERIC and DECIMAL columns are stored as integers with a negative scale. A scale-0 integer
    // column is not an exact numeric here.
    return (sqlType == SQL_SHORT || sqlType == SQL_LONG || sqlType == SQL_INT64) && scale < 0;
}

// ---------------------------------------------------------------- parameters

FbParams::Value& FbParams::At(int i) {
    // A negative index is refused. A larger one grows values_ with null values, so parameters may
    // be set in any order and beyond the described count.
    if (i < 0) throw EDatabaseError("Parámetro fuera de rango: " + std::to_string(i));
    if (i >= Count()) values_.resize(i + 1);
    return values_[i];
}

void FbParams::SetNull(int i) { At(i) = Value{}; }

void FbParams::SetInt64(int i, std::int64_t unscaled, int scale) {
    // The slot is reset to a null Value first, so no text, scale or moment of an earlier value
    // stays behind.
    Value& v = At(i) = Value{};
    v.kind = Kind::Int64;
    v.integer = unscaled;
    v.scale = scale;
}

// The BCD's scale is negated into Firebird's convention, the reverse of AsBcd's TBcd(Unscaled,
// -scale).
void FbParams::SetBcd(int i, const TBcd& value) { SetInt64(i, value.Unscaled(), -value.Scale()); }

void FbParams::SetDouble(int i, double value) {
    Value& v = At(i) = Value{};
    v.kind = Kind::Double;
    v.real = value;
}

void FbParams::SetString(int i, std::string value) {
    Value& v = At(i) = Value{};
    v.kind = Kind::String;
    v.text = std::move(value);
}

void FbParams::SetBytes(int i, std::string bytes) {
    Value& v = At(i) = Value{};
    v.kind = Kind::Bytes;
    v.text = std::move(bytes);
}

void FbParams::SetDate(int i, TDateTime value) {
    Value& v = At(i) = Value{};
    v.kind = Kind::Date;
    v.moment = value;
}

void FbParams::SetTime(int i, TDateTime value) {
    Value& v = At(i) = Value{};
    v.kind = Kind::Time;
    v.moment = value;
}

void FbParams::SetTimestamp(int i, TDateTime value) {
    Value& v = At(i) = Value{};
    v.kind = Kind::Timestamp;
    v.moment = value;
}

void FbParams::SetBoolean(int i, bool value) {
    Value& v = At(i) = Value{};
    v.kind = Kind::Boolean;
    // The flag is kept in the integer field and written by BuildInput as a single byte.
    v.integer = value;
}

// ---------------------------------------------------------------- statement

FbStatement::FbStatement(FbDatabase& db) : db_(db) {}

// Unprepare can raise while it ends a transaction, and a destructor must not throw. inputMeta_ is
// released here because Unprepare keeps it so it can be reused across Prepare calls.
FbStatement::~FbStatement() {
    try {
        Unprepare();
    } catch (...) {}
    if (inputMeta_) inputMeta_->release();
}

// Builds one FbColumn per field of the message. The status is checked once after all the getters
// of a field.
std::vector<FbColumn> FbStatement::Describe(Firebird::IMessageMetadata* meta, bool lookUpPrecision) {
    Status st;
    std::vector<FbColumn> cols;
    unsigned n = meta->getCount(&st);
    db_.Check(st);
    for (unsigned i = 0; i < n; ++i) {
        FbColumn c;
        c.name = meta->getAlias(&st, i);
        c.field = meta->getField(&st, i);
        c.relation = meta->getRelation(&st, i);
        c.sqlType = meta->getType(&st, i);
        c.subType = meta->getSubType(&st, i);
        c.scale = meta->getScale(&st, i);
        c.length = meta->getLength(&st, i);
        c.charSet = meta->getCharSet(&st, i);
        c.nullable = meta->isNullable(&st, i);
        db_.Check(st);
        // A field without an alias (an expression or a plain column) takes its field name.
        if (c.name.empty()) c.name = c.field;
        if (c.sqlType == SQL_TEXT || c.sqlType == SQL_VARYING) c.charLength = c.length / BytesPerChar(c.charSet);
        // Only exact numerics get a precision.
        if (c.IsExactNumeric()) {
            c.precision = 0;
            // Only output columns that come from a named table, view or procedure field query the
            // catalogue. Parameters are described with lookUpPrecision false, which keeps them
            // from running catalogue queries during Prepare. When nothing is found, an
            // INTEGER-stored NUMERIC gets 9.
            if (lookUpPrecision && !c.relation.empty() && !c.field.empty())
                c.precision = db_.DeclaredPrecision(c.relation, c.field);
            if (c.precision == 0) c.precision = DefaultPrecision(c.sqlType);
        }
        cols.push_back(std::move(c));
    }
    return cols;
}

void FbStatement::Prepare(const std::string& sql) {
    // Any earlier statement is freed first, which also rolls back its open cursor or owned
    // transaction.
    Unprepare();
    Status st;
    // The length is given: a NUL inside a literal (a damaged bar code) must not cut the text short.
    if (!db_.Connected()) throw EDatabaseError("La base de datos no está conectada.");
    // These numbers are recorded so that Stale can tell whether the attachment was dropped since,
    // and whether the schema changed since.
    generation_ = db_.Generation();
    schemaGeneration_ = db_.SchemaGeneration();
    // The statement is prepared in the attachment's read-only metadata transaction with SQL
    // dialect 3, and its metadata is fetched in the same call.
    statement_ = db_.Attachment()->prepare(&st, db_.MetadataTransaction(), static_cast<unsigned>(sql.size()),
                                           sql.c_str(), 3, Firebird::IStatement::PREPARE_PREFETCH_METADATA);
    db_.Check(st);
    sql_ = sql;
    unsigned type = statement_->getType(&st);
    db_.Check(st);
    type_ = type;
    // The cached answer of OnlyReads belongs to the previous text.
    onlyReads_.reset();
    // A SELECT ... FOR UPDATE is still a Select for Execute, but OnlyReads treats it as writing
    // because its type differs.
    kind_ = (type == isc_info_sql_stmt_select || type == isc_info_sql_stmt_select_for_upd) ? StatementKind::Select
            : type == isc_info_sql_stmt_exec_procedure ? StatementKind::ExecProcedure
                                                       : StatementKind::Other;
    inMeta_ = statement_->getInputMetadata(&st);
    db_.Check(st);
    outMeta_ = statement_->getOutputMetadata(&st);
    db_.Check(st);
    paramInfo_ = Describe(inMeta_, false);
    columns_ = Describe(outMeta_, true);
    // The parameter list takes the declared count. Values already set stay in their slots.
    params_.Resize(static_cast<int>(paramInfo_.size()));
    offsets_.clear();
    nullOffsets_.clear();
    // The offsets are read once, so that Data(i) and IsNull(i) can address row_ directly for every
    // fetched row.
    for (unsigned i = 0; i < columns_.size(); ++i) {
        offsets_.push_back(outMeta_->getOffset(&st, i));
        nullOffsets_.push_back(outMeta_->getNullOffset(&st, i));
    }
    // row_ holds exactly one output message and is zero-filled; a statement with no output gets an
    // empty row_.
    row_.assign(outMeta_->getMessageLength(&st), 0);
    db_.Check(st);
}

// Rolls back any open work. free tells the server to drop the statement, and when that fails,
// release drops only the client's handle. inputMeta_ and inputKey_ are kept for the next layout
// comparison.
void FbStatement::Unprepare() {
    if (cursor_ || transaction_) Finish(false);
    if (inMeta_) inMeta_->release();
    if (outMeta_) outMeta_->release();
    inMeta_ = outMeta_ = nullptr;
    if (statement_) {
        Status st;
        statement_->free(&st);
        if (st.Failed()) statement_->release();
        statement_ = nullptr;
    }
    paramInfo_.clear();
    columns_.clear();
    // With the columns cleared, no old row can be read.
    hasRow_ = false;
}

// Matches the alias without regard to case. The first match wins, and -1 means no column has that
// name.
int FbStatement::ColumnIndex(const std::string& name) const {
    for (size_t i = 0; i < columns_.size(); ++i)
        if (strcasecmp(columns_[i].name.c_str(), name.c_str()) == 0) return static_cast<int>(i);
    return -1;
}

Firebird::IMessageMetadata* FbStatement::BuildInput(std::vector<unsigned char>& buffer, Firebird::ITransaction* tra) {
    unsigned n = static_cast<unsigned>(paramInfo_.size());
    // With no parameters the buffer is empty and the metadata is null. Callers then pass a null
    // message to the engine.
    if (n == 0) {
        buffer.clear();
        return nullptr;
    }
    // The kept status_ is used so that Finish can clear it after a failure has been read out.
    Status& st = status_;
    st.Clear();
    using K = FbParams::Kind;
    // The message's layout follows the values' types and lengths; what was built
    // for them is kept while they repeat (a procedure called for each bar code).
    bool same = inputMeta_ && inputKey_.size() == n * 5;
    inputKey_.resize(n * 5);
    for (unsigned i = 0; i < n; ++i) {
        const FbColumn& decl = paramInfo_[i];
        const FbParams::Value& v = params_.values_[i];
        // A blob parameter keeps the blob type, and its slot receives the id of a blob created
        // from the text.
        bool blob = decl.sqlType == SQL_BLOB;
        unsigned type = decl.sqlType;
        unsigned length = decl.length;
        int scale = decl.scale, subType = decl.subType;
        unsigned charSet = decl.charSet;
        switch (v.kind) {
        // A null keeps the declared type, length and scale. Only its null flag matters.
        case K::Null: break;
        // Integers go as INT64 with the value's own scale, and the server converts them to the
        // column. SetInt64(1234, -2) sent to a NUMERIC(9,2) arrives as 12.34.
        case K::Int64: type = SQL_INT64, length = 8, scale = v.scale, subType = 0; break;
        case K::Double: type = SQL_DOUBLE, length = 8, scale = 0, subType = 0; break;
        case K::String:
        case K::Bytes:
            if (blob) {
                length = sizeof(ISC_QUAD);
            } else {
                if (v.kind == K::String) CheckRoom(decl, v.text);
                // At least the room the parameter declares (up to a bound: the message is
                // cleared at each run), so that texts of other lengths (the bar codes of
                // one procedure call) keep the message's layout.
                type = SQL_VARYING;
                // For a UTF8 VARCHAR(10) (40 bytes), "ABC" gets a slot of max(3, 40, 1) = 40. For
                // a VARCHAR(1000) (4000 bytes), the room is capped at 256, so only a text longer
                // than 256 bytes changes the layout. An empty text still gets at least 1 byte.
                const size_t room = std::min<size_t>(decl.length, kDeclaredRoom);
                length =
                    static_cast<unsigned>(std::min<size_t>(std::max<size_t>({v.text.size(), room, 1}), kMaxVarying));
                // Strings are sent as UTF8 and bytes as OCTETS, and the server converts them to
                // the parameter's own character set.
                charSet = v.kind == K::String ? kCharSetUtf8 : kCharSetOctets;
                scale = subType = 0;
            }
            break;
        case K::Date: type = SQL_TYPE_DATE, length = sizeof(ISC_DATE), scale = subType = 0; break;
        case K::Time: type = SQL_TYPE_TIME, length = sizeof(ISC_TIME), scale = subType = 0; break;
        case K::Timestamp: type = SQL_TIMESTAMP, length = sizeof(ISC_TIMESTAMP), scale = subType = 0; break;
        case K::Boolean: type = SQL_BOOLEAN, length = 1, scale = subType = 0; break;
        }
        // Type, length, scale, subtype and character set make the layout key of one parameter.
        const unsigned key[5] = {type, length, static_cast<unsigned>(scale), static_cast<unsigned>(subType), charSet};
        for (unsigned k = 0; k < 5; ++k)
            if (inputKey_[i * 5 + k] != key[k]) {
                inputKey_[i * 5 + k] = key[k];
                same = false;
            }
    }
    if (!same) {
        // The old layout is released before a new one is built for the changed key.
        if (inputMeta_) {
            inputMeta_->release();
            inputMeta_ = nullptr;
        }
        Ref<Firebird::IMetadataBuilder> b(Master()->getMetadataBuilder(&st, n));
        db_.Check(st);
        for (unsigned i = 0; i < n; ++i) {
            const unsigned* key = &inputKey_[i * 5];
            // Firebird marks a nullable field by the type's low bit. Without it, the null flag
            // written below would not be read.
            b->setType(&st, i, key[0] | 1);
            b->setLength(&st, i, key[1]);
            b->setScale(&st, i, static_cast<int>(key[2]));
            b->setSubType(&st, i, static_cast<int>(key[3]));
            b->setCharSet(&st, i, key[4]);
            db_.Check(st);
        }
        Firebird::IMessageMetadata* built = b->getMetadata(&st);
        db_.Check(st);
        // Kept in pairs: the data offset, then the null-flag offset of each parameter.
        inputOffsets_.resize(n * 2);
        for (unsigned i = 0; i < n; ++i) {
            inputOffsets_[i * 2] = built->getOffset(&st, i);
            inputOffsets_[i * 2 + 1] = built->getNullOffset(&st, i);
        }
        inputLength_ = built->getMessageLength(&st);
        // A built layout whose offsets could not all be read is released before the failure is
        // raised.
        if (st.Failed()) built->release();
        db_.Check(st);
        inputMeta_ = built;
    }
    Firebird::IMessageMetadata* meta = inputMeta_;
    // The whole message is zeroed on each run, so the unused tail of a wider VARCHAR slot holds
    // zeros.
    buffer.assign(inputLength_, 0);
    for (unsigned i = 0; i < n; ++i) {
        const FbParams::Value& v = params_.values_[i];
        unsigned char* p = buffer.data() + inputOffsets_[i * 2];
        auto* nullFlag = reinterpret_cast<short*>(buffer.data() + inputOffsets_[i * 2 + 1]);
        *nullFlag = v.kind == K::Null ? -1 : 0;
        int y, m, d, hh, mm, ss, ms;
        switch (v.kind) {
        case K::Null: break;
        case K::Int64:
        case K::Boolean:
            if (v.kind == K::Boolean)
                *p = static_cast<unsigned char>(v.integer != 0);
            else
                std::memcpy(p, &v.integer, 8);
            break;
        case K::Double: std::memcpy(p, &v.real, 8); break;
        case K::String:
        case K::Bytes:
            // The blob is created in the transaction that will run the statement and written in
            // 32768-byte segments. A text of 70000 bytes goes as 32768, 32768 and 4464, and an
            // empty text gives a blob with no segments.
            if (paramInfo_[i].sqlType == SQL_BLOB) {
                ISC_QUAD id{};
                Firebird::IBlob* blob = db_.Attachment()->createBlob(&st, tra, &id, 0, nullptr);
                db_.Check(st);
                for (size_t off = 0; off < v.text.size(); off += 32768) {
                    size_t len = std::min<size_t>(32768, v.text.size() - off);
                    blob->putSegment(&st, static_cast<unsigned>(len), v.text.data() + off);
                    if (st.Failed()) {
                        Status cancel;
                        // A partly written blob is cancelled before the failure is raised.
                        blob->cancel(&cancel);
                        db_.Check(st);
                    }
                }
                blob->close(&st);
                db_.Check(st);
                std::memcpy(p, &id, sizeof id);
            } else {
                // Checked here because the length prefix has two bytes. The message gives the
                // parameter's number counting from 1.
                if (v.text.size() > kMaxVarying)
                    throw EDatabaseError("El valor del parámetro " + std::to_string(i + 1) + " es demasiado largo.");
                // A VARCHAR slot is a two-byte length followed by the bytes.
                auto len = static_cast<unsigned short>(v.text.size());
                std::memcpy(p, &len, 2);
                std::memcpy(p + 2, v.text.data(), len);
            }
            break;
        case K::Date: {
            DecodeDate(v.moment, y, m, d);
            ISC_DATE date = Util()->encodeDate(y, m, d);
            std::memcpy(p, &date, sizeof date);
            break;
        }
        case K::Time: {
            DecodeTime(v.moment, hh, mm, ss, ms);
            // Firebird counts time in ten-thousandths of a second, so 250 ms becomes 2500.
            ISC_TIME t = Util()->encodeTime(hh, mm, ss, ms * 10);
            std::memcpy(p, &t, sizeof t);
            break;
        }
        case K::Timestamp: {
            DecodeDateTime(v.moment, y, m, d, hh, mm, ss, ms);
            ISC_TIMESTAMP ts{Util()->encodeDate(y, m, d), Util()->encodeTime(hh, mm, ss, ms * 10)};
            std::memcpy(p, &ts, sizeof ts);
            break;
        }
        }
    }
    // Raises anything left in the kept status by the blob calls.
    db_.Check(st);
    return meta;
}

std::int64_t FbStatement::Execute() {
    if (!statement_) throw EDatabaseError("La sentencia SQL no está preparada.");
    if (kind_ == StatementKind::Select) {
        // A query run for its effects: read it to the end so a selectable
        // procedure does all its work, then commit.
        Open();
        while (Fetch()) {}
        Close();
        // A query reports no affected rows.
        return 0;
    }
    // A still-open cursor or transaction from an earlier run is rolled back first.
    if (cursor_ || transaction_) Finish(false);
    Status st;
    // The transaction waits on locks or fails at once, as the database's WaitOnLocks setting says.
    transaction_ = StartTransaction(db_);
    ownTransaction_ = true;
    std::int64_t affected = 0;
    try {
        std::vector<unsigned char>& in = input_;
        Firebird::IMessageMetadata* inMeta = BuildInput(in, transaction_);
        // A statement with output, such as an EXECUTE PROCEDURE that returns values, receives its
        // single row into row_.
        bool rows = !columns_.empty();
        statement_->execute(&st, transaction_, inMeta, in.empty() ? nullptr : in.data(), rows ? outMeta_ : nullptr,
                            rows ? row_.data() : nullptr);
        db_.Check(st);
        affected = static_cast<std::int64_t>(statement_->getAffectedRecords(&st));
        db_.Check(st);
        // DDL clears the database's cached routines and procedure answers, and advances
        // SchemaGeneration.
        if (type_ == isc_info_sql_stmt_ddl) db_.SchemaChanged();
        hasRow_ = rows;
        // One slot per column; only non-null blob columns of the output row are filled.
        blobs_.assign(columns_.size(), std::nullopt);
        // The transaction ends here: read the blobs of the output row now.
        for (int i = 0; rows && i < ColumnCount(); ++i)
            if (columns_[i].sqlType == SQL_BLOB && !IsNull(i)) blobs_[i] = AsBlob(i);
    } catch (EFirebirdError& e) {
        // The failure is tagged with the table the text writes, for example CLIENTES for "DELETE
        // FROM CLIENTES WHERE ...", after the rollback.
        Finish(false);
        e.SetTable(WrittenTable(sql_));
        throw;
    } catch (...) {
        Finish(false);
        throw;
    }
    // A failed commit is rolled back and raised by Finish.
    Finish(true);
    return affected;
}

// Runs in the caller's transaction and never commits or rolls it back. No output message is
// passed, so returned values are dropped, and blob parameters are created in that transaction.
std::int64_t FbStatement::ExecuteIn(Firebird::ITransaction* transaction) {
    if (!statement_) throw EDatabaseError("La sentencia SQL no está preparada.");
    Status st;
    std::vector<unsigned char>& in = input_;
    Firebird::IMessageMetadata* inMeta = BuildInput(in, transaction);
    statement_->execute(&st, transaction, inMeta, in.empty() ? nullptr : in.data(), nullptr, nullptr);
    try {
        db_.Check(st);
    } catch (EFirebirdError& e) {
        e.SetTable(WrittenTable(sql_));
        throw;
    }
    // The schema caches are cleared here too, even though the caller's transaction has not
    // committed yet.
    if (type_ == isc_info_sql_stmt_ddl) db_.SchemaChanged();
    auto affected = static_cast<std::int64_t>(statement_->getAffectedRecords(&st));
    db_.Check(st);
    return affected;
}

// The answer is computed once per Prepare. Only a plain SELECT type with no blob parameter goes on
// to the token and procedure scan.
bool FbStatement::OnlyReads() {
    if (!onlyReads_) {
        bool blobParam = false;
        for (const FbColumn& p : paramInfo_) blobParam = blobParam || p.sqlType == SQL_BLOB;
        onlyReads_ = type_ == isc_info_sql_stmt_select && !blobParam && StatementOnlyReads(db_, sql_);
    }
    return *onlyReads_;
}

void FbStatement::Open() {
    if (!statement_) throw EDatabaseError("La sentencia SQL no está preparada.");
    // A query that only reads runs in the shared read-only transaction. Any other query gets a
    // read-write transaction of its own.
    if (OnlyReads()) {
        OpenReadOnly();
        return;
    }
    if (cursor_ || transaction_) Finish(false);
    transaction_ = StartTransaction(db_);
    ownTransaction_ = true;
    try {
        std::vector<unsigned char>& in = input_;
        Firebird::IMessageMetadata* inMeta = BuildInput(in, transaction_);
        Status& st = status_;
        st.Clear();
        cursor_ = statement_->openCursor(&st, transaction_, inMeta, in.empty() ? nullptr : in.data(), outMeta_, 0);
        db_.Check(st);
    } catch (...) {
        // A query that could not open rolls back its transaction, so nothing is left pending.
        Finish(false);
        throw;
    }
    // No row is current until Fetch succeeds.
    hasRow_ = false;
}

// Uses the attachment's long-lived read-only transaction. Because ownTransaction_ is false, Finish
// only closes the cursor and never commits, rolls back or releases that transaction.
void FbStatement::OpenReadOnly() {
    if (cursor_ || transaction_) Finish(false);
    Firebird::ITransaction* tra = db_.MetadataTransaction();
    std::vector<unsigned char>& in = input_;
    Firebird::IMessageMetadata* inMeta = BuildInput(in, tra);
    transaction_ = tra;
    ownTransaction_ = false;
    Status& st = status_;
    st.Clear();
    cursor_ = statement_->openCursor(&st, transaction_, inMeta, in.empty() ? nullptr : in.data(), outMeta_, 0);
    // After a failed open no transaction is held, so ReadBlob refuses instead of reading through a
    // cursor that never opened.
    if (st.Failed()) transaction_ = nullptr;
    db_.Check(st);
    hasRow_ = false;
}

// Fetches the cursor's next row into `message`: the engine's answer. A
// failure ends the statement and is thrown.
int FbStatement::FetchInto(unsigned char* message) {
    // Returns RESULT_OK when a row was written into message and RESULT_NO_DATA at the end.
    Status& st = status_;
    st.Clear();
    const int r = cursor_->fetchNext(&st, message);
    if (st.Failed()) {
        try {
            db_.Check(st);
        } catch (...) {
            Finish(false); // a procedure that failed half way keeps nothing
            throw;
        }
    }
    return r;
}

// Blobs read belong to the row that was current.
void FbStatement::ForgetBlobs() {
    // Only resets when some blob was read for the previous row, so plain fetches do not reassign
    // the vector.
    if (blobsRead_) {
        blobs_.assign(columns_.size(), std::nullopt);
        blobsRead_ = false;
    }
}

bool FbStatement::Fetch() {
    if (!cursor_) return false;
    // Cleared before the fetch, so a fetch that throws leaves no current row.
    hasRow_ = false;
    // At the end of the rows the cursor stays open until Close or Finish.
    hasRow_ = FetchInto(row_.data()) == Firebird::IStatus::RESULT_OK;
    ForgetBlobs();
    return hasRow_;
}

// Fills consecutive row-sized slots of into, for example 100 rows of 120 bytes in 12000 bytes. It
// returns fewer than count at the end, and SetRow later brings one back into row_.
std::size_t FbStatement::FetchMessages(unsigned char* into, std::size_t count) {
    hasRow_ = false;
    if (!cursor_) return 0;
    const std::size_t length = row_.size();
    std::size_t fetched = 0;
    while (fetched < count && FetchInto(into + fetched * length) == Firebird::IStatus::RESULT_OK) ++fetched;
    return fetched;
}

// The message must have been fetched by this prepared statement, since it is decoded with this
// statement's offsets.
void FbStatement::SetRow(const unsigned char* message) {
    std::memcpy(row_.data(), message, row_.size());
    hasRow_ = true;
    ForgetBlobs();
}

// Commits an owned transaction; the shared read-only one only loses its cursor.
void FbStatement::Close() { Finish(true); }

void FbStatement::Finish(bool commit) {
    // The attachment was dropped after Prepare, so the handles are released on the client side
    // only. A transaction this statement does not own is left alone.
    if (Stale()) {
        // The connection is gone: free our side without asking the server.
        if (cursor_) cursor_->release();
        if (transaction_ && ownTransaction_) transaction_->release();
        cursor_ = nullptr;
        transaction_ = nullptr;
        hasRow_ = false;
        return;
    }
    // A failure being raised has been read out of the kept status already.
    Status& st = status_;
    st.Clear();
    // If the cursor cannot be closed, its handle is released and the transaction is rolled back
    // instead of committed.
    if (cursor_) {
        cursor_->close(&st);
        if (st.Failed()) {
            cursor_->release();
            st.Clear();
            commit = false;
        }
        cursor_ = nullptr;
    }
    if (transaction_ && ownTransaction_) {
        Firebird::ITransaction* tra = transaction_;
        transaction_ = nullptr;
        if (commit) {
            tra->commit(&st);
            if (st.Failed()) {
                Status rb;
                tra->rollback(&rb);
                if (rb.Failed()) tra->release();
                // The commit's failure is raised after the rollback, so a commit that did not
                // happen is never taken for one.
                db_.Check(st);
            }
        } else {
            // A failed rollback is not raised; only the client's handle is released.
            tra->rollback(&st);
            if (st.Failed()) tra->release();
        }
    }
    transaction_ = nullptr;
}

// ---------------------------------------------------------------- columns

void FbStatement::ColumnError(int i) const {
    // Tells an index out of range apart from reading a valid column with no current row.
    if (i < 0 || i >= ColumnCount()) throw EDatabaseError("Columna fuera de rango: " + std::to_string(i));
    throw EDatabaseError("No hay una fila actual.");
}

// The stored integer with no scale applied: a NUMERIC(9,2) holding 12.34 gives 1234. A null gives
// 0, and a float or double is truncated toward zero.
std::int64_t FbStatement::Unscaled(int i) const {
    CheckColumn(i);
    if (IsNull(i)) return 0;
    const unsigned char* p = Data(i);
    switch (columns_[i].sqlType) {
    // clang-format off
    case SQL_SHORT: { std::int16_t v; std::memcpy(&v, p, 2); return v; }
    case SQL_LONG: { std::int32_t v; std::memcpy(&v, p, 4); return v; }
    case SQL_INT64: { std::int64_t v; std::memcpy(&v, p, 8); return v; }
    // clang-format on
    case SQL_BOOLEAN: return *p != 0;
    case SQL_FLOAT:
    case SQL_DOUBLE: return static_cast<std::int64_t>(AsDouble(i));
    default: throw EDatabaseError("La columna " + columns_[i].name + " no es numérica.");
    }
}

std::int64_t FbStatement::AsInt64(int i) const {
    std::int64_t v = Unscaled(i);
    int scale = columns_[i].scale;
    // The scale is removed by integer division, which truncates toward zero: 1299 at scale -2
    // gives 12, and -1299 gives -12.
    return scale < 0 && columns_[i].sqlType != SQL_DOUBLE && columns_[i].sqlType != SQL_FLOAT ? v / Pow10(-scale) : v;
}

TBcd FbStatement::AsBcd(int i) const {
    CheckColumn(i);
    // Floating-point columns go through DoubleToBcd; every other column keeps its exact digits and
    // scale.
    if (columns_[i].sqlType == SQL_FLOAT || columns_[i].sqlType == SQL_DOUBLE) return DoubleToBcd(AsDouble(i));
    return TBcd(Unscaled(i), -columns_[i].scale);
}

// A FLOAT takes 4 bytes in the message and a DOUBLE takes 8.
static double AsDoubleOf(const unsigned char* p, unsigned type) {
    if (type == SQL_FLOAT) {
        float f;
        std::memcpy(&f, p, 4);
        return f;
    }
    double d;
    std::memcpy(&d, p, 8);
    return d;
}

double FbStatement::AsDouble(int i) const {
    CheckColumn(i);
    if (IsNull(i)) return 0;
    unsigned t = columns_[i].sqlType;
    if (t == SQL_FLOAT || t == SQL_DOUBLE) return AsDoubleOf(Data(i), t);
    // 1234 at scale -2 gives 12.34. A scale of 0 or more divides by Pow10 of 0 or less, which is
    // 1.
    return static_cast<double>(Unscaled(i)) / static_cast<double>(Pow10(-columns_[i].scale));
}

// A view into row_ that is valid until the next fetch, SetRow or Prepare. Trailing blanks are cut
// from CHAR, a VARCHAR gives its stored length, and any other type is refused.
std::string_view FbStatement::TextView(int i) const {
    CheckColumn(i);
    if (IsNull(i)) return {};
    const FbColumn& c = columns_[i];
    const char* p = reinterpret_cast<const char*>(Data(i));
    if (c.sqlType == SQL_VARYING) {
        unsigned short len;
        std::memcpy(&len, p, 2);
        return {p + 2, len};
    }
    if (c.sqlType != SQL_TEXT) throw EDatabaseError("La columna " + c.name + " no es de texto.");
    std::size_t n = c.length;
    while (n > 0 && p[n - 1] == ' ') --n;
    return {p, n};
}

// A CHAR(5) in UTF8 holding "ñ" comes as 2 bytes padded to 20. Trimming gives "ñ", and without
// trimChar 4 blanks are added back to reach 5 characters. OCTETS text is never padded back.
std::string FbStatement::AsString(int i, bool trimChar) const {
    CheckColumn(i);
    if (IsNull(i)) return {};
    const FbColumn& c = columns_[i];
    const unsigned char* p = Data(i);
    switch (c.sqlType) {
    case SQL_TEXT: {
        std::string s(reinterpret_cast<const char*>(p), c.length);
        // The message pads to the byte length; the column holds charLength characters.
        size_t end = s.find_last_not_of(' ');
        s.resize(end == std::string::npos ? 0 : end + 1);
        if (!trimChar && c.charSet != kCharSetOctets) {
            size_t n = Utf8Length(s);
            if (n < c.charLength) s.append(c.charLength - n, ' ');
        }
        return s;
    }
    case SQL_VARYING: {
        unsigned short len;
        std::memcpy(&len, p, 2);
        return std::string(reinterpret_cast<const char*>(p + 2), len);
    }
    case SQL_SHORT:
    case SQL_LONG:
    // Exact numerics keep all their scale digits: 1234 at scale -2 gives "12.34".
    case SQL_INT64: return UnscaledToText(Unscaled(i), c.scale);
    case SQL_FLOAT:
    case SQL_DOUBLE: {
        char buf[64];
        // Fifteen significant digits, so 0.1 prints as "0.1" and not as its binary expansion.
        std::snprintf(buf, sizeof buf, "%.15g", AsDouble(i));
        return buf;
    }
    // The words True and False, not 1 and 0.
    case SQL_BOOLEAN: return *p ? "True" : "False";
    case SQL_BLOB: return AsBlob(i);
    case SQL_TYPE_DATE:
    case SQL_TYPE_TIME:
    case SQL_TIMESTAMP: {
        int y, m, d, hh, mm, ss, ms;
        DecodeDateTime(AsDateTime(i), y, m, d, hh, mm, ss, ms);
        char buf[64];
        // Dates are written year/month/day, and times drop the milliseconds.
        if (c.sqlType == SQL_TYPE_DATE)
            std::snprintf(buf, sizeof buf, "%04d/%02d/%02d", y, m, d);
        else if (c.sqlType == SQL_TYPE_TIME)
            std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", hh, mm, ss);
        else
            std::snprintf(buf, sizeof buf, "%04d/%02d/%02d %02d:%02d:%02d", y, m, d, hh, mm, ss);
        return buf;
    }
    default: return {};
    }
}

TDateTime FbStatement::AsDateTime(int i) const {
    CheckColumn(i);
    // A null date gives the zero TDateTime, not an error.
    if (IsNull(i)) return TDateTime(0);
    const unsigned char* p = Data(i);
    unsigned y, m, d, hh, mm, ss, frac;
    switch (columns_[i].sqlType) {
    case SQL_TYPE_DATE: {
        ISC_DATE date;
        std::memcpy(&date, p, sizeof date);
        Util()->decodeDate(date, &y, &m, &d);
        return EncodeDate(static_cast<int>(y), static_cast<int>(m), static_cast<int>(d));
    }
    case SQL_TYPE_TIME: {
        ISC_TIME t;
        std::memcpy(&t, p, sizeof t);
        Util()->decodeTime(t, &hh, &mm, &ss, &frac);
        // The ten-thousandths of a second are cut to milliseconds: 2507 gives 250.
        return EncodeTime(static_cast<int>(hh), static_cast<int>(mm), static_cast<int>(ss),
                          static_cast<int>(frac / 10));
    }
    case SQL_TIMESTAMP: {
        ISC_TIMESTAMP ts;
        std::memcpy(&ts, p, sizeof ts);
        Util()->decodeDate(ts.timestamp_date, &y, &m, &d);
        Util()->decodeTime(ts.timestamp_time, &hh, &mm, &ss, &frac);
        return ComposeDateTime(
            EncodeDate(static_cast<int>(y), static_cast<int>(m), static_cast<int>(d)),
            EncodeTime(static_cast<int>(hh), static_cast<int>(mm), static_cast<int>(ss), static_cast<int>(frac / 10)));
    }
    default: throw EDatabaseError("La columna " + columns_[i].name + " no es una fecha.");
    }
}

// Returns a view into blobRoom_ that the next ReadBlob or BlobView overwrites. The blob must be
// read while the statement still holds a transaction.
std::string_view FbStatement::ReadBlob(const ISC_QUAD& id) const {
    if (!transaction_) throw EDatabaseError("El objeto grande ya no se puede leer: la sentencia terminó.");
    Status& st = status_;
    st.Clear();
    ISC_QUAD blobId = id;
    Firebird::IBlob* blob = db_.Attachment()->openBlob(&st, transaction_, &blobId, 0, nullptr);
    db_.Check(st);
    // The segments go straight into the kept room; a very large blob's room goes at the next read.
    std::vector<char>& room = blobRoom_;
    // Room grown above 1 MiB by an earlier blob is freed now, before this read starts again at
    // 32768 bytes.
    if (room.size() > kKeptBlobRoom) {
        room.clear();
        room.shrink_to_fit();
    }
    if (room.size() < kBlobSegment) room.resize(kBlobSegment);
    std::size_t used = 0;
    for (;;) {
        // The room doubles when it is full. A 70000-byte blob fills 32768 bytes, then grows to
        // 65536 and then to 131072, ending with used at 70000.
        if (used == room.size()) room.resize(room.size() * 2);
        const auto ask = static_cast<unsigned>(std::min<std::size_t>(room.size() - used, kBlobSegment));
        unsigned got = 0;
        int r = blob->getSegment(&st, ask, room.data() + used, &got);
        if (st.Failed()) {
            blob->release();
            db_.Check(st);
        }
        used += got;
        // A partial segment result keeps the loop going, and only the end of the blob stops it.
        if (r == Firebird::IStatus::RESULT_NO_DATA) break;
    }
    blob->close(&st);
    db_.Check(st);
    return {room.data(), used};
}

// Caches each blob column's text for the current row, so that repeated calls do not read it again.
// A non-blob column is returned through AsString.
std::string FbStatement::AsBlob(int i) const {
    CheckColumn(i);
    if (IsNull(i)) return {};
    if (columns_[i].sqlType != SQL_BLOB) return AsString(i);
    // The cache is sized for the current columns when a new Prepare has changed their count.
    if (blobs_.size() != columns_.size()) blobs_.assign(columns_.size(), std::nullopt);
    if (!blobs_[i]) {
        ISC_QUAD id;
        std::memcpy(&id, Data(i), sizeof id);
        blobs_[i] = std::string(ReadBlob(id));
        blobsRead_ = true;
    }
    return *blobs_[i];
}

// Copies nothing for a blob that is not cached: the view points into blobRoom_, or into the cached
// string, and either may change on the next read or fetch. A non-blob column's text is copied into
// blobRoom_ to give it the same lifetime.
std::string_view FbStatement::BlobView(int i) {
    CheckColumn(i);
    if (IsNull(i)) return {};
    if (columns_[i].sqlType != SQL_BLOB) {
        const std::string text = AsString(i);
        blobRoom_.assign(text.begin(), text.end());
        return {blobRoom_.data(), text.size()};
    }
    if (i < static_cast<int>(blobs_.size()) && blobs_[i]) return *blobs_[i];
    ISC_QUAD id;
    std::memcpy(&id, Data(i), sizeof id);
    return ReadBlob(id);
}

bool FbStatement::AsBoolean(int i) const {
    CheckColumn(i);
    if (IsNull(i)) return false;
    if (columns_[i].sqlType == SQL_BOOLEAN) return *Data(i) != 0;
    // Any non-zero stored number counts as true, and a null gives false.
    return Unscaled(i) != 0;
}

} // namespace tv::fb
