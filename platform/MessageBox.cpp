/*
 * Passes each message box to the one installed handler, or to standard error while none is
 * installed.
 */
#include "platform/MessageBox.h"

#include <cstdio>
#include <utility>

HWND HMainWindow = nullptr;

namespace {
MessageBoxHandler& CurrentHandler() {
    // Built on first use, so a handler can be installed even during static initialization.
    static MessageBoxHandler handler;
    return handler;
}

int AnswerOnStandardError(const MessageBoxRequest& request) {
    std::fprintf(stderr, "%s: %s\n", request.Caption.c_str(), request.Text.c_str());
    return (request.Type & MB_OKCANCEL) ? IDCANCEL : IDOK;
}
}  // namespace

int MessageBox(HWND owner, const char* text, const char* caption, uint type) {
    const MessageBoxRequest request{owner, text, caption, type};
    const MessageBoxHandler& handler = CurrentHandler();
    return handler ? handler(request) : AnswerOnStandardError(request);
}

MessageBoxHandler InstallMessageBoxHandler(MessageBoxHandler handler) {
    // The old handler is handed back so that the caller can reinstall it afterwards.
    return std::exchange(CurrentHandler(), std::move(handler));
}
