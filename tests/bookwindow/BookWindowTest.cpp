#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTableView>
#include <QTest>
#include <QUndoStack>
#include <filesystem>

#include "BookWindowFixture.h"
#include "payrunwindow/PayRunWindow.h"
#include "payrunwindow/bookwindow/WeekDocks.h"
#include "payrunwindow/bookwindow/WeekTableModel.h"
#include "tests/fixtures/Files.h"
#include "tests/fixtures/SmallDisk.h"

namespace {
constexpr int Hours = 0;  // StraightHours, the first input of a week
constexpr int Rate = 4;   // HourlyRate

std::int64_t Cents(const BookWindow& window, int slot) {
    for (std::size_t i = 0; i < RegisterSlots.size(); ++i)
        if (RegisterSlots[i] == slot) return window.Table()->Totals()[i];
    return 0;
}

double Gross(const BookWindow& window, int row) {
    const TValueTable* values = window.Table()->Values(row);
    return values ? (*values)[GrossPay] : -1;
}

NewWeek WeekOf(const std::string& date) {
    NewWeek week;
    week.PayDate = date;
    return week;
}

// Answers the question shown without waiting by the button named `button`.
bool Answer(const char* name, const QString& button) {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        if (!box || box->objectName() != QLatin1String(name) || !box->isVisible()) continue;
        for (QAbstractButton* each : box->buttons())
            if (each->text() == button) {
                each->click();
                return true;
            }
    }
    return false;
}

std::string RawChange(const std::string& path, const std::string& sql) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    char* message = nullptr;
    std::string why;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK)
        why = message ? message : "failed";
    sqlite3_free(message);
    sqlite3_close(db);
    return why;
}
}  // namespace

TEST_F(BookWindowFixture, ClerksFirstWeeksTypedUndoneClosedCopiedAndCorrected) {
    const auto window = NewWindow();
    MakeExampleBook(*window, BookPath());
    EXPECT_EQ(window->windowTitle(), "Example Works — Payroll Book");
    EXPECT_TRUE(told_.contains("Added 20, changed 0, unchanged 0, made inactive 0."))
        << told_.join('|').toStdString();

    window->MakeWeek(WeekOf("2026-12-18"));
    Settle(*window);
    const std::int64_t first = window->ShownWeek();
    ASSERT_NE(first, 0);
    ASSERT_EQ(window->Table()->EmployeeCount(), 20);

    const double grossBefore = Gross(*window, 0);
    const std::int64_t totalBefore = Cents(*window, GrossPay);
    ASSERT_TRUE(Type(*window, 0, Hours, "40"));
    EXPECT_GT(Gross(*window, 0), grossBefore);
    EXPECT_GT(Cents(*window, GrossPay), totalBefore);
    EXPECT_TRUE(window->Table()->Pending(0, Hours));
    Settle(*window);
    EXPECT_FALSE(window->Table()->Pending(0, Hours));
    EXPECT_EQ(Kept(BookPath(), first, "1001", "in_StraightHours"), "40.0");

    window->UndoStack()->undo();
    EXPECT_FALSE(window->Table()->Input(0, Hours));
    EXPECT_EQ(Cents(*window, GrossPay), totalBefore);
    Settle(*window);
    EXPECT_EQ(Kept(BookPath(), first, "1001", "in_StraightHours"), "NULL");
    window->UndoStack()->redo();
    Settle(*window);
    EXPECT_EQ(Kept(BookPath(), first, "1001", "in_StraightHours"), "40.0");

    // A rate no pay can be figured from is a problem, and the week stays open.
    ASSERT_TRUE(Type(*window, 0, Rate, "1e307"));
    EXPECT_EQ(window->Table()->Values(0), nullptr);
    Settle(*window);
    ASSERT_GE(window->Problems()->List()->count(), 1);
    QListWidgetItem* problem = window->Problems()->List()->item(0);
    EXPECT_EQ(problem->text(), "1001: the row cannot be paid: StraightPay is not a finite number");
    window->TableView()->setCurrentIndex(window->Table()->index(5, 0));
    emit window->Problems()->List()->itemActivated(problem);
    EXPECT_EQ(window->TableView()->currentIndex().row(), 0);
    window->CloseShownWeek();
    Settle(*window);
    ASSERT_FALSE(told_.isEmpty());
    EXPECT_TRUE(told_.back().startsWith(
        "The week of 2026-12-18 cannot be closed while 1 problem remains:\n1001: "))
        << told_.back().toStdString();

    // The empty rows' net pay below zero are warnings, agreed to.
    window->UndoStack()->undo();
    Settle(*window);
    window->CloseShownWeek();
    Settle(*window);
    ASSERT_TRUE(Answer("warningsQuestion", "Close anyway"));
    Settle(*window);
    EXPECT_EQ(window->windowTitle(), "Example Works — Payroll Book (read-only)");
    EXPECT_FALSE(
        window->Table()->flags(window->Table()->index(0, window->Table()->InputColumn(Hours))) &
        Qt::ItemIsEditable);

    NewWeek copied = WeekOf("2026-12-25");
    copied.CopyHours = true;
    window->MakeWeek(copied);
    Settle(*window);
    EXPECT_NE(window->ShownWeek(), first);
    EXPECT_EQ(window->Table()->Input(0, Hours), 40.0);
    EXPECT_EQ(window->windowTitle(), "Example Works — Payroll Book");

    NewWeek offCycle = WeekOf("2026-12-21");
    offCycle.Corrects = first;
    offCycle.Employees = {"1003"};
    window->MakeWeek(offCycle);
    Settle(*window);
    ASSERT_EQ(window->Table()->EmployeeCount(), 1);
    EXPECT_EQ(window->Table()->Week()->Rows[0].Key, "1003");
    EXPECT_EQ(window->Table()->Week()->Info.Corrects, first);
    EXPECT_EQ(window->Weeks().size(), 3u);
}

