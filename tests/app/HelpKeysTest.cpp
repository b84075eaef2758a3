// The help viewer closes on Escape, Ctrl+W and the desktop's Close key; in
// the main window the same keys still do nothing.

#include <QKeySequence>
#include <QPointer>
#include <QTest>
#include <QTextBrowser>

#include "MainWindowFixture.h"
#include "controls/QVWEdit.h"
#include "resources/CommandIds.h"
#include "tests/support/ActiveWindow.h"

namespace {
// Escape and Ctrl+W come first. The platform's own Close bindings may hold either of them again,
// so contains() keeps a key from being tried twice.
QList<QKeySequence> ClosingKeys() {
    QList<QKeySequence> keys = {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)};
    for (const QKeySequence& key : QKeySequence::keyBindings(QKeySequence::Close)) {
        if (!keys.contains(key)) keys << key;
    }
    return keys;
}

void Press(QWidget* target, const QKeySequence& key) {
    // Sends the first chord of the sequence and no other, so a closing key made of several chords
    // would need more than this.
    const QKeyCombination combination = key[0];
    QTest::keyClick(target, combination.key(), combination.keyboardModifiers());
}

using HelpKeysTest = MainWindowFixture;

TEST_F(HelpKeysTest, EachClosingKeyClosesTheHelpAndOnlyTheHelp) {
    TQuorvelWindow& window = OpenWindow(640);
    for (const QKeySequence& key : ClosingKeys()) {
        const QString name = key.toString();
        window.EvCommand(CM_HELPCONTENTS, nullptr, 0);
        // The QPointer turns null when the viewer is destroyed, so the wait below fails for a
        // viewer that is merely hidden. Each pass of the loop therefore opens a new one.
        QPointer<QTextBrowser> viewer = window.findChild<QTextBrowser*>();
        ASSERT_NE(viewer, nullptr) << name.toStdString();
        ShowActive(*viewer);
        Press(viewer, key);
        EXPECT_TRUE(QTest::qWaitFor([&] { return viewer.isNull(); })) << name.toStdString();

        ShowActive(window);
        ptEditBox[StraightHours]->setFocus();
        Press(ptEditBox[StraightHours], key);
        EXPECT_TRUE(window.isVisible()) << name.toStdString();
        // The starting text is still there, so the key neither typed into the field nor cleared
        // it.
        EXPECT_EQ(ptEditBox[StraightHours]->text(), "00.00") << name.toStdString();
    }
    EXPECT_TRUE(SeenSinceOpen().empty());
}
}  // namespace
