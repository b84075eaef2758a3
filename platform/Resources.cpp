#include "platform/Resources.h"

#include <QImageReader>
#include <QString>
#include <cstring>

#include "resources/PixelRatios.h"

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

QImage LoadBitmap(const char* name, double pixelRatio) {
    // A hair's breadth below a ratio counts as the ratio: 1.25 may arrive
    // as 1.2499999.
    constexpr double Slack = 1e-3;
    double chosen = 1;
    if (pixelRatio > 1 + Slack) {
        chosen = PixelRatios[std::size(PixelRatios) - 1];
        for (const double ratio : PixelRatios) {
            if (ratio + Slack >= pixelRatio) {
                chosen = ratio;
                break;
            }
        }
    }
    if (chosen == 1) return LoadPng("pictures", name);
    const QByteArray file =
        QStringLiteral("%1@%2x").arg(QLatin1String(name)).arg(chosen).toLatin1();
    QImage picture = LoadPng("pictures", file.constData());
    picture.setDevicePixelRatio(chosen);
    return picture;
}

QImage LoadIconImage(const char* name) { return LoadPng("icons", name); }

QIcon LoadIcon(const char* name) {
    const QImage image = LoadIconImage(name);
    if (image.isNull()) return {};
    QIcon icon(QPixmap::fromImage(image));
    if (std::strcmp(name, "ICON_2") != 0) return icon;
    for (const int pixels : LargeIconSizes) {
        const QByteArray file = pixels == 128
                                    ? QByteArray("quorvel95")
                                    : QByteArray("quorvel95-") + QByteArray::number(pixels);
        icon.addPixmap(QPixmap::fromImage(LoadPng("icons", file.constData())));
    }
    return icon;
}
