#include "platform/Resources.h"

#include <QImageReader>
#include <QString>
#include <cstring>

#include "platform/PngIconEngine.h"
#include "resources/PixelRatios.h"

namespace {
// The pictures are PNG files, which Qt reads itself. Told so, and told not
// to guess, the reader loads none of Qt's image plug-ins, which it would
// otherwise ask first and which would cost the start a few milliseconds
// before the welcome dialog shows.
QString PngPath(const char* folder, const char* name) {
    return QStringLiteral(":/%1/%2.png").arg(QLatin1String(folder), QLatin1String(name));
}

QImage LoadPng(const char* folder, const char* name) {
    QImageReader reader(PngPath(folder, name), "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

QString LargeIconName(int pixels) {
    return pixels == 128 ? QStringLiteral("quorvel95") : QStringLiteral("quorvel95-%1").arg(pixels);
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

QSize IconSize(const char* name) {
    QImageReader reader(PngPath("icons", name), "png");
    reader.setAutoDetectImageFormat(false);
    return reader.size();
}

// Each size is decoded only once it is drawn, so that a dialog's icon costs
// one picture, not five.
QIcon LoadIcon(const char* name) {
    const QSize size = IconSize(name);
    if (!size.isValid()) return {};
    auto* engine = new PngIconEngine;
    engine->AddPng(PngPath("icons", name), size);
    if (std::strcmp(name, "ICON_2") == 0) {
        for (const int pixels : LargeIconSizes)
            engine->AddPng(PngPath("icons", LargeIconName(pixels).toLatin1().constData()),
                           QSize(pixels, pixels));
    }
    return QIcon(engine);
}
