// Which column a window proposes as the employees' key.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "payrun/KeyColumnGuess.h"

namespace {
struct GuessCase {
    const char* Name;
    std::vector<std::string> Header;
    std::optional<std::size_t> Key;
};

class KeyColumnGuessTest : public testing::TestWithParam<GuessCase> {};

TEST_P(KeyColumnGuessTest, ProposesTheKeyColumn) {
    EXPECT_EQ(LikelyKeyColumn(GetParam().Header), GetParam().Key);
}

INSTANTIATE_TEST_SUITE_P(
    Headers, KeyColumnGuessTest,
    testing::Values(GuessCase{"PlainId", {"Name", "Id", "Dept"}, 1},
                    GuessCase{"SpreadsheetWords", {"Employee ID", "Name"}, 0},
                    GuessCase{"UnderscoreAndCase", {"Name", "EMP_NO"}, 1},
                    GuessCase{"EmployeeNumber", {"Name", "Employee Number"}, 1},
                    GuessCase{"FirstOfTwo", {"EmpId", "Id"}, 0},
                    GuessCase{"IdInsideALongerName", {"Name", "Idle Hours", "Paid"}, std::nullopt},
                    GuessCase{"NoKeyColumn", {"Name", "Dept"}, std::nullopt},
                    GuessCase{"EmptyHeader", {}, std::nullopt}),
    [](const testing::TestParamInfo<GuessCase>& info) { return info.param.Name; });
}  // namespace
