// The watch on the roster shown: every way a file changes under its name is
// told, a file replaced by a rename is still watched afterwards, and other
// files of the folder are not the roster's business.

#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <functional>

#include "PayRunFixture.h"
#include "payrunwindow/RosterWatcher.h"

namespace {

// Long enough for inotify's event to reach the loop on a busy machine.
constexpr int EventWaitMs = 5000;
// How long nothing must be told when nothing happened to the roster.
constexpr int QuietMs = 300;

struct ChangeCase {
    const char* Name;
    std::function<void(const QString& path)> Change;
};

class RosterChangeTest : public PayRunFixture, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(RosterChangeTest, IsToldAndTheFileIsStillWatchedAfterwards) {
    const QString roster = WriteFile("roster.csv", "Name,StraightHours,HourlyRate\nLee,40,20\n");
    RosterWatcher watcher;
    watcher.Watch(roster);
    QSignalSpy changed(&watcher, &RosterWatcher::Changed);

    GetParam().Change(roster);
    ASSERT_TRUE(changed.wait(EventWaitMs));

    // The next save in place is told too, whatever file now has the name.
    watcher.Acknowledge();
    changed.clear();
    WriteInPlace(roster, "Name,StraightHours,HourlyRate\nLee,40,20\nKim,38,21\nAl,1,1\n");
    EXPECT_TRUE(changed.wait(EventWaitMs));
}

const ChangeCase ChangeCases[] = {
    {"WrittenInPlace",
     [](const QString& path) { WriteInPlace(path, "Name,StraightHours,HourlyRate\nLee,41,20\n"); }},
    {"ReplacedByRename",
     [](const QString& path) {
         ReplaceByRename(path, "Name,StraightHours,HourlyRate\nLee,40,20\nKim,38,21\n");
     }},
    {"RemovedThenMadeAgain",
     [](const QString& path) {
         ASSERT_TRUE(QFile::remove(path));
         WriteInPlace(path, "Name,StraightHours,HourlyRate\n");
     }},
};

INSTANTIATE_TEST_SUITE_P(Changes, RosterChangeTest, ::testing::ValuesIn(ChangeCases),
                         [](const auto& info) { return std::string(info.param.Name); });

using RosterWatcherTest = PayRunFixture;

TEST_F(RosterWatcherTest, ARosterRemovedIsTold) {
    const QString roster = WriteFile("roster.csv", "Name\n");
    RosterWatcher watcher;
    watcher.Watch(roster);
    QSignalSpy changed(&watcher, &RosterWatcher::Changed);
    ASSERT_TRUE(QFile::remove(roster));
    EXPECT_TRUE(changed.wait(EventWaitMs));
}

TEST_F(RosterWatcherTest, OtherFilesOfTheFolderAndAnUnwatchedRosterAreNotTold) {
    const QString roster = WriteFile("roster.csv", "Name\n");
    const QString other = WriteFile("other.csv", "Name\n");
    RosterWatcher watcher;
    watcher.Watch(roster);
    QSignalSpy changed(&watcher, &RosterWatcher::Changed);
    WriteInPlace(other, "Name\nLee\n");
    ReplaceByRename(other, "Name\nKim\n");
    QTest::qWait(QuietMs);
    EXPECT_EQ(changed.count(), 0);

    watcher.Watch(QString());
    WriteInPlace(roster, "Name\nLee\n");
    QTest::qWait(QuietMs);
    EXPECT_EQ(changed.count(), 0);
}
}  // namespace
