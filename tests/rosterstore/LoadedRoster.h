#pragma once
// A roster's text loaded as the pay run loads a file, named "roster.csv".

#include <atomic>
#include <string>

#include "fileio/FileDescriptor.h"
#include "rosterstore/RosterLoad.h"
#include "tests/fixtures/MemoryFile.h"

inline RosterLoad LoadedRoster(const std::string& text, const RunSettings& settings = {},
                               const LoadProgressCallback& progress = {},
                               const std::atomic<bool>& cancel = std::atomic<bool>(false)) {
    const FileDescriptor file = MemoryFile(text);
    if (!file.IsOpen()) {
        RosterLoad failed;
        failed.Kind = RosterLoad::Failed;
        failed.Message = "the test could not write the roster";
        return failed;
    }
    return LoadRosterFrom(file.Get(), "roster.csv", settings, progress, cancel);
}
