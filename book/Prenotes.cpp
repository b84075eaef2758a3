#include "book/Prenotes.h"

#include "book/SqlStatement.h"

namespace {
BookError RecordOne(Book& book, SqlStatement& insert, const PrenotedAccount& account) {
    insert.BindText(1, account.Digest);
    insert.BindText(2, account.Key);
    const int result = insert.Run();
    if (result != SQLITE_DONE) return SqlError(book.Db(), result);
    if (sqlite3_changes(book.Db()) == 0) return {};
    return book.Log("employee " + account.Key + " prenoted", "", account.Masked);
}
}  // namespace

BookError ReadPrenotes(const Book& book, AccountsPrenoted& prenoted) {
    prenoted.clear();
    if (!HasTable(book.Db(), "prenotes")) return {};
    SqlStatement read(book.Db(),
                      "SELECT e.key, p.account_digest FROM prenotes p"
                      " JOIN employees e ON e.id = p.employee");
    int result = 0;
    while ((result = read.Step()) == SQLITE_ROW) prenoted.emplace(read.Text(0), read.Text(1));
    return result == SQLITE_DONE ? BookError{} : SqlError(book.Db(), result);
}

BookError RecordPrenotes(Book& book, const std::vector<PrenotedAccount>& accounts) {
    if (accounts.empty()) return {};
    return book.Change([&book, &accounts]() -> BookError {
        // An employee the book does not know adds no row, and is no error:
        // the file went to the bank all the same.
        SqlStatement insert(book.Db(),
                            "INSERT OR IGNORE INTO prenotes(employee, account_digest, written_at)"
                            " SELECT id, ?1, strftime('%Y-%m-%dT%H:%M:%fZ', 'now')"
                            " FROM employees WHERE key = ?2");
        for (const PrenotedAccount& account : accounts)
            if (BookError error = RecordOne(book, insert, account)) return error;
        return {};
    });
}
