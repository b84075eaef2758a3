/*
 * Sorts a roster's header names into inputs, the comment and carried columns, or gives the reason
 * for refusing the header. ReadRosterHeader tests each name in a fixed order: repeated, result,
 * input, comment, likely typo; whatever passes them all is carried. The typo test measures the
 * name against the inputs and "Comment" with FoldedEditDistance.
 */
#include "cli/RosterColumns.h"

#include <algorithm>
#include <numeric>

#include "cli/Messages.h"
#include "engine/ValueTable.h"
#include "text/CharacterClasses.h"

namespace {
constexpr std::string_view CommentColumn = "Comment";

// A slip of one or two keys, a letter dropped or doubled.
constexpr int TypoDistance = 2;

// The input (or "Comment") that `name` was probably meant to be, or empty.
std::string_view MeantName(std::string_view name) {
    std::string_view best;
    // One above the limit, so only a distance of 2 or less counts. On a tie the earlier candidate
    // stays.
    int bestDistance = TypoDistance + 1;
    const auto consider = [&](std::string_view candidate) {
        const int distance = FoldedEditDistance(name, candidate);
        if (distance < bestDistance) {
            best = candidate;
            bestDistance = distance;
        }
    };
    for (int slot = 0; slot < ValueCount; ++slot)
        if (IsRosterInput(slot)) consider(ValueIndexName(slot));
    consider(CommentColumn);
    return best;
}
}  // namespace

bool IsRosterInput(int slot) {
    return (slot >= FirstInput && slot <= LastInput) || slot == OtherPay ||
           slot == DoubleTimeHours || slot == HolidayHoursWorked;
}

// Keeps a single row of the distance table: after round i, row[j] is the distance between the
// first i letters of `a` and the first j of `b`. "Rat" and "rate" give 1, for the added letter.
int FoldedEditDistance(std::string_view a, std::string_view b) {
    std::vector<int> row(b.size() + 1);
    std::iota(row.begin(), row.end(), 0);
    for (std::size_t i = 1; i <= a.size(); ++i) {
        int diagonal = row[0];
        row[0] = static_cast<int>(i);
        for (std::size_t j = 1; j <= b.size(); ++j) {
            // Saved before row[j] is overwritten, as the next column needs it as its diagonal.
            const int above = row[j];
            const int substitution =
                diagonal + (AsciiLower(a[i - 1]) == AsciiLower(b[j - 1]) ? 0 : 1);
            row[j] = std::min({above + 1, row[j - 1] + 1, substitution});
            diagonal = above;
        }
    }
    return row[b.size()];
}

Problem ReadRosterHeader(const std::vector<std::string_view>& names,
                         std::vector<RosterColumn>& columns) {
    // Entry i belongs to names[i]. After a refusal only the columns before the refused one are
    // filled in.
    columns.clear();
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string_view name = names[i];
        if (std::find(names.begin(), names.begin() + static_cast<std::ptrdiff_t>(i), name) !=
            names.begin() + static_cast<std::ptrdiff_t>(i))
            return "the column " + Quoted(name) + " is named twice";
        const std::string text(name);
        const int slot = ValueIndexFromName(text.c_str());
        if (slot >= 0 && !IsRosterInput(slot))
            return "the column " + Quoted(name) +
                   " is a calculated result, not an input (a results file is not a roster)";
        if (slot >= 0) {
            columns.push_back({RosterColumn::Input, slot});
            continue;
        }
        if (name == CommentColumn) {
            columns.push_back({RosterColumn::Comment, -1});
            continue;
        }
        // Case is folded here but not in the test above, so "comment" is at distance 0 from
        // "Comment" and is refused instead of carried.
        if (const std::string_view meant = MeantName(name); !meant.empty())
            return "the column " + Quoted(name) + " is no roster column; did you mean " +
                   Quoted(meant) + "?";
        columns.push_back({RosterColumn::Carried, -1});
    }
    return std::nullopt;
}
