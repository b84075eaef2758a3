#include "cli/HelpText.h"

#include "cli/options/CommandTable.h"

std::string HelpText(Command command) { return OptionsOf(command).Help(); }

std::string VersionText() { return "quorvel-cli " QUORVEL_VERSION "\n"; }

std::string ProgramVersion() { return QUORVEL_VERSION; }

std::string UsageLine(Command command) { return OptionsOf(command).Usage; }
