#include "platform/SystemMetrics.h"

#include <QGuiApplication>
#include <QScreen>

namespace {
int screenWidthOverride = 0;
}

int GetSystemMetrics(int index) {
    if (index != SM_CXSCREEN) return 0;
    if (screenWidthOverride != 0) return screenWidthOverride;
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().width() : 0;
}

void OverrideScreenWidth(int width) { screenWidthOverride = width; }
