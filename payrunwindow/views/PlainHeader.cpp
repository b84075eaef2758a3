/*
 * Measures header sections through the widget's style with the header's own font metrics; both the
 * fixed line height and each section's size come from SizeOf.
 */
#include "payrunwindow/views/PlainHeader.h"

#include <QStyle>
#include <QStyleOptionHeader>

PlainHeader::PlainHeader(Qt::Orientation orientation, QWidget* parent)
    : QHeaderView(orientation, parent) {
    setHighlightSections(false);
}

int PlainHeader::LineHeight() const { return SizeOf(QStringLiteral("X"), 0).height(); }

QSize PlainHeader::sectionSizeFromContents(int logicalIndex) const {
    const QVariant hint = model()->headerData(logicalIndex, orientation(), Qt::SizeHintRole);
    // A size hint from the model wins over measuring the text.
    if (hint.isValid()) return hint.toSize();
    return SizeOf(model()->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString(),
                  logicalIndex);
}

QSize PlainHeader::SizeOf(const QString& text, int section) const {
    // Polishing first lets the style settle the font before its metrics are read.
    ensurePolished();
    QStyleOptionHeader option;
    initStyleOption(&option);
    option.section = section;
    option.text = text;
    option.fontMetrics = fontMetrics();
    return style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), this);
}
