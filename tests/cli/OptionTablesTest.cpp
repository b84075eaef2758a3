// Each command's table against its help: an option a command takes is one
// its help describes.

#include <gtest/gtest.h>

#include <cctype>
#include <cstddef>
#include <string>
#include <vector>

#include "cli/options/CommandTable.h"

namespace {
// `help` names `option` as a word of its own: "--pdf" is not in "--pdf-each".
bool Names(const std::string& help, const std::string& option) {
    for (std::size_t at = help.find(option); at != std::string::npos;
         at = help.find(option, at + 1)) {
        const std::size_t end = at + option.size();
        const bool startsWord = at == 0 || help[at - 1] == ' ' || help[at - 1] == '\n';
        const bool endsWord =
            end == help.size() ||
            (help[end] != '-' && !std::isalpha(static_cast<unsigned char>(help[end])));
        if (startsWord && endsWord) return true;
    }
    return false;
}

TEST(OptionTables, EveryOptionIsInItsCommandsHelp) {
    for (const Command command : {Command::None, Command::Calc, Command::Show, Command::Diff,
                                  Command::Batch, Command::Report}) {
        const CommandTable& table = OptionsOf(command);
        const std::string help = table.Help();
        const std::string name = table.Name ? table.Name : "quorvel-cli";
        for (const OptionRule& option : table.Options) {
            std::vector<std::string> spellings;
            if (option.Long) spellings.push_back(std::string("--") + option.Long);
            if (option.Short) spellings.push_back(std::string{'-', option.Short});
            for (const std::string& spelling : spellings)
                EXPECT_TRUE(Names(help, spelling)) << name << " " << spelling;
        }
    }
}
}  // namespace
