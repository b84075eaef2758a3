#include "cli/options/OutputRules.h"

#include "cli/Messages.h"
#include "cli/options/NamedChoice.h"
#include "payrun/ColumnList.h"

Problem SetResultsFormat(ArgumentReading& reading, const std::string& name) {
    static constexpr NamedChoice<ResultsFormat> Formats[] = {{"csv", ResultsFormat::Csv},
                                                             {"jsonl", ResultsFormat::Jsonl}};
    if (Choose(name, Formats, reading.Request.Results.Format)) return std::nullopt;
    return "unknown results format " + Quoted(name) + " (csv or jsonl)";
}

Problem SetAmounts(ArgumentReading& reading, const std::string& name) {
    static constexpr NamedChoice<AmountStyle> Styles[] = {{"exact", AmountStyle::Exact},
                                                          {"printed", AmountStyle::Printed}};
    if (Choose(name, Styles, reading.Request.Results.Amounts)) return std::nullopt;
    return "unknown --amounts " + Quoted(name) + " (exact or printed)";
}

Problem SetColumns(ArgumentReading& reading, const std::string& list) {
    return ReadColumnList(list, reading.Request.Results.Columns);
}

Problem SetJournalFormat(ArgumentReading& reading, const std::string& name) {
    const std::optional<JournalFormat> format = JournalFormatNamed(name);
    if (!format) return "unknown --journal-format " + Quoted(name) + " (csv or gnucash)";
    reading.Request.JournalLayout = *format;
    return std::nullopt;
}

// COLUMN=INPUT, split at the last '=': an input's name holds none, a
// column's name may.
Problem AddColumnMap(ArgumentReading& reading, const std::string& value) {
    const std::size_t equals = value.rfind('=');
    if (equals == std::string::npos || equals == 0 || equals + 1 == value.size())
        return "--map needs COLUMN=INPUT, not " + Quoted(value);
    reading.Request.ColumnMaps.push_back({value.substr(0, equals), value.substr(equals + 1)});
    return std::nullopt;
}

namespace {
Problem JournalOutputChoices(const Invocation& invocation) {
    if (!IsStandardStream(invocation.Journal)) return std::nullopt;
    if (ResultsToStandardOutput(invocation))
        return "the results (-o) and the journal (--journal) cannot both go to standard output";
    if (IsStandardStream(invocation.Pdf))
        return "the reports (--pdf) and the journal (--journal) cannot both go to standard "
               "output";
    if (IsStandardStream(invocation.Register))
        return "the register (--register) and the journal (--journal) cannot both go to "
               "standard output";
    return std::nullopt;
}
}  // namespace

Problem JournalChoices(const ArgumentReading& reading, bool accountsKept) {
    const Invocation& invocation = reading.Request;
    if (invocation.Check && invocation.Journal)
        return "--check writes nothing: --journal cannot go with it";
    if (invocation.Journal && !invocation.Accounts && !accountsKept)
        return "--journal needs --accounts, the file naming each line's account";
    if (invocation.Accounts && !invocation.Journal) return "--accounts needs --journal";
    if (reading.Given("--journal-format") && !invocation.Journal)
        return "--journal-format needs --journal";
    return std::nullopt;
}

bool IsStandardStream(const std::optional<std::string>& path) { return path && *path == "-"; }

bool ResultsToStandardOutput(const Invocation& invocation) {
    return !invocation.Output || IsStandardStream(invocation.Output);
}

Problem OutputChoices(const Invocation& invocation) {
    if (IsStandardStream(invocation.Pdf) && ResultsToStandardOutput(invocation))
        return "the results (-o) and the reports (--pdf) cannot both go to standard output";
    if (invocation.GroupBy && !invocation.Register && !invocation.Journal)
        return "--group-by needs --register or --journal";
    if (Problem problem = JournalOutputChoices(invocation)) return problem;
    if (!invocation.Register) return std::nullopt;
    if (invocation.Check) return "--check writes nothing: --register cannot go with it";
    if (IsStandardStream(invocation.Register) && ResultsToStandardOutput(invocation))
        return "the results (-o) and the register (--register) cannot both go to "
               "standard output";
    if (IsStandardStream(invocation.Register) && IsStandardStream(invocation.Pdf))
        return "the reports (--pdf) and the register (--register) cannot both go to "
               "standard output";
    return std::nullopt;
}
