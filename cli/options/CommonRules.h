#pragma once
// The rules that several commands share.

#include <string>

#include "cli/options/CommandTable.h"
#include "payrun/CommentTemplate.h"

// FILE, the one pay file of calc, show and report.
Problem TakePayFile(ArgumentReading& reading, const std::string& operand);

// --date YYYY-MM-DD of batch and report.
Problem SetDate(ArgumentReading& reading, const std::string& value);

// --comment TEXT of batch and report, kept as given: each command checks it
// once every argument is read, by ReadComment.
Problem KeepComment(ArgumentReading& reading, const std::string& value);
// Reads the comment given into `rule`: why it is no comment template.
Problem ReadComment(const ArgumentReading& reading, CommentTemplate& rule);
