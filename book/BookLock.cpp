#include "book/BookLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <array>
#include <cerrno>

#include "fileio/WriteAll.h"

namespace {
std::string ThisProcess() {
    std::array<char, 256> host{};
    if (gethostname(host.data(), host.size() - 1) != 0) host[0] = '\0';
    return std::string(host.data()) + " " + std::to_string(getpid()) + "\n";
}

std::string ReadHolder(int fd) {
    std::array<char, 512> text{};
    const ssize_t got = pread(fd, text.data(), text.size(), 0);
    std::string holder(text.data(), got > 0 ? static_cast<std::size_t>(got) : 0);
    while (!holder.empty() && holder.back() == '\n') holder.pop_back();
    return holder;
}
}  // namespace

std::string BookLockPath(const std::string& bookPath) { return bookPath + ".lock"; }

BookLock BookLock::Take(const std::string& bookPath) {
    BookLock lock;
    lock.fd_ = FileDescriptor(
        open(BookLockPath(bookPath).c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600));
    if (!lock.fd_.IsOpen()) {
        lock.error_ = LastSystemError();
        return lock;
    }
    if (flock(lock.fd_.Get(), LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK)
            lock.holder_ = ReadHolder(lock.fd_.Get());
        else
            lock.error_ = LastSystemError();
        return lock;
    }
    // Who holds it is told only; a failure to tell it leaves the lock held.
    const std::string me = ThisProcess();
    if (ftruncate(lock.fd_.Get(), 0) == 0) (void)WriteAll(lock.fd_.Get(), me);
    lock.held_ = true;
    return lock;
}
