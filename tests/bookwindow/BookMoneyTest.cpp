// The bank file and the journal of a closed week, from the book window, as
// a clerk makes them: the bank week's employees and hours, the week
// closed, the bank and books settings kept in the book (through the
// window's dialog, or by `book settings`), then each export compared byte
// for byte with `book week pay`'s, made at the same minute.
// Whom the bank file leaves out is told; an open week is refused; a book
// keeping no settings asks for them first; a read-only book shows its
// settings and cannot keep them. Prenotes of the week shown, open or not,
// are `book week pay --ach-prenote`'s, the book keeps the accounts they
// tested, and a read-only book, which could not, refuses them.

#include <gtest/gtest.h>

#include <QDate>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <string>

#include "BookWindowFixture.h"
#include "payrunwindow/bookwindow/WeekExports.h"
#include "payrunwindow/bookwindow/WeekTableModel.h"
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

    // The bank week's book at `book` by the command line, its week on
    // 2026-12-18 closed when `close`, its bank and books settings kept.
    static void MakeByCommands(const QString& book, bool close) {
        const QString roster = KBankWeek + "/roster.csv";
        QList<QStringList> commands{
            {"book", "new", book, "--company", "Example Widgets", "--import", roster, "--key",
             "Id"},
            {"book", "week", "new", book, "--date", "2026-12-18", "--hours", roster},
            {"book", "settings", book, "--ach-config", KBankWeek + "/bank.conf", "--accounts",
             KBankWeek + "/accounts.csv", "--journal-format", "gnucash"}};
        if (close)
            commands.insert(2, {"book", "week", "close", book, "--week", "1", "--accept-warnings"});
        QString said;
        for (const QStringList& command : commands)
            ASSERT_EQ(Cli(command, &said), 0)
                << command.join(' ').toStdString() << said.toStdString();
    }

    // `book week pay`'s prenotes of week 1 of `book` to `file`, made at the
    // window's minute: its exit status, and its messages in `said`.
    int CommandsPrenotes(const QString& book, const QString& file, QString* said) const {
        return Cli({"book", "week", "pay", book, "--week", "1", "-o", file + ".csv", "--ach", file,
                    "--ach-created", "2026-12-14T09:05", "--ach-prenote"},
                   said);
    }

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
    // The week's table shows an account only masked, in every cell.
    const WeekTableModel& table = *window->Table();
    bool masked = false;
    for (int row = 0; row < table.rowCount(); ++row)
        for (int column = 0; column < table.columnCount(); ++column) {
            const QString cell = table.index(row, column).data().toString();
            EXPECT_FALSE(cell.contains(QStringLiteral("123456789"))) << row << "," << column;
            masked = masked || cell == QStringLiteral("****6789");
        }
    EXPECT_TRUE(masked);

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
    MakeByCommands(Book(), true);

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

// Two books made alike: the command prenotes from one, the window from the
// other, whose week is still open.
TEST_F(BookMoneyTest, PrenotesOfAnOpenWeekAreBookWeekPaysAndTheBookKeepsWhatTheyTested) {
    const QString twin = Path("twin.qbook");
    MakeByCommands(Book(), false);
    MakeByCommands(twin, false);
    QString said;
    ASSERT_EQ(CommandsPrenotes(twin, Path("cli.ach"), &said), 0) << said.toStdString();

    std::unique_ptr<BookWindow> window = NewWindow();
    window->Open(Book());
    Settle(*window);
    ASSERT_FALSE(window->Weeks().back().Closed);
    window->Exporter()->Run()->SetClock(
        [] { return QDateTime(QDate(2026, 12, 14), QTime(9, 5, 41)); });
    told_.clear();
    window->ExportMoney(ExportKind::Prenotes, Path("window.ach"));
    Settle(*window);
    EXPECT_EQ(ReadAll(Path("window.ach")), ReadAll(Path("cli.ach")));
    EXPECT_EQ(ReadAll(Path("window.ach")).size(), 10 * 96);
    EXPECT_EQ(window->statusBar()->currentMessage(),
              "Exported the prenotes of 4 accounts to " + Path("window.ach"));
    EXPECT_EQ(told_, QStringList{"The prenotes test 4 accounts. Live credits wait until the third "
                                 "banking day after the prenotes settle.\n\n"
                                 "They leave out 1 employee:\n"
                                 "line 4: paid by cheque, left out of the bank file: Id \"1003\", "
                                 "NetPay 731.10"});

    told_.clear();
    window->ExportMoney(ExportKind::Prenotes, Path("again.ach"));
    Settle(*window);
    EXPECT_EQ(told_, QStringList{"Nothing to prenote: every account with bank details was "
                                 "prenoted already; no file was written."});
    EXPECT_FALSE(QFileInfo::exists(Path("again.ach")));

    window.reset();
    EXPECT_EQ(CommandsPrenotes(Book(), Path("later.ach"), &said), 2);
    EXPECT_TRUE(said.contains("every account with bank details was prenoted already"))
        << said.toStdString();
    EXPECT_FALSE(QFileInfo::exists(Path("later.ach")));
}

TEST_F(BookMoneyTest, ReadOnlyBookRefusesPrenotesItCouldNotKeep) {
    MakeByCommands(Book(), false);
    const std::unique_ptr<BookWindow> writing = NewWindow();
    writing->Open(Book());
    Settle(*writing);
    const std::unique_ptr<BookWindow> window = NewWindow();
    window->Open(Book());
    Settle(*window);
    ASSERT_TRUE(window->ReadOnly());
    told_.clear();
    window->ExportMoney(ExportKind::Prenotes, Path("read-only.ach"));
    Settle(*window);
    EXPECT_EQ(told_, QStringList{"The prenotes are not written: the book is open read-only, and "
                                 "could not keep the accounts they test. They can be written once "
                                 "no other program writes it."});
    EXPECT_FALSE(QFileInfo::exists(Path("read-only.ach")));
}
}  // namespace
