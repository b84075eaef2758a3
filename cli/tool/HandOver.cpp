#include "cli/tool/HandOver.h"

#include <unistd.h>

#include <climits>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "cli/ExitStatus.h"
#include "cli/Messages.h"
#include "fileio/SystemError.h"

namespace {
// Where the helper may stand, in the order tried: where it is installed
// relative to this program's folder, which the build tree keeps too; then,
// for a copy of the program elsewhere, the folder it was installed in.
std::vector<std::string> HelperPaths() {
    std::vector<std::string> paths;
    std::string self(PATH_MAX, '\0');
    const ssize_t length = ::readlink("/proc/self/exe", self.data(), self.size());
    if (length > 0) {
        self.resize(static_cast<std::size_t>(length));
        paths.push_back(self.substr(0, self.rfind('/') + 1) + QUORVEL_HELPER_FROM_BINDIR);
    }
    const std::filesystem::path installed(QUORVEL_HELPER_INSTALLED);
    if (paths.empty() || std::filesystem::path(paths.front()).lexically_normal() != installed)
        paths.push_back(installed.string());
    return paths;
}
}  // namespace

// The helper takes over this process: its messages, standard streams and
// exit status are the tool's.
int HandOverToHelper(const Invocation&, char** argv) {
    std::string tried;
    bool missing = true;  // found nowhere, rather than found and refused
    for (const std::string& helper : HelperPaths()) {
        ::execv(helper.c_str(), argv);
        const std::error_code error = LastSystemError();
        missing = missing && error == std::errc::no_such_file_or_directory;
        tried += tried.empty() ? "cannot run " : "; nor ";
        tried += Quoted(helper) + ": " + error.message();
    }
    // The helper draws with Qt, so it ships with the windows, apart from
    // the tool.
    if (missing) tried += "; the package quorvel95 provides it";
    SayError(tried);
    return ExitFailure;
}
