#pragma once
// One of the pay run's exports, written as batch writes the same output:
// the rows the window holds are paid with the run's choices (or, without
// them, the roster is read from its path), and the file goes through the
// safe writer, committed only once every row is paid. Qt-free, so that it
// runs off the window's thread and in the benchmarks.

#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bankfile/BankDate.h"
#include "payrun/HeldRoster.h"
#include "payrun/PrenotedAccounts.h"
#include "payrun/ReportPages.h"
#include "payrunwindow/runplans/RunChoices.h"

enum class ExportKind {
    Results,   // what `batch ROSTER -o FILE` writes
    Register,  // what `batch --register FILE --group-by COLUMN` writes
    PayStubs,  // what `batch --pdf FILE --date DATE` writes
    // what `batch --pdf-each FOLDER/TEMPLATE --payfile-each FOLDER/TEMPLATE
    // --date DATE` writes
    EmployeeFiles,
    // what `batch --ach FILE --ach-config CONFIG --ach-created TIME --key KEY
    // --date DATE` writes, CONFIG made of the bank settings
    BankFile,
    // what `batch --journal FILE --accounts ACCOUNTS --journal-format FORMAT
    // --group-by COLUMN --date DATE` writes, ACCOUNTS made of the settings
    Journal,
    // what the bank file's command writes with `--ach-prenote`: zero-dollar
    // entries testing each account, for a book only those it has not
    // tested. Last, as each kind's number keys the folder it went to.
    Prenotes,
};

// The paths' templates of the files of one employee each; none for a kind
// not written.
struct EmployeeFileNames {
    std::optional<std::string> Reports;   // "/home/clerk/stubs/{Id}.pdf"
    std::optional<std::string> PayFiles;  // "/home/clerk/stubs/{Id}.PT7"
};

struct ExportRequest {
    ExportKind Kind = ExportKind::Results;
    std::string RosterPath;  // what the messages name, and no export may overwrite
    std::string Target;      // unused by the files of one employee each
    RunChoices Choices;
    EmployeeFileNames EachFile = {};
    ReportPages* Pages = nullptr;  // draws the pay stubs; needed for them only
    // The rows to pay, as the window holds them; none: the file at
    // RosterPath is read.
    std::shared_ptr<const HeldRoster> Held = nullptr;
    BankTime Created = {};  // when the bank file is made
    // For a book's prenotes: the accounts it has tested, left out.
    AccountsPrenoted PrenotedBefore = {};
};

struct ExportOutcome {
    bool Cancelled = false;              // stopped on request: nothing written
    std::optional<std::string> Failure;  // why nothing was written, in the window's words
    // The rows the bank file leaves out and why: "line 4: paid by cheque, …".
    std::vector<std::string> LeftOut = {};
    // The accounts the prenotes written tested, for a book to keep.
    std::vector<PrenotedAccount> Prenoted = {};
};

// How far an export is: the rows paid so far, then, for the files of one
// employee each, how many employees' files are ready of how many.
struct ExportProgress {
    std::function<void(long rows)> RowPaid;
    std::function<void(std::size_t ready, std::size_t employees)> FilesReady = {};
};

// Whether `money` holds what an export of `kind` needs: the bank settings
// for the bank file and the prenotes, the accounts for the journal.
bool HasSettingsFor(const BankAndBooks& money, ExportKind kind);

// Writes `request`'s export, telling `progress` how far it is. `cancelled`
// is looked at after every row, and between the blocks of files of one
// employee each, and ends the run with no file left.
ExportOutcome RunExport(const ExportRequest& request, const std::atomic<bool>& cancelled,
                        const ExportProgress& progress);
