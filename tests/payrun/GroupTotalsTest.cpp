// The groups' totals packed and unpacked: every sum comes back exactly,
// the extremes a total may hold included, and groups reopened in any order,
// as a roster not sorted by its group column reopens them, keep adding up.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "payrun/GroupTotals.h"
#include "payrun/PackedTotals.h"

namespace {
constexpr std::int64_t Most = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t Least = std::numeric_limits<std::int64_t>::min();

struct PackCase {
    const char* Name;
    long Employees;
    std::int64_t Cents;       // in the first, a middle and the last slot
    std::int64_t Millionths;  // likewise
};

class PackedTotalsTest : public ::testing::TestWithParam<PackCase> {};

TEST_P(PackedTotalsTest, UnpackAsPacked) {
    RegisterTotals totals;
    totals.Employees = GetParam().Employees;
    for (const std::size_t slot : {std::size_t{0}, std::size_t{9}, RegisterSlots.size() - 1}) {
        totals.PrintedCents[slot] = GetParam().Cents;
        totals.ExactMillionths[slot] = GetParam().Millionths;
    }
    unsigned char packed[MaxPackedTotals + 1];
    packed[MaxPackedTotals] = 0xA5;
    const std::size_t size = PackTotals(totals, packed);
    EXPECT_LE(size, MaxPackedTotals);
    EXPECT_EQ(packed[MaxPackedTotals], 0xA5);

    RegisterTotals unpacked;
    unpacked.PrintedCents.fill(7);
    unpacked.ExactMillionths.fill(7);
    UnpackTotals(packed, unpacked);
    EXPECT_EQ(unpacked.Employees, totals.Employees);
    EXPECT_EQ(unpacked.PrintedCents, totals.PrintedCents);
    EXPECT_EQ(unpacked.ExactMillionths, totals.ExactMillionths);
}

INSTANTIATE_TEST_SUITE_P(
    Totals, PackedTotalsTest,
    ::testing::Values(PackCase{"Nothing", 0, 0, 0}, PackCase{"AWeeksPay", 1, 81234, 812345678},
                      PackCase{"CentsCutBelowTheMillionths", 3, -1, -15000},
                      PackCase{"OnlyMillionths", 1, 0, 4}, PackCase{"OnlyCents", 1, 4, 0},
                      PackCase{"TheLargestTotals", std::numeric_limits<long>::max(), Most, Most},
                      PackCase{"TheSmallestTotals", 1, Least, Least},
                      PackCase{"SumsAsFarApartAsCanBe", 2, Most, Least}),
    [](const auto& info) { return std::string(info.param.Name); });

// Groups opened in a scattered order, over and over, as a roster sorted by
// anything but its group column opens them: each keeps its own sums, the
// groups keep the order first seen, and growing sums outgrow their room.
TEST(GroupTotals, KeepEachGroupsSumsWhateverTheOrder) {
    constexpr std::size_t Groups = 5000;
    constexpr int Rounds = 4;
    GroupTotals groups;
    std::vector<RegisterTotals> expected(Groups);
    const auto nameOf = [](std::size_t group) { return "G" + std::to_string(group); };
    for (int round = 0; round < Rounds; ++round) {
        for (std::size_t step = 0; step < Groups; ++step) {
            const std::size_t group = step * 7919 % Groups;
            const std::int64_t amount = (static_cast<std::int64_t>(group) + 1) << (round * 12);
            for (RegisterTotals* totals : {&groups.Open(nameOf(group)), &expected[group]}) {
                ++totals->Employees;
                totals->PrintedCents[group % RegisterSlots.size()] += amount;
                totals->ExactMillionths[group % RegisterSlots.size()] -= amount * 9999;
            }
        }
    }
    ASSERT_EQ(groups.Count(), Groups);
    for (std::size_t index = 0; index < Groups; ++index) {
        const std::size_t group = index * 7919 % Groups;
        const RegisterTotals read = groups.Read(index);
        EXPECT_EQ(read.Group, nameOf(group));
        EXPECT_EQ(read.Employees, Rounds);
        EXPECT_EQ(read.PrintedCents, expected[group].PrintedCents) << read.Group;
        EXPECT_EQ(read.ExactMillionths, expected[group].ExactMillionths) << read.Group;
    }
    EXPECT_TRUE(groups.Has("G0"));
    EXPECT_FALSE(groups.Has("G5000"));
    EXPECT_FALSE(groups.Has("G"));
}

// Names are whole bytes: an empty cell, one with a NUL, a long one and
// names a word or two long that differ in their last byte are groups of
// their own, and a name that begins another is not it.
TEST(GroupTotals, TellNamesApartByEveryByte) {
    GroupTotals groups;
    const std::vector<std::string> names{"",
                                         std::string("A\0B", 3),
                                         "A",
                                         std::string(3000, 'x'),
                                         std::string(2999, 'x'),
                                         "Site 001",
                                         "Site 002",
                                         "Site 0010",
                                         "Warehouse North 1",
                                         "Warehouse North 2"};
    for (const std::string& name : names) ++groups.Open(name).Employees;
    ++groups.Open("A").Employees;
    ASSERT_EQ(groups.Count(), names.size());
    for (std::size_t index = 0; index < names.size(); ++index) {
        EXPECT_EQ(groups.Read(index).Group, names[index]);
        EXPECT_EQ(groups.Read(index).Employees, names[index] == "A" ? 2 : 1) << index;
    }
}
}  // namespace
