#include "payrunwindow/PayRunWindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QDate>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QUrl>
#include <QVBoxLayout>

#include "payrunwindow/LoadingStatus.h"
#include "payrunwindow/RecentRosters.h"
#include "payrunwindow/ReloadBar.h"
#include "payrunwindow/RosterWatcher.h"
#include "payrunwindow/StoredRunChoices.h"
#include "payrunwindow/WrittenStatus.h"
#include "payrunwindow/bookwindow/BookFile.h"
#include "payrunwindow/bookwindow/BookWindow.h"
#include "payrunwindow/commands/EmployeeCommands.h"
#include "payrunwindow/commands/Exports.h"
#include "payrunwindow/dialogs/BankBooksDialog.h"
#include "payrunwindow/dialogs/RunSettingsDialog.h"
#include "payrunwindow/views/FindingsModel.h"
#include "payrunwindow/views/RosterViews.h"

namespace {

const QString GeometryKey = QStringLiteral("Window/Geometry");
const QString StateKey = QStringLiteral("Window/State");
// Of the screen's free area, the first window's width and height.
constexpr double FirstStartShare = 0.8;

QString FileName(const QString& path) { return QFileInfo(path).fileName(); }

// The one local file a drag carries, or nothing.
QString DraggedFile(const QMimeData* data) {
    if (!data || !data->hasUrls() || data->urls().size() != 1) return QString();
    const QUrl& url = data->urls().first();
    return url.isLocalFile() ? url.toLocalFile() : QString();
}

QString CountText(qint64 count, const QString& one, const QString& many) {
    return count == 1 ? one : many.arg(count);
}

// The pay date as the window shows it, 2026-12-18, whatever the locale.
QString PayDayText(const RunChoices& choices) {
    const TDate& date = choices.PayDate;
    return QDate(date.Year, date.Month, date.Day).toString(Qt::ISODate);
}
}  // namespace

QString PayRunWindow::ProgramTitle() { return tr("Quorvel 95 Pay Run"); }

PayRunWindow::PayRunWindow(QWidget* parent)
    : QMainWindow(parent),
      reloadBar_(new ReloadBar),
      loading_(new LoadingStatus),
      fileField_(new QLabel),
      employeesField_(new QLabel),
      problemsField_(new QLabel),
      payDateField_(new QLabel),
      watcher_(new RosterWatcher(this)),
      views_(new RosterViews(this, [this](const QString& path) { return ChoicesFor(path); })),
      employee_(new EmployeeCommands(
          this, [this] { return ChoicesFor(shownPath_); },
          [this] {
              return ShownEmployees{views_->ShownRows(), views_->SelectedRows()};
          })),
      exports_(new Exports(
          this, {[this] { return shownPath_; }, [this] { return ChoicesFor(shownPath_); },
                 [this] { return problemCount_; }, [this] { return carriedColumns_; },
                 [this] { return PayDateConfirmed() && warnings_.Agreed(this, shownRoster_); },
                 [this](ExportKind kind) { return MoneySettingsReady(kind); }})),
      written_(new WrittenStatus(statusBar())) {
    setObjectName(QStringLiteral("payRunWindow"));
    setAcceptDrops(true);
    AddCentre();
    AddStatusBar();
    ConnectParts();
    AddMenus();
    RestoreLayout();
    UpdateTitle();
    UpdateActions();
    employee_->SetWarningsAgreed([this] { return warnings_.Agreed(this, shownRoster_); });
    employee_->SetPayDateConfirmed([this] { return PayDateConfirmed(); });
    fileField_->setText(tr("No roster open"));
}

void PayRunWindow::AddCentre() {
    auto* centre = new QWidget;
    auto* layout = new QVBoxLayout(centre);
    layout->setContentsMargins(6, 6, 6, 0);
    layout->addWidget(reloadBar_);
    layout->addWidget(views_, 1);
    setCentralWidget(centre);
}

void PayRunWindow::AddStatusBar() {
    fileField_->setAccessibleName(tr("Roster file"));
    employeesField_->setAccessibleName(tr("Employees"));
    problemsField_->setAccessibleName(tr("Problems"));
    payDateField_->setAccessibleName(tr("Pay date"));
    // No roster, no pay date.
    payDateField_->hide();
    statusBar()->addWidget(fileField_, 1);
    statusBar()->addPermanentWidget(loading_);
    statusBar()->addPermanentWidget(payDateField_);
    statusBar()->addPermanentWidget(employeesField_);
    statusBar()->addPermanentWidget(problemsField_);
    statusBar()->addPermanentWidget(exports_->Status());
    statusBar()->addPermanentWidget(written_->Part());
}

