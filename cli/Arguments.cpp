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

    Problem Calc() {
        while (More()) {
            const std::string& argument = Next();
            std::size_t equals = 0;
            if (IsHelp(argument)) return Help();
            if (argument == "-o") {
                if (Problem problem = Value("-o", invocation_.Output)) return problem;
            } else if (argument == "--format") {
                if (Problem problem = Format()) return problem;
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
            } else if (Problem problem = File(argument)) {
                return problem;
            }
        }
        return std::nullopt;
    }

    Problem Show() {
        while (More()) {
            const std::string& argument = Next();
            Problem problem;
            if (IsHelp(argument)) return Help();
            if (argument == "--format")
                problem = Format();
            else if (IsOption(argument))
                problem = "unknown option " + Quoted(argument);
            else
                problem = File(argument);
            if (problem) return problem;
        }
        if (!invocation_.File) return "show needs a pay FILE";
        return std::nullopt;
    }

    Problem Diff() {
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
        return std::nullopt;
    }

    Problem Batch() {
        std::optional<std::string> comment;
        while (More()) {
            const std::string& argument = Next();
            Problem problem;
            if (IsHelp(argument)) return Help();
            if (argument == "-o")
                problem = Value("-o", invocation_.Output);
            else if (argument == "--pdf")
                problem = Value("--pdf", invocation_.Pdf);
            else if (argument == "--comment")
                problem = Value("--comment", comment);
            else if (argument == "--map")
                problem = Map();
            else if (argument == "--carry")
                problem = Carry();
            else if (IsOption(argument))
                problem = "unknown option " + Quoted(argument);
            else if (invocation_.File)
                problem = "only one ROSTER can be given, not " + Quoted(*invocation_.File) +
                          " and " + Quoted(argument);
            else
                invocation_.File = argument;
            if (problem) return problem;
        }
        if (!invocation_.File) return "batch needs a ROSTER (\"-\" for standard input)";
        return TakeComment(comment);
    }

    Problem Report() {
        std::optional<std::string> comment;
        while (More()) {
            const std::string& argument = Next();
            Problem problem;
            if (IsHelp(argument)) return Help();
            if (argument == "--comment")
                problem = Value("--comment", comment);
            else if (argument == "--pdf")
                problem = Value("--pdf", invocation_.Pdf);
            else if (IsOption(argument))
                problem = "unknown option " + Quoted(argument);
            else
                problem = File(argument);
            if (problem) return problem;
        }
        if (!invocation_.File) return "report needs a pay FILE";
        return TakeComment(comment);
    }

  private:
    Problem TakeComment(const std::optional<std::string>& comment) {
        if (!comment) return std::nullopt;
        if (Problem problem = CommentError(*comment)) return problem;
        invocation_.Comment = *comment;
        return std::nullopt;
    }

    Problem Format() {
        std::optional<std::string> name;
        if (formatGiven_) return "--format is given twice";
        formatGiven_ = true;
        if (Problem problem = Value("--format", name)) return problem;
        if (*name == "text")
            invocation_.Format = OutputFormat::Text;
        else if (*name == "json")
            invocation_.Format = OutputFormat::Json;
        else if (*name == "csv")
            invocation_.Format = OutputFormat::Csv;
        else
            return "unknown format " + Quoted(*name) + " (text, json or csv)";
        return std::nullopt;
    }

    bool More() const { return position_ < arguments_.size(); }
    const std::string& Next() { return arguments_[position_++]; }

    Problem Help() {
        invocation_.Help = true;
        return std::nullopt;
    }

    Problem Value(const char* option, std::optional<std::string>& target) {
        if (target) return std::string(option) + " is given twice";
        if (!More()) return std::string(option) + " needs a value";
        target = Next();
        return std::nullopt;
    }

    Problem Carry() {
        std::optional<std::string> value;
        if (Problem problem = Value("--carry", value)) return problem;
        invocation_.CarriedColumns.push_back(*value);
        return std::nullopt;
    }

    // COLUMN=INPUT, split at the last '=': an input's name holds none, a
    // column's name may.
    Problem Map() {
        std::optional<std::string> value;
        if (Problem problem = Value("--map", value)) return problem;
        const std::size_t equals = value->rfind('=');
        if (equals == std::string::npos || equals == 0 || equals + 1 == value->size())
            return "--map needs COLUMN=INPUT, not " + Quoted(*value);
        invocation_.ColumnMaps.push_back({value->substr(0, equals), value->substr(equals + 1)});
        return std::nullopt;
    }

    Problem File(const std::string& argument) {
        if (invocation_.File)
            return "only one pay FILE can be given, not " + Quoted(*invocation_.File) + " and " +
                   Quoted(argument);
        invocation_.File = argument;
        return std::nullopt;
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

Problem CommentError(const std::string& comment) {
    const int characters = CountUtf8Characters(comment);
    if (characters < 0) return "the comment is not valid UTF-8 text";
    if (characters > CommentMaxCharacters) {
        char digits[16];
        std::string message = "the comment has ";
        message.append(digits, std::to_chars(std::begin(digits), std::end(digits), characters).ptr);
        message += " characters; at most ";
        message.append(
            digits, std::to_chars(std::begin(digits), std::end(digits), CommentMaxCharacters).ptr);
        return message + " fit on the report";
    }
    return std::nullopt;
}
