// A clerk's first four weeks in the book window, through its parts: the
// employees imported, a rate changed, a hire added and a leaver made
// inactive in the Employees tab, an off-cycle correction, each week typed
// and closed, the variance between them, and a book that verifies after.
// A closed week's exports are the bytes `book week pay` writes for it; an
// open week's are refused; Save a Copy… tells what it did.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "BookWindowFixture.h"
#include "book/EmployeeEdits.h"
#include "book/EmployeeList.h"
#include "payrunwindow/bookviews/EmployeesModel.h"
#include "payrunwindow/bookviews/EmployeesView.h"
#include "payrunwindow/bookviews/VarianceDock.h"
#include "payrunwindow/bookviews/VarianceModel.h"
#include "payrunwindow/bookwindow/WeekDocks.h"
#include "payrunwindow/bookwindow/WeekExports.h"
#include "payrunwindow/bookwindow/WeekPane.h"
#include "payrunwindow/bookwindow/WeekTableModel.h"

namespace {
constexpr int Hours = 0;  // StraightHours

NewWeek WeekOf(const std::string& date) {
    NewWeek week;
    week.PayDate = date;
    return week;
}

// A PDF's bytes but for the second it was made in.
QByteArray Timeless(const QByteArray& pdf) {
    static const QRegularExpression MadeAt(QStringLiteral("/CreationDate \\(D:[0-9]+Z?\\)"));
    return QString::fromLatin1(pdf).replace(MadeAt, QString()).toLatin1();
}

int ColumnNamed(const QAbstractItemModel& model, const char* name) {
    for (int column = 0; column < model.columnCount(); ++column)
        if (model.headerData(column, Qt::Horizontal).toString() == QLatin1String(name))
            return column;
    return -1;
}

int RowOf(const QAbstractItemModel& model, const std::string& key) {
    for (int row = 0; row < model.rowCount(); ++row)
        if (model.index(row, 0).data().toString().toStdString() == key) return row;
    return -1;
}

// The variance's lines as "KEY STATUS VALUE", each once.
std::set<std::string> VarianceSeen(const BookWindow& window) {
    std::set<std::string> seen;
    const VarianceModel& model = *window.Variance()->Model();
    for (int row = 0; row < model.rowCount(); ++row) {
        std::string line;
        for (const int column : {VarianceModel::Key, VarianceModel::Status, VarianceModel::Value})
            line += model.index(row, column).data().toString().toStdString() + ' ';
        line.pop_back();
        seen.insert(line);
    }
    return seen;
}

class BookClerkTest : public BookWindowFixture {
  protected:
    void SetUp() override {
        BookWindowFixture::SetUp();
        window_ = NewWindow();
        window_->Employees()->SetWeekRowQuestion(
            [](QWidget*) { return WeekRowAnswer::NewWeeksOnly; });
        MakeExampleBook(*window_, BookPath());
    }

    // Makes the week, types `hours` for every employee in it and closes it.
    std::int64_t PayWeek(const NewWeek& week, const char* hours = "40") {
        window_->MakeWeek(week);
        Settle(*window_);
        const std::int64_t id = window_->ShownWeek();
        for (int row = 0; row < window_->Table()->EmployeeCount(); ++row)
            EXPECT_TRUE(Type(*window_, row, Hours, QString::fromLatin1(hours)));
        Settle(*window_);
        window_->CloseShownWeek(true);
        Settle(*window_);
        return id;
    }

    // Edits employee `key`'s cell under `column` in the Employees tab.
    void EditEmployee(const std::string& key, const char* column, const QVariant& value,
                      int role = Qt::EditRole) {
        EmployeesModel& model = *window_->Employees()->Model();
        const int row = RowOf(model, key);
        ASSERT_GE(row, 0) << key;
        ASSERT_TRUE(model.setData(model.index(row, ColumnNamed(model, column)), value, role));
        Settle(*window_);
    }

    std::unique_ptr<BookWindow> window_;
};
}  // namespace

