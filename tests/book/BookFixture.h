#pragma once
// A scratch folder holding a book made from a small roster, and the raw
// SQLite look at a book that the tests hold the library to.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <memory>
#include <string>

#include "book/Book.h"
#include "tests/fixtures/ScratchDirectory.h"

// Three employees, one a week's hours apart from the others.
extern const char* const KSmallRoster;

class BookFixture : public ::testing::Test {
  protected:
    // Makes book.qbook and imports KSmallRoster keyed by Id.
    void SetUp() override;

    std::string BookPath() const { return scratch_ / "book.qbook"; }
    // A week of the standing data, every employee's StraightHours `hours`.
    std::int64_t WeekWithHours(const std::string& date, double hours);

    ScratchDirectory scratch_;
    std::unique_ptr<Book> book_;
};

// The one value `sql` selects from the book at `path`, read by a connection
// of its own; the error's text when SQLite refuses it.
std::string RawValue(const std::string& path, const std::string& sql);
// Runs `sql` on the book at `path` as the sqlite3 shell would: "" or why not.
std::string RawChange(const std::string& path, const std::string& sql);
