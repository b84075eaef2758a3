// Run › Settings: what it shows of a roster's choices is what it gives back,
// a lookalike column starts as the feed of the input its name suggests, a
// comment that cannot be read keeps the dialog open and says why, the pay
// date takes what people type and refuses what it cannot read, and a
// screen reader finds every field by its name.

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <memory>
#include <optional>
#include <vector>

#include "PayRunFixture.h"
#include "payrunwindow/dialogs/PayDateEdit.h"
#include "payrunwindow/dialogs/RunSettingsDialog.h"

namespace {

const QStringList Carried{"Name", "Employee ID", "Department"};
const QStringList Lookalikes{"Overtime", "Pay Rate", "State Tax %"};

template <class Widget>
Widget* Named(const QWidget& dialog, const QString& name) {
    for (Widget* widget : dialog.findChildren<Widget*>())
        if (widget->accessibleName() == name) return widget;
    return nullptr;
}

class RunSettingsDialogTest : public PayRunFixture {
  protected:
    void SetUp() override {
        PayRunFixture::SetUp();
        dialog_ = std::make_unique<RunSettingsDialog>(Carried, Lookalikes);
    }

    std::unique_ptr<RunSettingsDialog> dialog_;
};

// All but the proposed date, which the dialog marks and OK confirms.
TEST_F(RunSettingsDialogTest, ChoicesShownComeBackAsTheyWere) {
    dialog_->SetChoices(EveryRunChoice());
    EXPECT_FALSE(Named<QLabel>(*dialog_, "Pay date proposed")->isHidden());
    RunChoices confirmed = EveryRunChoice();
    confirmed.PayDateProposed = false;
    ExpectSameChoices(dialog_->Choices(), confirmed);

    dialog_->SetChoices(confirmed);
    EXPECT_TRUE(Named<QLabel>(*dialog_, "Pay date proposed")->isHidden());
}

// Proposed from another file's header, a group or a key the roster lacks
// is none, and OK takes the rest as it is.
TEST_F(RunSettingsDialogTest, OkNeverRefusesTheChoicesProposed) {
    RunChoices proposed = EveryRunChoice();
    proposed.GroupColumn = "Shift";
    proposed.Key = "Badge";
    dialog_->SetChoices(proposed);
    dialog_->show();
    dialog_->accept();
    EXPECT_EQ(dialog_->result(), QDialog::Accepted);
    const RunChoices taken = dialog_->Choices();
    EXPECT_EQ(taken.GroupColumn, "");
    EXPECT_EQ(taken.Key, "");
    EXPECT_FALSE(taken.PayDateProposed);
    EXPECT_EQ(taken.Run.Delimiter, ';');
}

TEST_F(RunSettingsDialogTest, UnchosenLookalikesFeedTheInputTheirNamesSuggest) {
    RunChoices choices;
    choices.PayDate = TDate{1, 1, 2027};
    choices.GroupColumn = "Shift";  // not a column of this roster
    dialog_->SetChoices(choices);
    const RunChoices back = dialog_->Choices();
    ASSERT_EQ(back.Run.ColumnMaps.size(), 3u);
    EXPECT_EQ(back.Run.ColumnMaps[0].Input, "OvertimeHours");
    EXPECT_EQ(back.Run.ColumnMaps[1].Input, "HourlyRate");
    EXPECT_EQ(back.Run.ColumnMaps[2].Input, "StateTaxPercent");
    EXPECT_TRUE(back.Run.CarriedColumns.empty());
    EXPECT_EQ(back.GroupColumn, "");
}

// Two names that say one input: the first feeds it, the second is proposed
// carried, as is one whose input a kept choice feeds; OK then takes what
// the dialog proposed.
TEST_F(RunSettingsDialogTest, NoInputIsProposedForTwoColumns) {
    RunSettingsDialog dialog(Carried, {"OT Hours", "Overtime", "Pay Rate"});
    RunChoices choices;
    choices.PayDate = TDate{1, 1, 2027};
    choices.Run.ColumnMaps.push_back({"Pay Rate", "OvertimeHours"});
    dialog.SetChoices(choices);
    const RunChoices back = dialog.Choices();
    ASSERT_EQ(back.Run.ColumnMaps.size(), 1u);
    EXPECT_EQ(back.Run.ColumnMaps[0].Column, "Pay Rate");
    EXPECT_EQ(back.Run.CarriedColumns, (std::vector<std::string>{"OT Hours", "Overtime"}));

    RunSettingsDialog fresh(Carried, {"OT Hours", "Overtime"});
    fresh.SetChoices(RunChoices{});
    const RunChoices proposed = fresh.Choices();
    ASSERT_EQ(proposed.Run.ColumnMaps.size(), 1u);
    EXPECT_EQ(proposed.Run.ColumnMaps[0].Column, "OT Hours");
    EXPECT_EQ(proposed.Run.CarriedColumns, std::vector<std::string>{"Overtime"});
}

TEST_F(RunSettingsDialogTest, EachLookalikeOffersCarryingAndEveryInputOfARoster) {
    auto* choice = Named<QComboBox>(*dialog_, "How to read the column Overtime");
    ASSERT_NE(choice, nullptr);
    // Carrying, then the 13 form inputs, OtherPay, DoubleTimeHours and
    // HolidayHoursWorked.
    EXPECT_EQ(choice->count(), 1 + 16);
    EXPECT_TRUE(choice->itemData(0).toString().isEmpty());
    choice->setCurrentIndex(0);
    EXPECT_EQ(dialog_->Choices().Run.CarriedColumns, std::vector<std::string>{"Overtime"});
}

struct CommentCase {
    const char* Name;
    const char* Comment;
    bool Taken;
};

class CommentCheckTest : public RunSettingsDialogTest,
                         public ::testing::WithParamInterface<CommentCase> {};

TEST_P(CommentCheckTest, OkTakesOnlyAReadableComment) {
    const CommentCase& c = GetParam();
    dialog_->show();
    Named<QLineEdit>(*dialog_, "Comment")->setText(QString::fromUtf8(c.Comment));
    dialog_->accept();
    EXPECT_EQ(dialog_->result() == QDialog::Accepted, c.Taken);
    auto* problem = Named<QLabel>(*dialog_, "Comment problem");
    ASSERT_NE(problem, nullptr);
    EXPECT_EQ(problem->isVisible(), !c.Taken);
    if (!c.Taken) {
        EXPECT_TRUE(problem->text().contains("at byte")) << problem->text().toStdString();
    }
}

const CommentCase CommentCases[] = {
    {"Plain", "Paid by transfer", true},
    {"Placeholders", "{Name}, employee {Id}", true},
    {"DoubledBraces", "{{not a column}}", true},
    {"Empty", "", true},
    {"UnclosedPlaceholder", "{Name, employee", false},
    {"LoneClosingBrace", "Name}", false},
    {"EmptyPlaceholder", "week {}", false},
};

INSTANTIATE_TEST_SUITE_P(Comments, CommentCheckTest, ::testing::ValuesIn(CommentCases),
                         [](const auto& info) { return std::string(info.param.Name); });

struct ScreenCase {
    const char* Name;
    QSize Screen;  // its free area
    int Lookalikes;
    bool Scrolls;
};

class SettingsOnScreenTest : public PayRunFixture,
                             public ::testing::WithParamInterface<ScreenCase> {};

void ExpectWithin(const QDialog& dialog, const QSize& screen) {
    EXPECT_LE(dialog.frameGeometry().height(), screen.height());
    EXPECT_LE(dialog.frameGeometry().width(), screen.width());
    auto* buttons = dialog.findChild<QDialogButtonBox*>();
    ASSERT_NE(buttons, nullptr);
    EXPECT_TRUE(buttons->isVisible());
    EXPECT_TRUE(dialog.rect().contains(QRect(buttons->mapTo(&dialog, QPoint()), buttons->size())));
    auto* introduction = dialog.findChild<QLabel*>(QStringLiteral("introduction"));
    ASSERT_NE(introduction, nullptr);
    EXPECT_GE(introduction->height(), introduction->heightForWidth(introduction->width()));
    // The comment's help as tall as its lines, with no gap under them.
    auto* help = dialog.findChild<QLabel*>(QStringLiteral("commentHelp"));
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->height(), help->heightForWidth(help->width()));
}

