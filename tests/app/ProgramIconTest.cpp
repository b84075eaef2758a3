// Every window of the program shows the program's icon: the welcome dialog,
// shown before the main window, the dialogs of every command, Qt's own
// dialogs among them, and the help window.

#include <QIcon>
#include <QImage>
#include <QTextBrowser>
#include <vector>

#include "MainWindowFixture.h"
#include "platform/Resources.h"
#include "resources/CommandIds.h"

namespace {
using A = ModalAnswerer;

QImage Picture(const QIcon& icon) {
    return icon.pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32);
}

QImage ProgramIcon() { return Picture(LoadIcon("ICON_2")); }

struct IconCase {
    const char* Name;
    uint Command;
    std::vector<A::Action> Answers;  // one per window the command opens
};

class ProgramIconTest : public MainWindowFixture, public ::testing::WithParamInterface<IconCase> {
  protected:
    // The icon of each window the next command opens, as it answers them.
    std::vector<QImage> icons_;
};

TEST_P(ProgramIconTest, EveryWindowOfTheCommandShowsTheProgramsIcon) {
    const IconCase& c = GetParam();
    OpenWindow(640);
    for (const A::Action& answer : c.Answers) {
        answerer_->Then(A::Inspect(
            [this](QWidget* modal) { icons_.push_back(Picture(modal->windowIcon())); }, answer));
    }
    window_->EvCommand(c.Command, nullptr, 0);
    ASSERT_EQ(icons_.size(), c.Answers.size());
    for (std::size_t i = 0; i < icons_.size(); ++i)
        EXPECT_EQ(icons_[i], ProgramIcon())
            << answerer_->Classes().value(qsizetype(i) + 1).toStdString();
    EXPECT_EQ(answerer_->Unexpected(), 0);
}

const IconCase IconCases[] = {
    {"About", CM_ABOUT, {A::Click(IDOK)}},
    {"Question", CM_CALCULATE, {A::Click(IDCANCEL)}},
    {"CommentAndPrintDialog", CM_PRINT, {A::Click(IDCANCEL), A::Reject()}},
    {"MessageBox", CM_SAVE, {A::Click(IDCANCEL)}},
    {"FileChooser", CM_OPEN, {A::Reject()}},
    {"PrinterSetup", CM_PRINTERSETUP, {A::Reject()}},
    {"Goodbye", CM_EXIT, {A::Click(IDOK)}},
};

INSTANTIATE_TEST_SUITE_P(Commands, ProgramIconTest, ::testing::ValuesIn(IconCases),
                         [](const auto& info) { return std::string(info.param.Name); });

using StartIconTest = MainWindowFixture;

TEST_F(StartIconTest, TheWelcomeDialogAndTheWindowsWithoutOwnerShowIt) {
    QImage welcome;
    answerer_->Then(A::Inspect([&](QWidget* modal) { welcome = Picture(modal->windowIcon()); },
                               A::Click(IDOK)));
    OpenWindow(640);
    EXPECT_EQ(welcome, ProgramIcon());
    EXPECT_EQ(Picture(window_->windowIcon()), ProgramIcon());

    window_->EvCommand(CM_HELPCONTENTS, nullptr, 0);
    auto* help = window_->findChild<QTextBrowser*>();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(Picture(help->windowIcon()), ProgramIcon());
}
}  // namespace
