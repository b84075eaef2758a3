// The window's menus: every command with the desktop's standard keys, and
// what the commands that need no loader do.

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>

#include "payrunwindow/PayRunHelp.h"
#include "payrunwindow/PayRunWindow.h"
#include "payrunwindow/RecentRosters.h"
#include "payrunwindow/bookwindow/BookWindow.h"
#include "payrunwindow/commands/EmployeeCommands.h"
#include "payrunwindow/commands/Exports.h"
#include "payrunwindow/views/RosterViews.h"

namespace {

// The desktop's keys for `key`, with `always` among them where the desktop
// binds it to something else: F5 reloads and F1 helps on every desktop.
QList<QKeySequence> KeysWith(QKeySequence::StandardKey key, const QKeySequence& always) {
    QList<QKeySequence> keys = QKeySequence::keyBindings(key);
    if (!keys.contains(always)) keys << always;
    return keys;
}

}  // namespace

void PayRunWindow::AddMenus() {
    AddFileMenu();
    AddEditAndViewMenus();
    AddRunAndHelpMenus();
}

void PayRunWindow::AddFileMenu() {
    QMenu* file = menuBar()->addMenu(tr("&File"));
    QAction* open = file->addAction(tr("&Open…"), this, &PayRunWindow::ChooseRoster);
    open->setShortcuts(QKeySequence::Open);
    recentMenu_ = file->addMenu(tr("Open &Recent"));
    connect(recentMenu_, &QMenu::aboutToShow, this, &PayRunWindow::FillRecentMenu);
    file->addSeparator();
    file->addAction(tr("New &Book…"), this, [this] { BookWindow::AskNewBook(this); });
    file->addAction(tr("Open Boo&k…"), this, [this] { BookWindow::AskOpenBook(this); });
    file->addSeparator();
    reloadAction_ = file->addAction(tr("Re&load"), this, &PayRunWindow::Reload);
    reloadAction_->setShortcuts(KeysWith(QKeySequence::Refresh, QKeySequence(Qt::Key_F5)));
    file->addAction(employee_->OpenInSpreadsheetAction());
    file->addSeparator();
    file->addAction(employee_->PrintStubsAction());
    file->addSeparator();
    AddExportActions(file);
    file->addSeparator();
    QAction* quit = file->addAction(tr("&Quit"), this, &QWidget::close);
    quit->setShortcuts(KeysWith(QKeySequence::Quit, QKeySequence(Qt::CTRL | Qt::Key_Q)));
    quit->setMenuRole(QAction::QuitRole);
}

void PayRunWindow::AddExportActions(QMenu* file) {
    QAction* results = file->addAction(tr("&Export Results…"), exports_,
                                       [this] { exports_->Choose(ExportKind::Results); });
    results->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    QAction* totals = file->addAction(tr("Export Re&gister…"), exports_,
                                      [this] { exports_->Choose(ExportKind::Register); });
    QAction* stubs = file->addAction(tr("Export Pa&y Stubs…"), exports_,
                                     [this] { exports_->Choose(ExportKind::PayStubs); });
    stubs->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E));
    QAction* eachFile = file->addAction(tr("Export One File per E&mployee…"), exports_,
                                        [this] { exports_->Choose(ExportKind::EmployeeFiles); });
    QAction* bankFile = file->addAction(tr("Export Bank &File…"), exports_,
                                        [this] { exports_->Choose(ExportKind::BankFile); });
    QAction* prenotes = file->addAction(tr("Export Preno&tes…"), exports_,
                                        [this] { exports_->Choose(ExportKind::Prenotes); });
    QAction* journal = file->addAction(tr("Export &Journal…"), exports_,
                                       [this] { exports_->Choose(ExportKind::Journal); });
    exportActions_ = {results, totals, stubs, eachFile, bankFile, prenotes, journal};
}

