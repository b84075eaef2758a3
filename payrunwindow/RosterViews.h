#pragma once
// Where the window is joined to the roster's store: the loader reads the
// roster with the choices kept for it, and once it is paid the table, the
// totals and the Problems dock show it, and the stub dock follows the
// table's current row. Sorting and filtering run on RowOrderWorker and come
// back as a new order for the table's model. What the window shows of a
// load (its progress, the counts, a failure) it is told by the signals.

#include <QObject>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>

#include "payrunwindow/runplans/RunChoices.h"
#include "rosterstore/PaidRoster.h"

class EmployeeCommands;
class ProblemsDock;
class QLineEdit;
class QMainWindow;
class QTableView;
class QTimer;
class QVBoxLayout;
class RosterLoader;
class RosterTableModel;
class RowOrderWorker;
class TotalsModel;
struct LoadedRoster;

class RosterViews : public QObject {
    Q_OBJECT

  public:
    // The choices kept for the roster at a path.
    using ChoicesFor = std::function<RunChoices(const QString& path)>;

    // Gives `table` its model, filters it by `filter`'s text, adds the
    // totals under it to `layout` and the Problems dock to `window`.
    RosterViews(QMainWindow* window, QTableView* table, QLineEdit* filter,
                EmployeeCommands* employee, ChoicesFor choicesFor, QVBoxLayout* layout);

    // Starts reading the roster at `path` off the UI thread, replacing any
    // load under way; stops it, and nothing of it is told.
    void Load(const QString& path);
    void CancelLoad();

    // Puts the rows selected in the table, or else its current row, on the
    // clipboard.
    void CopySelectedRows();

    QTableView* TotalsView() const { return totals_; }
    ProblemsDock* Problems() const { return problems_; }

    // The roster shown and the choices it was paid with; none before the
    // first roster is shown.
    const std::shared_ptr<const PaidRoster>& Roster() const { return roster_; }
    const RunChoices& Choices() const { return shownChoices_; }
    // The store's row of the table's current row, if there is one.
    std::optional<RowIndex> CurrentStoreRow() const;

  signals:
    void Progress(qint64 done, qint64 total);
    // The roster loaded is shown: its employees and problems, the columns
    // it carries and those whose names look like inputs.
    void Shown(qint64 employees, qint64 problems, const QStringList& carried,
               const QStringList& lookalike);
    // The roster cannot be read: `message` is batch's; `unknown` the
    // columns its header would carry and `lookalike` those of them whose
    // names look like inputs, which the run's settings can say how to read.
    void Failed(const QString& message, const QStringList& unknown, const QStringList& lookalike);
    // Something the clerk is to know of, for the status bar.
    void StatusMessage(const QString& message);

  private:
    void AddTotals(QVBoxLayout* layout);
    void ShowRoster(const LoadedRoster& loaded);
    void ShowFailure(const QString& message, const QStringList& header);
    void SelectFinding(std::size_t finding);
    // Sorts and filters the table off the UI thread; `resort` when the
    // header's sort changed, else the order shown is kept.
    void OrderRows(bool resort);

    QTableView* table_;
    QLineEdit* filter_;
    EmployeeCommands* employee_;
    ChoicesFor choicesFor_;
    RosterLoader* loader_;
    RosterTableModel* rosterModel_;
    TotalsModel* totalsModel_;
    QTableView* totals_;
    ProblemsDock* problems_;
    QTimer* filterDelay_;
    RowOrderWorker* orderWorker_;

    QString loadingPath_;
    std::shared_ptr<const PaidRoster> roster_;
    RunChoices shownChoices_;
};
