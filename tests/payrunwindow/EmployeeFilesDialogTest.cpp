// The question of File › Export One File per Employee…: the names typed
// become the paths' templates in the folder, an empty name writes none of
// its kind, and asked again it starts from what was typed and says why.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QTimer>
#include <optional>
#include <string>

#include "payrunwindow/dialogs/EmployeeFilesDialog.h"
#include "tests/qt/QtApplication.h"

namespace {

// Answers the modal question for per-employee file names in place of a user and checks what comes
// back. AnswerWhenShown queues a zero-delay timer before AskEmployeeFileNames is called; that call
// returns only when the dialog ends, so the timer fires inside the dialog's own event loop, finds
// it as the active modal widget, fills it and closes it. The tests then compare the returned
// templates and the answer passed by reference. Two tests queue their own timer, to read the boxes
// instead of filling them.
struct Answer {
    const char* Name;
    const char* Folder;
    const char* Stubs;
    const char* PayFiles;
    bool Accepted;
    std::optional<std::string> WantReports;
    std::optional<std::string> WantPayFiles;
};

// The folder here differs from the /srv/pay the cases type, so finding the typed folder in the
// answer afterwards shows that the dialog wrote it back.
EmployeeFilesAnswer Proposed() {
    return ProposedEmployeeFiles(QStringLiteral("/home"), {QStringLiteral("Id")});
}

// Fills the dialog once it shows, then accepts or cancels it.
void AnswerWhenShown(const Answer& answer) {
    QtTestApplication<QApplication>();
    // The answer is captured by value because the lambda runs after this function has returned.
    QTimer::singleShot(0, [answer] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->findChild<QLineEdit*>(QStringLiteral("folder"))->setText(answer.Folder);
        dialog->findChild<QLineEdit*>(QStringLiteral("stubNames"))->setText(answer.Stubs);
        dialog->findChild<QLineEdit*>(QStringLiteral("payFileNames"))->setText(answer.PayFiles);
        // Either branch ends the dialog, which lets the waiting AskEmployeeFileNames return.
        if (answer.Accepted)
            dialog->accept();
        else
            dialog->reject();
    });
}

// Spaces are trimmed at the ends of a name but kept within it, and a folder typed with a trailing
// slash still gives one slash: "/srv/pay/" and "{Id}.PT7" make "/srv/pay/{Id}.PT7".
TEST(EmployeeFilesDialogTest, TheNamesTypedAreTemplatesInTheFolder) {
    const Answer answers[] = {
        {"both kinds", "/srv/pay", "{Id}.pdf", "{Id}.PT7", true, "/srv/pay/{Id}.pdf",
         "/srv/pay/{Id}.PT7"},
        {"stubs only, spaces trimmed", "/srv/pay", "  {Name} {Id}.pdf ", "", true,
         "/srv/pay/{Name} {Id}.pdf", std::nullopt},
        {"pay files only", "/srv/pay/", "", "{Id}.PT7", true, std::nullopt, "/srv/pay/{Id}.PT7"},
    };
    for (const Answer& answer : answers) {
        SCOPED_TRACE(answer.Name);
        AnswerWhenShown(answer);
        EmployeeFilesAnswer typed = Proposed();
        const std::optional<EmployeeFileNames> names = AskEmployeeFileNames(nullptr, typed);
        ASSERT_TRUE(names.has_value());
        EXPECT_EQ(names->Reports, answer.WantReports);
        EXPECT_EQ(names->PayFiles, answer.WantPayFiles);
        // The answer keeps the text as typed, not as trimmed: in the second case Stubs still has
        // its outer spaces, though Reports has lost them.
        EXPECT_EQ(typed.Folder, answer.Folder);
        EXPECT_EQ(typed.Stubs, answer.Stubs);
    }
}