// However many columns look like inputs, the dialog is within the screen's
// free area, OK and Cancel in view and its introduction whole; where its
// fields fit, nothing scrolls.
TEST_P(SettingsOnScreenTest, TheDialogFitsTheScreen) {
    const ScreenCase& c = GetParam();
    QStringList lookalikes;
    for (int i = 1; i <= c.Lookalikes; ++i) lookalikes << QStringLiteral("Overtime %1").arg(i);
    RunSettingsDialog dialog(Carried, lookalikes);
    dialog.SetChoices(EveryRunChoice());
    dialog.show();
    QCoreApplication::processEvents();
    {
        SCOPED_TRACE("the screen it is shown on");
        ExpectWithin(dialog, dialog.screen()->availableGeometry().size());
    }
    dialog.FitInto(QRect(QPoint(0, 0), c.Screen));
    QCoreApplication::processEvents();
    ExpectWithin(dialog, c.Screen);
    EXPECT_EQ(dialog.findChild<QScrollArea*>()->verticalScrollBar()->isVisible(), c.Scrolls);
}

const ScreenCase ScreenCases[] = {
    {"FewColumnsOnALaptop", {1366, 768}, 3, false},
    {"FortyColumnsOnALaptop", {1366, 768}, 40, true},
    {"FortyColumnsOnASmallScreen", {800, 600}, 40, true},
};

