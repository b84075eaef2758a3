// Calc, Pay Calculation: the form is read, the questions are asked (which,
// in which order, prefilled how), the results are shown and the inputs are
// left as typed.

#include <QTest>

#include "MainWindowFixture.h"
#include "app/WindowData.h"
#include "controls/QVWEdit.h"
#include "engine/ValueTable.h"
#include "resources/CommandIds.h"

namespace {
using A = ModalAnswerer;

// Opens the window at width 800 for every test and works the form as a user would: Type enters the
// inputs through key events, and Result reads the text a result box shows.
class PayCalculationTest : public MainWindowFixture {
  protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        OpenWindow(800);
    }

    static void Type(int field, const char* text) {
        // Fields start with text such as "00.00", which already fills the limit of five
        // characters, so without clearing, the typed keys would be refused.
        ptEditBox[field]->clear();
        QTest::keyClicks(ptEditBox[field], text);
    }

    // Takes a slot of the value table, such as NetPay, and subtracts FirstResult to reach the box
    // that shows it.
    QString Result(int slot) const { return window_->ptStaticBox[slot - FirstResult]->text(); }
};

// The texts typed into the two hours fields and the titles of the questions they must bring up, in
// the order asked.
struct QuestionCase {
    const char* Name;
    const char* Overtime;
    const char* Holiday;
    std::vector<QString> Titles;
};

// Other Pay is asked in every case. Nonzero holiday hours add one question and nonzero overtime
// another, holiday first. In the last case "abc" and a space both read as zero, so neither adds
// one.
const QuestionCase QuestionCases[] = {
    {"NoOvertimeNoHolidayAsksOnlyOtherPay", "00.00", "00.00", {"Other Pay"}},
    {"HolidayHoursAskHolidayHoursWorked", "00.00", "8", {"Other Pay", "Holiday Hours"}},
    {"OvertimeAsksDoubleTimeHours", "5", "0", {"Other Pay", "Double Time Hours"}},
    {"BothAskHolidayBeforeDoubleTime",
     "5",
     "8",
     {"Other Pay", "Holiday Hours", "Double Time Hours"}},
    {"AFieldReadAsZeroAsksNothingMore", "abc", " ", {"Other Pay"}},
};

class QuestionTest : public PayCalculationTest,
                     public ::testing::WithParamInterface<QuestionCase> {};

TEST_P(QuestionTest, AsksTheQuestionsTheHoursCallFor) {
    const QuestionCase& c = GetParam();
    Type(OvertimeHours, c.Overtime);
    Type(HolidayHours, c.Holiday);
    // Queues one OK for each expected question before the command runs, since the questions are
    // modal and the command returns only after the last.
    for (std::size_t i = 0; i < c.Titles.size(); ++i) answerer_->Then(A::Click(IDOK));
    window_->EvCommand(CM_CALCULATE, nullptr, 0);
    std::vector<QString> titles;
    for (const SeenModal& seen : SeenSinceOpen()) titles.push_back(seen.Title);
    // Comparing whole lists checks the number of questions and their order at once.
    EXPECT_EQ(titles, c.Titles);
    EXPECT_EQ(answerer_->Unexpected(), 0);
}

// The case names become part of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Hours, QuestionTest, ::testing::ValuesIn(QuestionCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(PayCalculationTest, QuestionsHaveTheirPromptsAndArePrefilledFromTheValueTable) {
    V[OtherPay] = 12.5;
    // Has more decimals than the prefill shows: the text is "399.59", so confirming it cannot give
    // 399.5886 back. For that reason this slot is missing from the checks at the end, while 12.5,
    // shown as "12.50", returns exactly.
    V[HolidayHoursWorked] = 399.5886;
    V[DoubleTimeHours] = 0;
    Type(HourlyRate, "10");  // a zero rate would clear other pay
    Type(OvertimeHours, "5");
    Type(HolidayHours, "8");
    answerer_->Then(A::Click(IDOK)).Then(A::Click(IDOK)).Then(A::Click(IDOK));
    window_->EvCommand(CM_CALCULATE, nullptr, 0);

    const std::vector<SeenModal> asked = SeenSinceOpen();
    ASSERT_EQ(asked.size(), 3u);
    EXPECT_EQ(asked[0].Texts, QStringList{"Other Pay:"});
    EXPECT_EQ(asked[1].Texts, QStringList{"Number of holiday hours worked:"});
    EXPECT_EQ(asked[2].Texts, QStringList{"Number overtime hours counted as double time:"});
    EXPECT_EQ(asked[0].EditText, "12.50");
    EXPECT_EQ(asked[1].EditText, "399.59");
    EXPECT_EQ(asked[2].EditText, "0.00");
    for (const SeenModal& seen : asked) {
        EXPECT_TRUE(seen.EditRightAligned);
        // Six characters are just enough for the prefill "399.59".
        EXPECT_EQ(seen.EditMaxLength, 6);
        EXPECT_TRUE(seen.HasOwner);
    }
    // Confirmed unchanged, the prefill reads back as the value it came from
    // when its text holds all the digits.
    EXPECT_EQ(V[OtherPay], 12.5);
    EXPECT_EQ(V[DoubleTimeHours], 0);
}