// Each box is named by its label, for a screen reader and its Alt key.
TEST(EmployeeFilesDialogTest, EachBoxIsNamedByItsLabel) {
    QtTestApplication<QApplication>();
    QStringList names;
    QTimer::singleShot(0, [&names] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        for (const char* box : {"folder", "stubNames", "payFileNames"}) {
            auto* edit = dialog->findChild<QLineEdit*>(QString::fromLatin1(box));
            ASSERT_NE(edit, nullptr);
            // For a line edit without an accessible name of its own, Qt reports the text of the
            // label it is the buddy of, without the mnemonic's ampersand.
            names << QAccessible::queryAccessibleInterface(edit)->text(QAccessible::Name);
        }
        dialog->reject();
    });
    EmployeeFilesAnswer typed = Proposed();
    AskEmployeeFileNames(nullptr, typed);
    EXPECT_EQ(names, (QStringList{"Folder:", "Pay stubs (PDF):", "Pay files:"}));
}

// A name of nothing but spaces counts as empty, so accepting " " and "" gives the same empty
// result as cancelling.
TEST(EmployeeFilesDialogTest, CancelOrNoNameAsksForNothing) {
    const Answer answers[] = {
        {"cancelled", "/srv/pay", "{Id}.pdf", "{Id}.PT7", false, {}, {}},
        {"both names empty", "/srv/pay", " ", "", true, {}, {}},
    };
    for (const Answer& answer : answers) {
        SCOPED_TRACE(answer.Name);
        AnswerWhenShown(answer);
        EmployeeFilesAnswer typed = Proposed();
        EXPECT_FALSE(AskEmployeeFileNames(nullptr, typed).has_value());
    }
}

// What the dialog starts from: the key column's names, or the first
// column's for a roster without one, and after a failure what was typed,
// with the failure above it.
TEST(EmployeeFilesDialogTest, StartsFromTheProposalOrWhatWasTyped) {
    struct Case {
        const char* Name;
        EmployeeFilesAnswer Answer;
        QString Failure;
        QStringList Shown;  // the folder, the two names, the failure line or "none"
    };
    const QString folder = QStringLiteral("/srv/pay");
    // The first case has its key column second, so taking the first column would fail it. The last
    // leaves the pay files' name empty, which has to be shown as empty and not replaced by a
    // proposal.
    const Case cases[] = {
        {"the key column",
         ProposedEmployeeFiles(folder, {"Name", "Employee No", "Dept"}),
         {},
         {"/srv/pay", "{Employee No}.pdf", "{Employee No}.PT7", "none"}},
        {"no key column: the first carried",
         ProposedEmployeeFiles(folder, {"Name", "Dept"}),
         {},
         {"/srv/pay", "{Name}.pdf", "{Name}.PT7", "none"}},
        {"no column to name a file by",
         ProposedEmployeeFiles(folder, {}),
         {},
         {"/srv/pay", "", "", "none"}},
        {"after a failure",
         {QStringLiteral("/srv/pay/week"), QStringLiteral("{Dept}.pdf"), QString()},
         QStringLiteral("roster.csv:4: the name \"North.pdf\" is also line 2's"),
         {"/srv/pay/week", "{Dept}.pdf", "",
          "roster.csv:4: the name \"North.pdf\" is also line 2's"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        QtTestApplication<QApplication>();
        QStringList shown;
        QTimer::singleShot(0, [&shown] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            for (const char* box : {"folder", "stubNames", "payFileNames"})
                shown << dialog->findChild<QLineEdit*>(QString::fromLatin1(box))->text();
            // Without a failure the label must not exist at all: one that was there but blank
            // would add "" and not match "none".
            const auto* failure = dialog->findChild<QLabel*>(QStringLiteral("failure"));
            shown << (failure ? failure->text() : QStringLiteral("none"));
            dialog->reject();
        });
        // The dialog takes its answer by non-const reference, so it gets a copy and the case stays
        // const.
        EmployeeFilesAnswer answer = c.Answer;
        EXPECT_FALSE(AskEmployeeFileNames(nullptr, answer, c.Failure).has_value());
        EXPECT_EQ(shown, c.Shown);
    }
}
}  // namespace
