#include "book/SqlStatement.h"

SqlStatement::SqlStatement(sqlite3* db, std::string_view text)
    : prepared_(sqlite3_prepare_v2(db, text.data(), static_cast<int>(text.size()), &statement_,
                                   nullptr)) {}

SqlStatement::~SqlStatement() { sqlite3_finalize(statement_); }

void SqlStatement::BindText(int index, std::string_view text) {
    sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()),
                      SQLITE_TRANSIENT);
}

void SqlStatement::BindBlob(int index, std::string_view bytes) {
    sqlite3_bind_blob(statement_, index, bytes.data(), static_cast<int>(bytes.size()),
                      SQLITE_TRANSIENT);
}

void SqlStatement::BindReal(int index, double value) {
    sqlite3_bind_double(statement_, index, value);
}

void SqlStatement::BindInt(int index, std::int64_t value) {
    sqlite3_bind_int64(statement_, index, value);
}

void SqlStatement::BindNull(int index) { sqlite3_bind_null(statement_, index); }

void SqlStatement::BindOptional(int index, const std::optional<double>& value) {
    if (value)
        BindReal(index, *value);
    else
        BindNull(index);
}

int SqlStatement::Step() {
    if (prepared_ != SQLITE_OK) return prepared_;
    return sqlite3_step(statement_);
}

int SqlStatement::Run() {
    int result = Step();
    while (result == SQLITE_ROW) result = Step();
    Reset();
    return result;
}

void SqlStatement::Reset() {
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
}

std::string SqlStatement::Text(int column) const { return std::string(TextView(column)); }

std::string_view SqlStatement::TextView(int column) const {
    const void* bytes = sqlite3_column_blob(statement_, column);
    const int size = sqlite3_column_bytes(statement_, column);
    if (!bytes) return {};
    return {static_cast<const char*>(bytes), static_cast<std::size_t>(size)};
}

std::optional<double> SqlStatement::OptionalReal(int column) const {
    if (IsNull(column)) return std::nullopt;
    return Real(column);
}

int RunSql(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
}

bool HasTable(sqlite3* db, std::string_view name) {
    SqlStatement table(db, "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = ?");
    table.BindText(1, name);
    return table.Step() == SQLITE_ROW && table.Int(0) == 1;
}
