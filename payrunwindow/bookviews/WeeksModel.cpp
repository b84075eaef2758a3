#include "payrunwindow/bookviews/WeeksModel.h"

#include "text/FixedText.h"

namespace {
// The seal as the list shows it: enough to tell two apart at a glance.
constexpr int ShortSeal = 12;
}  // namespace

WeeksModel::WeeksModel(QObject* parent) : QAbstractTableModel(parent) {}

void WeeksModel::SetWeeks(std::vector<WeekSummary> weeks) {
    beginResetModel();
    weeks_ = std::move(weeks);
    endResetModel();
}

int WeeksModel::RowOf(std::int64_t id) const {
    for (std::size_t i = 0; i < weeks_.size(); ++i)
        if (weeks_[i].Info.Id == id) return static_cast<int>(i);
    return -1;
}

int WeeksModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(weeks_.size());
}

int WeeksModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QString WeeksModel::StateText(const WeekSummary& week) const {
    QString state = week.Info.Closed ? tr("Closed") : tr("Open");
    if (!week.Info.Corrects) return state;
    const int corrected = RowOf(*week.Info.Corrects);
    const QString date =
        corrected < 0
            ? tr("week %1").arg(*week.Info.Corrects)
            : QString::fromStdString(weeks_[static_cast<std::size_t>(corrected)].Info.PayDate);
    return tr("%1, off-cycle: corrects %2").arg(state, date);
}

QString WeeksModel::Text(const WeekSummary& week, int column) const {
    switch (column) {
        case PayDate:
            return QString::fromStdString(week.Info.PayDate);
        case State:
            return StateText(week);
        case Employees:
            return QString::number(week.Employees);
        case Gross:
        case Net:
            if (!week.Paid) return tr("not paid yet");
            return QString::fromStdString(
                CentsText(column == Gross ? week.GrossCents : week.NetCents));
        case Seal:
            return QString::fromStdString(week.Info.Seal.substr(0, ShortSeal));
        default:
            return {};
    }
}

QVariant WeeksModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const WeekSummary& week = weeks_[static_cast<std::size_t>(index.row())];
    switch (role) {
        case Qt::DisplayRole:
        case Qt::AccessibleTextRole:
            return Text(week, index.column());
        case Qt::ToolTipRole:
            if (index.column() == Seal) return QString::fromStdString(week.Info.Seal);
            if (!week.Paid && (index.column() == Gross || index.column() == Net))
                return tr("A row of this week cannot be paid as it stands: see its problems.");
            return Text(week, index.column());
        case Qt::TextAlignmentRole:
            if (index.column() == Employees || index.column() == Gross || index.column() == Net)
                return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
            return {};
        default:
            return {};
    }
}

QVariant WeeksModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal) return {};
    switch (section) {
        case PayDate:
            return tr("Pay Date");
        case State:
            return tr("State");
        case Employees:
            return tr("Employees");
        case Gross:
            return tr("Gross");
        case Net:
            return tr("Net");
        case Seal:
            return tr("Seal");
        default:
            return {};
    }
}
