#pragma once
// Records of a CSV file as RFC 4180 has them, read as they come: cells
// separated by commas (or another delimiter), records by LF or CRLF, double quotes around a cell
// that holds commas, quotes (doubled) or line breaks. A UTF-8 byte-order mark
// before the first record is skipped, and so are empty lines; a UTF-16 or
// UTF-32 one, or a NUL byte in the first record, is a fault. Memory stays
// that of one record: the cells are read where the input lies.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "payrun/RecordSource.h"

class CsvReader final : public RecordSource {
  public:
    // The longest record taken, so that a file with no line breaks cannot
    // take all memory.
    static constexpr std::size_t MaxRecordBytes = 1 << 20;

    // Reads from `fd`, which stays open, with `delimiter` between cells.
    // `beforeWaiting` runs before each read that may wait for more input.
    CsvReader(int fd, std::function<void()> beforeWaiting, char delimiter = ',');

    // Hands `bytes` every run of bytes as it is read from the descriptor,
    // in order: a digest of what the records were read from.
    void SetReadHook(std::function<void(std::string_view bytes)> bytes) {
        readHook_ = std::move(bytes);
    }

    Result Next() override;

    const std::vector<std::string_view>& Cells() const override { return cells_; }
    long Line() const override { return recordLine_; }
    std::error_code ReadError() const override { return readError_; }
    const std::string& Problem() const override { return problem_; }
    // After the first Next: whether a UTF-8 byte-order mark was skipped.
    bool SkippedByteOrderMark() const { return byteOrderMark_; }

  private:
    static constexpr int EndOfInput = -1;

    struct Span {
        std::size_t Begin;  // from the record's start
        std::size_t End;
    };

    int Peek() {
        if (position_ == available_ && !Fill()) return EndOfInput;
        return static_cast<unsigned char>(input_[position_]);
    }
    bool Fill();
    const char* WideEncoding();
    Result ReadRecord();
    bool PlainLine();
    void SkipEmptyLines();
    bool QuotedCell(Span& cell);
    void PlainCell(Span& cell);
    Result Fail(std::string problem);
    bool EndsPlainCell(char c) const {
        return c == delimiter_ || c == '\n' || c == '\r' || c == '"';
    }

    int fd_;
    char delimiter_;
    std::function<void()> beforeWaiting_;
    std::function<void(std::string_view)> readHook_;
    std::unique_ptr<char[]> input_;
    std::size_t recordStart_ = 0;  // input before it is done with
    std::size_t position_ = 0;
    std::size_t write_ = 0;  // where a quoted cell's next character goes
    std::size_t available_ = 0;
    bool atEnd_ = false;
    bool started_ = false;
    bool tooLong_ = false;
    bool byteOrderMark_ = false;
    std::error_code readError_;
    long line_ = 1;
    long recordLine_ = 0;
    std::vector<Span> spans_;
    std::vector<std::string_view> cells_;
    std::string problem_;
};
