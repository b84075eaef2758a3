// File › Open Recent's list: newest first, each file once, ten at most, and
// never a file that is gone.

#include <QFile>
#include <QSettings>

#include "PayRunFixture.h"
#include "payrunwindow/RecentRosters.h"

namespace {
using RecentRostersTest = PayRunFixture;

// The third call passes a path that is already in the list. Had it only been added, the list would
// read a, b, a; the expected a, b shows the older entry taken out as the new one goes to the
// front.
TEST_F(RecentRostersTest, ARosterOpenedAgainMovesToTheFrontOnce) {
    QSettings settings;
    const QString a = WriteFile("a.csv", "Name\n");
    const QString b = WriteFile("b.csv", "Name\n");
    RememberRecentRoster(settings, a);
    RememberRecentRoster(settings, b);
    RememberRecentRoster(settings, a);
    EXPECT_EQ(RecentRosters(settings), (QStringList{a, b}));
}

TEST_F(RecentRostersTest, OnlyTheNewestTenAreKept) {
    QSettings settings;
    QStringList opened;
    // Two more files than the list keeps, so week0 and week1 are the ones to fall off.
    for (int i = 0; i < RecentRostersKept + 2; ++i) {
        opened.prepend(WriteFile(QStringLiteral("week%1.csv").arg(i), "Name\n"));
        RememberRecentRoster(settings, opened.first());
    }
    EXPECT_EQ(RecentRosters(settings), opened.mid(0, RecentRostersKept));
}

TEST_F(RecentRostersTest, AFileThatIsGoneIsLeftOutAndForgotten) {
    QSettings settings;
    const QString kept = WriteFile("kept.csv", "Name\n");
    const QString gone = WriteFile("gone.csv", "Name\n");
    RememberRecentRoster(settings, kept);
    RememberRecentRoster(settings, gone);
    ASSERT_TRUE(QFile::remove(gone));
    // This reading has to come before the file is made again: it is what finds gone.csv missing
    // and drops it from the settings.
    EXPECT_EQ(RecentRosters(settings), QStringList{kept});
    // Forgotten, not hidden: the file coming back does not bring it back.
    WriteFile("gone.csv", "Name\n");
    EXPECT_EQ(RecentRosters(settings), QStringList{kept});
}

TEST_F(RecentRostersTest, ClearingForgetsEveryRoster) {
    QSettings settings;
    RememberRecentRoster(settings, WriteFile("a.csv", "Name\n"));
    ForgetRecentRosters(settings);
    EXPECT_TRUE(RecentRosters(settings).isEmpty());
}
}  // namespace
