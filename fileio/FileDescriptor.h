#pragma once
// An open POSIX file descriptor, closed when it goes out of scope.

#include <unistd.h>

#include <system_error>
#include <utility>

#include "fileio/SystemError.h"

class FileDescriptor {
  public:
    FileDescriptor() = default;
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(FileDescriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    FileDescriptor& operator=(FileDescriptor&& other) noexcept {
        std::swap(fd_, other.fd_);
        return *this;
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() { Close(); }

    bool IsOpen() const { return fd_ >= 0; }
    int Get() const { return fd_; }

    // Closes now and returns the failure of the close, if any: on some file
    // systems a failed write only shows here.
    std::error_code Close() {
        if (fd_ < 0 || ::close(std::exchange(fd_, -1)) == 0) return {};
        return LastSystemError();
    }

  private:
    int fd_ = -1;
};
