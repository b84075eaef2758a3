#pragma once
// Many new files that change together, each written as a SafeFile writes a
// file it replaces (fileio/SafeFile.h): its content goes to a hidden fresh
// file beside it, which takes its place only at Commit, once every file of
// the batch is on the disk; a replaced file keeps its owner, group and
// permission bits (set-ID bits cleared) and a link is followed as SafeFile
// follows it. A stop signal removes every fresh file not yet committed.
//
// Unlike a SafeFile, a file of the batch holds no descriptor while it waits,
// so that thousands fit in a process's limit; and the batch is synced once
// for all its files, one syncfs(2) per file system, before any is committed
// and again after the renames, instead of twice per file. Holding no
// descriptor, a file cannot hold the lock that keeps a fixed fresh name its
// own, so every fresh name ends in a random part and its maker, as in a
// shared folder: a batch killed outright (SIGKILL, a crash) leaves its fresh
// files until a later save or batch into each folder removes them
// (fileio/StaleFreshFiles.h). The ways SafeFile has for the rest are refused: a
// file whose folder cannot be written, or whose owner cannot be kept
// (EACCES, EPERM), and a device, a pipe or a descriptor of the process,
// which would be written before the commit (ENOTSUP); a directory is
// EISDIR, a missing folder ENOENT, none of them created.
//
// Commit renames the files one after the other, while the caller holds the
// stop signals (fileio/StopSignals.h): thousands of renames cannot be one
// step, so a rename that fails (the folder removed meanwhile, say) leaves the
// files before it committed and abandons those after it.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>
#include <unordered_map>
#include <vector>

#include "fileio/FileDescriptor.h"
#include "fileio/SafeFile.h"
#include "fileio/StopSignals.h"

class FileBatch {
  public:
    // Room for `capacity` files.
    explicit FileBatch(std::size_t capacity);
    // Abandons the files not committed.
    ~FileBatch();
    FileBatch(const FileBatch&) = delete;
    FileBatch& operator=(const FileBatch&) = delete;

    // Writes `bytes` as the new content of the file at `path`, short of
    // making it the content. Returns the failure, if any (ENOBUFS past the
    // capacity); after one, the batch takes no more.
    std::error_code Add(const std::string& path, std::string_view bytes);

    // Puts every file added on the disk. Returns the failure, if any.
    std::error_code Prepare();

    // After Prepare: makes each file's new content its own, in the order
    // added. Returns the first failure, after which the rest are abandoned.
    std::error_code Commit();

    // Removes every fresh file not committed; the old files stay as they were.
    void Abandon();

    // After a failure: the file's path (for Prepare, the first file of the
    // file system that failed), and what stopped it when it was not the
    // file itself.
    const std::string& FailedPath() const { return failedPath_; }
    const SafeFile::Obstacle& Blocker() const { return blocker_; }

  private:
    struct Folder {
        bool Shared;
        dev_t Device;
    };

    std::error_code Write(const std::string& path, std::string_view bytes);
    std::error_code FolderOf(const std::string& directory, Folder& folder);
    std::error_code CreateFresh(const std::string& directory, const std::string& name, mode_t mode,
                                FileDescriptor& fd, std::string& fresh);
    std::error_code SyncAll();

    std::size_t capacity_;
    std::unique_ptr<FreshPath[]> fresh_;   // what a stop signal removes
    std::string maker_;                    // this process, in each fresh name
    std::vector<std::string> freshPaths_;  // reserved whole, so that fresh_ may point into it
    std::vector<std::string> targets_;
    std::size_t committed_ = 0;
    int remembered_ = -1;
    std::unordered_map<std::string, Folder> folders_;  // by path
    std::vector<FileDescriptor> syncFiles_;  // one open folder per file system, for syncfs
    std::vector<dev_t> syncDevices_;
    std::vector<std::size_t> syncFirstFiles_;  // the first file added there, to name
    bool prepared_ = false;
    std::error_code error_;
    std::string failedPath_;
    SafeFile::Obstacle blocker_;
};
