#pragma once
// What a roster run is told besides the roster: the comment of rows without
// one of their own (a template of the row's cells), how columns are read
// where their names alone do not say (batch --comment, --map and --carry),
// the character between the roster's cells (--delimiter), how an input's
// cell may write its number (--spreadsheet-numbers), how the results are
// written (--format, --amounts, --columns) and how a row that looks like a
// spreadsheet's totals row is taken (--skip-totals, --no-totals-check)
// and how its text is written (--encoding).

#include <string>
#include <vector>

// One --map COLUMN=INPUT: the roster's column that feeds the input.
struct ColumnMap {
    std::string Column;
    std::string Input;
};

enum class ResultsFormat {
    Csv,    // a header line, then one line of cells per row
    Jsonl,  // one JSON object per row, no header
};

enum class AmountStyle {
    Exact,    // as the pay file writes values: six decimals
    Printed,  // as the pay report prints them
};

// How an input's cell may write its number.
enum class NumberCells {
    Plain,        // a decimal number only (engine/ReadNumber.h)
    Spreadsheet,  // also as a spreadsheet shows it (engine/SpreadsheetNumber.h)
};

struct ResultsLayout {
    ResultsFormat Format = ResultsFormat::Csv;
    AmountStyle Amounts = AmountStyle::Exact;
    // The results' columns by name, in this order; empty: every carried
    // column, then the 28 values.
    std::vector<std::string> Columns{};
};

// How the roster's text is written: the bytes of its carried cells.
enum class RosterText {
    Utf8,         // UTF-8; a cell that is not is a problem where it is read as text
    Windows1252,  // Windows-1252, read so and written on as UTF-8
};

// What a run does with a row that looks like a totals row (TotalsRow.h).
enum class TotalsRows {
    Refused,  // a problem of the row: it pays nobody
    LeftOut,  // left out of the run, and told
    Paid,     // paid as any row: the roster has such an employee
};

struct RunSettings {
    std::string Comment;
    std::vector<ColumnMap> ColumnMaps;        // in the order given
    std::vector<std::string> CarriedColumns;  // in the order given
    char Delimiter = ',';                     // between the roster's cells
    ResultsLayout Results{};
    TotalsRows Totals = TotalsRows::Refused;
    NumberCells Numbers = NumberCells::Plain;
    RosterText Text = RosterText::Utf8;
};
