// Draws the form's three background pictures, each also at the pixel ratios
// of scaled screens, and the icons of the calculator and of the pay run at
// their sizes into the resources folder, then reads them back and checks them.
//
//   draw-backgrounds [--check] RESOURCES_DIR
//
// With --check it only checks the files already there. Needs no display: it
// runs on the offscreen platform unless QT_QPA_PLATFORM says otherwise.

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QStringList>
#include <cstdio>

#include "resources/PayRunIconSizes.h"
#include "resources/PixelRatios.h"
#include "tools/draw-backgrounds/Colours.h"
#include "tools/draw-backgrounds/FormPicture.h"
#include "tools/draw-backgrounds/PayRunIcon.h"
#include "tools/draw-backgrounds/PictureCheck.h"
#include "tools/draw-backgrounds/ProgramIcon.h"

namespace {

bool Save(const QImage& image, const QString& file) {
    if (image.save(file, "PNG")) return true;
    std::fprintf(stderr, "draw-backgrounds: cannot write %s\n", qPrintable(file));
    return false;
}

bool DrawAll(const QString& dir) {
    if (!QDir().mkpath(dir + "/pictures") || !QDir().mkpath(dir + "/icons")) {
        std::fprintf(stderr, "draw-backgrounds: cannot create folders in %s\n", qPrintable(dir));
        return false;
    }
    bool ok = true;
    for (const PictureSize& size : PictureSizes) {
        ok &= Save(ToIndexed(DrawFormPicture(size), FormPicturePalette()),
                   dir + "/pictures/" + size.ResourceName + ".png");
        for (const double ratio : PixelRatios)
            ok &= Save(ToIndexed(DrawFormPicture(size, ratio), FormPicturePalette()),
                       dir + "/pictures/" + PictureFileName(size.ResourceName, ratio));
    }
    ok &= Save(DrawSmallIcon(), dir + "/icons/ICON_2.png");
    for (const int pixels : LargeIconSizes)
        ok &= Save(DrawLargeIcon(pixels), dir + "/icons/" + LargeIconFileName(pixels));
    for (const int pixels : PayRunIconSizes)
        ok &= Save(DrawPayRunIcon(pixels), dir + "/icons/" + PayRunIconFileName(pixels));
    for (const int pixels : MenuIconSizes) {
        ok &= Save(DrawLargeIcon(pixels), dir + "/icons/" + LargeIconFileName(pixels));
        ok &= Save(DrawPayRunIcon(pixels), dir + "/icons/" + PayRunIconFileName(pixels));
    }
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    const bool checkOnly = args.removeAll(QStringLiteral("--check")) > 0;
    if (args.size() != 1) {
        std::fprintf(stderr, "usage: draw-backgrounds [--check] RESOURCES_DIR\n");
        return 2;
    }
    const QString dir = args.first();
    if (!checkOnly && !DrawAll(dir)) return 1;
    const QStringList problems = CheckResources(dir);
    for (const QString& problem : problems) std::fprintf(stderr, "%s\n", qPrintable(problem));
    if (!problems.isEmpty()) return 1;
    std::printf("pictures and icons in %s check out\n", qPrintable(dir));
    return 0;
}
