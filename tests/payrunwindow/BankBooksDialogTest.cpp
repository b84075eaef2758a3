// Run › Bank and Books Settings checks each field as the config reader
// does, with the problem beside it and OK held back, and gives back what it
// shows; Export Bank File waits for the settings, and after it the clerk is
// told whom the bank file leaves out.

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "PayRunFixture.h"
#include "payrunwindow/commands/Exports.h"
#include "payrunwindow/dialogs/BankBooksDialog.h"

namespace {
using BankBooksDialogTest = PayRunFixture;

QLineEdit* FieldNamed(QWidget& dialog, const QString& name) {
    for (QLineEdit* edit : dialog.findChildren<QLineEdit*>())
        if (edit->accessibleName() == name) return edit;
    return nullptr;
}

BankAndBooks Given() {
    BankAndBooks settings;
    settings.Bank = {"091000019",
                     "First Bank",
                     "1234567890",
                     "Example Widgets Inc",
                     "Example Widgets",
                     "1234567890",
                     "09100001",
                     "PAYROLL",
                     "crlf"};
    settings.Accounts = {"5000", "2100", "2110", "2120", "2130", "2140", "2150", "2200", "5900"};
    settings.Format = JournalFormat::GnuCash;
    return settings;
}

TEST_F(BankBooksDialogTest, EachFieldIsCheckedBesideItAndOkWaitsForAll) {
    BankBooksDialog dialog;
    dialog.SetSettings(Given());
    QPushButton* ok = dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    EXPECT_TRUE(ok->isEnabled());
    QLineEdit* odfi = FieldNamed(dialog, QStringLiteral("Originating bank (ODFI)"));
    ASSERT_TRUE(odfi);
    odfi->setText(QStringLiteral("0910"));
    EXPECT_EQ(dialog.ProblemOf(BankField::Odfi),
              "Originating bank (ODFI) is the first 8 digits of the originating bank's routing "
              "number");
    EXPECT_FALSE(ok->isEnabled());
    FieldNamed(dialog, QStringLiteral("Immediate destination"))->setText("091000018");
    EXPECT_TRUE(dialog.ProblemOf(BankField::ImmediateDestination).contains("check digit"))
        << dialog.ProblemOf(BankField::ImmediateDestination).toStdString();
    FieldNamed(dialog, QStringLiteral("Immediate destination"))->setText("091000019");
    odfi->setText(QStringLiteral("09100001"));
    FieldNamed(dialog, QStringLiteral("Net pay"))->clear();
    EXPECT_FALSE(ok->isEnabled());
    FieldNamed(dialog, QStringLiteral("Net pay"))->setText(QStringLiteral(" 2200 "));
    EXPECT_TRUE(ok->isEnabled());
    EXPECT_EQ(dialog.Settings().Bank, Given().Bank);
    EXPECT_EQ(dialog.Settings().Accounts, Given().Accounts);
    EXPECT_EQ(dialog.Settings().Format, JournalFormat::GnuCash);
}

TEST_F(BankBooksDialogTest, EmptyPagesAreNoProblem) {
    BankBooksDialog dialog;
    dialog.SetSettings({});
    EXPECT_TRUE(dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->isEnabled());
    EXPECT_FALSE(dialog.Settings().HasBank());
    EXPECT_FALSE(dialog.Settings().HasAccounts());
}

TEST_F(BankBooksDialogTest, BankFileWaitsForItsSettingsAndTellsWhomItLeavesOut) {
    QMainWindow host;
    QString roster = WriteFile(QStringLiteral("roster.csv"), "Id,Name\n");
    std::vector<ExportKind> asked;
    Exports exports(&host, {[roster] { return roster; },
                            [] { return RunChoices{}; },
                            [] { return qint64{0}; },
                            [] { return QStringList(); },
                            {},
                            [&](ExportKind kind) {
                                asked.push_back(kind);
                                return false;
                            }});
    QStringList warnings;
    QObject::connect(&exports, &Exports::Warning,
                     [&warnings](const QString& message) { warnings << message; });
    exports.Choose(ExportKind::BankFile);
    EXPECT_EQ(asked, std::vector<ExportKind>{ExportKind::BankFile});
    EXPECT_FALSE(exports.Running());

    exports.SetRunner([](const ExportRequest&, const std::atomic<bool>&, const ExportProgress&) {
        ExportOutcome outcome;
        outcome.LeftOut = {"line 4: paid by cheque, left out of the bank file: Id \"1003\"",
                           "line 5: nothing to pay, left out of the bank file: Id \"1004\""};
        return outcome;
    });
    QSignalSpy finished(&exports, &Exports::Finished);
    exports.Start(ExportKind::BankFile, PathOf(QStringLiteral("pay.ach")));
    ASSERT_TRUE(finished.wait(20000));
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_EQ(warnings[0],
              "The bank file leaves out 2 employees; pay them another way:\n"
              "line 4: paid by cheque, left out of the bank file: Id \"1003\"\n"
              "line 5: nothing to pay, left out of the bank file: Id \"1004\"");
}
}  // namespace
