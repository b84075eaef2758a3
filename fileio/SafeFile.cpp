#include "fileio/SafeFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <memory>
#include <system_error>
#include <utility>

#include "fileio/BackgroundFlush.h"
#include "fileio/FreshName.h"
#include "fileio/OpenWithoutBlocking.h"
#include "fileio/Staging.h"
#include "fileio/StaleFreshFiles.h"
#include "fileio/StopSignals.h"
#include "fileio/SystemError.h"
#include "fileio/TargetPath.h"
#include "fileio/WriteAll.h"

namespace {

// How often the fresh file's name is tried before another save is taken to
// be holding it.
constexpr int TemporaryAttempts = 100;

constexpr int WriteFlags = O_WRONLY | O_NOCTTY | O_CLOEXEC;

constexpr mode_t SetIdBits = S_ISUID | S_ISGID;

// A fresh file is flushed to the disk a piece of this size at a time while
// it is still being written; a shorter one, every pay file, only at Commit.
constexpr size_t FlushAheadPiece = size_t{4} << 20;

// A path that ends in a slash names a directory, as open(2) sees it: either
// one that exists or one that cannot be created as a file.
std::error_code TrailingSlashError(const std::string& path) {
    struct stat status;
    if (::stat(path.c_str(), &status) != 0 && errno != ENOENT) return LastSystemError();
    return SystemError(EISDIR);
}

// Whether `fd` is still the file called `name` in `directory`.
bool StillNamed(int directory, const std::string& name, int fd) {
    struct stat named;
    struct stat opened;
    return ::fstatat(directory, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
           ::fstat(fd, &opened) == 0 && named.st_dev == opened.st_dev &&
           named.st_ino == opened.st_ino;
}

// Takes the lock of the fresh file without waiting; fails with EWOULDBLOCK
// when another save holds it. A file system without locks is used unlocked.
std::error_code Lock(int fd) {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return {};
    if (errno == ENOLCK || errno == EINVAL || errno == EOPNOTSUPP) return {};
    return LastSystemError();
}

}  // namespace

SafeFile::SafeFile(std::string path, std::optional<mode_t> mode)
    : fixedMode_(mode), error_(Begin(std::move(path))) {}

SafeFile::~SafeFile() { Abandon(); }

std::error_code SafeFile::Begin(std::string target) {
    if (target.empty()) return SystemError(ENOENT);
    int descriptor = -1;
    if (const std::error_code error = FollowLinks(target, descriptor, blocker_)) return error;
    if (descriptor >= 0) {
        const int flags = ::fcntl(descriptor, F_GETFL);
        if (flags < 0) return LastSystemError();
        if ((flags & O_ACCMODE) == O_RDONLY) return SystemError(EBADF);
        file_ = FileDescriptor(::fcntl(descriptor, F_DUPFD_CLOEXEC, 0));
        if (!file_.IsOpen()) return LastSystemError();
        // What the program wrote there through the C library's buffers
        // comes first.
        std::fflush(nullptr);
        return {};
    }
    const Location location = SplitPath(target);
    if (location.Name.empty()) return TrailingSlashError(target);
    directory_ =
        FileDescriptor(::open(location.Directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!directory_.IsOpen()) return LastSystemError();
    struct stat folder;
    if (::fstat(directory_.Get(), &folder) != 0) return LastSystemError();
    shared_ = IsShared(folder);
    folder_ = target.find('/') == std::string::npos ? "" : location.Directory;
    if (!folder_.empty() && folder_.back() != '/') folder_ += '/';
    name_ = location.Name;

    struct stat old;
    const bool exists = ::fstatat(directory_.Get(), name_.c_str(), &old, AT_SYMLINK_NOFOLLOW) == 0;
    if (!exists && errno != ENOENT) return LastSystemError();
    if (exists && S_ISDIR(old.st_mode)) return SystemError(EISDIR);
    if (exists && !S_ISREG(old.st_mode))
        return OpenWithoutBlocking(directory_.Get(), name_.c_str(), WriteFlags, file_);
    if (!exists) return BeginReplace(nullptr);

    // A rename would replace a read-only file just as well: only a file
    // that could be written in place may be replaced.
    FileDescriptor inPlace;
    if (const std::error_code error =
            OpenWithoutBlocking(directory_.Get(), name_.c_str(), WriteFlags, inPlace))
        return error;
    keptMode_ = fixedMode_ ? *fixedMode_ : old.st_mode & 07777 & ~SetIdBits;
    const std::error_code error = BeginReplace(&old);
    if (error != SystemError(EACCES) && error != SystemError(EPERM)) return error;
    inPlaceReason_ = error;
    return BeginInPlace(std::move(inPlace));
}

std::error_code SafeFile::BeginInPlace(FileDescriptor inPlace) {
    // Two saves in place would mix their bytes: the second fails at once.
    if (const std::error_code error = Lock(inPlace.Get())) return error;
    if (const std::error_code error = OpenStaging(directory_.Get(), staged_)) return error;
    // What kept the fresh file from being made no longer stops the save.
    blocker_ = {};
    way_ = Way::InPlace;
    file_ = std::move(inPlace);
    return {};
}

// The fresh file, with the old file's owner, group and bits when there is
// one (`old`). Fails with EACCES when the folder cannot be written and EPERM
// when the owner or group cannot be kept, having left nothing behind.
std::error_code SafeFile::BeginReplace(const struct stat* old) {
    const mode_t mode = old ? keptMode_ : fixedMode_.value_or(0666);
    RemoveStaleFreshFiles(directory_.Get());
    if (const std::error_code error = CreateTemporary(mode)) return error;
    way_ = Way::Replace;
    if (!old) return {};
    struct stat created;
    if (::fstat(file_.Get(), &created) != 0) return LastSystemError();
    if ((created.st_uid != old->st_uid || created.st_gid != old->st_gid) &&
        ::fchown(file_.Get(), old->st_uid, old->st_gid) != 0) {
        const std::error_code error = LastSystemError();
        DropTemporary();
        return error;
    }
    // The umask may have narrowed the bits, never widened them. A file
    // system that cannot keep the bits (FAT) refuses this; the file is
    // written anyway.
    if ((created.st_mode & 07777) != mode) (void)::fchmod(file_.Get(), mode);
    return {};
}

// Creates the fresh file with `mode`, and locks it. In a shared folder its
// name is random, and one that is taken gives way to another. Elsewhere it
// is the target's one name, and one that a killed save left behind is
// removed first: its lock went with the save. What stands in the way at the
// end is the obstacle the message names.
std::error_code SafeFile::CreateTemporary(mode_t mode) {
    std::string temporary = TemporaryName(name_, "");
    const std::string maker = shared_ ? MakerTag() : std::string();
    std::error_code error = SystemError(EWOULDBLOCK);
    for (int attempt = 0; attempt < TemporaryAttempts; ++attempt) {
        std::string tag;
        if (shared_) {
            if (const std::error_code randomError = RandomTag(maker, tag)) return randomError;
            temporary = TemporaryName(name_, tag);
        }
        bool taken = false;
        error = CreateOnce(temporary, mode, taken);
        if (!taken) return error;
        if (shared_) continue;
        error = TakeOverStray(temporary);
        if (error) break;
    }
    if (error == SystemError(ELOOP)) error = SystemError(EEXIST);
    blocker_ = {Obstacle::FreshName, folder_ + temporary, 0};
    return error;
}

// One try at creating `temporary`; `taken` when something had the name, or
// took it over between the creation and the lock. The name is checked again
// once the file is locked, as another save may have taken it over just
// before, and only the save that holds the lock of the file at the name
// ever removes or renames it.
std::error_code SafeFile::CreateOnce(const std::string& temporary, mode_t mode, bool& taken) {
    const int directory = directory_.Get();
    const StopSignalsHeld held;
    FileDescriptor fd(
        ::openat(directory, temporary.c_str(), WriteFlags | O_CREAT | O_EXCL | O_NOFOLLOW, mode));
    if (!fd.IsOpen()) {
        taken = errno == EEXIST;
        return LastSystemError();
    }
    const std::error_code error = Lock(fd.Get());
    if (error && error != SystemError(EWOULDBLOCK)) {
        ::unlinkat(directory, temporary.c_str(), 0);
        return error;
    }
    if (error || !StillNamed(directory, temporary, fd.Get())) {
        taken = true;
        return SystemError(EWOULDBLOCK);
    }
    lock_ = FileDescriptor(::fcntl(fd.Get(), F_DUPFD_CLOEXEC, 0));
    if (!lock_.IsOpen()) {
        const std::error_code dupError = LastSystemError();
        ::unlinkat(directory, temporary.c_str(), 0);
        return dupError;
    }
    file_ = std::move(fd);
    temporary_ = temporary;
    remembered_ = RememberFreshFile(directory, temporary_.c_str());
    return {};
}

// Removes the file a killed save left at `temporary`, if that is what is
// there: a regular file that no save holds locked. Anything else fails.
std::error_code SafeFile::TakeOverStray(const std::string& temporary) {
    const int directory = directory_.Get();
    FileDescriptor stray(
        ::openat(directory, temporary.c_str(), WriteFlags | O_NOFOLLOW | O_NONBLOCK));
    if (!stray.IsOpen()) return errno == ENOENT ? std::error_code() : LastSystemError();
    struct stat status;
    if (::fstat(stray.Get(), &status) != 0) return LastSystemError();
    if (!S_ISREG(status.st_mode)) return SystemError(EEXIST);
    if (const std::error_code error = Lock(stray.Get())) return error;
    if (StillNamed(directory, temporary, stray.Get()) &&
        ::unlinkat(directory, temporary.c_str(), 0) != 0) {
        return LastSystemError();
    }
    return {};
}

std::error_code SafeFile::Append(std::string_view bytes) {
    if (error_) return error_;
    if (!file_.IsOpen()) return error_ = SystemError(EBADF);
    if (prepared_) return error_ = SystemError(EBADF);
    error_ = WriteAll(way_ == Way::InPlace ? staged_.Get() : file_.Get(), bytes);
    // Each further piece of a long file is flushed while the next is written.
    const size_t pieces = written_ / FlushAheadPiece;
    written_ += bytes.size();
    if (way_ == Way::Replace && !error_ && written_ / FlushAheadPiece > pieces) {
        if (!flushAhead_) flushAhead_ = std::make_unique<BackgroundFlush>(file_.Get());
        flushAhead_->Written();
    }
    return error_;
}

std::error_code SafeFile::Prepare() {
    if (prepared_) return error_;
    if (!error_ && !file_.IsOpen()) error_ = SystemError(EBADF);
    if (error_) return error_;
    prepared_ = true;
    switch (way_) {
        case Way::Replace:
            if (flushAhead_) error_ = flushAhead_->Stop();
            if (!error_ && ::fsync(file_.Get()) != 0) error_ = LastSystemError();
            if (!error_) error_ = file_.Close();
            break;
        case Way::InPlace:
            // The new length is reserved before the first byte of the old
            // content is overwritten, so that a full disk fails the save with
            // the old content whole.
            if (written_ > 0 && ::fallocate(file_.Get(), FALLOC_FL_KEEP_SIZE, 0,
                                            static_cast<off_t>(written_)) != 0) {
                error_ =
                    errno == EOPNOTSUPP || errno == ENOSYS ? inPlaceReason_ : LastSystemError();
            }
            break;
        case Way::Through:
            break;
    }
    return error_;
}

std::error_code SafeFile::Commit() {
    if (!prepared_) Prepare();
    if (!error_) {
        switch (way_) {
            case Way::Replace:
                error_ = Replace();
                break;
            case Way::InPlace:
                error_ = Overwrite();
                break;
            case Way::Through:
                error_ = file_.Close();
                break;
        }
    }
    const std::error_code result = error_;
    Abandon();
    return result;
}

// The rename and the name's leaving the stop signals' table are one step to
// a signal: it never removes a name that is already another's.
std::error_code SafeFile::Replace() {
    {
        const StopSignalsHeld held;
        if (::renameat(directory_.Get(), temporary_.c_str(), directory_.Get(), name_.c_str()) !=
            0) {
            return LastSystemError();
        }
        ForgetFreshFile(std::exchange(remembered_, -1));
        temporary_.clear();
    }
    // Makes the rename itself last; the new content is complete either way.
    ::fsync(directory_.Get());
    return {};
}

// The set-ID bits go as they do from a replacement: a write clears them
// anyway unless root makes it, and only the owner or root may change the
// bits. A stop signal waits for the copy, which it would cut in two.
std::error_code SafeFile::Overwrite() {
    const StopSignalsHeld held;
    const int fd = file_.Get();
    struct stat status;
    if (::fstat(fd, &status) == 0 && ((status.st_mode & SetIdBits) != 0 ||
                                      (fixedMode_ && (status.st_mode & 07777) != keptMode_)))
        (void)::fchmod(fd, keptMode_);
    const auto length = static_cast<off_t>(written_);
    if (const std::error_code error = CopyStaged(staged_.Get(), fd, length)) return error;
    if (::ftruncate(fd, length) != 0) return LastSystemError();
    if (::fsync(fd) != 0) return LastSystemError();
    return file_.Close();
}

void SafeFile::DropTemporary() {
    // The thread flushes file_: it stops before file_ closes.
    flushAhead_.reset();
    file_.Close();
    // This save holds the lock of the file at that name: the name is still
    // its own.
    if (!temporary_.empty()) {
        const StopSignalsHeld held;
        ::unlinkat(directory_.Get(), temporary_.c_str(), 0);
        ForgetFreshFile(std::exchange(remembered_, -1));
    }
    temporary_.clear();
    lock_.Close();
}

void SafeFile::Abandon() {
    DropTemporary();
    staged_.Close();
    directory_.Close();
    if (!error_) error_ = SystemError(EBADF);
}

std::error_code WriteFileSafely(std::string path, std::string_view bytes,
                                std::optional<mode_t> mode) {
    SafeFile file(std::move(path), mode);
    file.Append(bytes);
    return file.Commit();
}
