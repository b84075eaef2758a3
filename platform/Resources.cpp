#include "platform/Resources.h"

#include <QImageReader>
#include <QString>

namespace {
// The pictures are PNG files, which Qt reads itself. Told so, and told not
// to guess, the reader loads none of Qt's image plug-ins, which it would
// otherwise ask first and which would cost the start a few milliseconds
// before the welcome dialog shows.
QImage LoadPng(const char* folder, const char* name) {
    QImageReader reader(
        QStringLiteral(":/%1/%2.png").arg(QLatin1String(folder), QLatin1String(name)), "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}
}  // namespace

QImage LoadBitmap(const char* name) { return LoadPng("pictures", name); }

QImage LoadIconImage(const char* name) { return LoadPng("icons", name); }

QIcon LoadIcon(const char* name) {
    const QImage image = LoadIconImage(name);
    return image.isNull() ? QIcon() : QIcon(QPixmap::fromImage(image));
}
