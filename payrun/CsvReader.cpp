#include "payrun/CsvReader.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "fileio/SystemError.h"

namespace {
constexpr std::size_t InputChunk = 1 << 16;
constexpr std::size_t InputCapacity = CsvReader::MaxRecordBytes + InputChunk;
}  // namespace

CsvReader::CsvReader(int fd, std::function<void()> beforeWaiting, char delimiter)
    : fd_(fd),
      delimiter_(delimiter),
      beforeWaiting_(std::move(beforeWaiting)),
      input_(new char[InputCapacity]) {}

// Keeps the record read so far, moved to the front, and reads after it.
bool CsvReader::Fill() {
    if (atEnd_) return false;
    if (recordStart_ > 0) {
        std::memmove(input_.get(), input_.get() + recordStart_, available_ - recordStart_);
        position_ -= recordStart_;
        write_ -= recordStart_;
        available_ -= recordStart_;
        recordStart_ = 0;
    }
    const std::size_t room = InputCapacity - available_;
    if (room == 0) {
        tooLong_ = true;
        return false;
    }
    if (beforeWaiting_) beforeWaiting_();
    ssize_t count;
    do {
        count = ::read(fd_, input_.get() + available_, room < InputChunk ? room : InputChunk);
    } while (count < 0 && errno == EINTR);
    if (count < 0) readError_ = LastSystemError();
    if (count <= 0) {
        atEnd_ = true;
        return false;
    }
    if (readHook_) readHook_({input_.get() + available_, static_cast<std::size_t>(count)});
    available_ += static_cast<std::size_t>(count);
    return true;
}

CsvReader::Result CsvReader::Fail(std::string problem) {
    problem_ = std::move(problem);
    return Malformed;
}

// A lone carriage return is no line end: it starts a record.
void CsvReader::SkipEmptyLines() {
    for (;;) {
        recordStart_ = position_;
        const int c = Peek();
        if (c == '\n') {
            ++position_;
            ++line_;
        } else if (c == '\r') {
            ++position_;
            if (Peek() != '\n') {
                --position_;
                return;
            }
        } else {
            return;
        }
    }
}

// Up to the delimiter, the line end or the end of input that ends the cell; a
// carriage return counts only before a line feed.
void CsvReader::PlainCell(Span& cell) {
    for (;;) {
        const char* const input = input_.get();
        std::size_t at = position_;
        while (at < available_ && !EndsPlainCell(input[at])) ++at;
        position_ = at;
        const int c = Peek();
        if (c == EndOfInput || (c != '\r' && EndsPlainCell(static_cast<char>(c)))) break;
        if (c != '\r') continue;
        if (position_ + 1 == available_) {
            ++position_;
            const bool lineEnd = Peek() == '\n';
            --position_;
            if (lineEnd) break;
        } else if (input_[position_ + 1] == '\n') {
            break;
        }
        ++position_;
    }
    cell.End = position_ - recordStart_;
}

// After the opening quote, up to and with the closing one; the doubled
// quotes are undone in place.
bool CsvReader::QuotedCell(Span& cell) {
    write_ = position_;
    for (;;) {
        const int c = Peek();
        if (c == EndOfInput) return false;
        ++position_;
        if (c == '"') {
            if (Peek() != '"') break;
            ++position_;
        } else if (c == '\n') {
            ++line_;
        }
        input_[write_++] = static_cast<char>(c);
    }
    cell.End = write_ - recordStart_;
    return true;
}

