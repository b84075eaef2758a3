#pragma once
// The roster's findings as the Problems dock shows them: grouped by kind and
// column, problems apart from warnings, each group in the order its first
// finding comes, titled with its count and its first line, and opening to
// its findings, each in the window's words. A group that one setting mends
// offers that fix.
//
// Data flow: SetRoster groups the store's findings once; the dock asks a
// group's fix and a row's finding, and the window applies the fix.

#include <QAbstractItemModel>
#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "payrunwindow/runplans/RunFixes.h"
#include "rosterstore/PaidRoster.h"

class FindingsModel : public QAbstractItemModel {
    Q_OBJECT

  public:
    enum Column { WhatColumn, FixColumn, ColumnCount };

    explicit FindingsModel(QObject* parent = nullptr);

    // Groups the findings of `roster`, or none.
    void SetRoster(std::shared_ptr<const PaidRoster> roster);

    int Groups() const { return static_cast<int>(groups_.size()); }
    // The fix group `group` offers, and its words; none when it offers none.
    const std::optional<RunFix>& Fix(int group) const { return groups_[Index(group)].Fix; }
    static QString FixText(const RunFix& fix);
    // The roster's finding `index` shows: a finding's own, a group's first.
    std::size_t FindingAt(const QModelIndex& index) const;

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

  private:
    struct Group {
        FindingKind Kind;
        int Column;
        bool Warning;
        std::vector<std::size_t> Findings;  // into the roster's, in order
        std::optional<RunFix> Fix;
    };
    // A group's row holds no parent; a finding's holds its group's row + 1.
    static constexpr quintptr GroupRow = 0;

    void AddGroups(const std::vector<RosterFinding>& findings);
    static std::size_t Index(int row) { return static_cast<std::size_t>(row); }
    QString ColumnName(int column) const;
    QString Title(const Group& group) const;
    QString FindingText(const RosterFinding& finding) const;

    std::shared_ptr<const PaidRoster> roster_;
    std::vector<Group> groups_;
};
