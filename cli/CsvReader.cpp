/*
 * Splits the bytes of a descriptor into CSV records without loading the whole input. Next reads
 * one record: cell by cell, QuotedCell or PlainCell appends the bare text to record_, and ends_
 * notes where each cell stops; the cells are cut from it at the end. Fill refills the input
 * buffer, and a read error looks like the end of input until readError_ is consulted. line_ counts
 * line feeds, those inside quotes too.
 */
#include "cli/CsvReader.h"

#include <unistd.h>

#include <cerrno>
#include <utility>

namespace {
constexpr std::size_t InputChunk = 1 << 16;
}  // namespace

CsvReader::CsvReader(int fd, std::function<void()> beforeWaiting)
    : fd_(fd), beforeWaiting_(std::move(beforeWaiting)), input_(new char[InputChunk]) {}

// Overwrites the buffer, so it may be called only when every byte in it has been taken.
bool CsvReader::Fill() {
    if (atEnd_) return false;
    if (beforeWaiting_) beforeWaiting_();
    ssize_t count;
    do {
        count = ::read(fd_, input_.get(), InputChunk);
    } while (count < 0 && errno == EINTR);
    if (count < 0) readError_ = errno;
    position_ = 0;
    available_ = count > 0 ? static_cast<std::size_t>(count) : 0;
    // An error also ends the input: later calls return false and do not read again.
    atEnd_ = count <= 0;
    return count > 0;
}

CsvReader::Result CsvReader::Fail(std::string problem) {
    problem_ = std::move(problem);
    return Malformed;
}

// After the opening quote, up to and with the closing one.
bool CsvReader::QuotedCell() {
    for (;;) {
        const int c = Peek();
        if (c == EndOfInput) return false;
        ++position_;
        if (c == '"') {
            // Two quotes in a row stand for one: a""b within quotes becomes a"b.
            if (Peek() != '"') return true;
            ++position_;
        } else if (c == '\n') {
            ++line_;
        }
        record_ += static_cast<char>(c);
        if (record_.size() > MaxRecordBytes) return false;
    }
}

// Up to the comma, the line end or the end of input that ends the cell. A
// carriage return before a line feed is taken as part of the line end.
bool CsvReader::PlainCell() {
    for (;;) {
        // The bytes at hand, taken in one piece up to a special one.
        std::size_t stop = position_;
        while (stop < available_) {
            const char c = input_[stop];
            if (c == ',' || c == '\n' || c == '\r' || c == '"') break;
            ++stop;
        }
        record_.append(input_.get() + position_, stop - position_);
        position_ = stop;
        if (record_.size() > MaxRecordBytes) return false;
        const int c = Peek();
        if (c == EndOfInput || c == ',' || c == '\n' || c == '"') return true;
        // An ordinary byte here means that the buffer ran out and was refilled; the cell goes on.
        if (c != '\r') continue;
        ++position_;
        if (Peek() == '\n') return true;
        record_ += '\r';
    }
}

CsvReader::Result CsvReader::Next() {
    if (!started_) {
        started_ = true;
        static constexpr char ByteOrderMark[] = "\xEF\xBB\xBF";
        for (int i = 0; i < 3 && Peek() == static_cast<unsigned char>(ByteOrderMark[i]); ++i)
            ++position_;
    }
    record_.clear();
    ends_.clear();
    cells_.clear();
    // Empty lines hold no record; a carriage return alone starts one.
    for (;;) {
        const int c = Peek();
        if (c == '\r') {
            ++position_;
            if (Peek() != '\n') {
                record_ += '\r';
                break;
            }
        } else if (c == '\n') {
            ++position_;
            ++line_;
        } else {
            break;
        }
    }
    // Taken before the cells are read, since a quoted line break moves line_ on.
    recordLine_ = line_;
    if (record_.empty() && Peek() == EndOfInput) return readError_ ? ReadFailed : End;

    for (;;) {
        // A quote opens a cell only as its first byte, when nothing was added since the last end.
        const bool quoted = record_.size() == (ends_.empty() ? 0 : ends_.back()) && Peek() == '"';
        if (quoted) {
            ++position_;
            if (!QuotedCell()) {
                if (readError_) return ReadFailed;
                if (record_.size() > MaxRecordBytes) return Fail("the row is longer than 1 MiB");
                return Fail("a quoted cell has no closing double quote");
            }
        } else if (!PlainCell()) {
            return Fail("the row is longer than 1 MiB");
        }
        ends_.push_back(record_.size());
        int c = Peek();
        if (quoted && c == '\r') {
            ++position_;
            c = Peek();
            if (c != '\n') return Fail("text after a closing double quote");
        }
        if (c == ',') {
            ++position_;
            // After a comma another cell always follows, if need be an empty one.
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
        // A cell cut short by a read error must not pass as a last line without a line feed.
        if (readError_) return ReadFailed;
        break;
    }
    // For the row ab,"c,d", record_ is "abc,d" and ends_ is 2, 5, 5, which gives ab, then c,d,
    // then an empty cell.
    std::size_t start = 0;
    for (const std::size_t end : ends_) {
        cells_.emplace_back(record_.data() + start, end - start);
        start = end;
    }
    return Record;
}
