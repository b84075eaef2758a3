#include "rosterstore/RowOrder.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <string>

#include "payrun/RosterColumns.h"

namespace {
char Folded(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Texts compared with ASCII letters folded, then byte for byte. Cells of a
// column often share a long start: it is skipped as bytes, not letters.
int CompareTexts(std::string_view a, std::string_view b) {
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        i = static_cast<std::size_t>(
            std::mismatch(a.begin() + i, a.begin() + common, b.begin() + i).first - a.begin());
        if (i == common) break;
        const auto x = static_cast<unsigned char>(Folded(a[i]));
        const auto y = static_cast<unsigned char>(Folded(b[i]));
        if (x != y) return x < y ? -1 : 1;
    }
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    return a.compare(b);
}

// A cell's place in the order, worked out once per row: its text is
// looked up once, not at every comparison.
struct SortKey {
    enum Rank : std::uint8_t { Number, Words, Empty };
    double Value;
    std::string_view Text;
    RowIndex Row;
    Rank Rank;
};

SortKey KeyOf(const RosterTable& table, RowIndex row, std::size_t column) {
    double value = 0;
    if (table.CellNumber(row, column, value)) return {value, {}, row, SortKey::Number};
    const std::string_view text = table.WrittenText(row, column);
    return {0, text, row, IsBlankCell(text) ? SortKey::Empty : SortKey::Words};
}

// `a` against `b` in ascending order, rows aside.
int Compare(const SortKey& a, const SortKey& b) {
    if (a.Rank != b.Rank) return a.Rank < b.Rank ? -1 : 1;
    if (a.Rank == SortKey::Number) return a.Value < b.Value ? -1 : (b.Value < a.Value ? 1 : 0);
    return CompareTexts(a.Text, b.Text);
}

bool Contains(std::string_view cell, std::string_view foldedText) {
    if (foldedText.size() > cell.size()) return false;
    const std::size_t last = cell.size() - foldedText.size();
    for (std::size_t start = 0; start <= last; ++start) {
        std::size_t i = 0;
        while (i < foldedText.size() && Folded(cell[start + i]) == foldedText[i]) ++i;
        if (i == foldedText.size()) return true;
    }
    return false;
}
}  // namespace

std::vector<RowIndex> RosterOrder(const PaidRoster& roster) {
    std::vector<RowIndex> rows(roster.Rows());
    std::iota(rows.begin(), rows.end(), RowIndex{0});
    return rows;
}

std::vector<RowIndex> SortedRows(const RosterTable& table, std::size_t column, bool descending) {
    const RowIndex count = table.Roster().Rows();
    std::vector<SortKey> keys;
    keys.reserve(count);
    for (RowIndex row = 0; row < count; ++row) keys.push_back(KeyOf(table, row, column));
    std::sort(keys.begin(), keys.end(), [descending](const SortKey& a, const SortKey& b) {
        const int order = Compare(a, b);
        if (order != 0) return descending ? order > 0 : order < 0;
        return a.Row < b.Row;
    });
    std::vector<RowIndex> rows;
    rows.reserve(count);
    for (const SortKey& key : keys) rows.push_back(key.Row);
    return rows;
}

std::vector<RowIndex> MatchingRows(const PaidRoster& roster, const std::vector<RowIndex>& rows,
                                   std::string_view text) {
    if (text.empty()) return rows;
    std::string folded(text);
    for (char& c : folded) c = Folded(c);
    // The cells are read in the store's order, which its memory follows,
    // whatever order the rows are shown in; the order then only looks up
    // whether each row matched.
    const std::size_t carried = roster.CarriedColumns().size();
    std::vector<bool> matches(roster.Rows());
    for (RowIndex row = 0; row < roster.Rows(); ++row) {
        for (std::size_t i = 0; i < carried; ++i) {
            if (Contains(roster.CarriedCell(row, i), folded)) {
                matches[row] = true;
                break;
            }
        }
    }
    std::vector<RowIndex> matching;
    for (const RowIndex row : rows)
        if (matches[row]) matching.push_back(row);
    return matching;
}
