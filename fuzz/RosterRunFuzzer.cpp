// Any bytes as a roster, paid as batch pays them: the results hold one row
// for each row the run paid, which is every row before its fault but the
// blank ones; each keeps the row's carried cells byte for byte and ends in
// the 28 values as finite numbers, under a header of the carried names and
// the 28 slot names. A roster whose first line holds semicolons or tabs and
// no comma is read with that delimiter; the results keep commas.

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ReadNumber.h"
#include "engine/ValueTable.h"
#include "fileio/FileDescriptor.h"
#include "fileio/OutputBuffer.h"
#include "payrun/BankColumns.h"
#include "payrun/CsvReader.h"
#include "payrun/RosterColumns.h"
#include "payrun/RosterRow.h"
#include "payrun/RosterRun.h"

namespace {
// Far beyond what libFuzzer is given, and short of the reader's longest row
// for the results of any row.
constexpr std::size_t MaxRosterBytes = 1 << 18;

void Require(bool condition) {
    if (!condition) std::abort();
}

FileDescriptor FileHolding(std::string_view bytes) {
    FileDescriptor file(::memfd_create("roster-run", MFD_CLOEXEC));
    Require(file.Get() >= 0);
    Require(::write(file.Get(), bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()));
    Require(::lseek(file.Get(), 0, SEEK_SET) == 0);
    return file;
}

std::string Contents(int fd) {
    std::string bytes;
    Require(::lseek(fd, 0, SEEK_SET) == 0);
    char chunk[1 << 16];
    ssize_t count;
    while ((count = ::read(fd, chunk, sizeof chunk)) > 0)
        bytes.append(chunk, static_cast<std::size_t>(count));
    Require(count == 0);
    return bytes;
}

using Record = std::vector<std::string>;

// The delimiter a spreadsheet would have saved the roster with, so that a
// mutated header reaches each.
char DelimiterOf(std::string_view roster) {
    const std::string_view first = roster.substr(0, roster.find('\n'));
    for (const char delimiter : {',', ';', '\t'})
        if (first.find(delimiter) != std::string_view::npos) return delimiter;
    return ',';
}

// The cells of the carried columns that the results show: every one but
// the bank details, which only the bank file holds.
std::vector<std::string> Carried(const std::vector<std::string_view>& cells,
                                 const std::vector<RosterColumn>& columns) {
    std::vector<std::string> carried;
    for (std::size_t i = 0; i < cells.size() && i < columns.size(); ++i)
        if (columns[i].Kind == RosterColumn::Carried && !IsBankColumn(columns[i].Name))
            carried.emplace_back(cells[i]);
    return carried;
}

// The header's carried names and, of the rows that must have been paid,
// their carried cells: the rows after the header that are not blank, up to
// the line of the fault.
std::vector<Record> ExpectedRecords(std::string_view roster,
                                    const std::vector<RosterColumn>& columns, long faultLine) {
    const FileDescriptor file = FileHolding(roster);
    CsvReader reader(file.Get(), {}, DelimiterOf(roster));
    CsvReader::Result result = reader.Next();
    while (result == CsvReader::Record && IsBlankRow(reader.Cells())) result = reader.Next();
    Require(result == CsvReader::Record);
    std::vector<Record> records{Carried(reader.Cells(), columns)};
    while (reader.Next() == CsvReader::Record && reader.Line() < faultLine)
        if (!IsBlankRow(reader.Cells())) records.push_back(Carried(reader.Cells(), columns));
    return records;
}

// The records of the results, which must read as CSV to their end. A line
// before them keeps a carried name that starts like a byte-order mark from
// being taken for one.
std::vector<Record> ResultRecords(const std::string& results) {
    const FileDescriptor file = FileHolding("x\n" + results);
    CsvReader reader(file.Get(), {});
    Require(reader.Next() == CsvReader::Record);
    std::vector<Record> records;
    CsvReader::Result result;
    while ((result = reader.Next()) == CsvReader::Record)
        records.emplace_back(reader.Cells().begin(), reader.Cells().end());
    Require(result == CsvReader::End);
    return records;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > MaxRosterBytes) return 0;
    const std::string_view roster(reinterpret_cast<const char*>(data), size);
    const FileDescriptor rosterFile = FileHolding(roster);
    const FileDescriptor resultsFile = FileHolding({});

    RunSettings settings;
    settings.Delimiter = DelimiterOf(roster);
    CsvReader records(rosterFile.Get(), {}, settings.Delimiter);
    RosterRun run(records, settings, false);
    RosterOutcome outcome = run.ReadHeader();
    if (outcome.Kind != RosterOutcome::Paid) {
        Require(outcome.Kind == RosterOutcome::Empty || outcome.Kind == RosterOutcome::Bad);
        return 0;
    }
    {
        OutputBuffer out(resultsFile.Get());
        out.Append(run.ResultsHeader());
        outcome = run.PayRows(out, nullptr, TDate{1, 1, 2000}, nullptr, {}, {});
        Require(!out.Flush());
    }
    Require(outcome.Kind == RosterOutcome::Paid || outcome.Kind == RosterOutcome::Bad);

    const long faultLine =
        outcome.Kind == RosterOutcome::Paid ? std::numeric_limits<long>::max() : outcome.Line;
    const std::vector<Record> expected = ExpectedRecords(roster, run.Columns(), faultLine);
    const std::vector<Record> results = ResultRecords(Contents(resultsFile.Get()));
    Require(results.size() == expected.size());
    for (std::size_t i = 0; i < results.size(); ++i) {
        const Record& carried = expected[i];
        const Record& row = results[i];
        Require(row.size() == carried.size() + ValueCount);
        for (std::size_t j = 0; j < carried.size(); ++j) Require(row[j] == carried[j]);
        for (int slot = 0; slot < ValueCount; ++slot) {
            const std::string& cell = row[carried.size() + static_cast<std::size_t>(slot)];
            double value = 0;
            Require(i == 0 ? cell == ValueIndexName(slot) : ReadNumber(cell, value));
        }
    }
    return 0;
}
