#include "book/LoggedCells.h"

#include "book/CellList.h"
#include "payrun/BankColumns.h"

std::string LoggedCell(const std::string& column, const std::string& cell) {
    return ShownBankCell(column, cell);
}

std::string LoggedCells(const std::vector<std::string>& columns,
                        const std::vector<std::string>& cells) {
    std::vector<std::string> logged = cells;
    for (std::size_t i = 0; i < logged.size() && i < columns.size(); ++i)
        logged[i] = LoggedCell(columns[i], logged[i]);
    return PackCells(logged);
}
