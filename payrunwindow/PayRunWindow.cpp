#include "payrunwindow/PayRunWindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QScreen>
#include <QStatusBar>
#include <QTableView>
#include <QUrl>
#include <QVBoxLayout>

#include "payrunwindow/CommandKeysFirst.h"
#include "payrunwindow/EmployeeCommands.h"
#include "payrunwindow/Exports.h"
#include "payrunwindow/LoadingStatus.h"
#include "payrunwindow/ProblemsDock.h"
#include "payrunwindow/RecentRosters.h"
#include "payrunwindow/ReloadBar.h"
#include "payrunwindow/RosterWatcher.h"
#include "payrunwindow/RunSettingsDialog.h"
#include "payrunwindow/StoredRunChoices.h"
#include "payrunwindow/StubDock.h"

namespace {

const QString GeometryKey = QStringLiteral("Window/Geometry");
const QString StateKey = QStringLiteral("Window/State");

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

}  // namespace

QString PayRunWindow::ProgramTitle() { return tr("Quorvel 95 Pay Run"); }

PayRunWindow::PayRunWindow(QWidget* parent)
    : QMainWindow(parent),
      table_(new QTableView),
      filter_(new QLineEdit),
      reloadBar_(new ReloadBar),
      loading_(new LoadingStatus),
      fileField_(new QLabel),
      employeesField_(new QLabel),
      problemsField_(new QLabel),
      watcher_(new RosterWatcher(this)),
      employee_(new EmployeeCommands(this, [this] { return CurrentRunChoices(); })) {
    setObjectName(QStringLiteral("payRunWindow"));
    setAcceptDrops(true);

    table_->setAccessibleName(tr("Roster"));
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    table_->setWordWrap(false);
    table_->setAlternatingRowColors(true);
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);

    filter_->setAccessibleName(tr("Filter"));
    filter_->setPlaceholderText(tr("Filter the employees by their carried columns"));
    // The clear button shows only over text, and looking its icon up in the
    // desktop's theme is a good part of the window's start: it comes with
    // the first text.
    connect(
        filter_, &QLineEdit::textChanged, this, [this] { filter_->setClearButtonEnabled(true); },
        Qt::SingleShotConnection);
    filter_->installEventFilter(new CommandKeysFirst(this));

    auto* centre = new QWidget;
    auto* layout = new QVBoxLayout(centre);
    layout->setContentsMargins(6, 6, 6, 0);
    layout->addWidget(reloadBar_);
    layout->addWidget(filter_);
    layout->addWidget(table_, 1);
    setCentralWidget(centre);
    views_ = new RosterViews(
        this, table_, filter_, employee_, [this](const QString& path) { return ChoicesFor(path); },
        layout);
    connect(views_, &RosterViews::Progress, this, &PayRunWindow::ShowLoadProgress);
    connect(views_, &RosterViews::Shown, this, &PayRunWindow::ShowRoster);
    connect(views_, &RosterViews::Failed, this, &PayRunWindow::ShowLoadFailure);
    connect(views_, &RosterViews::StatusMessage, this,
            [this](const QString& message) { statusBar()->showMessage(message); });
    connect(this, &PayRunWindow::CopyAsked, views_, &RosterViews::CopySelectedRows);
    connect(this, &PayRunWindow::RunChoicesChanged, this, &PayRunWindow::Reload);
    connect(reloadBar_, &ReloadBar::ReloadAsked, this, &PayRunWindow::Reload);
    connect(watcher_, &RosterWatcher::Changed, this, &PayRunWindow::OfferReload);

    fileField_->setAccessibleName(tr("Roster file"));
    employeesField_->setAccessibleName(tr("Employees"));
    problemsField_->setAccessibleName(tr("Problems"));
    statusBar()->addWidget(fileField_, 1);
    statusBar()->addPermanentWidget(loading_);
    statusBar()->addPermanentWidget(employeesField_);
    statusBar()->addPermanentWidget(problemsField_);
    connect(loading_, &LoadingStatus::CancelAsked, this, &PayRunWindow::CancelLoading);
    exports_ = new Exports(this);

    AddMenus();
    // The first time, room for a dozen columns, on a screen scaled up too.
    if (!restoreGeometry(settings_.value(GeometryKey).toByteArray()))
        resize(QSize(960, 600).boundedTo(screen()->availableSize() * 0.9));
    // The first time, the table gets most of the room: the docks start
    // at what a stub and a few problems need.
    if (!restoreState(settings_.value(StateKey).toByteArray())) {
        resizeDocks({views_->Problems()}, {fontMetrics().height() * 8}, Qt::Vertical);
        resizeDocks({employee_->Dock()}, {fontMetrics().averageCharWidth() * 60}, Qt::Horizontal);
    }
    UpdateTitle();
    UpdateActions();
    fileField_->setText(tr("No roster open"));
}