void PayRunWindow::ConnectParts() {
    connect(views_, &RosterViews::Progress, loading_, &LoadingStatus::Progress);
    connect(views_, &RosterViews::Shown, this, &PayRunWindow::ShowRoster);
    connect(views_, &RosterViews::Failed, this, &PayRunWindow::ShowLoadFailure);
    connect(views_, &RosterViews::RunChoicesChangeAsked, this, &PayRunWindow::ChangeRunChoices);
    connect(views_, &RosterViews::StatusMessage, this,
            [this](const QString& message) { statusBar()->showMessage(message); });
    connect(views_, &RosterViews::CurrentRowChanged, employee_, &EmployeeCommands::SelectRow);
    connect(views_, &RosterViews::ShownCountChanged, this, &PayRunWindow::SetEmployeeCount);
    connect(views_, &RosterViews::OpenInCalculatorAsked, employee_->OpenInCalculatorAction(),
            &QAction::trigger);
    connect(exports_, &Exports::Warning, this, &PayRunWindow::ShowExportWarning);
    connect(exports_, &Exports::StatusMessage, statusBar(), &QStatusBar::showMessage);
    connect(exports_, &Exports::Exported, written_, &WrittenStatus::Show);
    connect(employee_, &EmployeeCommands::Printed, written_, &WrittenStatus::Show);
    connect(this, &PayRunWindow::CopyAsked, views_, &RosterViews::CopySelectedRows);
    connect(this, &PayRunWindow::RunChoicesChanged, this, &PayRunWindow::Reload);
    connect(reloadBar_, &ReloadBar::ReloadAsked, this, &PayRunWindow::Reload);
    connect(watcher_, &RosterWatcher::Changed, this, &PayRunWindow::OfferReload);
    connect(loading_, &LoadingStatus::CancelAsked, this, &PayRunWindow::CancelLoading);
}

void PayRunWindow::RestoreLayout() {
    // The first time, most of the screen, in its middle: a roster is wide.
    if (!restoreGeometry(settings_.value(GeometryKey).toByteArray())) {
        const QRect available = screen()->availableGeometry();
        resize(available.size() * FirstStartShare);
        move(available.center() - rect().center());
    }
    if (!restoreState(settings_.value(StateKey).toByteArray())) views_->SizeDocksForFirstStart();
}

void PayRunWindow::Open(const QString& path) {
    // A payroll book is known by its content, whatever its name says.
    if (IsBookFile(path)) {
        BookWindow::OpenInWindow(path);
        return;
    }
    StartLoading(QFileInfo(path).absoluteFilePath());
}

void PayRunWindow::Reload() {
    if (!shownPath_.isEmpty()) StartLoading(shownPath_);
}

const QString& PayRunWindow::LoadingPath() const { return views_->LoadingPath(); }

void PayRunWindow::StartLoading(const QString& path) {
    // Proposed afresh each time the roster is read, from what it holds now.
    proposed_.erase(path);
    views_->Load(path);
    UpdateLoadingState();
}

void PayRunWindow::CancelLoading() {
    views_->CancelLoad();
    UpdateLoadingState();
}

void PayRunWindow::UpdateLoadingState() {
    if (LoadingPath().isEmpty())
        loading_->Stop();
    else
        loading_->Start();
    UpdateTitle();
    UpdateActions();
}

void PayRunWindow::ShowRoster(const ShownRoster& shown) {
    const auto employees = static_cast<qint64>(shown.Roster->Rows());
    SetEmployeeCount(employees, employees);
    const auto problems = static_cast<qint64>(shown.Roster->ProblemCount());
    SetProblemCount(problems, static_cast<qint64>(shown.Roster->Findings().size()) - problems);
    carriedColumns_ = shown.Carried;
    lookalikeColumns_ = shown.Lookalike;
    shownPath_ = shown.Path;
    shownRoster_ = shown.Roster;
    employee_->SetRoster(shown.Roster, shownPath_, shown.Stale);
    exports_->SetRoster(shown.Roster, shown.Stale);
    reloadBar_->hide();
    stale_ = shown.Stale;
    if (stale_) OfferReload();
    watcher_->Watch(shownPath_, shown.Stamp);
    RememberRecentRoster(settings_, shownPath_);
    fileField_->setText(QDir::toNativeSeparators(shownPath_));
    ShowPayDate(ChoicesFor(shownPath_));
    UpdateLoadingState();
    emit RosterShown();
}

