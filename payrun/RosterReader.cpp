#include "payrun/RosterReader.h"

#include <algorithm>
#include <utility>

#include "payrun/MessageText.h"
#include "payrun/RosterRow.h"
#include "payrun/Windows1252.h"

namespace {
bool IsAscii(std::string_view cell) {
    return std::none_of(cell.begin(), cell.end(),
                        [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

constexpr char HexDigits[] = "0123456789ABCDEF";
}  // namespace

RosterReader::RosterReader(int fd, std::function<void()> beforeWaiting, const RunSettings& settings)
    : csv_(fd, std::move(beforeWaiting), settings.Delimiter),
      decoding_(settings.Text == RosterText::Windows1252) {}

RecordSource::Result RosterReader::Next() {
    const Result result = csv_.Next();
    problemColumn_ = -1;
    if (!started_) {
        started_ = true;
        decoding_ = decoding_ && !csv_.SkippedByteOrderMark();
    }
    if (!decoding_ || result != Record) return result;
    return Decode();
}

// Every cell is decoded into text_, whose room is made first, so that the
// cells' views stay where they point.
RecordSource::Result RosterReader::Decode() {
    const std::vector<std::string_view>& read = csv_.Cells();
    std::size_t room = 0;
    for (const std::string_view cell : read) room += cell.size();
    text_.clear();
    text_.reserve(room * Utf8BytesPerWindows1252Byte);
    cells_.clear();
    for (std::size_t i = 0; i < read.size(); ++i) {
        const std::string_view cell = read[i];
        if (IsAscii(cell)) {
            cells_.push_back(cell);
            continue;
        }
        const std::size_t start = text_.size();
        if (const std::size_t at = AppendWindows1252AsUtf8(text_, cell); at != std::string::npos)
            return Undefined(i, cell, at);
        cells_.emplace_back(text_.data() + start, text_.size() - start);
    }
    if (!headerRead_ && !IsBlankRow(cells_)) {
        headerRead_ = true;
        names_.assign(cells_.begin(), cells_.end());
    }
    return Record;
}

RecordSource::Result RosterReader::Undefined(std::size_t column, std::string_view cell,
                                             std::size_t at) {
    const auto byte = static_cast<unsigned char>(cell[at]);
    const std::string held = ShownCell(cell) + " holds the byte 0x" + HexDigits[byte >> 4] +
                             HexDigits[byte & 0xF] +
                             ", which is no Windows-1252 character; save the roster as CSV UTF-8";
    if (headerRead_ && column < names_.size())
        problem_ = Escaped(names_[column]) + ": " + held;
    else
        problem_ = "the column name " + held;
    problemColumn_ = static_cast<int>(column);
    return Malformed;
}