// Two commands of one menu with the same underlined letter make that letter
// only move between them.
TEST_F(BookWindowFixture, EachMenusUnderlinedLettersAreDistinct) {
    const auto window = NewWindow();
    for (const QMenu* menu : window->menuBar()->findChildren<QMenu*>()) {
        SCOPED_TRACE(menu->title().toStdString());
        QStringList letters;
        for (const QAction* action : menu->actions()) {
            const QKeySequence letter = QKeySequence::mnemonic(action->text());
            if (letter.isEmpty()) continue;
            EXPECT_FALSE(letters.contains(letter.toString())) << action->text().toStdString();
            letters << letter.toString();
        }
    }
}

TEST_F(BookWindowFixture, CellTypedAsTheWindowClosesIsKept) {
    auto window = NewWindow();
    MakeExampleBook(*window, BookPath(), 3);
    window->MakeWeek(WeekOf("2026-12-18"));
    Settle(*window);
    const std::int64_t week = window->ShownWeek();
    ASSERT_TRUE(Type(*window, 2, Hours, "38.5"));
    window.reset();
    EXPECT_EQ(Kept(BookPath(), week, "1003", "in_StraightHours"), "38.5");
}

TEST_F(BookWindowFixture, SecondWindowOpensTheBookReadOnlyNamingWhoWrites) {
    const auto writer = NewWindow();
    MakeExampleBook(*writer, BookPath());
    writer->MakeWeek(WeekOf("2026-12-18"));
    Settle(*writer);

    const auto reader = NewWindow();
    reader->Open(QString::fromStdString(BookPath()));
    Settle(*reader);
    char host[256] = {};
    gethostname(host, sizeof host - 1);
    EXPECT_TRUE(told_.contains(
        QStringLiteral("The book is open for writing on %1 by process %2; it is shown read-only.")
            .arg(QString::fromLocal8Bit(host))
            .arg(getpid())))
        << told_.join('|').toStdString();
    EXPECT_TRUE(reader->ReadOnly());
    EXPECT_EQ(reader->windowTitle(), "Example Works — Payroll Book (read-only)");
    ASSERT_EQ(reader->Table()->EmployeeCount(), 20);
    EXPECT_FALSE(
        reader->Table()->flags(reader->Table()->index(0, reader->Table()->InputColumn(Hours))) &
        Qt::ItemIsEditable);
}

TEST_F(BookWindowFixture, FileNoBookOfOursIsToldAndLeftAsItWas) {
    struct Case {
        const char* Name;
        void (*Spoil)(const std::string& path);
        QString Why;
    };
    const Case cases[] = {
        {"text file", [](const std::string& path) { WriteBytes(path, "Id,Name\n1001,Ada\n"); },
         "it is not a payroll book"},
        {"newer schema",
         [](const std::string& path) { RawChange(path, "PRAGMA user_version = 99"); },
         "a newer version of Quorvel 95 made it"},
        {"damaged schema",
         [](const std::string& path) {
             std::string bytes = ReadBytes(path);
             for (std::size_t i = 4096 - 1200; i < 4096; ++i) bytes[i] = '\x5a';
             WriteBytes(path, bytes);
         },
         "the file is damaged"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.Name);
        std::filesystem::remove(BookPath());
        {
            const auto maker = NewWindow();
            MakeExampleBook(*maker, BookPath(), 3);
        }
        each.Spoil(BookPath());
        const std::string before = ReadBytes(BookPath());
        told_.clear();
        const auto window = NewWindow();
        window->Open(QString::fromStdString(BookPath()));
        Settle(*window);
        ASSERT_EQ(told_.size(), 1);
        EXPECT_EQ(told_[0], "The book “works.qbook” cannot be opened: " + each.Why + ".");
        EXPECT_EQ(ReadBytes(BookPath()), before);
        EXPECT_EQ(window->windowTitle(), "Payroll Book");
        EXPECT_EQ(window->ShownWeek(), 0);
    }
}

