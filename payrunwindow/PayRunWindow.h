#pragma once
// The pay run's main window: the roster's views (RosterViews) under a
// reload bar, the menus, and a status bar with the file, the number of
// employees and of problems, and the progress of a load or an export.
//
// Data flow: Open or Reload asks RosterViews to load the roster with the
// run's choices kept for it (StoredRunChoices), or else those proposed for
// it when it opens, which the window holds until the clerk changes or
// confirms them, and which keeps them; its progress comes back to
// the status bar, and once it is shown (RosterViews::Shown) the window
// takes its counts and columns for the status bar and the settings dialog,
// and tells the exports and the commands on its employees (EmployeeCommands)
// the roster, as RosterViews tells them the current row. The watch on the
// file (RosterWatcher) starts from the stamp the load took; a file changed
// while it was loaded is offered for reload at once, and its rows are
// neither exported nor printed. The exports (Exports) and
// those commands ask the window, through the functions they are given,
// which roster is shown, with what choices and in what order, and tell
// what they wrote for the status bar (WrittenStatus). The window never
// writes the roster.

#include <QList>
#include <QMainWindow>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "payrunwindow/commands/ProblemsLeft.h"
#include "payrunwindow/runplans/ExportRun.h"
#include "payrunwindow/runplans/RunChoices.h"
#include "payrunwindow/runplans/RunFixes.h"

class EmployeeCommands;
class Exports;
class LoadingStatus;
class QAction;
class QLabel;
class QMenu;
class ReloadBar;
class RosterViews;
class RosterWatcher;
class WrittenStatus;
struct ShownRoster;

class PayRunWindow : public QMainWindow {
    Q_OBJECT

  public:
    static QString ProgramTitle();

    explicit PayRunWindow(QWidget* parent = nullptr);

    // Opens the roster at `path`, as File › Open does: loads it, and once
    // loaded watches it and lists it in Open Recent. A payroll book opens
    // in a book window of its own instead.
    void Open(const QString& path);
    // Loads the roster shown afresh (File › Reload, the reload bar).
    void Reload();

    // The roster shown, once loaded; empty before.
    const QString& RosterPath() const { return shownPath_; }
    // The roster being loaded; empty when none is.
    const QString& LoadingPath() const;

    // Changes the choices of the roster shown by `change`, keeps them and
    // reads the roster again with them, as a confirmed Run › Settings does
    // but for the pay date, which stays as confirmed or proposed as it was.
    void ChangeRunChoices(const RunChoicesChange& change);

  signals:
    // Edit › Copy: the rows selected in the table are to be copied.
    void CopyAsked();
    // Run › Settings was confirmed, or the choices changed: the run is to
    // be paid with `choices`.
    void RunChoicesChanged(const RunChoices& choices);
    // A roster was loaded and is shown, with its totals.
    void RosterShown();

  protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    void AddCentre();
    void AddStatusBar();
    void ConnectParts();
    void RestoreLayout();

    // Builds the menus and their actions (PayRunMenus.cpp).
    void AddMenus();
    void AddFileMenu();
    void AddExportActions(QMenu* file);
    void AddEditAndViewMenus();
    void AddRunAndHelpMenus();
    void FillRecentMenu();

    // Starts reading the roster at `path`, replacing any load under way;
    // stops it.
    void StartLoading(const QString& path);
    void CancelLoading();
    // A roster loaded and shown: its counts in the status bar, its columns
    // for the settings dialog, the roster for the employees' commands.
    void ShowRoster(const ShownRoster& shown);
    // A roster that cannot be read: batch's message in the window's words,
    // with the one setting that mends it where one does; else, where its
    // header names columns that look like inputs, the settings that say how
    // to read them.
    void ShowLoadFailure(const QString& path, const QString& message, const QStringList& unknown,
                         const QStringList& lookalike, const std::optional<RunFix>& fix);
    // Keeps the choices for the roster at `path` changed so, and loads it.
    void ChangeRunChoicesOf(const QString& path, const RunChoicesChange& change);
    void ShowExportWarning(const QString& message);
    // The status bar's count: every employee, or those the filter shows of them.
    void SetEmployeeCount(qint64 shown, qint64 count);
    // The problems, which hold the exports back, and the warnings apart.
    void SetProblemCount(qint64 count, qint64 warnings);
    // The choices kept for the roster at `path`, else those proposed when
    // it opened.
    RunChoices ChoicesFor(const QString& path);
    // Keeps `choices` for the roster at `path`, and shows their pay date
    // when it is the roster shown.
    void KeepChoices(const QString& path, const RunChoices& choices);
    void ShowPayDate(const RunChoices& choices);

    void UpdateLoadingState();
    void UpdateTitle();
    void UpdateActions();

    void ChooseRoster();
    void EditRunSettings();
    // Run › Bank and Books Settings for the roster shown, kept with its
    // choices; once confirmed, the export `then` goes on, if any.
    void EditBankBooks(std::optional<ExportKind> then);
    // Whether the roster shown has the settings an export of `kind` needs;
    // when not, asks for them first.
    bool MoneySettingsReady(ExportKind kind);
    // Whether the pay date is the clerk's: one only proposed is not, and a
    // question offers to confirm or change it before the clerk pays again.
    bool PayDateConfirmed();
    // Run › Settings for the roster at `path`, which is read again with the
    // choices confirmed; it need not be the roster shown.
    void EditRunSettingsOf(const QString& path, const QStringList& carried,
                           const QStringList& lookalike);
    void ShowAbout();
    void OfferReload();

    QSettings settings_;
    ReloadBar* reloadBar_;
    LoadingStatus* loading_;
    QLabel* fileField_;
    QLabel* employeesField_;
    QLabel* problemsField_;
    QLabel* payDateField_;
    RosterWatcher* watcher_;
    RosterViews* views_;
    EmployeeCommands* employee_;
    Exports* exports_;
    WrittenStatus* written_;
    QMenu* recentMenu_ = nullptr;
    QAction* reloadAction_ = nullptr;
    QAction* copyAction_ = nullptr;
    QAction* settingsAction_ = nullptr;
    QAction* bankBooksAction_ = nullptr;
    QList<QAction*> exportActions_;

    // The choices proposed for each roster opened without choices kept.
    std::map<QString, RunChoices> proposed_;
    QString shownPath_;
    QStringList carriedColumns_;
    QStringList lookalikeColumns_;
    qint64 problemCount_ = 0;
    std::shared_ptr<const PaidRoster> shownRoster_;
    WarningsAgreement warnings_;
    bool stale_ = false;  // the roster shown changed on disk while it was loaded
};
