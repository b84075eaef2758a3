#include "cli/Arguments.h"

#include <charconv>
#include <cstddef>
#include <iterator>

#include "cli/Messages.h"
#include "engine/ParseValue.h"
#include "engine/ValueTable.h"
#include "report/CommentBuffer.h"
#include "text/CharacterClasses.h"
#include "text/Utf8.h"

namespace {
bool IsHelp(const std::string& argument) { return argument == "-h" || argument == "--help"; }

bool IsOption(const std::string& argument) { return argument.size() > 1 && argument[0] == '-'; }

bool IsNameCharacter(char c, bool first) {
    return IsLetter(c) || c == '_' || (!first && IsDigit(c));
}

// NAME=VALUE when the part before the first '=' is a name; anything else,
// "./a=b" for instance, is a file path.
bool IsAssignment(const std::string& argument, std::size_t* equals) {
    *equals = argument.find('=');
    if (*equals == std::string::npos || *equals == 0) return false;
    for (std::size_t i = 0; i < *equals; ++i)
        if (!IsNameCharacter(argument[i], i == 0)) return false;
    return true;
}

class Parser {
  public:
    Parser(const std::vector<std::string>& arguments, Invocation& invocation)
        : arguments_(arguments), invocation_(invocation) {}

    std::string Calc() {
        while (More()) {
            const std::string& argument = Next();
            std::size_t equals = 0;
            if (IsHelp(argument)) return Help();
            if (argument == "-o") {
                if (std::string error = Value("-o", invocation_.Output); !error.empty())
                    return error;
            } else if (argument == "--format") {
                if (std::string error = Format(); !error.empty()) return error;
            } else if (IsOption(argument)) {
                return "unknown option " + Quoted(argument);
            } else if (IsAssignment(argument, &equals)) {
                const std::string name = argument.substr(0, equals);
                const int slot = ValueIndexFromName(name.c_str());
                if (slot < 0)
                    return "unknown value name " + Quoted(name) +
                           " (\"quorvel-cli calc --help\" lists the names)";
                invocation_.Assignments.push_back(
                    {slot, ParseValue(std::string_view(argument).substr(equals + 1))});
            } else if (std::string error = File(argument); !error.empty()) {
                return error;
            }
        }
        return {};
    }

    std::string Show() {
        while (More()) {
            const std::string& argument = Next();
            std::string error;
            if (IsHelp(argument)) return Help();
            if (argument == "--format")
                error = Format();
            else if (IsOption(argument))
                error = "unknown option " + Quoted(argument);
            else
                error = File(argument);
            if (!error.empty()) return error;
        }
        return invocation_.File ? std::string() : "show needs a pay FILE";
    }

    std::string Diff() {
        std::vector<std::string> files;
        while (More()) {
            const std::string& argument = Next();
            if (IsHelp(argument)) return Help();
            if (IsOption(argument)) return "unknown option " + Quoted(argument);
            files.push_back(argument);
        }
        if (files.size() != 2) return "diff needs two pay files, A and B";
        invocation_.File = files[0];
        invocation_.OtherFile = files[1];
        return {};
    }

    std::string Batch() {
        std::optional<std::string> comment;
        while (More()) {
            const std::string& argument = Next();
            std::string error;
            if (IsHelp(argument)) return Help();
            if (argument == "-o")
                error = Value("-o", invocation_.Output);
            else if (argument == "--pdf")
                error = Value("--pdf", invocation_.Pdf);
            else if (argument == "--comment")
                error = Value("--comment", comment);
            else if (IsOption(argument))
                error = "unknown option " + Quoted(argument);
            else if (invocation_.File)
                error = "only one ROSTER can be given, not " + Quoted(*invocation_.File) + " and " +
                        Quoted(argument);
            else
                invocation_.File = argument;
            if (!error.empty()) return error;
        }
        if (!invocation_.File) return "batch needs a ROSTER (\"-\" for standard input)";
        return TakeComment(comment);
    }

