#include "payrunwindow/views/FindingDelegate.h"

#include <QPalette>

#include "payrunwindow/views/RosterTableModel.h"

void FindingDelegate::initStyleOption(QStyleOptionViewItem* option,
                                      const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    const int kind = index.data(RosterTableModel::FindingRole).toInt();
    if (kind == RosterTableModel::NoFinding) return;
    const bool dark = option->palette.color(QPalette::Base).lightness() < 128;
    const bool problem = kind == RosterTableModel::ProblemFinding;
    QColor background;
    if (problem)
        background = dark ? QColor(0x7a, 0x1f, 0x1f) : QColor(0xf6, 0xc8, 0xc8);
    else
        background = dark ? QColor(0x6b, 0x52, 0x10) : QColor(0xfb, 0xe7, 0xb0);
    option->backgroundBrush = background;
    option->palette.setColor(QPalette::Text, dark ? Qt::white : Qt::black);
}
