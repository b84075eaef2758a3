#include <unistd.h>

#include <climits>
#include <string>

#include "cli/Commands.h"
#include "cli/ExitStatus.h"
#include "cli/Messages.h"
#include "fileio/SystemError.h"

namespace {
// The helper stands where it is installed relative to this program's folder,
// and the build tree keeps the same layout.
std::string HelperPath() {
    std::string self(PATH_MAX, '\0');
    const ssize_t length = ::readlink("/proc/self/exe", self.data(), self.size());
    if (length <= 0) return QUORVEL_HELPER_FROM_BINDIR;
    self.resize(static_cast<std::size_t>(length));
    return self.substr(0, self.rfind('/') + 1) + QUORVEL_HELPER_FROM_BINDIR;
}
}  // namespace

// The helper takes over this process: its messages, standard streams and
// exit status are the tool's.
int RunDrawingCommand(const Invocation&, char** argv) {
    const std::string helper = HelperPath();
    ::execv(helper.c_str(), argv);
    SayError("cannot run " + Quoted(helper) + ": " + LastSystemError().message());
    return ExitFailure;
}
