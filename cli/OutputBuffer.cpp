/*
 * Collects output in a block of Capacity bytes and hands it on in larger pieces, to a descriptor
 * or to a SafeFile. Append asks Room for space, which flushes when the rest of the block is too
 * small. The first error stays in error_ and later bytes are dropped, so the last Flush reports
 * any failure.
 */
#include "cli/OutputBuffer.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "fileio/SafeFile.h"

namespace {
int WriteAll(int fd, const char* bytes, std::size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, bytes, size);
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return errno;
        // A write that takes nothing would otherwise repeat forever.
        if (written == 0) return EIO;
        bytes += written;
        size -= static_cast<std::size_t>(written);
    }
    return 0;
}
}  // namespace

OutputBuffer::OutputBuffer(int fd) : fd_(fd), buffer_(new char[Capacity]) {}

OutputBuffer::OutputBuffer(SafeFile& file) : file_(&file), buffer_(new char[Capacity]) {}

void OutputBuffer::Append(std::string_view bytes) {
    while (!bytes.empty()) {
        const std::size_t part = bytes.size() < Capacity ? bytes.size() : Capacity;
        char* place = Room(part);
        std::memcpy(place, bytes.data(), part);
        Advance(place + part);
        bytes.remove_prefix(part);
    }
}

// `size` must not exceed Capacity, since a flush frees no more than that.
char* OutputBuffer::Room(std::size_t size) {
    if (Capacity - used_ < size) Flush();
    return buffer_.get() + used_;
}

int OutputBuffer::Flush() {
    if (error_ == 0 && used_ > 0) {
        error_ = file_ ? file_->Append(std::string_view(buffer_.get(), used_))
                       : WriteAll(fd_, buffer_.get(), used_);
    }
    used_ = 0;
    return error_;
}
