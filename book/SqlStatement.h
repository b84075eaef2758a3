#pragma once
// A prepared SQLite statement that finalizes itself, with the few binds and
// reads the book needs, so that no caller handles sqlite3_stmt by hand.
//
//   SqlStatement(db, text) ─▶ Bind...(n, value) ─▶ Step() ─▶ Text/Real/Int(column)

#include <sqlite3.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class SqlStatement {
  public:
    SqlStatement(sqlite3* db, std::string_view text);
    ~SqlStatement();
    SqlStatement(const SqlStatement&) = delete;
    SqlStatement& operator=(const SqlStatement&) = delete;

    // SQLITE_OK once prepared, else why it could not be.
    int Prepared() const { return prepared_; }

    void BindText(int index, std::string_view text);
    void BindBlob(int index, std::string_view bytes);
    void BindReal(int index, double value);
    void BindInt(int index, std::int64_t value);
    void BindNull(int index);
    // A value, or NULL for none.
    void BindOptional(int index, const std::optional<double>& value);

    // SQLITE_ROW, SQLITE_DONE or the failure.
    int Step();
    // Runs the statement to its end and makes it ready to run again:
    // SQLITE_DONE, or the failure.
    int Run();
    void Reset();

    std::string Text(int column) const;
    std::string_view TextView(int column) const;
    double Real(int column) const { return sqlite3_column_double(statement_, column); }
    std::int64_t Int(int column) const { return sqlite3_column_int64(statement_, column); }
    bool IsNull(int column) const { return sqlite3_column_type(statement_, column) == SQLITE_NULL; }
    std::optional<double> OptionalReal(int column) const;

  private:
    sqlite3_stmt* statement_ = nullptr;
    int prepared_;
};

// Runs `sql`, which may hold several statements and returns no rows:
// SQLITE_OK or the failure.
int RunSql(sqlite3* db, const char* sql);

// Whether the book on `db` has the table `name`: a book of an older schema,
// opened only to read, lacks the tables a later one added.
bool HasTable(sqlite3* db, std::string_view name);
