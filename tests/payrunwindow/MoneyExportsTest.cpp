// The bank file, the prenotes and the journal exported from the window's
// settings hold batch's bytes for the same roster, the settings made into
// the config and accounts batch reads from files; the rows the bank file
// leaves out are told, and how many accounts the prenotes test; prenotes
// with nothing to test write nothing; a field the config refuses is named
// by the window's label.

#include <gtest/gtest.h>

#include <QDate>
#include <QDateTime>
#include <QProcess>
#include <QSignalSpy>
#include <QStringList>
#include <QWidget>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "PayRunFixture.h"
#include "payrunwindow/commands/Exports.h"
#include "payrunwindow/runplans/ExportRun.h"
#include "tests/fixtures/ScratchDirectory.h"

namespace {
const std::string KBankWeek = QUORVEL_BANK_WEEK;

std::string ReadAll(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The settings as the clerk would type those of the fixture's files.
RunChoices BankWeekChoices() {
    RunChoices choices;
    choices.PayDate = TDate{18, 12, 2026};
    choices.Key = "Id";
    choices.GroupColumn = "Dept";
    choices.Money.Bank = {"091000019",
                          "First Bank",
                          "1234567890",
                          "Example Widgets Inc",
                          "Example Widgets",
                          "1234567890",
                          "09100001",
                          "PAYROLL",
                          "crlf"};
    choices.Money.Accounts = {"Expenses:Payroll:Wages",
                              "Liabilities:Payroll:FICA",
                              "Liabilities:Payroll:Federal Income Tax",
                              "Liabilities:Payroll:State Tax",
                              "Liabilities:Payroll:Local Tax",
                              "Liabilities:Payroll:Deductions, non-taxable",
                              "Liabilities:Payroll:Deductions",
                              "Liabilities:Payroll:Net Pay",
                              "Expenses:Payroll:Rounding"};
    return choices;
}

class MoneyExports : public PayRunFixture {
  protected:
    ExportOutcome Export(ExportKind kind, const RunChoices& choices, const std::string& target,
                         const std::string& roster = KBankWeek + "/roster.csv") {
        ExportRequest request{kind, roster, scratch_ / target, choices};
        request.Created = {{2026, 12, 14}, 9, 5};
        const std::atomic<bool> cancelled{false};
        return RunExport(request, cancelled, {[](long) {}});
    }

    void Batch(const QStringList& more) {
        QStringList arguments{"batch",  QString::fromStdString(KBankWeek + "/roster.csv"),
                              "--key",  "Id",
                              "--date", "2026-12-18",
                              "-o",     QString::fromStdString(scratch_ / "results.csv")};
        arguments << more;
        QProcess batch;
        batch.start(QStringLiteral(QUORVEL_CLI), arguments);
        ASSERT_TRUE(batch.waitForFinished());
        ASSERT_EQ(batch.exitCode(), 0) << batch.readAllStandardError().toStdString();
    }

    ScratchDirectory scratch_;
};

TEST_F(MoneyExports, BankFileIsBatchsAndTellsTheRowsLeftOut) {
    const ExportOutcome exported = Export(ExportKind::BankFile, BankWeekChoices(), "window.ach");
    ASSERT_FALSE(exported.Failure) << *exported.Failure;
    Batch({"--ach", QString::fromStdString(scratch_ / "batch.ach"), "--ach-config",
           QString::fromStdString(KBankWeek + "/bank.conf"), "--ach-created", "2026-12-14T09:05"});
    EXPECT_EQ(ReadAll(scratch_ / "window.ach"), ReadAll(scratch_ / "batch.ach"));
    EXPECT_EQ(ReadAll(scratch_ / "window.ach").size(), 10u * 96);
    ASSERT_EQ(exported.LeftOut.size(), 2u);
    EXPECT_EQ(exported.LeftOut[0],
              "line 4: paid by cheque, left out of the bank file: Id \"1003\", NetPay 731.10");
    EXPECT_EQ(exported.LeftOut[1],
              "line 5: nothing to pay, left out of the bank file: Id \"1004\", NetPay 0.00");
}

// As File › Export Prenotes… runs it, made at the minute of the export.
TEST_F(MoneyExports, PrenotesAreBatchsAndTellHowManyAccountsTheyTest) {
    QWidget host;
    QString roster = QString::fromStdString(KBankWeek + "/roster.csv");
    Exports exports(&host, {[roster] { return roster; }, [] { return BankWeekChoices(); },
                            [] { return qint64{0}; }, [] { return QStringList(); }});
    exports.SetClock([] { return QDateTime(QDate(2026, 12, 14), QTime(9, 5, 41)); });
    QStringList exported;
    QStringList warned;
    QObject::connect(&exports, &Exports::Exported,
                     [&exported](const QString& message) { exported << message; });
    QObject::connect(&exports, &Exports::Warning,
                     [&warned](const QString& message) { warned << message; });
    QSignalSpy finished(&exports, &Exports::Finished);
    const QString target = QString::fromStdString(scratch_ / "window-prenotes.ach");
    exports.Start(ExportKind::Prenotes, target);
    ASSERT_TRUE(finished.wait(20000));

    Batch({"--ach", QString::fromStdString(scratch_ / "batch.ach"), "--ach-config",
           QString::fromStdString(KBankWeek + "/bank.conf"), "--ach-created", "2026-12-14T09:05",
           "--ach-prenote"});
    const std::string prenotes = ReadAll(target.toStdString());
    EXPECT_EQ(prenotes, ReadAll(scratch_ / "batch.ach"));
    EXPECT_NE(prenotes.find("\r\n623"), std::string::npos) << "a checking prenote";
    EXPECT_EQ(exported, QStringList{"Exported the prenotes of 4 accounts to " + target});
    EXPECT_EQ(warned, QStringList{"The prenotes test 4 accounts. Live credits wait until the "
                                  "third banking day after the prenotes settle.\n\n"
                                  "They leave out 1 employee:\n"
                                  "line 4: paid by cheque, left out of the bank file: Id "
                                  "\"1003\", NetPay 731.10"});
}

TEST_F(MoneyExports, PrenotesOfNoBankDetailsAreNothingToPrenote) {
    const std::string roster = scratch_ / "cheques.csv";
    std::ofstream(roster) << "Id,Name,StraightHours,HourlyRate,FilingStatus,Allowances,"
                             "RoutingNumber,AccountNumber,AccountType\n1001,Ada,40,20,1,0,,,\n";
    const ExportOutcome exported =
        Export(ExportKind::Prenotes, BankWeekChoices(), "prenotes.ach", roster);
    EXPECT_EQ(exported.Failure.value_or(""),
              "Nothing to prenote: no row has bank details; no file was written.");
    EXPECT_TRUE(exported.LeftOut.empty());
    EXPECT_FALSE(std::filesystem::exists(scratch_ / "prenotes.ach"));
}

TEST_F(MoneyExports, JournalIsBatchsInEitherFormat) {
    for (const JournalFormat format : {JournalFormat::Csv, JournalFormat::GnuCash}) {
        RunChoices choices = BankWeekChoices();
        choices.Money.Format = format;
        const char* name = format == JournalFormat::Csv ? "csv" : "gnucash";
        const ExportOutcome exported =
            Export(ExportKind::Journal, choices, std::string("window-") + name);
        ASSERT_FALSE(exported.Failure) << *exported.Failure;
        EXPECT_TRUE(exported.LeftOut.empty());
        Batch({"--journal", QString::fromStdString(scratch_ / (std::string("batch-") + name)),
               "--accounts", QString::fromStdString(KBankWeek + "/accounts.csv"), "--group-by",
               "Dept", "--journal-format", name});
        EXPECT_EQ(ReadAll(scratch_ / (std::string("window-") + name)),
                  ReadAll(scratch_ / (std::string("batch-") + name)))
            << name;
    }
}

struct Refused {
    const char* Name;
    ExportKind Kind;
    void (*Spoil)(RunChoices& choices);
    const char* Failure;
};

class MoneyExportRefused : public MoneyExports, public ::testing::WithParamInterface<Refused> {};

TEST_P(MoneyExportRefused, NamesTheSettingAndWritesNothing) {
    RunChoices choices = BankWeekChoices();
    GetParam().Spoil(choices);
    const ExportOutcome exported = Export(GetParam().Kind, choices, "out");
    EXPECT_EQ(exported.Failure.value_or(""), GetParam().Failure);
    EXPECT_TRUE(exported.LeftOut.empty());
    EXPECT_EQ(ReadAll(scratch_ / "out"), "");
}

INSTANTIATE_TEST_SUITE_P(
    Settings, MoneyExportRefused,
    ::testing::Values(
        Refused{"OdfiTooShort", ExportKind::BankFile,
                [](RunChoices& c) { c.Money.Bank[6] = "0910"; },
                "Bank and Books Settings: Originating bank (ODFI) is the first 8 digits of the "
                "originating bank's routing number"},
        Refused{"CompanyNameMissing", ExportKind::BankFile,
                [](RunChoices& c) { c.Money.Bank[4].clear(); },
                "Bank and Books Settings: Company name is needed"},
        Refused{"NoNetPayAccount", ExportKind::Journal,
                [](RunChoices& c) { c.Money.Accounts[7].clear(); },
                "Bank and Books Settings: the journal's line NetPay has no account"}),
    [](const auto& info) { return std::string(info.param.Name); });
}  // namespace
