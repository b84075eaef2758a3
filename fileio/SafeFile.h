#pragma once
// Writing a file so that a failure never costs its old content: the new
// bytes go to a file beside it, which takes the old file's place only once
// every byte is safely on the disk.
//
// That file has one name for each target, hidden and made from the target's
// (".week.PT7.quorvel-new"), so a save that was killed leaves at most that
// one file behind, which the next save of the same file takes over. While a
// save holds it, another save of the same file fails at once (EWOULDBLOCK)
// instead of writing into it. In a folder that others share (sticky, or
// writable by all), where another user could hold that name in the way, the
// name ends in a random part and the process that made it instead
// (".week.PT7.k3Xq9aZr0bWc.4242-981733-4026531836.quorvel-new"), which no
// later save takes over: a save killed there (SIGKILL, a crash) leaves its
// file until a later save into the same folder finds that no process holds
// it any more and removes it (fileio/StaleFreshFiles.h). Either is created
// anew, never through a link, and a stop signal removes it
// (fileio/StopSignals.h).
//
// A symbolic link keeps pointing at the replaced file. In a sticky folder
// that others may write, a link is followed only when it belongs to the user
// saving or to the folder's owner, as the kernel's protected_symlinks has it:
// another user's link there is refused (EACCES), as it could lead anywhere,
// whether it is the target's name or a folder on the way to it.
// A new file gets 0666 less the umask. A replaced file keeps its owner, its
// group and its permission bits, except set-user-ID and set-group-ID, which
// are always cleared; the new content is never readable by more users than
// the final file. A file that cannot be replaced that way, because its
// folder cannot be written or the process may not give the new file the old
// owner or group, is overwritten in place instead: the content is kept in an
// unnamed file meanwhile (in the target's folder where it can be, else in
// $TMPDIR), and copied over the old one only once its new length is
// reserved on the disk, so that a full disk still leaves it whole; where the
// file system cannot reserve, it is refused. A kill during that copy leaves
// the file half old, half new: only this way is not safe against a kill. A
// second save in place of a file being saved in place fails at once too.
//
// A device or pipe is written in place, as it has no content to protect and
// must never be renamed over. A path naming one of the process's own open
// descriptors (/dev/stdout, /dev/fd/3, /proc/self/fd/3) is written through
// that descriptor, after what was already written there. A directory, and a
// file that could not be written in place (read-only), are refused.

#include <sys/types.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "fileio/FileDescriptor.h"

class BackgroundFlush;

// A new content for one file, written piece by piece:
//
//     SafeFile file(path);
//     file.Append(header);
//     file.Append(body);
//     if (const std::error_code error = file.Commit()) ...
//
// The first failure is kept: later appends write nothing, and Commit returns
// it and leaves the old file as it was. Several files that must change
// together are each prepared first, then all committed; what is left for
// Commit after Prepare cannot fail for want of space. A long content is
// flushed to the disk while it is still being appended
// (fileio/BackgroundFlush.h), so that Commit does not wait for all of it at
// once.
class SafeFile {
  public:
    // Prepares the new content of the file at `path`, creating the file if
    // needed. A path that cannot be written (a directory, a read-only file,
    // a missing folder, ...) fails here, before any byte is appended. With a
    // `mode`, the file has those permission bits whatever it had before
    // (less the umask when new), for a content only its owner may read.
    explicit SafeFile(std::string path, std::optional<mode_t> mode = std::nullopt);
    // Abandons a content that was not committed.
    ~SafeFile();
    SafeFile(const SafeFile&) = delete;
    SafeFile& operator=(const SafeFile&) = delete;

    // The first failure so far; none yet when false.
    std::error_code Error() const { return error_; }

    // What stopped the save, when it was not the target itself, so that a
    // message can name it.
    struct Obstacle {
        enum Kind {
            None,
            ForeignLink,  // a link in a shared sticky folder, of `Owner`
            FreshName,    // something else at the fresh file's name
        };
        Kind What = None;
        std::string Path;  // the link, or the fresh file's name, as the path reaches it
        uid_t Owner = 0;
    };
    const Obstacle& Blocker() const { return blocker_; }

    // Adds `bytes` after those appended before. Returns Error().
    std::error_code Append(std::string_view bytes);

    // Puts every appended byte on the disk, or reserves the room for them,
    // short of making them the content. Returns Error().
    std::error_code Prepare();

    // Makes the appended bytes the file's whole content, all or nothing.
    // Returns the failure that says why the old content stays, if any. The
    // object takes no more bytes afterwards (EBADF).
    std::error_code Commit();

    // Drops the appended bytes: the fresh file is removed and the old one
    // stays as it was; the object takes no more (EBADF). Bytes already written to a device, a pipe
    // or a descriptor cannot be taken back.
    void Abandon();

  private:
    enum class Way {
        Replace,  // a fresh file renamed over the target at the end
        InPlace,  // the target overwritten at the end, its length reserved first
        Through,  // a device, a pipe or an open descriptor, written as the bytes come
    };

    std::error_code Begin(std::string target);
    std::error_code BeginReplace(const struct stat* old);
    std::error_code BeginInPlace(FileDescriptor inPlace);
    std::error_code CreateTemporary(mode_t mode);
    std::error_code CreateOnce(const std::string& temporary, mode_t mode, bool& taken);
    std::error_code TakeOverStray(const std::string& temporary);
    std::error_code Replace();
    std::error_code Overwrite();
    void DropTemporary();

    Way way_ = Way::Through;
    FileDescriptor directory_;
    FileDescriptor file_;
    FileDescriptor lock_;    // holds the fresh file's lock while file_ closes
    std::string folder_;     // directory_ as the path reaches it, ending in '/' (or empty)
    std::string name_;       // the target's name in directory_
    std::string temporary_;  // the fresh file's name while this save holds it
    int remembered_ = -1;    // temporary_'s entry in the stop signals' table
    FileDescriptor staged_;  // the content to write in place at Commit
    bool shared_ = false;    // whether others share directory_
    bool prepared_ = false;
    Obstacle blocker_;
    // Why the target is not replaced: the answer where it cannot be reserved.
    std::error_code inPlaceReason_;
    mode_t keptMode_ = 0;              // the target's permission bits, set-ID bits cleared
    std::optional<mode_t> fixedMode_;  // the bits the file gets whatever it had
    size_t written_ = 0;               // bytes appended
    std::unique_ptr<BackgroundFlush> flushAhead_;  // a long fresh file's
    std::error_code error_;
};

// Writes `bytes` as the whole content of the file at `path` through a
// SafeFile. Returns the failure that says why the old content stays, if any.
std::error_code WriteFileSafely(std::string path, std::string_view bytes,
                                std::optional<mode_t> mode = std::nullopt);
