#include "tools/draw-backgrounds/PictureCheck.h"

#include <QImage>
#include <cmath>

#include "app/FormLayout.h"
#include "resources/PayRunIconSizes.h"
#include "resources/PixelRatios.h"
#include "tools/draw-backgrounds/Colours.h"
#include "tools/draw-backgrounds/PayRunIcon.h"
#include "tools/draw-backgrounds/PictureSizes.h"

namespace {

using Test = bool (*)(QRgb);

bool IsWhite(QRgb c) { return c == Colours::White; }
bool IsNotWhite(QRgb c) { return c != Colours::White; }
bool IsField(QRgb c) { return c == Colours::Field; }

// Whether every pixel of r passes the test (the image's colour, not its index).
bool All(const QImage& image, const QRect& r, Test test) {
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (!test(image.pixel(x, y))) return false;
    return true;
}

// The one-pixel ring just outside r.
bool Ring(const QImage& image, const QRect& r, Test test) {
    const QRect o = r.adjusted(-1, -1, 1, 1);
    return All(image, QRect(o.left(), o.top(), o.width(), 1), test) &&
           All(image, QRect(o.left(), o.bottom(), o.width(), 1), test) &&
           All(image, QRect(o.left(), o.top(), 1, o.height()), test) &&
           All(image, QRect(o.right(), o.top(), 1, o.height()), test);
}

QString RectText(const QRect& r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

void CheckField(const QImage& image, const QString& what, const QRect& control, double MF,
                QStringList& problems) {
    const QRect box = BoxAround(control, MF);
    if (!image.rect().contains(box.adjusted(-1, -1, 1, 1)))
        problems << what + " box " + RectText(box) + " leaves the picture";
    else if (!All(image, control, IsWhite))
        problems << what + " at " + RectText(control) + " is not all on white";
    else if (!Ring(image, control, IsNotWhite))
        problems << what + " at " + RectText(control) + " has no sunken edge right around it";
    else if (!Ring(image, box, IsField))
        problems << what + " box " + RectText(box) + " touches something drawn";
}

void CheckPicture(const QString& dir, const PictureSize& size, QStringList& problems) {
    const QString file = dir + "/pictures/" + size.ResourceName + ".png";
    const QImage image(file);
    if (image.isNull()) {
        problems << file + ": cannot be read";
        return;
    }
    if (image.format() != QImage::Format_Indexed8 || image.colorCount() != 256)
        problems << file + ": not an 8-bit picture with a 256-entry palette";
    if (image.width() != size.Width || image.height() != size.Height)
        problems << file + QStringLiteral(": %1x%2, not %3x%4")
                               .arg(image.width())
                               .arg(image.height())
                               .arg(size.Width)
                               .arg(size.Height);
    const QString where = QString::fromLatin1(size.ResourceName) + ": ";
    for (int i = 0; i < InputFieldCount; ++i)
        CheckField(image, where + "input field " + QString::number(i), InputFieldRect(i, size.MF),
                   size.MF, problems);
    for (int i = 0; i < ResultFieldCount; ++i)
        CheckField(image, where + "result field " + QString::number(i), ResultFieldRect(i, size.MF),
                   size.MF, problems);
}

// A rectangle of the form's pixels in the pixels of a picture drawn at
// `ratio`, shrunk by a pixel on each side: the edges of a box drawn between
// the picture's pixels may fall either way.
QRect ScaledInside(const QRect& r, double ratio) {
    const auto at = [ratio](int v) { return static_cast<int>(std::lround(v * ratio)); };
    return QRect(QPoint(at(r.left()) + 1, at(r.top()) + 1),
                 QPoint(at(r.right() + 1) - 2, at(r.bottom() + 1) - 2));
}

// At a pixel ratio above 1: the picture's size, and every field on white.
void CheckScaledPicture(const QString& dir, const PictureSize& size, double ratio,
                        QStringList& problems) {
    const QString file = dir + "/pictures/" + PictureFileName(size.ResourceName, ratio);
    const QImage image(file);
    if (image.isNull()) {
        problems << file + ": cannot be read";
        return;
    }
    const QSize expected(static_cast<int>(std::lround(size.Width * ratio)),
                         static_cast<int>(std::lround(size.Height * ratio)));
    if (image.size() != expected || image.format() != QImage::Format_Indexed8)
        problems << file + QStringLiteral(": not an 8-bit picture of %1x%2")
                               .arg(expected.width())
                               .arg(expected.height());
    for (int i = 0; i < InputFieldCount + ResultFieldCount; ++i) {
        const QRect control = i < InputFieldCount ? InputFieldRect(i, size.MF)
                                                  : ResultFieldRect(i - InputFieldCount, size.MF);
        const QRect inside = ScaledInside(control, ratio);
        if (!image.rect().contains(inside) || !All(image, inside, IsWhite))
            problems << file + QStringLiteral(": field %1 is not all on white").arg(i);
    }
}

void CheckIcon(const QString& file, int pixels, int colours, QStringList& problems) {
    const QImage icon(file);
    if (icon.isNull())
        problems << file + ": cannot be read";
    else if (icon.width() != pixels || icon.height() != pixels)
        problems << file + QStringLiteral(": not %1x%1").arg(pixels);
    else if (colours && (icon.format() != QImage::Format_Indexed8 || icon.colorCount() != colours))
        problems << file + QStringLiteral(": not a palette image of %1 colours").arg(colours);
}

}  // namespace

QStringList CheckResources(const QString& resourcesDir) {
    QStringList problems;
    for (const PictureSize& size : PictureSizes) {
        CheckPicture(resourcesDir, size, problems);
        for (const double ratio : PixelRatios)
            CheckScaledPicture(resourcesDir, size, ratio, problems);
    }
    CheckIcon(resourcesDir + "/icons/ICON_2.png", 32, 16, problems);
    for (const int pixels : LargeIconSizes)
        CheckIcon(resourcesDir + "/icons/" + LargeIconFileName(pixels), pixels, 0, problems);
    for (const int pixels : PayRunIconSizes)
        CheckIcon(resourcesDir + "/icons/" + PayRunIconFileName(pixels), pixels,
                  pixels == 32 ? 16 : 0, problems);
    for (const int pixels : MenuIconSizes) {
        CheckIcon(resourcesDir + "/icons/" + LargeIconFileName(pixels), pixels, 0, problems);
        CheckIcon(resourcesDir + "/icons/" + PayRunIconFileName(pixels), pixels, 0, problems);
    }
    return problems;
}
