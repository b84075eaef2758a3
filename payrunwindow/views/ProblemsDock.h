#pragma once
// The Problems dock: every finding of the roster shown, in a list the
// clerk walks with the keys; activating one asks for its cell.

#include <QDockWidget>
#include <cstddef>
#include <memory>

#include "rosterstore/PaidRoster.h"

class FindingsModel;
class QTableView;

class ProblemsDock : public QDockWidget {
    Q_OBJECT

  public:
    explicit ProblemsDock(QWidget* parent = nullptr);

    void SetRoster(std::shared_ptr<const PaidRoster> roster);
    QTableView* List() const { return list_; }
    // The dock's height that shows every finding and the list's header.
    int ContentHeight() const;

  signals:
    // `finding` indexes the roster's Findings().
    void FindingActivated(std::size_t finding);

  private:
    FindingsModel* findings_;
    QTableView* list_;
};
