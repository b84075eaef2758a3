#pragma once
// The pay run's main window: the roster's table with a filter box and a
// reload bar above it, the menus, and a status bar with the file, the
// number of employees and of problems, and the loading's progress.
//
// Data flow: Open or Reload starts the loader (RosterLoader) off the UI
// thread with the run's choices kept for the roster; its progress comes
// back to the status bar, its paid store (PaidRoster) to ShowRoster, which
// hands the store to the table's model, the totals, the Problems dock and
// the stub dock. Sorting and filtering run on RowOrderWorker and come back
// as a new order for the model. The window never writes the roster.

#include <QList>
#include <QMainWindow>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

#include "payrunwindow/RunChoices.h"
#include "rosterstore/PaidRoster.h"

class EmployeeCommands;
class Exports;
class LoadingStatus;
class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QTableView;
class QTimer;
class QVBoxLayout;
class ProblemsDock;
class ReloadBar;
class RosterLoader;
class RosterTableModel;
class RosterWatcher;
class RowOrderWorker;
class TotalsModel;
struct LoadedRoster;

class PayRunWindow : public QMainWindow {
    Q_OBJECT

  public:
    static QString ProgramTitle();

    explicit PayRunWindow(QWidget* parent = nullptr);

    // Opens the roster at `path`, as File › Open does: loads it, and once
    // loaded watches it and lists it in Open Recent.
    void Open(const QString& path);
    // Loads the roster shown afresh (File › Reload, the reload bar).
    void Reload();

    // The roster shown, once loaded; empty before.
    const QString& RosterPath() const { return shownPath_; }
    // The roster being loaded; empty when none is.
    const QString& LoadingPath() const { return loadingPath_; }

    // What the loader tells: how far it is, that every row is paid (the
    // roster is shown), or that it cannot be opened (`message` says why,
    // as batch says it).
    void ShowLoadProgress(qint64 done, qint64 total);
    void FinishLoading();
    void FailLoading(const QString& message);

    // The status bar's counts for the roster shown.
    void SetEmployeeCount(qint64 count);
    void SetProblemCount(qint64 count);
    // The problems of the roster shown, as the status bar counts them; the
    // exports are refused while there are any.
    qint64 ProblemCount() const { return problemCount_; }

    // The roster's columns the settings dialog offers: carried ones as a
    // group, and those whose names look like inputs.
    void SetCarriedColumns(const QStringList& columns) { carriedColumns_ = columns; }
    void SetLookalikeColumns(const QStringList& columns) { lookalikeColumns_ = columns; }
    // The choices kept for the roster shown (today's date where none are).
    RunChoices CurrentRunChoices();

    QTableView* Table() const { return table_; }
    Exports* Exporter() const { return exports_; }
    QLineEdit* FilterBox() const { return filter_; }
    // The stub dock and the commands on the roster's employees, which the
    // loader gives the roster and the table its selection.
    EmployeeCommands* Employee() const { return employee_; }
    QTableView* TotalsView() const { return totals_; }
    ProblemsDock* Problems() const { return problems_; }

    // The roster shown and the choices it was paid with; none before the
    // first roster is shown.
    const std::shared_ptr<const PaidRoster>& ShownRoster() const { return roster_; }
    const RunChoices& ShownRunChoices() const { return shownChoices_; }
    // The store's row of the table's current row, if there is one.
    std::optional<RowIndex> CurrentStoreRow() const;

  signals:
    void FilterChanged(const QString& text);
    // Edit › Copy: the rows selected in the table are to be copied.
    void CopyAsked();
    // Run › Settings was confirmed: the run is to be paid with `choices`.
    void RunChoicesChanged(const RunChoices& choices);
    // A roster was loaded and is shown, with its totals.
    void RosterShown();

  protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    // Builds the menus and their actions (PayRunMenus.cpp).
    void AddMenus();
    void FillRecentMenu();

    // The loading seam (RosterLoading.cpp): starts reading the roster at
    // `path` off the UI thread, replacing any load under way; stops it.
    void StartLoading(const QString& path);
    void CancelLoading();
    // The table's model, the totals and the Problems dock, joined to the
    // loader (RosterLoading.cpp).
    void AddRosterViews(QVBoxLayout* layout);
    void ShowRoster(const LoadedRoster& loaded);
    // A roster that cannot be read: batch's message, then, where its header
    // names columns that look like inputs, the settings that say how to
    // read them.
    void ShowLoadFailure(const QString& message, const QStringList& header);
    void SelectFinding(std::size_t finding);
    void CopySelectedRows();
    // Sorts and filters the table off the UI thread; `resort` when the
    // header's sort changed, else the order shown is kept.
    void OrderRows(bool resort);

    void ShowLoadingState(const QString& path);
    void EndLoadingState();
    void UpdateTitle();
    void UpdateActions();

    void ChooseRoster();
    void EditRunSettings();
    // Run › Settings for the roster at `path`, which is read again with the
    // choices confirmed; it need not be the roster shown.
    void EditRunSettingsOf(const QString& path, const QStringList& carried,
                           const QStringList& lookalike);
    void ShowAbout();
    void OfferReload();

    QSettings settings_;
    QTableView* table_;
    QLineEdit* filter_;
    ReloadBar* reloadBar_;
    LoadingStatus* loading_;
    QLabel* fileField_;
    QLabel* employeesField_;
    QLabel* problemsField_;
    RosterWatcher* watcher_;
    EmployeeCommands* employee_;
    QMenu* recentMenu_ = nullptr;
    QAction* reloadAction_ = nullptr;
    QAction* copyAction_ = nullptr;
    QAction* settingsAction_ = nullptr;
    QList<QAction*> exportActions_;
    Exports* exports_ = nullptr;

    QString shownPath_;
    QString loadingPath_;
    QStringList carriedColumns_;
    QStringList lookalikeColumns_;

    RosterLoader* loader_ = nullptr;
    RosterTableModel* rosterModel_ = nullptr;
    TotalsModel* totalsModel_ = nullptr;
    QTableView* totals_ = nullptr;
    ProblemsDock* problems_ = nullptr;
    QTimer* filterDelay_ = nullptr;
    RowOrderWorker* orderWorker_ = nullptr;
    std::shared_ptr<const PaidRoster> roster_;
    RunChoices shownChoices_;
    qint64 problemCount_ = 0;
};
