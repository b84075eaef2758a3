#include "payrunwindow/views/RosterViews.h"

#include <QApplication>
#include <QClipboard>
#include <QDockWidget>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QTableView>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdlib>
#include <utility>

#include "payrunwindow/views/CommandKeysFirst.h"
#include "payrunwindow/views/FindingDelegate.h"
#include "payrunwindow/views/OfferedColumns.h"
#include "payrunwindow/views/PlainHeader.h"
#include "payrunwindow/views/ProblemsDock.h"
#include "payrunwindow/views/RosterLoader.h"
#include "payrunwindow/views/RosterTableModel.h"
#include "payrunwindow/views/RosterTableView.h"
#include "payrunwindow/views/RowOrderWorker.h"
#include "payrunwindow/views/StubDock.h"
#include "payrunwindow/views/StubView.h"
#include "payrunwindow/views/TotalsModel.h"

namespace {

// Typing in the filter box waits this long for the next key, so that a
// large roster is filtered once per word rather than once per letter.
constexpr int FilterDelayMs = 150;
// The totals show a few groups at once and scroll beyond.
constexpr int TotalsRowsShown = 4;
// Rows beyond those in view that size a column to its contents.
constexpr int ColumnSizingRows = 50;

}  // namespace

RosterViews::RosterViews(QMainWindow* window, ChoicesFor choicesFor)
    : QWidget(window),
      window_(window),
      choicesFor_(std::move(choicesFor)),
      loader_(new RosterLoader(this)),
      rosterModel_(new RosterTableModel(this)),
      totalsModel_(new TotalsModel(this)),
      filter_(new QLineEdit),
      table_(new RosterTableView),
      totals_(new QTableView),
      problems_(new ProblemsDock(window)),
      stub_(new StubDock(window)),
      filterDelay_(new QTimer(this)),
      problemsFit_(new QTimer(this)),
      orderWorker_(new RowOrderWorker(this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(filter_);
    layout->addWidget(table_, 1);
    layout->addWidget(totals_);
    SetUpTable();
    SetUpFilter(window);
    SetUpTotals();
    AddDocks();
    QWidget::setTabOrder(filter_, table_);
    QWidget::setTabOrder(table_, totals_);
    QWidget::setTabOrder(totals_, problems_->List());
    QWidget::setTabOrder(problems_->List(), stub_->CalculatorButton());

    connect(orderWorker_, &RowOrderWorker::Ordered, this, &RosterViews::ShowOrder);
    connect(loader_, &RosterLoader::Progress, this, &RosterViews::Progress);
    connect(loader_, &RosterLoader::Loaded, this, &RosterViews::ShowRoster);
    connect(loader_, &RosterLoader::Failed, this, &RosterViews::ShowFailure);
}

void RosterViews::SetUpTable() {
    table_->setObjectName(QStringLiteral("rosterTable"));
    table_->setAccessibleName(tr("Roster"));
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    table_->setWordWrap(false);
    table_->setAlternatingRowColors(true);
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);
    table_->setModel(rosterModel_);
    table_->setItemDelegate(new FindingDelegate(table_));
    table_->setTabKeyNavigation(false);
    // The stub dock follows the employee of the current row, through sorts
    // and filters too, as the model keeps the current cell on its employee.
    connect(table_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &RosterViews::FollowCurrentRow);
    // The header sorts through OrderRows rather than the view's own sort,
    // which would stop the window for the time a million rows take.
    QHeaderView* header = table_->horizontalHeader();
    // Columns are sized by their header and the rows in view and a few
    // dozen more, so that sizing them never stops the window, however long
    // the roster.
    header->setResizeContentsPrecision(ColumnSizingRows);
    header->setSortIndicator(-1, Qt::AscendingOrder);
    header->setSortIndicatorShown(true);
    header->setSectionsClickable(true);
    connect(header, &QHeaderView::sortIndicatorChanged, this, [this] { OrderRows(true); });
}

void RosterViews::SetUpFilter(QWidget* commands) {
    filter_->setObjectName(QStringLiteral("filterBox"));
    filter_->setAccessibleName(tr("Filter"));
    filter_->setPlaceholderText(tr("Filter the employees by their carried columns"));
    // The clear button shows only over text, and looking its icon up in the
    // desktop's theme is a good part of the window's start: it comes with
    // the first text.
    connect(
        filter_, &QLineEdit::textChanged, this, [this] { filter_->setClearButtonEnabled(true); },
        Qt::SingleShotConnection);
    filter_->installEventFilter(new CommandKeysFirst(commands));
    filterDelay_->setSingleShot(true);
    filterDelay_->setInterval(FilterDelayMs);
    connect(filter_, &QLineEdit::textChanged, filterDelay_, qOverload<>(&QTimer::start));
    connect(filterDelay_, &QTimer::timeout, this, [this] { OrderRows(false); });
}

