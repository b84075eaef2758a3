// The comment dialog: the comment shown and kept through OK and Cancel, Enter
// as OK, the limit of 179 characters for typing and pasting, and a box that
// wraps at its edge and scrolls without a scroll bar.

#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>

#include "MainWindowFixture.h"
#include "app/CommentDialog.h"
#include "app/WindowData.h"
#include "report/CommentBuffer.h"
#include "resources/DialogIds.h"

namespace {
using A = ModalAnswerer;

class CommentDialogTest : public MainWindowFixture {
  protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        OpenWindow();
    }

    int RunComment() {
        // The dialog works on the shared transfer buffer, which is where Comment() looks once the
        // dialog has ended.
        return ExecDialog(new TCommentDialog(window_.get(), &TCommentTransferBuffer, "DIALOG_3"));
    }

    static QPlainTextEdit* CommentField(QWidget* modal) {
        // The static_cast relies on the open modal being a TDialog, so this may be used only while
        // the comment dialog is up. A control of another kind gives null.
        return qobject_cast<QPlainTextEdit*>(static_cast<TDialog*>(modal)->Control(ID_COMMENT));
    }

    static A::Action Paste(const QString& text, const A::Action& then) {
        // Both arguments are captured by value, because the action runs later, when the dialog
        // opens, and Paste has long returned. The cursor goes to the end first so that the pasted
        // text follows the existing comment.
        return [text, then](QWidget* modal) {
            QApplication::clipboard()->setText(text);
            QPlainTextEdit* field = CommentField(modal);
            field->moveCursor(QTextCursor::End);
            field->paste();
            then(modal);
        };
    }

    static std::string Comment() { return TCommentTransferBuffer.Edit; }
};

TEST_F(CommentDialogTest, CommentIsShownAgainAfterOkAndKeptOnCancel) {
    QString shown;
    // Runs before the rest of each reply, so shown holds what the dialog opened with and not what
    // is typed afterwards.
    const auto look = [&](QWidget* modal) { shown = CommentField(modal)->toPlainText(); };

    answerer_->Then(A::Inspect(look, A::TypeAndOk("Paid in cash")));
    EXPECT_EQ(RunComment(), IDOK);
    EXPECT_EQ(shown, "") << "the first comment is empty";
    EXPECT_EQ(Comment(), "Paid in cash");

    answerer_->Then(A::Inspect(look, [](QWidget* modal) {
        QTest::keyClicks(CommentField(modal), " later");
        A::Click(IDCANCEL)(modal);
    }));
    EXPECT_EQ(RunComment(), IDCANCEL);
    EXPECT_EQ(shown, "Paid in cash");
    EXPECT_EQ(Comment(), "Paid in cash");

    // The close box must count as Cancel, in the result as well as in the comment kept.
    answerer_->Then(A::CloseBox());
    EXPECT_EQ(RunComment(), IDCANCEL);
    EXPECT_EQ(Comment(), "Paid in cash");
}

TEST_F(CommentDialogTest, EnterInTheCommentFieldIsOk) {
    answerer_->Then([](QWidget* modal) {
        QTest::keyClicks(CommentField(modal), "Hi");
        // The key goes to the field itself, which would normally start a new line; the comment
        // must come out as "Hi" with no line break.
        QTest::keyClick(CommentField(modal), Qt::Key_Return);
    });
    EXPECT_EQ(RunComment(), IDOK);
    EXPECT_EQ(Comment(), "Hi");
}

TEST_F(CommentDialogTest, TypingStopsAt179Characters) {
    int typed = 0;
    answerer_->Then([&](QWidget* modal) {
        QTest::keyClicks(CommentField(modal), QString(200, QChar('x')));
        // Measured before OK, so the limit is shown to hold during typing and not just when the
        // comment is stored: of 200 keys, 179 remain.
        typed = static_cast<int>(CommentField(modal)->toPlainText().size());
        A::Click(IDOK)(modal);
    });
    RunComment();
    EXPECT_EQ(typed, CommentMaxCharacters);
    EXPECT_EQ(Comment(), std::string(CommentMaxCharacters, 'x'));
}

TEST_F(CommentDialogTest, APasteIsCutToTheRoomLeftCountingCharactersNotBytes) {
    StoreComment(TCommentTransferBuffer, std::string(170, 'a'));
    const char* const eAcute = "\xC3\xA9";
    const char* const smile = "\xF0\x9F\x98\x80";  // outside the 16-bit range
    QString pasted;
    // Ten pairs make 20 characters, but after the 170 there is room for 9: five accented letters
    // and four smileys. Those nine take 26 bytes in UTF-8 and 13 units in a QString, so a limit
    // counted either way would cut the paste sooner.
    for (int i = 0; i < 10; ++i) pasted += QString::fromUtf8(eAcute) + QString::fromUtf8(smile);
    answerer_->Then(Paste(pasted, A::Click(IDOK)));
    RunComment();
    std::string expected(170, 'a');
    for (int i = 0; i < 9; ++i) expected += i % 2 == 0 ? eAcute : smile;
    EXPECT_EQ(Comment(), expected);
}
TEST_F(CommentDialogTest, ALongCommentScrollsWithNoScrollBarAndTheSameWrapWidth) {
    answerer_->Then([](QWidget* modal) {
        QPlainTextEdit* field = CommentField(modal);
        // Taken before any typing; a scroll bar that claimed room later would make the viewport
        // narrower and wrap the lines elsewhere.
        const int wrapWidth = field->viewport()->width();
        QString words;
        while (words.size() < CommentMaxCharacters) words += "Two night shifts. ";
        // The phrase has 18 characters, so the loop stops at ten of them, 180 in all: one more
        // than the field accepts.
        QTest::keyClicks(field, words);
        QApplication::processEvents();  // the box lays itself out again
        EXPECT_FALSE(field->verticalScrollBar()->isVisible());
        EXPECT_FALSE(field->horizontalScrollBar()->isVisible());
        EXPECT_EQ(field->viewport()->width(), wrapWidth);
        EXPECT_GT(field->verticalScrollBar()->value(), 0) << "scrolled as the text grew";
        // Both rectangles are in viewport coordinates, so this shows that the caret's line is
        // still in view after the scrolling.
        EXPECT_TRUE(field->viewport()->rect().contains(field->cursorRect()));
        A::Click(IDOK)(modal);
    });
    RunComment();
}
}  // namespace
