#include "cli/options/BankOptions.h"

#include <charconv>

#include "bankfile/AchFile.h"
#include "cli/Messages.h"
#include "cli/options/FieldSetters.h"
#include "payrun/PayDate.h"

namespace {
Problem SetFileId(ArgumentReading& reading, const std::string& value) {
    if (value.size() != 1 || !IsFileIdModifier(value[0]))
        return "--ach-file-id " + Quoted(value) +
               " is not one upper-case letter or digit (A for the day's first file)";
    reading.Request.AchFileId = value[0];
    return std::nullopt;
}

// Two digits of `text` at `at`, at most `most`.
bool ReadTwoDigits(const std::string& text, std::size_t at, int most, int& value) {
    const char* const first = text.data() + at;
    const auto [end, error] = std::from_chars(first, first + 2, value);
    return error == std::errc() && end == first + 2 && value <= most;
}

Problem SetCreated(ArgumentReading& reading, const std::string& value) {
    Problem bad = "--ach-created " + Quoted(value) +
                  " is not a time written YYYY-MM-DDTHH:MM (2026-12-16T09:30)";
    const std::size_t at = value.find('T');
    TDate date{};
    BankTime created;
    if (at == std::string::npos || value.size() != at + 6 || value[at + 3] != ':' ||
        ReadPayDate(std::string_view(value).substr(0, at), date) ||
        !ReadTwoDigits(value, at + 1, 23, created.Hour) ||
        !ReadTwoDigits(value, at + 4, 59, created.Minute))
        return bad;
    created.Date = {date.Year, date.Month, date.Day};
    reading.Request.AchCreated = created;
    return std::nullopt;
}
}  // namespace

std::vector<OptionRule> WithBankOptions(std::vector<OptionRule> rules) {
    rules.insert(
        rules.end(),
        {{0, "ach", Takes::Value, Repeat::Never, KeepValue<&Invocation::Ach>},
         {0, "ach-config", Takes::Value, Repeat::Never, KeepValue<&Invocation::AchConfig>},
         {0, "ach-file-id", Takes::Value, Repeat::Never, SetFileId},
         {0, "ach-created", Takes::Value, Repeat::Never, SetCreated},
         {0, "ach-prenote", Takes::NoValue, Repeat::Allowed, RaiseFlag<&Invocation::AchPrenote>}});
    return rules;
}

Problem BankChoices(const ArgumentReading& reading, bool kept) {
    const Invocation& invocation = reading.Request;
    if (!invocation.Ach) {
        for (const char* option :
             {"--ach-config", "--ach-file-id", "--ach-created", "--ach-prenote"})
            if (reading.Given(option)) return std::string(option) + " needs --ach";
        return std::nullopt;
    }
    if (invocation.Check) return "--check writes nothing: --ach cannot go with it";
    if (*invocation.Ach == "-")
        return "--ach writes bank details to a file of mode 0600, never to standard output";
    if (!invocation.AchConfig && !kept)
        return "--ach needs --ach-config CONFIG, the originator's settings of the bank file";
    if (!kept && !invocation.Key)
        return "--ach needs --key: the bank file names each employee by their key";
    return std::nullopt;
}

std::string BankOptionsHelp() {
    return "  --ach FILE      writes the bank's direct-deposit file (NACHA, PPD) to FILE,\n"
           "                  mode 0600, with the other outputs: a credit of each row's\n"
           "                  NetPay as the register prints it, to the account of its\n"
           "                  RoutingNumber (9 digits with their check digit), AccountNumber\n"
           "                  (1 to 17 digits or letters; blanks and hyphens dropped) and\n"
           "                  AccountType (checking or savings, in any case), named by its\n"
           "                  key (at most 15 characters) and its Name (upper-case ASCII,\n"
           "                  cut to 22), effective on the --date, which must be a bank\n"
           "                  day and not before the file is made. A bad bank detail stops\n"
           "                  the run at its row; a row without bank details (paid by\n"
           "                  cheque) or with a NetPay of 0 or less is left out and named\n"
           "                  on standard error. These three columns feed no input and\n"
           "                  stand in no results, register, report or file name; messages\n"
           "                  show an account only as ****6789\n"
           "  --ach-config CONFIG\n"
           "                  the originator's settings, key = value lines (see the man\n"
           "                  page): immediate_destination, immediate_destination_name,\n"
           "                  immediate_origin, immediate_origin_name, company_name (at\n"
           "                  most 16), company_id (10), odfi (8 digits), and optionally\n"
           "                  entry_description (PAYROLL) and line_ends (lf or crlf); a key\n"
           "                  unknown, twice, missing or malformed stops the run\n"
           "  --ach-file-id X the file id modifier, one upper-case letter or digit: A\n"
           "                  (the default) for the day's first file, B for the next\n"
           "  --ach-created YYYY-MM-DDTHH:MM\n"
           "                  the file's creation time, instead of now\n"
           "  --ach-prenote   zero-dollar prenotes that test every account with bank\n"
           "                  details, instead of credits. A file holds one or the other,\n"
           "                  so a prenote and a live credit to one account never go in\n"
           "                  one file. For a book, the prenotes cover only the accounts\n"
           "                  first seen since the last prenote (an account changed is\n"
           "                  first seen again), each of the others named on standard\n"
           "                  error, and the book keeps the accounts tested once the file\n"
           "                  is written. Prenotes with no entry are refused (status 2)\n"
           "                  and nothing is written. Live credits wait until the third\n"
           "                  banking day after the prenote settles\n";
}
