// The fresh files a killed save left: a later save into the folder removes
// those that are the user's and whose maker no longer runs, and nothing
// else.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <system_error>
#include <vector>

#include "fileio/FileBatch.h"
#include "fileio/SafeFile.h"
#include "fileio/StaleFreshFiles.h"
#include "tests/fixtures/Files.h"
#include "tests/fixtures/ScratchDirectory.h"

namespace {

namespace fs = std::filesystem;

using Names = std::vector<std::string>;

constexpr uid_t Nobody = 65534;

// "PID-START-NAMESPACE" split at its dashes.
std::vector<std::string> Parts(const std::string& maker) {
    const std::size_t first = maker.find('-');
    const std::size_t second = maker.rfind('-');
    return {maker.substr(0, first), maker.substr(first + 1, second - first - 1),
            maker.substr(second + 1)};
}

std::string FreshName(const std::string& target, const std::string& maker) {
    return "." + target + ".k3Xq9aZr0bWc" + (maker.empty() ? "" : "." + maker) + ".quorvel-new";
}

struct Trigger {
    const char* Name;
    std::function<std::error_code(const fs::path& folder)> Save;
};

class StaleFreshFilesTest : public testing::TestWithParam<Trigger> {
  protected:
    void SetUp() override {
        own_ = MakerTag();
        if (own_.empty()) GTEST_SKIP() << "/proc cannot tell this process's start";
        // A child killed outright while its batch waited for the commit.
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            FileBatch batch(1);
            if (!batch.Add(scratch_ / "killed.PT7", "half a run")) ::raise(SIGKILL);
            ::_exit(1);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));
        dead_ = std::to_string(child) + "-1-" + Parts(own_)[2];
    }

    std::string Make(const std::string& name) {
        WriteBytes(scratch_ / name, "stale");
        return name;
    }

    ScratchDirectory scratch_;
    std::string own_;
    std::string dead_;  // a maker of this namespace that has ended
};

TEST_P(StaleFreshFilesTest, OnlyTheUsersWithAnEndedMakerAreRemoved) {
    const std::vector<std::string> own = Parts(own_);
    ASSERT_EQ(Listing(scratch_.Path()).size(), 1u) << "the killed batch's fresh file";
    Make(FreshName("pid-reused.PT7", own[0] + "-" + own[1] + "0-" + own[2]));
    Make(FreshName("ended.PT7", dead_));
    Names kept{Make(FreshName("running.PT7", own_)),
               Make(FreshName("other-namespace.PT7", Parts(dead_)[0] + "-1-1")),
               Make(FreshName("no-maker.PT7", "")),
               Make(".ended.PT7.k3Xq9.aZr0bWc." + dead_ + ".quorvel-new"),
               Make("ended.PT7.k3Xq9aZr0bWc." + dead_ + ".quorvel-new")};
    kept.push_back(FreshName("folder.PT7", dead_));
    fs::create_directory(scratch_ / kept.back());
    if (::geteuid() == 0) {
        kept.push_back(Make(FreshName("nobodys.PT7", dead_)));
        ASSERT_EQ(::chown((scratch_ / kept.back()).c_str(), Nobody, Nobody), 0);
    }

    ASSERT_EQ(GetParam().Save(scratch_.Path()), std::error_code());
    kept.push_back("week.PT7");
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(Listing(scratch_.Path()), kept);
}

INSTANTIATE_TEST_SUITE_P(
    Saves, StaleFreshFilesTest,
    testing::Values(Trigger{"SafeFile",
                            [](const fs::path& folder) {
                                return WriteFileSafely((folder / "week.PT7").string(), "new");
                            }},
                    Trigger{"FileBatch",
                            [](const fs::path& folder) {
                                FileBatch batch(1);
                                batch.Add((folder / "week.PT7").string(), "new");
                                return batch.Commit();
                            }}),
    [](const testing::TestParamInfo<Trigger>& info) { return info.param.Name; });

}  // namespace
