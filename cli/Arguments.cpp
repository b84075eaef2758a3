#include "cli/Arguments.h"

#include <cstddef>

#include "cli/CommandLine.h"
#include "cli/Messages.h"
#include "engine/ValueTable.h"
#include "payrun/ColumnList.h"
#include "payrun/CommentRule.h"
#include "payrun/CommentTemplate.h"
#include "payrun/Delimiter.h"
#include "payrun/InputValue.h"
#include "payrun/PayDate.h"
#include "text/CharacterClasses.h"

namespace {
enum OptionId {
    HelpId = 'h',
    OutputId = 'o',
    VersionId = 256,
    FormatId,
    PdfId,
    CommentId,
    MapId,
    CarryId,
    DateId,
    CheckId,
    StrictId,
    KeyId,
    RegisterId,
    GroupById,
    PdfEachId,
    PayFileEachId,
    AmountsId,
    ColumnsId,
    DelimiterId
};

constexpr KnownOption Help{HelpId, 'h', "help", false};
constexpr KnownOption Version{VersionId, 0, "version", false};
constexpr KnownOption Output{OutputId, 'o', nullptr, true};
constexpr KnownOption Format{FormatId, 0, "format", true};
constexpr KnownOption Pdf{PdfId, 0, "pdf", true};
constexpr KnownOption CommentOption{CommentId, 0, "comment", true};
constexpr KnownOption Map{MapId, 0, "map", true};
constexpr KnownOption Carry{CarryId, 0, "carry", true};
constexpr KnownOption DateOption{DateId, 0, "date", true};
constexpr KnownOption CheckOption{CheckId, 0, "check", false};
constexpr KnownOption Strict{StrictId, 0, "strict", false};
constexpr KnownOption Key{KeyId, 0, "key", true};
constexpr KnownOption RegisterOption{RegisterId, 0, "register", true};
constexpr KnownOption GroupBy{GroupById, 0, "group-by", true};
constexpr KnownOption PdfEach{PdfEachId, 0, "pdf-each", true};
constexpr KnownOption PayFileEach{PayFileEachId, 0, "payfile-each", true};
constexpr KnownOption AmountsOption{AmountsId, 0, "amounts", true};
constexpr KnownOption Columns{ColumnsId, 0, "columns", true};
constexpr KnownOption DelimiterOption{DelimiterId, 0, "delimiter", true};

const std::vector<KnownOption>& OptionsOf(Command command) {
    static const std::vector<KnownOption> ToolOptions{Help, Version};
    static const std::vector<KnownOption> CalcOptions{Help, Output, Format};
    static const std::vector<KnownOption> ShowOptions{Help, Format};
    static const std::vector<KnownOption> DiffOptions{Help};
    static const std::vector<KnownOption> BatchOptions{
        Help,        Output,        Pdf,     CommentOption,  Map,     Carry,   DateOption,
        CheckOption, Strict,        Key,     RegisterOption, GroupBy, PdfEach, PayFileEach,
        Format,      AmountsOption, Columns, DelimiterOption};
    static const std::vector<KnownOption> ReportOptions{Help, CommentOption, Pdf, DateOption};
    switch (command) {
        case Command::Calc:
            return CalcOptions;
        case Command::Show:
            return ShowOptions;
        case Command::Diff:
            return DiffOptions;
        case Command::Batch:
            return BatchOptions;
        case Command::Report:
            return ReportOptions;
        case Command::None:
            break;
    }
    return ToolOptions;
}

bool IsStandardStream(const std::optional<std::string>& path) { return path && *path == "-"; }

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
    explicit Parser(Invocation& invocation) : invocation_(invocation) {}

    // Reads the command's arguments, `arguments` from index `first` on, in
    // order: the first fault found, or -h, ends the reading.
    Problem Read(const std::vector<std::string>& arguments, std::size_t first) {
        const CommandLine line =
            ReadCommandLine(arguments, first, OptionsOf(invocation_.Subcommand), false);
        for (const CommandLineWord& word : line.Words) {
            Problem problem = word.Option ? Option(*word.Option, word.Text) : Operand(word.Text);
            if (invocation_.Help) return std::nullopt;
            if (problem) return problem;
        }
        if (line.Error) return line.Error;
        return Complete();
    }

  private:
    Problem Option(const KnownOption& option, const std::string& value) {
        switch (option.Id) {
            case HelpId:
                invocation_.Help = true;
                return std::nullopt;
            case OutputId:
                return Once(option, invocation_.Output, value);
            case FormatId:
                return FormatNamed(value);
            case AmountsId:
                return AmountsNamed(value);
            case ColumnsId:
                return ColumnsNamed(value);
            case DelimiterId:
                return DelimiterNamed(value);
            case PdfId:
                return Once(option, invocation_.Pdf, value);
            case CommentId:
                return Once(option, comment_, value);
            case MapId:
                return MapNamed(value);
            case CarryId:
                invocation_.CarriedColumns.push_back(value);
                return std::nullopt;
            case DateId:
                return DateNamed(value);
            case CheckId:
                invocation_.Check = true;
                return std::nullopt;
            case StrictId:
                invocation_.Strict = true;
                return std::nullopt;
            case KeyId:
                return Once(option, invocation_.Key, value);
            case RegisterId:
                return Once(option, invocation_.Register, value);
            case GroupById:
                return Once(option, invocation_.GroupBy, value);
            case PdfEachId:
                return Once(option, invocation_.PdfEach, value);
            case PayFileEachId:
                return Once(option, invocation_.PayFileEach, value);
            default:
                break;
        }
        return "unknown option " + Quoted(OptionName(option));
    }

