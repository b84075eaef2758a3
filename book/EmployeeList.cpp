#include "book/EmployeeList.h"

#include "book/CellList.h"
#include "book/SqlStatement.h"

namespace {
std::string EmployeesSql() {
    std::string sql = "SELECT key, cells, active";
    for (const int slot : StandingInputSlots) sql += ", " + InputColumn(slot);
    return sql + " FROM employees ORDER BY id";
}
}  // namespace

BookError ReadEmployees(const Book& book, std::vector<StandingEmployee>& employees) {
    SqlStatement select(book.Db(), EmployeesSql());
    if (select.Prepared() != SQLITE_OK) return SqlError(book.Db(), select.Prepared());
    int result = 0;
    while ((result = select.Step()) == SQLITE_ROW) {
        StandingEmployee employee;
        employee.Key = select.Text(0);
        if (!UnpackCells(select.TextView(1), employee.Cells))
            return BookError{BookError::Corrupt, "cells of " + employee.Key, {}};
        employee.Active = select.Int(2) != 0;
        for (int i = 0; i < StandingInputCount; ++i) employee.Inputs[i] = select.Real(3 + i);
        employees.push_back(std::move(employee));
    }
    return result == SQLITE_DONE ? BookError{} : SqlError(book.Db(), result);
}
