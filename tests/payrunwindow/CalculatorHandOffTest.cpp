// Open in Calculator: the name proposed for a row's pay file, the file
// written as quorvel-cli calc writes the row's week, the calculator started
// on it, and the failures named.

#include <gmock/gmock.h>

#include <QFile>
#include <QProcess>
#include <string>
#include <vector>

#include "payrunwindow/commands/CalculatorHandOff.h"
#include "tests/payrunwindow/RosterFile.h"

namespace {

using ::testing::HasSubstr;

class CalculatorHandOffTest : public RosterFileFixture {
  protected:
    PaidRoster Loaded(const QByteArray& text) const {
        RosterLoad load = LoadRosterText(text);
        EXPECT_EQ(load.Kind, RosterLoad::Loaded) << load.Message;
        return *load.Roster;
    }

    // A starter that records what it was asked to start, and answers `starts`.
    ProgramStarter Recording(bool starts) {
        return [this, starts](const QString& program, const QStringList& arguments) {
            started_.push_back(QStringList{program} + arguments);
            return starts;
        };
    }

    std::vector<QStringList> started_;
};

TEST_F(CalculatorHandOffTest, ProposesTheIdThenTheNameThenTheLine) {
    struct Case {
        const char* What;
        QByteArray Roster;
        QString Proposed;
    };
    const Case cases[] = {
        {"Id", "Name,id,StraightHours,HourlyRate\nNg,E-17,40,18\n", "E-17.PT7"},
        {"NameWithoutId", "Name,StraightHours,HourlyRate\nAnn Lee,40,18\n", "Ann Lee.PT7"},
        {"BlankIdFallsToName", "Id,Name,StraightHours,HourlyRate\n ,Ng,40,18\n", "Ng.PT7"},
        {"SlashKeptOutOfFolders", "Id,StraightHours,HourlyRate\n12/3,40,18\n", "12_3.PT7"},
        {"DotsAreNoName", "Id,StraightHours,HourlyRate\n..,40,18\n", "line-2.PT7"},
        {"Neither", "Dept,StraightHours,HourlyRate\n\nShop,40,18\n", "line-3.PT7"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ProposedPayFileName(Loaded(c.Roster), 0), c.Proposed) << c.What;
}

TEST_F(CalculatorHandOffTest, WritesThePayFileCalcWritesAndStartsTheCalculatorOnIt) {
    const PaidRoster roster = Loaded(
        "Id,StraightHours,OvertimeHours,HourlyRate,FilingStatus,Allowances,OtherPay,"
        "DoubleTimeHours\n"
        "1,40,0,10,1,0,0,0\n"
        "2,38.5,6,22.75,2,3,12.5,2\n");
    const QString path = PathOf(QStringLiteral("2.PT7"));
    EXPECT_EQ(OpenInCalculator(path, roster.Values(1), QStringLiteral("/opt/q/quorvel95"),
                               Recording(true)),
              QString());
    ASSERT_EQ(started_.size(), 1U);
    EXPECT_EQ(started_[0], (QStringList{QStringLiteral("/opt/q/quorvel95"), path}));

    const QString expected = PathOf(QStringLiteral("calc.PT7"));
    QProcess calc;
    calc.start(QStringLiteral(QUORVEL_CLI),
               {QStringLiteral("calc"), QStringLiteral("StraightHours=38.5"),
                QStringLiteral("OvertimeHours=6"), QStringLiteral("HourlyRate=22.75"),
                QStringLiteral("FilingStatus=2"), QStringLiteral("Allowances=3"),
                QStringLiteral("OtherPay=12.5"), QStringLiteral("DoubleTimeHours=2"),
                QStringLiteral("-o"), expected});
    ASSERT_TRUE(calc.waitForFinished());
    ASSERT_EQ(calc.exitCode(), 0) << calc.readAllStandardError().toStdString();
    QFile written(path);
    QFile calcs(expected);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly) && calcs.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), calcs.readAll());
}

TEST_F(CalculatorHandOffTest, NamesTheFileOrTheProgramThatFailed) {
    const TValueTable values{};
    const QString missingFolder = PathOf(QStringLiteral("gone/1.PT7"));
    EXPECT_THAT(
        OpenInCalculator(missingFolder, values, QStringLiteral("quorvel95"), Recording(true))
            .toStdString(),
        HasSubstr("gone/1.PT7"));
    EXPECT_TRUE(started_.empty());

    const QString path = PathOf(QStringLiteral("1.PT7"));
    EXPECT_THAT(OpenInCalculator(path, values, QStringLiteral("/opt/q/quorvel95"), Recording(false))
                    .toStdString(),
                HasSubstr("/opt/q/quorvel95"));
    EXPECT_THAT(OpenInCalculator(path, values, QString(), Recording(true)).toStdString(),
                HasSubstr("quorvel95"));
    EXPECT_EQ(started_.size(), 1U);
}

TEST_F(CalculatorHandOffTest, FindsTheCalculatorInPathWhenItIsNotBesideThisProgram) {
    const QString folder = PathOf(QStringLiteral("bin"));
    const QString program = WriteFile(QStringLiteral("bin/quorvel95"), "#!/bin/sh\n");
    QFile::setPermissions(program, QFile::ReadOwner | QFile::ExeOwner);
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", folder.toUtf8());
    const QString found = CalculatorProgram();
    qputenv("PATH", PathOf(QStringLiteral("none")).toUtf8());
    const QString none = CalculatorProgram();
    qputenv("PATH", path);
    EXPECT_EQ(found, program);
    EXPECT_EQ(none, QString());
}

}  // namespace
