#include "payrunwindow/PayRunApplication.h"

#include <QApplication>
#include <QGuiApplication>
#include <QString>

#include "resources/PayRunIconSizes.h"

void PreparePayRunApplication() {
    QCoreApplication::setOrganizationName(QStringLiteral("quorvel95"));
    QCoreApplication::setApplicationName(QStringLiteral("quorvel-payrun"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUORVEL_VERSION));
    // A Wayland compositor takes it as the window's application id, to find
    // the icon and name of the desktop entry.
    QGuiApplication::setDesktopFileName(QStringLiteral(QUORVEL_PAYRUN_APP_ID));
    QApplication::setWindowIcon(PayRunIcon());
}

QIcon PayRunIcon() {
    QIcon icon;
    // Files, not pixmaps: each is read only once a size of it is wanted.
    for (const int pixels : PayRunIconSizes)
        icon.addFile(QStringLiteral(":/icons/quorvel-payrun-%1.png").arg(pixels),
                     QSize(pixels, pixels));
    return icon;
}
