#pragma once
// What a roster run is told besides the roster: the comment of rows without
// one of their own (a template of the row's cells), and how columns are read
// where their names alone do not say (batch --comment, --map and --carry).

#include <string>
#include <vector>

// One --map COLUMN=INPUT: the roster's column that feeds the input.
struct ColumnMap {
    std::string Column;
    std::string Input;
};

struct RunSettings {
    std::string Comment;
    std::vector<ColumnMap> ColumnMaps;        // in the order given
    std::vector<std::string> CarriedColumns;  // in the order given
};
