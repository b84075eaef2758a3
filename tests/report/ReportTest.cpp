#include <gtest/gtest.h>

#include <string>

#include "engine/ValueTable.h"
#include "report/CommentBuffer.h"
#include "report/Report.h"
#include "surface/RecordingSurface.h"

namespace {

class ReportTest : public testing::Test {
  protected:
    void SetUp() override {
        StoreComment(comment_,
                     "Inventory week: overtime approved by the shift lead, holiday hours paid at "
                     "the straight rate, shift pay per contract. Größere Änderungen folgen.");
    }

    std::string Draw(const TDate& date) const {
        TRecordingDC dc;
        ReportPrint(dc, date, week_, comment_);
        return dc.Listing();
    }

    TValueTable week_ = {
        39.999, 4.5,  8,     0,     0.5,  10, 2, 3,    25, 5,     3.07,         1, 15.5, 12.34,
        4.02,   30.6, 45.67, 19.99, 3.38, 4,  0, 2.74, 12, 42.11, 99.999999999, 7, 6,    500,
    };
    TTransferBuffer comment_{};
};

TEST_F(ReportTest, DrawsTheWholePageInOrder) {
    EXPECT_EQ(Draw({5, 9, 1995}),
              R"(MM_TEXT SaveDC 1
MM_TEXT SetMapMode MM_LOENGLISH
MM_LOENGLISH Rectangle 10 -10 800 -40
MM_LOENGLISH TextOut 20 -15 "Quorvel Report"
MM_LOENGLISH TextOut 675 -15 "05 SEPT 1995 "
MM_LOENGLISH TextOut 20 -50 "    Hours Worked"
MM_LOENGLISH TextOut 20 -70 ""
MM_LOENGLISH TextOut 20 -90 " 1. Straight Hours - 39.99"
MM_LOENGLISH TextOut 20 -110 " 2. Overtime Hours - 4.50"
MM_LOENGLISH TextOut 20 -130 " 3. Holiday Hours - 8.00"
MM_LOENGLISH TextOut 20 -150 " 4. Vacation/Sick Hours - 0.00"
MM_LOENGLISH TextOut 20 -170 ""
MM_LOENGLISH TextOut 20 -190 "    Miscellaneous"
MM_LOENGLISH TextOut 20 -210 ""
MM_LOENGLISH TextOut 20 -230 " 5. Hourly Rate - .50"
MM_LOENGLISH TextOut 20 -250 " 6. Shift Differential (%) - 10.00"
MM_LOENGLISH TextOut 20 -270 " 7. Filing Status [S-1,M-2] - 2"
MM_LOENGLISH TextOut 20 -290 " 8. Allowances Claimed - 3"
MM_LOENGLISH TextOut 20 -310 " 9. Non-Taxable Deductions ($/%) - 25.00 / 5.00"
MM_LOENGLISH TextOut 20 -330 "10. State/Local Tax Percentage - 3.07 / 1.00"
MM_LOENGLISH TextOut 20 -350 "11. Taxable Deductions - 15.50"
MM_LOENGLISH TextOut 500 -50 "   Taxes Paid"
MM_LOENGLISH TextOut 500 -70 ""
MM_LOENGLISH TextOut 500 -90 "12. State Tax - 12.34"
MM_LOENGLISH TextOut 500 -110 "13. Local Tax - 4.02"
MM_LOENGLISH TextOut 500 -130 "14. FICA Tax - 30.60"
MM_LOENGLISH TextOut 500 -150 "15. Income Tax - 45.67"
MM_LOENGLISH TextOut 500 -170 ""
MM_LOENGLISH TextOut 500 -190 "   Compensation"
MM_LOENGLISH TextOut 500 -210 ""
MM_LOENGLISH TextOut 500 -230 "16. Straight Pay - 19.99"
MM_LOENGLISH TextOut 500 -250 "17. Overtime Pay - 3.38"
MM_LOENGLISH TextOut 500 -270 "18. Holiday Pay - 4.00"
MM_LOENGLISH TextOut 500 -290 "19. Sick/Vacation Pay - 0.00"
MM_LOENGLISH TextOut 500 -310 "20. Shift Pay - 2.74"
MM_LOENGLISH TextOut 500 -330 "21. Other Pay -12.00"
MM_LOENGLISH TextOut 500 -350 "22. Gross Pay - 42.11"
MM_LOENGLISH TextOut 500 -370 "23. Net Pay - 100.00"
MM_LOENGLISH TextOut 20 -380 "Comment:"
MM_LOENGLISH Rectangle 10 -405 800 -550
MM_LOENGLISH TextOut 20 -410 "Inventory week: overtime approved by the shift lead, "
MM_LOENGLISH TextOut 20 -430 "holiday hours paid at the straight rate, shift pay per "
MM_LOENGLISH TextOut 20 -450 "contract. Größere Änderungen folgen."
MM_LOENGLISH RestoreDC -1
)");
}

TEST_F(ReportTest, EmptyCommentDrawsOnlyTheFrameAndAnEmptyText) {
    StoreComment(comment_, "");
    const std::string listing = Draw({5, 9, 1995});
    EXPECT_NE(listing.find("Rectangle 10 -405 800 -550\n"
                           "MM_LOENGLISH TextOut 20 -410 \"\"\n"
                           "MM_LOENGLISH RestoreDC -1\n"),
              std::string::npos)
        << listing;
}

TEST_F(ReportTest, WideValuesAreDrawnWhole) {
    week_[NonTaxableDollars] = 1000;
    week_[NonTaxablePercent] = 10;
    week_[StateTaxPercent] = 12345.678;
    week_[LocalTaxPercent] = 99999.99;
    const std::string listing = Draw({5, 9, 1995});
    EXPECT_NE(listing.find("\" 9. Non-Taxable Deductions ($/%) - 1000.00 / 10.00\""),
              std::string::npos);
    EXPECT_NE(listing.find("\"10. State/Local Tax Percentage - 12345.67 / 99999.99\""),
              std::string::npos);
}

TEST_F(ReportTest, ComposesAfreshOnEveryCall) {
    TRecordingDC dc;
    ReportPrint(dc, {5, 9, 1995}, week_, comment_);
    week_[NetPay] = 250;
    StoreComment(comment_, "second band");
    ReportPrint(dc, {5, 9, 1995}, week_, comment_);
    const std::string listing = dc.Listing();
    const std::size_t second = listing.find("SaveDC 2");
    EXPECT_EQ(second, std::string::npos) << "the first call left a state saved";
    const std::size_t secondPage = listing.rfind("SaveDC 1");
    EXPECT_NE(listing.find("\"23. Net Pay - 250.00\"", secondPage), std::string::npos);
    EXPECT_NE(listing.find("TextOut 20 -410 \"second band\"", secondPage), std::string::npos);
    EXPECT_EQ(listing.find("TextOut 20 -430", secondPage), std::string::npos);
}

TEST_F(ReportTest, LeavesTheSurfaceInTheStateItFound) {
    TRecordingDC dc;
    dc.SetMapMode(MM_ISOTROPIC);
    ReportPrint(dc, {5, 9, 1995}, week_, comment_);
    EXPECT_EQ(dc.MapMode(), MM_ISOTROPIC);
    EXPECT_FALSE(dc.RestoreDC(-1));
}

struct DateCase {
    const char* Name;
    TDate Date;
    const char* Text;
};

class ReportDateTest : public testing::TestWithParam<DateCase> {};

TEST_P(ReportDateTest, DayMonthYearAndFinalBlank) {
    EXPECT_EQ(ReportDateText(GetParam().Date), GetParam().Text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReportDateTest,
    testing::Values(DateCase{"SeptemberHasFourLetters", {5, 9, 1995}, "05 SEPT 1995 "},
                    DateCase{"TwoDigitDay", {21, 12, 1995}, "21 DEC 1995 "},
                    DateCase{"FirstOfJanuary", {1, 1, 2000}, "01 JAN 2000 "},
                    DateCase{"TenthNeedsNoZero", {10, 10, 2024}, "10 OCT 2024 "}),
    [](const testing::TestParamInfo<DateCase>& info) { return info.param.Name; });

}  // namespace
