// The run's journal entry from the register's sums: over many random
// rosters paid by the calculation it balances, credits the register's net
// pay, splits wages by group to gross pay, and leaves Rounding no more than
// the stubs' cuts; and a journal that cannot be written leaves no output.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/Calc.h"
#include "journal/JournalEntry.h"
#include "payrun/PlannedRun.h"
#include "payrun/RunJournal.h"
#include "tests/fixtures/Files.h"
#include "tests/fixtures/ScratchDirectory.h"

namespace {

class RandomWeeks {
  public:
    explicit RandomWeeks(std::uint64_t seed) : random_(seed) {}

    // A week's inputs as a clerk might type them, calculated: now and then
    // a rate of 0, a percent deduction, deductions beyond the pay.
    TValueTable Week() {
        TValueTable week{};
        week[StraightHours] = Quarter(0, 60);
        week[OvertimeHours] = Sometimes(0.4) ? Quarter(0, 20) : 0;
        week[DoubleTimeHours] = std::fmin(week[OvertimeHours], Sometimes(0.2) ? Quarter(0, 4) : 0);
        week[HolidayHours] = Sometimes(0.2) ? Quarter(0, 16) : 0;
        week[HolidayHoursWorked] =
            std::fmin(week[HolidayHours], Sometimes(0.5) ? Quarter(0, 8) : 0);
        week[VacationSickHours] = Sometimes(0.2) ? Quarter(0, 40) : 0;
        week[HourlyRate] = Sometimes(0.1) ? 0 : Uniform(7.25, 95);
        week[ShiftDifferential] = Sometimes(0.3) ? Uniform(0, 15) : 0;
        week[FilingStatus] = Sometimes(0.5) ? 1 : 2;
        week[Allowances] = std::floor(Uniform(0, 11));
        week[NonTaxableDollars] = Sometimes(0.6) ? Cents(0, 80) : 0;
        week[NonTaxablePercent] = Sometimes(0.3) ? Uniform(0, 12) : 0;
        week[StateTaxPercent] = Uniform(0, 8);
        week[LocalTaxPercent] = Sometimes(0.5) ? Uniform(0, 3) : 0;
        week[TaxableDeductions] = Sometimes(0.05) ? Cents(0, 3000) : Cents(0, 40);
        week[OtherPay] = Sometimes(0.1) ? Cents(0, 500) : 0;
        Calc(week);
        return week;
    }

    int Count(int most) { return std::uniform_int_distribution<int>(1, most)(random_); }

    std::string Group() {
        static const char* const Groups[] = {"Shop", "Office", "", "Warehouse"};
        return Groups[std::uniform_int_distribution<int>(0, 3)(random_)];
    }

  private:
    double Uniform(double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(random_);
    }
    bool Sometimes(double chance) { return Uniform(0, 1) < chance; }
    double Quarter(double low, double high) { return std::round(Uniform(low, high) * 4) / 4; }
    double Cents(double low, double high) { return std::round(Uniform(low, high) * 100) / 100; }

