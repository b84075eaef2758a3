#pragma once
// The pay run's main window: the roster's table with a filter box and a
// reload bar above it, the menus, and a status bar with the file, the
// number of employees and of problems, and the loading's progress.
//
// The table's model comes from whoever loads the roster (SetModel); the
// window starts a load through StartLoading and is told how it goes
// (ShowLoadProgress, FinishLoading, FailLoading). It never writes the roster.

#include <QList>
#include <QMainWindow>
#include <QSettings>
#include <QString>
#include <QStringList>

#include "payrunwindow/RunChoices.h"

class Exports;
class LoadingStatus;
class QAbstractItemModel;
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

    // The roster's table shows `model`, which the window does not own.
    void SetModel(QAbstractItemModel* model);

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

  signals:
    void FilterChanged(const QString& text);
    // Edit › Copy: the rows selected in the table are to be copied.
    void CopyAsked();
    // Run › Settings was confirmed: the run is to be paid with `choices`.
    void RunChoicesChanged(const RunChoices& choices);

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

    void ShowLoadingState(const QString& path);
    void EndLoadingState();
    void UpdateTitle();
    void UpdateActions();

    void ChooseRoster();
    void EditRunSettings();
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
    qint64 problemCount_ = 0;
};
