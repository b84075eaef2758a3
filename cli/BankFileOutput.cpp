#include "cli/BankFileOutput.h"

#include <ctime>

#include "payrun/MessageText.h"

namespace {
BankTime Now() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday}, local.tm_hour, local.tm_min};
}
}  // namespace

BankFileOutput BankFileOf(const Invocation& invocation) {
    BankFileOutput output;
    output.Path = *invocation.Ach;
    output.ConfigPath = invocation.AchConfig.value_or("");
    output.Created = invocation.AchCreated.value_or(Now());
    output.Modifier = invocation.AchFileId;
    output.Prenote = invocation.AchPrenote;
    return output;
}

std::string BankConfigFaultText(const RunOutcome& outcome) {
    if (outcome.Error)
        return "cannot read the bank file's config " + Quoted(outcome.Path) + ": " +
               outcome.Error.message();
    const std::string at = outcome.Line > 0 ? ":" + std::to_string(outcome.Line) : "";
    return Escaped(outcome.Path) + at + ": " + outcome.What;
}
