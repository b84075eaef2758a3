#pragma once
// Why the book could not do what it was asked, as facts for the front end
// to word: the library never says anything itself.

#include <string>
#include <system_error>

struct BookError {
    enum Kind {
        None,
        CannotOpen,       // the file cannot be opened or made: `Error`, or `What` from SQLite
        Exists,           // a new book's file is already there
        NotABook,         // the file is no book of ours
        NewerSchema,      // made by a newer program: `What` is its schema version
        Corrupt,          // the file is damaged: `What` from SQLite
        ReadOnly,         // opened read-only: `What` names where it is open for writing, if so
        DiskFull,         // the change did not fit: the book is as it was
        Failed,           // SQLite refused the change: `What`; the book is as it was
        UnknownWeek,      // no week has the id or date asked: `What`
        SeveralWeeks,     // more than one week has the date asked: `What` lists their ids
        WeekClosed,       // the week is closed and never changes
        NoWeek,           // the change needs a week, and the book has none (or none closed)
        UnknownEmployee,  // `What` is the key
        Refused,          // the change's input is wrong: `What` says why
        Problems,         // findings stop it (see the result's findings)
    };
    Kind Kind = None;
    std::string What;
    std::error_code Error;

    explicit operator bool() const { return Kind != None; }
};
