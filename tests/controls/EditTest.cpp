// The input fields' keys: Tab, Shift+Tab and Enter move between the fields in
// value-table order, wrapping; other keys edit; typing stops at the text
// limit and at the field's width.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <algorithm>
#include <iterator>
#include <memory>

#include "controls/QVWEdit.h"
#include "engine/ValueTable.h"
#include "platform/FrameWindow.h"
#include "tests/support/ActiveWindow.h"
#include "tests/support/QtApplication.h"

namespace {
// Thirteen fields with the widths and limits the form gives them at 640
// pixels: five characters, except the filing status (no limit of characters,
// only its width) and the allowances (two characters, starting with a longer
// text).
class EditTest : public ::testing::Test {
  protected:
    struct Field {
        const char* Text;
        int Width;
        uint TextLen;  // typing stops at TextLen - 1 characters
    };

    void SetUp() override {
        QtTestApplication<QApplication>();
        form_ = std::make_unique<TFrameWindow>(nullptr, "Fields", nullptr, false);
        form_->Create();
        form_->resize(320, 320);
        for (int k = 0; k < EditBoxCount; ++k) {
            const Field field = k == FilingStatus ? Field{"0", 14, 1}
                                : k == Allowances ? Field{"00   ", 18, 3}
                                                  : Field{"00.00", 40, 6};
            ptEditBox[k] = new TQVWEdit(form_.get(), 600 + k, field.Text, 248, 10 + 21 * k,
                                        field.Width, 13, field.TextLen);
        }
        ShowActive(*form_);
    }

    void TearDown() override {
        form_.reset();
        std::fill(std::begin(ptEditBox), std::end(ptEditBox), nullptr);
    }

    static QStringList Texts() {
        QStringList texts;
        for (TEdit* field : ptEditBox) texts << field->text();
        return texts;
    }

    static void FocusField(int k) {
        ptEditBox[k]->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), ptEditBox[k]);
    }

    static void Clear(int k) {
        ptEditBox[k]->clear();
        FocusField(k);
    }

    std::unique_ptr<TFrameWindow> form_;
};

struct MoveCase {
    const char* Name;
    int From;
    Qt::Key Key;
    Qt::KeyboardModifiers Modifiers;
    int To;
};

const MoveCase MoveCases[] = {
    {"TabGoesToTheNextField", 4, Qt::Key_Tab, Qt::NoModifier, 5},
    {"TabWrapsFromTheLastToTheFirst", 12, Qt::Key_Tab, Qt::NoModifier, 0},
    {"BacktabGoesToThePreviousField", 7, Qt::Key_Backtab, Qt::ShiftModifier, 6},
    {"BacktabWrapsFromTheFirstToTheLast", 0, Qt::Key_Backtab, Qt::ShiftModifier, 12},
    {"SyntheticShiftTabGoesBack", 0, Qt::Key_Tab, Qt::ShiftModifier, 12},
    {"EnterGoesForward", 8, Qt::Key_Return, Qt::NoModifier, 9},
    {"KeypadEnterGoesForward", 12, Qt::Key_Enter, Qt::KeypadModifier, 0},
    {"EnterGoesForwardEvenWithShift", 3, Qt::Key_Return, Qt::ShiftModifier, 4},
    {"CtrlTabStillGoesForward", 10, Qt::Key_Tab, Qt::ControlModifier, 11},
};

class MoveTest : public EditTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(MoveTest, MovesTheFocusAndChangesNoText) {
    const MoveCase& c = GetParam();
    const QStringList before = Texts();
    FocusField(c.From);
    QTest::keyClick(ptEditBox[c.From], c.Key, c.Modifiers);
    EXPECT_EQ(QApplication::focusWidget(), ptEditBox[c.To]);
    EXPECT_EQ(Texts(), before);
}

INSTANTIATE_TEST_SUITE_P(Keys, MoveTest, ::testing::ValuesIn(MoveCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(EditTest, ThirteenTabsVisitEveryFieldInOrderAndComeBack) {
    FocusField(0);
    for (int step = 1; step <= EditBoxCount; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), ptEditBox[step % EditBoxCount]) << step;
    }
}

