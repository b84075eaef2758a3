#include "payrun/BankRun.h"

#include <system_error>
#include <variant>

#include "bankfile/BankDays.h"
#include "fileio/SmallFile.h"

namespace {
// A config is a dozen short lines; anything far larger is no config.
constexpr std::size_t MostConfigBytes = std::size_t{1} << 16;

void AppendTwoDigits(std::string& text, int value) {
    text += static_cast<char>('0' + value / 10 % 10);
    text += static_cast<char>('0' + value % 10);
}
}  // namespace

std::optional<RunOutcome> ReadBankConfig(const std::string& path, AchConfig& config) {
    std::string text;
    return ReadBankConfigFile(path, text, config);
}

std::optional<RunOutcome> ReadBankConfigFile(const std::string& path, std::string& text,
                                             AchConfig& config) {
    RunOutcome outcome;
    outcome.Kind = RunOutcome::BankConfigFault;
    outcome.Path = path;
    if ((outcome.Error = ReadSmallFile(path, MostConfigBytes, text))) return outcome;
    return ReadBankConfigText(text, path, config);
}

std::optional<RunOutcome> ReadBankConfigText(std::string_view text, const std::string& name,
                                             AchConfig& config) {
    RunOutcome outcome;
    outcome.Kind = RunOutcome::BankConfigFault;
    outcome.Path = name;
    auto read = ReadAchConfig(text);
    if (auto* fault = std::get_if<AchConfigFault>(&read)) {
        outcome.Line = fault->Line;
        outcome.What = fault->Key + " " + fault->What;
        return outcome;
    }
    config = std::move(std::get<AchConfig>(read));
    return std::nullopt;
}

BankDate BankDateOf(const TDate& date) { return {date.Year, date.Month, date.Day}; }

std::string IsoDateText(const BankDate& date) {
    std::string text = std::to_string(date.Year);
    text += '-';
    AppendTwoDigits(text, date.Month);
    text += '-';
    AppendTwoDigits(text, date.Day);
    return text;
}

std::optional<std::string> EffectiveDateProblem(const TDate& date, const BankTime& created) {
    const BankDate effective = BankDateOf(date);
    const std::string named =
        "the pay date " + IsoDateText(effective) + ", the bank file's effective entry date, ";
    const int weekday = DayOfWeek(effective);
    if (weekday == 0 || weekday == 6)
        return named + "is a " + (weekday == 0 ? "Sunday" : "Saturday") +
               ", when banks settle nothing";
    if (IsFedHoliday(effective))
        return named + "is a Federal Reserve holiday, when banks settle nothing";
    if (effective < created.Date)
        return named + "is before the file is made, on " + IsoDateText(created.Date);
    return std::nullopt;
}
