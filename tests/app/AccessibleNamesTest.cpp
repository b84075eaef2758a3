// What a screen reader is told, read through Qt's accessibility interfaces
// as the desktop's reader reads them: the result fields by caption and
// value, the answer boxes of the questions and the comment box by their
// prompts, the menu by its items' names without tabs or ampersands.

#include <QAccessible>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTest>

#include "MainWindowFixture.h"
#include "app/FieldNames.h"
#include "app/WindowData.h"
#include "controls/QVWEdit.h"
#include "engine/ValueTable.h"
#include "resources/CommandIds.h"

namespace {
using A = ModalAnswerer;

// Gives null when Qt has no interface for the object. Qt owns the result, so no caller deletes it.
QAccessibleInterface* ReaderOf(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

// Does not check for null, so the object must exist and have an interface.
QString NameOf(QObject* object) { return ReaderOf(object)->text(QAccessible::Name); }

using AccessibleNamesTest = MainWindowFixture;

TEST_F(AccessibleNamesTest, ResultFieldsAreReadAsTheirCaptionAndTheirText) {
    TQuorvelWindow& window = OpenWindow(640);
    // Gives each result slot a value of its own, such as 300.25 for slot 3, so that a field
    // showing its neighbour's number can be told apart.
    for (int slot = FirstResult; slot <= LastResult; ++slot) V[slot] = 100.0 * slot + 0.25;
    window.UpdateScreen(1);
    for (int k = 0; k < ResultFieldCount; ++k) {
        QAccessibleInterface* reader = ReaderOf(window.ptStaticBox[k]);
        ASSERT_NE(reader, nullptr);
        EXPECT_EQ(reader->role(), QAccessible::StaticText) << k;
        EXPECT_EQ(reader->text(QAccessible::Name), ResultFieldNames[k]) << k;
        const QString shown = window.ptStaticBox[k]->text();
        EXPECT_EQ(reader->text(QAccessible::Value), shown) << k;
        ASSERT_NE(reader->textInterface(), nullptr) << k;
        // The text interface is a second way to the same words, besides the Value text. Reading
        // from 0 to characterCount() must give the whole field, with nothing cut off.
        EXPECT_EQ(reader->textInterface()->text(0, reader->textInterface()->characterCount()),
                  shown)
            << k;
        EXPECT_TRUE(reader->state().readOnly) << k;
    }
    // Each is found in the window's tree, below the client area.
    QAccessibleInterface* client = ReaderOf(window.ClientArea());
    // indexOfChild answers -1 for an interface that is not a direct child, so 0 or more proves the
    // link. Subtracting FirstResult turns a slot of V into an index of ptStaticBox.
    EXPECT_GE(client->indexOfChild(ReaderOf(window.ptStaticBox[NetPay - FirstResult])), 0);
}

TEST_F(AccessibleNamesTest, InputFieldsAreReadAsTheirCaptionAndTheirText) {
    TQuorvelWindow& window = OpenWindow(640);
    // The reader must hear the field's text with its two decimals, "12.50", rather than the bare
    // number 12.5.
    V[HourlyRate] = 12.5;
    window.UpdateScreen(0);
    QAccessibleInterface* reader = ReaderOf(ptEditBox[HourlyRate]);
    EXPECT_EQ(reader->role(), QAccessible::EditableText);
    EXPECT_EQ(reader->text(QAccessible::Name), "Hourly rate");
    EXPECT_EQ(reader->text(QAccessible::Value), "12.50");
}

TEST_F(AccessibleNamesTest, EachAnswerBoxIsNamedByItsQuestion) {
    OpenWindow(640);
    // With these hours entered, the calculation is expected to ask the three questions listed at
    // the end, in that order.
    ptEditBox[OvertimeHours]->SetText("5");
    ptEditBox[HolidayHours]->SetText("8");
    QStringList names;
    for (int question = 0; question < 3; ++question) {
        // The name is read while the question is open, before the click on OK dismisses it. The
        // lambda runs inside EvCommand below, so it may hold names by reference.
        answerer_->Then(
            A::Inspect([&](QWidget* modal) { names << NameOf(modal->findChild<QLineEdit*>()); },
                       A::Click(IDOK)));
    }
    window_->EvCommand(CM_CALCULATE, nullptr, 0);
    EXPECT_EQ(names, (QStringList{"Other Pay:", "Number of holiday hours worked:",
                                  "Number overtime hours counted as double time:"}));
}

TEST_F(AccessibleNamesTest, TheCommentBoxIsNamedByItsPrompt) {
    OpenWindow(640);
    QString name;
    // NoRole cannot match the role expected at the end, so the check fails if the comment box
    // never opens.
    QAccessible::Role role = QAccessible::NoRole;
    answerer_->Then(A::Inspect(
        [&](QWidget* modal) {
            // The pointer is good only while the dialog is open; the name and role are therefore
            // copied out here and compared after the command returns.
            auto* comment = modal->findChild<QPlainTextEdit*>();
            name = NameOf(comment);
            role = ReaderOf(comment)->role();
        },
        A::Click(IDCANCEL)));
    // Cancelling the comment does not end the exchange: this second reply is queued for the dialog
    // expected after it.
    answerer_->Then(A::Reject());
    window_->EvCommand(CM_PRINT, nullptr, 0);
    EXPECT_EQ(name, "If desired, enter a comment:");
    EXPECT_EQ(role, QAccessible::EditableText);
}

// The menu as a reader walks it: the bar, each pop-up's item, the pop-up
// below it, and its items.
TEST_F(AccessibleNamesTest, MenuItemsAreNamedWithoutTabsOrAmpersands) {
    TQuorvelWindow& window = OpenWindow(640);
    QAccessibleInterface* bar = ReaderOf(window.menuBar());
    ASSERT_NE(bar, nullptr);
    QStringList names;
    for (int p = 0; p < bar->childCount(); ++p) {
        QAccessibleInterface* title = bar->child(p);
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->role(), QAccessible::MenuItem);
        EXPECT_EQ(title->parent()->object(), window.menuBar());
        // The colon marks a title in the flat list of names, so an item that moved to another
        // pop-up changes the sequence even if its own name stays the same.
        names << title->text(QAccessible::Name) + ":";
        // Exactly one child, the pop-up, must hang below each title; the check has to stop the
        // test here because child(0) is used next.
        ASSERT_EQ(title->childCount(), 1);
        QAccessibleInterface* popup = title->child(0);
        for (int i = 0; i < popup->childCount(); ++i) {
            QAccessibleInterface* item = popup->child(i);
            // Going down by index and back up by interface must agree. Separators are held to this
            // too, since they are skipped only afterwards.
            EXPECT_EQ(popup->indexOfChild(item), i);
            if (item->role() == QAccessible::Separator) continue;
            EXPECT_EQ(item->role(), QAccessible::MenuItem);
            names << item->text(QAccessible::Name);
        }
    }
    EXPECT_EQ(names, (QStringList{"File:", "New", "Open...", "Save", "SaveAs...", "Print...",
                                  "Printer setup...", "Exit", "Calc:", "Pay Calculation",
                                  "Help:", "Search", "Contents", "Using help", "About..."}));

    QAccessibleInterface* exit = ReaderOf(window.MenuItem(CM_EXIT));
    // The shortcut is read as a text of its own, apart from the name. The comparison is exact, so
    // the capitals of "ALT+F4" and the mixed case of "Alt+O" both count.
    EXPECT_EQ(exit->text(QAccessible::Accelerator), "ALT+F4");
    EXPECT_EQ(ReaderOf(window.MenuItem(CM_OPEN))->text(QAccessible::Accelerator), "Alt+O");
}

// A reader's "press" runs the command as a click does.
TEST_F(AccessibleNamesTest, PressingAMenuItemRunsItsCommand) {
    TQuorvelWindow& window = OpenWindow(640);
    // The reply must be queued before the press, because the About box opens and is answered while
    // doAction is still running.
    answerer_->Then(A::Click(IDOK));
    QAccessibleInterface* about = ReaderOf(window.MenuItem(CM_ABOUT));
    ASSERT_NE(about->actionInterface(), nullptr);
    about->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    ASSERT_EQ(SeenSinceOpen().size(), 1u);
    EXPECT_EQ(SeenSinceOpen()[0].Title, "About Quorvel");
}
}  // namespace
