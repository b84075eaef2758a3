// The bank file and the journal of a closed week, from the book window, as
// a clerk makes them: the bank week's employees and hours, the week
// closed, the bank and books settings kept in the book (through the
// window's dialog, or by `book settings`), then each export compared byte
// for byte with `book week pay`'s, made at the same minute.
// Whom the bank file leaves out is told; an open week is refused; a book
// keeping no settings asks for them first; a read-only book shows its
// settings and cannot keep them.

#include <gtest/gtest.h>

#include <QDate>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <string>

#include "BookWindowFixture.h"
#include "payrunwindow/bookwindow/WeekExports.h"
#include "payrunwindow/commands/Exports.h"
#include "payrunwindow/dialogs/BankBooksDialog.h"

namespace {
const QString KBankWeek = QStringLiteral(QUORVEL_BANK_WEEK);

const QString LeftOut = QStringLiteral(
    "The bank file leaves out 2 employees; pay them another way:\n"
    "line 4: paid by cheque, left out of the bank file: Id \"1003\", NetPay 731.10\n"
    "line 5: nothing to pay, left out of the bank file: Id \"1004\", NetPay 0.00");

// The settings as the clerk types those of the fixture's files.
BankAndBooks Typed() {
    BankAndBooks money;
    money.Bank = {"091000019",
                  "First Bank",
                  "1234567890",
                  "Example Widgets Inc",
                  "Example Widgets",
                  "1234567890",
                  "09100001",
                  "PAYROLL",
                  "crlf"};
    money.Accounts = {"Expenses:Payroll:Wages",
                      "Liabilities:Payroll:FICA",
                      "Liabilities:Payroll:Federal Income Tax",
                      "Liabilities:Payroll:State Tax",
                      "Liabilities:Payroll:Local Tax",
                      "Liabilities:Payroll:Deductions, non-taxable",
                      "Liabilities:Payroll:Deductions",
                      "Liabilities:Payroll:Net Pay",
                      "Expenses:Payroll:Rounding"};
    money.Format = JournalFormat::GnuCash;
    return money;
}

class BookMoneyTest : public BookWindowFixture {
  protected:
    QString Path(const char* name) const { return QString::fromStdString(scratch_ / name); }
    QString Book() const { return QString::fromStdString(BookPath()); }

    BankBooksDialog* ShownDialog(BookWindow& window) {
        Settle(window);
        return window.findChild<BankBooksDialog*>(QStringLiteral("bankBooksDialog"));
    }

