// The dialogs built from templates: the input dialog's answer, the placement
// and look of the welcome and goodbye dialogs, and that every template's
// texts fit their controls.

#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <memory>

#include "platform/ChiselledLook.h"
#include "platform/Dialog.h"
#include "platform/FrameWindow.h"
#include "platform/InputDialog.h"
#include "resources/DialogIds.h"
#include "tests/qt/QtApplication.h"
#include "tests/support/ActiveWindow.h"
#include "tests/support/ModalAnswerer.h"

namespace {
using A = ModalAnswerer;

class DialogTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Widgets need a QApplication, so it must exist before any test builds a dialog.
        QtTestApplication<QApplication>();
        answerer_ = std::make_unique<ModalAnswerer>();
    }

    // A window on screen, to own the dialog under test.
    TFrameWindow& ShowOwner() {
        owner_ = std::make_unique<TFrameWindow>(nullptr, "Owner", nullptr, false);
        owner_->Create();
        owner_->resize(640, 480);
        ShowActive(*owner_);
        return *owner_;
    }

    std::unique_ptr<ModalAnswerer> answerer_;
    std::unique_ptr<TFrameWindow> owner_;
};

TEST_F(DialogTest, InputDialogShowsItsBufferRightAlignedAndTakesSixCharacters) {
    TFrameWindow& owner = ShowOwner();
    // Seven bytes hold six characters and the terminating zero, which is where the limit of six
    // comes from.
    char buffer[7] = "7.25";
    // The answer is queued before Execute(), because Execute() does not return until the dialog is
    // closed.
    answerer_->Then(A::TypeAndOk("1234567"));
    TInputDialog ask(&owner, "Title", "Prompt:", buffer, sizeof buffer);
    EXPECT_EQ(ask.Execute(), IDOK);
    const SeenModal& seen = answerer_->Seen().back();
    EXPECT_EQ(seen.Title, "Title");
    EXPECT_EQ(seen.Texts, QStringList{"Prompt:"});
    EXPECT_EQ(seen.EditText, "7.25");
    EXPECT_TRUE(seen.EditRightAligned);
    // The typed text replaced "7.25" instead of following it, and the seventh character was
    // dropped.
    EXPECT_STREQ(buffer, "123456");

    // "99" is typed before Cancel so that the dialog holds a changed text; the buffer must still
    // keep the earlier answer.
    answerer_->Then([](QWidget* modal) {
        QTest::keyClicks(modal->findChild<QLineEdit*>(), "99");
        A::Click(IDCANCEL)(modal);
    });
    TInputDialog cancelled(&owner, "Title", "Prompt:", buffer, sizeof buffer);
    EXPECT_EQ(cancelled.Execute(), IDCANCEL);
    EXPECT_STREQ(buffer, "123456");
}

TEST_F(DialogTest, InputDialogAnswerKeepsWholeCharactersWithinTheBuffer) {
    TFrameWindow& owner = ShowOwner();
    char buffer[7] = "";
    answerer_->Then([](QWidget* modal) {
        // The text is five characters but eight bytes: two digits and three letters of two bytes
        // each. A limit of six characters would let it through, so the cut must count bytes: 2 + 2
        // + 2 fills the six, and the third letter is left out whole.
        modal->findChild<QLineEdit*>()->insert(QString::fromUtf8("12\xC3\xA9\xC3\xA9\xC3\xA9"));
        A::Click(IDOK)(modal);
    });
    TInputDialog ask(&owner, "Title", "Prompt:", buffer, sizeof buffer);
    ask.Execute();
    EXPECT_STREQ(buffer, "12\xC3\xA9\xC3\xA9") << "six bytes, no half character";
}

TEST_F(DialogTest, WelcomeDialogHasNoOwnerAndIsCentredOnTheScreen) {
    QWidget hiddenParent;
    QRect placed;
    // Starts as true so that the test fails if the inspection never runs.
    bool owned = true;
    answerer_->Then(A::Inspect(
        [&](QWidget* modal) {
            // Position and parent are read while the dialog is still open, before OK ends it.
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
    TFrameWindow& owner = ShowOwner();
    QImage face;
    bool okIsTheBitmapButton = false;
    answerer_->Then(A::Inspect(
        [&](QWidget* modal) {
            face = modal->grab().toImage();
            // The dynamic_cast gives null for an ordinary OK button, so the flag stays false
            // unless the button is of the bitmap class and also the default.
            auto* ok = dynamic_cast<TBitmapOkButton*>(static_cast<TDialog*>(modal)->Control(IDOK));
            okIsTheBitmapButton = ok && ok->isDefault();
        },
        A::Click(IDOK)));
    ExecDialog(new TDialog(&owner, "DIALOG_5"));
    ASSERT_FALSE(face.isNull());
    // Three points stand for the raised look: the plain face just inside the left edge, the light
    // top left corner and the shadowed bottom right one.
    EXPECT_EQ(face.pixelColor(5, face.height() / 2), ChiselledColours::Face);
    EXPECT_EQ(face.pixelColor(0, 0), ChiselledColours::Light);
    EXPECT_EQ(face.pixelColor(face.width() - 1, face.height() - 1), ChiselledColours::Shadow);
    EXPECT_TRUE(okIsTheBitmapButton);
}

// With the desktop's default font every text stands whole in its control.
class TemplateTest : public DialogTest, public ::testing::WithParamInterface<const char*> {};

// The dialog is never executed: its controls already exist after construction, and their geometry
// can be measured without showing it.
TEST_P(TemplateTest, EveryTextFitsItsControlAndEveryControlTheDialog) {
    TDialog dialog(nullptr, GetParam());
    ASSERT_NE(dialog.Template(), nullptr);
    const TDialogTemplate& resource = *dialog.Template();
    ASSERT_GT(resource.ItemCount, 0);
    for (int i = 0; i < resource.ItemCount; ++i) {
        const TDialogItem& item = resource.Items[i];
        QWidget* control = dialog.Control(item.Id);
        // Looking up a shared id cannot tell its controls apart, so these items are left to the
        // loop over labels.
        if (item.Id == -1) continue;  // several share the id; checked below
        ASSERT_NE(control, nullptr) << item.Id;
        if (item.Kind != TControlKind::Divider) {
            EXPECT_TRUE(dialog.rect().contains(control->geometry())) << item.Id;
        }
    }
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
        // Spaces that pad a text at either end may be cut off without harm, so they do not count
        // towards its width.
        const QString text = label->text().trimmed();
        EXPECT_LE(label->fontMetrics().horizontalAdvance(text), label->width())
            << text.toStdString();
        EXPECT_GE(label->height(), label->fontMetrics().height()) << text.toStdString();
    }
}

// The resource names also serve as test names, so they may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Dialogs, TemplateTest,
                         ::testing::Values("DIALOG_1", "DIALOG_3", "DIALOG_4", "DIALOG_5"),
                         [](const auto& info) { return std::string(info.param); });

TEST_F(DialogTest, InputDialogTemplateIsFoundByNumber) {
    TDialog dialog(nullptr, InputDialogResource);
    EXPECT_NE(dialog.Control(ID_PROMPT), nullptr);
    EXPECT_NE(dialog.Control(ID_INPUT), nullptr);
}

TEST_F(DialogTest, ADialogWithoutAResourceDoesNotRun) {
    TDialog dialog(nullptr, "DIALOG_9");
    EXPECT_EQ(dialog.Execute(), ExecFailed);
    // Besides the failure code, no modal window may have appeared.
    EXPECT_TRUE(answerer_->Seen().empty());
}
}  // namespace
