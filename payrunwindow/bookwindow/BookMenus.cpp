// The book window's menus and toolbar, with the desktop's standard keys,
// and the dialogs its commands ask through before they act.

#include <fcntl.h>

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QUndoStack>

#include "book/EmployeeList.h"
#include "fileio/FileDescriptor.h"
#include "payrun/CsvReader.h"
#include "payrun/KeyColumnGuess.h"
#include "payrunwindow/bookviews/VarianceDock.h"
#include "payrunwindow/bookwindow/BookWindow.h"
#include "payrunwindow/bookwindow/BookWriter.h"
#include "payrunwindow/bookwindow/WeekDialogs.h"
#include "payrunwindow/bookwindow/WeekDocks.h"
#include "payrunwindow/bookwindow/WeekExports.h"
#include "payrunwindow/runplans/ExportRun.h"
#include "text/Blanks.h"

namespace {
const QString BookFilter = QStringLiteral("Book files (*.qbook)");

// The header of the roster at `path`, read as the import reads it.
std::vector<std::string> RosterHeader(const QString& path) {
    std::vector<std::string> names;
    const FileDescriptor fd(open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC));
    if (!fd.IsOpen()) return names;
    CsvReader csv(fd.Get(), {});
    if (csv.Next() != RecordSource::Record) return names;
    for (const std::string_view name : csv.Cells()) names.emplace_back(TrimmedCell(name));
    return names;
}
}  // namespace

void BookWindow::AddMenus() {
    AddFileMenu();
    AddEditMenu();
    AddWeekMenu();
    AddViewMenu();
}

void BookWindow::AddFileMenu() {
    QMenu* file = menuBar()->addMenu(tr("&File"));
    file->addAction(tr("&New Book…"), this, [this] { AskNewBook(this); });
    QAction* open = file->addAction(tr("&Open Book…"), this, [this] { AskOpenBook(this); });
    open->setShortcuts(QKeySequence::Open);
    file->addSeparator();
    QAction* import = file->addAction(tr("&Import Employees…"), this, &BookWindow::AskImport);
    writingActions_ << import;
    QAction* copy = file->addAction(tr("Save &a Copy…"), this, &BookWindow::AskSaveCopy);
    copy->setShortcuts(QKeySequence::SaveAs);
    bookActions_ << copy;
    file->addSeparator();
    AddExportActions(file);
    file->addSeparator();
    QAction* close = file->addAction(tr("&Close"), this, &QWidget::close);
    close->setShortcuts(QKeySequence::Close);
}

void BookWindow::AddExportActions(QMenu* file) {
    const auto add = [this, file](const QString& text, ExportKind kind) {
        weekActions_ << file->addAction(text, this, [this, kind] { exports_->Choose(kind); });
    };
    add(tr("&Export Results…"), ExportKind::Results);
    add(tr("Export Re&gister…"), ExportKind::Register);
    add(tr("Export Pa&y Stubs…"), ExportKind::PayStubs);
    add(tr("Export One File per E&mployee…"), ExportKind::EmployeeFiles);
    // These pay with the settings the book keeps, read as they run.
    const auto addMoney = [this, file](const QString& text, ExportKind kind) {
        weekActions_ << file->addAction(text, this, [this, kind] { ExportMoney(kind); });
    };
    addMoney(tr("Export Bank &File…"), ExportKind::BankFile);
    addMoney(tr("Export Preno&tes…"), ExportKind::Prenotes);
    addMoney(tr("Export &Journal…"), ExportKind::Journal);
    file->addSeparator();
    bookActions_ << file->addAction(tr("&Bank and Books Settings…"), this,
                                    [this] { EditBankBooks(); });
}

void BookWindow::AddEditMenu() {
    QMenu* edit = menuBar()->addMenu(tr("&Edit"));
    QAction* undo = undo_->createUndoAction(this, tr("&Undo"));
    undo->setShortcuts(QKeySequence::Undo);
    QAction* redo = undo_->createRedoAction(this, tr("&Redo"));
    redo->setShortcuts(QKeySequence::Redo);
    edit->addAction(undo);
    edit->addAction(redo);
}

void BookWindow::AddWeekMenu() {
    QMenu* week = menuBar()->addMenu(tr("&Week"));
    QAction* made = week->addAction(tr("&New Week…"), this, &BookWindow::AskNewWeek);
    made->setShortcuts(QKeySequence::New);
    QAction* offCycle = week->addAction(tr("O&ff-cycle Week…"), this, &BookWindow::AskOffCycleWeek);
    closeWeekAction_ = week->addAction(tr("&Close Week"), this, [this] { CloseShownWeek(); });
    writingActions_ << made << offCycle;
    week->addSeparator();
    QAction* weeks = week->addAction(tr("&Weeks…"), this, &BookWindow::AskWeeks);
    openWeekMenu_ = week->addMenu(tr("&Open Week"));
    connect(openWeekMenu_, &QMenu::aboutToShow, this, &BookWindow::FillOpenWeekMenu);
    bookActions_ << weeks << openWeekMenu_->menuAction();
    week->addSeparator();
    calculatorAction_ =
        week->addAction(tr("Open in Calc&ulator…"), this, &BookWindow::AskOpenInCalculator);
}

