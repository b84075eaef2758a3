#include "cli/options/CommandTable.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {
const std::array<const CommandTable*, 17>& EveryCommand() {
    static const std::array<const CommandTable*, 17> Tables{
        &CalcOptions(),           &ShowOptions(),
        &DiffOptions(),           &BatchOptions(),
        &ReportOptions(),         &BookOptions(),
        &BookNewOptions(),        &BookImportOptions(),
        &BookEmployeesOptions(),  &BookWeeksOptions(),
        &BookVerifyOptions(),     &BookWeekNewOptions(),
        &BookWeekRosterOptions(), &BookWeekPayOptions(),
        &BookWeekCloseOptions(),  &BookWeekVarianceOptions(),
        &BookSettingsOptions()};
    return Tables;
}

// How many words of `arguments` from `first` on spell `name`, whose words
// are separated by one space; 0 when they do not.
std::size_t WordsSpelling(std::string_view name, const std::vector<std::string>& arguments,
                          std::size_t first) {
    std::size_t words = 0;
    for (;;) {
        const std::size_t space = name.find(' ');
        if (first + words == arguments.size() || arguments[first + words] != name.substr(0, space))
            return 0;
        ++words;
        if (space == std::string_view::npos) return words;
        name.remove_prefix(space + 1);
    }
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

const CommandTable* CommandAt(const std::vector<std::string>& arguments, std::size_t first,
                              std::size_t& words) {
    const CommandTable* found = nullptr;
    words = 0;
    for (const CommandTable* table : EveryCommand()) {
        const std::size_t spelt = WordsSpelling(table->Name, arguments, first);
        if (spelt <= words) continue;
        found = table;
        words = spelt;
    }
    return found;
}
