// The import's summary: each group of keys with its count, or, when the
// import failed, that nobody was imported and why.

#include <gtest/gtest.h>

#include <QLabel>
#include <QTreeWidget>

#include "BookViewsFixture.h"
#include "payrunwindow/bookviews/ImportSummaryDialog.h"

namespace {
QStringList Lines(const QTreeWidget& tree) {
    QStringList lines;
    for (int i = 0; i < tree.topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = tree.topLevelItem(i);
        lines << item->text(0);
        for (int j = 0; j < item->childCount(); ++j) lines << "  " + item->child(j)->text(0);
    }
    return lines;
}

TEST_F(BookViewsFixture, ImportSummaryListsEachGroupOfKeysWithItsCount) {
    EmployeeImport imported;
    imported.Added = {"1004", "1005"};
    imported.Changed = {"1001"};
    imported.Unchanged = {"1002"};
    imported.Deactivated = {"1003"};
    ImportSummaryDialog dialog(imported, "week51.csv");
    EXPECT_EQ(dialog.Heading()->text(), "Added 2, changed 1, unchanged 1, made inactive 1.");
    EXPECT_EQ(Lines(*dialog.Lists()),
              (QStringList{"Added: 2", "  1004", "  1005", "Changed: 1", "  1001", "Unchanged: 1",
                           "  1002", "Made inactive: 1", "  1003"}));
}

TEST_F(BookViewsFixture, FailedImportSaysNobodyWasImportedAndWhy) {
    EmployeeImport refused;
    refused.Error.Kind = BookError::Problems;
    Finding bad;
    bad.Line = 4;
    bad.What = "HourlyRate: \"ten\" is not a number";
    bad.Kind = FindingKind::NotANumber;
    refused.Findings = {bad};
    ImportSummaryDialog problems(refused, "week51.csv");
    EXPECT_EQ(problems.Heading()->text(),
              "Nobody was imported from week51.csv: the book is as it was.");
    const QStringList lines = Lines(*problems.Lists());
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].startsWith("Line 4: HourlyRate: \"ten\" is not a number"))
        << lines[0].toStdString();

    EmployeeImport keyed;
    keyed.Error = BookError{BookError::Refused, "the book's employees are keyed by Id", {}};
    ImportSummaryDialog other(keyed, "week51.csv", "The book's employees are keyed by Id.");
    EXPECT_EQ(Lines(*other.Lists()), QStringList{"The book's employees are keyed by Id."});
}
}  // namespace
