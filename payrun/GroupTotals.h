#pragma once
// The totals of a register's groups, held compactly: the first groups, all
// of most registers, stay whole, and so does the group rows are being
// added to; every other group's totals are packed (payrun/PackedTotals.h)
// in blocks. The names lie in one text, found through an open-addressing
// index. A million groups take about a hundred bytes each, not a kilobyte.
//
//   Open(name) ─▶ open totals ─▶ packed at the next Open ─▶ Read(index)

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "payrun/RegisterTotals.h"

class GroupTotals {
  public:
    GroupTotals();

    // The totals of the group named `name`, a group of no rows when it is
    // new, to add to until the next Open.
    RegisterTotals& Open(std::string_view name);

    // The groups in the order they were first opened.
    std::size_t Count() const { return nameEnds_.size(); }
    // The totals of the group at `index`, with its name.
    RegisterTotals Read(std::size_t index) const;
    bool Has(std::string_view name) const;

  private:
    static constexpr std::size_t NoGroup = SIZE_MAX;
    // Departments, sites, cost centres: a few dozen groups whose rows come
    // mixed are added to without packing and unpacking at each row.
    static constexpr std::size_t UnpackedGroups = 64;

    RegisterTotals& Opened() { return open_ < UnpackedGroups ? unpacked_[open_] : openTotals_; }

    std::string_view NameOf(std::size_t group) const;
    std::size_t SlotOf(std::string_view name) const;
    void Add(std::string_view name);
    void Grow();
    void Pack();
    void Unpack(std::size_t group, RegisterTotals& totals) const;
    unsigned char* Room(std::size_t bytes);

    std::string names_;                   // every group's name, one after the other
    std::vector<std::size_t> nameEnds_;   // by group
    std::vector<unsigned char*> packed_;  // by group: its packed totals, or none yet
    std::vector<std::uint16_t> rooms_;    // by group: the bytes at packed_
    std::vector<std::unique_ptr<unsigned char[]>> blocks_;
    std::size_t blockUsed_;
    std::vector<std::uint64_t> index_;      // a group's entry, 0 for none; a power of two long
    std::vector<RegisterTotals> unpacked_;  // the first UnpackedGroups groups
    std::size_t open_ = NoGroup;
    RegisterTotals openTotals_;  // the open group's past the first ones
};