TEST_F(EditTest, ShiftReleasedElsewhereDoesNotMakeTabGoBackwards) {
    FocusField(3);
    // Shift goes down in the field; its release never reaches a field.
    QTest::keyPress(ptEditBox[3], Qt::Key_Shift);
    QTest::keyClick(ptEditBox[3], Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), ptEditBox[4]);
}

TEST_F(EditTest, ArrowKeysMoveTheCaretAndStayInTheField) {
    FocusField(4);
    ptEditBox[4]->setCursorPosition(2);
    for (const Qt::Key key : {Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right}) {
        QTest::keyClick(ptEditBox[4], key);
        EXPECT_EQ(QApplication::focusWidget(), ptEditBox[4]) << key;
    }
    EXPECT_EQ(ptEditBox[4]->cursorPosition(), 2);
}

TEST_F(EditTest, AnyCharacterIsAccepted) {
    Clear(0);
    QTest::keyClicks(ptEditBox[0], "a-b,");
    EXPECT_EQ(ptEditBox[0]->text(), "a-b,");
}

TEST_F(EditTest, TypingStopsAtTheTextLimit) {
    Clear(StraightHours);
    QTest::keyClicks(ptEditBox[StraightHours], "12.345");
    EXPECT_EQ(ptEditBox[StraightHours]->text(), "12.34");
    Clear(Allowances);
    QTest::keyClicks(ptEditBox[Allowances], "105");
    EXPECT_EQ(ptEditBox[Allowances]->text(), "10") << "two digits fit the allowances field";
    // Points are narrow enough that the limit stops them before the width.
    Clear(HourlyRate);
    QTest::keyClicks(ptEditBox[HourlyRate], "........");
    EXPECT_EQ(ptEditBox[HourlyRate]->text(), ".....");
    Clear(Allowances);
    QTest::keyClicks(ptEditBox[Allowances], "........");
    EXPECT_EQ(ptEditBox[Allowances]->text(), "..");
}

TEST_F(EditTest, TypingStopsAtTheFieldsWidthWhenThereIsNoTextLimit) {
    // The filing-status field has no limit of characters, only its width.
    Clear(FilingStatus);
    QTest::keyClicks(ptEditBox[FilingStatus], "2222");
    const QString typed = ptEditBox[FilingStatus]->text();
    ASSERT_FALSE(typed.isEmpty());
    EXPECT_LT(typed.size(), 4);
    EXPECT_TRUE(ptEditBox[FilingStatus]->FitsWidth(typed));
    EXPECT_FALSE(ptEditBox[FilingStatus]->FitsWidth(typed + "2"));
}

TEST_F(EditTest, APasteThatDoesNotFitTheWidthIsRefused) {
    Clear(FilingStatus);
    QApplication::clipboard()->setText("1234567890");
    ptEditBox[FilingStatus]->paste();
    EXPECT_EQ(ptEditBox[FilingStatus]->text(), "");
    QApplication::clipboard()->setText("7");
    ptEditBox[FilingStatus]->paste();
    EXPECT_EQ(ptEditBox[FilingStatus]->text(), "7");
}

TEST_F(EditTest, ATextLongerThanTheLimitIsShownWholeAndCanBeShortened) {
    // The allowances field starts with five characters, over its limit of two.
    FocusField(Allowances);
    EXPECT_EQ(ptEditBox[Allowances]->cursorPosition(), 0) << "the start of the text is in view";
    ptEditBox[Allowances]->end(false);
    QTest::keyClick(ptEditBox[Allowances], Qt::Key_Backspace);
    EXPECT_EQ(ptEditBox[Allowances]->text(), "00  ");
    QTest::keyClick(ptEditBox[Allowances], Qt::Key_1);
    EXPECT_EQ(ptEditBox[Allowances]->text(), "00  ") << "no room for more";
}
}  // namespace
