#pragma once
// An icon of PNG files, one for each size, that decodes a file only once a
// pixmap of about its size is asked for, and keeps it. QIcon::addFile
// decodes every file at once, whichever sizes are drawn: the program icon's
// five sizes for a dialog's 32 pixels. Every mode and state shows the same
// picture, as the program draws its icons in none but the normal one.

#include <QIconEngine>
#include <QList>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <vector>

class PngIconEngine final : public QIconEngine {
  public:
    // `path` holds the picture of `size`.
    void AddPng(const QString& path, QSize size);

    // The picture of the smallest size at least `size` (else the largest),
    // scaled down to fit `size` when it is larger.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    bool isNull() override { return pictures_.empty(); }
    QIconEngine* clone() const override { return new PngIconEngine(*this); }
    QString key() const override { return QStringLiteral("PngIconEngine"); }

  private:
    struct Picture {
        QString Path;
        QSize Size;
        QPixmap Decoded;  // null until first drawn
    };

    Picture& Nearest(const QSize& size);

    std::vector<Picture> pictures_;
};
