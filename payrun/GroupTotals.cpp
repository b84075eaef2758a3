#include "payrun/GroupTotals.h"

#include <algorithm>
#include <cstring>

#include "payrun/PackedTotals.h"

namespace {
// Many packed totals each, few enough that a register of a few groups
// stays small.
constexpr std::size_t BlockBytes = std::size_t{1} << 16;
constexpr std::size_t FirstIndexSlots = 16;

// An index entry: the group's number + 1 in its low bits, the top bits of
// its name's hash above, so that a search compares few names.
constexpr int GroupBits = 40;
constexpr std::uint64_t GroupMask = (std::uint64_t{1} << GroupBits) - 1;

// A group's name, most often a word or two long, hashed a word at a time.
std::uint64_t HashOf(std::string_view name) {
    constexpr std::uint64_t Odd = 0x9E3779B97F4A7C15u;
    std::uint64_t hash = name.size() * Odd;
    for (; name.size() >= sizeof hash; name.remove_prefix(sizeof hash)) {
        std::uint64_t word = 0;
        std::memcpy(&word, name.data(), sizeof word);
        hash = (hash ^ word) * Odd;
        hash ^= hash >> 32;
    }
    std::uint64_t rest = 0;
    for (std::size_t i = 0; i < name.size(); ++i)
        rest |= std::uint64_t{static_cast<unsigned char>(name[i])} << 8 * i;
    hash = (hash ^ rest) * Odd;
    return hash ^ (hash >> 29);
}

std::uint64_t TagOf(std::uint64_t hash) { return hash & ~GroupMask; }
}  // namespace

GroupTotals::GroupTotals() : blockUsed_(BlockBytes), index_(FirstIndexSlots) {}

RegisterTotals& GroupTotals::Open(std::string_view name) {
    if (open_ != NoGroup && NameOf(open_) == name) return Opened();
    if (open_ != NoGroup && open_ >= UnpackedGroups) Pack();
    const std::size_t slot = SlotOf(name);
    if (index_[slot] == 0) {
        Add(name);
        open_ = Count() - 1;
    } else {
        open_ = (index_[slot] & GroupMask) - 1;
    }
    if (open_ >= UnpackedGroups) Unpack(open_, openTotals_);
    return Opened();
}

RegisterTotals GroupTotals::Read(std::size_t index) const {
    RegisterTotals totals;
    if (index < UnpackedGroups)
        totals = unpacked_[index];
    else if (index == open_)
        totals = openTotals_;
    else
        Unpack(index, totals);
    totals.Group.assign(NameOf(index));
    return totals;
}

bool GroupTotals::Has(std::string_view name) const { return index_[SlotOf(name)] != 0; }

std::string_view GroupTotals::NameOf(std::size_t group) const {
    const std::size_t start = group == 0 ? 0 : nameEnds_[group - 1];
    return std::string_view(names_).substr(start, nameEnds_[group] - start);
}

// The slot of the group named `name`, else the empty slot where it would go.
std::size_t GroupTotals::SlotOf(std::string_view name) const {
    const std::uint64_t hash = HashOf(name);
    const std::size_t mask = index_.size() - 1;
    for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
        const std::uint64_t entry = index_[slot];
        if (entry == 0 || (TagOf(entry) == TagOf(hash) && NameOf((entry & GroupMask) - 1) == name))
            return slot;
    }
}

// Kept at most three quarters full, so that a search ends soon.
void GroupTotals::Add(std::string_view name) {
    if ((Count() + 1) * 4 > index_.size() * 3) Grow();
    names_.append(name);
    nameEnds_.push_back(names_.size());
    if (Count() <= UnpackedGroups) unpacked_.emplace_back();
    packed_.push_back(nullptr);
    rooms_.push_back(0);
    index_[SlotOf(name)] = TagOf(HashOf(name)) | Count();
}

void GroupTotals::Grow() {
    std::vector<std::uint64_t> grown(index_.size() * 2);
    const std::size_t mask = grown.size() - 1;
    for (std::size_t group = 0; group < Count(); ++group) {
        const std::uint64_t hash = HashOf(NameOf(group));
        std::size_t slot = hash & mask;
        while (grown[slot] != 0) slot = (slot + 1) & mask;
        grown[slot] = TagOf(hash) | (group + 1);
    }
    index_.swap(grown);
}

// A group's first totals take just their bytes, as most groups of a long
// register get no more rows; totals that outgrow their room move with some
// to spare.
void GroupTotals::Pack() {
    unsigned char bytes[MaxPackedTotals];
    const std::size_t size = PackTotals(openTotals_, bytes);
    if (size > rooms_[open_]) {
        const std::size_t room =
            packed_[open_] == nullptr ? size : std::min(size + size / 2, MaxPackedTotals);
        packed_[open_] = Room(room);
        rooms_[open_] = static_cast<std::uint16_t>(room);
    }
    std::memcpy(packed_[open_], bytes, size);
}

void GroupTotals::Unpack(std::size_t group, RegisterTotals& totals) const {
    if (packed_[group] == nullptr) {
        totals = RegisterTotals();
        return;
    }
    UnpackTotals(packed_[group], totals);
}

unsigned char* GroupTotals::Room(std::size_t bytes) {
    if (BlockBytes - blockUsed_ < bytes) {
        blocks_.emplace_back(new unsigned char[BlockBytes]);
        blockUsed_ = 0;
    }
    unsigned char* const room = blocks_.back().get() + blockUsed_;
    blockUsed_ += bytes;
    return room;
}