TEST_F(PayCalculationTest, WorkedExampleShowsItsResultsAndKeepsTheInputsAsTyped) {
    const std::pair<int, const char*> inputs[] = {
        {StraightHours, "40"},     {OvertimeHours, "5"},   {HolidayHours, "8"},
        {VacationSickHours, "0"},  {HourlyRate, "10"},     {ShiftDifferential, "10"},
        {FilingStatus, "1"},       {Allowances, "1"},      {NonTaxableDollars, "20"},
        {NonTaxablePercent, "5"},  {StateTaxPercent, "5"}, {LocalTaxPercent, "1"},
        {TaxableDeductions, "10"},
    };
    for (const auto& [field, text] : inputs) Type(field, text);
    // The answers follow the order of the questions: other pay 0, holiday hours worked 0, double
    // time hours 1.
    answerer_->Then(A::TypeAndOk("0")).Then(A::TypeAndOk("0")).Then(A::TypeAndOk("1"));
    window_->EvCommand(CM_CALCULATE, nullptr, 0);

    EXPECT_EQ(Result(FicaTax), "43.23");
    EXPECT_EQ(Result(IncomeTax), "75.41");
    EXPECT_EQ(Result(NetPay), "399.58");
    // The gross by hand: 40 x 10 = 400 straight, 4 x 15 + 1 x 20 = 80 overtime, 8 x 10 = 80
    // holiday, 560 together. The shift differential of 10 percent adds 56, which makes 616.
    EXPECT_EQ(Result(GrossPay), "616.00");
    // Five percent of the gross: 616 x 0.05 = 30.80.
    EXPECT_EQ(Result(StateTax), "30.80");
    // The fields must still read "40" and not "40.00": the calculation writes no formatted value
    // back into them.
    for (const auto& [field, text] : inputs) EXPECT_EQ(ptEditBox[field]->text(), text) << field;
}

TEST_F(PayCalculationTest, CancelInAnyQuestionKeepsThatAnswerAndStillCalculates) {
    // All three start nonzero and different, so an answer that was cleared or stored in the wrong
    // slot would show.
    V[OtherPay] = 5;
    V[HolidayHoursWorked] = 2;
    V[DoubleTimeHours] = 1;
    Type(StraightHours, "10");
    Type(OvertimeHours, "2");
    Type(HolidayHours, "4");
    Type(HourlyRate, "10");
    // The second question is left by its close box instead of the Cancel button; both must keep
    // the old value.
    answerer_->Then(A::Click(IDCANCEL)).Then(A::CloseBox()).Then(A::Click(IDCANCEL));
    window_->EvCommand(CM_CALCULATE, nullptr, 0);

    EXPECT_EQ(V[OtherPay], 5);
    EXPECT_EQ(V[HolidayHoursWorked], 2);
    EXPECT_EQ(V[DoubleTimeHours], 1);
    // Amounts below ten are shown with a leading zero.
    EXPECT_EQ(Result(OtherPay), "05.00");
    // 100 straight, 15 + 20 overtime, 2 x 25 + 2 x 10 holiday, 5 other.
    EXPECT_EQ(Result(GrossPay), "210.00");
}

TEST_F(PayCalculationTest, AConfirmedAnswerIsParsedIntoItsSlot) {
    Type(HourlyRate, "10");
    Type(OvertimeHours, "3");
    // The holiday hours keep their initial zero, so only two questions come. Reading "25x" stops
    // at the letter and gives 25.
    answerer_->Then(A::TypeAndOk("25x")).Then(A::TypeAndOk("1234567"));
    window_->EvCommand(CM_CALCULATE, nullptr, 0);
    EXPECT_EQ(V[OtherPay], 25);
    EXPECT_EQ(V[DoubleTimeHours], 123456) << "at most six characters can be typed";
}

TEST_F(PayCalculationTest, TheMenuItemRunsTheCalculation) {
    // One answer is enough: the untouched form has zero overtime and holiday hours, so Other Pay
    // is the only question.
    answerer_->Then(A::Click(IDOK));
    window_->MenuItem(CM_CALCULATE)->trigger();
    ASSERT_EQ(SeenSinceOpen().size(), 1u);
    EXPECT_EQ(SeenSinceOpen()[0].Title, "Other Pay");
}
}  // namespace
