#include "payrun/RosterColumns.h"

#include <algorithm>
#include <cstddef>
#include <numeric>
#include <unordered_map>
#include <unordered_set>

#include "engine/ValueTable.h"
#include "payfile/PayFileFormat.h"
#include "payrun/BankColumns.h"
#include "payrun/InputLookalike.h"
#include "payrun/MessageText.h"
#include "payrun/WayOut.h"
#include "text/CharacterClasses.h"

namespace {
constexpr std::string_view CommentColumn = "Comment";
// What a --map to Comment feeds, beside the value table's slots.
constexpr int CommentSlot = ValueCount;

// A slip of one or two keys, a letter dropped or doubled.
constexpr int TypoDistance = 2;

// The input (or "Comment") that `name` was probably meant to be, or empty.
// Names whose lengths differ by more than a slip are never measured, so that
// a long name costs no more than a short one.
std::string_view MeantName(std::string_view name) {
    std::string_view best;
    int bestDistance = TypoDistance + 1;
    const auto consider = [&](std::string_view candidate) {
        const std::size_t shorter = std::min(name.size(), candidate.size());
        if (std::max(name.size(), candidate.size()) - shorter > TypoDistance) return;
        const int distance = FoldedEditDistance(name, candidate);
        if (distance < bestDistance) {
            best = candidate;
            bestDistance = distance;
        }
    };
    for (int slot = 0; slot < ValueCount; ++slot)
        if (IsRosterInput(slot)) consider(ValueIndexName(slot));
    consider(CommentColumn);
    return best;
}

// The slot an input's name is, CommentSlot for "Comment", or -1.
int TargetNamed(const std::string& name) {
    if (name == CommentColumn) return CommentSlot;
    const int slot = ValueIndexFromName(name);
    return IsRosterInput(slot) ? slot : -1;
}

// How a message names each separator, and how --delimiter takes it.
struct Separator {
    char Character;
    const char* Shown;
    const char* Spelled;
};
constexpr Separator Separators[] = {
    {';', "';'", "';'"}, {'\t', "tabs", "tab"}, {',', "commas", "','"}, {'|', "'|'", "'|'"}};

// The separator a header of one column holds, where the roster's is not
// the one given: the cause that shows.
Problem SeparatorCause(std::string_view name, char delimiter) {
    const char held = SeparatorIn(name, delimiter);
    for (const Separator& separator : Separators) {
        if (separator.Character != held) continue;
        return std::string("the roster looks separated by ") + separator.Shown +
               std::string(CommandWayOut(FindingKind::Separator)) + separator.Spelled +
               (separator.Character == ',' ? std::string()
                                           : ", or save the roster as CSV, separated by commas");
    }
    return std::nullopt;
}

// The cause of a header of one column that feeds nothing, when it shows.
Problem OneColumnCause(std::string_view name, char delimiter) {
    if (Problem problem = SeparatorCause(name, delimiter)) return problem;
    const std::string_view signature = PayFileSignature;
    if (name.substr(0, signature.size()) == signature && name.size() > signature.size() &&
        IsWhite(name[signature.size()]))
        return std::string(
            "this is a Quorvel pay file, not a roster; a roster's first line "
            "names its columns");
    return std::nullopt;
}

// Text holds no NUL byte; a header after blank lines escapes the reader's
// look at the first line, so each name is looked at here.
Problem NulInName(const std::vector<std::string_view>& names) {
    for (const std::string_view name : names)
        if (name.find('\0') != std::string_view::npos)
            return "the column name " + ShownCell(name) +
                   " holds a NUL byte, which no text holds; save the roster as CSV UTF-8";
    return std::nullopt;
}

std::string NoInputProblem(const std::vector<std::string_view>& names, std::size_t named) {
    constexpr std::size_t Shown = 3;
    std::string list;
    for (std::size_t i = 0; i < named && i < Shown; ++i)
        list += (i == 0 ? "" : ", ") + Quoted(names[i]);
    if (named > Shown) list += ", ...";
    return "no column feeds an input: the header (" + list + "; " + std::to_string(named) +
           (named == 1 ? " column" : " columns") +
           ") names none of the 16 inputs; name a column as the input it holds, or give "
           "--map COLUMN=INPUT";
}

class HeaderReader {
  public:
    HeaderReader(const std::vector<std::string_view>& names, std::vector<RosterColumn>& columns)
        : names_(names), columns_(columns) {}

