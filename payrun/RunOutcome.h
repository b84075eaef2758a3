#pragma once
// How a planned run ended, as facts: which part failed, where and why, for
// the front end to put into its own words. Texts in `What` are the run's
// own rules' words (a cell, a name, a clash of files), composed where the
// rule is.

#include <string>
#include <system_error>
#include <vector>

#include "fileio/SafeFile.h"
#include "payrun/PrenotedAccounts.h"

// The files of a run, to name the one that failed.
enum class RunOutputKind { Results, Pages, Register, Journal, BankFile };

struct RunOutcome {
    enum Kind {
        Done,                 // every output written; for a check, the roster read to its end
        Cancelled,            // stopped when asked: nothing written
        RosterUnreadable,     // `Error`
        RosterEmpty,          // no header
        HeaderFault,          // the header, or a setting against it, at `Line`: `What`
        RowFault,             // a row at `Line` cannot be paid: `What`; `Checkable`
        FilesClash,           // two of the run's files are one: `What`
        GroupUnknown,         // the group column names no column of the roster
        GroupRefused,         // the group column cannot group: `What`
        KeyUnknown,           // the key names no column of the roster
        OutputFailed,         // `Output` (at `Path`) cannot be written: `Error`, `Blocker`
        TooLargeForTotals,    // the register cannot add up `Slot` of the row at `Line`
        EmployeeFileRefused,  // a row at `Line` cannot name its file: `What`
        // The files of one employee each cannot be written: `What`;
        // `NamesRefused` when none was written because of their names.
        EmployeeFilesFailed,
        // The bank file's config at `Path` cannot be read (`Error`), or its
        // `Line` (0 for a key missing) is refused: `What`, naming the key.
        BankConfigFault,
        BankDateRefused,  // the plan's date cannot be the bank file's effective date: `What`
        NoPrenotes,       // the prenotes would hold no entry: `What`; nothing written
    };
    Kind Kind = Done;
    long Line = 0;
    int Column = -1;  // the roster column of a row's bad cell; -1 for the row as a whole
    std::string What;
    std::error_code Error;
    RunOutputKind Output = RunOutputKind::Results;
    std::string Path;
    SafeFile::Obstacle Blocker{};
    int Slot = -1;
    // A row's fault that a check finds too; a row that the results' format
    // cannot hold is not.
    bool Checkable = true;
    bool NamesRefused = false;
    // For a run Done that wrote prenotes: the accounts they went to, for a
    // book to keep.
    std::vector<PrenotedAccount> Prenoted;
    // The stop signal that came while the outputs were committed, which the
    // commit finished before; 0 for none. The run lives on until the front
    // end, having said what was done, ends by it (fileio/StopSignals.h).
    int HeldStop = 0;
    // For a check: what it found, and whether that fails it.
    long Problems = 0;
    long Warnings = 0;
    bool CheckFailed = false;
};
