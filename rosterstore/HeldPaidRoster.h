#pragma once
// The store's rows handed to a run as a held roster, so that an export pays
// what the window shows rather than what the file holds by then. A paid
// row's cells are given as the run reads them: its carried cells, its
// comment and the input cells its comment is filled from as kept, and every
// other input as the shortest decimal that reads back as its value, so that
// the run pays it to the cent as it paid the file. A row not paid gives its
// cells as written.
//
//   PaidRoster ─▶ HeldPaidRoster ─▶ RunPlan's source ─▶ RunPlanned

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "payrun/HeldRoster.h"
#include "rosterstore/PaidRoster.h"

class HeldPaidRoster final : public HeldRoster {
  public:
    explicit HeldPaidRoster(std::shared_ptr<const PaidRoster> roster);

    const std::vector<std::string>& Names() const override { return roster_->Names(); }
    long HeaderLine() const override { return roster_->HeaderLine(); }
    std::size_t RowCount() const override { return roster_->Rows(); }
    long RowLine(std::size_t row) const override {
        return roster_->Line(static_cast<RowIndex>(row));
    }
    // The cells are valid until the next call: one run reads it at a time.
    void RowCells(std::size_t row, std::vector<std::string_view>& cells) const override;

  private:
    // Where a paid row's cell of each column comes from.
    struct CellSource {
        enum Kind { Carried, Written, Value, Comment, Empty };
        Kind Kind;
        std::size_t Index;  // the carried column's, the written input's, or the value's slot
    };

    void PaidCells(RowIndex row, std::vector<std::string_view>& cells) const;

    std::shared_ptr<const PaidRoster> roster_;
    std::vector<CellSource> sources_;
    mutable std::string numbers_;  // a row's inputs written as numbers
    mutable std::vector<std::size_t> numberEnds_;
};