    Problem Read(const RunSettings& settings) {
        const std::vector<ColumnMap>& maps = settings.ColumnMaps;
        const std::vector<std::string>& carried = settings.CarriedColumns;
        if (Problem problem = NulInName(names_)) return problem;
        if (Problem problem = TakeChoices(maps, carried)) return problem;
        std::size_t named = names_.size();
        while (named > 0 && IsBlankCell(names_[named - 1])) --named;
        if (named == 1 && mapped_.count(names_[0]) == 0 && carried_.count(names_[0]) == 0) {
            if (SeparatorIn(names_[0], settings.Delimiter) != 0)
                fault_ = {FindingKind::Separator, 0};
            if (Problem problem = OneColumnCause(names_[0], settings.Delimiter)) return problem;
        }
        seen_.reserve(named);
        for (std::size_t i = 0; i < named; ++i)
            if (Problem problem = Column(i)) return problem;
        for (std::size_t i = named; i < names_.size(); ++i)
            columns_.push_back({RosterColumn::Unnamed, -1, {}});
        if (Problem problem = ChoicesFound(maps, carried)) return problem;
        if (feeders_.size() == feeders_.count(CommentSlot)) return NoInputProblem(names_, named);
        return PaysHours();
    }

    const HeaderFault& Fault() const { return fault_; }

  private:
    Problem TakeChoices(const std::vector<ColumnMap>& maps,
                        const std::vector<std::string>& carried) {
        for (const ColumnMap& map : maps) {
            const int target = TargetNamed(map.Input);
            if (target < 0)
                return "--map " + Quoted(map.Column + "=" + map.Input) + ": " + Quoted(map.Input) +
                       " is not one of the 16 inputs or Comment";
            if (!mapped_.emplace(map.Column, target).second)
                return "--map gives the column " + Quoted(map.Column) + " twice";
        }
        for (const std::string& column : carried) {
            if (mapped_.count(column) != 0)
                return "the column " + Quoted(column) + " is given to both --map and --carry";
            carried_.insert(column);
        }
        return std::nullopt;
    }

    Problem ChoicesFound(const std::vector<ColumnMap>& maps,
                         const std::vector<std::string>& carried) const {
        for (const ColumnMap& map : maps)
            if (seen_.count(map.Column) == 0)
                return "--map names the column " + Quoted(map.Column) +
                       ", which the header does not have";
        for (const std::string& column : carried)
            if (seen_.count(column) == 0)
                return "--carry names the column " + Quoted(column) +
                       ", which the header does not have";
        return std::nullopt;
    }

    Problem Column(std::size_t i) {
        const std::string_view name = names_[i];
        if (!seen_.insert(name).second) return "the column " + Quoted(name) + " is named twice";
        if (carried_.count(name) != 0) return Carry(name);
        if (const auto map = mapped_.find(name); map != mapped_.end()) return Feed(i, map->second);
        const int slot = ValueIndexFromName(name);
        if (slot >= 0 && !IsRosterInput(slot))
            return "the column " + Quoted(name) +
                   " is a calculated result, not an input (a results file is not a roster)";
        if (slot >= 0) return Feed(i, slot);
        if (name == CommentColumn) return Feed(i, CommentSlot);
        // Bank details feed no input, whatever their words.
        if (IsBankColumn(name)) return Carry(name);
        if (const std::string_view meant = MeantName(name); !meant.empty())
            return "the column " + Quoted(name) + " is no roster column; did you mean " +
                   Quoted(meant) + "?";
        if (const int lookalike = LookalikeInput(name); lookalike >= 0) {
            const std::string input = ValueIndexName(lookalike);
            fault_ = {FindingKind::LookalikeColumn, static_cast<int>(i)};
            return "the column " + Quoted(name) + " would be carried unpaid, but looks like " +
                   input + std::string(CommandWayOut(FindingKind::LookalikeColumn)) +
                   Quoted(std::string(name) + "=" + input) + " to pay it, or --carry " +
                   Quoted(name) + " to carry it";
        }
        return Carry(name);
    }

