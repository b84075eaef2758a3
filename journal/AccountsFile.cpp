#include "journal/AccountsFile.h"

#include <vector>

#include "journal/CsvText.h"
#include "text/Blanks.h"

namespace {
AccountsRead Refused(enum AccountsRead::Kind kind, long line, std::string_view name = {}) {
    AccountsRead read;
    read.Kind = kind;
    read.Line = line;
    read.Name = std::string(name);
    return read;
}

std::string_view Cell(const CsvRecord& record, std::size_t index) {
    return index < record.Cells.size() ? TrimmedCell(record.Cells[index]) : std::string_view{};
}

bool IsHeader(const CsvRecord& record) {
    return record.Cells.size() == 2 && Cell(record, 0) == "Line" && Cell(record, 1) == "Account";
}

// Takes one record's account into `read`; false with `read` saying why not.
bool TakeRecord(const CsvRecord& record, AccountsRead& read,
                std::array<long, JournalLineCount>& seenAt) {
    if (record.Cells.size() != 2) {
        read = Refused(AccountsRead::WrongCells, record.Line);
        read.Cells = record.Cells.size();
        return false;
    }
    const std::string_view name = Cell(record, 0);
    const std::optional<JournalLine> line = JournalLineNamed(name);
    if (!line) {
        read = Refused(AccountsRead::UnknownLine, record.Line, name);
        return false;
    }
    const auto index = static_cast<std::size_t>(*line);
    if (seenAt[index] != 0) {
        read = Refused(AccountsRead::RepeatedLine, record.Line, name);
        read.FirstLine = seenAt[index];
        return false;
    }
    const std::string_view account = Cell(record, 1);
    if (account.empty()) {
        read = Refused(AccountsRead::EmptyAccount, record.Line, name);
        return false;
    }
    seenAt[index] = record.Line;
    read.Accounts[index] = std::string(account);
    return true;
}
}  // namespace

AccountsRead ReadAccounts(std::string_view text) {
    std::vector<CsvRecord> records;
    long brokenAt = 0;
    if (!SplitCsvRecords(text, records, brokenAt))
        return Refused(AccountsRead::BrokenQuote, brokenAt);
    if (records.empty() || !IsHeader(records.front()))
        return Refused(AccountsRead::WrongHeader, records.empty() ? 1 : records.front().Line);
    AccountsRead read;
    std::array<long, JournalLineCount> seenAt{};
    for (std::size_t i = 1; i < records.size(); ++i)
        if (!TakeRecord(records[i], read, seenAt)) return read;
    for (std::size_t i = 0; i < JournalLineCount; ++i)
        if (seenAt[i] == 0)
            return Refused(AccountsRead::MissingLine, 0,
                           JournalLineName(static_cast<JournalLine>(i)));
    return read;
}