void PayRunWindow::ShowLoadFailure(const QString& path, const QString& message,
                                   const QStringList& unknown, const QStringList& lookalike,
                                   const std::optional<RunFix>& fix) {
    UpdateLoadingState();
    QMessageBox box(QMessageBox::Warning, ProgramTitle(), message, QMessageBox::NoButton, this);
    box.setObjectName(QStringLiteral("loadFailure"));
    QPushButton* mend = nullptr;
    if (fix) {
        mend = box.addButton(FindingsModel::FixText(*fix), QMessageBox::AcceptRole);
        mend->setAccessibleName(mend->text());
    }
    box.addButton(fix ? QMessageBox::Cancel : QMessageBox::Ok);
    box.exec();
    // A key kept for the roster whose column is no longer in its header is
    // chosen again there too.
    const QString key = QString::fromStdString(ChoicesFor(path).Key);
    const bool keyLost = !unknown.isEmpty() && !key.isEmpty() && !unknown.contains(key);
    if (mend && box.clickedButton() == mend)
        ChangeRunChoicesOf(path, ChangeOf(*fix));
    else if (!lookalike.isEmpty() || keyLost)
        EditRunSettingsOf(path, unknown, lookalike);
}

void PayRunWindow::ChangeRunChoices(const RunChoicesChange& change) {
    if (!shownPath_.isEmpty()) ChangeRunChoicesOf(shownPath_, change);
}

void PayRunWindow::ChangeRunChoicesOf(const QString& path, const RunChoicesChange& change) {
    RunChoices choices = ChoicesFor(path);
    change(choices);
    KeepChoices(path, choices);
    if (path == shownPath_)
        emit RunChoicesChanged(choices);
    else
        StartLoading(path);
}

