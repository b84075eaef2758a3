// Saves killed at random moments, as by a crash or a power cut of the
// process alone: the pay file always holds one whole content, the old or
// the new, and nothing but the one fresh file of a save is ever left beside
// it. QUORVEL_KILLS sets how many saves are killed (200 unless given).

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iterator>
#include <random>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "engine/ValueTable.h"
#include "payfile/PayFileFormat.h"
#include "payfile/PayFileWriter.h"
#include "tests/fixtures/Files.h"
#include "tests/fixtures/ScratchDirectory.h"

namespace {

int KillCount() {
    const char* const given = std::getenv("QUORVEL_KILLS");
    return given != nullptr && std::atoi(given) > 0 ? std::atoi(given) : 200;
}

TEST(PayFileKillTest, KilledSavesLeaveTheOldOrTheNewFileWholeAndNoPile) {
    ScratchDirectory scratch;
    const std::string path = scratch / "week.PT7";
    const std::string fresh = ".week.PT7.quorvel-new";
    TValueTable first;
    TValueTable second;
    std::fill(std::begin(first), std::end(first), 1.5);
    std::fill(std::begin(second), std::end(second), -12345.0625);
    const std::string firstText = ComposePayFile(first);
    const std::string secondText = ComposePayFile(second);
    ASSERT_EQ(WritePayFile(path.c_str(), first), std::error_code());

    // A save takes well under a millisecond to some milliseconds, its flush
    // to the disk included: kills up to 4 ms after the start fall anywhere
    // in the first few saves of each child.
    std::mt19937 random(95);
    std::uniform_int_distribution<int> delay(0, 4000);
    const int kills = KillCount();
    int broken = 0;
    int piled = 0;
    int freshLeft = 0;
    for (int kill = 0; kill < kills; ++kill) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int save = 0;; ++save) WritePayFile(path.c_str(), save % 2 ? first : second);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);

        const std::string content = ReadBytes(path);
        if (content != firstText && content != secondText) ++broken;
        const std::vector<std::string> names = Listing(scratch.Path());
        const bool freshThere = std::find(names.begin(), names.end(), fresh) != names.end();
        if (names.size() != 1u + (freshThere ? 1 : 0)) ++piled;
        if (freshThere) {
            ++freshLeft;
            EXPECT_EQ(Permissions(scratch / fresh), Permissions(path));
        }
    }
    RecordProperty("Kills", kills);
    RecordProperty("FreshFileLeft", freshLeft);
    EXPECT_EQ(broken, 0) << "of " << kills << " kills";
    EXPECT_EQ(piled, 0) << "of " << kills << " kills";
    // Shows that the kills hit saves at work, not only between them.
    EXPECT_GT(freshLeft, 0);

    EXPECT_EQ(WritePayFile(path.c_str(), second), std::error_code());
    EXPECT_EQ(ReadBytes(path), secondText);
    EXPECT_EQ(Listing(scratch.Path()), std::vector<std::string>{"week.PT7"});
}

}  // namespace
