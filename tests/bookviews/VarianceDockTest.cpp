// The Variance dock: the lines as the CSV words them, what it says when
// there is nothing to set the week against, the threshold kept as a
// setting and told to the window, Export… writing the CSV's bytes or
// saying why it could not, and the height that lists a given few lines.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTimer>

#include "BookViewsFixture.h"
#include "payrunwindow/bookviews/VarianceDock.h"
#include "payrunwindow/bookviews/VarianceModel.h"
#include "tests/fixtures/Files.h"

namespace {
WeekVariance Variance() {
    WeekVariance variance;
    variance.Previous = 1;
    variance.Lines = {
        {"1004", "Varga, Dilip", VarianceLine::Added, "GrossPay", std::nullopt, 110720, 0},
        {"1002", "Marsh, Bram", VarianceLine::Changed, "GrossPay", 94120, 47060, -50},
        {"1002", "Marsh, Bram", VarianceLine::Changed, "Hours", 4000, 2000, -50},
    };
    return variance;
}

QString Cell(const VarianceModel& model, int row, int column) {
    return model.index(row, column).data().toString();
}

TEST_F(BookViewsFixture, VarianceDockListsTheLinesAsTheCsvWordsThem) {
    VarianceDock dock;
    dock.SetVariance(Variance());
    const VarianceModel& model = *dock.Model();
    ASSERT_EQ(model.rowCount(), 3);
    const QStringList changed = {"1002",   "Marsh, Bram", "changed", "GrossPay",
                                 "941.20", "470.60",      "-470.60", "-50.0"};
    for (int column = 0; column < VarianceModel::ColumnCount; ++column)
        EXPECT_EQ(Cell(model, 1, column), changed[column]) << column;
    EXPECT_EQ(Cell(model, 0, VarianceModel::Status), "new");
    EXPECT_EQ(Cell(model, 0, VarianceModel::Old), "");
    EXPECT_EQ(Cell(model, 2, VarianceModel::Delta), "-20.00");
    EXPECT_EQ(model.headerData(VarianceModel::Percent, Qt::Horizontal).toString(), "Percent");
    EXPECT_EQ(dock.Summary()->text(), "3 lines against the last closed week.");
    EXPECT_TRUE(dock.ExportButton()->isEnabled());
}

TEST_F(BookViewsFixture, VarianceDockHeightShowingListsThatManyLines) {
    WeekVariance many = Variance();
    for (int line = 0; line < 20; ++line) many.Lines.push_back(many.Lines.back());
    VarianceDock dock;
    dock.SetVariance(many);
    const QTableView* table = dock.findChild<QTableView*>(QStringLiteral("variance"));
    ASSERT_TRUE(table);
    for (const int rows : {3, 6}) {
        dock.resize(900, dock.HeightShowing(rows));
        dock.show();
        QApplication::processEvents();
        EXPECT_EQ(table->viewport()->height() / table->verticalHeader()->defaultSectionSize(),
                  rows);
    }
}

TEST_F(BookViewsFixture, VarianceDockSaysWhenThereIsNothingToSetTheWeekAgainst) {
    struct Case {
        const char* Name;
        WeekVariance Variance;
        const char* Said;
        bool Exports;
    };
    WeekVariance first;
    WeekVariance steady;
    steady.Previous = 1;
    WeekVariance unpaid;
    unpaid.Error.Kind = BookError::Problems;
    const Case cases[] = {
        {"no closed week before", first,
         "No closed week comes before this one: there is nothing to set it against.", false},
        {"nothing moved", steady, "Nobody is new or missing, and nothing moved by more than 10 %.",
         true},
        {"cannot be paid", unpaid,
         "A row of this week cannot be paid as it stands: see its problems.", false},
    };
    for (const Case& each : cases) {
        VarianceDock dock;
        dock.SetVariance(Variance());
        dock.SetVariance(each.Variance);
        EXPECT_EQ(dock.Model()->rowCount(), 0) << each.Name;
        EXPECT_EQ(dock.Summary()->text(), each.Said) << each.Name;
        EXPECT_EQ(dock.ExportButton()->isEnabled(), each.Exports) << each.Name;
    }
}

TEST_F(BookViewsFixture, VarianceThresholdIsKeptAndToldToTheWindow) {
    {
        VarianceDock dock;
        EXPECT_EQ(dock.Threshold(), 10);
        QSignalSpy told(&dock, &VarianceDock::ThresholdChanged);
        dock.ThresholdBox()->setValue(25);
        ASSERT_EQ(told.size(), 1);
        EXPECT_EQ(told.front()[0].toDouble(), 25);
    }
    VarianceDock later;
    EXPECT_EQ(later.Threshold(), 25);
}

TEST_F(BookViewsFixture, VarianceExportWritesTheCsvOrSaysWhyNot) {
    VarianceDock dock;
    dock.SetVariance(Variance());
    const QString target = files_.filePath("variance.csv");
    QString proposed;
    dock.SetExportProposal(files_.filePath("week 2 variance.csv"));
    dock.SetExportPathQuestion([&](QWidget*, const QString& proposal) {
        proposed = proposal;
        return QString(target);
    });
    QSignalSpy exported(&dock, &VarianceDock::Exported);
    dock.ExportButton()->click();
    EXPECT_EQ(proposed, files_.filePath("week 2 variance.csv"));
    ASSERT_EQ(exported.size(), 1);
    EXPECT_EQ(ReadBytes(target.toStdString()), VarianceCsv(Variance().Lines));

    dock.SetExportPathQuestion(
        [&](QWidget*, const QString&) { return files_.filePath("missing/variance.csv"); });
    QString said;
    QTimer::singleShot(0, [&said] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        said = box->text();
        box->accept();
    });
    dock.ExportButton()->click();
    EXPECT_EQ(exported.size(), 1);
    EXPECT_TRUE(said.startsWith("The variance was not exported: cannot write"))
        << said.toStdString();
    EXPECT_TRUE(said.contains("No such file or directory")) << said.toStdString();
}
}  // namespace
