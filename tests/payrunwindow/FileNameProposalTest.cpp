// The placeholder File › Export One File per Employee… proposes: the key
// column's where the roster has one, never {Id} where it has none.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "payrunwindow/runplans/FileNameProposal.h"

namespace {

struct ProposalCase {
    const char* Name;
    std::vector<std::string> Carried;
    std::optional<std::string> Placeholder;
};

class FileNameProposalTest : public testing::TestWithParam<ProposalCase> {};

TEST_P(FileNameProposalTest, ProposesTheKeyElseTheFirstColumn) {
    EXPECT_EQ(ProposedNamePlaceholder(GetParam().Carried), GetParam().Placeholder);
}

INSTANTIATE_TEST_SUITE_P(
    Rosters, FileNameProposalTest,
    testing::Values(ProposalCase{"Id", {"Name", "Id"}, "{Id}"},
                    ProposalCase{
                        "KeyAsASpreadsheetWritesIt", {"Name", "Employee No."}, "{Employee No.}"},
                    ProposalCase{"FirstKeyOfTwo", {"Name", "EmpId", "Id"}, "{EmpId}"},
                    ProposalCase{"NoKeyColumn", {"Name", "Dept"}, "{Name}"},
                    ProposalCase{"ABraceCannotBeAPlaceholder", {"{Id}", "Name"}, "{Name}"},
                    ProposalCase{"AnEmptyNameCannotEither", {"", "Dept"}, "{Dept}"},
                    ProposalCase{"NoColumnCan", {"}", ""}, std::nullopt},
                    ProposalCase{"NoColumnCarried", {}, std::nullopt}),
    [](const testing::TestParamInfo<ProposalCase>& info) { return info.param.Name; });

}  // namespace
