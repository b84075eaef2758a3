/*
 * Rebuilds each stored row as a full row of cells. The constructor works out once, for each header
 * column, where a paid row's cell comes from, and PaidCells follows that plan row by row; an
 * unpaid row skips the plan and is handed over cell by cell. The views given out point into the
 * store or into numbers_, which the next paid row overwrites even though the methods are const.
 */
#include "rosterstore/HeldPaidRoster.h"

#include <algorithm>
#include <charconv>
#include <utility>

namespace {
// Longer than any double's shortest form, "-2.2250738585072014e-308".
constexpr std::size_t NumberRoom = 32;

// An absent item gives items.size(), which the constructor tests for.
template <typename Item>
std::size_t IndexOf(const std::vector<Item>& items, const Item& item) {
    return static_cast<std::size_t>(std::find(items.begin(), items.end(), item) - items.begin());
}
}  // namespace

HeldPaidRoster::HeldPaidRoster(std::shared_ptr<const PaidRoster> roster)
    : roster_(std::move(roster)) {
    const std::vector<RosterColumn>& columns = roster_->Columns();
    // Each column pushes exactly one source, so sources_[i] belongs to column i.
    for (std::size_t i = 0; i < columns.size(); ++i) {
        switch (columns[i].Kind) {
            case RosterColumn::Carried:
                // The store numbers carried cells among themselves: with columns 0 and 3 carried,
                // column 3 has index 1.
                sources_.push_back({CellSource::Carried, IndexOf(roster_->CarriedColumns(), i)});
                break;
            case RosterColumn::Input: {
                const std::size_t written = IndexOf(roster_->WrittenInputs(), i);
                if (written < roster_->WrittenInputs().size())
                    sources_.push_back({CellSource::Written, written});
                else
                    sources_.push_back(
                        {CellSource::Value, static_cast<std::size_t>(columns[i].Slot)});
                break;
            }
            case RosterColumn::Comment:
                sources_.push_back({CellSource::Comment, 0});
                break;
            // An unnamed column still takes a place, or the cells after it would shift under the
            // wrong names.
            case RosterColumn::Unnamed:
                sources_.push_back({CellSource::Empty, 0});
                break;
        }
    }
}

void HeldPaidRoster::RowCells(std::size_t row, std::vector<std::string_view>& cells) const {
    const auto index = static_cast<RowIndex>(row);
    if (roster_->Paid(index)) {
        PaidCells(index, cells);
        return;
    }
    // An unpaid row may be shorter or longer than the header, so its own count sets the size.
    cells.resize(roster_->UnpaidCellCount(index));
    for (std::size_t i = 0; i < cells.size(); ++i) cells[i] = roster_->UnpaidCell(index, i);
}

// A paid row's comment is given as its Comment cell: the run takes a cell
// that is not empty as the comment, and fills an empty one's from the same
// cells again.
void HeldPaidRoster::PaidCells(RowIndex row, std::vector<std::string_view>& cells) const {
    numbers_.clear();
    numberEnds_.clear();
    const TValueTable& values = roster_->Values(row);
    // All numbers are written before any view is taken, because growing numbers_ may move its
    // bytes and leave earlier views dangling.
    for (const CellSource& source : sources_) {
        if (source.Kind != CellSource::Value) continue;
        const std::size_t start = numbers_.size();
        numbers_.resize(start + NumberRoom);
        char* const first = numbers_.data() + start;
        const char* const end = std::to_chars(first, first + NumberRoom, values[source.Index]).ptr;
        // The unused room is cut off, so the numbers stand end to end.
        numbers_.resize(start + static_cast<std::size_t>(end - first));
        numberEnds_.push_back(numbers_.size());
    }
    cells.resize(sources_.size());
    std::size_t number = 0;
    for (std::size_t i = 0; i < sources_.size(); ++i) {
        const CellSource& source = sources_[i];
        switch (source.Kind) {
            case CellSource::Carried:
                cells[i] = roster_->CarriedCell(row, source.Index);
                break;
            case CellSource::Written:
                cells[i] = roster_->WrittenInput(row, source.Index);
                break;
            case CellSource::Value: {
                // Inputs 40 and 12.5 make "4012.5" with ends 2 and 6, so the second view starts at
                // 2 and is 4 long.
                const std::size_t start = number == 0 ? 0 : numberEnds_[number - 1];
                cells[i] = std::string_view(numbers_).substr(start, numberEnds_[number] - start);
                ++number;
                break;
            }
            case CellSource::Comment:
                cells[i] = roster_->Comment(row);
                break;
            case CellSource::Empty:
                cells[i] = {};
                break;
        }
    }
}
