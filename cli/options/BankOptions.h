#pragma once
// The bank file's options, which batch and book week pay share: --ach
// FILE, --ach-config CONFIG, --ach-file-id X, --ach-created
// YYYY-MM-DDTHH:MM and --ach-prenote, the rules between them, and their
// help.

#include <string>
#include <vector>

#include "cli/options/CommandTable.h"

// A command's option entries `rules` with the bank options after them.
std::vector<OptionRule> WithBankOptions(std::vector<OptionRule> rules);

// Why the bank options given cannot go together, if they cannot; `kept`
// for a command on a book, which names each employee by its key without
// --key and may keep the config itself.
Problem BankChoices(const ArgumentReading& reading, bool kept);

// The options' lines of a command's help.
std::string BankOptionsHelp();
