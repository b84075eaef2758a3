#pragma once
// One function shows every message box of the program: titled by the caller,
// no icon, OK or OK and Cancel. The desktop program installs a Qt form; tests
// install a scripted answerer; without one, the message goes to standard error
// and a question is answered Cancel, so a retry loop always ends.

#include <functional>
#include <string>

#include "wintypes/WinTypes.h"

// Owner of the program's message boxes; stored at the start of every command.
extern HWND HMainWindow;

// Returns IDOK or IDCANCEL (IDOK for an MB_OK box).
int MessageBox(HWND owner, const char* text, const char* caption, uint type);

struct MessageBoxRequest {
    HWND Owner;
    std::string Text;
    std::string Caption;
    uint Type;
};
using MessageBoxHandler = std::function<int(const MessageBoxRequest&)>;

// Installs `handler` (an empty one restores the default) and returns the one
// it replaces.
MessageBoxHandler InstallMessageBoxHandler(MessageBoxHandler handler);
