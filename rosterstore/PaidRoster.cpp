#include "rosterstore/PaidRoster.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace {
// A cell's length before its bytes: seven bits a byte, the last byte's top
// bit clear, so that a short cell costs one byte.
void AppendLength(std::string& text, std::size_t length) {
    while (length >= 0x80) {
        text += static_cast<char>(0x80 | (length & 0x7f));
        length >>= 7;
    }
    text += static_cast<char>(length);
}

std::size_t ReadLength(const char*& place) {
    std::size_t length = 0;
    for (int shift = 0;; shift += 7) {
        const auto byte = static_cast<unsigned char>(*place++);
        length |= static_cast<std::size_t>(byte & 0x7f) << shift;
        if (byte < 0x80) return length;
    }
}

void AppendCell(std::string& text, std::string_view cell) {
    AppendLength(text, cell.size());
    text.append(cell);
}

constexpr std::size_t CellsPerMark = 16;
using Mark = std::uint32_t;  // a row is at most a record's bytes

// A row's cells appended after its marks, each mark set as its cell comes.
class MarkedCells {
  public:
    MarkedCells(std::string& text, std::size_t cells, bool counted) : text_(text) {
        const std::size_t marks = cells > 0 ? (cells - 1) / CellsPerMark : 0;
        AppendLength(text_, marks);
        marks_ = text_.size();
        text_.append(marks * sizeof(Mark), '\0');
        if (counted) AppendLength(text_, cells);
        first_ = text_.size();
    }

    void Add(std::string_view cell) {
        if (next_ > 0 && next_ % CellsPerMark == 0) {
            const auto offset = static_cast<Mark>(text_.size() - first_);
            const std::size_t mark = next_ / CellsPerMark - 1;
            std::memcpy(text_.data() + marks_ + mark * sizeof(Mark), &offset, sizeof(Mark));
        }
        ++next_;
        AppendCell(text_, cell);
    }

  private:
    std::string& text_;
    std::size_t marks_ = 0;
    std::size_t first_ = 0;
    std::size_t next_ = 0;
};

// The place of the row's `index`-th cell, whose cells start at `first`
// after the marks at `marks`.
const char* CellPlace(const char* marks, const char* first, std::size_t index) {
    const char* place = first;
    if (index >= CellsPerMark) {
        Mark offset = 0;
        std::memcpy(&offset, marks + (index / CellsPerMark - 1) * sizeof(Mark), sizeof(Mark));
        place += offset;
    }
    for (std::size_t skipped = index % CellsPerMark; skipped > 0; --skipped)
        place += ReadLength(place);
    return place;
}
}  // namespace

PaidRoster::PaidRoster(std::vector<std::string> names, std::vector<RosterColumn> columns,
                       std::vector<std::size_t> writtenInputs, long headerLine)
    : names_(std::move(names)),
      columns_(std::move(columns)),
      inputColumns_(ValueCount, -1),
      writtenInputs_(std::move(writtenInputs)),
      headerLine_(headerLine) {
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        if (columns_[i].Kind == RosterColumn::Carried) carried_.push_back(i);
        if (columns_[i].Kind == RosterColumn::Input)
            inputColumns_[static_cast<std::size_t>(columns_[i].Slot)] = static_cast<int>(i);
    }
}

bool PaidRoster::Paid(RowIndex row) const {
    const auto [first, last] = RowFindings(row);
    for (std::size_t i = first; i < last; ++i)
        if (!findings_[i].Warning) return false;
    return true;
}

std::pair<std::size_t, std::size_t> PaidRoster::RowFindings(RowIndex row) const {
    const std::uint32_t first = Stored(row).FirstFinding;
    if (first == NoFinding) return {0, 0};
    std::size_t last = first;
    while (last < findings_.size() && findings_[last].Row == row) ++last;
    return {first, last};
}

std::string_view PaidRoster::StoredCell(RowIndex row, std::size_t index) const {
    const Block& block = blocks_[row / BlockRows];
    const char* place = block.Text.data() + Stored(row).TextStart;
    const std::size_t marks = ReadLength(place);
    const char* const marked = place;
    place += marks * sizeof(Mark);
    if (!Paid(row) && index >= ReadLength(place)) return {};
    place = CellPlace(marked, place, index);
    const std::size_t length = ReadLength(place);
    return {place, length};
}

