/*
 * Supplies the font for text in the pictures. The first request registers the font files and keeps
 * the family name in a function-local static; each call then sets size, weight and rendering on
 * its own QFont. QFontDatabase needs a QGuiApplication, so one must exist before the first call.
 */
#include "tools/draw-backgrounds/PictureFonts.h"

#include <QFontDatabase>
#include <QString>
#include <QStringList>

namespace {

QString RegisteredFamily() {
    static const QString Family = [] {
        const char* files[] = {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                               "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"};
        QString name = QStringLiteral("DejaVu Sans");
        for (const char* file : files) {
            const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(file));
            if (id < 0) {
                qWarning("draw-backgrounds: cannot load %s (install fonts-dejavu-core)", file);
                continue;
            }
            // When both files load, the second one's family name wins; if neither does, the name
            // set above stands.
            const QStringList families = QFontDatabase::applicationFontFamilies(id);
            if (!families.isEmpty()) name = families.first();
        }
        return name;
    }();
    return Family;
}

}  // namespace

QFont DejaVuSans(int pixelSize, bool bold) {
    QFont font(RegisteredFamily());
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferFullHinting);
    // Grey smoothing only: coloured fringes would not survive the palette.
    font.setStyleStrategy(
        QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoSubpixelAntialias));
    font.setKerning(false);
    return font;
}
