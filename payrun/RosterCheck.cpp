#include "payrun/RosterCheck.h"

#include <algorithm>
#include <utility>

#include "engine/ValueTable.h"
#include "payrun/MessageText.h"
#include "payrun/PayWarnings.h"
#include "payrun/TextCells.h"
#include "payrun/TotalsRow.h"
#include "text/Blanks.h"
#include "text/Utf8.h"

namespace {
std::optional<KeyRule> RuleOf(std::optional<std::string> key) {
    if (!key) return std::nullopt;
    return KeyRule(std::move(*key));
}
}  // namespace

// Comments are checked as a run with --pdf checks them, so that a check
// before drawing the reports finds a comment too long for them.
RosterCheck::RosterCheck(int fd, const RunSettings& settings, std::optional<std::string> key)
    : settings_(settings),
      key_(RuleOf(std::move(key))),
      file_(std::in_place, fd, std::function<void()>(), settings),
      roster_(*file_),
      row_(columns_, settings, true) {}

RosterCheck::RosterCheck(RecordSource& records, const RunSettings& settings,
                         std::optional<std::string> key)
    : settings_(settings),
      key_(RuleOf(std::move(key))),
      roster_(records),
      row_(columns_, settings, true) {}

RosterCheck::Step RosterCheck::Next(std::vector<Finding>& findings) {
    findings.clear();
    rowRead_ = false;
    if (stopped_) return Done;
    RecordSource::Result result = roster_.Next();
    while (result == RecordSource::Record && IsBlankRow(roster_.Cells())) result = roster_.Next();
    if (result == RecordSource::ReadFailed) return Unreadable;
    if (result == RecordSource::Malformed) {
        stopped_ = true;
        findings.push_back({roster_.Line(), false, roster_.Problem()});
        return More;
    }
    if (result == RecordSource::End) {
        stopped_ = true;
        if (!headerRead_) {
            findings.push_back({0, false, EmptyRosterProblem});
            return More;
        }
        findings = fractions_.Warnings(StateTaxColumn());
        return findings.empty() ? Done : More;
    }
    if (!headerRead_) return CheckHeader(findings);
    if (CheckTotals(findings)) return More;
    CheckRow(findings);
    return More;
}

void RosterCheck::CheckRow(std::vector<Finding>& findings) {
    rowRead_ = true;
    const long line = roster_.Line();
    row_.PayListing(roster_.Cells(), problems_);
    bool paid = true;
    for (Finding& problem : problems_) {
        problem.Line = line;
        // The check cannot know whether the run will read the cell as text.
        problem.Warning = problem.Kind == FindingKind::NotUtf8;
        paid = paid && problem.Warning;
        findings.push_back(std::move(problem));
    }
    AddTextWarnings(findings);
    AddBankProblems(findings);
    if (paid) {
        fractions_.Add(line, row_.Values());
        texts_.clear();
        AddPayWarnings(row_.Values(), texts_);
        for (std::string& text : texts_)
            findings.push_back({line, true, std::move(text), false, FindingKind::PayOdd});
    }
    if (key_) {
        if (Problem repeated = key_->Repeated(line, roster_.Cells()))
            findings.push_back({line, false, std::move(*repeated), false, FindingKind::RepeatedKey,
                                static_cast<int>(key_->Column())});
    }
}

int RosterCheck::StateTaxColumn() const {
    for (std::size_t i = 0; i < columns_.size(); ++i)
        if (columns_[i].Kind == RosterColumn::Input && columns_[i].Slot == StateTaxPercent)
            return static_cast<int>(i);
    return -1;
}

RosterCheck::Step RosterCheck::CheckHeader(std::vector<Finding>& findings) {
    headerRead_ = true;
    const std::vector<std::string_view>& names = roster_.Cells();
    HeaderFault fault;
    if (const Problem problem = ReadRosterHeader(names, settings_, columns_, &fault)) {
        stopped_ = true;
        findings.push_back({roster_.Line(), false, *problem, false, fault.Kind, fault.Column});
        return More;
    }
    names_.assign(names.begin(), names.end());
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (columns_[i].Kind != RosterColumn::Carried || IsUtf8(names[i])) continue;
        Finding finding{roster_.Line(), true, NotUtf8Name(names[i])};
        finding.Kind = FindingKind::NotUtf8;
        finding.Column = static_cast<int>(i);
        findings.push_back(std::move(finding));
    }
    // A --comment naming no column is a problem of the header, as in a run.
    if (const Problem problem = row_.ReadCommentTemplate(names)) {
        stopped_ = true;
        findings.push_back({roster_.Line(), false, "--comment: " + *problem});
        return More;
    }
    const bool keyFound = !key_ || key_->Bind(names);
    bank_.Bind(names, key_ && keyFound ? std::optional<std::size_t>(key_->Column()) : std::nullopt);
    if (keyFound) return More;
    stopped_ = true;
    return UnknownKey;
}

void RosterCheck::AddBankProblems(std::vector<Finding>& findings) {
    if (!bank_.Any()) return;
    problems_.clear();
    bank_.Read(roster_.Cells(), bankEntry_, problems_);
    for (Finding& problem : problems_) {
        problem.Line = roster_.Line();
        findings.push_back(std::move(problem));
    }
}

// Each carried cell that is not UTF-8 text and has no finding of its own.
void RosterCheck::AddTextWarnings(std::vector<Finding>& findings) const {
    const std::vector<std::string_view>& cells = roster_.Cells();
    for (std::size_t i = 0; i < cells.size() && i < columns_.size(); ++i) {
        if (columns_[i].Kind != RosterColumn::Carried || IsUtf8(cells[i])) continue;
        const auto column = static_cast<int>(i);
        if (std::any_of(findings.begin(), findings.end(),
                        [&](const Finding& found) { return found.Column == column; }))
            continue;
        findings.push_back(NotUtf8Finding(roster_.Line(), names_[i], cells[i], column));
        findings.back().Warning = true;
    }
}

bool RosterCheck::CheckTotals(std::vector<Finding>& findings) {
    std::optional<TotalsRow> totals = FindTotalsRow(columns_, roster_.Cells(), settings_.Totals);
    if (!totals) return false;
    const bool leftOut = settings_.Totals == TotalsRows::LeftOut;
    rowRead_ = !leftOut;
    findings.push_back({roster_.Line(), false, std::move(totals->What), leftOut,
                        FindingKind::TotalsRow, totals->Column});
    return true;
}
