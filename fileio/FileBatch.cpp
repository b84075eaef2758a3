#include "fileio/FileBatch.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>

#include "fileio/FreshName.h"
#include "fileio/StaleFreshFiles.h"
#include "fileio/SystemError.h"
#include "fileio/TargetPath.h"
#include "fileio/WriteAll.h"

namespace {
// How often a fresh name is drawn before something else is taken to hold
// them all.
constexpr int FreshAttempts = 100;

constexpr mode_t SetIdBits = S_ISUID | S_ISGID;

std::string Joined(const std::string& directory, const std::string& name) {
    return directory == "/" ? "/" + name : directory + "/" + name;
}
}  // namespace

FileBatch::FileBatch(std::size_t capacity)
    : capacity_(capacity), fresh_(std::make_unique<FreshPath[]>(capacity)), maker_(MakerTag()) {
    freshPaths_.reserve(capacity);
    targets_.reserve(capacity);
    remembered_ = RememberFreshPaths(fresh_.get(), capacity);
}

FileBatch::~FileBatch() { Abandon(); }

std::error_code FileBatch::Add(const std::string& path, std::string_view bytes) {
    if (error_) return error_;
    if (prepared_) return error_ = SystemError(EBADF);
    if (targets_.size() == capacity_) error_ = SystemError(ENOBUFS);
    if (!error_) error_ = Write(path, bytes);
    if (error_) failedPath_ = path;
    return error_;
}

std::error_code FileBatch::FolderOf(const std::string& directory, Folder& folder) {
    const auto known = folders_.find(directory);
    if (known != folders_.end()) {
        folder = known->second;
        return {};
    }
    struct stat status;
    if (::stat(directory.c_str(), &status) != 0) return LastSystemError();
    if (!S_ISDIR(status.st_mode)) return SystemError(ENOTDIR);
    folder = {IsShared(status), status.st_dev};
    FileDescriptor opened(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    const std::error_code openError = opened.IsOpen() ? std::error_code() : LastSystemError();
    if (opened.IsOpen()) RemoveStaleFreshFiles(opened.Get());
    // A folder opened before the first write there, so that syncfs reports
    // every failure of the writes since.
    if (std::find(syncDevices_.begin(), syncDevices_.end(), status.st_dev) == syncDevices_.end()) {
        if (openError) return openError;
        syncDevices_.push_back(status.st_dev);
        syncFiles_.push_back(std::move(opened));
        syncFirstFiles_.push_back(targets_.size());
    }
    folders_.emplace(directory, folder);
    return {};
}

std::error_code FileBatch::Write(const std::string& path, std::string_view bytes) {
    std::string target = path;
    int descriptor = -1;
    if (const std::error_code error = FollowLinks(target, descriptor, blocker_)) return error;
    if (descriptor >= 0) return SystemError(ENOTSUP);
    const Location location = SplitPath(target);
    if (location.Name.empty()) return SystemError(EISDIR);
    Folder folder{};
    if (const std::error_code error = FolderOf(location.Directory, folder)) return error;

    struct stat old;
    const bool exists = ::lstat(target.c_str(), &old) == 0;
    if (!exists && errno != ENOENT) return LastSystemError();
    if (exists && S_ISDIR(old.st_mode)) return SystemError(EISDIR);
    if (exists && !S_ISREG(old.st_mode)) return SystemError(ENOTSUP);
    mode_t mode = 0666;
    if (exists) {
        // As SafeFile has it: only a file that could be written in place
        // may be replaced.
        const FileDescriptor writable(
            ::open(target.c_str(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
        if (!writable.IsOpen()) return LastSystemError();
        mode = old.st_mode & 07777 & ~SetIdBits;
    }

    FileDescriptor fd;
    std::string fresh;
    if (const std::error_code error =
            CreateFresh(location.Directory, location.Name, mode, fd, fresh))
        return error;
    struct stat created;
    std::error_code error;
    if (::fstat(fd.Get(), &created) != 0) error = LastSystemError();
    if (!error && exists && (created.st_uid != old.st_uid || created.st_gid != old.st_gid) &&
        ::fchown(fd.Get(), old.st_uid, old.st_gid) != 0)
        error = LastSystemError();
    // A replaced file's bits are kept, which the umask may have narrowed; a
    // file system that cannot keep them (FAT) refuses this, and the file is
    // written anyway. A new file's are the umask's.
    if (!error && exists && (created.st_mode & 07777) != mode) (void)::fchmod(fd.Get(), mode);
    if (!error) error = WriteAll(fd.Get(), bytes);
    if (!error) error = fd.Close();
    targets_.push_back(std::move(target));
    return error;
}

// The fresh file is in the stop signals' list from the moment it exists.
std::error_code FileBatch::CreateFresh(const std::string& directory, const std::string& name,
                                       mode_t mode, FileDescriptor& fd, std::string& fresh) {
    std::error_code error;
    for (int attempt = 0; attempt < FreshAttempts; ++attempt) {
        std::string tag;
        if (const std::error_code randomError = RandomTag(maker_, tag)) return randomError;
        fresh = Joined(directory, TemporaryName(name, tag));
        const StopSignalsHeld held;
        fd = FileDescriptor(::open(
            fresh.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC | O_CREAT | O_EXCL | O_NOFOLLOW, mode));
        if (!fd.IsOpen()) {
            error = LastSystemError();
            if (errno == EEXIST) continue;
            return error;
        }
        const std::size_t index = freshPaths_.size();
        freshPaths_.push_back(fresh);
        fresh_[index].Path = freshPaths_.back().c_str();
        fresh_[index].Ready.store(true, std::memory_order_release);
        return {};
    }
    blocker_ = {SafeFile::Obstacle::FreshName, fresh, 0};
    return error;
}

std::error_code FileBatch::SyncAll() {
    for (std::size_t i = 0; i < syncFiles_.size(); ++i) {
        if (::syncfs(syncFiles_[i].Get()) == 0) continue;
        const std::error_code error = LastSystemError();
        failedPath_ = targets_[syncFirstFiles_[i]];
        return error;
    }
    return {};
}

std::error_code FileBatch::Prepare() {
    if (error_) return error_;
    if (prepared_) return {};
    error_ = SyncAll();
    prepared_ = !error_;
    return error_;
}

std::error_code FileBatch::Commit() {
    if (!prepared_ && !error_) Prepare();
    if (error_) {
        const std::error_code result = error_;
        Abandon();
        return result;
    }
    for (; committed_ < targets_.size(); ++committed_) {
        const StopSignalsHeld held;
        if (::rename(freshPaths_[committed_].c_str(), targets_[committed_].c_str()) != 0) {
            error_ = LastSystemError();
            failedPath_ = targets_[committed_];
            break;
        }
        fresh_[committed_].Ready.store(false, std::memory_order_release);
    }
    // Makes the renames last; the new contents are complete either way.
    (void)SyncAll();
    const std::error_code result = error_;
    Abandon();
    return result;
}

void FileBatch::Abandon() {
    {
        const StopSignalsHeld held;
        for (std::size_t i = committed_; i < freshPaths_.size(); ++i) {
            if (!fresh_[i].Ready.load(std::memory_order_acquire)) continue;
            ::unlink(freshPaths_[i].c_str());
            fresh_[i].Ready.store(false, std::memory_order_release);
        }
        committed_ = freshPaths_.size();
    }
    ForgetFreshPaths(std::exchange(remembered_, -1));
    if (!error_) error_ = SystemError(EBADF);
}
