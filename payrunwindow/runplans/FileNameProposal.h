#pragma once
// What File › Export One File per Employee… proposes to name each file by:
// the placeholder of the column most likely to hold the employee's key
// (payrun/KeyColumnGuess.h), else of the first carried column, so that a
// roster without an Id column is never offered {Id}.

#include <optional>
#include <string>
#include <vector>

// The placeholder for the roster's carried columns `carried`, as `{Id}`;
// none when no column can be one: a name that is empty or holds a brace
// cannot stand between braces.
std::optional<std::string> ProposedNamePlaceholder(const std::vector<std::string>& carried);
