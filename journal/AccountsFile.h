#pragma once
// The accounts file: which account each line of the journal entry posts
// to. A CSV whose header is Line,Account, then one record for each of the
// nine lines (JournalLines.h), in any order:
//
//   Line,Account
//   Wages,Expenses:Payroll:Wages
//   NetPay,Liabilities:Net Pay Owed
//   ...
//
// It returns what it found; the front end words a problem.

#include <cstddef>
#include <string>
#include <string_view>

#include "journal/JournalLines.h"

struct AccountsRead {
    enum Kind {
        Read,          // every line has its account
        BrokenQuote,   // at `Line`, a quote left open or followed by more than a comma
        WrongHeader,   // the first record, at `Line`, is not Line,Account
        WrongCells,    // the record at `Line` holds `Cells` cells, not two
        UnknownLine,   // the record at `Line` names no line: `Name`
        RepeatedLine,  // the line `Name` at `Line` again, first given at `FirstLine`
        EmptyAccount,  // the line `Name` at `Line` has no account
        MissingLine,   // no record for the line `Name`
    };
    enum Kind Kind = Read;
    JournalAccounts Accounts;
    long Line = 0;
    std::string Name;
    long FirstLine = 0;
    std::size_t Cells = 0;
};

// The accounts of `text`, an accounts file's bytes. Blanks around a cell
// do not count.
AccountsRead ReadAccounts(std::string_view text);