void BookWindow::AddViewMenu() {
    QMenu* view = menuBar()->addMenu(tr("&View"));
    view->addAction(problems_->toggleViewAction());
    view->addAction(variance_->toggleViewAction());
    view->addAction(stub_->toggleViewAction());
}

void BookWindow::AddWeekChooser() {
    QToolBar* bar = addToolBar(tr("Weeks"));
    bar->setObjectName(QStringLiteral("weeksToolBar"));
    weekChooser_->setAccessibleName(tr("Week"));
    weekChooser_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    bar->addWidget(weekChooser_);
    connect(weekChooser_, &QComboBox::activated, this,
            [this](int index) { ShowWeek(weekChooser_->itemData(index).toLongLong()); });
}

void BookWindow::FillOpenWeekMenu() {
    openWeekMenu_->clear();
    for (auto week = weeks_.rbegin(); week != weeks_.rend(); ++week) {
        QString text = QString::fromStdString(week->PayDate);
        if (week->Corrects) text = tr("%1 (off-cycle)").arg(text);
        if (week->Closed) text = tr("%1, closed").arg(text);
        QAction* entry =
            openWeekMenu_->addAction(text, this, [this, id = week->Id] { ShowWeek(id); });
        entry->setCheckable(true);
        entry->setChecked(week->Id == shownWeek_);
    }
    if (weeks_.empty()) openWeekMenu_->addAction(tr("No weeks yet"))->setEnabled(false);
}

void BookWindow::UpdateActions() {
    const bool open = !path_.isEmpty();
    for (QAction* action : bookActions_) action->setEnabled(open);
    for (QAction* action : writingActions_) action->setEnabled(open && !readOnly_);
    const WeekInfo* info = ShownInfo();
    closeWeekAction_->setEnabled(open && !readOnly_ && info && !info->Closed);
    for (QAction* action : weekActions_) action->setEnabled(open && info);
    calculatorAction_->setEnabled(open && info && stub_->ShowsStub());
    weekChooser_->setEnabled(open && !weeks_.empty());
}

void BookWindow::AskNewBook(QWidget* parent) {
    bool ok = false;
    const QString company = QInputDialog::getText(parent, tr("New Book"), tr("The company's name:"),
                                                  QLineEdit::Normal, {}, &ok)
                                .trimmed();
    if (!ok || company.isEmpty()) return;
    const QString path = QFileDialog::getSaveFileName(
        parent, tr("Save the New Book"), QDir::home().filePath(company + QStringLiteral(".qbook")),
        BookFilter);
    if (path.isEmpty()) return;
    auto* window = new BookWindow;
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->Create(path, company);
    window->show();
}

void BookWindow::AskOpenBook(QWidget* parent) {
    const QString path =
        QFileDialog::getOpenFileName(parent, tr("Open a Book"), QDir::homePath(), BookFilter);
    if (!path.isEmpty()) OpenInWindow(path);
}

void BookWindow::AskImport() {
    const QString path =
        QFileDialog::getOpenFileName(this, tr("Import Employees"), QFileInfo(path_).absolutePath(),
                                     tr("Rosters (*.csv *.CSV *.txt);;All files (*)"));
    if (path.isEmpty()) return;
    const std::vector<std::string> names = RosterHeader(path);
    QStringList columns;
    for (const std::string& name : names) columns << QString::fromStdString(name);
    if (columns.isEmpty()) return;
    const std::optional<std::size_t> likely = LikelyKeyColumn(names);
    bool ok = false;
    const QString key = QInputDialog::getItem(this, tr("Import Employees"),
                                              tr("The column of each employee's key:"), columns,
                                              likely ? static_cast<int>(*likely) : 0, false, &ok);
    if (ok) ImportEmployees(path, key);
}

void BookWindow::AskNewWeek() {
    auto* dialog =
        new NewWeekDialog(ProposedPayDate(weeks_, QDate::currentDate()), !weeks_.empty(), this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this, [this, dialog] { MakeWeek(dialog->Week()); });
    dialog->open();
}

void BookWindow::AskOffCycleWeek() {
    auto employees = std::make_shared<std::vector<StandingEmployee>>();
    writer_->Change(
        [employees](Book& book) { return ::ReadEmployees(book, *employees); },
        [this, employees](const BookError& error) {
            if (error) return;
            auto* dialog = new OffCycleDialog(QDate::currentDate(), weeks_, *employees, this);
            dialog->setAttribute(Qt::WA_DeleteOnClose);
            connect(dialog, &QDialog::accepted, this, [this, dialog] { MakeWeek(dialog->Week()); });
            dialog->open();
        });
}
