#pragma once
// The rows of a run that writes one file per employee (batch --pdf-each,
// --payfile-each), kept as they are paid: each row's line, values, report
// comment and file names. Every name is made and checked while the roster
// is read, so that a bad or repeated name stops the run before any of these
// files is written. The rows are kept rather than read again because a
// roster on standard input can be read only once; a kept row costs its 28
// values, its comment and its names, a few hundred bytes.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <unordered_map>
#include <vector>

#include "engine/ValueTable.h"
#include "payrun/FileNameTemplate.h"
#include "payrun/Problem.h"
#include "payrun/RosterColumns.h"
#include "payrun/RowSink.h"

// One kind of file per employee: the option that asks for it and its
// name's template.
struct EmployeeFileKind {
    std::string Option;  // "--pdf-each"
    std::string Template;
};

class EmployeeFiles : public RowSink {
  public:
    enum Kind { Report, PayFile, KindCount };

    // `kinds` are the templates given, none for a kind not asked for.
    explicit EmployeeFiles(const std::optional<EmployeeFileKind> (&kinds)[KindCount]);

    // Reads and binds each template to the header `names` of `columns`.
    // Returns the problem, in the words that follow "FILE:LINE: ", if any.
    Problem ReadTemplates(const std::vector<std::string_view>& names,
                          const std::vector<RosterColumn>& columns);

    // Keeps the row, or fails (EINVAL) with Failure() saying why its name
    // cannot be made or is another row's.
    std::error_code Paid(long line, const std::vector<std::string_view>& cells,
                         const RosterRow& row) override;
    // After a failed Paid: why, in the words that follow "FILE:LINE: ".
    const std::string& Failure() const { return failure_; }

    struct Row {
        long Line;
        TValueTable Values;
        std::string Comment;  // kept only when reports are written
        const std::string* Names[KindCount];
    };
    const std::vector<Row>& Rows() const { return rows_; }
    bool Writes(Kind kind) const { return kinds_[kind].has_value(); }
    // The number of files the rows make.
    std::size_t FileCount() const;

  private:
    std::optional<EmployeeFileKind> kinds_[KindCount];
    FileNameTemplate templates_[KindCount];
    std::vector<std::string_view> header_;  // the names, for messages
    std::vector<std::string> headerText_;
    // Each name with the row that has it; a node keeps its place, so a row
    // points at its name's key.
    std::unordered_map<std::string, long> taken_[KindCount];
    std::vector<Row> rows_;
    std::string name_;  // kept so that rows reuse its room
    std::string failure_;
};