std::string_view PaidRoster::CarriedCell(RowIndex row, std::size_t carried) const {
    return StoredCell(row, Paid(row) ? carried : carried_[carried]);
}

std::string_view PaidRoster::Comment(RowIndex row) const {
    return Paid(row) ? StoredCell(row, carried_.size() + writtenInputs_.size())
                     : std::string_view();
}

std::string_view PaidRoster::UnpaidCell(RowIndex row, std::size_t column) const {
    return StoredCell(row, column);
}

std::size_t PaidRoster::UnpaidCellCount(RowIndex row) const {
    const char* place = blocks_[row / BlockRows].Text.data() + Stored(row).TextStart;
    place += ReadLength(place) * sizeof(Mark);
    return ReadLength(place);
}

std::size_t PaidRoster::BytesHeld() const {
    std::size_t bytes =
        blocks_.capacity() * sizeof(Block) + findings_.capacity() * sizeof(RosterFinding);
    for (const Block& block : blocks_)
        bytes += block.Rows.capacity() * sizeof(StoredRow) + block.Text.capacity();
    for (const RosterFinding& finding : findings_) bytes += finding.What.capacity();
    return bytes;
}

PaidRoster::Block& PaidRoster::NewRow(long line, const TValueTable& values) {
    if (rows_ % BlockRows == 0) {
        if (!blocks_.empty()) blocks_.back().Text.shrink_to_fit();
        blocks_.emplace_back();
        blocks_.back().Rows.reserve(BlockRows);
    }
    Block& block = blocks_.back();
    block.Rows.push_back({values, line, static_cast<std::uint32_t>(block.Text.size()), NoFinding});
    ++rows_;
    return block;
}

void PaidRoster::AddPaidRow(long line, const TValueTable& values,
                            const std::vector<std::string_view>& cells, std::string_view comment) {
    Block& block = NewRow(line, values);
    MarkedCells stored(block.Text, carried_.size() + writtenInputs_.size() + 1, false);
    for (const std::size_t column : carried_) stored.Add(cells[column]);
    for (const std::size_t column : writtenInputs_) stored.Add(cells[column]);
    stored.Add(comment);
}

void PaidRoster::AddUnpaidRow(long line, const std::vector<std::string_view>& cells) {
    Block& block = NewRow(line, TValueTable{});
    MarkedCells stored(block.Text, cells.size(), true);
    for (const std::string_view cell : cells) stored.Add(cell);
}

void PaidRoster::AddFinding(RosterFinding finding) {
    if (!finding.Warning) ++problems_;
    if (finding.Row != RosterFinding::NoRow) {
        std::uint32_t& first =
            blocks_[finding.Row / BlockRows].Rows[finding.Row % BlockRows].FirstFinding;
        if (first == NoFinding) first = static_cast<std::uint32_t>(findings_.size());
    }
    findings_.push_back(std::move(finding));
}

RowIndex PaidRoster::RowAt(long line) const {
    RowIndex low = 0;
    RowIndex high = rows_;
    while (low < high) {
        const RowIndex middle = low + (high - low) / 2;
        if (Line(middle) < line)
            low = middle + 1;
        else
            high = middle;
    }
    return low < rows_ && Line(low) == line ? low : RosterFinding::NoRow;
}

void PaidRoster::Finish() {
    if (!blocks_.empty()) blocks_.back().Text.shrink_to_fit();
    std::stable_sort(findings_.begin(), findings_.end(),
                     [](const RosterFinding& a, const RosterFinding& b) { return a.Row < b.Row; });
    for (Block& block : blocks_)
        for (StoredRow& row : block.Rows) row.FirstFinding = NoFinding;
    for (std::size_t i = 0; i < findings_.size(); ++i) {
        const RowIndex row = findings_[i].Row;
        if (row == RosterFinding::NoRow) break;
        std::uint32_t& first = blocks_[row / BlockRows].Rows[row % BlockRows].FirstFinding;
        if (first == NoFinding) first = static_cast<std::uint32_t>(i);
    }
}
