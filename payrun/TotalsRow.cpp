#include "payrun/TotalsRow.h"

#include <algorithm>

#include "payrun/MessageText.h"
#include "payrun/WayOut.h"
#include "text/Blanks.h"
#include "text/CharacterClasses.h"

namespace {
constexpr int CarriedCellsLookedAt = 2;

bool SaysTotal(std::string_view cell) {
    const std::string_view text = TrimmedCell(cell);
    for (const std::string_view word : {"total", "totals", "grand total", "subtotal", "sum"})
        if (std::equal(text.begin(), text.end(), word.begin(), word.end(),
                       [](char a, char b) { return AsciiLower(a) == b; }))
            return true;
    return false;
}

// The row's words, with the cell as it stands and its column's name:
// `"TOTAL" in Name`.
std::string Words(TotalsRows rule, std::string_view cell, const RosterColumn& column) {
    const std::string marked = ShownCell(cell) + " in " + Escaped(column.Name);
    if (rule == TotalsRows::LeftOut) return "left out a totals row (" + marked + ")";
    return "the row looks like a totals row (" + marked + ")" +
           std::string(CommandWayOut(FindingKind::TotalsRow));
}
}  // namespace

std::optional<TotalsRow> FindTotalsRow(const std::vector<RosterColumn>& columns,
                                       const std::vector<std::string_view>& cells,
                                       TotalsRows rule) {
    if (rule == TotalsRows::Paid) return std::nullopt;
    int looked = 0;
    for (std::size_t i = 0; i < columns.size() && i < cells.size(); ++i) {
        if (columns[i].Kind != RosterColumn::Carried) continue;
        if (SaysTotal(cells[i]))
            return TotalsRow{static_cast<int>(i), Words(rule, cells[i], columns[i])};
        if (++looked == CarriedCellsLookedAt) break;
    }
    return std::nullopt;
}
