#include "cli/options/CommandTable.h"

#include <algorithm>
#include <array>

namespace {
const std::array<const CommandTable*, 5>& EveryCommand() {
    static const std::array<const CommandTable*, 5> Tables{
        &CalcOptions(), &ShowOptions(), &DiffOptions(), &BatchOptions(), &ReportOptions()};
    return Tables;
}
}  // namespace

bool ArgumentReading::Given(std::string_view option) const {
    return std::find(OptionsGiven.begin(), OptionsGiven.end(), option) != OptionsGiven.end();
}

const CommandTable& OptionsOf(Command command) {
    for (const CommandTable* table : EveryCommand())
        if (table->Id == command) return *table;
    return ToolOptions();
}

const CommandTable* CommandNamed(const std::string& name) {
    for (const CommandTable* table : EveryCommand())
        if (name == table->Name) return table;
    return nullptr;
}
