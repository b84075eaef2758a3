// The pay run's table model over a loaded roster: sound by Qt's model tester
// through loading, sorting and filtering; its cells, marks and headers; the
// views' selection kept on the same employee across a sort.

#include <gmock/gmock.h>

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QPersistentModelIndex>
#include <QStringList>
#include <atomic>
#include <string>

#include "engine/TextRules.h"
#include "payrunwindow/views/RosterTableModel.h"
#include "rosterstore/RosterLoad.h"
#include "tests/fixtures/Files.h"
#include "tests/fixtures/ScratchDirectory.h"
#include "tests/qt/QtApplication.h"

namespace {
// Line 3 has a bad cell, line 4 works over 168 hours, line 5 has a cell too
// few.
const char* const Week =
    "Id,Name,StraightHours,HourlyRate,FilingStatus\n"
    "7,Lee,40,22,2\n"
    "8,Ann,38,ten,1\n"
    "9,Bo,170,20,1\n"
    "10,Cy,40\n"
    "11,Dee,30,25,1\n";

// Writes the text to a file and loads it with default settings and a cancel flag that stays false.
// A failed load is reported with its message by EXPECT, as ASSERT cannot leave a function that
// returns a value.
std::shared_ptr<const PaidRoster> Loaded(const std::string& text) {
    const ScratchDirectory directory;
    const std::string path = directory / "week.csv";
    WriteBytes(path, text);
    const std::atomic<bool> cancel(false);
    RosterLoad load = LoadRoster(path, {}, {}, cancel);
    EXPECT_EQ(load.Kind, RosterLoad::Loaded) << load.Message;
    return load.Roster;
}

// Reports a missing column itself, so the tests need not check for the -1.
int ColumnNamed(const RosterTableModel& model, const QString& name) {
    for (int column = 0; column < model.columnCount(); ++column)
        if (model.headerData(column, Qt::Horizontal).toString() == name) return column;
    ADD_FAILURE() << "no column " << name.toStdString();
    return -1;
}

// Kept outside the test because a Qt message handler is a plain function and can carry no state.
QStringList TesterWarnings;

// Keeps warnings and worse; debug and information messages are dropped.
void KeepWarnings(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type != QtDebugMsg && type != QtInfoMsg) TesterWarnings.push_back(message);
}

TEST(RosterTableModel, IsSoundThroughLoadingSortingAndFiltering) {
    QtTestApplication<QApplication>();
    TesterWarnings.clear();
    // Installed before the tester exists and put back only after the inner block has destroyed
    // tester and model, so what they report on the way out is collected too.
    const QtMessageHandler previous = qInstallMessageHandler(KeepWarnings);
    {
        RosterTableModel model;
        // In this mode the tester logs each breach of the model's rules as a warning, which the
        // handler collects, and the test goes on to the end.
        const QAbstractItemModelTester tester(
            &model, QAbstractItemModelTester::FailureReportingMode::Warning);
        model.SetRoster(Loaded(Week));
        EXPECT_EQ(model.rowCount(), 5);
        // Id and Name are carried from the file; the other 28, from StraightHours to
        // WithholdingWages, are there even where the file has no such column.
        EXPECT_EQ(model.columnCount(), 2 + 28);
        // A carried number, a carried text, an input and a result. Ann and Cy have faulty rows, so
        // sorting by NetPay also has to place rows with no amount.
        for (int column : {0, 1, 2, ColumnNamed(model, "NetPay")}) {
            model.sort(column, Qt::DescendingOrder);
            model.sort(column, Qt::AscendingOrder);
        }
        // Lee and Dee. Ann's rate "ten" has an e as well, but her row is not matched.
        model.SetFilter("e");
        EXPECT_EQ(model.rowCount(), 2);
        model.sort(ColumnNamed(model, "NetPay"), Qt::DescendingOrder);
        model.SetFilter("");
        EXPECT_EQ(model.rowCount(), 5);
        // No roster is a valid state: the model drops to no rows and no columns.
        model.SetRoster(nullptr);
        EXPECT_EQ(model.rowCount(), 0);
        EXPECT_EQ(model.columnCount(), 0);
    }
    qInstallMessageHandler(previous);
    EXPECT_TRUE(TesterWarnings.isEmpty()) << TesterWarnings.join('\n').toStdString();
}

struct CellCase {
    const char* Name;
    int Row;
    const char* Column;
    int Role;
    QVariant Value;
};

class RosterTableCells : public ::testing::TestWithParam<CellCase> {};

