#include "platform/SystemMetrics.h"

#include <QApplication>
#include <QScreen>
#include <QStyle>

namespace {
int ScreenWidthOverride = 0;
int FullScreenWidthOverride = 0;
int FullScreenHeightOverride = 0;

// The window manager draws the title bar, and tells its height only once a
// window is on screen; the style's title bar is as high as most.
int TitleBarHeight() { return QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight); }
}  // namespace

int GetSystemMetrics(int index) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    switch (index) {
        case SM_CXSCREEN:
            if (ScreenWidthOverride != 0) return ScreenWidthOverride;
            return screen ? screen->geometry().width() : 0;
        case SM_CXFULLSCREEN:
            if (FullScreenWidthOverride != 0) return FullScreenWidthOverride;
            return screen ? screen->availableGeometry().width() : 0;
        case SM_CYFULLSCREEN:
            if (FullScreenHeightOverride != 0) return FullScreenHeightOverride;
            return screen ? screen->availableGeometry().height() - TitleBarHeight() : 0;
        default:
            return 0;
    }
}

void OverrideScreenWidth(int width) { ScreenWidthOverride = width; }

void OverrideFullScreen(int width, int height) {
    FullScreenWidthOverride = width;
    FullScreenHeightOverride = height;
}
