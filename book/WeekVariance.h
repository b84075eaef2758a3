#pragma once
// A week set against the last closed week before it: each employee new to
// it or missing from it, and each gross pay, net pay and hours that moved
// by more than a threshold, largest change first. Every value is compared
// as the stub prints it, in hundredths (cents, or hundredths of an hour),
// so that Delta is exactly New less Old as both are shown.
//
//   week, previous closed week ─▶ their values by key ─▶ VarianceLine...

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "book/Book.h"

struct VarianceLine {
    enum Status { Added, Missing, Changed };
    std::string Key;
    std::string Name;
    Status Status = Changed;
    std::string Value;                     // GrossPay, NetPay or Hours
    std::optional<std::int64_t> Old, New;  // hundredths
    double Percent = 0;                    // of Old, for Changed
};

struct WeekVariance {
    BookError Error;
    std::optional<std::int64_t> Previous;  // none: no closed week before it
    std::vector<VarianceLine> Lines;
};

// Week `id` against the last closed week before it; `thresholdPercent` is
// how far a value may move unlisted.
WeekVariance VarianceOf(const Book& book, std::int64_t id, double thresholdPercent);

// The line's eight cells as the CSV has them: Key, Name, Status ("new",
// "missing", "changed"), Value, Old, New, Delta and Percent, each value
// with two decimals; Delta and Percent empty unless changed.
std::vector<std::string> VarianceCells(const VarianceLine& line);

// The lines as CSV: Key,Name,Status,Value,Old,New,Delta,Percent.
std::string VarianceCsv(const std::vector<VarianceLine>& lines);
