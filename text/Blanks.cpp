#include "text/Blanks.h"

#include "text/CharacterClasses.h"

std::string_view TrimmedCell(std::string_view cell) {
    // Most cells have no blanks: one test at each end.
    if (!cell.empty() && !IsBlank(cell.front()) && !IsBlank(cell.back())) return cell;
    while (!cell.empty() && IsBlank(cell.front())) cell.remove_prefix(1);
    while (!cell.empty() && IsBlank(cell.back())) cell.remove_suffix(1);
    return cell;
}