    Problem Operand(const std::string& argument) {
        std::size_t equals = 0;
        switch (invocation_.Subcommand) {
            case Command::Calc:
                if (IsAssignment(argument, &equals)) return Assign(argument, equals);
                return File(argument);
            case Command::Diff:
                files_.push_back(argument);
                return std::nullopt;
            case Command::Batch:
                if (invocation_.File)
                    return "only one ROSTER can be given, not " + Quoted(*invocation_.File) +
                           " and " + Quoted(argument);
                invocation_.File = argument;
                return std::nullopt;
            default:
                return File(argument);
        }
    }

    // What the command needs once every argument is read.
    Problem Complete() {
        switch (invocation_.Subcommand) {
            case Command::Show:
                if (!invocation_.File) return "show needs a pay FILE";
                return std::nullopt;
            case Command::Diff:
                if (files_.size() != 2) return "diff needs two pay files, A and B";
                if (files_[0] == "-" && files_[1] == "-")
                    return "A and B cannot both be standard input (\"-\")";
                invocation_.File = files_[0];
                invocation_.OtherFile = files_[1];
                return std::nullopt;
            case Command::Batch:
                if (!invocation_.File) return "batch needs a ROSTER (\"-\" for standard input)";
                // Without -o the results go to standard output.
                if (IsStandardStream(invocation_.Pdf) &&
                    (!invocation_.Output || IsStandardStream(invocation_.Output)))
                    return "the results (-o) and the reports (--pdf) cannot both go to "
                           "standard output";
                if (Problem problem = CheckChoices()) return problem;
                if (Problem problem = RegisterChoices()) return problem;
                return TakeComment();
            case Command::Report:
                if (!invocation_.File) return "report needs a pay FILE";
                return TakeComment();
            default:
                return std::nullopt;
        }
    }

    // --check writes nothing, and only it reads --strict and --key.
    Problem CheckChoices() const {
        if (invocation_.Check && (invocation_.Output || invocation_.Pdf))
            return "--check writes nothing: -o and --pdf cannot go with it";
        if (invocation_.Check && (invocation_.PdfEach || invocation_.PayFileEach))
            return "--check writes nothing: --pdf-each and --payfile-each cannot go with it";
        if (invocation_.Check && (formatGiven_ || amountsGiven_ || columnsGiven_))
            return "--check writes nothing: --format, --amounts and --columns cannot go with it";
        if (!invocation_.Check && invocation_.Strict) return "--strict needs --check";
        if (!invocation_.Check && invocation_.Key) return "--key needs --check";
        return std::nullopt;
    }

    // The register may go to standard output only when nothing else does.
    Problem RegisterChoices() const {
        if (invocation_.GroupBy && !invocation_.Register) return "--group-by needs --register";
        if (!invocation_.Register) return std::nullopt;
        if (invocation_.Check) return "--check writes nothing: --register cannot go with it";
        if (IsStandardStream(invocation_.Register) &&
            (!invocation_.Output || IsStandardStream(invocation_.Output)))
            return "the results (-o) and the register (--register) cannot both go to "
                   "standard output";
        if (IsStandardStream(invocation_.Register) && IsStandardStream(invocation_.Pdf))
            return "the reports (--pdf) and the register (--register) cannot both go to "
                   "standard output";
        return std::nullopt;
    }

    Problem Assign(const std::string& argument, std::size_t equals) {
        const std::string name = argument.substr(0, equals);
        const int slot = ValueIndexFromName(name.c_str());
        if (slot < 0)
            return "unknown value name " + Quoted(name) +
                   " (\"quorvel-cli calc --help\" lists the names)";
        Assignment assignment{slot, 0};
        if (Problem problem = ReadInputValue(name, std::string_view(argument).substr(equals + 1),
                                             assignment.Value))
            return problem;
        invocation_.Assignments.push_back(assignment);
        return std::nullopt;
    }

    // A batch comment is kept as its template, to be filled row by row;
    // a report's has no row, so it may hold no placeholder.
    Problem TakeComment() {
        if (!comment_) return std::nullopt;
        CommentTemplate rule;
        if (const Problem problem = rule.Read(*comment_)) return "--comment: " + *problem;
        if (rule.HasPlaceholders()) {
            if (invocation_.Subcommand == Command::Report)
                return "--comment: a pay file has no column " + Quoted(rule.FirstName()) +
                       " (\"{{\" is a brace)";
            invocation_.Comment = *comment_;
            return std::nullopt;
        }
        if (Problem problem = CommentError(rule.Literal())) return problem;
        invocation_.Comment =
            invocation_.Subcommand == Command::Report ? rule.Literal() : *comment_;
        return std::nullopt;
    }

