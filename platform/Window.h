#pragma once
// The window-system services the program's windows use, over Qt widgets. A
// window of the program is a QWidget; HWND names one without Qt in the type,
// and this is the one place that converts between the two.

#include "wintypes/WinTypes.h"

class QWidget;
using TWindow = QWidget;

HWND HandleOf(const QWidget* window);
QWidget* WidgetOf(HWND handle);

// Show states, as the program hands them to ShowWindow and WinExec.
enum : int { SW_HIDE = 0, SW_SHOWNORMAL = 1, SW_SHOWMINIMIZED = 2, SW_SHOWMAXIMIZED = 3 };

void ShowWindow(QWidget* window, int cmdShow);

// Where a child control of `parent` stands: a frame window's client area
// (below its menu), or `parent` itself.
QWidget* ChildHost(TWindow* parent);

enum : uint { WM_SYSCOMMAND = 0x0112 };
enum : uint { SC_CLOSE = 0xF060 };

// Delivers a message to a window at once. The one message the program sends
// is the system command Close (WM_SYSCOMMAND, SC_CLOSE), which closes the
// window exactly as its title bar's close box does; any other is ignored.
void SendMessage(HWND window, uint message, uint wParam, long lParam);
