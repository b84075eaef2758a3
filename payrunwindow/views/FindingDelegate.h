#pragma once
// Marks the table's cells that have a finding: a problem in red, a warning
// in amber, each darker on a dark palette so that the text keeps its
// contrast.

#include <QStyledItemDelegate>

class FindingDelegate : public QStyledItemDelegate {
    Q_OBJECT

  public:
    using QStyledItemDelegate::QStyledItemDelegate;

  protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};
