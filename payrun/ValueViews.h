#pragma once
// The 28 values of a value table as scripts read them.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ValueTable.h"
#include "payfile/LfNumber.h"

// The room WriteCsvValues may need.
constexpr std::size_t CsvValuesMaxLength = ValueCount * (LfMaxLength + 1);

// One JSON object on one line: the slot names in slot order, each with its
// value in the shortest form that reads back to the same double; null for
// NaN and infinity.
std::string JsonView(const TValueTable& values);

// The 28 slot names, separated by commas.
std::string CsvHeader();
// The 28 values as the pay file writes them, separated by commas, at `out`;
// returns the end.
char* WriteCsvValues(char* out, const TValueTable& values);
// The header line and the line of values.
std::string CsvView(const TValueTable& values);

// Whether a CSV cell holding `text` must stand in double quotes.
bool NeedsCsvQuotes(std::string_view text);
// `text` as one CSV cell, quoted when it needs to be.
void AppendCsvCell(std::string& line, std::string_view text);
// `cells` as one CSV record, a comma between cells, ended by a line feed.
void AppendCsvLine(std::string& csv, const std::vector<std::string>& cells);
// The most bytes WriteCsvCell writes for `text`: every byte a doubled quote,
// and the two quotes around.
constexpr std::size_t CsvCellMaxLength(std::string_view text) { return 2 * text.size() + 2; }
// The same cell written at `out`, which has room for CsvCellMaxLength;
// returns the end.
char* WriteCsvCell(char* out, std::string_view text);
