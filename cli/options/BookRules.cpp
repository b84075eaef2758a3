#include "cli/options/BookRules.h"

#include <charconv>
#include <cmath>
#include <cstdint>

#include "cli/Messages.h"
#include "cli/options/CommonRules.h"
#include "cli/options/NamedChoice.h"
#include "payrun/PayDate.h"

namespace {
Problem ReadWeekNumber(const char* option, const std::string& value, std::int64_t& id) {
    const char* end = value.data() + value.size();
    const auto [stop, error] = std::from_chars(value.data(), end, id);
    if (error != std::errc() || stop != end || id < 1)
        return std::string(option) + " needs a week's number (1, 2, ...), not " + Quoted(value);
    return std::nullopt;
}
}  // namespace

Problem TakeBook(ArgumentReading& reading, const std::string& operand) {
    return KeepOnlyFile(reading.Request.File, operand, "BOOK");
}

Problem TakeBookAndRoster(ArgumentReading& reading, const std::string& operand) {
    if (reading.OperandCount == 1) return TakeBook(reading, operand);
    return KeepOnlyFile(reading.Request.OtherFile, operand, "ROSTER");
}

Problem SetWeekId(ArgumentReading& reading, const std::string& value) {
    std::int64_t id = 0;
    if (Problem problem = ReadWeekNumber("--week", value, id)) return problem;
    reading.Request.WeekId = id;
    return std::nullopt;
}

Problem SetCorrects(ArgumentReading& reading, const std::string& value) {
    std::int64_t id = 0;
    if (Problem problem = ReadWeekNumber("--corrects", value, id)) return problem;
    reading.Request.Corrects = id;
    return std::nullopt;
}

Problem SetPayDate(ArgumentReading& reading, const std::string& value) {
    TDate date{};
    if (Problem problem = ReadPayDate(value, date)) return problem;
    reading.Request.PayDate = value;
    return std::nullopt;
}

Problem SetThreshold(ArgumentReading& reading, const std::string& value) {
    double percent = 0;
    const char* end = value.data() + value.size();
    const auto [stop, error] = std::from_chars(value.data(), end, percent);
    if (error != std::errc() || stop != end || !std::isfinite(percent) || percent < 0)
        return "--threshold needs a percent from 0 (10, 2.5), not " + Quoted(value);
    reading.Request.Threshold = percent;
    return std::nullopt;
}

Problem SetListFormat(ArgumentReading& reading, const std::string& name) {
    static constexpr NamedChoice<OutputFormat> Formats[] = {{"csv", OutputFormat::Csv},
                                                            {"json", OutputFormat::Json}};
    if (Choose(name, Formats, reading.Request.Format)) return std::nullopt;
    return "unknown format " + Quoted(name) + " (csv or json)";
}

Problem NeedsBook(const ArgumentReading& reading, const char* command) {
    if (!reading.Request.File) return std::string(command) + " needs a BOOK";
    return std::nullopt;
}

Problem NeedsBookAndWeek(const ArgumentReading& reading, const char* command) {
    if (Problem problem = NeedsBook(reading, command)) return problem;
    const Invocation& invocation = reading.Request;
    if (invocation.WeekId && invocation.PayDate)
        return "--week and --date cannot go together: each names the week";
    if (!invocation.WeekId && !invocation.PayDate)
        return std::string(command) + " needs the week: --week ID or --date DATE";
    return std::nullopt;
}

const char* const KWeekOptionsHelp =
    "  --week ID       the week of number ID, as \"book weeks\" lists it\n"
    "  --date DATE     the week paid on DATE, written YYYY-MM-DD, when one week\n"
    "                  alone is paid then (an off-cycle week shares its date)\n";
