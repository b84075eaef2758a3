/*
 * Maps view rows to store rows through two lists: order_ holds every row in the chosen order, and
 * shown_ holds those that pass the filter. Reads go from a view row through shown_ to the store,
 * and cell text comes from table_, which is set exactly when roster_ is. A change of roster or
 * filter resets the model, while a change of order alone goes through Reorder and keeps persistent
 * indexes.
 */
#include "payrunwindow/views/RosterTableModel.h"

#include <algorithm>
#include <string>
#include <utility>

#include "rosterstore/CopiedRows.h"
#include "rosterstore/RowOrder.h"

namespace {
QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
}  // namespace

RosterTableModel::RosterTableModel(QObject* parent) : QAbstractTableModel(parent) {}

void RosterTableModel::SetRoster(std::shared_ptr<const PaidRoster> roster) {
    beginResetModel();
    roster_ = std::move(roster);
    table_.reset();
    order_.clear();
    shown_.clear();
    filter_.clear();
    if (roster_) {
        table_.emplace(*roster_);
        order_ = RosterOrder(*roster_);
        shown_ = order_;
    }
    endResetModel();
}

// Needs a roster: SetFilter tests for one, and sort returns early without table_.
std::vector<RowIndex> RosterTableModel::Filtered() const {
    return MatchingRows(*roster_, order_,
                        {filter_.constData(), static_cast<std::size_t>(filter_.size())});
}

void RosterTableModel::SetFilter(const QString& text) {
    beginResetModel();
    filter_ = text.toUtf8();
    if (roster_) shown_ = Filtered();
    endResetModel();
}

void RosterTableModel::sort(int column, Qt::SortOrder order) {
    if (!table_ || column < 0 || column >= columnCount()) return;
    // All rows are sorted, not just the shown ones, so a later change of filter keeps this order.
    // order_ must be replaced before Filtered reads it.
    order_ = SortedRows(*table_, static_cast<std::size_t>(column), order == Qt::DescendingOrder);
    Reorder(Filtered());
}

void RosterTableModel::ShowOrder(std::vector<RowIndex> order, std::vector<RowIndex> shown,
                                 const QByteArray& filter) {
    // An order whose length differs from the roster's row count is ignored and the table stays as
    // it was.
    if (!roster_ || order.size() != roster_->Rows()) return;
    order_ = std::move(order);
    // An unchanged filter means the same rows in a new order, which Reorder can move; another
    // filter may change the row count and so needs a reset.
    if (filter == filter_) {
        Reorder(std::move(shown));
        return;
    }
    beginResetModel();
    filter_ = filter;
    shown_ = std::move(shown);
    endResetModel();
}

// `rows` must hold the same store rows as shown_, since a row missing from it would be mapped to
// position 0.
void RosterTableModel::Reorder(std::vector<RowIndex> rows) {
    // Announced before the persistent indexes are read, because views may create some in response.
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    std::vector<int> position(roster_->Rows());
    // Inverts the list: if shown_ is {4, 1, 3} and `rows` is {1, 3, 4}, position[4] is 2, so an
    // index at view row 0 moves to row 2.
    for (std::size_t i = 0; i < rows.size(); ++i) position[rows[i]] = static_cast<int>(i);
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex& index : before)
        after.push_back(createIndex(position[StoreRow(index.row())], index.column()));
    // Replaced only now, since StoreRow above had to read the old order.
    shown_ = std::move(rows);
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

std::optional<int> RosterTableModel::ShownRow(RowIndex row) const {
    const auto found = std::find(shown_.begin(), shown_.end(), row);
    if (found == shown_.end()) return std::nullopt;
    return static_cast<int>(found - shown_.begin());
}

int RosterTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(shown_.size());
}

int RosterTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() || !table_ ? 0 : static_cast<int>(table_->ColumnCount());
}

RosterTableModel::FindingKind RosterTableModel::CellFindings(RowIndex row, int column,
                                                             QString* texts) const {
    FindingKind kind = NoFinding;
    const auto [first, last] = roster_->RowFindings(row);
    for (std::size_t i = first; i < last; ++i) {
        const RosterFinding& finding = roster_->Findings()[i];
        const int shown = table_->ShownColumnOf(finding.Column);
        // A finding whose column is not shown (negative) marks every cell of its row; one shown in
        // column 2 marks only that cell.
        if (shown >= 0 && shown != column) continue;
        // Relies on the enum's order, in which a problem outranks a warning.
        kind = std::max(kind, finding.Warning ? WarningFinding : ProblemFinding);
        if (!texts) continue;
        if (!texts->isEmpty()) *texts += '\n';
        if (finding.Warning) *texts += QStringLiteral("warning: ");
        *texts += FromUtf8(finding.What);
    }
    return kind;
}

QVariant RosterTableModel::data(const QModelIndex& index, int role) const {
    // StoreRow does not check its range, so stale or foreign indexes are turned away here.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid)) return {};
    const RowIndex row = StoreRow(index.row());
    const auto column = static_cast<std::size_t>(index.column());
    switch (role) {
        case Qt::DisplayRole:
            return QString::fromStdString(table_->Text(row, column));
        case Qt::TextAlignmentRole: {
            double number = 0;
            // Only whether the cell is a number matters here; the value itself is dropped.
            const Qt::Alignment side =
                table_->CellNumber(row, column, number) ? Qt::AlignRight : Qt::AlignLeft;
            return QVariant::fromValue(side | Qt::AlignVCenter);
        }
        case Qt::ToolTipRole: {
            QString texts;
            CellFindings(row, index.column(), &texts);
            return texts.isEmpty() ? QVariant() : QVariant(texts);
        }
        case FindingRole:
            return CellFindings(row, index.column(), nullptr);
        default:
            return {};
    }
}

QVariant RosterTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || section < 0) return {};
    if (orientation == Qt::Horizontal) {
        if (section >= columnCount()) return {};
        return FromUtf8(table_->Header(static_cast<std::size_t>(section)));
    }
    if (section >= rowCount()) return {};
    // The row header shows the store's line for the employee, not the view position, so it follows
    // the row through sorting and filtering.
    return QVariant::fromValue(static_cast<qlonglong>(roster_->Line(StoreRow(section))));
}

QModelIndex RosterTableModel::FindingIndex(std::size_t finding) const {
    if (!roster_ || finding >= roster_->Findings().size()) return {};
    const RosterFinding& found = roster_->Findings()[finding];
    if (found.Row == RosterFinding::NoRow) return {};
    // Searches shown_ from the top, so the cost grows with the rows shown.
    for (std::size_t i = 0; i < shown_.size(); ++i) {
        if (shown_[i] != found.Row) continue;
        const int column = table_->ShownColumnOf(found.Column);
        return index(static_cast<int>(i), column < 0 ? 0 : column);
    }
    return {};
}

QString RosterTableModel::CopiedText(const std::vector<int>& rows) const {
    if (!table_) return {};
    std::vector<RowIndex> storeRows;
    storeRows.reserve(rows.size());
    // Rows are copied in the order given, and each must be a valid shown row.
    for (const int row : rows) storeRows.push_back(StoreRow(row));
    return QString::fromStdString(CopiedRows(*table_, storeRows));
}
