#include "platform/SystemMetrics.h"

#include <QGuiApplication>
#include <QScreen>

namespace {
int ScreenWidthOverride = 0;
}

int GetSystemMetrics(int index) {
    if (index != SM_CXSCREEN) return 0;
    if (ScreenWidthOverride != 0) return ScreenWidthOverride;
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().width() : 0;
}

void OverrideScreenWidth(int width) { ScreenWidthOverride = width; }
