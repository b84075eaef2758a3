// A roster's run choices are kept under the file itself: found again by any
// name that leads to it, and apart from another roster's.

#include <QFile>
#include <QSettings>

#include "PayRunFixture.h"
#include "payrunwindow/StoredRunChoices.h"

namespace {
using StoredRunChoicesTest = PayRunFixture;

const TDate Today{22, 12, 2026};

TEST_F(StoredRunChoicesTest, ChoicesComeBackWholeByAnotherNameOfTheSameFile) {
    const QString roster = WriteFile("week 51/roster.csv", "Name\n");
    ASSERT_TRUE(QFile::link(roster, PathOf("latest.csv")));
    {
        QSettings settings;
        SaveRunChoices(settings, roster, SampleRunChoices());
    }
    QSettings settings;
    ExpectSameChoices(LoadRunChoices(settings, PathOf("latest.csv"), Today), SampleRunChoices());
    ExpectSameChoices(LoadRunChoices(settings, PathOf("week 51/../week 51/roster.csv"), Today),
                      SampleRunChoices());
}

TEST_F(StoredRunChoicesTest, ARosterWithoutChoicesGetsTodayAndNothingElse) {
    QSettings settings;
    SaveRunChoices(settings, WriteFile("other.csv", "Name\n"), SampleRunChoices());
    const RunChoices fresh = LoadRunChoices(settings, WriteFile("new.csv", "Name\n"), Today);
    RunChoices expected;
    expected.PayDate = Today;
    ExpectSameChoices(fresh, expected);
}
}  // namespace