TEST_F(BookClerkTest, FourWeeksWithARaiseAHireALeaverAndACorrectionVerify) {
    EXPECT_EQ(window_->Employees()->Model()->rowCount(), 20);
    const std::int64_t first = PayWeek(WeekOf("2026-12-18"));
    EXPECT_TRUE(window_->Weeks().back().Closed);
    EXPECT_EQ(VarianceSeen(*window_), std::set<std::string>{}) << "no week before the first";

    EditEmployee("1001", "HourlyRate", QStringLiteral("30"));
    const StandingEmployee hire{"1021", {"Nakamura, Yui", "Shop"}, {27.5, 0, 1, 2}, true};
    // Ada's raise reached the book, and only new weeks.
    EXPECT_EQ(window_->Employees()
                  ->Model()
                  ->index(0, ColumnNamed(*window_->Employees()->Model(), "HourlyRate"))
                  .data()
                  .toString(),
              "30");

    window_->MakeWeek(WeekOf("2026-12-25"));
    Settle(*window_);
    const std::int64_t second = window_->ShownWeek();
    emit window_->Employees()->EmployeeAddAsked(hire, true);
    Settle(*window_);
    ASSERT_EQ(window_->Table()->EmployeeCount(), 21) << told_.join('|').toStdString();
    EXPECT_EQ(window_->Employees()->Model()->rowCount(), 21);
    for (int row = 0; row < window_->Table()->EmployeeCount(); ++row)
        EXPECT_TRUE(Type(*window_, row, Hours, QStringLiteral("40")));
    Settle(*window_);
    EXPECT_EQ(VarianceSeen(*window_),
              (std::set<std::string>{"1021 new GrossPay", "1001 changed GrossPay",
                                     "1001 changed NetPay"}));
    window_->CloseShownWeek(true);
    Settle(*window_);

    EditEmployee("1020", "Active", Qt::Unchecked, Qt::CheckStateRole);
    const std::int64_t third = PayWeek(WeekOf("2027-01-01"));
    window_->ShowWeek(third);
    Settle(*window_);
    EXPECT_EQ(window_->Table()->EmployeeCount(), 20);
    EXPECT_TRUE(VarianceSeen(*window_).count("1020 missing GrossPay"))
        << told_.join('|').toStdString();

    NewWeek correction = WeekOf("2027-01-04");
    correction.Corrects = third;
    correction.Employees = {"1003"};
    PayWeek(correction, "8");
    const std::int64_t fourth = PayWeek(WeekOf("2027-01-08"));

    ASSERT_EQ(window_->Weeks().size(), 5U);
    for (const WeekInfo& week : window_->Weeks()) EXPECT_TRUE(week.Closed) << week.PayDate;
    EXPECT_LT(first, second);
    EXPECT_LT(third, fourth);
    QString said;
    EXPECT_EQ(
        Cli({QStringLiteral("book"), QStringLiteral("verify"), QString::fromStdString(BookPath())},
            &said),
        0)
        << said.toStdString();
}

