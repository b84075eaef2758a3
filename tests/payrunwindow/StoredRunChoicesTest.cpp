// A roster's run choices are kept under the file itself: found again by any
// name that leads to it, and apart from another roster's.

#include <QFile>
#include <QSettings>

#include "PayRunFixture.h"
#include "payrunwindow/StoredRunChoices.h"

namespace {
using StoredRunChoicesTest = PayRunFixture;

const TDate Today{22, 12, 2026};

RunChoices Sample() {
    RunChoices choices;
    choices.PayDate = TDate{18, 12, 2026};
    choices.Run.Comment = "{Name}, week ending 18 Dec — {{paid}}";
    choices.Run.ColumnMaps = {{"Pay Rate", "HourlyRate"}, {"Overtime", "OvertimeHours"}};
    choices.Run.CarriedColumns = {"State Tax %"};
    choices.GroupColumn = "Department";
    return choices;
}

void ExpectSame(const RunChoices& got, const RunChoices& want) {
    EXPECT_EQ(got.PayDate.Day, want.PayDate.Day);
    EXPECT_EQ(got.PayDate.Month, want.PayDate.Month);
    EXPECT_EQ(got.PayDate.Year, want.PayDate.Year);
    EXPECT_EQ(got.Run.Comment, want.Run.Comment);
    ASSERT_EQ(got.Run.ColumnMaps.size(), want.Run.ColumnMaps.size());
    for (std::size_t i = 0; i < want.Run.ColumnMaps.size(); ++i) {
        EXPECT_EQ(got.Run.ColumnMaps[i].Column, want.Run.ColumnMaps[i].Column);
        EXPECT_EQ(got.Run.ColumnMaps[i].Input, want.Run.ColumnMaps[i].Input);
    }
    EXPECT_EQ(got.Run.CarriedColumns, want.Run.CarriedColumns);
    EXPECT_EQ(got.GroupColumn, want.GroupColumn);
}

TEST_F(StoredRunChoicesTest, ChoicesComeBackWholeByAnotherNameOfTheSameFile) {
    const QString roster = WriteFile("week 51/roster.csv", "Name\n");
    ASSERT_TRUE(QFile::link(roster, PathOf("latest.csv")));
    {
        QSettings settings;
        SaveRunChoices(settings, roster, Sample());
    }
    QSettings settings;
    ExpectSame(LoadRunChoices(settings, PathOf("latest.csv"), Today), Sample());
    ExpectSame(LoadRunChoices(settings, PathOf("week 51/../week 51/roster.csv"), Today), Sample());
}

TEST_F(StoredRunChoicesTest, ARosterWithoutChoicesGetsTodayAndNothingElse) {
    QSettings settings;
    SaveRunChoices(settings, WriteFile("other.csv", "Name\n"), Sample());
    const RunChoices fresh = LoadRunChoices(settings, WriteFile("new.csv", "Name\n"), Today);
    RunChoices expected;
    expected.PayDate = Today;
    ExpectSame(fresh, expected);
}
}  // namespace
