#include "book/Book.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "book/BookSchema.h"
#include "book/CellList.h"
#include "book/SqlStatement.h"

namespace {
BookError Error(enum BookError::Kind kind, std::string what = {}) {
    return BookError{kind, std::move(what), {}};
}

// The settings each connection needs, as they are not kept in the file.
int SetConnection(sqlite3* db) {
    sqlite3_busy_timeout(db, 5000);
    return RunSql(db,
                  "PRAGMA foreign_keys = ON; PRAGMA journal_mode = DELETE;"
                  " PRAGMA synchronous = FULL;");
}

int PragmaValue(sqlite3* db, const char* pragma, int& value) {
    SqlStatement statement(db, pragma);
    const int result = statement.Step();
    if (result != SQLITE_ROW) return result;
    value = static_cast<int>(statement.Int(0));
    return SQLITE_OK;
}

// Whether the open file is a book this program may use; reads only.
BookError CheckKind(sqlite3* db) {
    int applicationId = 0;
    int version = 0;
    int result = PragmaValue(db, "PRAGMA application_id", applicationId);
    if (result == SQLITE_OK) result = PragmaValue(db, "PRAGMA user_version", version);
    if (result == SQLITE_NOTADB) return Error(BookError::NotABook);
    if (result != SQLITE_OK) return SqlError(db, result);
    if (applicationId != BookApplicationId) return Error(BookError::NotABook);
    if (version > BookSchemaVersion) return Error(BookError::NewerSchema, std::to_string(version));
    // The schema itself is read at the first statement on a table.
    SqlStatement probe(db, "SELECT count(*) FROM company");
    if (probe.Prepared() != SQLITE_OK) return SqlError(db, probe.Prepared());
    result = probe.Step();
    if (result != SQLITE_ROW) return SqlError(db, result);
    return {};
}

// A book an older program made is brought up to this program's schema as
// soon as it is opened for writing; one opened to read stays as it is.
BookError UpgradeOlder(Book& book) {
    int version = 0;
    if (const int result = PragmaValue(book.Db(), "PRAGMA user_version", version);
        result != SQLITE_OK)
        return SqlError(book.Db(), result);
    if (version >= BookSchemaVersion) return {};
    return book.Change([&book, version]() -> BookError {
        if (const int upgraded = UpgradeBookSchema(book.Db(), version); upgraded != SQLITE_OK)
            return SqlError(book.Db(), upgraded);
        return book.Log("schema upgraded", std::to_string(version),
                        std::to_string(BookSchemaVersion));
    });
}

BookOpening Failed(sqlite3* db, BookError error) {
    sqlite3_close(db);
    return BookOpening{nullptr, std::move(error)};
}

BookOpening Connect(const std::string& path, BookLock lock, bool create) {
    sqlite3* db = nullptr;
    // A reader may still have to roll back the journal a killed writer left,
    // so it opens for writing where it may; only Change writes, and only
    // with the lock.
    const bool mayWrite = lock.Held() || ::access(path.c_str(), W_OK) == 0;
    const int flags =
        (mayWrite ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READONLY) | SQLITE_OPEN_NOFOLLOW;
    const int opened = sqlite3_open_v2(path.c_str(), &db, flags, nullptr);
    if (opened != SQLITE_OK) {
        BookError error = Error(BookError::CannotOpen, db ? sqlite3_errmsg(db) : "out of memory");
        error.Error = std::error_code(sqlite3_system_errno(db), std::generic_category());
        return Failed(db, std::move(error));
    }
    sqlite3_extended_result_codes(db, 1);
    if (!create) {
        if (BookError error = CheckKind(db)) return Failed(db, std::move(error));
    }
    if (const int result = SetConnection(db); result != SQLITE_OK)
        return Failed(db, SqlError(db, result));
    return BookOpening{std::make_unique<Book>(path, db, std::move(lock)), {}};
}
}  // namespace

BookError SqlError(sqlite3* db, int code) {
    const int primary = code & 0xff;
    const char* message = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    if (primary == SQLITE_FULL) return Error(BookError::DiskFull, message);
    // A file grown past the size the system allows (EFBIG) fails as a full disk does.
    if (code == SQLITE_IOERR_WRITE) return Error(BookError::DiskFull, message);
    if (primary == SQLITE_CORRUPT) return Error(BookError::Corrupt, message);
    if (primary == SQLITE_NOTADB) return Error(BookError::NotABook, message);
    if (primary == SQLITE_READONLY) return Error(BookError::ReadOnly, message);
    return Error(BookError::Failed, message);
}

