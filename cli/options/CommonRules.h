#pragma once
// The rules that several commands share.

#include <optional>
#include <string>

#include "cli/options/CommandTable.h"
#include "payrun/CommentTemplate.h"

// Keeps `operand` in `file`, which may be given once: `what` names it in
// the message when it is given again.
Problem KeepOnlyFile(std::optional<std::string>& file, const std::string& operand,
                     const char* what);
// FILE, the one pay file of calc, show and report.
Problem TakePayFile(ArgumentReading& reading, const std::string& operand);

// --date YYYY-MM-DD of batch and report.
Problem SetDate(ArgumentReading& reading, const std::string& value);

// --comment TEXT of batch and report, kept as given: each command checks it
// once every argument is read, by ReadComment.
Problem KeepComment(ArgumentReading& reading, const std::string& value);
// Reads the comment given into `rule`: why it is no comment template.
Problem ReadComment(const ArgumentReading& reading, CommentTemplate& rule);
