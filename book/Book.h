#pragma once
// A payroll book: one SQLite file holding the company, its employees and
// every week paid. Every connection has foreign keys on, the rollback
// journal (WAL needs memory shared on one host, and books live on shared
// drives) and full syncs. One process writes at a time (BookLock); any
// other opens it read-only and is told where it is open.
//
//   CreateBook / OpenBook ─▶ Book ─▶ Change(each edit, one transaction) ─▶ kept at once

#include <sqlite3.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "book/BookError.h"
#include "book/BookLock.h"

enum class BookAccess { Read, Write };

class Book {
  public:
    // Takes over the open connection `db` to the book at `path`, writable
    // when `lock` is held; OpenBook and CreateBook make it.
    Book(std::string path, sqlite3* db, BookLock lock);
    ~Book();
    Book(const Book&) = delete;
    Book& operator=(const Book&) = delete;

    sqlite3* Db() const { return db_; }
    const std::string& Path() const { return path_; }
    bool Writable() const { return lock_.Held(); }
    // When opened read-only because another process writes: "HOST PID".
    const std::string& Holder() const { return lock_.Holder(); }

    // The roster's layout: the key column's name and the carried columns'
    // after it, in their order.
    const std::string& KeyColumn() const { return keyColumn_; }
    const std::vector<std::string>& CarriedColumns() const { return carried_; }

    // Runs `change` in one transaction, committed when it returns no error
    // and rolled back otherwise, so that the book is either changed whole or
    // as it was. A full disk is DiskFull.
    BookError Change(const std::function<BookError()>& change);

    // Adds one line to the log of changes, inside a Change.
    BookError Log(const std::string& what, const std::string& oldValue,
                  const std::string& newValue);

    // Reads the layout again, after an import changed it.
    BookError ReadLayout();

  private:
    std::string path_;
    sqlite3* db_;
    BookLock lock_;
    std::string keyColumn_;
    std::vector<std::string> carried_;
};

struct BookOpening {
    std::unique_ptr<Book> Opened;  // null on failure
    BookError Error;
};

// Makes a new book at `path` for `company`, refusing a file already there.
// The file is made with mode 0600 before SQLite opens it, since it holds
// pay; its journal takes the same mode.
BookOpening CreateBook(const std::string& path, const std::string& company);

// Opens the book at `path`. A file that is not a book, is of a newer
// schema or is damaged is refused, and nothing is written to it. For
// Write, a book another process writes opens read-only, with its Holder.
BookOpening OpenBook(const std::string& path, BookAccess access);

// The company's name the book was made for.
BookError ReadCompany(const Book& book, std::string& name);

// The error of a failed SQLite call on `db` (`code`), as a BookError.
BookError SqlError(sqlite3* db, int code);