    std::string Report() {
        std::optional<std::string> comment;
        while (More()) {
            const std::string& argument = Next();
            std::string error;
            if (IsHelp(argument)) return Help();
            if (argument == "--comment")
                error = Value("--comment", comment);
            else if (argument == "--pdf")
                error = Value("--pdf", invocation_.Pdf);
            else if (IsOption(argument))
                error = "unknown option " + Quoted(argument);
            else
                error = File(argument);
            if (!error.empty()) return error;
        }
        if (!invocation_.File) return "report needs a pay FILE";
        return TakeComment(comment);
    }

  private:
    std::string TakeComment(const std::optional<std::string>& comment) {
        if (!comment) return {};
        if (std::string error = CommentError(*comment); !error.empty()) return error;
        invocation_.Comment = *comment;
        return {};
    }

    std::string Format() {
        std::optional<std::string> name;
        if (formatGiven_) return "--format is given twice";
        formatGiven_ = true;
        if (std::string error = Value("--format", name); !error.empty()) return error;
        if (*name == "text")
            invocation_.Format = OutputFormat::Text;
        else if (*name == "json")
            invocation_.Format = OutputFormat::Json;
        else if (*name == "csv")
            invocation_.Format = OutputFormat::Csv;
        else
            return "unknown format " + Quoted(*name) + " (text, json or csv)";
        return {};
    }

    bool More() const { return position_ < arguments_.size(); }
    const std::string& Next() { return arguments_[position_++]; }

    std::string Help() {
        invocation_.Help = true;
        return {};
    }

    std::string Value(const char* option, std::optional<std::string>& target) {
        if (target) return std::string(option) + " is given twice";
        if (!More()) return std::string(option) + " needs a value";
        target = Next();
        return {};
    }

    std::string File(const std::string& argument) {
        if (invocation_.File)
            return "only one pay FILE can be given, not " + Quoted(*invocation_.File) + " and " +
                   Quoted(argument);
        invocation_.File = argument;
        return {};
    }

    const std::vector<std::string>& arguments_;
    Invocation& invocation_;
    std::size_t position_ = 1;
    bool formatGiven_ = false;
};
}  // namespace

ParsedArguments ParseArguments(const std::vector<std::string>& arguments) {
    ParsedArguments parsed;
    Invocation& invocation = parsed.Request;
    if (arguments.empty()) {
        parsed.Error = "no command given";
        return parsed;
    }
    const std::string& command = arguments.front();
    Parser parser(arguments, invocation);
    if (IsHelp(command)) {
        invocation.Help = true;
    } else if (command == "calc") {
        invocation.Subcommand = Command::Calc;
        parsed.Error = parser.Calc();
    } else if (command == "show") {
        invocation.Subcommand = Command::Show;
        parsed.Error = parser.Show();
    } else if (command == "diff") {
        invocation.Subcommand = Command::Diff;
        parsed.Error = parser.Diff();
    } else if (command == "batch") {
        invocation.Subcommand = Command::Batch;
        parsed.Error = parser.Batch();
    } else if (command == "report") {
        invocation.Subcommand = Command::Report;
        parsed.Error = parser.Report();
    } else {
        parsed.Error = "unknown command " + Quoted(command);
    }
    return parsed;
}

std::string CommentError(const std::string& comment) {
    const int characters = CountUtf8Characters(comment);
    if (characters < 0) return "the comment is not valid UTF-8 text";
    if (characters > CommentMaxCharacters) {
        char digits[16];
        std::string problem = "the comment has ";
        problem.append(digits, std::to_chars(std::begin(digits), std::end(digits), characters).ptr);
        problem += " characters; at most ";
        problem.append(
            digits, std::to_chars(std::begin(digits), std::end(digits), CommentMaxCharacters).ptr);
        return problem + " fit on the report";
    }
    return {};
}
