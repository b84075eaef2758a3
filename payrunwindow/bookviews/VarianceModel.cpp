#include "payrunwindow/bookviews/VarianceModel.h"

VarianceModel::VarianceModel(QObject* parent) : QAbstractTableModel(parent) {}

void VarianceModel::SetLines(std::vector<VarianceLine> lines) {
    beginResetModel();
    lines_ = std::move(lines);
    cells_.clear();
    cells_.reserve(lines_.size());
    for (const VarianceLine& line : lines_) cells_.push_back(VarianceCells(line));
    endResetModel();
}

int VarianceModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(lines_.size());
}

int VarianceModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant VarianceModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    if (role == Qt::TextAlignmentRole)
        return index.column() >= Old ? QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter)
                                     : QVariant();
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole && role != Qt::AccessibleTextRole)
        return {};
    const std::string& cell =
        cells_[static_cast<std::size_t>(index.row())][static_cast<std::size_t>(index.column())];
    return QString::fromStdString(cell);
}

QVariant VarianceModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal) return {};
    static const char* const Names[ColumnCount] = {
        QT_TR_NOOP("Key"), QT_TR_NOOP("Name"), QT_TR_NOOP("Status"), QT_TR_NOOP("Value"),
        QT_TR_NOOP("Old"), QT_TR_NOOP("New"),  QT_TR_NOOP("Delta"),  QT_TR_NOOP("Percent")};
    if (section < 0 || section >= ColumnCount) return {};
    return tr(Names[section]);
}
