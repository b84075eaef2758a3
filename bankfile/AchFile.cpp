#include "bankfile/AchFile.h"

#include <charconv>

namespace {
constexpr std::size_t RecordLength = 94;
constexpr std::size_t BlockingFactor = 10;
constexpr std::uint64_t HashModulus = 10000000000;
constexpr std::int64_t MostTotalCents = 999999999999;
constexpr std::size_t MostEntries = 999999;

// `value` in `width` digits, zeros in front.
std::string Digits(std::uint64_t value, std::size_t width) {
    char buffer[24];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    std::string text(buffer, end);
    return std::string(width > text.size() ? width - text.size() : 0, '0') + text;
}

// `text` left-justified in `width`, blanks after it.
std::string Left(std::string_view text, std::size_t width) {
    std::string field(text.substr(0, width));
    field.append(width - field.size(), ' ');
    return field;
}

std::string Yymmdd(const BankDate& date) {
    return Digits(static_cast<std::uint64_t>(date.Year % 100), 2) +
           Digits(static_cast<std::uint64_t>(date.Month), 2) +
           Digits(static_cast<std::uint64_t>(date.Day), 2);
}

int TransactionCode(AccountType type, bool prenote) {
    const int credit = type == AccountType::Checking ? 22 : 32;
    return prenote ? credit + 1 : credit;
}
}  // namespace

bool IsFileIdModifier(char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

AchFile::AchFile(const AchConfig& config, const AchHeader& header)
    : config_(config), header_(header) {
    const BankTime& created = header.Created;
    records_ = "101" + config.ImmediateDestination + config.ImmediateOrigin + Yymmdd(created.Date) +
               Digits(static_cast<std::uint64_t>(created.Hour), 2) +
               Digits(static_cast<std::uint64_t>(created.Minute), 2) + header.Modifier + "094101" +
               Left(config.ImmediateDestinationName, 23) + Left(config.ImmediateOriginName, 23) +
               Left("", 8);
    EndRecord(records_);
    records_ += "5220" + Left(config.CompanyName, 16) + Left("", 20) + config.CompanyId + "PPD" +
                Left(config.EntryDescription, 10) + Left("", 6) + Yymmdd(header.Effective) +
                Left("", 3) + "1" + config.Odfi + Digits(1, 7);
    EndRecord(records_);
}

bool AchFile::Add(const AchEntry& entry) {
    const std::int64_t cents = header_.Prenote ? 0 : entry.Cents;
    if (entries_ == MostEntries || cents > MostTotalCents - totalCredit_) return false;
    ++entries_;
    totalCredit_ += cents;
    std::uint64_t rdfi = 0;
    std::from_chars(entry.Routing.data(), entry.Routing.data() + 8, rdfi);
    entryHash_ = (entryHash_ + rdfi) % HashModulus;
    records_ += '6';
    records_ += Digits(static_cast<std::uint64_t>(TransactionCode(entry.Type, header_.Prenote)), 2);
    records_ += entry.Routing;
    records_ += Left(entry.Account, 17);
    records_ += Digits(static_cast<std::uint64_t>(cents), 10);
    records_ += Left(entry.Id, AchIdWidth);
    records_ += Left(entry.Name, AchNameWidth);
    records_ += "  0";
    records_ += config_.Odfi;
    records_ += Digits(entries_, 7);
    EndRecord(records_);
    return true;
}

std::string AchFile::Text() const {
    const std::string count = Digits(entries_, 6);
    const std::string hash = Digits(entryHash_, 10);
    const std::string credit = Digits(static_cast<std::uint64_t>(totalCredit_), 12);
    std::string text = records_;
    text += "8220" + count + hash + Digits(0, 12) + credit + config_.CompanyId + Left("", 19) +
            Left("", 6) + config_.Odfi + Digits(1, 7);
    EndRecord(text);
    const std::size_t records = entries_ + 4;
    const std::size_t blocks = (records + BlockingFactor - 1) / BlockingFactor;
    text += "9" + Digits(1, 6) + Digits(blocks, 6) + Digits(entries_, 8) + hash + Digits(0, 12) +
            credit + Left("", 39);
    EndRecord(text);
    for (std::size_t padding = records; padding < blocks * BlockingFactor; ++padding) {
        text.append(RecordLength, '9');
        EndRecord(text);
    }
    return text;
}

void AchFile::EndRecord(std::string& text) const { text += config_.CrLf ? "\r\n" : "\n"; }