Book::Book(std::string path, sqlite3* db, BookLock lock)
    : path_(std::move(path)), db_(db), lock_(std::move(lock)) {}

Book::~Book() { sqlite3_close(db_); }

BookError Book::Change(const std::function<BookError()>& change) {
    if (!Writable()) return Error(BookError::ReadOnly, Holder());
    if (const int begun = RunSql(db_, "BEGIN IMMEDIATE"); begun != SQLITE_OK)
        return SqlError(db_, begun);
    BookError error = change();
    if (!error) {
        const int committed = RunSql(db_, "COMMIT");
        if (committed == SQLITE_OK) return {};
        error = SqlError(db_, committed);
    }
    // A commit that failed may already have ended the transaction.
    if (!sqlite3_get_autocommit(db_)) RunSql(db_, "ROLLBACK");
    return error;
}

BookError Book::Log(const std::string& what, const std::string& oldValue,
                    const std::string& newValue) {
    SqlStatement insert(db_,
                        "INSERT INTO changes(at, what, old, new)"
                        " VALUES (strftime('%Y-%m-%dT%H:%M:%fZ', 'now'), ?, ?, ?)");
    insert.BindText(1, what);
    insert.BindText(2, oldValue);
    insert.BindText(3, newValue);
    const int result = insert.Run();
    return result == SQLITE_DONE ? BookError{} : SqlError(db_, result);
}

BookError Book::ReadLayout() {
    SqlStatement layout(db_, "SELECT key_column, carried_columns FROM company");
    const int result = layout.Step();
    if (result != SQLITE_ROW) return SqlError(db_, result == SQLITE_DONE ? SQLITE_CORRUPT : result);
    keyColumn_ = layout.Text(0);
    if (!UnpackCells(layout.TextView(1), carried_)) return Error(BookError::Corrupt);
    return {};
}

BookError ReadCompany(const Book& book, std::string& name) {
    SqlStatement company(book.Db(), "SELECT name FROM company");
    const int result = company.Step();
    if (result != SQLITE_ROW)
        return SqlError(book.Db(), result == SQLITE_DONE ? SQLITE_CORRUPT : result);
    name = company.Text(0);
    return {};
}

BookOpening CreateBook(const std::string& path, const std::string& company) {
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        BookError error = Error(errno == EEXIST ? BookError::Exists : BookError::CannotOpen);
        error.Error = LastSystemError();
        return BookOpening{nullptr, std::move(error)};
    }
    close(fd);
    BookLock lock = BookLock::Take(path);
    BookOpening opening;
    if (lock.Held())
        opening = Connect(path, std::move(lock), true);
    else
        opening.Error = Error(BookError::CannotOpen, lock.Holder());
    if (opening.Opened) {
        Book& book = *opening.Opened;
        opening.Error = book.Change([&book, &company]() -> BookError {
            if (const int made = CreateBookSchema(book.Db()); made != SQLITE_OK)
                return SqlError(book.Db(), made);
            SqlStatement insert(book.Db(), "INSERT INTO company(id, name) VALUES (1, ?)");
            insert.BindText(1, company);
            const int result = insert.Run();
            if (result != SQLITE_DONE) return SqlError(book.Db(), result);
            return book.Log("book made", "", company);
        });
        if (!opening.Error) opening.Error = book.ReadLayout();
    }
    if (opening.Error) {
        opening.Opened.reset();
        unlink(path.c_str());
        unlink(BookLockPath(path).c_str());
    }
    return opening;
}

BookOpening OpenBook(const std::string& path, BookAccess access) {
    // A book that cannot be opened at all is told so before any lock file
    // is made beside it, and so is a file that is no book of ours.
    if (::access(path.c_str(), access == BookAccess::Write ? R_OK | W_OK : R_OK) != 0) {
        BookError error = Error(BookError::CannotOpen);
        error.Error = LastSystemError();
        return BookOpening{nullptr, std::move(error)};
    }
    BookOpening opening = Connect(path, BookLock{}, false);
    if (opening.Opened && access == BookAccess::Write) {
        opening.Opened.reset();
        BookLock lock = BookLock::Take(path);
        if (lock.Error()) {
            BookError error = Error(BookError::CannotOpen);
            error.Error = lock.Error();
            return BookOpening{nullptr, std::move(error)};
        }
        opening = Connect(path, std::move(lock), false);
        if (opening.Opened && opening.Opened->Writable())
            opening.Error = UpgradeOlder(*opening.Opened);
    }
    if (opening.Opened && !opening.Error) opening.Error = opening.Opened->ReadLayout();
    if (opening.Error) opening.Opened.reset();
    return opening;
}
