#pragma once
// What the command line asks the tool to do.

#include <optional>
#include <string>
#include <vector>

#include "cli/Problem.h"

enum class Command { None, Calc, Show, Diff, Batch, Report };

// How calc and show print the values.
enum class OutputFormat { Text, Json, Csv };

// One NAME=VALUE of calc: the slot and the value the parse rule read.
struct Assignment {
    int Slot;
    double Value;
};

// One --map COLUMN=INPUT of batch: the roster's column that feeds the input.
struct ColumnMap {
    std::string Column;
    std::string Input;
};

struct Invocation {
    Command Subcommand = Command::None;    // None with `Help`: the tool's own help
    bool Help = false;                     // -h or --help: show the help of `Subcommand`
    std::optional<std::string> File;       // FILE of calc (optional), show, report; A of diff;
                                           // ROSTER of batch
    std::optional<std::string> OtherFile;  // B of diff
    std::vector<Assignment> Assignments;
    OutputFormat Format = OutputFormat::Text;  // calc and show --format
    std::optional<std::string> Output;         // calc -o OUT, batch -o RESULTS
    std::string Comment;                       // report and batch --comment TEXT
    std::optional<std::string> Pdf;            // report --pdf OUT, batch --pdf REPORTS
    std::vector<ColumnMap> ColumnMaps;         // batch --map, in the order given
    std::vector<std::string> CarriedColumns;   // batch --carry, in the order given
};

struct ParsedArguments {
    Invocation Request;  // `Subcommand` is set as far as it was recognised
    Problem Error;       // none when the command line was understood
};

// `arguments` excludes the program name.
ParsedArguments ParseArguments(const std::vector<std::string>& arguments);

// Why `comment` cannot be a report's comment, if it cannot.
Problem CommentError(const std::string& comment);
