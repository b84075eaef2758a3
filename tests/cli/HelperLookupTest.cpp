// Where the tool finds the helper that draws: beside itself as installed,
// then where it was installed, and a message naming both, and the package
// that holds it, when neither runs.

#include <gmock/gmock.h>

#include <filesystem>

#include "CliFixture.h"

namespace {
TEST_F(CliTest, ACopyWithoutTheHelperNamesEveryPlaceItTried) {
    if (std::filesystem::exists(QUORVEL_HELPER_INSTALLED))
        GTEST_SKIP() << "the helper is installed: the copy would draw";
    const std::filesystem::path copy = scratch_ / "elsewhere" / "quorvel-cli";
    std::filesystem::create_directory(copy.parent_path());
    std::filesystem::copy_file(QUORVEL_CLI, copy);
    const std::string payFile = WriteFile("week.pt7", KWorkedExampleFile);
    const ProcessResult result = RunProcess({copy.string(), "report", payFile});
    EXPECT_EQ(result.ExitStatus, 1);
    EXPECT_EQ(result.Out, "");
    EXPECT_EQ(result.Err, "quorvel-cli: cannot run \"" + copy.parent_path().string() +
                              "/" QUORVEL_HELPER_FROM_BINDIR
                              "\": No such file or "
                              "directory; nor \"" QUORVEL_HELPER_INSTALLED
                              "\": No such file or directory; the package quorvel95 provides it\n");
}
}  // namespace
