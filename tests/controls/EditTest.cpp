// The input fields' keys: Tab, Shift+Tab and Enter move between the fields in
// value-table order, wrapping; other keys edit; typing stops at the text
// limit and at the field's width, and a paste is cut to what fits; each field
// keeps its selection and caret while the focus is elsewhere and shows the
// selection only while it has the focus.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <iterator>
#include <memory>
#include <ostream>

#include "controls/QVWEdit.h"
#include "engine/ValueTable.h"
#include "platform/FrameWindow.h"
#include "tests/qt/QtApplication.h"
#include "tests/support/ActiveWindow.h"

namespace {
// Thirteen fields with the widths and limits the form gives them at 640
// pixels: five characters, except the filing status (no limit of characters,
// only its width) and the allowances (two characters, starting with a longer
// text).
class EditTest : public ::testing::Test {
  protected:
    // What differs between the fields. A TextLen of 6 lets five characters be typed and 3 lets
    // two; the filing status has 1, which would leave none, but the field takes that as no limit,
    // so only Width holds it back.
    struct Field {
        const char* Text;
        int Width;
        uint TextLen;  // typing stops at TextLen - 1 characters
    };

    // The application object must exist before any widget is made. The fields are stacked 21
    // pixels apart: the last, k = 12, starts at 10 + 21 * 12 = 262 and, being 13 high, ends at
    // 275, inside the 320-pixel form.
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
        // Qt reports a focus widget only while its window is active, so without this step
        // FocusField would fail.
        ShowActive(*form_);
    }

    // The fields go with the form, their parent. ptEditBox lies outside the fixture, so its
    // pointers are cleared to keep later code from reaching deleted fields.
    void TearDown() override {
        form_.reset();
        std::fill(std::begin(ptEditBox), std::end(ptEditBox), nullptr);
    }

    static QStringList Texts() {
        QStringList texts;
        for (TEdit* field : ptEditBox) texts << field->text();
        return texts;
    }

    // A failed ASSERT returns from this helper only: the calling test is marked as failed but goes
    // on.
    static void FocusField(int k) {
        ptEditBox[k]->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), ptEditBox[k]);
    }

    static void Clear(int k) {
        ptEditBox[k]->clear();
        FocusField(k);
    }

    // Pastes by Ctrl+V and not by calling paste(), so the field's own key handling takes part. The
    // clipboard belongs to the whole application and keeps its text after the call.
    static void Paste(int k, const QString& clipboard) {
        QApplication::clipboard()->setText(clipboard);
        QTest::keyClick(ptEditBox[k], Qt::Key_V, Qt::ControlModifier);
    }

    std::unique_ptr<TFrameWindow> form_;
};

// From and To are indexes into ptEditBox. Name becomes part of the test's name, so it must be
// unique in its table and hold only letters, digits and underscores.
struct MoveCase {
    const char* Name;
    int From;
    Qt::Key Key;
    Qt::KeyboardModifiers Modifiers;
    int To;
};

// With 13 fields, forward from 12 is (12 + 1) % 13 = 0, and back from 0 is 12. Qt normally reports
// Shift+Tab as Key_Backtab; the synthetic case sends Key_Tab with Shift and must go back too.
// Shift does not reverse Enter.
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
        // The key goes to whichever field has the focus, so each step starts where the last one
        // ended. At step 13 the index is 13 % 13 = 0, the starting field.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), ptEditBox[step % EditBoxCount]) << step;
    }
}

TEST_F(EditTest, ShiftReleasedElsewhereDoesNotMakeTabGoBackwards) {
    FocusField(3);
    // Shift goes down in the field; its release never reaches a field.
    QTest::keyPress(ptEditBox[3], Qt::Key_Shift);
    // This event carries no Shift modifier, and that has to decide. A field that remembered Shift
    // from its own key presses would go back to field 2.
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
    // Left and Right cancel out, from 2 to 1 and back to 2, so ending at 2 also means that Up and
    // Down did not shift the caret.
    EXPECT_EQ(ptEditBox[4]->cursorPosition(), 2);
}

TEST_F(EditTest, AnyCharacterIsAccepted) {
    Clear(0);
    QTest::keyClicks(ptEditBox[0], "a-b,");
    EXPECT_EQ(ptEditBox[0]->text(), "a-b,");
}

