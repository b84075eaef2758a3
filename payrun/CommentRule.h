#pragma once
// The rule a report's comment keeps, given on the command line or in a
// roster's Comment cell: UTF-8 text of at most the characters the report
// prints.

#include <string>

#include "payrun/Problem.h"

// Why `comment` cannot be a report's comment, if it cannot.
Problem CommentError(const std::string& comment);
