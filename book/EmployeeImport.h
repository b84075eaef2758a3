#pragma once
// Employees' standing data taken from a roster CSV, read by the run's own
// reader, columns and mapping (--map, --carry): each row's key finds its
// employee, who is added, changed or left as is. A row the run would
// refuse, an empty key or a key given twice stops the import whole.
//
//   roster ─▶ RosterReader ─▶ ReadRosterHeader ─▶ RosterRow per row ─▶ employees, one transaction

#include <string>
#include <vector>

#include "book/Book.h"
#include "payrun/Finding.h"
#include "payrun/RunSettings.h"

struct EmployeeImport {
    BookError Error;                // Problems: see `Findings`
    std::vector<Finding> Findings;  // each naming the roster's line
    std::vector<std::string> Added, Changed, Unchanged, Deactivated;  // keys
};

struct ImportChoices {
    std::string KeyColumn;
    RunSettings Settings;  // the reader's and the columns' (delimiter, maps, carried, text)
    // Employees of the book the roster lacks are made inactive: they left.
    bool DeactivateMissing = false;
};

// Imports the roster at `rosterPath`. The first import sets the book's key
// column and carried columns; a later one must have the same key column,
// and adds the carried columns the book lacks.
EmployeeImport ImportEmployees(Book& book, const std::string& rosterPath,
                               const ImportChoices& choices);
