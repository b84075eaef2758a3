#pragma once
// The rules the book's commands share: the BOOK operand, the week named by
// --week or --date, and the values of their options.

#include <string>

#include "cli/options/CommandTable.h"

// BOOK, the one operand of most of the book's commands.
Problem TakeBook(ArgumentReading& reading, const std::string& operand);
// BOOK, then the ROSTER imported into it.
Problem TakeBookAndRoster(ArgumentReading& reading, const std::string& operand);

// --week ID and --corrects ID: a week's number, from 1.
Problem SetWeekId(ArgumentReading& reading, const std::string& value);
Problem SetCorrects(ArgumentReading& reading, const std::string& value);
// --date YYYY-MM-DD, kept as written once it is a date.
Problem SetPayDate(ArgumentReading& reading, const std::string& value);
// --threshold PERCENT: a number from 0.
Problem SetThreshold(ArgumentReading& reading, const std::string& value);
// --format csv|json of the employees.
Problem SetListFormat(ArgumentReading& reading, const std::string& name);

// The BOOK is given; `command` names the command in the message.
Problem NeedsBook(const ArgumentReading& reading, const char* command);
// The BOOK is given, and one week, by --week or by --date.
Problem NeedsBookAndWeek(const ArgumentReading& reading, const char* command);

// The words of the help of --week and --date, for a command on one week.
extern const char* const KWeekOptionsHelp;

// The help of every command of "book week", one after another.
std::string BookWeekHelp();
