// Moving values between the form and the value table.

#include "MainWindowFixture.h"
#include "app/WindowData.h"
#include "controls/QVWEdit.h"
#include "engine/ValueTable.h"

namespace {
// Option is handed to UpdateScreen; the flags say whether the input fields and the result fields
// are then rewritten from V.
struct ScreenCase {
    int Option;
    bool Inputs;
    bool Results;
};

class UpdateScreenTest : public MainWindowFixture,
                         public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(UpdateScreenTest, RewritesTheFieldsTheOptionNames) {
    const ScreenCase& c = GetParam();
    TQuorvelWindow& window = OpenWindow();
    // With 5 in all these slots, a rewritten field reads \"05.00\", or \"5\" for the allowances,
    // while an untouched one keeps its starting text.
    for (int slot = 0; slot <= LastResult; ++slot) V[slot] = 5;
    window.UpdateScreen(c.Option);
    EXPECT_EQ(ptEditBox[StraightHours]->text(), c.Inputs ? "05.00" : "00.00");
    EXPECT_EQ(ptEditBox[Allowances]->text(), c.Inputs ? "5" : "00   ");
    EXPECT_EQ(ptEditBox[TaxableDeductions]->text(), c.Inputs ? "05.00" : "00.00");
    EXPECT_EQ(window.ptStaticBox[0]->text(), c.Results ? "05.00" : "00.00");
    EXPECT_EQ(window.ptStaticBox[11]->text(), c.Results ? "05.00" : "00.00");
}

// Options 3 and -1 lie outside 0 to 2 and must change nothing.
INSTANTIATE_TEST_SUITE_P(Options, UpdateScreenTest,
                         ::testing::Values(ScreenCase{0, true, false}, ScreenCase{1, false, true},
                                           ScreenCase{2, true, true}, ScreenCase{3, false, false},
                                           ScreenCase{-1, false, false}),
                         [](const auto& info) {
                             const int option = info.param.Option;
                             // Test names may hold no minus sign, so -1 becomes OptionMinus1.
                             return option < 0 ? "OptionMinus" + std::to_string(-option)
                                               : "Option" + std::to_string(option);
                         });

using UpdateVariablesTest = MainWindowFixture;

// \"1234567.9\" is cut to \"1234567\" before it is parsed, so the fraction is lost. \"7 hours\" is
// just seven characters long and gives 7, as parsing ends at the blank; an empty field gives 0.
// The 9 put into V[Allowances] beforehand shows that the 0 found there was really written.
TEST_F(UpdateVariablesTest, ParsesTheFirstSevenCharactersOfEachField) {
    TQuorvelWindow& window = OpenWindow();
    ptEditBox[StraightHours]->SetText("1234567.9");
    ptEditBox[OvertimeHours]->SetText("7 hours");
    ptEditBox[HolidayHours]->SetText("");
    V[Allowances] = 9;
    window.UpdateVariables();
    EXPECT_EQ(V[StraightHours], 1234567);
    EXPECT_EQ(V[OvertimeHours], 7);
    EXPECT_EQ(V[HolidayHours], 0);
    EXPECT_EQ(V[Allowances], 0) << "the initial \"00   \" reads as 0";
}
}  // namespace