// The limit is TextLen - 1: the sixth character of "12.345" is dropped, and so is the third of
// "105".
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
    // One more digit must not fit, so the text is the longest run of 2s the width allows, whatever
    // font the test runs with.
    EXPECT_FALSE(ptEditBox[FilingStatus]->FitsWidth(typed + "2"));
}

TEST_F(EditTest, ATextLongerThanTheLimitIsShownWholeAndCanBeShortened) {
    // The allowances field starts with five characters, over its limit of two.
    FocusField(Allowances);
    EXPECT_EQ(ptEditBox[Allowances]->cursorPosition(), 0) << "the start of the text is in view";
    // end(false) moves the caret without selecting, so Backspace removes just the last space. Four
    // characters remain, still over the limit of two, and the 1 is refused. The limit stops
    // typing; it does not cut a text already set.
    ptEditBox[Allowances]->end(false);
    QTest::keyClick(ptEditBox[Allowances], Qt::Key_Backspace);
    EXPECT_EQ(ptEditBox[Allowances]->text(), "00  ");
    QTest::keyClick(ptEditBox[Allowances], Qt::Key_1);
    EXPECT_EQ(ptEditBox[Allowances]->text(), "00  ") << "no room for more";
}

struct PasteCase {
    const char* Name;
    int Field;
    const char* Text;
    // Anchor is where the selection starts and Caret where it ends, so Anchor may be the larger;
    // equal values mean a bare caret.
    int Anchor, Caret;  // the selection before the paste
    const char* Clipboard;
    const char* Result;
    // GoogleTest finds this function by its name and prints the case's name in place of its raw
    // bytes.
    friend void PrintTo(const PasteCase& c, std::ostream* os) { *os << c.Name; }
};

// The straight-hours field takes five characters, the allowances two.
const PasteCase PasteCases[] = {
    {"IsCutToTheTextLimit", StraightHours, "", 0, 0, "123456789", "12345"},
    {"IsCutToTheRoomLeft", StraightHours, "12", 2, 2, "3456789", "12345"},
    {"GoesInAtTheCaret", StraightHours, "12", 1, 1, "3456789", "13452"},
    {"ReplacesTheSelectionWithWhatFits", StraightHours, "12.50", 5, 2, "3456", "12345"},
    {"ChangesNothingInAFullField", StraightHours, "12.34", 2, 2, "9", "12.34"},
    {"KeepsOnlyTheFirstLine", StraightHours, "", 0, 0, "42\r\n", "42"},
    {"KeepsOnlyTheFirstOfSeveralLines", HourlyRate, "", 0, 0, "7\n8\n9", "7"},
    {"WithAnEmptyFirstLineChangesNothing", HourlyRate, "10.00", 0, 5, "\n12", "10.00"},
    {"TakesNoMoreIntoATextOverTheLimit", Allowances, "00   ", 5, 5, "1", "00   "},
};

class PasteTest : public EditTest, public ::testing::WithParamInterface<PasteCase> {};

// The room is the limit less the characters left once the selection is gone. In
// ReplacesTheSelectionWithWhatFits, ".50" goes from "12.50", two characters remain, and 5 - 2 = 3
// characters of "3456" go in, giving "12345". When the first line is empty, the selected text
// stays as well.
TEST_P(PasteTest, TakesWhatFitsAsTypingWould) {
    const PasteCase& c = GetParam();
    TEdit* field = ptEditBox[c.Field];
    // SetText is not held to the typing limit, so a case can start with five characters in the
    // allowances field.
    field->SetText(c.Text);
    FocusField(c.Field);
    // A negative length selects backwards: anchor 5 and caret 2 give a length of -3 and leave the
    // caret at 2. A length of zero only places the caret.
    field->setSelection(c.Anchor, c.Caret - c.Anchor);
    Paste(c.Field, QString::fromUtf8(c.Clipboard));
    EXPECT_EQ(field->text(), QString::fromUtf8(c.Result));
}

