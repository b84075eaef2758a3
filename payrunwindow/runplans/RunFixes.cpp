#include "payrunwindow/runplans/RunFixes.h"

#include <algorithm>
#include <set>
#include <string>

#include "engine/ValueTable.h"
#include "payrun/InputLookalike.h"
#include "payrun/RosterColumns.h"

namespace {
// The header's columns that an input's own name does not feed but whose
// names say one, each fed to it, `column` first; an input is fed once.
std::vector<ColumnMap> LookalikeMaps(std::string_view column,
                                     const std::vector<std::string>& header,
                                     const std::vector<ColumnMap>& chosen) {
    std::vector<std::string> names{std::string(column)};
    names.insert(names.end(), header.begin(), header.end());
    std::set<int> fed;
    std::set<std::string> mapped;
    for (const std::string& name : header)
        if (const int slot = ValueIndexFromName(name); slot >= 0) fed.insert(slot);
    for (const ColumnMap& map : chosen) {
        fed.insert(ValueIndexFromName(map.Input));
        mapped.insert(map.Column);
    }
    std::vector<ColumnMap> maps;
    for (const std::string& name : names) {
        const int input = LookalikeInput(name);
        if (input < 0 || ValueIndexFromName(name) >= 0 || mapped.count(name) != 0 ||
            !fed.insert(input).second)
            continue;
        mapped.insert(name);
        maps.push_back({name, ValueIndexName(input)});
    }
    return maps;
}

// Whether the choices already say how to read the column `name`.
bool Chosen(const RunSettings& run, const std::string& name) {
    for (const ColumnMap& map : run.ColumnMaps)
        if (map.Column == name) return true;
    return std::find(run.CarriedColumns.begin(), run.CarriedColumns.end(), name) !=
           run.CarriedColumns.end();
}
}  // namespace

std::optional<RunFix> FixOf(FindingKind kind, std::string_view column,
                            const std::vector<std::string>& header,
                            const std::vector<ColumnMap>& maps) {
    switch (kind) {
        case FindingKind::SpreadsheetNumber:
            return RunFix{RunFix::SpreadsheetNumbers};
        case FindingKind::TotalsRow:
            return RunFix{RunFix::LeaveOutTotals};
        case FindingKind::NotUtf8:
            return RunFix{RunFix::Windows1252};
        case FindingKind::Separator:
            // The header read as one column holds no delimiter of the run's.
            if (const char separator = SeparatorIn(column, '\0'); separator != 0)
                return RunFix{RunFix::Separator, separator};
            return std::nullopt;
        case FindingKind::LookalikeColumn:
            // The lookalike named first goes unfed where its input is taken.
            if (std::vector<ColumnMap> fed = LookalikeMaps(column, header, maps);
                !fed.empty() && fed.front().Column == column)
                return RunFix{RunFix::FeedInput, 0, std::move(fed)};
            return std::nullopt;
        default:
            return std::nullopt;
    }
}

RunChoicesChange ChangeOf(const RunFix& fix) {
    return [fix](RunChoices& choices) {
        RunSettings& run = choices.Run;
        switch (fix.Kind) {
            case RunFix::SpreadsheetNumbers:
                run.Numbers = NumberCells::Spreadsheet;
                break;
            case RunFix::LeaveOutTotals:
                run.Totals = TotalsRows::LeftOut;
                break;
            case RunFix::Windows1252:
                run.Text = RosterText::Windows1252;
                break;
            case RunFix::Separator:
                run.Delimiter = fix.Delimiter;
                break;
            case RunFix::FeedInput:
                for (const ColumnMap& map : fix.Maps)
                    if (!Chosen(run, map.Column)) run.ColumnMaps.push_back(map);
                break;
        }
    };
}