    // Writes the closed week's bank file and journal from `window`, then
    // from the command, made at the same minute, and compares them.
    void ExpectTheCommandsBytes(BookWindow& window, std::int64_t week) {
        window.Exporter()->Run()->SetClock(
            [] { return QDateTime(QDate(2026, 12, 14), QTime(9, 5, 41)); });
        window.ExportMoney(ExportKind::BankFile, Path("window.ach"));
        Settle(window);
        window.ExportMoney(ExportKind::Journal, Path("window-journal.txt"));
        Settle(window);
        const QByteArray ach = ReadAll(Path("window.ach"));
        ASSERT_EQ(ach.size(), 10 * 96) << told_.join('|').toStdString();
        QString said;
        ASSERT_EQ(Cli({"book", "week", "pay", Book(), "--week", QString::number(week), "-o",
                       Path("results.csv"), "--ach", Path("cli.ach"), "--ach-created",
                       "2026-12-14T09:05", "--journal", Path("cli-journal.txt")},
                      &said),
                  0)
            << said.toStdString();
        EXPECT_EQ(ach, ReadAll(Path("cli.ach")));
        EXPECT_EQ(ReadAll(Path("window-journal.txt")), ReadAll(Path("cli-journal.txt")));
        EXPECT_TRUE(ReadAll(Path("cli-journal.txt")).startsWith("Date,Transaction ID,"))
            << "the book's GnuCash format";
    }
};

TEST_F(BookMoneyTest, AClerksBankWeekFromTheWindowIsWhatBookWeekPayWrites) {
    const std::unique_ptr<BookWindow> window = NewWindow();
    window->Create(Book(), QStringLiteral("Example Widgets"));
    Settle(*window);
    window->ImportEmployees(KBankWeek + "/roster.csv", QStringLiteral("Id"));
    Settle(*window);
    NewWeek hours;
    hours.PayDate = "2026-12-18";
    hours.TimeSheet = (KBankWeek + "/roster.csv").toStdString();
    window->MakeWeek(hours);
    Settle(*window);
    const std::int64_t week = window->ShownWeek();
    window->CloseShownWeek(true);
    Settle(*window);
    ASSERT_TRUE(window->Weeks().back().Closed) << told_.join('|').toStdString();

    // The book keeps no settings yet: the bank file asks for them first.
    window->ExportMoney(ExportKind::BankFile);
    BankBooksDialog* dialog = ShownDialog(*window);
    ASSERT_TRUE(dialog);
    EXPECT_FALSE(dialog->Settings().HasBank());
    dialog->SetSettings(Typed());
    dialog->reject();
    window->EditBankBooks();
    dialog = ShownDialog(*window);
    ASSERT_TRUE(dialog);
    EXPECT_FALSE(dialog->Settings().HasBank()) << "cancelled, nothing was kept";
    dialog->SetSettings(Typed());
    dialog->accept();
    Settle(*window);

    told_.clear();
    ExpectTheCommandsBytes(*window, week);
    EXPECT_EQ(told_, QStringList{LeftOut});

    hours.PayDate = "2026-12-25";
    window->MakeWeek(hours);
    Settle(*window);
    window->ExportMoney(ExportKind::BankFile, Path("open.ach"));
    Settle(*window);
    EXPECT_TRUE(ReadAll(Path("open.ach")).isEmpty());
    EXPECT_EQ(told_.back(),
              "The week of 2026-12-25 is still open: its exports are written once it is closed, "
              "so that they are what was paid.");
}

TEST_F(BookMoneyTest, SettingsKeptByBookSettingsAreShownAndPaidWithInAReadOnlyBook) {
    const QString roster = KBankWeek + "/roster.csv";
    QString said;
    for (const QStringList& command :
         {QStringList{"book", "new", Book(), "--company", "Example Widgets", "--import", roster,
                      "--key", "Id"},
          QStringList{"book", "week", "new", Book(), "--date", "2026-12-18", "--hours", roster},
          QStringList{"book", "week", "close", Book(), "--week", "1", "--accept-warnings"},
          QStringList{"book", "settings", Book(), "--ach-config", KBankWeek + "/bank.conf",
                      "--accounts", KBankWeek + "/accounts.csv", "--journal-format", "gnucash"}})
        ASSERT_EQ(Cli(command, &said), 0) << command.join(' ').toStdString() << said.toStdString();

    const std::unique_ptr<BookWindow> writing = NewWindow();
    writing->Open(Book());
    Settle(*writing);
    const std::unique_ptr<BookWindow> window = NewWindow();
    window->Open(Book());
    Settle(*window);
    ASSERT_TRUE(window->ReadOnly());
    told_.clear();

    window->EditBankBooks();
    BankBooksDialog* dialog = ShownDialog(*window);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->Settings().Bank, Typed().Bank);
    EXPECT_EQ(dialog->Settings().Accounts, Typed().Accounts);
    EXPECT_EQ(dialog->Settings().Format, JournalFormat::GnuCash);
    const QDialogButtonBox* buttons = dialog->findChild<QDialogButtonBox*>();
    EXPECT_EQ(buttons->standardButtons(), QDialogButtonBox::Close);
    for (const QLineEdit* field : dialog->findChildren<QLineEdit*>())
        EXPECT_TRUE(field->isReadOnly()) << field->accessibleName().toStdString();
    dialog->reject();

    ExpectTheCommandsBytes(*window, 1);
    EXPECT_EQ(told_, QStringList{LeftOut});
}
}  // namespace
