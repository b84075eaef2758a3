// report's table: its options, its pay FILE, its comment's check, and its help.

#include "cli/Messages.h"
#include "cli/options/CommandTable.h"
#include "cli/options/CommonRules.h"
#include "cli/options/FieldSetters.h"
#include "payrun/CommentRule.h"

namespace {
constexpr const char* KUsage = "usage: quorvel-cli report FILE [--comment TEXT] [--pdf OUT]\n";

// A report has no row to fill placeholders: its comment is the template's
// literal text.
Problem TakeComment(ArgumentReading& reading) {
    if (!reading.Given("--comment")) return std::nullopt;
    CommentTemplate rule;
    if (Problem problem = ReadComment(reading, rule)) return problem;
    if (rule.HasPlaceholders())
        return "--comment: a pay file has no column " + Quoted(rule.FirstName()) +
               " (\"{{\" is a brace)";
    if (Problem problem = CommentError(rule.Literal())) return problem;
    reading.Request.Comment = rule.Literal();
    return std::nullopt;
}

Problem Complete(ArgumentReading& reading) {
    if (!reading.Request.File) return "report needs a pay FILE";
    return TakeComment(reading);
}

std::string Help() {
    return std::string(KUsage) +
           "\n"
           "Composes the pay report of the saved pay file FILE (\"-\": standard input),\n"
           "dated today or by --date, and prints every text it draws, one per line, in\n"
           "drawing order.\n"
           "\n"
           "  --comment TEXT  the report's comment, at most 179 characters; \"{{\" and\n"
           "                  \"}}\" are braces, as in batch, whose {COLUMN} placeholders\n"
           "                  a pay file cannot fill\n"
           "  --date DATE     dates the report DATE, written YYYY-MM-DD (2026-12-18),\n"
           "                  instead of today\n"
           "  --pdf OUT       writes the one-page report to the PDF file OUT instead\n"
           "                  (\"-\": standard output)\n"
           "  -h, --help      shows this help\n";
}
}  // namespace

const CommandTable& ReportOptions() {
    static const CommandTable Table{
        Command::Report,
        "report",
        {HelpOption,
         {0, "comment", Takes::Value, Repeat::Never, KeepComment},
         {0, "pdf", Takes::Value, Repeat::Never, KeepValue<&Invocation::Pdf>},
         {0, "date", Takes::Value, Repeat::Never, SetDate}},
        TakePayFile,
        Complete,
        KUsage,
        Help};
    return Table;
}
