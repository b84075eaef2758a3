// The dialogs: the comment dialog's transfer and limit, the input dialog's
// answer, the placement and look of the welcome and goodbye dialogs, and
// that every template's texts fit their controls.

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTest>
#include <cstring>

#include "GuiTest.h"
#include "app/CommentDialog.h"
#include "platform/ChiselledLook.h"
#include "platform/InputDialog.h"
#include "report/CommentBuffer.h"
#include "resources/DialogIds.h"

namespace {
using A = ModalAnswerer;

// Runs dialogs modally against the shared comment buffer. The answer to a dialog must be queued on
// Answerer before the call that opens it, since that call returns only once the dialog has closed.
class DialogTest : public GuiTest {
  protected:
    int RunComment() {
        return ExecDialog(new TCommentDialog(Window.get(), &TCommentTransferBuffer, "DIALOG_3"));
    }

    // The cast to TDialog is unchecked, so pass only a modal widget known to be one. The result is
    // null if the control isn't a plain text field.
    static QPlainTextEdit* CommentField(QWidget* modal) {
        return qobject_cast<QPlainTextEdit*>(static_cast<TDialog*>(modal)->Control(ID_COMMENT));
    }

    // Builds an action that runs later, so text and the follow-up are captured by value. The
    // cursor goes to the end first, to append to what is already there, and the follow-up comes
    // last because it may close the dialog.
    static A::Action Paste(const QString& text, A::Action then) {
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

// Three runs share one buffer: OK stores the text, while Cancel and the close box must both leave
// the stored text alone.
TEST_F(DialogTest, CommentIsShownAgainAfterOkAndKeptOnCancel) {
    OpenWindow();
    QString shown;
    // Captures what the field held on opening, before the follow-up action types into it.
    const auto look = [&](QWidget* modal) { shown = CommentField(modal)->toPlainText(); };

    Answerer->Then(A::Inspect(look, A::TypeAndOk("Paid in cash")));
    EXPECT_EQ(RunComment(), IDOK);
    EXPECT_EQ(shown, "") << "the first comment is empty";
    EXPECT_EQ(Comment(), "Paid in cash");

    Answerer->Then(A::Inspect(look, [](QWidget* modal) {
        QTest::keyClicks(CommentField(modal), " later");
        A::Click(IDCANCEL)(modal);
    }));
    EXPECT_EQ(RunComment(), IDCANCEL);
    EXPECT_EQ(shown, "Paid in cash");
    EXPECT_EQ(Comment(), "Paid in cash");

    Answerer->Then(A::CloseBox());
    EXPECT_EQ(RunComment(), IDCANCEL);
    EXPECT_EQ(Comment(), "Paid in cash");
}

// A plain text field would normally take Return as a line break; here it must close the dialog as
// OK does and add nothing to the text.
TEST_F(DialogTest, EnterInTheCommentFieldIsOk) {
    OpenWindow();
    Answerer->Then([](QWidget* modal) {
        QTest::keyClicks(CommentField(modal), "Hi");
        QTest::keyClick(CommentField(modal), Qt::Key_Return);
    });
    EXPECT_EQ(RunComment(), IDOK);
    EXPECT_EQ(Comment(), "Hi");
}

TEST_F(DialogTest, TypingStopsAt179Characters) {
    OpenWindow();
    int typed = 0;
    Answerer->Then([&](QWidget* modal) {
        // Types 200 characters, more than the limit. They are all ASCII, so the length in the
        // field and the byte length in the buffer agree.
        QTest::keyClicks(CommentField(modal), QString(200, QChar('x')));
        typed = CommentField(modal)->toPlainText().size();
        A::Click(IDOK)(modal);
    });
    RunComment();
    EXPECT_EQ(typed, CommentMaxCharacters);
    EXPECT_EQ(Comment(), std::string(CommentMaxCharacters, 'x'));
}

// With 170 of 179 characters stored, room is left for nine of the twenty pasted. The accented
// letter takes two bytes and the smile four, or two UTF-16 units, so a limit counted in either
// unit would cut at a different place.
TEST_F(DialogTest, APasteIsCutToTheRoomLeftCountingCharactersNotBytes) {
    OpenWindow();
    StoreComment(TCommentTransferBuffer, std::string(170, 'a'));
    const char* const eAcute = "\xC3\xA9";
    const char* const smile = "\xF0\x9F\x98\x80";  // outside the 16-bit range
    QString pasted;
    for (int i = 0; i < 10; ++i) pasted += QString::fromUtf8(eAcute) + QString::fromUtf8(smile);
    Answerer->Then(Paste(pasted, A::Click(IDOK)));
    RunComment();
    std::string expected(170, 'a');
    // The nine kept characters alternate, beginning with the accented letter: five of those and
    // four smiles. That is 26 bytes, but only nine characters.
    for (int i = 0; i < 9; ++i) expected += i % 2 == 0 ? eAcute : smile;
    EXPECT_EQ(Comment(), expected);
}

TEST_F(DialogTest, InputDialogShowsItsBufferRightAlignedAndTakesSixCharacters) {
    OpenWindow();
    // Seven bytes hold six characters and the terminating null, so the seventh typed digit is
    // lost. The result also shows that typing replaces the initial 7.25 instead of following it.
    char buffer[7] = "7.25";
    Answerer->Then(A::TypeAndOk("1234567"));
    TInputDialog ask(Window.get(), "Title", "Prompt:", buffer, sizeof buffer);
    EXPECT_EQ(ask.Execute(), IDOK);
    const SeenModal& seen = Answerer->Seen().back();
    EXPECT_EQ(seen.Title, "Title");
    EXPECT_EQ(seen.Texts, QStringList{"Prompt:"});
    EXPECT_EQ(seen.EditText, "7.25");
    EXPECT_TRUE(seen.EditRightAligned);
    EXPECT_STREQ(buffer, "123456");

    Answerer->Then([](QWidget* modal) {
        QTest::keyClicks(modal->findChild<QLineEdit*>(), "99");
        A::Click(IDCANCEL)(modal);
    });
    // The second dialog starts from the accepted 123456; the 99 typed before Cancel must not reach
    // the buffer.
    TInputDialog cancelled(Window.get(), "Title", "Prompt:", buffer, sizeof buffer);
    EXPECT_EQ(cancelled.Execute(), IDCANCEL);
    EXPECT_STREQ(buffer, "123456");
}

TEST_F(DialogTest, InputDialogAnswerKeepsWholeCharactersWithinTheBuffer) {
    OpenWindow();
    char buffer[7] = "";
    Answerer->Then([](QWidget* modal) {
        // The five characters take eight bytes in UTF-8, so a limit of six characters alone would
        // let them all through. Two digits and two accented letters fill exactly six bytes, and
        // the third letter is dropped whole.
        modal->findChild<QLineEdit*>()->insert(QString::fromUtf8("12\xC3\xA9\xC3\xA9\xC3\xA9"));
        A::Click(IDOK)(modal);
    });
    TInputDialog ask(Window.get(), "Title", "Prompt:", buffer, sizeof buffer);
    ask.Execute();
    EXPECT_STREQ(buffer, "12\xC3\xA9\xC3\xA9") << "six bytes, no half character";
}

// A parent is passed in, yet the dialog must end up without one. Geometry and parent are read
// while it is open, from inside the modal step.
TEST_F(DialogTest, WelcomeDialogHasNoOwnerAndIsCentredOnTheScreen) {
    QWidget hiddenParent;
    QRect placed;
    bool owned = true;
    Answerer->Then(A::Inspect(
        [&](QWidget* modal) {
            placed = modal->geometry();
            owned = modal->parentWidget() != nullptr;
        },
        A::Click(IDOK)));
    ExecDialog(new TDialog(&hiddenParent, "DIALOG_4"));
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_FALSE(owned);
    // Centred give or take the window frame, which is unknown until shown.
    EXPECT_LE(std::abs(placed.center().x() - screen.center().x()), 16);
    EXPECT_LE(std::abs(placed.center().y() - screen.center().y()), 16);
}

TEST_F(DialogTest, GoodbyeDialogHasTheChiselledLook) {
    OpenWindow();
    QImage face;
    bool okIsTheBitmapButton = false;
    Answerer->Then(A::Inspect(
        [&](QWidget* modal) {
            // Grabbed while the dialog is still open, so the pixels can be checked after it has
            // closed.
            face = modal->grab().toImage();
            auto* ok = dynamic_cast<TBitmapOkButton*>(static_cast<TDialog*>(modal)->Control(IDOK));
            // The button must be both of the bitmap class and the default one, the button that
            // Enter presses.
            okIsTheBitmapButton = ok && ok->isDefault();
        },
        A::Click(IDOK)));
    ExecDialog(new TDialog(Window.get(), "DIALOG_5"));
    ASSERT_FALSE(face.isNull());
    EXPECT_EQ(face.pixelColor(5, face.height() / 2), ChiselledColours::Face);
    // The light top left corner and the dark bottom right one make the face look raised; the pixel
    // five in from the left edge lies past that border.
    EXPECT_EQ(face.pixelColor(0, 0), ChiselledColours::Light);
    EXPECT_EQ(face.pixelColor(face.width() - 1, face.height() - 1), ChiselledColours::Shadow);
    EXPECT_TRUE(okIsTheBitmapButton);
}

// With the desktop's default font every text stands whole in its control.
class TemplateTest : public GuiTest, public ::testing::WithParamInterface<const char*> {};

// Builds each dialog without running it and measures its controls against the template's items.
TEST_P(TemplateTest, EveryTextFitsItsControlAndEveryControlTheDialog) {
    TDialog dialog(nullptr, GetParam());
    ASSERT_NE(dialog.Template(), nullptr);
    const TDialogTemplate& resource = *dialog.Template();
    ASSERT_GT(resource.ItemCount, 0);
    for (int i = 0; i < resource.ItemCount; ++i) {
        const TDialogItem& item = resource.Items[i];
        QWidget* control = dialog.Control(item.Id);
        if (item.Id == -1) continue;  // several share the id; checked below
        ASSERT_NE(control, nullptr) << item.Id;
        // Dividers are exempt from lying inside the dialog.
        if (item.Kind != TControlKind::Divider) {
            EXPECT_TRUE(dialog.rect().contains(control->geometry())) << item.Id;
        }
    }
    // Labels are found by type, not by id, so those sharing the id -1 are covered as well.
    // Surrounding blanks are trimmed because they don't need to fit.
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
        const QString text = label->text().trimmed();
        EXPECT_LE(label->fontMetrics().horizontalAdvance(text), label->width())
            << text.toStdString();
        EXPECT_GE(label->height(), label->fontMetrics().height()) << text.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Dialogs, TemplateTest,
                         ::testing::Values("DIALOG_1", "DIALOG_3", "DIALOG_4", "DIALOG_5"));

TEST_F(DialogTest, InputDialogTemplateIsFoundByNumber) {
    TDialog dialog(nullptr, InputDialogResource);
    EXPECT_NE(dialog.Control(ID_PROMPT), nullptr);
    EXPECT_NE(dialog.Control(ID_INPUT), nullptr);
}

// A name with no template must make Execute return at once; the empty record shows that no window
// opened.
TEST_F(DialogTest, ADialogWithoutAResourceDoesNotRun) {
    TDialog dialog(nullptr, "DIALOG_9");
    EXPECT_EQ(dialog.Execute(), ExecFailed);
    EXPECT_TRUE(Answerer->Seen().empty());
}
}  // namespace
