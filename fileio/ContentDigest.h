#pragma once
// The SHA-256 digest of bytes as they come (libcrypto's), so that a reader
// can tell later whether a file still holds what it read, without keeping
// it.
//
//   Add(bytes) ... Add(bytes) ─▶ Finish() ─▶ Digest

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

using Digest = std::array<unsigned char, 32>;

class ContentDigest {
  public:
    ContentDigest();
    ~ContentDigest();
    ContentDigest(const ContentDigest&) = delete;
    ContentDigest& operator=(const ContentDigest&) = delete;

    void Add(std::string_view bytes);
    // The digest of every byte added; adds no more after it.
    Digest Finish();
    std::size_t BytesAdded() const { return bytes_; }

  private:
    struct Context;
    std::unique_ptr<Context> context_;
    std::size_t bytes_ = 0;
};

// The digest of the file open as `fd` from its start, read with pread so
// that the descriptor's place stays; false when it cannot be read whole.
bool DigestOfFile(int fd, Digest& digest);

// `digest` in lower-case hexadecimal, two digits a byte.
std::string DigestHex(const Digest& digest);
