#pragma once
// The little CSV the journal reads and writes: an accounts file's records
// split into cells as RFC 4180 has them, and a cell quoted when it needs it.

#include <string>
#include <string_view>
#include <vector>

// One record of a CSV text, with the line it starts on.
struct CsvRecord {
    long Line = 0;
    std::vector<std::string> Cells;
};

// The records of `text`: a UTF-8 byte-order mark skipped, LF or CRLF line
// ends, quoted cells holding commas, quotes ("") and line breaks; empty
// lines left out. False, with the line in `brokenAt`, at a quote left open
// or text after a closing quote.
bool SplitCsvRecords(std::string_view text, std::vector<CsvRecord>& records, long& brokenAt);

// Appends `cell` to `line`, in double quotes when it holds a comma, a
// quote or a line break, its quotes doubled.
void AppendCsvText(std::string& line, std::string_view cell);