    Problem FormatNamed(const std::string& name) {
        if (formatGiven_) return "--format is given twice";
        formatGiven_ = true;
        if (invocation_.Subcommand == Command::Batch) return ResultsFormatNamed(name);
        if (name == "text")
            invocation_.Format = OutputFormat::Text;
        else if (name == "json")
            invocation_.Format = OutputFormat::Json;
        else if (name == "csv")
            invocation_.Format = OutputFormat::Csv;
        else
            return "unknown format " + Quoted(name) + " (text, json or csv)";
        return std::nullopt;
    }

    Problem ResultsFormatNamed(const std::string& name) {
        if (name == "csv")
            invocation_.Results.Format = ResultsFormat::Csv;
        else if (name == "jsonl")
            invocation_.Results.Format = ResultsFormat::Jsonl;
        else
            return "unknown results format " + Quoted(name) + " (csv or jsonl)";
        return std::nullopt;
    }

    Problem AmountsNamed(const std::string& name) {
        if (amountsGiven_) return "--amounts is given twice";
        amountsGiven_ = true;
        if (name == "exact")
            invocation_.Results.Amounts = AmountStyle::Exact;
        else if (name == "printed")
            invocation_.Results.Amounts = AmountStyle::Printed;
        else
            return "unknown --amounts " + Quoted(name) + " (exact or printed)";
        return std::nullopt;
    }

    Problem ColumnsNamed(const std::string& list) {
        if (columnsGiven_) return "--columns is given twice";
        columnsGiven_ = true;
        return ReadColumnList(list, invocation_.Results.Columns);
    }

    Problem DelimiterNamed(const std::string& text) {
        if (delimiterGiven_) return "--delimiter is given twice";
        delimiterGiven_ = true;
        return ReadDelimiter(text, invocation_.Delimiter);
    }

    Problem DateNamed(const std::string& value) {
        if (invocation_.Date) return "--date is given twice";
        TDate date{};
        if (Problem problem = ReadPayDate(value, date)) return problem;
        invocation_.Date = date;
        return std::nullopt;
    }

    // COLUMN=INPUT, split at the last '=': an input's name holds none, a
    // column's name may.
    Problem MapNamed(const std::string& value) {
        const std::size_t equals = value.rfind('=');
        if (equals == std::string::npos || equals == 0 || equals + 1 == value.size())
            return "--map needs COLUMN=INPUT, not " + Quoted(value);
        invocation_.ColumnMaps.push_back({value.substr(0, equals), value.substr(equals + 1)});
        return std::nullopt;
    }

    static Problem Once(const KnownOption& option, std::optional<std::string>& target,
                        const std::string& value) {
        if (target) return OptionName(option) + " is given twice";
        target = value;
        return std::nullopt;
    }

    Problem File(const std::string& argument) {
        if (invocation_.File)
            return "only one pay FILE can be given, not " + Quoted(*invocation_.File) + " and " +
                   Quoted(argument);
        invocation_.File = argument;
        return std::nullopt;
    }

    Invocation& invocation_;
    std::optional<std::string> comment_;
    std::vector<std::string> files_;
    bool formatGiven_ = false;
    bool amountsGiven_ = false;
    bool columnsGiven_ = false;
    bool delimiterGiven_ = false;
};

Command CommandNamed(const std::string& name) {
    if (name == "calc") return Command::Calc;
    if (name == "show") return Command::Show;
    if (name == "diff") return Command::Diff;
    if (name == "batch") return Command::Batch;
    if (name == "report") return Command::Report;
    return Command::None;
}
}  // namespace

ParsedArguments ParseArguments(const std::vector<std::string>& arguments) {
    ParsedArguments parsed;
    Invocation& invocation = parsed.Request;
    const CommandLine tool = ReadCommandLine(arguments, 0, OptionsOf(Command::None), true);
    // The first of -h and --version is what the tool does.
    if (!tool.Words.empty()) {
        invocation.Help = tool.Words.front().Option->Id == HelpId;
        invocation.Version = !invocation.Help;
        return parsed;
    }
    if (tool.Error) {
        parsed.Error = tool.Error;
        return parsed;
    }
    if (tool.Rest == arguments.size()) {
        parsed.Error = "no command given";
        return parsed;
    }
    const std::string& name = arguments[tool.Rest];
    invocation.Subcommand = CommandNamed(name);
    if (invocation.Subcommand == Command::None) {
        parsed.Error = "unknown command " + Quoted(name);
        return parsed;
    }
    parsed.Error = Parser(invocation).Read(arguments, tool.Rest + 1);
    return parsed;
}
