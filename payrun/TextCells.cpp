#include "payrun/TextCells.h"

#include "payrun/MessageText.h"
#include "payrun/WayOut.h"

namespace {
std::string NotUtf8() {
    return " is not UTF-8 text" + std::string(CommandWayOut(FindingKind::NotUtf8));
}
}  // namespace

std::string NotUtf8Text(std::string_view cell) { return ShownCell(cell) + NotUtf8(); }

std::string NotUtf8Cell(std::string_view name, std::string_view cell) {
    return Escaped(name) + ": " + NotUtf8Text(cell);
}

std::string NotUtf8Name(std::string_view name) {
    return "the column name " + ShownCell(name) + NotUtf8();
}

Finding NotUtf8Finding(long line, std::string_view name, std::string_view cell, int column) {
    Finding finding;
    finding.Line = line;
    finding.What = NotUtf8Cell(name, cell);
    finding.Kind = FindingKind::NotUtf8;
    finding.Column = column;
    return finding;
}
