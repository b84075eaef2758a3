#pragma once
// The tool's exit statuses, for scripts that call it.

enum ExitStatus {
    ExitSuccess = 0,
    ExitFailure = 1,  // a file could not be read or written
    ExitUsage = 2,    // the command line was not understood
};
