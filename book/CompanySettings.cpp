#include "book/CompanySettings.h"

#include <variant>

#include "bankfile/AchConfig.h"
#include "book/SqlStatement.h"
#include "journal/AccountsFile.h"

namespace {
std::optional<std::string> OptionalText(const SqlStatement& statement, int column) {
    if (statement.IsNull(column)) return std::nullopt;
    return statement.Text(column);
}

// Why the book cannot keep `changes`, in the reader's words.
std::optional<std::string> Refusal(const CompanySettings& changes) {
    if (changes.BankConfig) {
        const auto read = ReadAchConfig(*changes.BankConfig);
        if (const auto* fault = std::get_if<AchConfigFault>(&read))
            return "the bank file's config: " + fault->Key + " " + fault->What;
    }
    if (changes.Accounts && ReadAccounts(*changes.Accounts).Kind != AccountsRead::Read)
        return std::string("the journal's accounts are no accounts file");
    return std::nullopt;
}

void BindOptional(SqlStatement& statement, int index, const std::optional<std::string>& text) {
    if (text)
        statement.BindText(index, *text);
    else
        statement.BindNull(index);
}

// The settings as one text for the log of changes.
std::string LoggedText(const CompanySettings& settings) {
    std::string text =
        settings.BankConfig.value_or("") + "\n---\n" + settings.Accounts.value_or("") + "\n---\n";
    if (settings.Format) text += JournalFormatName(*settings.Format);
    return text;
}

BookError Store(Book& book, const CompanySettings& kept) {
    SqlStatement store(book.Db(),
                       "INSERT OR REPLACE INTO company_settings"
                       "(id, bank_config, accounts, journal_format) VALUES (1, ?, ?, ?)");
    BindOptional(store, 1, kept.BankConfig);
    BindOptional(store, 2, kept.Accounts);
    if (kept.Format)
        store.BindText(3, JournalFormatName(*kept.Format));
    else
        store.BindNull(3);
    const int result = store.Run();
    return result == SQLITE_DONE ? BookError{} : SqlError(book.Db(), result);
}
}  // namespace

BookError ReadCompanySettings(const Book& book, CompanySettings& settings) {
    settings = {};
    if (!HasTable(book.Db(), "company_settings")) return {};
    SqlStatement read(book.Db(),
                      "SELECT bank_config, accounts, journal_format FROM company_settings");
    const int result = read.Step();
    if (result == SQLITE_DONE) return {};
    if (result != SQLITE_ROW) return SqlError(book.Db(), result);
    settings.BankConfig = OptionalText(read, 0);
    settings.Accounts = OptionalText(read, 1);
    if (const std::optional<std::string> format = OptionalText(read, 2))
        settings.Format = JournalFormatNamed(*format);
    return {};
}

BookError KeepCompanySettings(Book& book, const CompanySettings& changes) {
    if (std::optional<std::string> refusal = Refusal(changes))
        return BookError{BookError::Refused, std::move(*refusal), {}};
    return book.Change([&book, &changes]() -> BookError {
        CompanySettings kept;
        if (BookError error = ReadCompanySettings(book, kept)) return error;
        const std::string old = LoggedText(kept);
        if (changes.BankConfig) kept.BankConfig = changes.BankConfig;
        if (changes.Accounts) kept.Accounts = changes.Accounts;
        if (changes.Format) kept.Format = changes.Format;
        if (BookError error = Store(book, kept)) return error;
        return book.Log("company settings", old, LoggedText(kept));
    });
}
