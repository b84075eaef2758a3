#pragma once
// What tells one state of a roster's file from another: which file it is
// (its device and inode), its size and modification time, and the digest
// of the bytes read from it. A load takes it from its own descriptor, so
// that a file changed or replaced while it was read is told apart from the
// one whose rows the store holds.

#include <sys/types.h>

#include <optional>
#include <string>

#include "fileio/ContentDigest.h"

struct RosterStamp {
    dev_t Device = 0;
    ino_t Inode = 0;
    off_t Size = 0;
    long long ModifiedNs = 0;
    Digest Content{};  // of every byte, once the file is read whole

    // The same file, as the system tells it, in the same state: the
    // digests are not compared.
    bool SameState(const RosterStamp& other) const {
        return Device == other.Device && Inode == other.Inode && Size == other.Size &&
               ModifiedNs == other.ModifiedNs;
    }
};

// The state of the file open as `fd`, or at `path`, without a digest;
// none when it cannot be told (no file there).
std::optional<RosterStamp> StampOfDescriptor(int fd);
std::optional<RosterStamp> StampOfPath(const std::string& path);

// Whether the file at `path` now holds the bytes `loaded` was read from:
// the same size and the same digest.
bool HoldsWhatWasRead(const std::string& path, const RosterStamp& loaded);
