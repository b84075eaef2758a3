// The watch on the roster shown: every way a file changes under its name is
// told, a file replaced by a rename is still watched afterwards, other
// files of the folder are not the roster's business, and a watch from the
// roster's load compares the file with what was read.

#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <atomic>
#include <functional>

#include "PayRunFixture.h"
#include "payrunwindow/RosterWatcher.h"
#include "rosterstore/RosterLoad.h"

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
// Watched from the stamp of its load, the file is compared with what was
// read: a change before the watch began is told at once, the same bytes
// saved again are not told.
TEST_F(RosterWatcherTest, FromItsLoadAChangeBeforeTheWatchIsToldAndTheSameBytesAreNot) {
    const QByteArray text = "Name,StraightHours,HourlyRate\nLee,40,20\n";
    const QString roster = WriteFile("roster.csv", text);
    const std::atomic<bool> never(false);
    const RosterLoad load = LoadRoster(QFile::encodeName(roster).toStdString(), {}, {}, never);
    ASSERT_EQ(load.Kind, RosterLoad::Loaded);

    RosterWatcher watcher;
    QSignalSpy changed(&watcher, &RosterWatcher::Changed);
    ReplaceByRename(roster, text);
    WriteInPlace(roster, text);
    watcher.Watch(roster, load.Stamp);
    WriteInPlace(roster, text);
    QTest::qWait(QuietMs);
    EXPECT_EQ(changed.count(), 0);

    WriteInPlace(roster, "Name,StraightHours,HourlyRate\nLee,80,20\n");
    watcher.Watch(roster, load.Stamp);
    EXPECT_EQ(changed.count(), 1);
}

}  // namespace