TEST_F(BookWindowFixture, ClosedWeekChangedBehindTheBookIsRefused) {
    {
        const auto window = NewWindow();
        MakeExampleBook(*window, BookPath());
        window->MakeWeek(WeekOf("2026-12-18"));
        Settle(*window);
        window->CloseShownWeek(true);
        Settle(*window);
    }
    ASSERT_EQ(
        RawChange(BookPath(),
                  "DROP TRIGGER closed_rows_not_updated;"
                  " UPDATE week_rows SET paid_NetPay = paid_NetPay + 0.01 WHERE employee = 2"),
        "");
    told_.clear();
    const auto window = NewWindow();
    window->Open(QString::fromStdString(BookPath()));
    Settle(*window);
    ASSERT_EQ(told_.size(), 1);
    EXPECT_EQ(told_[0],
              "The week of 2026-12-18 is not shown: it was changed outside the book since it was "
              "closed; 1002's NetPay is not what was paid.");
    EXPECT_EQ(window->ShownWeek(), 0);
}

TEST_F(BookWindowFixture, CommitRefusedForAFullDiskPutsTheCellBack) {
    SmallDisk disk(scratch_.Path() / "disk");
    if (!disk.Mounted()) GTEST_SKIP() << "a small disk needs root";
    {
        // Made beside the disk, which holds no more than the book itself.
        const auto maker = NewWindow();
        MakeExampleBook(*maker, BookPath(), 3);
        maker->MakeWeek(WeekOf("2026-12-18"));
        Settle(*maker);
    }
    const std::string path = (scratch_.Path() / "disk" / "works.qbook").string();
    std::filesystem::copy_file(BookPath(), path);
    const auto window = NewWindow();
    window->Open(QString::fromStdString(path));
    Settle(*window);
    ASSERT_EQ(window->Table()->EmployeeCount(), 3) << told_.join('|').toStdString();
    const std::int64_t total = Cents(*window, GrossPay);
    disk.Fill();
    told_.clear();
    ASSERT_TRUE(Type(*window, 0, Hours, "40"));
    EXPECT_NE(Cents(*window, GrossPay), total);
    Settle(*window);
    EXPECT_FALSE(window->Table()->Input(0, Hours));
    EXPECT_FALSE(window->Table()->Pending(0, Hours));
    EXPECT_EQ(Cents(*window, GrossPay), total);
    ASSERT_EQ(told_.size(), 1);
    EXPECT_EQ(told_[0],
              "1001’s StraightHours was not kept: the disk is full; the book is as it was.");
    disk.Free();
    EXPECT_EQ(Kept(path, window->ShownWeek(), "1001", "in_StraightHours"), "NULL");
}

TEST_F(BookWindowFixture, PayRunOpensABookByItsContentInABookWindow) {
    {
        const auto window = NewWindow();
        MakeExampleBook(*window, BookPath());
    }
    const std::string named = scratch_ / "roster.csv";
    std::filesystem::rename(BookPath(), named);
    PayRunWindow payRun;
    QStringList offered;
    for (const QAction* action : payRun.findChildren<QAction*>())
        offered << action->text().remove('&');
    EXPECT_TRUE(offered.contains("New Book…"));
    EXPECT_TRUE(offered.contains("Open Book…"));
    payRun.Open(QString::fromStdString(named));
    EXPECT_TRUE(payRun.LoadingPath().isEmpty());
    BookWindow* opened = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* book = qobject_cast<BookWindow*>(widget)) opened = book;
    ASSERT_NE(opened, nullptr);
    Settle(*opened);
    EXPECT_EQ(opened->windowTitle(), "Example Works — Payroll Book");
    EXPECT_EQ(opened->BookPath(), QString::fromStdString(named));
    delete opened;
}
