#include "cli/Arguments.h"

#include <cstddef>
#include <utility>

#include "cli/CommandLine.h"
#include "cli/Messages.h"
#include "cli/options/CommandTable.h"

namespace {
// The table's options as getopt_long is given them: each known by its
// letter, or by a number past every letter.
std::vector<KnownOption> SpellingsOf(const CommandTable& table) {
    std::vector<KnownOption> spellings;
    int nextId = 256;
    for (const OptionRule& rule : table.Options)
        spellings.push_back({rule.Short ? rule.Short : nextId++, rule.Short, rule.Long,
                             rule.Argument == Takes::Value});
    return spellings;
}

Problem TakeOption(const OptionRule& rule, const KnownOption& spelling, const std::string& value,
                   ArgumentReading& reading) {
    std::string name = OptionName(spelling);
    if (rule.Repetition == Repeat::Never && reading.Given(name)) return name + " is given twice";
    reading.OptionsGiven.push_back(std::move(name));
    return rule.Set(reading, value);
}

// Reads the command's arguments, `arguments` from index `first` on, in
// order: the first fault found, or -h, ends the reading.
Problem ReadCommand(const CommandTable& table, const std::vector<std::string>& arguments,
                    std::size_t first, Invocation& invocation) {
    const std::vector<KnownOption> spellings = SpellingsOf(table);
    const CommandLine line = ReadCommandLine(arguments, first, spellings, false);
    ArgumentReading reading{invocation, {}, 0};
    for (const CommandLineWord& word : line.Words) {
        Problem problem;
        if (word.Option) {
            const OptionRule& rule = table.Options[word.Option - spellings.data()];
            problem = TakeOption(rule, *word.Option, word.Text, reading);
        } else {
            ++reading.OperandCount;
            problem = table.Operand(reading, word.Text);
        }
        if (invocation.Help) return std::nullopt;
        if (problem) return problem;
    }
    if (line.Error) return line.Error;
    return table.Complete ? table.Complete(reading) : std::nullopt;
}
}  // namespace

ParsedArguments ParseArguments(const std::vector<std::string>& arguments) {
    ParsedArguments parsed;
    Invocation& invocation = parsed.Request;
    const CommandTable& tool = ToolOptions();
    const std::vector<KnownOption> spellings = SpellingsOf(tool);
    const CommandLine line = ReadCommandLine(arguments, 0, spellings, true);
    // The first of -h and --version is what the tool does.
    if (!line.Words.empty()) {
        ArgumentReading reading{invocation, {}, 0};
        const CommandLineWord& word = line.Words.front();
        tool.Options[word.Option - spellings.data()].Set(reading, word.Text);
        return parsed;
    }
    if (line.Error) {
        parsed.Error = line.Error;
        return parsed;
    }
    if (line.Rest == arguments.size()) {
        parsed.Error = "no command given";
        return parsed;
    }
    const std::string& name = arguments[line.Rest];
    std::size_t words = 0;
    const CommandTable* command = CommandAt(arguments, line.Rest, words);
    if (!command) {
        parsed.Error = "unknown command " + Quoted(name);
        return parsed;
    }
    invocation.Subcommand = command->Id;
    parsed.Error = ReadCommand(*command, arguments, line.Rest + words, invocation);
    return parsed;
}
