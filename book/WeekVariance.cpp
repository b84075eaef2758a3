#include "book/WeekVariance.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>

#include "book/WeekContent.h"
#include "book/WeekPay.h"
#include "payrun/PrintedCents.h"
#include "payrun/ValueViews.h"
#include "text/FixedText.h"

namespace {
// An employee's week as the stub prints it, in hundredths.
struct Paid {
    std::string Name;
    std::int64_t Gross = 0, Net = 0, Hours = 0;
};

// `value` as printed, in hundredths; a value too large for the stub is
// compared as it stands, rounded, rather than dropped.
std::int64_t Hundredths(double value) {
    std::int64_t printed = 0;
    if (PrintedCents(value, printed)) return printed;
    return static_cast<std::int64_t>(std::llround(std::clamp(value * 100, -9.2e18, 9.2e18)));
}

BookError PaidByKey(const Book& book, std::int64_t id, std::map<std::string, Paid>& paid) {
    WeekContent week;
    if (BookError error = ReadWeek(book, id, week)) return error;
    std::vector<TValueTable> values;
    if (!week.Info.Closed && !PayWeek(week, values))
        return BookError{BookError::Problems, std::to_string(id), {}};
    int nameAt = -1;
    for (std::size_t i = 0; i < week.CarriedColumns.size(); ++i)
        if (week.CarriedColumns[i] == "Name") nameAt = static_cast<int>(i);
    for (std::size_t i = 0; i < week.Rows.size(); ++i) {
        const TValueTable& v = week.Info.Closed ? week.Rows[i].Paid : values[i];
        Paid& each = paid[week.Rows[i].Key];
        if (nameAt >= 0) each.Name = week.Rows[i].Cells[nameAt];
        each.Gross = Hundredths(v[GrossPay]);
        each.Net = Hundredths(v[NetPay]);
        each.Hours = Hundredths(v[StraightHours]) + Hundredths(v[OvertimeHours]) +
                     Hundredths(v[HolidayHours]) + Hundredths(v[VacationSickHours]);
    }
    return {};
}

void Compare(const std::string& key, const Paid& old, const Paid& now, double threshold,
             std::vector<VarianceLine>& lines) {
    const std::pair<const char*, std::pair<std::int64_t, std::int64_t>> values[] = {
        {"GrossPay", {old.Gross, now.Gross}},
        {"NetPay", {old.Net, now.Net}},
        {"Hours", {old.Hours, now.Hours}}};
    for (const auto& [name, pair] : values) {
        const std::int64_t delta = pair.second - pair.first;
        if (delta == 0) continue;
        const double percent = pair.first == 0 ? INFINITY
                                               : 100 * static_cast<double>(delta) /
                                                     static_cast<double>(std::llabs(pair.first));
        if (std::fabs(percent) <= threshold) continue;
        lines.push_back(
            {key, now.Name, VarianceLine::Changed, name, pair.first, pair.second, percent});
    }
}

std::string PercentText(double percent) {
    if (std::isinf(percent)) return {};
    char text[32];
    const auto [end, error] =
        std::to_chars(text, text + sizeof text, percent, std::chars_format::fixed, 1);
    return error == std::errc() ? std::string(text, end) : std::string();
}
}  // namespace

WeekVariance VarianceOf(const Book& book, std::int64_t id, double thresholdPercent) {
    WeekVariance variance;
    std::map<std::string, Paid> now, old;
    if ((variance.Error = PaidByKey(book, id, now))) return variance;
    if ((variance.Error = PreviousClosedWeek(book, id, variance.Previous)) || !variance.Previous)
        return variance;
    if ((variance.Error = PaidByKey(book, *variance.Previous, old))) return variance;
    std::vector<VarianceLine> changed;
    for (const auto& [key, paid] : now) {
        const auto before = old.find(key);
        if (before == old.end())
            variance.Lines.push_back(
                {key, paid.Name, VarianceLine::Added, "GrossPay", {}, paid.Gross, 0});
        else
            Compare(key, before->second, paid, thresholdPercent, changed);
    }
    for (const auto& [key, paid] : old)
        if (!now.count(key))
            variance.Lines.push_back(
                {key, paid.Name, VarianceLine::Missing, "GrossPay", paid.Gross, {}, 0});
    std::stable_sort(changed.begin(), changed.end(),
                     [](const VarianceLine& a, const VarianceLine& b) {
                         return std::fabs(a.Percent) > std::fabs(b.Percent);
                     });
    variance.Lines.insert(variance.Lines.end(), changed.begin(), changed.end());
    return variance;
}

std::vector<std::string> VarianceCells(const VarianceLine& line) {
    static const char* const Statuses[] = {"new", "missing", "changed"};
    const bool changed = line.Status == VarianceLine::Changed;
    return {line.Key,
            line.Name,
            Statuses[line.Status],
            line.Value,
            (line.Old ? CentsText(*line.Old) : std::string()),
            (line.New ? CentsText(*line.New) : std::string()),
            changed ? CentsText(*line.New - *line.Old) : std::string(),
            changed ? PercentText(line.Percent) : std::string()};
}

std::string VarianceCsv(const std::vector<VarianceLine>& lines) {
    std::string csv = "Key,Name,Status,Value,Old,New,Delta,Percent\n";
    for (const VarianceLine& line : lines) AppendCsvLine(csv, VarianceCells(line));
    return csv;
}
