#include "cli/Arguments.h"

#include <cstddef>

#include "engine/TextRules.h"
#include "engine/ValueTable.h"
#include "report/CommentBuffer.h"

namespace {
bool IsHelp(const std::string& argument) { return argument == "-h" || argument == "--help"; }

bool IsOption(const std::string& argument) { return argument.size() > 1 && argument[0] == '-'; }

bool IsNameCharacter(char c, bool first) {
    const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
    return letter || (!first && c >= '0' && c <= '9');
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

// The number of UTF-8 characters in `text`, or -1 when it is not valid UTF-8.
int CountUtf8Characters(const std::string& text) {
    int count = 0;
    for (std::size_t i = 0; i < text.size(); ++count) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 1;
        unsigned int codePoint = lead;
        if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            codePoint = lead & 0x07u;
        } else if (lead >= 0xE0) {
            length = lead <= 0xEF ? 3 : 0;
            codePoint = lead & 0x0Fu;
        } else if (lead >= 0xC2) {
            length = 2;
            codePoint = lead & 0x1Fu;
        } else if (lead >= 0x80) {
            length = 0;
        }
        if (length == 0 || i + length > text.size()) return -1;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0u) != 0x80u) return -1;
            codePoint = (codePoint << 6) | (next & 0x3Fu);
        }
        const bool overlong =
            (length == 3 && codePoint < 0x800) || (length == 4 && codePoint < 0x10000);
        const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
        if (overlong || surrogate || codePoint > 0x10FFFF) return -1;
        i += length;
    }
    return count;
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

class Parser {
  public:
    Parser(const std::vector<std::string>& arguments, Invocation& invocation)
        : arguments(arguments), invocation(invocation) {}

    std::string Calc() {
        while (More()) {
            const std::string& argument = Next();
            std::size_t equals = 0;
            if (IsHelp(argument)) return Help();
            if (argument == "-o") {
                if (std::string error = Value("-o", invocation.output); !error.empty())
                    return error;
            } else if (IsOption(argument)) {
                return "unknown option " + Quoted(argument);
            } else if (IsAssignment(argument, &equals)) {
                const std::string name = argument.substr(0, equals);
                const int slot = ValueIndexFromName(name.c_str());
                if (slot < 0)
                    return "unknown value name " + Quoted(name) +
                           " (\"quorvel-cli calc --help\" lists the names)";
                invocation.assignments.push_back(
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
            if (IsHelp(argument)) return Help();
            if (IsOption(argument)) return "unknown option " + Quoted(argument);
            if (std::string error = File(argument); !error.empty()) return error;
        }
        return invocation.file ? std::string() : "show needs a pay FILE";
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
                error = Value("--pdf", invocation.pdf);
            else if (IsOption(argument))
                error = "unknown option " + Quoted(argument);
            else
                error = File(argument);
            if (!error.empty()) return error;
        }
        if (!invocation.file) return "report needs a pay FILE";
        if (comment) {
            const int characters = CountUtf8Characters(*comment);
            if (characters < 0) return "the comment is not valid UTF-8 text";
            if (characters > CommentMaxCharacters)
                return "the comment has " + std::to_string(characters) + " characters; at most " +
                       std::to_string(CommentMaxCharacters) + " fit on the report";
            invocation.comment = *comment;
        }
        return {};
    }

  private:
    bool More() const { return position < arguments.size(); }
    const std::string& Next() { return arguments[position++]; }

    std::string Help() {
        invocation.help = true;
        return {};
    }

    std::string Value(const char* option, std::optional<std::string>& target) {
        if (target) return std::string(option) + " is given twice";
        if (!More()) return std::string(option) + " needs a value";
        target = Next();
        return {};
    }

    std::string File(const std::string& argument) {
        if (invocation.file)
            return "only one pay FILE can be given, not " + Quoted(*invocation.file) + " and " +
                   Quoted(argument);
        invocation.file = argument;
        return {};
    }

    const std::vector<std::string>& arguments;
    Invocation& invocation;
    std::size_t position = 1;
};
}  // namespace

ParsedArguments ParseArguments(const std::vector<std::string>& arguments) {
    ParsedArguments parsed;
    Invocation& invocation = parsed.invocation;
    if (arguments.empty()) {
        parsed.error = "no command given";
        return parsed;
    }
    const std::string& command = arguments.front();
    Parser parser(arguments, invocation);
    if (IsHelp(command)) {
        invocation.help = true;
    } else if (command == "calc") {
        invocation.command = Command::Calc;
        parsed.error = parser.Calc();
    } else if (command == "show") {
        invocation.command = Command::Show;
        parsed.error = parser.Show();
    } else if (command == "report") {
        invocation.command = Command::Report;
        parsed.error = parser.Report();
    } else {
        parsed.error = "unknown command " + Quoted(command);
    }
    return parsed;
}
