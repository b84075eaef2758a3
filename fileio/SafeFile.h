#pragma once
// Writing a file so that a failure never costs its old content: the new
// bytes go to a fresh file beside it, which takes the old file's place only
// once every byte is safely on the disk.
//
// A symbolic link keeps pointing at the replaced file. A new file gets 0666
// less the umask, a replaced one keeps its permission bits. A device or pipe
// is written in place, as it has no content to protect and must never be
// renamed over. A directory, and a file that could not be written in place
// (read-only), are refused.

#include <string>
#include <string_view>

#include "fileio/FileDescriptor.h"

// A new content for one file, written piece by piece:
//
//     SafeFile file(path);
//     file.Append(header);
//     file.Append(body);
//     if (const int error = file.Commit()) ...
//
// The first failure is kept: later appends write nothing, and Commit returns
// it and leaves the old file as it was.
class SafeFile {
  public:
    // Prepares the new content of the file at `path`, creating the file if
    // needed. A path that cannot be written (a directory, a read-only file,
    // a missing folder, ...) fails here, before any byte is appended.
    explicit SafeFile(std::string path);
    // Abandons a content that was not committed.
    ~SafeFile();
    SafeFile(const SafeFile&) = delete;
    SafeFile& operator=(const SafeFile&) = delete;

    // 0, or the errno value of the first failure so far.
    int Error() const { return error_; }

    // Adds `bytes` after those appended before. Returns Error().
    int Append(std::string_view bytes);

    // Makes the appended bytes the file's whole content, all or nothing.
    // Returns 0, or the errno value that says why the old content stays. The
    // object takes no more bytes afterwards (EBADF).
    int Commit();

    // Drops the appended bytes: the fresh file is removed and the old one
    // stays as it was. Bytes already written to a device or pipe cannot be
    // taken back.
    void Abandon();

  private:
    int Begin(std::string target);
    int Replace();

    FileDescriptor directory_;
    FileDescriptor file_;
    std::string name_;       // the target's name in directory_
    std::string temporary_;  // the fresh file's name beside it; empty when written in place
    int error_ = 0;
};

// Writes `bytes` as the whole content of the file at `path` through a
// SafeFile. Returns 0, or the errno value that says why the old content stays.
int WriteFileSafely(std::string path, std::string_view bytes);
