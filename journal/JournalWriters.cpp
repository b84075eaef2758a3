#include "journal/JournalWriters.h"

#include <charconv>
#include <cstdint>

#include "journal/CsvText.h"
#include "text/FixedText.h"

namespace {
constexpr const char* GnuCashHeader =
    "Date,Transaction ID,Number,Description,Notes,Commodity/Currency,Void Reason,Action,Memo,"
    "Full Account Name,Account Name,Amount With Sym,Amount Num.,Reconcile,Reconcile Date,"
    "Rate/Price\n";

const std::string& AccountOf(const JournalAccounts& accounts, const JournalSplit& split) {
    return accounts[static_cast<std::size_t>(split.Line)];
}

// The last part of an account's full name, as GnuCash names it alone.
std::string_view LeafName(std::string_view account) {
    const std::size_t colon = account.rfind(':');
    return colon == std::string_view::npos ? account : account.substr(colon + 1);
}

void AppendCsvSplit(std::string& text, const JournalSplit& split, const JournalAccounts& accounts,
                    std::string_view payDate) {
    text += payDate;
    text += ',';
    AppendCsvText(text, AccountOf(accounts, split));
    text += ',';
    if (split.Debit != 0) text += CentsText(split.Debit);
    text += ',';
    if (split.Credit != 0) text += CentsText(split.Credit);
    text += ',';
    AppendCsvText(text, split.Memo);
    text += '\n';
}

void AppendGnuCashSplit(std::string& text, const JournalSplit& split,
                        const JournalAccounts& accounts, std::string_view payDate) {
    const std::string& account = AccountOf(accounts, split);
    const std::string date(payDate);
    text += date + ",payroll-" + date + ",,Payroll " + date + ",,,,,";
    AppendCsvText(text, split.Memo);
    text += ',';
    AppendCsvText(text, account);
    text += ',';
    AppendCsvText(text, LeafName(account));
    text += ",,";
    text += CentsText(split.Debit != 0 ? split.Debit : -split.Credit);
    text += ",n,,1\n";
}
}  // namespace

std::string JournalText(const std::vector<JournalSplit>& entry, const JournalAccounts& accounts,
                        std::string_view payDate, JournalFormat format) {
    std::string text =
        format == JournalFormat::Csv ? "Date,Account,Debit,Credit,Memo\n" : GnuCashHeader;
    for (const JournalSplit& split : entry) {
        if (format == JournalFormat::Csv)
            AppendCsvSplit(text, split, accounts, payDate);
        else
            AppendGnuCashSplit(text, split, accounts, payDate);
    }
    return text;
}

const char* JournalFormatName(JournalFormat format) {
    return format == JournalFormat::GnuCash ? "gnucash" : "csv";
}

std::optional<JournalFormat> JournalFormatNamed(std::string_view name) {
    if (name == "csv") return JournalFormat::Csv;
    if (name == "gnucash") return JournalFormat::GnuCash;
    return std::nullopt;
}
