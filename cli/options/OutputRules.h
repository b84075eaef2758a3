#pragma once
// The rules of a run's outputs and roster columns that batch and
// book week pay (or book import) share.

#include <optional>
#include <string>

#include "cli/options/CommandTable.h"

// --format csv|jsonl, --amounts exact|printed, --columns LIST.
Problem SetResultsFormat(ArgumentReading& reading, const std::string& name);
Problem SetAmounts(ArgumentReading& reading, const std::string& name);
Problem SetColumns(ArgumentReading& reading, const std::string& list);
// --map COLUMN=INPUT.
Problem AddColumnMap(ArgumentReading& reading, const std::string& value);

bool IsStandardStream(const std::optional<std::string>& path);
// Without -o the results go to standard output.
bool ResultsToStandardOutput(const Invocation& invocation);
// --journal-format csv|gnucash.
Problem SetJournalFormat(ArgumentReading& reading, const std::string& name);

// The reports, the register and the journal may go to standard output only
// when nothing else does; --group-by needs the register or the journal.
Problem OutputChoices(const Invocation& invocation);
// --journal and --accounts go together, and --journal-format with them.
Problem JournalChoices(const ArgumentReading& reading, bool accountsKept = false);