void PayRunWindow::AddEditAndViewMenus() {
    QMenu* edit = menuBar()->addMenu(tr("&Edit"));
    copyAction_ = edit->addAction(tr("&Copy"), this, &PayRunWindow::CopyAsked);
    copyAction_->setShortcuts(QKeySequence::Copy);
    QAction* find = edit->addAction(tr("&Find…"), views_, &RosterViews::FocusFilter);
    find->setShortcuts(QKeySequence::Find);

    QMenu* view = menuBar()->addMenu(tr("&View"));
    view->addAction(tr("Sort &Ascending by This Column"), views_,
                    [this] { views_->SortByCurrentColumn(Qt::AscendingOrder); });
    view->addAction(tr("Sort &Descending by This Column"), views_,
                    [this] { views_->SortByCurrentColumn(Qt::DescendingOrder); });
    view->addSeparator();
    view->addActions(views_->StubZoomActions());
    view->addSeparator();
    view->addActions(views_->DockViewActions());
}

void PayRunWindow::AddRunAndHelpMenus() {
    QMenu* run = menuBar()->addMenu(tr("&Run"));
    settingsAction_ = run->addAction(tr("&Settings…"), this, &PayRunWindow::EditRunSettings);
    bankBooksAction_ = run->addAction(tr("&Bank and Books Settings…"), this,
                                      [this] { EditBankBooks(std::nullopt); });
    run->addAction(employee_->OpenInCalculatorAction());

    QMenu* help = menuBar()->addMenu(tr("&Help"));
    QAction* contents =
        help->addAction(tr("Pay Run &Help"), this, [this] { ShowPayRunHelp(this); });
    contents->setShortcuts(KeysWith(QKeySequence::HelpContents, QKeySequence(Qt::Key_F1)));
    QAction* about =
        help->addAction(tr("&About Quorvel 95 Pay Run"), this, &PayRunWindow::ShowAbout);
    about->setMenuRole(QAction::AboutRole);
}

void PayRunWindow::FillRecentMenu() {
    recentMenu_->clear();
    const QStringList recent = RecentRosters(settings_);
    for (qsizetype i = 0; i < recent.size(); ++i) {
        const QString& path = recent[i];
        // The first nine get a digit to choose them by.
        const QString number = i < 9 ? QStringLiteral("&%1 ").arg(i + 1) : QString();
        QString name = QFileInfo(path).fileName();
        name.replace(QLatin1Char('&'), QStringLiteral("&&"));
        QAction* entry = recentMenu_->addAction(number + name, this, [this, path] { Open(path); });
        entry->setToolTip(QDir::toNativeSeparators(path));
        entry->setStatusTip(entry->toolTip());
    }
    if (recent.isEmpty()) recentMenu_->addAction(tr("No recent rosters"))->setEnabled(false);
    recentMenu_->addSeparator();
    QAction* clear = recentMenu_->addAction(tr("&Clear the List"), this,
                                            [this] { ForgetRecentRosters(settings_); });
    clear->setEnabled(!recent.isEmpty());
}

void PayRunWindow::ChooseRoster() {
    const QString folder =
        shownPath_.isEmpty() ? QDir::homePath() : QFileInfo(shownPath_).absolutePath();
    const QString path = QFileDialog::getOpenFileName(
        this, tr("Open a Roster"), folder, tr("Rosters (*.csv *.CSV *.txt);;All files (*)"));
    if (!path.isEmpty()) Open(path);
}

void PayRunWindow::ShowAbout() {
    QMessageBox::about(
        this, tr("About Quorvel 95 Pay Run"),
        tr("<p><b>Quorvel 95 Pay Run</b> %1</p>"
           "<p>Pays a whole week's roster at once: every employee's pay, the totals "
           "and the stubs, by the same rules as the calculator and quorvel-cli batch.</p>"
           "<p>Released under the MIT licence.</p>")
            .arg(QStringLiteral(QUORVEL_VERSION)));
}
