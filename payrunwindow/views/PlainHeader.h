#pragma once
// A header that sizes its sections in the font it draws them in and never
// lights a section up. Qt's own sizes every section in bold, in case it
// lights up, which loads the bold face at the window's start for a header
// whose first frame draws none. It knows its height with no sections too,
// so that a view whose model has no columns yet keeps the height it will
// have.

#include <QHeaderView>
#include <QSize>
#include <QString>

class PlainHeader final : public QHeaderView {
  public:
    PlainHeader(Qt::Orientation orientation, QWidget* parent);

    // The height of a section of one line, whether there are sections yet
    // or not.
    int LineHeight() const;

  protected:
    QSize sectionSizeFromContents(int logicalIndex) const override;

  private:
    QSize SizeOf(const QString& text, int section) const;
};
