#include "payrunwindow/bookviews/WeeksDialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "payrunwindow/bookviews/WeeksModel.h"
#include "payrunwindow/views/PlainHeader.h"

WeeksDialog::WeeksDialog(std::vector<WeekSummary> weeks, std::optional<std::int64_t> shown,
                         QWidget* parent)
    : QDialog(parent), model_(new WeeksModel(this)), table_(new QTableView(this)) {
    setWindowTitle(tr("Weeks"));
    model_->SetWeeks(std::move(weeks));
    table_->setObjectName(QStringLiteral("weeks"));
    table_->setAccessibleName(tr("Weeks"));
    table_->setHorizontalHeader(new PlainHeader(Qt::Horizontal, table_));
    table_->setModel(model_);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->verticalHeader()->hide();
    table_->resizeColumnsToContents();
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Open | QDialogButtonBox::Cancel, this);
    open_ = buttons->button(QDialogButtonBox::Open);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(table_, &QTableView::activated, this, &QDialog::accept);
    connect(table_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { open_->setEnabled(ChosenWeek().has_value()); });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(table_);
    layout->addWidget(buttons);
    const int row = shown ? model_->RowOf(*shown) : -1;
    if (row >= 0)
        table_->selectRow(row);
    else if (model_->rowCount() > 0)
        table_->selectRow(model_->rowCount() - 1);
    open_->setEnabled(ChosenWeek().has_value());
    resize(QSize(640, 360));
}

std::optional<std::int64_t> WeeksDialog::ChosenWeek() const {
    const QModelIndexList rows = table_->selectionModel()->selectedRows();
    if (rows.isEmpty()) return std::nullopt;
    return model_->WeekAt(rows.front().row());
}

std::optional<std::int64_t> AskWeek(QWidget* parent, std::vector<WeekSummary> weeks,
                                    std::optional<std::int64_t> shown) {
    WeeksDialog dialog(std::move(weeks), shown, parent);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.ChosenWeek();
}