void RosterViews::SetUpTotals() {
    totals_->setObjectName(QStringLiteral("totalsTable"));
    totals_->setAccessibleName(tr("Totals"));
    totals_->setModel(totalsModel_);
    totals_->setWordWrap(false);
    totals_->setTabKeyNavigation(false);
    totals_->verticalHeader()->hide();
    // The header has no sections before the first totals, and takes the
    // height it will have with them from the start.
    auto* header = new PlainHeader(Qt::Horizontal, totals_);
    header->setSectionsClickable(true);
    header->setMinimumHeight(header->LineHeight());
    totals_->setHorizontalHeader(header);
    // A total's header ("StraightHours exact") is wider than its number.
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    totals_->verticalHeader()->setDefaultSectionSize(
        table_->verticalHeader()->defaultSectionSize());
    totals_->setMaximumHeight(
        header->LineHeight() + TotalsRowsShown * totals_->verticalHeader()->defaultSectionSize() +
        2 * totals_->frameWidth() + totals_->horizontalScrollBar()->sizeHint().height());
}

void RosterViews::AddDocks() {
    window_->addDockWidget(Qt::RightDockWidgetArea, stub_);
    window_->addDockWidget(Qt::BottomDockWidgetArea, problems_);
    connect(problems_, &ProblemsDock::FindingActivated, this, &RosterViews::SelectFinding);
    connect(problems_, &ProblemsDock::RunChoicesChangeAsked, this,
            &RosterViews::RunChoicesChangeAsked);
    // Once the tree has laid out every group it opened, not at each: the
    // dock's height lags a resize, and the last of many would win.
    problemsFit_->setSingleShot(true);
    connect(problemsFit_, &QTimer::timeout, this, &RosterViews::FitProblemsToContent);
    connect(problems_, &ProblemsDock::RowsShownChanged, problemsFit_, qOverload<>(&QTimer::start));
    connect(stub_, &StubDock::OpenInCalculatorAsked, this, &RosterViews::OpenInCalculatorAsked);
}

void RosterViews::SizeDocksForFirstStart() {
    fittedProblems_ = ProblemsAtLeast();
    window_->resizeDocks({problems_}, {fittedProblems_}, Qt::Vertical);
    // The stub at a readable size, unless that would leave the table too little.
    const QMargins margins = stub_->widget()->layout()->contentsMargins();
    const int readable = stub_->View()->SizeAt(StubView::ReadableScale).width() + margins.left() +
                         margins.right() +
                         window_->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    window_->resizeDocks({stub_}, {std::min(readable, window_->width() / 2)}, Qt::Horizontal);
}

void RosterViews::SortByCurrentColumn(Qt::SortOrder order) {
    table_->horizontalHeader()->setSortIndicator(std::max(table_->currentIndex().column(), 0),
                                                 order);
}

QList<QAction*> RosterViews::StubZoomActions() const { return stub_->ZoomActions(); }

QList<QAction*> RosterViews::DockViewActions() const {
    return {problems_->toggleViewAction(), stub_->toggleViewAction()};
}

// Every finding in view where there are few, and no more than a third of
// the window for many; a dock the clerk sized stays so, but for growing,
// and one the window sized shrinks again once fewer are left.
void RosterViews::FitProblemsToContent() {
    if (!problems_->isVisible()) return;
    const int wanted =
        std::max(ProblemsAtLeast(), std::min(problems_->ContentHeight(), window_->height() / 3));
    // Within a few pixels of the height it was given: the layout's rounding.
    const bool asFitted = std::abs(problems_->height() - fittedProblems_) <= 4;
    if (wanted > problems_->height() || (asFitted && wanted < problems_->height())) {
        window_->resizeDocks({problems_}, {wanted}, Qt::Vertical);
        fittedProblems_ = wanted;
    }
}

int RosterViews::ProblemsAtLeast() const {
    // Room for a few findings, until a roster shows it has none.
    const bool none = roster_ && roster_->Findings().empty();
    return window_->fontMetrics().height() * (none ? 3 : 8);
}

void RosterViews::Load(const QString& path) {
    loadingPath_ = path;
    loader_->Start(path, choicesFor_(path));
}

void RosterViews::CancelLoad() {
    loader_->Cancel();
    loadingPath_.clear();
}

