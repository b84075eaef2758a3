// The Weeks list: each week's pay date, state (an off-cycle week naming the
// week it corrects), employees, gross and net in printed cents and its seal
// short; the shown week chosen first, and the week chosen given back.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTableView>
#include <QTimer>

#include "BookViewsFixture.h"
#include "payrunwindow/bookviews/CopyName.h"
#include "payrunwindow/bookviews/WeeksDialog.h"
#include "payrunwindow/bookviews/WeeksModel.h"

namespace {
WeekSummary Week(std::int64_t id, const char* date, bool closed, long employees, std::int64_t gross,
                 std::int64_t net) {
    WeekSummary week;
    week.Info.Id = id;
    week.Info.PayDate = date;
    week.Info.Closed = closed;
    if (closed) week.Info.Seal = std::string(64, 'a') + std::to_string(id);
    week.Employees = employees;
    week.GrossCents = gross;
    week.NetCents = net;
    return week;
}

std::vector<WeekSummary> Weeks() {
    WeekSummary correction = Week(3, "2026-12-22", false, 1, 6007, 5210);
    correction.Info.Corrects = 1;
    WeekSummary unpaid = Week(2, "2026-12-25", false, 3, 0, 0);
    unpaid.Paid = false;
    return {Week(1, "2026-12-18", true, 3, 285440, 231005), correction, unpaid};
}

QString Text(const WeeksModel& model, int row, int column) {
    return model.index(row, column).data().toString();
}

TEST_F(BookViewsFixture, WeeksListTellsEachWeeksStateAndPrintedSums) {
    WeeksModel model;
    model.SetWeeks(Weeks());
    const QStringList first = {"2026-12-18", "Closed", "3", "2854.40", "2310.05", "aaaaaaaaaaaa"};
    for (int column = 0; column < WeeksModel::ColumnCount; ++column)
        EXPECT_EQ(Text(model, 0, column), first[column]) << column;
    EXPECT_EQ(model.index(0, WeeksModel::Seal).data(Qt::ToolTipRole).toString(),
              QString(64, u'a') + "1");
    EXPECT_EQ(Text(model, 1, WeeksModel::State), "Open, off-cycle: corrects 2026-12-18");
    EXPECT_EQ(Text(model, 1, WeeksModel::Gross), "60.07");
    EXPECT_EQ(Text(model, 1, WeeksModel::Seal), "");
    EXPECT_EQ(Text(model, 2, WeeksModel::Net), "not paid yet");
    EXPECT_EQ(model.headerData(WeeksModel::Net, Qt::Horizontal).toString(), "Net");
}

TEST_F(BookViewsFixture, WeeksDialogChoosesTheShownWeekFirstAndGivesBackTheChosen) {
    struct Case {
        const char* Name;
        std::optional<std::int64_t> Shown;
        std::optional<std::int64_t> Chosen;
    };
    const Case cases[] = {
        {"the shown week", 3, 3},
        {"the last when none is shown", std::nullopt, 2},
        {"the last when the shown is gone", 9, 2},
    };
    for (const Case& each : cases) {
        WeeksDialog dialog(Weeks(), each.Shown);
        EXPECT_EQ(dialog.ChosenWeek(), each.Chosen) << each.Name;
    }
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<WeeksDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->Table()->selectRow(0);
        dialog->accept();
    });
    EXPECT_EQ(AskWeek(nullptr, Weeks(), 3), std::optional<std::int64_t>(1));
    QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
    EXPECT_EQ(AskWeek(nullptr, Weeks(), 3), std::nullopt);
    EXPECT_EQ(WeeksDialog({}, std::nullopt).ChosenWeek(), std::nullopt);
}

TEST(CopyNameTest, ProposesTheBooksNameWithCopyBesideIt) {
    EXPECT_EQ(ProposedCopyPath("/srv/pay/Example Works.qbook"),
              "/srv/pay/Example Works copy.qbook");
    EXPECT_EQ(ProposedCopyPath("/srv/pay/books.2026.qbook"), "/srv/pay/books.2026 copy.qbook");
}
}  // namespace
