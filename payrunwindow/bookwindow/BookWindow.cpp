#include "payrunwindow/bookwindow/BookWindow.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QUndoStack>
#include <algorithm>

#include "book/BookVerify.h"
#include "payrun/PayDate.h"
#include "payrunwindow/bookviews/EmployeesView.h"
#include "payrunwindow/bookviews/VarianceDock.h"
#include "payrunwindow/bookwindow/BookWords.h"
#include "payrunwindow/bookwindow/BookWriter.h"
#include "payrunwindow/bookwindow/CellEdit.h"
#include "payrunwindow/bookwindow/VarianceReader.h"
#include "payrunwindow/bookwindow/WeekChecker.h"
#include "payrunwindow/bookwindow/WeekDocks.h"
#include "payrunwindow/bookwindow/WeekExports.h"
#include "payrunwindow/bookwindow/WeekPane.h"
#include "payrunwindow/bookwindow/WeekTableModel.h"
#include "payrunwindow/commands/Exports.h"

namespace {
const QString GeometryKey = QStringLiteral("BookWindow/Geometry");
const QString StateKey = QStringLiteral("BookWindow/State");
// The stub's width at first, unless the table would get too little.
constexpr int StubWidth = 420;
// The lines the bottom docks list at first.
constexpr int BottomDockLines = 6;

QString Text(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

// A week as read on the book's thread: its content, every row paid, and
// for a closed week whether it still agrees with what was kept.
struct BookWindow::WeekRead {
    std::shared_ptr<WeekContent> Week = std::make_shared<WeekContent>();
    PaidRows Paid;
    BookVerified Verified;
};

BookWindow::BookWindow(QWidget* parent)
    : QMainWindow(parent),
      writer_(new BookWriter(this)),
      model_(new WeekTableModel(this)),
      pane_(new WeekPane(model_)),
      table_(pane_->Table()),
      tabs_(new QTabWidget),
      employees_(new EmployeesView),
      undo_(new QUndoStack(this)),
      checker_(new WeekChecker(
          [this]() -> std::shared_ptr<const WeekContent> {
              if (!model_->Week()) return nullptr;
              return std::make_shared<WeekContent>(*model_->Week());
          },
          this)),
      problems_(new WeekProblemsDock(this)),
      stub_(new WeekStubDock(this)),
      variance_(new VarianceDock(this)),
      varianceReader_(new VarianceReader(writer_, variance_, this)),
      exports_(new WeekExports(this)),
      weekChooser_(new QComboBox),
      weekField_(new QLabel),
      problemsField_(new QLabel) {
    setObjectName(QStringLiteral("bookWindow"));
    SetUpCentre();
    SetUpDocks();
    weekField_->setAccessibleName(tr("Week shown"));
    problemsField_->setAccessibleName(tr("Problems"));
    statusBar()->addWidget(weekField_, 1);
    statusBar()->addPermanentWidget(exports_->Run()->Status());
    statusBar()->addPermanentWidget(problemsField_);
    AddMenus();
    AddWeekChooser();
    ConnectWeek();
    ConnectBookParts();
    UpdateTitle();
    UpdateActions();
    const QSettings settings;
    if (!restoreGeometry(settings.value(GeometryKey).toByteArray())) SizeForFirstStart();
    restoreState(settings.value(StateKey).toByteArray());
}

void BookWindow::SetUpCentre() {
    tabs_->setObjectName(QStringLiteral("bookTabs"));
    tabs_->setDocumentMode(true);
    tabs_->addTab(pane_, tr("Week"));
    tabs_->addTab(employees_, tr("Employees"));
    employees_->setObjectName(QStringLiteral("employeesView"));
    setCentralWidget(tabs_);
}

void BookWindow::SetUpDocks() {
    addDockWidget(Qt::BottomDockWidgetArea, problems_);
    addDockWidget(Qt::BottomDockWidgetArea, variance_);
    tabifyDockWidget(problems_, variance_);
    problems_->raise();
    addDockWidget(Qt::RightDockWidgetArea, stub_);
}

void BookWindow::ConnectWeek() {
    connect(model_, &WeekTableModel::Edited, this, &BookWindow::PushEdit);
    connect(model_, &WeekTableModel::EditRefused, this, &BookWindow::Tell);
    connect(model_, &WeekTableModel::RowPaid, this, [this](int row) {
        checker_->Schedule();
        if (table_->currentIndex().row() == row) ShowCurrentStub();
    });
    connect(table_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &BookWindow::ShowCurrentStub);
    connect(checker_, &WeekChecker::Checked, this, &BookWindow::ShowFindings);
    connect(problems_, &WeekProblemsDock::RowActivated, this, &BookWindow::SelectRow);
    connect(varianceReader_, &VarianceReader::Failed, this, &BookWindow::Tell);
}

void BookWindow::ConnectBookParts() {
    connect(employees_, &EmployeesView::StandingChangeAsked, this, &BookWindow::ChangeEmployee);
    connect(employees_, &EmployeesView::EmployeeAddAsked, this, &BookWindow::AddEmployee);
    Exports* run = exports_->Run();
    connect(exports_, &WeekExports::Refused, this, &BookWindow::Tell);
    connect(exports_, &WeekExports::SettingsWanted, this,
            [this](ExportKind kind) { EditBankBooks(kind); });
    connect(run, &Exports::Warning, this, &BookWindow::Tell);
    run->SetPrenotesKeeper([this](const std::vector<PrenotedAccount>& tested, const QString& told) {
        KeepPrenotes(tested, told);
    });
    connect(run, &Exports::StatusMessage, statusBar(), &QStatusBar::showMessage);
    connect(run, &Exports::Exported, this,
            [this](const QString& message) { statusBar()->showMessage(message); });
    connect(this, &BookWindow::WeekShown, this, [this](std::shared_ptr<const WeekContent> week) {
        exports_->SetWeek(std::move(week), path_);
    });
}

// Most of the screen, the docks at what a few problems and a stub need:
// the bottom ones list about six lines, and never take the table's room.
// Their height is the area's, the tabs between them included.
void BookWindow::SizeForFirstStart() {
    const QRect screen = this->screen()->availableGeometry();
    resize(screen.width() * 9 / 10, screen.height() * 9 / 10);
    int tabs = 0;
    for (const QTabBar* bar : findChildren<QTabBar*>(Qt::FindDirectChildrenOnly))
        tabs = std::max(tabs, bar->sizeHint().height());
    resizeDocks({problems_},
                {std::min(variance_->HeightShowing(BottomDockLines) + tabs, height() * 2 / 5)},
                Qt::Vertical);
    resizeDocks({stub_}, {std::min(StubWidth, width() / 3)}, Qt::Horizontal);
}

BookWindow::~BookWindow() = default;

void BookWindow::closeEvent(QCloseEvent* event) {
    QSettings settings;
    settings.setValue(GeometryKey, saveGeometry());
    settings.setValue(StateKey, saveState());
    event->accept();
}

BookWindow* BookWindow::OpenInWindow(const QString& path) {
    auto* window = new BookWindow;
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->Open(path);
    window->show();
    return window;
}

void BookWindow::Open(const QString& path) {
    const QString absolute = QFileInfo(path).absoluteFilePath();
    writer_->Open(absolute.toStdString(),
                  [this, absolute](const BookError& error, const OpenedBook& opened) {
                      Opened(absolute, error, opened.Writable, opened.Holder, opened.Company);
                  });
}

void BookWindow::Create(const QString& path, const QString& company) {
    const QString absolute = QFileInfo(path).absoluteFilePath();
    writer_->Create(absolute.toStdString(), company.toStdString(),
                    [this, absolute](const BookError& error, const OpenedBook& opened) {
                        Opened(absolute, error, opened.Writable, opened.Holder, opened.Company);
                    });
}

void BookWindow::Opened(const QString& path, const BookError& error, bool writable,
                        const std::string& holder, const std::string& company) {
    path_.clear();
    weeks_.clear();
    shownWeek_ = 0;
    model_->SetWeek(nullptr, {}, false);
    exports_->SetWeek(nullptr, {});
    undo_->clear();
    if (error) {
        UpdateTitle();
        UpdateActions();
        Tell(BookFailure(tr("The book “%1” cannot be opened").arg(QFileInfo(path).fileName()),
                         error));
        return;
    }
    path_ = path;
    company_ = Text(company);
    readOnly_ = !writable;
    if (readOnly_) Tell(ReadOnlyMessage(holder));
    employees_->SetWritable(!readOnly_);
    UpdateTitle();
    UpdateActions();
    ReadEmployees();
    ReadWeeks(std::nullopt);
}

void BookWindow::ReadWeeks(std::optional<std::int64_t> id) {
    writer_->ReadWeeks([this, id](const BookError& error, std::vector<WeekInfo> weeks) {
        if (error) {
            Tell(BookFailure(tr("The weeks of the book cannot be read"), error));
            return;
        }
        weeks_ = std::move(weeks);
        employees_->SetWeekOpen(std::any_of(weeks_.begin(), weeks_.end(),
                                            [](const WeekInfo& week) { return !week.Closed; }));
        const QSignalBlocker quiet(weekChooser_);
        weekChooser_->clear();
        for (const WeekInfo& week : weeks_)
            weekChooser_->addItem(
                week.Corrects ? tr("%1 (off-cycle)").arg(Text(week.PayDate)) : Text(week.PayDate),
                QVariant::fromValue(static_cast<qint64>(week.Id)));
        UpdateActions();
        if (id)
            ShowWeek(*id);
        else if (!weeks_.empty())
            ShowWeek(weeks_.back().Id);
        else
            UpdateTitle();
    });
}

void BookWindow::ShowWeek(std::int64_t id) {
    auto read = std::make_shared<WeekRead>();
    writer_->Change(
        [id, read](Book& book) {
            if (BookError error = ReadWeek(book, id, *read->Week)) return error;
            if (read->Week->Info.Closed && !VerifyWeek(*read->Week, read->Verified))
                return BookError{};
            read->Paid = PayRows(*read->Week);
            return BookError{};
        },
        [this, id, read](const BookError& error) {
            if (error)
                Tell(BookFailure(tr("Week %1 cannot be shown").arg(id), error));
            else
                ShowRead(id, *read);
        });
}

void BookWindow::ShowRead(std::int64_t id, const WeekRead& read) {
    const WeekInfo& info = read.Week->Info;
    if (info.Closed && !read.Verified.Agree) {
        const QString week = tr("The week of %1 is not shown").arg(Text(info.PayDate));
        Tell(read.Verified.Key.empty()
                 ? tr("%1: it was changed outside the book since it was closed; its seal no "
                      "longer matches.")
                       .arg(week)
                 : tr("%1: it was changed outside the book since it was closed; %2's %3 is "
                      "not what was paid.")
                       .arg(week, Text(read.Verified.Key), Text(read.Verified.Value)));
        return;
    }
    // The same week read again keeps the clerk's place in it; another one
    // is ready for typing.
    const bool another = id != shownWeek_;
    const QModelIndex place = another ? QModelIndex() : table_->currentIndex();
    shownWeek_ = id;
    undo_->clear();
    model_->SetWeek(read.Week, read.Paid, !readOnly_ && !info.Closed);
    pane_->FitColumns();
    const QSignalBlocker quiet(weekChooser_);
    weekChooser_->setCurrentIndex(
        weekChooser_->findData(QVariant::fromValue(static_cast<qint64>(id))));
    // Else the first employee's stub shows at once, as a clerk starts at the top.
    if (place.isValid() && place.row() < model_->EmployeeCount())
        table_->setCurrentIndex(model_->index(place.row(), place.column()));
    else if (model_->EmployeeCount() > 0)
        table_->setCurrentIndex(model_->index(0, 0));
    if (another) {
        tabs_->setCurrentWidget(pane_);
        table_->setFocus();
        statusBar()->clearMessage();
    }
    ShowCurrentStub();
    checker_->CheckNow();
    varianceReader_->Show(id, VarianceExportPath());
    UpdateTitle();
    UpdateActions();
    emit WeekShown(read.Week);
}

void BookWindow::PushEdit(int row, int input, std::optional<double> oldValue,
                          std::optional<double> newValue) {
    const QString text = tr("Typing %1’s %2")
                             .arg(Text(model_->Week()->Rows[static_cast<std::size_t>(row)].Key),
                                  QString::fromLatin1(ValueIndexName(WeekInputSlots[input])));
    undo_->push(new CellEdit(
        text, row, input, oldValue, newValue,
        [this](int r, int i, std::optional<double> value, std::optional<double> previous,
               bool shown) { CommitCell(r, i, value, previous, shown); }));
}

void BookWindow::CommitCell(int row, int input, std::optional<double> value,
                            std::optional<double> previous, bool shown) {
    if (!shown) model_->Apply(row, input, value, true);
    const std::int64_t week = shownWeek_;
    const std::string key = model_->Week()->Rows[static_cast<std::size_t>(row)].Key;
    const int slot = WeekInputSlots[input];
    writer_->Change(
        [week, key, slot, value](Book& book) {
            return EditWeekInput(book, week, key, slot, value);
        },
        [this, week, row, input, previous, key, slot](const BookError& error) {
            if (week != shownWeek_) return;
            if (!error) {
                model_->Committed(row, input);
                varianceReader_->ReadSoon();
                return;
            }
            model_->Restore(row, input, previous);
            Tell(BookFailure(tr("%1’s %2 was not kept")
                                 .arg(Text(key), QString::fromLatin1(ValueIndexName(slot))),
                             error));
        });
}

void BookWindow::ShowFindings(const std::vector<Finding>& findings) {
    if (model_->Week()) problems_->Show(*model_->Week(), findings);
    const long problems = ProblemCount(findings);
    const long warnings = static_cast<long>(findings.size()) - problems;
    QString text = problems == 0
                       ? tr("No problems")
                       : (problems == 1 ? tr("1 problem") : tr("%1 problems").arg(problems));
    if (warnings > 0)
        text += QStringLiteral(" · ") +
                (warnings == 1 ? tr("1 warning") : tr("%1 warnings").arg(warnings));
    problemsField_->setText(text);
}

void BookWindow::ShowCurrentStub() {
    ShowStubOf(table_->currentIndex().row());
    calculatorAction_->setEnabled(stub_->ShowsStub());
}

void BookWindow::ShowStubOf(int row) {
    const WeekContent* week = model_->Week();
    if (!week || row < 0 || row >= model_->EmployeeCount()) {
        stub_->ShowNone(tr("Select an employee to see the pay stub."));
        return;
    }
    const TValueTable* values = model_->Values(row);
    if (!values) {
        stub_->ShowNone(tr("This employee is not paid: the week has a problem in the row."));
        return;
    }
    TDate date{};
    ReadPayDate(week->Info.PayDate, date);
    stub_->Show(date, *values, model_->StubComment(row));
}

void BookWindow::SelectRow(int row) {
    const QModelIndex cell = model_->index(row, 0);
    table_->setCurrentIndex(cell);
    table_->scrollTo(cell);
}

bool BookWindow::Busy() const {
    return writer_->Pending() > 0 || checker_->Busy() || varianceReader_->Waiting() ||
           exports_->Run()->Running();
}

const WeekInfo* BookWindow::ShownInfo() const {
    for (const WeekInfo& week : weeks_)
        if (week.Id == shownWeek_) return &week;
    return nullptr;
}

QString BookWindow::VarianceExportPath() const {
    const WeekInfo* info = ShownInfo();
    const QFileInfo book(path_);
    return book.dir().filePath(QStringLiteral("%1-%2-variance.csv")
                                   .arg(book.completeBaseName(),
                                        info ? QString::fromStdString(info->PayDate) : QString()));
}

void BookWindow::Tell(const QString& message) {
    auto* box =
        new QMessageBox(QMessageBox::Information, windowTitle(), message, QMessageBox::Ok, this);
    box->setObjectName(QStringLiteral("bookMessage"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
    emit Told(message);
}

void BookWindow::UpdateTitle() {
    const WeekInfo* info = ShownInfo();
    const bool readOnly = readOnly_ || (info && info->Closed);
    QString title = path_.isEmpty() ? tr("Payroll Book") : tr("%1 — Payroll Book").arg(company_);
    if (!path_.isEmpty() && readOnly) title += tr(" (read-only)");
    setWindowTitle(title);
    if (!info) {
        weekField_->setText(path_.isEmpty() ? tr("No book open") : tr("No week shown"));
        return;
    }
    QString week = info->Corrects ? tr("Off-cycle week of %1") : tr("Week of %1");
    week = week.arg(Text(info->PayDate));
    if (info->Closed) week = tr("%1, closed").arg(week);
    weekField_->setText(week);
}
