#include "payfile/PayFileReader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "fileio/FileDescriptor.h"
#include "fileio/OpenWithoutBlocking.h"
#include "payfile/LfNumber.h"
#include "payfile/PayFileFormat.h"

namespace {

constexpr int End = -1;

// The white space the C scanner skips before a word or a number.
bool IsWhite(int c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Every character a number can contain, "nan(chars)" included. A number
// ends at the first other character, so the scanner never needs to look
// further than a run of these.
bool MayBeInNumber(int c) {
    return (c >= '0' && c <= '9') || ((c | 0x20) >= 'a' && (c | 0x20) <= 'z') || c == '.' ||
           c == '+' || c == '-' || c == '(' || c == ')' || c == '_';
}

// Reads the file piece by piece, so that opening a large file that is no pay
// file by mistake costs no more than its first bytes.
class Input {
  public:
    explicit Input(int fd) : fd_(fd) {}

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
        bytes_.resize(size + Chunk);
        ssize_t count;
        do {
            count = ::read(fd_, bytes_.data() + size, Chunk);
        } while (count < 0 && errno == EINTR);
        bytes_.resize(size + (count > 0 ? static_cast<size_t>(count) : 0));
        atEnd_ = count <= 0;
        return count > 0;
    }

    int fd_;
    std::string bytes_;
    size_t position_ = 0;
    bool atEnd_ = false;
};

// A directory opens for reading on this system, but it is no file to read.
// Returns 0 or errno.
int OpenForReading(const char* path, FileDescriptor& fd) {
    fd = OpenWithoutBlocking(AT_FDCWD, path, O_RDONLY | O_NOCTTY | O_CLOEXEC);
    if (!fd.IsOpen()) return errno;
    struct stat status;
    if (::fstat(fd.Get(), &status) != 0) return errno;
    return S_ISDIR(status.st_mode) ? EISDIR : 0;
}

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

bool ReadNumber(Input& input, double& value) {
    input.SkipWhite();
    const size_t length = input.RunLength(MayBeInNumber, std::string::npos);
    const char* first = input.Data();
    const char* end = ScanLf(first, first + length, value);
    input.Advance(static_cast<size_t>(end - first));
    return end != first;
}

}  // namespace

PayFileRead ReadPayFile(const char* path, double (&values)[ValueCount]) {
    FileDescriptor fd;
    if (const int error = OpenForReading(path, fd)) return {PayFileRead::CannotOpen, error};
    Input input(fd.Get());
    if (!ReadSignature(input)) return {PayFileRead::NotPayFile, 0};
    for (double& value : values) {
        if (!ReadNumber(input, value)) break;
    }
    return {PayFileRead::Loaded, 0};
}
