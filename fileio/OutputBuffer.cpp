/*
 * Collects bytes in one heap block and passes them to a descriptor or a SafeFile when the next
 * piece would not fit.
 */
#include "fileio/OutputBuffer.h"

#include <cstring>

#include "fileio/SafeFile.h"
#include "fileio/WriteAll.h"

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

char* OutputBuffer::Room(std::size_t size) {
    // With 262000 bytes held, 144 are left, so a request for 200 flushes first.
    if (Capacity - used_ < size) Flush();
    return buffer_.get() + used_;
}

std::error_code OutputBuffer::Flush() {
    if (!error_ && used_ > 0) {
        const std::string_view bytes(buffer_.get(), used_);
        error_ = file_ ? file_->Append(bytes) : WriteAll(fd_, bytes);
    }
    // Emptied even after a failure, so Room still finds space.
    used_ = 0;
    return error_;
}