TEST_F(BookClerkTest, ClosedWeeksExportsAreTheBytesBookWeekPayWrites) {
    const std::int64_t week = PayWeek(WeekOf("2026-12-18"));
    const QString book = QString::fromStdString(BookPath());
    const auto path = [this](const char* name) { return QString::fromStdString(scratch_ / name); };
    ASSERT_TRUE(QDir().mkpath(path("cli")));
    ASSERT_TRUE(QDir().mkpath(path("window")));
    QString said;
    ASSERT_EQ(Cli({QStringLiteral("book"), QStringLiteral("week"), QStringLiteral("pay"), book,
                   QStringLiteral("--week"), QString::number(week), QStringLiteral("-o"),
                   path("cli/results.csv"), QStringLiteral("--register"), path("cli/register.csv"),
                   QStringLiteral("--pdf"), path("cli/stubs.pdf"), QStringLiteral("--pdf-each"),
                   path("cli/{Id}.pdf"), QStringLiteral("--payfile-each"), path("cli/{Id}.PT7")},
                  &said),
              0)
        << said.toStdString();

    struct Case {
        const char* Name;
        ExportKind Kind;
        const char* Target;
        std::vector<const char*> Compared;
        bool Pdf;
    };
    const Case cases[] = {
        {"results", ExportKind::Results, "results.csv", {"results.csv"}, false},
        {"register", ExportKind::Register, "register.csv", {"register.csv"}, false},
        {"pay stubs", ExportKind::PayStubs, "stubs.pdf", {"stubs.pdf"}, true},
        {"a file per employee", ExportKind::EmployeeFiles, "", {"1001.PT7", "1020.PT7"}, false},
        {"a stub per employee", ExportKind::EmployeeFiles, "", {"1001.pdf"}, true},
    };
    const EmployeeFileNames each{(path("window") + "/{Id}.pdf").toStdString(),
                                 (path("window") + "/{Id}.PT7").toStdString()};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        window_->Exporter()->Start(c.Kind, path("window") + '/' + c.Target, each);
        Settle(*window_);
        for (const char* name : c.Compared) {
            const QByteArray want = ReadAll(path("cli") + '/' + name);
            const QByteArray got = ReadAll(path("window") + '/' + name);
            ASSERT_FALSE(want.isEmpty()) << name;
            EXPECT_EQ(c.Pdf ? Timeless(got) : got, c.Pdf ? Timeless(want) : want) << name;
        }
    }
    EXPECT_TRUE(told_.filter("not").isEmpty()) << told_.join('|').toStdString();

    window_->MakeWeek(WeekOf("2026-12-25"));
    Settle(*window_);
    window_->Exporter()->Start(ExportKind::Results, path("open.csv"));
    Settle(*window_);
    EXPECT_FALSE(QFile::exists(path("open.csv")));
    EXPECT_EQ(told_.back(),
              "The week of 2026-12-25 is still open: its exports are written once it is closed, "
              "so that they are what was paid.");
}

TEST_F(BookClerkTest, SaveACopyTellsWhereOrWhyNot) {
    const QString copy = QString::fromStdString(scratch_ / "works copy.qbook");
    window_->SaveCopy(copy);
    Settle(*window_);
    EXPECT_EQ(window_->statusBar()->currentMessage(),
              QStringLiteral("A copy of the book is saved as “%1”.").arg(copy));
    EXPECT_EQ(Cli({QStringLiteral("book"), QStringLiteral("verify"), copy}), 0);

    const QString nowhere = QString::fromStdString(scratch_ / "gone/copy.qbook");
    window_->SaveCopy(nowhere);
    Settle(*window_);
    ASSERT_FALSE(told_.isEmpty());
    EXPECT_TRUE(told_.back().startsWith(
        QStringLiteral("No copy of the book was saved as “%1”").arg(nowhere)))
        << told_.back().toStdString();
    EXPECT_FALSE(QFile::exists(nowhere));
}

TEST_F(BookClerkTest, OpensOnTheFirstEmployeeWithTheTotalsPinnedBelowTheTable) {
    window_->MakeWeek(WeekOf("2026-12-18"));
    Settle(*window_);
    EXPECT_EQ(window_->TableView()->currentIndex().row(), 0);
    EXPECT_TRUE(window_->Stub()->ShowsStub());
    EXPECT_EQ(window_->Tabs()->currentWidget(), window_->Pane());
    const QTableView* strip = window_->Pane()->TotalsStrip();
    ASSERT_EQ(strip->model()->rowCount(), 1);
    EXPECT_EQ(strip->model()->index(0, 0).data().toString(), "Total");
    for (int column = 0; column < strip->model()->columnCount(); ++column)
        EXPECT_EQ(strip->columnWidth(column), window_->TableView()->columnWidth(column)) << column;

    // Typing moves the pinned total, and the same week read again keeps the place.
    const int hours = window_->Table()->InputColumn(Hours);
    const QString before = strip->model()->index(0, hours).data().toString();
    ASSERT_TRUE(Type(*window_, 3, Hours, QStringLiteral("12")));
    EXPECT_NE(strip->model()->index(0, hours).data().toString(), before);
    Settle(*window_);
    window_->TableView()->setCurrentIndex(window_->Table()->index(5, hours));
    window_->ShowWeek(window_->ShownWeek());
    Settle(*window_);
    EXPECT_EQ(window_->TableView()->currentIndex().row(), 5);
}