    Problem Carry(std::string_view name) {
        columns_.push_back({RosterColumn::Carried, -1, std::string(name)});
        return std::nullopt;
    }

    // Column `i` feeds `slot`, which no other column may.
    Problem Feed(std::size_t i, int slot) {
        const auto [feeder, fresh] = feeders_.emplace(slot, i);
        if (!fresh)
            return "the columns " + Quoted(names_[feeder->second]) + " and " + Quoted(names_[i]) +
                   " both feed " +
                   (slot == CommentSlot ? std::string(CommentColumn) : ValueIndexName(slot));
        if (slot == CommentSlot)
            columns_.push_back({RosterColumn::Comment, -1, {}});
        else
            columns_.push_back({RosterColumn::Input, slot, std::string(names_[i])});
        return std::nullopt;
    }

    // Calc pays nothing without a rate, and a rate pays nothing without hours.
    Problem PaysHours() const {
        const auto column = [this](int slot) -> const std::string_view* {
            const auto feeder = feeders_.find(slot);
            return feeder == feeders_.end() ? nullptr : &names_[feeder->second];
        };
        if (const std::string_view* rate = column(HourlyRate)) {
            for (const int hours : {StraightHours, OvertimeHours, HolidayHours, VacationSickHours})
                if (column(hours) != nullptr) return std::nullopt;
            return "the column " + Quoted(*rate) +
                   " pays hours, but the roster has no hours column (StraightHours, "
                   "OvertimeHours, HolidayHours or VacationSickHours)";
        }
        for (const int paid : {StraightHours, OvertimeHours, HolidayHours, VacationSickHours,
                               DoubleTimeHours, HolidayHoursWorked, OtherPay})
            if (const std::string_view* hours = column(paid))
                return "the roster has no HourlyRate column, so the column " + Quoted(*hours) +
                       " would pay nothing";
        return std::nullopt;
    }

    const std::vector<std::string_view>& names_;
    std::vector<RosterColumn>& columns_;
    std::unordered_map<std::string_view, int> mapped_;
    std::unordered_set<std::string_view> carried_;
    std::unordered_set<std::string_view> seen_;
    std::unordered_map<int, std::size_t> feeders_;  // slot, or CommentSlot: its column
    HeaderFault fault_;
};
}  // namespace

bool IsRosterInput(int slot) {
    return (slot >= FirstInput && slot <= LastInput) || slot == OtherPay ||
           slot == DoubleTimeHours || slot == HolidayHoursWorked;
}

bool IsBlankCell(std::string_view cell) {
    return std::all_of(cell.begin(), cell.end(), [](char c) { return IsBlank(c); });
}

int FoldedEditDistance(std::string_view a, std::string_view b) {
    std::vector<int> row(b.size() + 1);
    std::iota(row.begin(), row.end(), 0);
    for (std::size_t i = 1; i <= a.size(); ++i) {
        int diagonal = row[0];
        row[0] = static_cast<int>(i);
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const int above = row[j];
            const int substitution =
                diagonal + (AsciiLower(a[i - 1]) == AsciiLower(b[j - 1]) ? 0 : 1);
            row[j] = std::min({above + 1, row[j - 1] + 1, substitution});
            diagonal = above;
        }
    }
    return row[b.size()];
}

Problem ReadRosterHeader(const std::vector<std::string_view>& names, const RunSettings& settings,
                         std::vector<RosterColumn>& columns, HeaderFault* fault) {
    columns.clear();
    HeaderReader reader(names, columns);
    Problem problem = reader.Read(settings);
    if (fault) *fault = problem ? reader.Fault() : HeaderFault{};
    return problem;
}

char SeparatorIn(std::string_view name, char delimiter) {
    for (const Separator& separator : Separators)
        if (separator.Character != delimiter &&
            name.find(separator.Character) != std::string_view::npos)
            return separator.Character;
    return 0;
}
