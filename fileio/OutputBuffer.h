#pragma once
// Output gathered in a buffer of fixed size and handed on when it fills: to
// a descriptor (standard output) or to a SafeFile. The first failure is kept
// and later bytes are dropped, so memory stays flat whatever is written.

#include <cstddef>
#include <memory>
#include <string_view>
#include <system_error>

class SafeFile;

class OutputBuffer {
  public:
    // The most bytes one Room call may ask for.
    static constexpr std::size_t Capacity = 1 << 18;

    explicit OutputBuffer(int fd);
    explicit OutputBuffer(SafeFile& file);

    void Append(std::string_view bytes);
    // A place for up to `size` bytes (at most Capacity); Advance to the end
    // of what was written there.
    char* Room(std::size_t size);
    void Advance(char* end) { used_ = static_cast<std::size_t>(end - buffer_.get()); }

    // Hands on every byte held. Returns the first failure, if any.
    std::error_code Flush();
    std::error_code Error() const { return error_; }

  private:
    int fd_ = -1;
    SafeFile* file_ = nullptr;
    std::unique_ptr<char[]> buffer_;
    std::size_t used_ = 0;
    std::error_code error_;
};
