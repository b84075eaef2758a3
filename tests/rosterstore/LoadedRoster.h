#pragma once
// A roster's text loaded as the pay run loads a file, named "roster.csv".

#include <sys/mman.h>
#include <unistd.h>

#include <atomic>
#include <string>

#include "fileio/FileDescriptor.h"
#include "rosterstore/RosterLoad.h"

inline RosterLoad LoadedRoster(const std::string& text, const RunSettings& settings = {},
                               const LoadProgressCallback& progress = {},
                               const std::atomic<bool>& cancel = std::atomic<bool>(false)) {
    const FileDescriptor file(::memfd_create("roster", MFD_CLOEXEC));
    if (::write(file.Get(), text.data(), text.size()) != static_cast<ssize_t>(text.size()) ||
        ::lseek(file.Get(), 0, SEEK_SET) != 0)
        return {RosterLoad::Failed, nullptr, "the test could not write the roster"};
    return LoadRosterFrom(file.Get(), "roster.csv", settings, progress, cancel);
}
