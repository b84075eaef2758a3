#pragma once
// What a run checks before it pays a row into a bank file: the
// originator's config, read from its file, and the pay date as the file's
// effective entry date.
//
//   config file or text ─▶ ReadBankConfig ─▶ AchConfig, or the outcome refusing it
//   plan's date ─▶ EffectiveDateProblem ─▶ allowed, or why not

#include <optional>
#include <string>
#include <string_view>

#include "bankfile/AchConfig.h"
#include "bankfile/BankDate.h"
#include "payrun/RunOutcome.h"
#include "report/Report.h"

// Reads the config at `path` into `config`; the outcome that refuses it,
// BankConfigFault, if it cannot be read or is refused.
std::optional<RunOutcome> ReadBankConfig(const std::string& path, AchConfig& config);
// The same, keeping the config's `text` as read, for a book to keep it.
std::optional<RunOutcome> ReadBankConfigFile(const std::string& path, std::string& text,
                                             AchConfig& config);
// Reads the config `text`, named `name`, into `config`, as ReadBankConfig
// reads a file's.
std::optional<RunOutcome> ReadBankConfigText(std::string_view text, const std::string& name,
                                             AchConfig& config);

BankDate BankDateOf(const TDate& date);

// Why the pay `date` cannot be the effective entry date of a file created
// at `created`: a weekend, a Federal Reserve holiday or a day before it.
std::optional<std::string> EffectiveDateProblem(const TDate& date, const BankTime& created);
