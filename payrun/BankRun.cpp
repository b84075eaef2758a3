#include "payrun/BankRun.h"

#include <system_error>
#include <variant>

#include "bankfile/BankDays.h"
#include "fileio/SmallFile.h"
#include "payrun/PayDate.h"

namespace {
// A config is a dozen short lines; anything far larger is no config.
constexpr std::size_t MostConfigBytes = std::size_t{1} << 16;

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

std::optional<std::string> EffectiveDateProblem(const TDate& date, const BankTime& created) {
    const BankDate effective = BankDateOf(date);
    const std::string named =
        "the pay date " + PayDateText(date) + ", the bank file's effective entry date, ";
    const int weekday = DayOfWeek(effective);
    if (weekday == 0 || weekday == 6)
        return named + "is a " + (weekday == 0 ? "Sunday" : "Saturday") +
               ", when banks settle nothing";
    if (IsFedHoliday(effective))
        return named + "is a Federal Reserve holiday, when banks settle nothing";
    if (effective < created.Date)
        return named + "is before the file is made, on " +
               PayDateText(TDate{created.Date.Day, created.Date.Month, created.Date.Year});
    return std::nullopt;
}
