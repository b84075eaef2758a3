#include "payrunwindow/RosterViews.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMainWindow>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "engine/ValueTable.h"
#include "payrun/InputLookalike.h"
#include "payrunwindow/EmployeeCommands.h"
#include "payrunwindow/FindingDelegate.h"
#include "payrunwindow/ProblemsDock.h"
#include "payrunwindow/RosterLoader.h"
#include "payrunwindow/RosterTableModel.h"
#include "payrunwindow/RowOrderWorker.h"
#include "payrunwindow/TotalsModel.h"

namespace {

// Typing in the filter box waits this long for the next key, so that a
// large roster is filtered once per word rather than once per letter.
constexpr int FilterDelayMs = 150;
// The totals show a few groups at once and scroll beyond.
constexpr int TotalsRowsShown = 4;
// Rows beyond those in view that size a column to its contents.
constexpr int ColumnSizingRows = 50;

QStringList CarriedNames(const PaidRoster& roster) {
    QStringList names;
    for (const std::size_t column : roster.CarriedColumns())
        names << QString::fromStdString(roster.Names()[column]);
    return names;
}

QStringList HeaderOf(const PaidRoster& roster) {
    QStringList names;
    for (const std::string& name : roster.Names()) names << QString::fromStdString(name);
    return names;
}

// The columns whose names look like inputs, as batch detects them: those
// it would refuse to carry unpaid without --map or --carry.
QStringList LookalikeNames(const QStringList& header) {
    QStringList names;
    for (const QString& name : header) {
        const std::string text = name.toStdString();
        if (ValueIndexFromName(text.c_str()) < 0 && LookalikeInput(text) >= 0) names << name;
    }
    return names;
}

// The columns a header that could not be read would carry: those that name
// neither an input nor the Comment.
QStringList UnknownNames(const QStringList& header) {
    QStringList names;
    for (const QString& name : header)
        if (name != QLatin1String("Comment") && ValueIndexFromName(name.toStdString().c_str()) < 0)
            names << name;
    return names;
}

}  // namespace

RosterViews::RosterViews(QMainWindow* window, QTableView* table, QLineEdit* filter,
                         EmployeeCommands* employee, ChoicesFor choicesFor, QVBoxLayout* layout)
    : QObject(window),
      table_(table),
      filter_(filter),
      employee_(employee),
      choicesFor_(std::move(choicesFor)),
      loader_(new RosterLoader(this)),
      rosterModel_(new RosterTableModel(this)),
      totalsModel_(new TotalsModel(this)),
      totals_(new QTableView),
      problems_(new ProblemsDock(window)),
      filterDelay_(new QTimer(this)),
      orderWorker_(new RowOrderWorker(this)) {
    table_->setModel(rosterModel_);
    table_->setItemDelegate(new FindingDelegate(table_));
    // The stub dock follows the employee of the current row, through sorts
    // and filters too, as the model keeps the current cell on its employee.
    connect(table_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this] { employee_->SelectRow(CurrentStoreRow()); });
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
    table_->setTabKeyNavigation(false);

    AddTotals(layout);
    window->addDockWidget(Qt::BottomDockWidgetArea, problems_);
    QWidget::setTabOrder(filter_, table_);
    QWidget::setTabOrder(table_, totals_);
    QWidget::setTabOrder(totals_, problems_->List());

    filterDelay_->setSingleShot(true);
    filterDelay_->setInterval(FilterDelayMs);
    connect(filter_, &QLineEdit::textChanged, filterDelay_, qOverload<>(&QTimer::start));
    connect(filterDelay_, &QTimer::timeout, this, [this] { OrderRows(false); });
    connect(orderWorker_, &RowOrderWorker::Ordered, rosterModel_, &RosterTableModel::ShowOrder);
    connect(problems_, &ProblemsDock::FindingActivated, this, &RosterViews::SelectFinding);

    connect(loader_, &RosterLoader::Progress, this, &RosterViews::Progress);
    connect(loader_, &RosterLoader::Loaded, this, &RosterViews::ShowRoster);
    connect(loader_, &RosterLoader::Failed, this, &RosterViews::ShowFailure);
}

void RosterViews::AddTotals(QVBoxLayout* layout) {
    totals_->setAccessibleName(tr("Totals"));
    totals_->setModel(totalsModel_);
    totals_->setWordWrap(false);
    totals_->setTabKeyNavigation(false);
    totals_->verticalHeader()->hide();
    // A total's header ("StraightHours exact") is wider than its number.
    totals_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    totals_->verticalHeader()->setDefaultSectionSize(
        table_->verticalHeader()->defaultSectionSize());
    totals_->setMaximumHeight(totals_->horizontalHeader()->sizeHint().height() +
                              TotalsRowsShown * totals_->verticalHeader()->defaultSectionSize() +
                              2 * totals_->frameWidth() +
                              totals_->horizontalScrollBar()->sizeHint().height());
    layout->addWidget(totals_);
}

void RosterViews::Load(const QString& path) {
    loadingPath_ = path;
    loader_->Start(path, choicesFor_(path));
}

void RosterViews::CancelLoad() { loader_->Cancel(); }

void RosterViews::ShowRoster(const LoadedRoster& loaded) {
    roster_ = loaded.Roster;
    shownChoices_ = choicesFor_(loadingPath_);
    filterDelay_->stop();
    orderWorker_->Drop();
    {
        const QSignalBlocker unsorted(table_->horizontalHeader());
        table_->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    }
    rosterModel_->SetRoster(roster_);
    table_->resizeColumnsToContents();
    if (!filter_->text().isEmpty()) OrderRows(false);
    totalsModel_->SetTotals(loaded.Totals, loaded.GroupName);
    problems_->SetRoster(roster_);
    employee_->SetRoster(roster_, loadingPath_);
    emit Shown(roster_->Rows(), static_cast<qint64>(roster_->ProblemCount()),
               CarriedNames(*roster_), LookalikeNames(HeaderOf(*roster_)));
}

void RosterViews::ShowFailure(const QString& message, const QStringList& header) {
    emit Failed(message, UnknownNames(header), LookalikeNames(header));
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

void RosterViews::CopySelectedRows() {
    if (!table_->selectionModel()) return;
    std::vector<int> rows;
    for (const QModelIndex& index : table_->selectionModel()->selectedRows())
        rows.push_back(index.row());
    if (rows.empty() && table_->currentIndex().isValid())
        rows.push_back(table_->currentIndex().row());
    if (rows.empty()) return;
    std::sort(rows.begin(), rows.end());
    QApplication::clipboard()->setText(rosterModel_->CopiedText(rows));
}