INSTANTIATE_TEST_SUITE_P(Screens, SettingsOnScreenTest, ::testing::ValuesIn(ScreenCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// A wheel turned over a choice while the form is scrolled changes nothing:
// the form scrolls on. Once the clerk is in the choice, the wheel turns it.
TEST_F(RunSettingsDialogTest, TheWheelScrollsPastAChoiceNotChosen) {
    QStringList lookalikes;
    for (int i = 1; i <= 40; ++i) lookalikes << QStringLiteral("Overtime %1").arg(i);
    RunSettingsDialog dialog(Carried, lookalikes);
    dialog.FitInto(QRect(0, 0, 1366, 768));
    dialog.show();
    QCoreApplication::processEvents();
    auto* scroll = dialog.findChild<QScrollArea*>();
    ASSERT_NE(scroll, nullptr);
    auto* choice = scroll->widget()->findChildren<QComboBox*>().back();
    const int chosen = choice->currentIndex();
    const auto turn = [&] {
        const QPointF at(choice->width() / 2.0, choice->height() / 2.0);
        QWheelEvent wheel(at, choice->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(choice, &wheel);
    };
    const int top = scroll->verticalScrollBar()->value();
    turn();
    EXPECT_EQ(choice->currentIndex(), chosen);
    EXPECT_GT(scroll->verticalScrollBar()->value(), top);
    choice->setFocus();
    turn();
    EXPECT_NE(choice->currentIndex(), chosen);
}

struct TypedDateCase {
    const char* Name;
    QLocale::Language Language;
    QLocale::Territory Territory;
    const char* Typed;
    std::optional<QDate> Read;
};

// The pay date as batch takes it, or as the desktop writes a short date
// with all of its year; nothing else, and no year guessed from two digits.
TEST(TypedDate, IsReadAsWrittenOrNotAtAll) {
    const TypedDateCase cases[] = {
        {"Iso", QLocale::English, QLocale::UnitedStates, "2026-12-18", QDate(2026, 12, 18)},
        {"IsoWithBlanks", QLocale::German, QLocale::Germany, " 2026-12-18 ", QDate(2026, 12, 18)},
        {"UnitedStatesShort", QLocale::English, QLocale::UnitedStates, "12/18/2026",
         QDate(2026, 12, 18)},
        {"GermanShort", QLocale::German, QLocale::Germany, "18.12.2026", QDate(2026, 12, 18)},
        {"TwoDigitYear", QLocale::English, QLocale::UnitedStates, "12/18/26", std::nullopt},
        {"NoSuchMonth", QLocale::English, QLocale::UnitedStates, "2026-13-01", std::nullopt},
        {"AnotherCountrysShort", QLocale::English, QLocale::UnitedStates, "18.12.2026",
         std::nullopt},
        {"Empty", QLocale::English, QLocale::UnitedStates, "", std::nullopt},
    };
    const QLocale before;
    for (const TypedDateCase& c : cases) {
        SCOPED_TRACE(c.Name);
        QLocale::setDefault(QLocale(c.Language, c.Territory));
        EXPECT_EQ(ReadTypedDate(QString::fromUtf8(c.Typed)), c.Read);
    }
    QLocale::setDefault(before);
}

// Typed whole, the date is the date typed (a field of sections took the
// digits of 2026-12-18 into the section that was selected); a date that
// cannot be read keeps the dialog open and says how to write it, and Tab
// leaves the field.
TEST_F(RunSettingsDialogTest, ThePayDateIsTypedAsPeopleTypeIt) {
    dialog_->show();
    dialog_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog_.get()));
    auto* date = Named<QLineEdit>(*dialog_, "Pay date");
    ASSERT_TRUE(date);
    date->setFocus();
    date->selectAll();
    QTest::keyClicks(date, "2026-13-01");
    QLabel* problem = Named<QLabel>(*dialog_, "Pay date problem");
    ASSERT_TRUE(problem);
    EXPECT_TRUE(problem->isVisible());
    EXPECT_TRUE(problem->text().startsWith("\"2026-13-01\" is no date"));
    dialog_->accept();
    EXPECT_TRUE(dialog_->isVisible());

    date->selectAll();
    QTest::keyClicks(date, "2026-12-18");
    EXPECT_FALSE(problem->isVisible());
    const TDate typed = dialog_->Choices().PayDate;
    EXPECT_EQ((std::vector<int>{typed.Day, typed.Month, typed.Year}),
              (std::vector<int>{18, 12, 2026}));
    QTest::keyClick(date, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Named<QLineEdit>(*dialog_, "Comment"));
    dialog_->accept();
    EXPECT_FALSE(dialog_->isVisible());
}

// What a screen reader says of each field: the label that labels it (a
// combo's own name, on this desktop, is its current text), and the name of
// each text field; and that Tab reaches each.
TEST_F(RunSettingsDialogTest, EveryFieldIsNamedForAReaderAndReachedByTab) {
    dialog_->show();
    dialog_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog_.get()));
    QList<QWidget*> all{Named<QLineEdit>(*dialog_, "Pay date"),
                        Named<QLineEdit>(*dialog_, "Comment")};
    for (QComboBox* choice : dialog_->findChildren<QComboBox*>()) all << choice;
    QStringList labels;
    for (QWidget* field : all) {
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(field);
        ASSERT_NE(reader, nullptr);
        const auto labelling = reader->relations(QAccessible::Label);
        ASSERT_FALSE(labelling.isEmpty()) << field->accessibleName().toStdString();
        labels << labelling.first().first->text(QAccessible::Name);
    }
    EXPECT_EQ(labels,
              (QStringList{"Pay date:", "Comment:", "Group totals by:", "One employee, one row:",
                           "Cells separated by:", "Text of the roster:",
                           "Rows that look like totals:", "Overtime", "Pay Rate", "State Tax %"}));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(all[0])->text(QAccessible::Name), "Pay date");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(all[1])->text(QAccessible::Name), "Comment");

    all << dialog_->findChild<QCheckBox*>();
    QList<QWidget*> reached;
    all.first()->setFocus();
    for (int step = 0; step < 20; ++step) {
        reached << QApplication::focusWidget();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    for (QWidget* field : all)
        EXPECT_TRUE(reached.contains(field)) << field->accessibleName().toStdString();
}
}  // namespace