// The common record, split in one pass: a whole line already read, with no
// double quote. A carriage return before its line feed ends it, as
// elsewhere; any other stays in its cell.
bool CsvReader::PlainLine() {
    const char* const start = input_.get() + position_;
    const auto* const lineFeed =
        static_cast<const char*>(std::memchr(start, '\n', available_ - position_));
    if (lineFeed == nullptr) return false;
    const char* const end = lineFeed - (lineFeed > start && lineFeed[-1] == '\r' ? 1 : 0);
    if (std::memchr(start, '"', static_cast<std::size_t>(end - start)) != nullptr) return false;
    const char* cell = start;
    for (;;) {
        const auto* const delimiter = static_cast<const char*>(
            std::memchr(cell, delimiter_, static_cast<std::size_t>(end - cell)));
        const char* const cellEnd = delimiter != nullptr ? delimiter : end;
        cells_.emplace_back(cell, static_cast<std::size_t>(cellEnd - cell));
        if (delimiter == nullptr) break;
        cell = delimiter + 1;
    }
    position_ = static_cast<std::size_t>(lineFeed + 1 - input_.get());
    ++line_;
    return true;
}

// The first bytes, without taking them: a byte-order mark of UTF-16 or
// UTF-32 names the encoding of text that is not UTF-8.
const char* CsvReader::WideEncoding() {
    unsigned char start[4] = {1, 1, 1, 1};
    for (unsigned char& byte : start) {
        if (Peek() == EndOfInput) break;
        byte = static_cast<unsigned char>(input_[position_++]);
    }
    position_ = 0;
    if ((start[0] == 0xFF && start[1] == 0xFE && start[2] == 0 && start[3] == 0) ||
        (start[0] == 0 && start[1] == 0 && start[2] == 0xFE && start[3] == 0xFF))
        return "UTF-32";
    if ((start[0] == 0xFF && start[1] == 0xFE) || (start[0] == 0xFE && start[1] == 0xFF))
        return "UTF-16";
    return nullptr;
}

CsvReader::Result CsvReader::Next() {
    const bool first = !started_;
    if (first) {
        started_ = true;
        if (const char* encoding = WideEncoding()) {
            recordLine_ = line_;
            return Fail(std::string("the roster is ") + encoding +
                        " text; save the roster as CSV UTF-8");
        }
        static constexpr char ByteOrderMark[] = "\xEF\xBB\xBF";
        int matched = 0;
        while (matched < 3 && Peek() == static_cast<unsigned char>(ByteOrderMark[matched])) {
            ++position_;
            ++matched;
        }
        byteOrderMark_ = matched == 3;
    }
    spans_.clear();
    cells_.clear();
    SkipEmptyLines();
    recordLine_ = line_;
    if (Peek() == EndOfInput) return readError_ ? ReadFailed : End;
    const Result result = ReadRecord();
    // Text holds no NUL byte; in the first line they mark UTF-16 text.
    if (first && result != ReadFailed &&
        std::memchr(input_.get() + recordStart_, 0, position_ - recordStart_) != nullptr)
        return Fail(
            "the header holds NUL bytes, as UTF-16 text does; save the roster as CSV UTF-8");
    return result;
}

CsvReader::Result CsvReader::ReadRecord() {
    if (PlainLine()) return Record;

    for (;;) {
        const bool quoted = Peek() == '"';
        if (quoted) ++position_;
        Span cell{position_ - recordStart_, 0};
        if (quoted ? !QuotedCell(cell) : (PlainCell(cell), false)) {
            if (readError_) return ReadFailed;
            return Fail(tooLong_ ? "the row is longer than 1 MiB"
                                 : "a quoted cell has no closing double quote");
        }
        spans_.push_back(cell);
        int c = Peek();
        if (c == '\r') {
            ++position_;
            c = Peek();
            if (c != '\n') return Fail("text after a closing double quote");
        }
        if (c == static_cast<unsigned char>(delimiter_)) {
            ++position_;
            continue;
        }
        if (c == '\n') {
            ++position_;
            ++line_;
        } else if (c == '"') {
            return Fail("a double quote inside a cell that does not start with one");
        } else if (c != EndOfInput) {
            return Fail("text after a closing double quote");
        }
        if (readError_) return ReadFailed;
        if (tooLong_) return Fail("the row is longer than 1 MiB");
        break;
    }
    for (const Span& span : spans_)
        cells_.emplace_back(input_.get() + recordStart_ + span.Begin, span.End - span.Begin);
    return Record;
}
