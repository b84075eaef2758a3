// book settings: the company's bank file config, journal accounts and
// journal format, read and checked as batch reads them, then kept in the
// book; without options, what the book keeps, printed back.

#include <string>

#include "book/CompanySettings.h"
#include "cli/AccountsInput.h"
#include "cli/BankFileOutput.h"
#include "cli/BookWords.h"
#include "cli/Commands.h"
#include "cli/ExitStatus.h"
#include "cli/Messages.h"
#include "cli/StandardOutput.h"
#include "payrun/BankRun.h"

namespace {
// The settings the command line gives, read and checked; the exit status
// when one cannot be, said.
int ReadGiven(const Invocation& invocation, CompanySettings& given) {
    if (invocation.AchConfig) {
        AchConfig config;
        std::string& text = given.BankConfig.emplace();
        if (const std::optional<RunOutcome> refused =
                ReadBankConfigFile(*invocation.AchConfig, text, config)) {
            SayError(BankConfigFaultText(*refused));
            return refused->Error ? ExitFailure : ExitUsage;
        }
    }
    if (invocation.Accounts) {
        JournalAccounts accounts;
        if (const int status =
                ReadAccountsFileText(*invocation.Accounts, given.Accounts.emplace(), accounts))
            return status;
    }
    given.Format = invocation.JournalLayout;
    return ExitSuccess;
}

void AppendSection(std::string& out, const char* name, const std::optional<std::string>& text) {
    out += std::string("[") + name + "]\n";
    if (!text) return;
    out += *text;
    if (!text->empty() && text->back() != '\n') out += '\n';
}

std::string SettingsText(const CompanySettings& kept) {
    std::string out;
    AppendSection(out, "bank file config", kept.BankConfig);
    AppendSection(out, "accounts", kept.Accounts);
    const std::optional<std::string> format =
        kept.Format ? std::optional<std::string>(JournalFormatName(*kept.Format)) : std::nullopt;
    AppendSection(out, "journal format", format);
    return out;
}
}  // namespace

int RunBookSettings(const Invocation& invocation) {
    const bool changing = invocation.AchConfig || invocation.Accounts || invocation.JournalLayout;
    const std::unique_ptr<Book> book =
        OpenBookSaying(*invocation.File, changing ? BookAccess::Write : BookAccess::Read);
    if (!book) return ExitFailure;
    if (!changing) {
        CompanySettings kept;
        if (const BookError error = ReadCompanySettings(*book, kept))
            return SayBookError(error, book->Path());
        WriteStandardOutput(SettingsText(kept));
        return ExitSuccess;
    }
    CompanySettings given;
    if (const int status = ReadGiven(invocation, given)) return status;
    if (const BookError error = KeepCompanySettings(*book, given))
        return SayBookError(error, book->Path());
    return ExitSuccess;
}
