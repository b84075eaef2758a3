#include "payrun/RosterCheck.h"

#include <utility>

#include "engine/ValueTable.h"
#include "payrun/MessageText.h"
#include "payrun/PayWarnings.h"
#include "payrun/TotalsRow.h"
#include "text/Blanks.h"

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
      file_(std::in_place, fd, std::function<void()>(), settings.Delimiter),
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
    for (Finding& problem : problems_) {
        problem.Line = line;
        findings.push_back(std::move(problem));
    }
    if (problems_.empty()) {
        fractions_.Add(line, row_.Values());
        warnings_.clear();
        AddPayWarnings(row_.Values(), warnings_);
        for (std::string& text : warnings_)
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
    // A --comment naming no column is a problem of the header, as in a run.
    if (const Problem problem = row_.ReadCommentTemplate(names)) {
        stopped_ = true;
        findings.push_back({roster_.Line(), false, "--comment: " + *problem});
        return More;
    }
    if (!key_ || key_->Bind(names)) return More;
    stopped_ = true;
    return UnknownKey;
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
