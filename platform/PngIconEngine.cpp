/*
 * Serves an icon from a list of PNG files, decoding each when a pixmap first needs it. Painting
 * asks for a pixmap in device pixels, which picks an entry by its registered size, fills that
 * entry's cache and shrinks a copy if needed. Size queries use registered sizes alone and read no
 * file.
 */
#include "platform/PngIconEngine.h"

#include <QImageReader>
#include <QPainter>

namespace {
bool Holds(const QSize& outer, const QSize& inner) {
    return inner.width() <= outer.width() && inner.height() <= outer.height();
}
}  // namespace

void PngIconEngine::AddPng(const QString& path, QSize size) {
    pictures_.push_back({path, size, {}});
}

// The list must not be empty, so callers check first. With squares of 16, 32 and 48, a request for
// 24 settles on 32, and one for 64 on 48.
PngIconEngine::Picture& PngIconEngine::Nearest(const QSize& size) {
    Picture* nearest = &pictures_.front();
    for (Picture& picture : pictures_) {
        const bool fits = Holds(picture.Size, size);
        const bool nearestFits = Holds(nearest->Size, size);
        if (fits ? !nearestFits || Holds(nearest->Size, picture.Size)
                 : !nearestFits && Holds(picture.Size, nearest->Size))
            nearest = &picture;
    }
    return *nearest;
}

QPixmap PngIconEngine::pixmap(const QSize& size, QIcon::Mode /*mode*/, QIcon::State /*state*/) {
    if (pictures_.empty() || size.isEmpty()) return {};
    Picture& picture = Nearest(size);
    if (picture.Decoded.isNull()) {
        // Told the format, the reader asks none of Qt's image plug-ins.
        QImageReader reader(picture.Path, "png");
        reader.setAutoDetectImageFormat(false);
        picture.Decoded = QPixmap::fromImage(reader.read());
    }
    // A failed read leaves a null 0 x 0 pixmap, which passes here; the next call reads again.
    if (Holds(size, picture.Decoded.size())) return picture.Decoded;
    return picture.Decoded.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

void PngIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
                          QIcon::State state) {
    // At ratio 1.5, a 32-wide rectangle asks for 48 pixels.
    const qreal ratio = painter->device()->devicePixelRatio();
    painter->drawPixmap(rect, pixmap(rect.size() * ratio, mode, state));
}

QSize PngIconEngine::actualSize(const QSize& size, QIcon::Mode /*mode*/, QIcon::State /*state*/) {
    if (pictures_.empty() || size.isEmpty()) return {};
    const QSize own = Nearest(size).Size;
    return Holds(size, own) ? own : own.scaled(size, Qt::KeepAspectRatio);
}

QList<QSize> PngIconEngine::availableSizes(QIcon::Mode /*mode*/, QIcon::State /*state*/) {
    QList<QSize> sizes;
    for (const Picture& picture : pictures_) sizes.push_back(picture.Size);
    return sizes;
}