void PayRunWindow::Open(const QString& path) { StartLoading(QFileInfo(path).absoluteFilePath()); }

void PayRunWindow::Reload() {
    if (!shownPath_.isEmpty()) StartLoading(shownPath_);
}

void PayRunWindow::StartLoading(const QString& path) {
    ShowLoadingState(path);
    views_->Load(path);
}

void PayRunWindow::CancelLoading() {
    views_->CancelLoad();
    EndLoadingState();
}

void PayRunWindow::ShowLoadingState(const QString& path) {
    loadingPath_ = path;
    loading_->Start();
    UpdateTitle();
    UpdateActions();
}

void PayRunWindow::EndLoadingState() {
    loadingPath_.clear();
    loading_->Stop();
    UpdateTitle();
    UpdateActions();
}

void PayRunWindow::ShowLoadProgress(qint64 done, qint64 total) { loading_->Progress(done, total); }

void PayRunWindow::FinishLoading() {
    if (loadingPath_.isEmpty()) return;
    shownPath_ = loadingPath_;
    reloadBar_->hide();
    watcher_->Watch(shownPath_);
    RememberRecentRoster(settings_, shownPath_);
    fileField_->setText(QDir::toNativeSeparators(shownPath_));
    EndLoadingState();
}

void PayRunWindow::FailLoading(const QString& message) {
    EndLoadingState();
    QMessageBox::warning(this, ProgramTitle(), message);
}

void PayRunWindow::ShowRoster(qint64 employees, qint64 problems, const QStringList& carried,
                              const QStringList& lookalike) {
    SetEmployeeCount(employees);
    SetProblemCount(problems);
    SetCarriedColumns(carried);
    SetLookalikeColumns(lookalike);
    FinishLoading();
    emit RosterShown();
}

void PayRunWindow::ShowLoadFailure(const QString& message, const QStringList& unknown,
                                   const QStringList& lookalike) {
    const QString path = loadingPath_;
    FailLoading(message);
    if (!lookalike.isEmpty()) EditRunSettingsOf(path, unknown, lookalike);
}

void PayRunWindow::SetEmployeeCount(qint64 count) {
    employeesField_->setText(CountText(count, tr("1 employee"), tr("%1 employees")));
}

void PayRunWindow::SetProblemCount(qint64 count) {
    problemCount_ = count;
    problemsField_->setText(count == 0 ? tr("No problems")
                                       : CountText(count, tr("1 problem"), tr("%1 problems")));
}

RunChoices PayRunWindow::CurrentRunChoices() { return ChoicesFor(shownPath_); }

RunChoices PayRunWindow::ChoicesFor(const QString& path) {
    return LoadRunChoices(settings_, path, CurrentLocalDate());
}

void PayRunWindow::UpdateTitle() {
    if (!loadingPath_.isEmpty())
        setWindowTitle(tr("Loading %1… — %2").arg(FileName(loadingPath_), ProgramTitle()));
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
    for (QAction* action : exportActions_) action->setEnabled(shown);
}

void PayRunWindow::OfferReload() {
    if (!shownPath_.isEmpty())
        reloadBar_->Offer(FileName(shownPath_), QFileInfo::exists(shownPath_));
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
        SaveRunChoices(settings_, path, choices);
        if (path == shownPath_)
            emit RunChoicesChanged(choices);
        else
            StartLoading(path);
    });
    dialog->open();
}

void PayRunWindow::closeEvent(QCloseEvent* event) {
    if (!loadingPath_.isEmpty()) CancelLoading();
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
