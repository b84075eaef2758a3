#include "payrunwindow/bookwindow/WeekPane.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QScrollBar>
#include <QSpacerItem>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "payrunwindow/bookwindow/WeekTableModel.h"
#include "payrunwindow/bookwindow/WeekTotalsModel.h"

WeekPane::WeekPane(WeekTableModel* model, QWidget* parent)
    : QWidget(parent),
      totals_(new WeekTotalsModel(model, this)),
      table_(new QTableView),
      strip_(new QTableView),
      room_(new QSpacerItem(0, 0, QSizePolicy::Fixed, QSizePolicy::Minimum)) {
    table_->setModel(model);
    table_->setObjectName(QStringLiteral("weekTable"));
    table_->setAccessibleName(tr("Week"));
    table_->setSelectionBehavior(QAbstractItemView::SelectItems);
    table_->verticalHeader()->hide();
    // By pixels, so that the strip under it can follow exactly.
    table_->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SetUpStrip();
    auto* under = new QHBoxLayout;
    under->setContentsMargins(0, 0, 0, 0);
    under->setSpacing(0);
    under->addWidget(strip_);
    under->addSpacerItem(room_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(table_, 1);
    layout->addLayout(under);
    FollowTable();
}

void WeekPane::SetUpStrip() {
    strip_->setModel(totals_);
    strip_->setObjectName(QStringLiteral("weekTotals"));
    strip_->setAccessibleName(tr("Totals"));
    strip_->horizontalHeader()->hide();
    strip_->verticalHeader()->hide();
    strip_->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    strip_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    strip_->setFocusPolicy(Qt::NoFocus);
    strip_->setSelectionMode(QAbstractItemView::NoSelection);
    strip_->verticalHeader()->setDefaultSectionSize(table_->verticalHeader()->defaultSectionSize());
    FitStripHeight();
}

// One row, and the sideways scroll bar when the columns are wider than the view.
void WeekPane::FitStripHeight() {
    const QScrollBar* bar = strip_->horizontalScrollBar();
    const int scroll = bar->maximum() > bar->minimum() ? bar->sizeHint().height() : 0;
    strip_->setFixedHeight(strip_->verticalHeader()->defaultSectionSize() +
                           2 * strip_->frameWidth() + scroll);
}

void WeekPane::FollowTable() {
    connect(table_->horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int column, int, int width) { strip_->setColumnWidth(column, width); });
    // The strip's scroll bar, right under the totals, scrolls both; the
    // table's own stays hidden but follows the keyboard in it.
    QScrollBar* own = table_->horizontalScrollBar();
    QScrollBar* shown = strip_->horizontalScrollBar();
    connect(own, &QScrollBar::valueChanged, shown, &QScrollBar::setValue);
    connect(shown, &QScrollBar::valueChanged, own, &QScrollBar::setValue);
    connect(shown, &QScrollBar::rangeChanged, this, [this, own, shown] {
        shown->setValue(own->value());
        FitStripHeight();
    });
    connect(table_->verticalScrollBar(), &QScrollBar::rangeChanged, this,
            &WeekPane::KeepScrollBarRoom);
    connect(totals_, &QAbstractItemModel::dataChanged, this, &WeekPane::WidenForTotals);
}

// A sum typed past its column's width widens it rather than be cut short.
void WeekPane::WidenForTotals() {
    const QAbstractItemView* strip = strip_;  // asked as any view is
    for (int column = 0; column < totals_->columnCount(); ++column) {
        const int needed = strip->sizeHintForColumn(column);
        if (needed > table_->columnWidth(column)) table_->setColumnWidth(column, needed);
    }
}

void WeekPane::KeepScrollBarRoom() {
    const QScrollBar* bar = table_->verticalScrollBar();
    const bool shown = bar->maximum() > bar->minimum() &&
                       table_->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff;
    room_->changeSize(shown ? bar->sizeHint().width() : 0, 0, QSizePolicy::Fixed,
                      QSizePolicy::Minimum);
    layout()->invalidate();
}

void WeekPane::FitColumns() {
    table_->resizeColumnsToContents();
    strip_->resizeColumnsToContents();
    for (int column = 0; column < totals_->columnCount(); ++column) {
        const int width = std::max(table_->columnWidth(column), strip_->columnWidth(column));
        table_->setColumnWidth(column, width);
        strip_->setColumnWidth(column, width);
    }
}
