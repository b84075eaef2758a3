#pragma once
// What the book's commands say of a book: its failures as one line each,
// after the tool's name, with the exit status that goes with them.
//
//   BookError ─▶ "quorvel-cli: WHAT: WHY" ─▶ status 1 (the file) or 2 (what was asked)

#include <cstdint>
#include <memory>
#include <string>

#include "book/Book.h"
#include "cli/Arguments.h"

// Says why `error` stopped the work on the book at `path`; the exit status.
int SayBookError(const BookError& error, const std::string& path);

// Opens the book at `path` for `access`, or says why not and returns null;
// for Write, a book another process writes is refused, naming it.
std::unique_ptr<Book> OpenBookSaying(const std::string& path, BookAccess access);

// The week the command line names by --week or --date, or says why none
// is and returns the exit status through `status`.
bool FindNamedWeek(const Book& book, const Invocation& invocation, std::int64_t& id, int& status);

// A week's name before ":LINE:" in its findings: "BOOK(week ID)".
std::string WeekRosterName(const std::string& path, std::int64_t id);
