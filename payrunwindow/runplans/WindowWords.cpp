#include "payrunwindow/runplans/WindowWords.h"

#include "payrun/WayOut.h"

namespace {
constexpr FindingKind KindsWithAWayOut[] = {FindingKind::SpreadsheetNumber, FindingKind::TotalsRow,
                                            FindingKind::LookalikeColumn, FindingKind::Separator,
                                            FindingKind::NotUtf8};

// The words by which the run library names an option of the command
// outside a way out, and the window's for the same setting.
struct Reworded {
    std::string_view Command;
    std::string_view Window;
};
constexpr Reworded Rewordings[] = {
    {"--comment: ", "the comment of Run › Settings: "},
    {"or give --map COLUMN=INPUT", "or feed one to it in Run › Settings"},
    {"--map names the column ", "Run › Settings feeds the column "},
    {"--carry names the column ", "Run › Settings carries the column "},
    {"--map gives the column ", "Run › Settings feeds the column "},
    {" is given to both --map and --carry", " is both fed and carried in Run › Settings"},
    {"--pdf-each: ", "the stubs' file names of Export One File per Employee: "},
    {"--payfile-each: ", "the pay files' names of Export One File per Employee: "},
    {"--group-by ", "the group column "},
    {"--date: ", "the pay date: "},
};

std::string OptionsReworded(std::string words) {
    for (const Reworded& reworded : Rewordings)
        for (std::size_t at = words.find(reworded.Command); at != std::string::npos;
             at = words.find(reworded.Command, at + reworded.Window.size()))
            words.replace(at, reworded.Command.size(), reworded.Window);
    return words;
}
}  // namespace

std::string_view WindowWayOut(FindingKind kind) {
    switch (kind) {
        case FindingKind::SpreadsheetNumber:
            return "; Run › Settings can read numbers as the spreadsheet shows them";
        case FindingKind::TotalsRow:
            return "; a roster holds one row per employee: remove the row, or have Run › "
                   "Settings leave such rows out";
        case FindingKind::LookalikeColumn:
            return "; Run › Settings can feed it to that input, or carry it";
        case FindingKind::Separator:
            return "; Run › Settings can read the roster with that separator";
        case FindingKind::NotUtf8:
            return "; save the roster as CSV UTF-8, or have Run › Settings read it as "
                   "Windows-1252";
        default:
            return {};
    }
}

std::string WindowWords(FindingKind kind, std::string_view words) {
    const std::string_view fault = FaultOf(kind, words);
    std::string shown(fault);
    if (fault.size() != words.size()) shown += WindowWayOut(kind);
    return OptionsReworded(std::move(shown));
}

std::string WindowWords(std::string_view words) {
    for (const FindingKind kind : KindsWithAWayOut)
        if (FaultOf(kind, words).size() != words.size()) return WindowWords(kind, words);
    return OptionsReworded(std::string(words));
}