    std::mt19937_64 random_;
};

struct Posted {
    std::int64_t Debits = 0;
    std::int64_t Credits = 0;
    std::int64_t Wages = 0;
    std::int64_t NetPay = 0;    // credited, less debited
    std::int64_t Rounding = 0;  // credited, less debited
};

Posted PostedOf(const std::vector<JournalSplit>& entry) {
    Posted posted;
    for (const JournalSplit& split : entry) {
        posted.Debits += split.Debit;
        posted.Credits += split.Credit;
        if (split.Line == JournalLine::Wages) posted.Wages += split.Debit - split.Credit;
        if (split.Line == JournalLine::NetPay) posted.NetPay += split.Credit - split.Debit;
        if (split.Line == JournalLine::Rounding) posted.Rounding += split.Credit - split.Debit;
    }
    return posted;
}

TEST(RunJournal, TenThousandRandomRostersBalanceAndCreditTheRegistersNetPay) {
    RandomWeeks weeks(20261218);
    const std::optional<std::string> dept = "Dept";
    for (int roster = 0; roster < 10000; ++roster) {
        const bool grouped = roster % 2 == 1;
        Register totals(grouped ? std::optional<std::size_t>(0) : std::nullopt);
        DeductionsTaken deductions;
        const int rows = weeks.Count(12);
        for (int row = 0; row < rows; ++row) {
            const TValueTable week = weeks.Week();
            ASSERT_FALSE(totals.AddRow(weeks.Group(), week));
            ASSERT_FALSE(deductions.AddRow(row + 2, week));
        }
        std::vector<JournalSplit> entry;
        ASSERT_TRUE(
            JournalEntryOf(SumsOfRun(totals, deductions, grouped ? dept : std::nullopt), entry));
        const Posted posted = PostedOf(entry);
        const RegisterTotals& run = totals.Total();
        SCOPED_TRACE("roster " + std::to_string(roster));
        ASSERT_EQ(posted.Debits, posted.Credits);
        ASSERT_EQ(posted.NetPay, run.PrintedCents[17]);  // NetPay's place in RegisterSlots
        ASSERT_EQ(posted.Wages, run.PrintedCents[16]);   // GrossPay's
        // Gross pay less its parts is net pay exactly; each of a row's
        // eight printed amounts is cut by less than a cent.
        ASSERT_LE(std::llabs(posted.Rounding), 8LL * rows);
    }
}

TEST(RunJournal, ARowPaidNothingTakesNoDeduction) {
    TValueTable week{};
    week[StraightHours] = 40;
    week[NonTaxableDollars] = 25;
    week[TaxableDeductions] = 15.75;
    Calc(week);
    DeductionsTaken deductions;
    ASSERT_FALSE(deductions.AddRow(2, week));
    EXPECT_EQ(deductions.NonTaxable(), 0);
    EXPECT_EQ(deductions.Taxable(), 0);
}

TEST(RunJournal, TheNonTaxablePercentIsTakenBesidesTheDollars) {
    TValueTable week{};
    week[StraightHours] = 40;
    week[HourlyRate] = 10;
    week[NonTaxableDollars] = 20;
    week[NonTaxablePercent] = 5;
    Calc(week);
    DeductionsTaken deductions;
    ASSERT_FALSE(deductions.AddRow(2, week));
    EXPECT_EQ(deductions.NonTaxable(), 2000 + 2000);  // $20 and 5 % of $400
}

class RunJournalFiles : public ::testing::Test {
  protected:
    RunPlan Plan(const std::string& journal) {
        RunPlan plan;
        const std::string roster = folder_ / "roster.csv";
        WriteBytes(roster,
                   "Id,Dept,StraightHours,HourlyRate,FilingStatus,NonTaxableDollars\n"
                   "1,North,40,12.97,1,25\n"
                   "2,South,38.25,11.333,2,0\n"
                   "3,North,12.5,9.99,2,10\n");
        plan.Source = RosterFile{roster};
        plan.Date = {18, 12, 2026};
        plan.GroupColumn = "Dept";
        plan.Outputs.Results = folder_ / "results.csv";
        plan.Outputs.Register = folder_ / "register.csv";
        JournalOutput& output = plan.Outputs.Journal.emplace();
        output.Path = journal;
        for (std::size_t i = 0; i < output.Accounts.size(); ++i)
            output.Accounts[i] = JournalLineName(static_cast<JournalLine>(i));
        return plan;
    }

    ScratchDirectory folder_;
};

TEST_F(RunJournalFiles, IsWrittenWithTheOtherOutputsWagesSplitByGroup) {
    ASSERT_EQ(RunPlanned(Plan(folder_ / "journal.csv")).Kind, RunOutcome::Done);
    EXPECT_EQ(ReadBytes(folder_ / "journal.csv"),
              "Date,Account,Debit,Credit,Memo\n"
              "2026-12-18,Wages,643.67,,\"Gross pay, Dept North\"\n"
              "2026-12-18,Wages,433.48,,\"Gross pay, Dept South\"\n"
              "2026-12-18,FicaTax,,79.71,FICA tax withheld\n"
              "2026-12-18,IncomeTax,,115.45,Federal income tax withheld\n"
              "2026-12-18,NonTaxableDeductions,,35.00,Non-taxable deductions\n"
              "2026-12-18,NetPay,,846.97,Net pay\n"
              "2026-12-18,Rounding,,0.02,Cents the pay stubs cut\n");
}

TEST_F(RunJournalFiles, OneThatCannotBeWrittenLeavesNoOutput) {
    const std::string missing = folder_ / "missing/journal.csv";
    const RunOutcome outcome = RunPlanned(Plan(missing));
    EXPECT_EQ(outcome.Kind, RunOutcome::OutputFailed);
    EXPECT_EQ(outcome.Output, RunOutputKind::Journal);
    EXPECT_EQ(outcome.Path, missing);
    EXPECT_EQ(Listing(folder_.Path()), std::vector<std::string>{"roster.csv"});
}

TEST_F(RunJournalFiles, MayNotBeAnotherOutput) {
    const RunOutcome outcome = RunPlanned(Plan(folder_ / "register.csv"));
    EXPECT_EQ(outcome.Kind, RunOutcome::FilesClash);
    EXPECT_EQ(Listing(folder_.Path()), std::vector<std::string>{"roster.csv"});
}

}  // namespace
