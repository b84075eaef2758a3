#pragma once
// The one writer of a book: an advisory lock (flock) on a file beside it,
// BOOK.lock, which says who holds it as "HOST PID". SQLite's own locks say
// nobody's name, and a book on a shared drive is opened from several hosts.
//
//   BookLock::Take(bookPath) ─▶ held, or the holder's "HOST PID" ─▶ released with the object

#include <string>
#include <system_error>

#include "fileio/FileDescriptor.h"

class BookLock {
  public:
    BookLock() = default;

    // Takes the lock of the book at `bookPath` without waiting. Held() tells
    // whether it was; when another process holds it, Holder() is what that
    // process wrote; Error() when the lock file cannot be used at all.
    static BookLock Take(const std::string& bookPath);

    bool Held() const { return held_; }
    const std::string& Holder() const { return holder_; }
    std::error_code Error() const { return error_; }

  private:
    FileDescriptor fd_;
    bool held_ = false;
    std::string holder_;
    std::error_code error_;
};

// The lock file of the book at `bookPath`.
std::string BookLockPath(const std::string& bookPath);
