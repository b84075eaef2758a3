#include "cli/AccountsInput.h"

#include <system_error>

#include "cli/ExitStatus.h"
#include "cli/Messages.h"
#include "fileio/SmallFile.h"

namespace {
// Far beyond nine lines of accounts, and short of a device that never ends.
constexpr std::size_t LargestAccountsFile = std::size_t{1} << 20;

std::string ProblemOf(const AccountsRead& read) {
    switch (read.Kind) {
        case AccountsRead::Read:
            return {};
        case AccountsRead::BrokenQuote:
            return "a quote is left open, or more than a comma follows its closing quote";
        case AccountsRead::WrongHeader:
            return "the header must read Line,Account";
        case AccountsRead::WrongCells:
            return "a record holds two cells, a line and its account, not " +
                   std::to_string(read.Cells);
        case AccountsRead::UnknownLine:
            return "unknown line " + Quoted(read.Name) + " (the lines are " + JournalLineNames() +
                   ")";
        case AccountsRead::RepeatedLine:
            return "the line " + Quoted(read.Name) + " again, given at line " +
                   std::to_string(read.FirstLine) + " already";
        case AccountsRead::EmptyAccount:
            return "the line " + Quoted(read.Name) + " has no account";
        case AccountsRead::MissingLine:
            return "no account for the line " + Quoted(read.Name);
    }
    return {};
}
}  // namespace

std::string AccountsProblemText(const std::string& path, const AccountsRead& read) {
    std::string text = Escaped(path);
    if (read.Line > 0) text += ":" + std::to_string(read.Line);
    return text + ": " + ProblemOf(read);
}

int ReadAccountsFile(const std::string& path, JournalAccounts& accounts) {
    std::string text;
    return ReadAccountsFileText(path, text, accounts);
}

int ReadAccountsFileText(const std::string& path, std::string& text, JournalAccounts& accounts) {
    if (const std::error_code error = ReadSmallFile(path, LargestAccountsFile, text)) {
        SayError(CannotRead(path, error));
        return ExitFailure;
    }
    AccountsRead read = ReadAccounts(text);
    if (read.Kind != AccountsRead::Read) {
        SayError(AccountsProblemText(path, read));
        return ExitUsage;
    }
    accounts = std::move(read.Accounts);
    return ExitSuccess;
}
