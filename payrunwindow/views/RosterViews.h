#pragma once
// The roster shown, in the window's middle and in two docks: the filter box
// over the roster's table, the register's totals under it, the Problems
// dock and the Pay Stub dock. It builds and owns them all.
//
// Data flow: Load starts the loader (RosterLoader) off the UI thread with
// the choices kept for the roster; its progress is told on by Progress.
// Once every row is paid, the store (PaidRoster) goes to the table's model,
// the totals, the Problems dock and the stub dock, and Shown tells the
// window what is shown; a roster that cannot be read is told by Failed.
// Sorting and filtering run on RowOrderWorker and come back as a new order
// for the model. The stub dock follows the table's current row, which
// CurrentRowChanged tells on.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "payrunwindow/runplans/RunChoices.h"
#include "payrunwindow/runplans/RunFixes.h"
#include "rosterstore/PaidRoster.h"
#include "rosterstore/RosterStamp.h"

class ProblemsDock;
class QAction;
class QLineEdit;
class QMainWindow;
class QTableView;
class QTimer;
class RosterLoader;
class RosterTableModel;
class RosterTableView;
class RowOrderWorker;
class StubDock;
class TotalsModel;
struct LoadedRoster;

// A roster loaded and shown: its file, its store, the columns it carries
// and those whose names look like inputs, and the file's stamp as it was
// read, with whether it changed while it was.
struct ShownRoster {
    QString Path;
    std::shared_ptr<const PaidRoster> Roster;
    QStringList Carried;
    QStringList Lookalike;
    RosterStamp Stamp;
    bool Stale = false;
};

class RosterViews : public QWidget {
    Q_OBJECT

  public:
    // The choices kept for the roster at a path.
    using ChoicesFor = std::function<RunChoices(const QString& path)>;

    // Adds the Problems and the Pay Stub docks to `window`, whose commands'
    // keys the filter box leaves to them.
    RosterViews(QMainWindow* window, ChoicesFor choicesFor);

    // Starts reading the roster at `path` off the UI thread, replacing any
    // load under way; stops it, and nothing of it is told.
    void Load(const QString& path);
    void CancelLoad();
    // The roster being loaded; empty when none is.
    const QString& LoadingPath() const { return loadingPath_; }

    // The store's rows the table shows, in its order.
    const std::vector<RowIndex>& ShownRows() const;
    // The store's rows selected in the table, in its order.
    std::vector<RowIndex> SelectedRows() const;
    // Puts the rows selected in the table, or else its current row, on the
    // clipboard.
    void CopySelectedRows();
    // Edit › Find: the filter's text, selected for typing over.
    void FocusFilter();
    // Sorts the table by the current cell's column (the first without one),
    // as a click on its header does, for the keyboard.
    void SortByCurrentColumn(Qt::SortOrder order);
    // The stub's Zoom In, Zoom Out and Fit to Width, for the View menu.
    QList<QAction*> StubZoomActions() const;
    // Each dock's show-and-hide toggle, for the View menu.
    QList<QAction*> DockViewActions() const;
    // The docks' first sizes, for a window whose layout was never kept: what
    // a few problems and a stub need, the table getting the rest.
    void SizeDocksForFirstStart();

  signals:
    void Progress(qint64 done, qint64 total);
    void Shown(const ShownRoster& shown);
    // The roster at `path` cannot be read: `message` is batch's, in the
    // window's words; `unknown` the columns its header would carry and
    // `lookalike` those of them whose names look like inputs, which the
    // run's settings can say how to read; `fix` the one setting that mends
    // the fault, if one does.
    void Failed(const QString& path, const QString& message, const QStringList& unknown,
                const QStringList& lookalike, const std::optional<RunFix>& fix);
    // A fix of the Problems dock was chosen for the roster shown.
    void RunChoicesChangeAsked(const RunChoicesChange& change);
    // Something the clerk is to know of, for the status bar.
    void StatusMessage(const QString& message);
    // The store's row of the table's current row, if there is one.
    void CurrentRowChanged(std::optional<RowIndex> row);
    // How many employees the table shows, of all the roster's: fewer under
    // a filter.
    void ShownCountChanged(qint64 shown, qint64 employees);
    // The stub dock's button was pressed.
    void OpenInCalculatorAsked();

  private:
    void SetUpTable();
    void SetUpFilter(QWidget* commands);
    void SetUpTotals();
    void AddDocks();
    void ShowRoster(const LoadedRoster& loaded);
    void ShowFailure(const QString& message, const QStringList& header,
                     const std::optional<RunFix>& fix);
    void ShowOrder(const std::vector<RowIndex>& order, const std::vector<RowIndex>& shown,
                   const QByteArray& filter);
    void TellShownCount();
    void FollowCurrentRow();
    void FitProblemsToContent();
    // The Problems dock's least height the window gives it: a few findings.
    int ProblemsAtLeast() const;
    void SelectFinding(std::size_t finding);
    // Sorts and filters the table off the UI thread; `resort` when the
    // header's sort changed, else the order shown is kept.
    void OrderRows(bool resort);
    std::optional<RowIndex> CurrentStoreRow() const;
    // The table's rows selected, top to bottom.
    std::vector<int> SelectedTableRows() const;

    QMainWindow* window_;
    ChoicesFor choicesFor_;
    RosterLoader* loader_;
    RosterTableModel* rosterModel_;
    TotalsModel* totalsModel_;
    QLineEdit* filter_;
    RosterTableView* table_;
    QTableView* totals_;
    ProblemsDock* problems_;
    StubDock* stub_;
    int fittedProblems_ = 0;  // the Problems dock's height as the window last set it
    QTimer* filterDelay_;
    QTimer* problemsFit_;  // fits the Problems dock once its tree has settled
    RowOrderWorker* orderWorker_;

    QString loadingPath_;
    std::shared_ptr<const PaidRoster> roster_;
    RunChoices shownChoices_;
};