TEST_P(RosterTableCells, ShowTheStore) {
    QtTestApplication<QApplication>();
    RosterTableModel model;
    model.SetRoster(Loaded(Week));
    const CellCase& cell = GetParam();
    const QModelIndex index = model.index(cell.Row, ColumnNamed(model, cell.Column));
    EXPECT_EQ(model.data(index, cell.Role), cell.Value);
}

const QVariant Right = QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
const QVariant Left = QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
const int Mark = RosterTableModel::FindingRole;

// Row 0 has no finding. Row 1 has one bad cell, and only that cell is marked. Row 2 has 170 hours,
// a warning on the whole row, so it shows at Name and NetPay alike. Row 3 is a cell short, which
// belongs to no single cell, so even its good Id is marked.
INSTANTIATE_TEST_SUITE_P(
    Cells, RosterTableCells,
    ::testing::Values(
        CellCase{"CarriedText", 0, "Name", Qt::DisplayRole, "Lee"},
        CellCase{"CarriedTextLeft", 0, "Name", Qt::TextAlignmentRole, Left},
        CellCase{"CarriedNumberRight", 0, "Id", Qt::TextAlignmentRole, Right},
        CellCase{"InputAsTheStubPrints", 0, "HourlyRate", Qt::DisplayRole, "22.00"},
        CellCase{"FilingStatusWhole", 0, "FilingStatus", Qt::DisplayRole, "2"},
        CellCase{"AmountRight", 0, "NetPay", Qt::TextAlignmentRole, Right},
        CellCase{"CleanCellUnmarked", 0, "NetPay", Mark, RosterTableModel::NoFinding},
        CellCase{"BadCellAsWritten", 1, "HourlyRate", Qt::DisplayRole, "ten"},
        CellCase{"BadCellMarked", 1, "HourlyRate", Mark, RosterTableModel::ProblemFinding},
        CellCase{"BadCellSaysWhy", 1, "HourlyRate", Qt::ToolTipRole,
                 "HourlyRate: \"ten\" is not a number"},
        CellCase{"GoodCellOfABadRow", 1, "StraightHours", Mark, RosterTableModel::NoFinding},
        CellCase{"NoResultUnpaid", 1, "NetPay", Qt::DisplayRole, ""},
        CellCase{"WarningMarksTheRow", 2, "Name", Mark, RosterTableModel::WarningFinding},
        CellCase{"WarningSaysWhy", 2, "NetPay", Qt::ToolTipRole,
                 "warning: the week's hours add up to 170.00, more than the 168 a week has"},
        CellCase{"RowProblemMarksEveryCell", 3, "Id", Mark, RosterTableModel::ProblemFinding}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(RosterTableModel, HeadersNameColumnsAndLines) {
    QtTestApplication<QApplication>();
    RosterTableModel model;
    model.SetRoster(Loaded(Week));
    QStringList names;
    for (int column = 0; column < 5; ++column)
        names.push_back(model.headerData(column, Qt::Horizontal).toString());
    // The file has no OvertimeHours or HolidayHours, yet both stand in their place among the
    // inputs.
    EXPECT_EQ(names.join(','), "Id,Name,StraightHours,OvertimeHours,HolidayHours");
    EXPECT_EQ(model.headerData(model.columnCount() - 1, Qt::Horizontal), "WithholdingWages");
    EXPECT_EQ(model.headerData(4, Qt::Vertical).toLongLong(), 6);
}

TEST(RosterTableModel, SortKeepsTheSelectedEmployee) {
    QtTestApplication<QApplication>();
    RosterTableModel model;
    model.SetRoster(Loaded(Week));
    const int name = ColumnNamed(model, "Name");
    // Views keep their selection in persistent indexes, which follow a row only if the model moves
    // them when it sorts. This one stands for such a selection.
    const QPersistentModelIndex lee(model.index(0, name));
    // Bo's 170 hours at 20 make 3400 before deductions and Lee's 40 at 22 make 880, so Lee cannot
    // stay on top.
    model.sort(ColumnNamed(model, "NetPay"), Qt::DescendingOrder);
    EXPECT_EQ(lee.data(), "Lee");
    EXPECT_NE(lee.row(), 0);
    // The bad cell is found wherever the sort put its row.
    const QModelIndex bad = model.FindingIndex(0);
    EXPECT_EQ(bad.data(), "ten");
    EXPECT_EQ(model.CopiedText({lee.row()}).section('\n', 1, 1).section('\t', 0, 1), "7\tLee");
    model.SetFilter("Lee");
    // The finding is in Ann's row, which the filter hides, so it has no index until the filter
    // lets the row show again.
    EXPECT_FALSE(model.FindingIndex(0).isValid());
}
}  // namespace
