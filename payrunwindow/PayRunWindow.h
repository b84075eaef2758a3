#pragma once
// The pay run's main window: the roster's table with a filter box and a
// reload bar above it, the menus, and a status bar with the file, the
// number of employees and of problems, and the loading's progress.
//
// Data flow: Open or Reload asks RosterViews to start the loader
// (RosterLoader) off the UI thread with the run's choices kept for the
// roster; its progress comes back to the status bar, its paid store
// (PaidRoster) to RosterViews, which hands the store to the table's model,
// the totals, the Problems dock and the stub dock, then tells the window
// the counts and columns for its status bar and settings dialog. Sorting
// and filtering run on RowOrderWorker and come back as a new order for the
// model. The window never writes the roster.

#include <QList>
#include <QMainWindow>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

#include "payrunwindow/RosterViews.h"
#include "payrunwindow/runplans/RunChoices.h"
#include "rosterstore/PaidRoster.h"

class EmployeeCommands;
class Exports;
class LoadingStatus;
class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QTableView;
class ReloadBar;
class RosterWatcher;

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
    // roster's views give the roster and the table its selection.
    EmployeeCommands* Employee() const { return employee_; }
    QTableView* TotalsView() const { return views_->TotalsView(); }
    ProblemsDock* Problems() const { return views_->Problems(); }

    // The roster shown and the choices it was paid with; none before the
    // first roster is shown.
    const std::shared_ptr<const PaidRoster>& ShownRoster() const { return views_->Roster(); }
    const RunChoices& ShownRunChoices() const { return views_->Choices(); }
    // The store's row of the table's current row, if there is one.
    std::optional<RowIndex> CurrentStoreRow() const { return views_->CurrentStoreRow(); }

  signals:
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

    // Starts reading the roster at `path`, replacing any load under way;
    // stops it.
    void StartLoading(const QString& path);
    void CancelLoading();
    // A roster loaded and shown: its counts in the status bar, its columns
    // for the settings dialog.
    void ShowRoster(qint64 employees, qint64 problems, const QStringList& carried,
                    const QStringList& lookalike);
    // A roster that cannot be read: batch's message, then, where its header
    // names columns that look like inputs, the settings that say how to
    // read them.
    void ShowLoadFailure(const QString& message, const QStringList& unknown,
                         const QStringList& lookalike);
    RunChoices ChoicesFor(const QString& path);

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
    RosterViews* views_ = nullptr;

    QString shownPath_;
    QString loadingPath_;
    QStringList carriedColumns_;
    QStringList lookalikeColumns_;
    qint64 problemCount_ = 0;
};
