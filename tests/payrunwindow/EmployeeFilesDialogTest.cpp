// The question of File › Export One File per Employee…: the names typed
// become the paths' templates in the folder, and an empty name writes none
// of its kind.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QStringList>
#include <QTimer>
#include <optional>
#include <string>

#include "payrunwindow/dialogs/EmployeeFilesDialog.h"
#include "tests/qt/QtApplication.h"

namespace {

struct Answer {
    const char* Name;
    const char* Folder;
    const char* Stubs;
    const char* PayFiles;
    bool Accepted;
    std::optional<std::string> WantReports;
    std::optional<std::string> WantPayFiles;
};

// Fills the dialog once it shows, then accepts or cancels it.
void AnswerWhenShown(const Answer& answer) {
    QtTestApplication<QApplication>();
    QTimer::singleShot(0, [answer] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->findChild<QLineEdit*>(QStringLiteral("folder"))->setText(answer.Folder);
        dialog->findChild<QLineEdit*>(QStringLiteral("stubNames"))->setText(answer.Stubs);
        dialog->findChild<QLineEdit*>(QStringLiteral("payFileNames"))->setText(answer.PayFiles);
        if (answer.Accepted)
            dialog->accept();
        else
            dialog->reject();
    });
}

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
        const std::optional<EmployeeFileNames> names =
            AskEmployeeFileNames(nullptr, QStringLiteral("/home"));
        ASSERT_TRUE(names.has_value());
        EXPECT_EQ(names->Reports, answer.WantReports);
        EXPECT_EQ(names->PayFiles, answer.WantPayFiles);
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
            names << QAccessible::queryAccessibleInterface(edit)->text(QAccessible::Name);
        }
        dialog->reject();
    });
    AskEmployeeFileNames(nullptr, QStringLiteral("/home"));
    EXPECT_EQ(names, (QStringList{"Folder:", "Pay stubs (PDF):", "Pay files:"}));
}

TEST(EmployeeFilesDialogTest, CancelOrNoNameAsksForNothing) {
    const Answer answers[] = {
        {"cancelled", "/srv/pay", "{Id}.pdf", "{Id}.PT7", false, {}, {}},
        {"both names empty", "/srv/pay", " ", "", true, {}, {}},
    };
    for (const Answer& answer : answers) {
        SCOPED_TRACE(answer.Name);
        AnswerWhenShown(answer);
        EXPECT_FALSE(AskEmployeeFileNames(nullptr, QStringLiteral("/home")).has_value());
    }
}

}  // namespace
