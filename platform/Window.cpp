#include "platform/Window.h"

#include <QMainWindow>
#include <QWidget>

#include "platform/FrameWindow.h"

HWND HandleOf(const QWidget* window) {
    return reinterpret_cast<HWND>(const_cast<QWidget*>(window));
}

QWidget* WidgetOf(HWND handle) { return reinterpret_cast<QWidget*>(handle); }

void ShowWindow(QWidget* window, int cmdShow) {
    switch (cmdShow) {
        case SW_HIDE:
            window->hide();
            break;
        case SW_SHOWMINIMIZED:
            window->showMinimized();
            break;
        case SW_SHOWMAXIMIZED:
            window->showMaximized();
            break;
        default:
            window->showNormal();
            break;
    }
}

void SendMessage(HWND window, uint message, uint wParam, long) {
    if (message == WM_SYSCOMMAND && wParam == SC_CLOSE && window) WidgetOf(window)->close();
}

QWidget* ChildHost(TWindow* parent) {
    if (auto* frame = qobject_cast<TFrameWindow*>(parent)) return frame->ClientArea();
    auto* window = qobject_cast<QMainWindow*>(parent);
    return window && window->centralWidget() ? window->centralWidget() : parent;
}
