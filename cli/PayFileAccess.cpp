#include "cli/PayFileAccess.h"

#include <cstdio>
#include <utility>

#include "file/PayFile.h"
#include "platform/MessageBox.h"

namespace {
enum : int { ReadOption = 0, WriteOption = 1 };

bool RunFile(int option, std::string path) {
    bool messageShown = false;
    MessageBoxHandler previous =
        InstallMessageBoxHandler([&messageShown](const MessageBoxRequest& request) {
            messageShown = true;
            std::fprintf(stderr, "quorvel-cli: %s\n", request.text.c_str());
            return (request.type & MB_OKCANCEL) ? IDCANCEL : IDOK;
        });
    File(option, path.data());
    InstallMessageBoxHandler(std::move(previous));
    return !messageShown;
}
}  // namespace

bool ReadPayFile(const std::string& path) { return RunFile(ReadOption, path); }

bool WritePayFile(const std::string& path) { return RunFile(WriteOption, path); }
