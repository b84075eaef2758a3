#pragma once
// A roster file's records as a run's settings read them: CSV (CsvReader)
// with the settings' delimiter, each cell handed out as UTF-8. Under
// RosterText::Windows1252 a cell holding bytes beyond ASCII is decoded into
// room of the reader's own, and a byte that stands for no character is a
// fault of its record naming the cell; a roster that starts with UTF-8's
// byte-order mark is UTF-8 text whatever the settings say. Under Utf8 the
// cells are the CSV reader's, untouched.
//
//   fd ─▶ CsvReader ─▶ (Windows-1252 ─▶ UTF-8) ─▶ Cells()

#include <functional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "payrun/CsvReader.h"
#include "payrun/RecordSource.h"
#include "payrun/RunSettings.h"

class RosterReader final : public RecordSource {
  public:
    // Reads from `fd`, which stays open; `beforeWaiting` as for CsvReader.
    RosterReader(int fd, std::function<void()> beforeWaiting, const RunSettings& settings);

    Result Next() override;

    const std::vector<std::string_view>& Cells() const override {
        return decoding_ ? cells_ : csv_.Cells();
    }
    long Line() const override { return csv_.Line(); }
    std::error_code ReadError() const override { return csv_.ReadError(); }
    const std::string& Problem() const override {
        return problemColumn_ >= 0 ? problem_ : csv_.Problem();
    }
    int ProblemColumn() const override { return problemColumn_; }

    // Hands each block of the file's bytes to `bytes` as it is read, before
    // any is decoded: a digest of the file as read.
    void SetReadHook(std::function<void(std::string_view bytes)> bytes) {
        csv_.SetReadHook(std::move(bytes));
    }

  private:
    Result Decode();
    Result Undefined(std::size_t column, std::string_view cell, std::size_t at);

    CsvReader csv_;
    bool decoding_;
    bool started_ = false;
    bool headerRead_ = false;
    std::vector<std::string> names_;  // the header's, decoded, for messages
    std::string text_;                // the decoded cells of the record
    std::vector<std::string_view> cells_;
    std::string problem_;
    int problemColumn_ = -1;  // of an undefined byte's cell
};