void RosterViews::ShowRoster(const LoadedRoster& loaded) {
    const QString path = std::exchange(loadingPath_, QString());
    roster_ = loaded.Roster;
    shownChoices_ = choicesFor_(path);
    filterDelay_->stop();
    orderWorker_->Drop();
    {
        const QSignalBlocker unsorted(table_->horizontalHeader());
        table_->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    }
    rosterModel_->SetRoster(roster_);
    table_->FitColumnsToContents();
    if (!filter_->text().isEmpty()) OrderRows(false);
    totalsModel_->SetTotals(loaded.Totals, loaded.GroupName);
    problems_->SetRoster(roster_);
    problemsFit_->start();
    stub_->ShowNoEmployee();
    emit Shown({path, roster_, CarriedNames(*roster_), LookalikeNames(HeaderOf(*roster_)),
                loaded.Stamp, loaded.Stale});
    TellShownCount();
}

void RosterViews::ShowFailure(const QString& message, const QStringList& header,
                              const std::optional<RunFix>& fix) {
    const QString path = std::exchange(loadingPath_, QString());
    emit Failed(path, message, UnknownNames(header), LookalikeNames(header), fix);
}

// A new filter shows other rows: the employee that was current stays so
// where still shown; otherwise none is, and the stub and the commands say
// so rather than show an employee no longer in view.
void RosterViews::ShowOrder(const std::vector<RowIndex>& order, const std::vector<RowIndex>& shown,
                            const QByteArray& filter) {
    const std::optional<RowIndex> current = CurrentStoreRow();
    const int column = std::max(table_->currentIndex().column(), 0);
    rosterModel_->ShowOrder(order, shown, filter);
    TellShownCount();
    if (CurrentStoreRow() == current) return;
    if (const std::optional<int> row = current ? rosterModel_->ShownRow(*current) : std::nullopt) {
        const QModelIndex cell = rosterModel_->index(*row, column);
        table_->selectionModel()->setCurrentIndex(
            cell, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        table_->scrollTo(cell);
        return;
    }
    FollowCurrentRow();
}

void RosterViews::TellShownCount() {
    if (roster_) emit ShownCountChanged(rosterModel_->rowCount(), roster_->Rows());
}

void RosterViews::FollowCurrentRow() {
    const std::optional<RowIndex> row = CurrentStoreRow();
    if (row)
        stub_->ShowEmployee(*roster_, *row, shownChoices_);
    else
        stub_->ShowNoEmployee();
    emit CurrentRowChanged(row);
}

void RosterViews::OrderRows(bool resort) {
    if (!roster_) return;
    RowOrderRequest request{roster_, {}, -1, false, filter_->text().toUtf8()};
    const QHeaderView* header = table_->horizontalHeader();
    if (resort && header->sortIndicatorSection() >= 0) {
        request.Column = header->sortIndicatorSection();
        request.Descending = header->sortIndicatorOrder() == Qt::DescendingOrder;
    } else if (!resort) {
        request.Order = rosterModel_->Order();
    }
    orderWorker_->Start(std::move(request));
}

std::optional<RowIndex> RosterViews::CurrentStoreRow() const {
    const QModelIndex current = table_->currentIndex();
    if (!current.isValid() || !roster_) return std::nullopt;
    return rosterModel_->StoreRow(current.row());
}

void RosterViews::SelectFinding(std::size_t finding) {
    QModelIndex cell = rosterModel_->FindingIndex(finding);
    if (!cell.isValid() && !filter_->text().isEmpty()) {
        filter_->clear();
        filterDelay_->stop();
        orderWorker_->Drop();
        rosterModel_->SetFilter(QString());
        cell = rosterModel_->FindingIndex(finding);
        emit StatusMessage(tr("The filter was cleared to show the problem's row."));
    }
    if (!cell.isValid()) {
        emit StatusMessage(tr("This problem is about the file, not one employee's cell."));
        return;
    }
    table_->setCurrentIndex(cell);
    table_->scrollTo(cell);
    table_->setFocus(Qt::OtherFocusReason);
}

void RosterViews::FocusFilter() {
    filter_->setFocus(Qt::ShortcutFocusReason);
    filter_->selectAll();
}

const std::vector<RowIndex>& RosterViews::ShownRows() const { return rosterModel_->Shown(); }

std::vector<int> RosterViews::SelectedTableRows() const {
    std::vector<int> rows;
    for (const QModelIndex& index : table_->selectionModel()->selectedRows())
        rows.push_back(index.row());
    std::sort(rows.begin(), rows.end());
    return rows;
}

std::vector<RowIndex> RosterViews::SelectedRows() const {
    std::vector<RowIndex> rows;
    for (const int row : SelectedTableRows()) rows.push_back(rosterModel_->StoreRow(row));
    return rows;
}

void RosterViews::CopySelectedRows() {
    if (!table_->selectionModel()) return;
    std::vector<int> rows = SelectedTableRows();
    if (rows.empty() && table_->currentIndex().isValid())
        rows.push_back(table_->currentIndex().row());
    if (rows.empty()) return;
    QApplication::clipboard()->setText(rosterModel_->CopiedText(rows));
}
