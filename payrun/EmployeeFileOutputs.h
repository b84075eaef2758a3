#pragma once
// The files of one employee each of a roster run (batch's --pdf-each and
// --payfile-each, and the pay run's export of them): named and kept row by
// row while the roster is paid, then checked against the run's other files
// and written, every one ready for the commit that the run's outputs share.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "fileio/FileBatch.h"
#include "payrun/EmployeeFiles.h"
#include "payrun/Problem.h"
#include "payrun/RosterColumns.h"
#include "payrun/SeparateFiles.h"
#include "report/Report.h"

class ReportPages;
class RowSink;

// Why the files cannot be written: the message after the program's name,
// and whether the run's files were refused before any was written (batch
// calls that a usage error).
struct EmployeeFilesRefused {
    std::string Message;
    bool NamesRefused;
    bool Stopped = false;  // stopped when asked to, with no message
};

// Told, before each block of employees is drawn and once all are ready,
// how many employees' files are ready of how many; returns whether to go
// on. Stopping leaves no file behind.
using EmployeeFilesReady = std::function<bool(std::size_t ready, std::size_t employees)>;

class EmployeeFileOutputs {
  public:
    // The name templates of the reports' and the pay files' paths; none
    // where that kind is not written.
    EmployeeFileOutputs(const std::optional<std::string>& reportPaths,
                        const std::optional<std::string>& payFilePaths);

    // Whether the run writes any.
    bool Wanted() const;

    // Reads the templates against the header `names` of `columns`. Returns
    // the problem, in the words that follow "FILE:LINE: ", if any.
    Problem ReadTemplates(const std::vector<std::string_view>& names,
                          const std::vector<RosterColumn>& columns);

    // The sink that keeps the rows paid; none when none is wanted.
    RowSink* Sink();
    // After the sink failed: why, in the words that follow "FILE:LINE: ".
    const std::string& SinkFailure() const { return files_.Failure(); }

    // After every row is paid: checks that no file is the roster open as
    // `rosterFd` (`rosterPath`), one of `outputs` or another, then writes
    // each, its report drawn on `pages`, dated `date`, and puts them all on
    // the disk, telling `ready` how far it is. Returns why not, if they
    // cannot be.
    std::optional<EmployeeFilesRefused> Write(int rosterFd, const std::string& rosterPath,
                                              const std::vector<RunOutput>& outputs,
                                              ReportPages* pages, const TDate& date,
                                              const EmployeeFilesReady& ready = {});

    // After Write: makes each file's new content its own, as FileBatch
    // commits. Returns why one was not, if one was not.
    std::optional<EmployeeFilesRefused> Commit();

  private:
    std::vector<RunOutputGroup> Groups() const;
    std::optional<EmployeeFilesRefused> Add(const std::string& name, std::string_view bytes);

    EmployeeFiles files_;
    std::optional<FileBatch> batch_;
};
