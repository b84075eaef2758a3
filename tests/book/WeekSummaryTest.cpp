#include <gtest/gtest.h>

#include <cstdint>
#include <utility>

#include "BookFixture.h"
#include "book/WeekClose.h"
#include "book/WeekMaking.h"
#include "book/WeekSummary.h"
#include "engine/ValueTable.h"
#include "tests/fixtures/Files.h"
#include "text/FixedText.h"

namespace {
std::vector<WeekSummary> Summaries(const Book& book) {
    std::vector<WeekSummary> summaries;
    EXPECT_FALSE(SummarizeWeeks(book, summaries));
    return summaries;
}

TEST_F(BookFixture, WeekSummaryCountsAndSumsPrintedCentsOpenOrClosed) {
    const std::int64_t week = WeekWithHours("2026-12-18", 40);
    const std::vector<WeekSummary> open = Summaries(*book_);
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(open[0].Info.Id, week);
    EXPECT_EQ(open[0].Employees, 3);
    EXPECT_TRUE(open[0].Paid);
    // 40 hours at 24.03, 23.53 and 23.80.
    EXPECT_EQ(open[0].GrossCents, 96120 + 94120 + 95200);
    EXPECT_GT(open[0].NetCents, 0);
    EXPECT_LT(open[0].NetCents, open[0].GrossCents);

    ASSERT_FALSE(CloseWeek(*book_, week, false, "1.1").Error);
    const std::vector<WeekSummary> closed = Summaries(*book_);
    ASSERT_EQ(closed.size(), 1u);
    EXPECT_TRUE(closed[0].Info.Closed);
    EXPECT_EQ(closed[0].Employees, 3);
    EXPECT_EQ(closed[0].GrossCents, open[0].GrossCents);
    EXPECT_EQ(closed[0].NetCents, open[0].NetCents);
}

TEST_F(BookFixture, WeekSummaryListsOffCycleAndUnpayableWeeksInDateOrder) {
    const std::int64_t first = WeekWithHours("2026-12-18", 40);
    ASSERT_FALSE(CloseWeek(*book_, first, false, "1.1").Error);
    const std::int64_t next = WeekWithHours("2026-12-25", 40);
    ASSERT_FALSE(EditWeekInput(*book_, next, "1002", HourlyRate, 1e308));
    WriteBytes(scratch_ / "sheet.csv", "Id,StraightHours\n1001,2.5\n");
    NewWeek correction;
    correction.PayDate = "2026-12-22";
    correction.TimeSheet = scratch_ / "sheet.csv";
    correction.Corrects = first;
    ASSERT_FALSE(MakeWeek(*book_, correction).Error);

    const std::vector<WeekSummary> summaries = Summaries(*book_);
    ASSERT_EQ(summaries.size(), 3u);
    EXPECT_EQ(summaries[1].Info.Corrects, first);
    EXPECT_EQ(summaries[1].Employees, 1);
    // 2.5 hours at 24.03 is 60.075, printed 60.07.
    EXPECT_EQ(summaries[1].GrossCents, 6007);
    EXPECT_EQ(summaries[2].Info.Id, next);
    EXPECT_EQ(summaries[2].Employees, 3);
    EXPECT_FALSE(summaries[2].Paid);
    EXPECT_EQ(summaries[2].GrossCents, 0);
}
TEST(CentsTextTest, PrintsCentsAsTheRegisterDoes) {
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "0.00"},         {5, "0.05"},           {-5, "-0.05"},
        {285440, "2854.40"}, {-123456, "-1234.56"}, {INT64_MIN, "-92233720368547758.08"},
    };
    for (const auto& [cents, text] : cases) EXPECT_EQ(CentsText(cents), text) << cents;
}
}  // namespace
