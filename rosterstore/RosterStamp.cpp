#include "rosterstore/RosterStamp.h"

#include <sys/stat.h>

#include "fileio/FileDescriptor.h"
#include "fileio/OpenForReading.h"

namespace {
RosterStamp StampOf(const struct stat& status) {
    RosterStamp stamp;
    stamp.Device = status.st_dev;
    stamp.Inode = status.st_ino;
    stamp.Size = status.st_size;
    stamp.ModifiedNs =
        static_cast<long long>(status.st_mtim.tv_sec) * 1'000'000'000LL + status.st_mtim.tv_nsec;
    return stamp;
}
}  // namespace

std::optional<RosterStamp> StampOfDescriptor(int fd) {
    struct stat status {};
    if (::fstat(fd, &status) != 0) return std::nullopt;
    return StampOf(status);
}

std::optional<RosterStamp> StampOfPath(const std::string& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) return std::nullopt;
    return StampOf(status);
}

bool HoldsWhatWasRead(const std::string& path, const RosterStamp& loaded) {
    const std::optional<RosterStamp> now = StampOfPath(path);
    if (!now || now->Size != loaded.Size) return false;
    FileDescriptor fd;
    Digest content{};
    return !OpenForReading(path.c_str(), fd) && DigestOfFile(fd.Get(), content) &&
           content == loaded.Content;
}
