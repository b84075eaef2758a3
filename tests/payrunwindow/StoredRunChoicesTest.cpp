// A roster's run choices are kept under the file itself, found again by any
// name that leads to it and apart from another roster's, and under its
// header, so that next week's file with the same columns starts with them,
// its pay date a week on and proposed; a roster with neither starts with
// the separator and the key its header suggests.

#include <QFile>
#include <QSettings>

#include "PayRunFixture.h"
#include "payrunwindow/StoredRunChoices.h"

namespace {
using StoredRunChoicesTest = PayRunFixture;

const TDate Today{22, 12, 2026};
const QByteArray Week51 = "Employee ID;Name;Overtime;State Tax %;Pay Rate;Department\n";

TEST_F(StoredRunChoicesTest, ChoicesComeBackWholeByAnotherNameOfTheSameFile) {
    const QString roster = WriteFile("week 51/roster.csv", Week51);
    ASSERT_TRUE(QFile::link(roster, PathOf("latest.csv")));
    {
        QSettings settings;
        SaveRunChoices(settings, roster, EveryRunChoice());
    }
    QSettings settings;
    ExpectSameChoices(LoadRunChoices(settings, PathOf("latest.csv"), Today), EveryRunChoice());
    ExpectSameChoices(LoadRunChoices(settings, PathOf("week 51/../week 51/roster.csv"), Today),
                      EveryRunChoice());
}

// Kept before the window had a separator, a key, totals rows, spreadsheet
// numbers, a text or a proposed date: each is its default.
TEST_F(StoredRunChoicesTest, ChoicesKeptBeforeTheNewSettingsLoadWithTheirDefaults) {
    const QString roster = WriteFile("roster.csv", "Employee ID;Name\n");
    QSettings settings;
    RunChoices old = SampleRunChoices();
    SaveRunChoices(settings, roster, old);
    for (const QString& key : settings.allKeys())
        for (const char* added : {"/Delimiter", "/KeyColumn", "/TotalsRows", "/SpreadsheetNumbers",
                                  "/Text", "/PayDateProposed"})
            if (key.endsWith(QLatin1String(added))) settings.remove(key);
    ExpectSameChoices(LoadRunChoices(settings, roster, Today), old);
}

struct ProposalCase {
    const char* Name;
    QByteArray NextWeek;  // the new file's first line
    RunChoices Proposed;
};

RunChoices Fresh(char separator, const char* key) {
    RunChoices choices;
    choices.PayDate = Today;
    choices.PayDateProposed = true;
    choices.Run.Delimiter = separator;
    choices.Key = key;
    return choices;
}

RunChoices WeekOn() {
    RunChoices choices = EveryRunChoice();
    choices.PayDate = TDate{25, 12, 2026};
    choices.PayDateProposed = true;
    return choices;
}

class ProposalTest : public PayRunFixture, public ::testing::WithParamInterface<ProposalCase> {};

// Week 51's choices confirmed (its date 2026-12-18), then week 52 opened.
TEST_P(ProposalTest, ANewFileStartsFromTheChoicesOfItsHeader) {
    const ProposalCase& c = GetParam();
    QSettings settings;
    RunChoices confirmed = EveryRunChoice();
    confirmed.PayDateProposed = false;
    SaveRunChoices(settings, WriteFile("week51.csv", Week51), confirmed);
    const QString week52 = WriteFile("week52.csv", c.NextWeek + "1001;Lee;2;3%;20;Shop\n");
    EXPECT_FALSE(KeptRunChoices(settings, week52));
    ExpectSameChoices(LoadRunChoices(settings, week52, Today), c.Proposed);
}

const ProposalCase ProposalCases[] = {
    {"SameHeader", Week51, WeekOn()},
    // A spreadsheet's blank rows above its header, as a run skips them.
    {"SameHeaderUnderBlankRows", ";;;;;\n" + Week51, WeekOn()},
    {"SameNamesSplitByCommas",
     "\"Employee ID\",Name,Overtime,\"State Tax %\",Pay Rate,Department\n",
     Fresh(',', "Employee ID")},
    {"AnotherColumn", "Employee ID;Name;Overtime;State Tax %;Pay Rate;Shift\n",
     Fresh(';', "Employee ID")},
    {"TabsAndAnotherKey", "EmpNo\tName\n", Fresh('\t', "EmpNo")},
    {"NoKeyColumn", "Name;Hours\n", Fresh(';', "")},
};

INSTANTIATE_TEST_SUITE_P(Headers, ProposalTest, ::testing::ValuesIn(ProposalCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// A date still proposed is no date the clerk paid: the next week counts
// from the last one confirmed.
TEST_F(StoredRunChoicesTest, TheHeaderKeepsTheLastPayDateConfirmed) {
    QSettings settings;
    RunChoices confirmed = EveryRunChoice();
    confirmed.PayDateProposed = false;
    SaveRunChoices(settings, WriteFile("week51.csv", Week51), confirmed);
    const QString week52 = WriteFile("week52.csv", Week51);
    RunChoices changed = LoadRunChoices(settings, week52, Today);
    changed.Run.Comment = "Week 52";
    SaveRunChoices(settings, week52, changed);

    const RunChoices week53 = LoadRunChoices(settings, WriteFile("week53.csv", Week51), Today);
    EXPECT_EQ(week53.Run.Comment, "Week 52");
    EXPECT_EQ(week53.PayDate.Day, 25);
    EXPECT_TRUE(week53.PayDateProposed);
}

TEST_F(StoredRunChoicesTest, AFileThatCannotBeReadIsProposedTodayAndCommas) {
    QSettings settings;
    ExpectSameChoices(LoadRunChoices(settings, PathOf("missing.csv"), Today), Fresh(',', ""));
}
}  // namespace
