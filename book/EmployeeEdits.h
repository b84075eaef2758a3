#pragma once
// One employee's standing data changed by hand: an employee added, a
// standing input or a carried cell changed, employment ended or taken up
// again. Each is one transaction, logged with its old and new values. With
// `applyToOpenWeek` the open weeks' rows of the employee change too (a new
// or returning employee gets a row, a leaver loses theirs); closed weeks
// never change.
//
//   StandingEmployee / EmployeeChange ─▶ employees (and open weeks' rows) ─▶ Book::Log

#include <string>

#include "book/Book.h"
#include "book/EmployeeList.h"

// Adds `employee`, whose key no other employee has and whose cells are one
// for each of the book's carried columns.
BookError AddEmployee(Book& book, const StandingEmployee& employee, bool applyToOpenWeek);

// Sets standing input `slot` (one of StandingInputSlots) of employee `key`.
BookError ChangeStandingInput(Book& book, const std::string& key, int slot, double value,
                              bool applyToOpenWeek);

// Sets the cell of carried column `column` of employee `key`.
BookError ChangeCarriedCell(Book& book, const std::string& key, const std::string& column,
                            const std::string& value, bool applyToOpenWeek);

// Makes employee `key` active (employed) or not.
BookError SetEmployeeActive(Book& book, const std::string& key, bool active, bool applyToOpenWeek);

// One edit of one employee's standing data, as a front end asks it.
struct EmployeeChange {
    enum Kind { Cell, Input, Employment };
    enum Kind Kind = Cell;
    std::string Key;
    std::string Column;  // Cell: the carried column
    int Slot = 0;        // Input: one of StandingInputSlots
    std::string Text;    // Cell
    double Number = 0;   // Input
    bool Active = true;  // Employment
    bool ApplyToOpenWeek = false;
};

// Makes `change` by the function above of its kind.
BookError ApplyEmployeeChange(Book& book, const EmployeeChange& change);
