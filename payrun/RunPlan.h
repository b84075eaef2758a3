#pragma once
// What a pay run is asked to do, for every front end alike: where the
// roster comes from, how it is read and paid, and which outputs it writes.
// A plan with no output pays nobody and checks the roster instead, telling
// each finding as it is found.
//
//   plan ─▶ RunPlanned ─▶ RunOutcome ─▶ the front end's words
//
// The run names no file in words of its own; the outcome says which part
// failed and why, and each front end says it.

#include <atomic>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <variant>

#include "bankfile/BankDate.h"
#include "fileio/OutputBuffer.h"
#include "journal/JournalLines.h"
#include "journal/JournalWriters.h"
#include "payrun/EmployeeFileOutputs.h"
#include "payrun/Finding.h"
#include "payrun/HeldRoster.h"
#include "payrun/PrenotedAccounts.h"
#include "payrun/RunSettings.h"
#include "report/Report.h"

class ReportPages;

// A roster file, opened by its path. A named pipe with no writer reads as
// an empty roster at once, as a window's run must not hang in the open;
// with AwaitWriter the open waits for the writer, for a tool whose run a
// signal may stop meanwhile (fileio/OpenForReading.h).
struct RosterFile {
    std::string Path;
    bool AwaitWriter = false;
};

// A roster on a descriptor already open, which stays open: standard input
// for "-".
struct RosterStream {
    int Fd;
    std::string Path;  // how the separate files are told it: "-" for standard input
};

// The run reads one of these; a held roster is checked against no output,
// as it is no file that an output could overwrite (but see HeldFrom).
using RosterSource = std::variant<RosterFile, RosterStream, const HeldRoster*>;

// The bookkeeper's journal entry of the run, each line posted to its
// account of `Accounts`.
struct JournalOutput {
    std::string Path;  // "-": standard output
    JournalAccounts Accounts;
    JournalFormat Format = JournalFormat::Csv;
};

// The bank's direct-deposit file of the run's net pay, effective on the
// plan's Date: written mode 0600, as it holds bank details, from the
// originator's config at ConfigPath (bankfile/AchConfig.h), or from
// ConfigText when the config is kept elsewhere (a book, the window's
// settings), ConfigPath then naming it in messages. Prenotes that would
// hold no entry are refused (RunOutcome::NoPrenotes), and nothing is written.
struct BankFileOutput {
    std::string Path;
    std::string ConfigPath;
    std::optional<std::string> ConfigText;
    BankTime Created;
    char Modifier = 'A';
    bool Prenote = false;  // zero-dollar prenotes for every row with bank details
    // For a book: the employees' accounts prenoted before, which prenotes
    // leave out, each told as a row left out.
    AccountsPrenoted PrenotedBefore;
};

// The files a run writes; each is written whole, or not at all, and all of
// them together.
struct RunOutputs {
    // The results: a file, or with "-", `ResultsStream` as the rows come.
    // Without them the rows are paid as for them, and their results dropped.
    std::optional<std::string> Results;
    OutputBuffer* ResultsStream = nullptr;
    std::optional<std::string> Pages;     // every report in one PDF; "-": standard output
    std::optional<std::string> Register;  // the totals; "-": standard output
    std::optional<JournalOutput> Journal;
    // The name templates of the files of one employee each.
    std::optional<std::string> ReportEach;
    std::optional<std::string> PayFileEach;
    std::optional<BankFileOutput> BankFile;
    // Draws the reports, for Pages and ReportEach.
    ReportPages* Drawing = nullptr;

    bool Any() const {
        return Results || Pages || Register || Journal || ReportEach || PayFileEach || BankFile;
    }
};

// What a run tells while it goes; each is optional.
struct RunProgress {
    std::function<void(long rows)> RowPaid;
    // For the files of one employee each, after the last row: how many are
    // ready of how many.
    std::function<void(std::size_t ready, std::size_t employees)> FilesReady;
    // Each row left out as the settings ask, at `line`: the words after
    // "FILE:LINE: ". A check tells it as a note instead.
    std::function<void(long line, const std::string& what)> LeftOut;
    // For a check: each finding, in roster order, as it is found. For a
    // run: each warning it pays past, in roster order, those that need the
    // whole roster after the last row.
    std::function<void(const Finding& finding)> Found;
    // Before each read of the roster that may wait for more input.
    std::function<void()> BeforeWaiting;
};

struct RunPlan {
    RosterSource Source = RosterFile{};
    // For a held roster, the file its rows were read from, if any: no
    // output may be it, as none may be a roster read from a file.
    std::optional<std::string> HeldFrom;
    RunSettings Settings;  // the delimiter, map, carry, comment, results' layout, totals rows
    TDate Date{};          // on every report
    std::optional<std::string> GroupColumn;  // the groups of the register and the journal's wages
    // The column whose cells each employee has once: a repeat is a
    // problem, which stops a run at the later row. Strict: a warning is a
    // problem too, which fails the check and stops a run at its row.
    std::optional<std::string> Key;
    bool Strict = false;
    RunOutputs Outputs;
    // Looked at after every row and between blocks of files; once set, the
    // run ends with no file written.
    const std::atomic<bool>* Cancel = nullptr;
    RunProgress Progress;
};
