#include "rosterstore/CopiedRows.h"

#include <string_view>

namespace {
void AppendCell(std::string& text, std::string_view cell) {
    if (cell.find_first_of("\t\n\r") == std::string_view::npos &&
        (cell.empty() || cell.front() != '"')) {
        text += cell;
        return;
    }
    text += '"';
    for (const char c : cell) {
        if (c == '"') text += '"';
        text += c;
    }
    text += '"';
}

template <class CellOf>
void AppendLine(std::string& text, std::size_t columns, const CellOf& cellOf) {
    for (std::size_t column = 0; column < columns; ++column) {
        if (column > 0) text += '\t';
        AppendCell(text, cellOf(column));
    }
    text += '\n';
}
}  // namespace

std::string CopiedRows(const RosterTable& table, const std::vector<RowIndex>& rows) {
    std::string text;
    const std::size_t columns = table.ColumnCount();
    AppendLine(text, columns, [&](std::size_t column) { return table.Header(column); });
    for (const RowIndex row : rows)
        AppendLine(text, columns, [&](std::size_t column) { return table.Text(row, column); });
    return text;
}