INSTANTIATE_TEST_SUITE_P(Paste, PasteTest, ::testing::ValuesIn(PasteCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(EditTest, APasteIsCutToTheFieldsWidthWhenThereIsNoTextLimit) {
    Clear(FilingStatus);
    Paste(FilingStatus, "1234567890");
    const QString pasted = ptEditBox[FilingStatus]->text();
    ASSERT_FALSE(pasted.isEmpty());
    EXPECT_TRUE(QString("1234567890").startsWith(pasted));
    EXPECT_TRUE(ptEditBox[FilingStatus]->FitsWidth(pasted));
    // The next longer prefix must be too wide. Had all ten digits gone in, left(11) would give the
    // same ten, which fit, and this check would fail.
    EXPECT_FALSE(ptEditBox[FilingStatus]->FitsWidth(QString("1234567890").left(pasted.size() + 1)));
}

TEST_F(EditTest, APasteNeverSplitsACharacter) {
    // A character outside the 16-bit range: two code units, one character.
    const QString smile = QString::fromUtf8("\xF0\x9F\x98\x80");
    Clear(StraightHours);
    Paste(StraightHours, "1234" + smile + smile);
    // The limit counts characters: "1234" and one smile make five, though they are six code units.
    // Whether the smile also fits the width depends on the font, so the expected text is worked
    // out here. A cut after five code units would leave half a smile and match neither text.
    const QString whole =
        ptEditBox[StraightHours]->FitsWidth("1234" + smile) ? "1234" + smile : QString("1234");
    EXPECT_EQ(ptEditBox[StraightHours]->text(), whole);
}

TEST_F(EditTest, ShiftInsertAndTheContextMenusPasteCutThePasteToo) {
    Clear(StraightHours);
    QApplication::clipboard()->setText("123456789");
    QTest::keyClick(ptEditBox[StraightHours], Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(ptEditBox[StraightHours]->text(), "12345");

    Clear(OvertimeHours);
    QApplication::clipboard()->setText("98765\n4");
    QTimer chooser;
    // The text is checked straight after sendEvent, so the test counts on that call lasting until
    // the menu closes. The timer fires inside that wait: it looks every 5 ms for an open menu,
    // stops itself so that it chooses only once, and picks the item with Return.
    QObject::connect(&chooser, &QTimer::timeout, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) return;
        chooser.stop();
        for (QAction* item : menu->actions()) {
            if (item->text().startsWith("&Paste")) menu->setActiveAction(item);
        }
        QTest::keyClick(menu, Qt::Key_Return);
    });
    chooser.start(5);
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(2, 2),
                            ptEditBox[OvertimeHours]->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(ptEditBox[OvertimeHours], &click);
    EXPECT_EQ(ptEditBox[OvertimeHours]->text(), "98765");
}

// Ways of taking the focus from field 4 and bringing it back: each calls
// `away` while the focus is elsewhere.
struct AwayCase {
    const char* Name;
    // Must call its callback before it returns, and must end with the form active and the focus
    // back in field 4.
    std::function<void(TFrameWindow& form, const std::function<void()>& away)> Go;
    bool SelectionShownWhileAway;
    friend void PrintTo(const AwayCase& c, std::ostream* os) { *os << c.Name; }
};

// Sends the key to the widget that has the focus now, so a call after a move reaches the field
// moved to. Some widget must have the focus.
void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

// Leaves by `key` and comes back by `back`.
AwayCase ByKeys(const char* name, Qt::Key key, Qt::Key back) {
    // The keys are captured by value because the function is stored in a table and runs long after
    // this call has ended.
    return {name,
            [key, back](TFrameWindow&, const std::function<void()>& away) {
                Key(key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
                away();
                Key(back, back == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
            },
            false};
}

// After a dialog, another window or a menu the window is made active again,
// as the window manager does (the offscreen platform leaves that undone).
const AwayCase AwayCases[] = {
    ByKeys("TabThenShiftTab", Qt::Key_Tab, Qt::Key_Backtab),
    ByKeys("EnterThenShiftTab", Qt::Key_Return, Qt::Key_Backtab),
    ByKeys("ShiftTabThenTab", Qt::Key_Backtab, Qt::Key_Tab),
    {"ClickIntoTheNextFieldThenShiftTab",
     [](TFrameWindow&, const std::function<void()>& away) {
         // Field 5 is the next neighbour of field 4, so a single Shift+Tab leads back.
         QTest::mouseClick(ptEditBox[5], Qt::LeftButton, {}, QPoint(3, 3));
         away();
         Key(Qt::Key_Backtab, Qt::ShiftModifier);
     },
     false},
    {"AModalDialog",
     [](TFrameWindow& form, const std::function<void()>& away) {
         QDialog dialog(&form);
         new QLineEdit(&dialog);
         // The timer fires only once exec() runs its event loop, so the callback is called with
         // the dialog open. reject() then ends exec(); without it the test would hang. Capturing
         // by reference works because exec() does not return before that.
         QTimer::singleShot(0, &dialog, [&] {
             ShowActive(dialog);
             away();
             dialog.reject();
         });
         dialog.exec();
         ShowActive(form);
     },
     false},
    {"AnotherWindow",
     [](TFrameWindow& form, const std::function<void()>& away) {
         QWidget other;
         ShowActive(other);
         away();
         other.hide();
         ShowActive(form);
     },
     false},
    {"AMenu",
     [](TFrameWindow& form, const std::function<void()>& away) {
         QMenu menu(&form);
         menu.addAction("Item");
         QTimer::singleShot(0, &menu, [&] {
             away();
             QTest::keyClick(&menu, Qt::Key_Escape);
         });
         menu.exec(form.mapToGlobal(QPoint(10, 10)));
         ShowActive(form);
     },
     true},
};

class AwayTest : public EditTest, public ::testing::WithParamInterface<AwayCase> {};

TEST_P(AwayTest, TheFieldComesBackWithItsSelectionAndCaret) {
    const AwayCase& c = GetParam();
    TEdit* field = ptEditBox[4];
    field->SetText("12.50");
    FocusField(4);
    // ".50" selected from its end, the caret before it.
    QTest::keyClick(field, Qt::Key_End);
    for (int i = 0; i < 3; ++i) QTest::keyClick(field, Qt::Key_Left, Qt::ShiftModifier);

    // Set by the callback, so that a case that never calls it fails instead of passing with its
    // checks unrun.
    bool wasAway = false;
    c.Go(*form_, [&] {
        wasAway = true;
        // A menu, as in the old system, leaves the field its focus.
        if (!c.SelectionShownWhileAway) {
            EXPECT_NE(QApplication::focusWidget(), field);
        }
        EXPECT_EQ(field->hasSelectedText(), c.SelectionShownWhileAway)
            << "a selection shows only in the field with the focus";
    });
    EXPECT_TRUE(wasAway);
    ASSERT_EQ(QApplication::focusWidget(), field);
    EXPECT_EQ(field->selectedText(), ".50");
    EXPECT_EQ(field->cursorPosition(), 2);
    // The direction of the selection matters. With the anchor at 5 and the caret at 2, Shift+Left
    // takes in one more character; with the two swapped it would shrink the selection to ".5". The
    // 7 then replaces "2.50" and leaves "17".
    QTest::keyClick(field, Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(field->selectedText(), "2.50") << "the selection grows from the caret";
    QTest::keyClicks(field, "7");
    EXPECT_EQ(field->text(), "17");
}

INSTANTIATE_TEST_SUITE_P(FocusMoves, AwayTest, ::testing::ValuesIn(AwayCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(EditTest, TakingTheFocusSelectsNothing) {
    FocusField(4);
    Key(Qt::Key_Tab);
    EXPECT_FALSE(ptEditBox[5]->hasSelectedText());
    EXPECT_EQ(ptEditBox[5]->cursorPosition(), 0) << "the caret where the text was set";
    // Qt's own focus chain gives the focus for Tab, which QLineEdit answers
    // by selecting everything.
    ptEditBox[7]->setFocus(Qt::TabFocusReason);
    EXPECT_FALSE(ptEditBox[7]->hasSelectedText());
}

TEST_F(EditTest, ATextSetWhileAwayIsNotSelectedOnReturn) {
    FocusField(4);
    ptEditBox[4]->selectAll();
    Key(Qt::Key_Tab);
    // The selection kept for field 4 belongs to its old text. SetText has to drop it, or the
    // return by Shift+Tab would lay it over the new text.
    ptEditBox[4]->SetText("99.00");
    Key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_FALSE(ptEditBox[4]->hasSelectedText());
    EXPECT_EQ(ptEditBox[4]->cursorPosition(), 0);
}
}  // namespace
