#include "payrunwindow/PayRunApplication.h"

#include <QApplication>
#include <QGuiApplication>
#include <QString>

#include "resources/PayRunIconSizes.h"

namespace {
// A window's icon is shown at 16 to 32 pixels, twice that on a screen scaled
// by 2; launchers take the larger sizes from the desktop entry's icon. Every
// size given goes to the X server as the window's icon property when the
// window is first shown, and 128 and 256 pixels would make it ten times as
// large.
constexpr int LargestWindowIcon = 64;
}  // namespace

void PreparePayRunApplication() {
    QCoreApplication::setOrganizationName(QStringLiteral("quorvel95"));
    QCoreApplication::setApplicationName(QStringLiteral("quorvel-payrun"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUORVEL_VERSION));
    // A Wayland compositor takes it as the window's application id, to find
    // the icon and name of the desktop entry.
    QGuiApplication::setDesktopFileName(QStringLiteral(QUORVEL_PAYRUN_APP_ID));
    QApplication::setWindowIcon(PayRunWindowIcon());
}

QIcon PayRunWindowIcon() {
    QIcon icon;
    // Files, not pixmaps: each is read only once a size of it is wanted.
    for (const int pixels : PayRunIconSizes) {
        if (pixels > LargestWindowIcon) continue;
        icon.addFile(QStringLiteral(":/icons/quorvel-payrun-%1.png").arg(pixels),
                     QSize(pixels, pixels));
    }
    return icon;
}
