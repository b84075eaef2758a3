/*
 * Names and opens a run's roster and gathers the command line's settings for it.
 */
#include "cli/RosterInput.h"

#include <unistd.h>

#include "fileio/OpenForReading.h"
#include "payrun/MessageText.h"

std::string RosterName(const std::string& path) {
    return path == "-" ? "(standard input)" : Escaped(path);
}

std::error_code OpenRoster(const std::string& path, FileDescriptor& owned, int& fd) {
    fd = STDIN_FILENO;
    if (path == "-") return {};
    // On failure `fd` still means standard input, so check the error before reading.
    if (const std::error_code error = OpenForReading(path.c_str(), owned)) return error;
    fd = owned.Get();
    return {};
}

RunSettings RunSettingsOf(const Invocation& invocation) {
    // Given by position, so the order must follow RunSettings' members.
    return {invocation.Comment, invocation.ColumnMaps, invocation.CarriedColumns,
            invocation.Delimiter, invocation.Results};
}
