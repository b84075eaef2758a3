#include "payfile/PayFileReader.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>

#include "fileio/FileDescriptor.h"
#include "fileio/OpenForReading.h"
#include "payfile/LfNumber.h"
#include "payfile/PayFileFormat.h"
#include "text/CharacterClasses.h"

namespace {

// A pay file holds 28 numbers of a few characters each; reading stops here
// so that an endless input (a pipe, a device) costs bounded time.
constexpr size_t ReadLimit = size_t{1} << 20;

// Reads the file piece by piece, so that opening a large file that is no pay
// file by mistake costs no more than its first bytes. The input ends after
// ReadLimit bytes, as if the file ended there.
class Input final : public LfInput {
  public:
    explicit Input(int fd) : fd_(fd) {}

    int Peek() override { return Peek(0); }
    void Take() override { ++position_; }

    // The byte `offset` places after the read position, or End.
    int Peek(size_t offset) {
        while (position_ + offset >= bytes_.size()) {
            if (!ReadMore()) return End;
        }
        return static_cast<unsigned char>(bytes_[position_ + offset]);
    }

    const char* Data() const { return bytes_.data() + position_; }
    void Advance(size_t count) { position_ += count; }

    void SkipWhite() {
        while (IsWhite(Peek(0))) Advance(1);
    }

    // The length of the run from the read position on that satisfies
    // `belongs`, counting at most `limit` bytes.
    template <typename Predicate>
    size_t RunLength(Predicate belongs, size_t limit) {
        size_t length = 0;
        while (length < limit && Peek(length) != End && belongs(Peek(length))) ++length;
        return length;
    }

  private:
    static constexpr size_t Chunk = 4096;

    // A failed read ends the input like the end of the file does.
    bool ReadMore() {
        if (atEnd_) return false;
        bytes_.erase(0, position_);
        position_ = 0;
        const size_t size = bytes_.size();
        const size_t wanted = std::min(Chunk, ReadLimit - total_);
        bytes_.resize(size + wanted);
        ssize_t count;
        do {
            count = ::read(fd_, bytes_.data() + size, wanted);
        } while (count < 0 && errno == EINTR);
        const size_t got = count > 0 ? static_cast<size_t>(count) : 0;
        bytes_.resize(size + got);
        total_ += got;
        atEnd_ = count <= 0 || total_ == ReadLimit;
        return count > 0;
    }

    int fd_;
    std::string bytes_;
    size_t position_ = 0;
    size_t total_ = 0;
    bool atEnd_ = false;
};

// The first word must be the signature exactly; a longer word is recognised
// from its first eight characters.
bool ReadSignature(Input& input) {
    constexpr size_t Length = sizeof PayFileSignature - 1;
    input.SkipWhite();
    const size_t length = input.RunLength([](int c) { return !IsWhite(c); }, Length + 1);
    if (length != Length || std::memcmp(input.Data(), PayFileSignature, Length) != 0) {
        return false;
    }
    input.Advance(Length);
    return true;
}

}  // namespace

PayFileRead ReadPayFile(const char* path, TValueTable& values) {
    FileDescriptor fd;
    if (const std::error_code error = OpenForReading(path, fd))
        return {PayFileRead::CannotOpen, error};
    return ReadPayFileFrom(fd.Get(), values);
}

PayFileRead ReadPayFileFrom(int fd, TValueTable& values) {
    Input input(fd);
    if (!ReadSignature(input)) return {PayFileRead::NotPayFile, {}};
    for (double& value : values) {
        if (!ScanLf(input, value)) break;
    }
    return {PayFileRead::Loaded, {}};
}