// Shown without waiting, so that the window's loop (and a test) goes on.
void PayRunWindow::ShowExportWarning(const QString& message) {
    auto* box =
        new QMessageBox(QMessageBox::Warning, ProgramTitle(), message, QMessageBox::Ok, this);
    box->setObjectName(QStringLiteral("exportMessage"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

void PayRunWindow::SetEmployeeCount(qint64 shown, qint64 count) {
    if (shown == count)
        employeesField_->setText(CountText(count, tr("1 employee"), tr("%1 employees")));
    else
        employeesField_->setText(count == 1 ? tr("%1 of 1 employee shown").arg(shown)
                                            : tr("%1 of %2 employees shown").arg(shown).arg(count));
}

void PayRunWindow::SetProblemCount(qint64 count, qint64 warnings) {
    problemCount_ = count;
    QString text =
        count == 0 ? tr("No problems") : CountText(count, tr("1 problem"), tr("%1 problems"));
    // A warning is no problem, but the clerk is to see that there are some.
    if (warnings > 0)
        text += QStringLiteral(" · ") + CountText(warnings, tr("1 warning"), tr("%1 warnings"));
    problemsField_->setText(text);
}

RunChoices PayRunWindow::ChoicesFor(const QString& path) {
    if (std::optional<RunChoices> kept = KeptRunChoices(settings_, path)) return *kept;
    auto proposed = proposed_.find(path);
    if (proposed == proposed_.end())
        proposed =
            proposed_.emplace(path, ProposedRunChoices(settings_, path, CurrentLocalDate())).first;
    return proposed->second;
}

void PayRunWindow::KeepChoices(const QString& path, const RunChoices& choices) {
    SaveRunChoices(settings_, path, choices);
    proposed_.erase(path);
    if (path == shownPath_) ShowPayDate(choices);
}

bool PayRunWindow::PayDateConfirmed() {
    const RunChoices shown = ChoicesFor(shownPath_);
    if (!shown.PayDateProposed) return true;
    const QString day = PayDayText(shown);
    // Not waited for: the clerk confirms or changes it, then pays again.
    auto* box = new QMessageBox(
        QMessageBox::Question, ProgramTitle(),
        tr("The pay date %1 is only proposed. Confirm it, or change it in Run › Settings, "
           "then pay again.")
            .arg(day),
        QMessageBox::NoButton, this);
    box->setObjectName(QStringLiteral("payDateProposed"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    QPushButton* confirm = box->addButton(tr("Confirm %1").arg(day), QMessageBox::AcceptRole);
    QPushButton* change = box->addButton(tr("Change It…"), QMessageBox::ActionRole);
    box->addButton(QMessageBox::Cancel);
    connect(box, &QMessageBox::buttonClicked, this,
            [this, path = shownPath_, confirm, change](QAbstractButton* clicked) {
                if (clicked == change) EditRunSettings();
                if (clicked != confirm) return;
                RunChoices choices = ChoicesFor(path);
                choices.PayDateProposed = false;
                KeepChoices(path, choices);
            });
    box->open();
    return false;
}

void PayRunWindow::ShowPayDate(const RunChoices& choices) {
    const QString day = PayDayText(choices);
    payDateField_->setText(choices.PayDateProposed ? tr("Pay date %1 (proposed)").arg(day)
                                                   : tr("Pay date %1").arg(day));
    payDateField_->show();
}

void PayRunWindow::UpdateTitle() {
    if (!LoadingPath().isEmpty())
        setWindowTitle(tr("Loading %1… — %2").arg(FileName(LoadingPath()), ProgramTitle()));
    else if (!shownPath_.isEmpty())
        setWindowTitle(tr("%1 — %2").arg(FileName(shownPath_), ProgramTitle()));
    else
        setWindowTitle(ProgramTitle());
}

void PayRunWindow::UpdateActions() {
    const bool shown = !shownPath_.isEmpty();
    reloadAction_->setEnabled(shown);
    copyAction_->setEnabled(shown);
    settingsAction_->setEnabled(shown);
    bankBooksAction_->setEnabled(shown);
    for (QAction* action : exportActions_) action->setEnabled(shown);
}

void PayRunWindow::OfferReload() {
    if (!shownPath_.isEmpty())
        reloadBar_->Offer(FileName(shownPath_), QFileInfo::exists(shownPath_), stale_);
}

void PayRunWindow::EditRunSettings() {
    if (!shownPath_.isEmpty()) EditRunSettingsOf(shownPath_, carriedColumns_, lookalikeColumns_);
}

void PayRunWindow::EditRunSettingsOf(const QString& path, const QStringList& carried,
                                     const QStringList& lookalike) {
    auto* dialog = new RunSettingsDialog(carried, lookalike, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->SetChoices(ChoicesFor(path));
    connect(dialog, &QDialog::accepted, this, [this, dialog, path] {
        const RunChoices choices = dialog->Choices();
        ChangeRunChoicesOf(path, [&choices](RunChoices& kept) {
            BankAndBooks money = std::move(kept.Money);
            kept = choices;
            kept.Money = std::move(money);
        });
    });
    dialog->open();
}

void PayRunWindow::EditBankBooks(std::optional<ExportKind> then) {
    if (shownPath_.isEmpty()) return;
    auto* dialog = new BankBooksDialog(this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->SetSettings(ChoicesFor(shownPath_).Money);
    // The settings change no row: kept, and the roster is not read again.
    connect(dialog, &QDialog::accepted, this, [this, dialog, path = shownPath_, then] {
        RunChoices choices = ChoicesFor(path);
        choices.Money = dialog->Settings();
        KeepChoices(path, choices);
        if (then && path == shownPath_) exports_->Choose(*then);
    });
    dialog->open();
}

bool PayRunWindow::MoneySettingsReady(ExportKind kind) {
    const BankAndBooks money = ChoicesFor(shownPath_).Money;
    const bool ready = HasSettingsFor(money, kind);
    if (!ready) EditBankBooks(kind);
    return ready;
}

void PayRunWindow::closeEvent(QCloseEvent* event) {
    if (!LoadingPath().isEmpty()) CancelLoading();
    settings_.setValue(GeometryKey, saveGeometry());
    settings_.setValue(StateKey, saveState());
    event->accept();
}

void PayRunWindow::dragEnterEvent(QDragEnterEvent* event) {
    if (!DraggedFile(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void PayRunWindow::dropEvent(QDropEvent* event) {
    const QString file = DraggedFile(event->mimeData());
    if (file.isEmpty()) return;
    event->acceptProposedAction();
    Open(file);
}
