#pragma once
// The Problems dock: the roster's findings in groups (FindingsModel), in a
// tree the clerk walks with the keys; activating a finding asks for its
// cell, and a group that one setting mends offers it by a button of its row.

#include <QDockWidget>
#include <cstddef>
#include <memory>

#include "payrunwindow/runplans/RunFixes.h"
#include "rosterstore/PaidRoster.h"

class FindingsModel;
class QTreeView;

class ProblemsDock : public QDockWidget {
    Q_OBJECT

  public:
    explicit ProblemsDock(QWidget* parent = nullptr);

    void SetRoster(std::shared_ptr<const PaidRoster> roster);
    QTreeView* List() const { return list_; }
    FindingsModel* Findings() const { return findings_; }
    // The dock's height that shows every row open in the tree and its header.
    int ContentHeight() const;

  signals:
    // `finding` indexes the roster's Findings().
    void FindingActivated(std::size_t finding);
    // A group's fix was chosen: the roster's choices are to change so.
    void RunChoicesChangeAsked(const RunChoicesChange& change);
    // A group was opened or closed, so that the dock may fit its rows.
    void RowsShownChanged();

  private:
    void AddFixButtons();

    FindingsModel* findings_;
    QTreeView* list_;
};
