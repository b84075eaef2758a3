#include "payrunwindow/views/FindingsModel.h"

#include <map>
#include <tuple>

#include "payrunwindow/runplans/WindowWords.h"

namespace {
// What a group of `count` findings of `kind` holds, without its column.
QString Holds(FindingKind kind, bool warning, int count) {
    const bool one = count == 1;
    switch (kind) {
        case FindingKind::SpreadsheetNumber:
            return one ? FindingsModel::tr("1 cell holds a number as a spreadsheet shows it")
                       : FindingsModel::tr("%1 cells hold numbers as a spreadsheet shows them")
                             .arg(count);
        case FindingKind::NotANumber:
            return one ? FindingsModel::tr("1 cell is not a number")
                       : FindingsModel::tr("%1 cells are not a number").arg(count);
        case FindingKind::TotalsRow:
            return one ? FindingsModel::tr("1 row looks like a totals row")
                       : FindingsModel::tr("%1 rows look like totals rows").arg(count);
        case FindingKind::NotUtf8:
            return one ? FindingsModel::tr("1 cell is not UTF-8 text")
                       : FindingsModel::tr("%1 cells are not UTF-8 text").arg(count);
        case FindingKind::RepeatedKey:
            return one ? FindingsModel::tr("1 key repeats an earlier row's")
                       : FindingsModel::tr("%1 keys repeat earlier rows'").arg(count);
        case FindingKind::StateTaxFraction:
            return one ? FindingsModel::tr("1 rate looks like a fraction")
                       : FindingsModel::tr("%1 rates look like fractions").arg(count);
        case FindingKind::PayOdd:
            return one ? FindingsModel::tr("1 row of odd pay")
                       : FindingsModel::tr("%1 rows of odd pay").arg(count);
        default:
            if (warning)
                return one ? FindingsModel::tr("1 other warning")
                           : FindingsModel::tr("%1 other warnings").arg(count);
            return one ? FindingsModel::tr("1 other problem")
                       : FindingsModel::tr("%1 other problems").arg(count);
    }
}
}  // namespace

FindingsModel::FindingsModel(QObject* parent) : QAbstractItemModel(parent) {}

void FindingsModel::SetRoster(std::shared_ptr<const PaidRoster> roster) {
    beginResetModel();
    roster_ = std::move(roster);
    groups_.clear();
    if (roster_) AddGroups(roster_->Findings());
    endResetModel();
}

void FindingsModel::AddGroups(const std::vector<RosterFinding>& findings) {
    std::map<std::tuple<FindingKind, int, bool>, std::size_t> groupOf;
    for (std::size_t i = 0; i < findings.size(); ++i) {
        const RosterFinding& finding = findings[i];
        const auto [at, fresh] = groupOf.try_emplace(
            std::make_tuple(finding.Kind, finding.Column, finding.Warning), groups_.size());
        if (fresh) {
            const std::optional<RunFix> fix =
                finding.Warning ? std::nullopt
                                : FixOf(finding.Kind, ColumnName(finding.Column).toStdString());
            groups_.push_back({finding.Kind, finding.Column, finding.Warning, {}, fix});
        }
        groups_[at->second].Findings.push_back(i);
    }
}

QString FindingsModel::FixText(const RunFix& fix) {
    switch (fix.Kind) {
        case RunFix::SpreadsheetNumbers:
            return tr("Read amounts as the spreadsheet shows them");
        case RunFix::LeaveOutTotals:
            return tr("Leave out rows like this");
        case RunFix::Windows1252:
            return tr("Read the roster as Windows-1252");
        case RunFix::Separator: {
            const QString separator =
                fix.Delimiter == '\t'
                    ? tr("tabs")
                    : QStringLiteral("“%1”").arg(QChar::fromLatin1(fix.Delimiter));
            return tr("Read the roster as separated by %1").arg(separator);
        }
        case RunFix::FeedInput:
            if (fix.Maps.size() == 1)
                return tr("Pay “%1” as %2")
                    .arg(QString::fromStdString(fix.Maps.front().Column),
                         QString::fromStdString(fix.Maps.front().Input));
            return tr("Pay the %1 columns as their names say").arg(fix.Maps.size());
    }
    return {};
}

std::size_t FindingsModel::FindingAt(const QModelIndex& index) const {
    if (index.internalId() == GroupRow) return groups_[Index(index.row())].Findings.front();
    return groups_[index.internalId() - 1].Findings[Index(index.row())];
}

QModelIndex FindingsModel::index(int row, int column, const QModelIndex& parent) const {
    if (!hasIndex(row, column, parent)) return {};
    if (!parent.isValid()) return createIndex(row, column, GroupRow);
    return createIndex(row, column, static_cast<quintptr>(parent.row()) + 1);
}

QModelIndex FindingsModel::parent(const QModelIndex& child) const {
    if (!child.isValid() || child.internalId() == GroupRow) return {};
    return createIndex(static_cast<int>(child.internalId() - 1), 0, GroupRow);
}

int FindingsModel::rowCount(const QModelIndex& parent) const {
    if (!parent.isValid()) return Groups();
    if (parent.internalId() != GroupRow || parent.column() != 0) return 0;
    return static_cast<int>(groups_[Index(parent.row())].Findings.size());
}

int FindingsModel::columnCount(const QModelIndex& /*parent*/) const { return ColumnCount; }

QString FindingsModel::ColumnName(int column) const {
    if (!roster_ || column < 0 || Index(column) >= roster_->Names().size()) return {};
    return QString::fromStdString(roster_->Names()[Index(column)]);
}

QString FindingsModel::Title(const Group& group) const {
    const int count = static_cast<int>(group.Findings.size());
    QString title = Holds(group.Kind, group.Warning, count);
    if (const QString column = ColumnName(group.Column); !column.isEmpty())
        title = tr("%1: %2").arg(column, title);
    if (const long line = roster_->Findings()[group.Findings.front()].Line; line > 0)
        title = count == 1 ? tr("%1, at line %2").arg(title).arg(line)
                           : tr("%1, first at line %2").arg(title).arg(line);
    return title;
}

QString FindingsModel::FindingText(const RosterFinding& finding) const {
    QString what = QString::fromStdString(WindowWords(finding.Kind, finding.What));
    if (finding.Warning) what = tr("warning: %1").arg(what);
    return finding.Line > 0 ? tr("Line %1: %2").arg(finding.Line).arg(what) : what;
}

QVariant FindingsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || !roster_) return {};
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole && role != Qt::AccessibleTextRole)
        return {};
    if (index.internalId() == GroupRow) {
        const Group& group = groups_[Index(index.row())];
        if (index.column() == FixColumn) return group.Fix ? FixText(*group.Fix) : QString();
        return Title(group);
    }
    if (index.column() != WhatColumn) return {};
    return FindingText(roster_->Findings()[FindingAt(index)]);
}

QVariant FindingsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal) return {};
    switch (section) {
        case WhatColumn:
            return tr("Problem");
        case FixColumn:
            return tr("Fix");
        default:
            return {};
    }
}
