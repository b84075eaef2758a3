#pragma once
// Blanks around a cell, which every reader of a roster's numbers and keys
// ignores.

#include <string_view>

// `cell` without the blanks (spaces and tabs) around it, as an input's
// number, a placeholder's input cell and a key are read.
std::string_view TrimmedCell(std::string_view cell);
