/*
 * Drives the open and save choosers through real modal dialogs and checks what they leave in the
 * TData record. A test fills a record, queues handlers in a ModalAnswerer and then runs the
 * dialog, which blocks until a handler accepts or rejects it. The answerer must therefore exist
 * before RunOpen or RunSave is called. The record is passed by reference and carries the confirmed
 * path from one dialog to the next, as the tests with two dialogs rely on. Files live in a
 * temporary directory made for each test.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLineEdit>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <algorithm>
#include <cstdio>
#include <string>

#include "platform/FileDialog.h"
#include "tests/qt/QtApplication.h"
#include "tests/support/ModalAnswerer.h"
#include "wintypes/WinTypes.h"

namespace {

// Description and pattern are separated by a bar, and another bar ends the pair.
constexpr const char* Filter = "All Files (*.*)|*.*|";

TOpenSaveDialog::TData ProgramRecord(const QString& initialDir = QString()) {
    // The UTF-8 temporary lives until the end of this full expression, long enough for the
    // constructor to read the pointer.
    return TOpenSaveDialog::TData(OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, Filter,
                                  initialDir.toUtf8().constData(), "PT7");
}

// Paths are compared as bytes in the encoding Qt uses for file names, since the record holds bytes
// and not a QString.
std::string Bytes(const QString& path) { return QFile::encodeName(path).toStdString(); }

void Touch(const QString& path) {
    QFile file(path);
    // The assertion ends only this helper; the calling test goes on, though it is marked as
    // failed.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
}

QFileDialog* Chooser(QWidget* widget) {
    auto* dialog = qobject_cast<QFileDialog*>(widget);
    EXPECT_NE(dialog, nullptr) << widget->metaObject()->className();
    return dialog;
}

QLineEdit* NameEdit(QFileDialog* dialog) {
    // The edit is found by the object name Qt gives it inside its own chooser, which a native
    // dialog would not have.
    return dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
}

int RunOpen(TOpenSaveDialog::TData& data) { return TFileOpenDialog(nullptr, data).Execute(); }
int RunSave(TOpenSaveDialog::TData& data) { return TFileSaveDialog(nullptr, data).Execute(); }

class FileDialogTest : public ::testing::Test {
  protected:
    // Runs once before the first test of the suite, as the choosers need an application object.
    static void SetUpTestSuite() { QtTestApplication<QApplication>(); }
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
    QString In(const QString& name) const { return dir_.filePath(name); }

    QTemporaryDir dir_;
};

TEST_F(FileDialogTest, RecordParsesTheFilterIntoDescriptionAndPattern) {
    const TOpenSaveDialog::TData data = ProgramRecord();
    ASSERT_EQ(data.Filters.size(), 1u);
    EXPECT_EQ(data.Filters[0].first, "All Files (*.*)");
    EXPECT_EQ(data.Filters[0].second, "*.*");
    // 0x1004 is OFN_FILEMUSTEXIST (0x1000) together with OFN_HIDEREADONLY (0x4).
    EXPECT_EQ(data.Flags, 0x1004u);
    EXPECT_EQ(data.DefExt, "PT7");
    EXPECT_EQ(data.FileName, "");
}

TEST_F(FileDialogTest, AllFilesListsNamesWithAndWithoutADot) {
    Touch(In("README"));
    Touch(In("week.PT7"));
    TOpenSaveDialog::TData data = ProgramRecord(dir_.path());
    QStringList listed;
    QString shownFilter;
    ModalAnswerer answerer({[&](QWidget* widget) {
        QFileDialog* dialog = Chooser(widget);
        shownFilter = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"))->currentText();
        auto* model = dialog->findChild<QFileSystemModel*>();
        const QModelIndex root = model->index(dir_.path());
        // QFileSystemModel reads a directory in the background, so the rows have to be waited for.
        EXPECT_TRUE(QTest::qWaitFor([&] { return model->rowCount(root) >= 2; }, 5000));
        QTest::qWait(100);  // entries filtered out would have been dropped by now
        for (int row = 0; row < model->rowCount(root); ++row)
            listed << model->index(row, 0, root).data().toString();
        dialog->reject();
    }});
    EXPECT_EQ(RunOpen(data), IDCANCEL);
    // Sorted so that the comparison does not depend on the order in which the chooser lists
    // entries.
    listed.sort();
    EXPECT_EQ(listed, QStringList({"README", "week.PT7"}));
    EXPECT_EQ(shownFilter, "All Files (*.*)");
}

// Qt's chooser keeps its columns' widths from the last one closed, by any
// program of the user's; this leaves them narrow.
void KeepNarrowColumns() {
    QFileDialog last;
    // Only Qt's own chooser has the tree view whose header is narrowed below. Its state is saved
    // when `last` is destroyed at the end of this function.
    last.setOption(QFileDialog::DontUseNativeDialog);
    QHeaderView* header = last.findChild<QTreeView*>(QStringLiteral("treeView"))->header();
    for (int column = 0; column < header->count(); ++column) header->resizeSection(column, 30);
}

// Name, size, type and date of every entry show whole, side by side, in a
// chooser that stays on the screen.
TEST_F(FileDialogTest, EveryColumnShowsWhole) {
    // Must come before the dialog under test is made, as that one picks up the saved widths.
    KeepNarrowColumns();
    Touch(In("week.PT7"));
    Touch(In("week of 14 December.PT7"));
    // The directory is the third entry that the wait below counts, next to the two files.
    ASSERT_TRUE(QDir(dir_.path()).mkdir("archive"));
    TOpenSaveDialog::TData data = ProgramRecord(dir_.path());
    ModalAnswerer answerer({[&](QWidget* widget) {
        QFileDialog* dialog = Chooser(widget);
        QAbstractItemView* view = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
        auto* model = dialog->findChild<QFileSystemModel*>();
        ASSERT_NE(view, nullptr);
        const QModelIndex root = model->index(dir_.path());
        EXPECT_TRUE(QTest::qWaitFor([&] { return model->rowCount(root) >= 3; }, 5000));
        QTest::qWait(100);
        const QHeaderView* header = static_cast<QTreeView*>(view)->header();
        int end = 0;
        for (int column = 0; column < header->count(); ++column) {
            if (header->isSectionHidden(column)) continue;
            // The name column is checked after the loop, where the failure can carry its own
            // message.
            if (column > 0) {
                EXPECT_GE(header->sectionSize(column), view->sizeHintForColumn(column)) << column;
            }
            // Takes the rightmost edge of the visible columns, whatever order they stand in.
            end = std::max(end,
                           header->sectionViewportPosition(column) + header->sectionSize(column));
        }
        EXPECT_GE(header->sectionSize(0), view->sizeHintForColumn(0))
            << "names this short show whole";
        EXPECT_LE(end, view->viewport()->width()) << "no column beyond the view";
        // frameGeometry() includes the window's frame, so the title bar and borders must be on the
        // screen too.
        EXPECT_TRUE(dialog->screen()->availableGeometry().contains(dialog->frameGeometry()));
        dialog->reject();
    }});
    EXPECT_EQ(RunOpen(data), IDCANCEL);
}

// One typed name and the path it should lead to. Existing and Chosen are relative to the test's
// directory, and Save picks the dialog. PrintTo lets GoogleTest show the case by name instead of
// as raw bytes.
struct TypedNameCase {
    const char* Name;
    bool Save;
    const char* Existing;  // a file made beforehand, or ""
    const char* Typed;
    const char* Chosen;
    friend void PrintTo(const TypedNameCase& c, std::ostream* os) { *os << c.Name; }
};

class TypedNameTest : public FileDialogTest, public ::testing::WithParamInterface<TypedNameCase> {};

TEST_P(TypedNameTest, ConfirmsTheExpectedFullPath) {
    const TypedNameCase& c = GetParam();
    // An empty string means that no file is made beforehand.
    if (*c.Existing) Touch(In(c.Existing));
    TOpenSaveDialog::TData data = ProgramRecord(dir_.path());
    ModalAnswerer answerer({ModalAnswerer::ChooseFile(c.Typed)});
    EXPECT_EQ(c.Save ? RunSave(data) : RunOpen(data), IDOK);
    EXPECT_EQ(data.FileName, Bytes(In(c.Chosen)));
    // The chooser is the only modal window, so not even replacing an existing file brings up a
    // question.
    EXPECT_EQ(answerer.Classes(), QStringList({"QFileDialog"})) << "no question asked";
}

// Saving and opening treat a dotless name differently. Saving "notes" gives "notes.PT7" even where
// a file "notes" exists. Opening "README" takes the file of exactly that name, while "week", which
// does not exist as typed, becomes "week.PT7".
INSTANTIATE_TEST_SUITE_P(
    FileDialog, TypedNameTest,
    ::testing::Values(
        TypedNameCase{"SaveAddsTheDefaultExtension", true, "", "budget", "budget.PT7"},
        TypedNameCase{"SaveKeepsAGivenExtension", true, "", "budget.txt", "budget.txt"},
        TypedNameCase{"SaveTakesAnExistingFileWithoutAsking", true, "old.PT7", "old.PT7",
                      "old.PT7"},
        TypedNameCase{"SaveAddsTheExtensionEvenBesideADotlessFile", true, "notes", "notes",
                      "notes.PT7"},
        TypedNameCase{"OpenAddsTheDefaultExtension", false, "week.PT7", "week", "week.PT7"},
        TypedNameCase{"OpenTakesAnExistingDotlessFileAsItIs", false, "README", "README", "README"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(FileDialogTest, OpenRefusesAFileThatDoesNotExist) {
    TOpenSaveDialog::TData data = ProgramRecord(dir_.path());
    ModalAnswerer answerer({ModalAnswerer::ChooseFile("ghost.PT7")});
    EXPECT_EQ(RunOpen(data), IDCANCEL);
    // Checked first so that index 1 is valid: the chooser is entry 0 and the message about the
    // missing file entry 1.
    ASSERT_GE(answerer.Classes().size(), 2);
    EXPECT_EQ(answerer.Classes()[1], "QMessageBox");
    EXPECT_EQ(data.FileName, "");
}

TEST_F(FileDialogTest, NextDialogStartsWithTheConfirmedNameAndCancelKeepsIt) {
    TOpenSaveDialog::TData data = ProgramRecord();
    // The record has no initial directory, so the full path is given.
    ModalAnswerer saving({ModalAnswerer::ChooseFile(In("march.PT7"))});
    ASSERT_EQ(RunSave(data), IDOK);
    const std::string confirmed = data.FileName;
    ASSERT_EQ(confirmed, Bytes(In("march.PT7")));

    QString startName;
    QString startDir;
    ModalAnswerer opening({[&](QWidget* widget) {
        QFileDialog* dialog = Chooser(widget);
        startName = NameEdit(dialog)->text();
        startDir = dialog->directory().absolutePath();
        dialog->reject();
    }});
    EXPECT_EQ(RunOpen(data), IDCANCEL);
    // The stored full path is split: its last part fills the name field and the rest sets the
    // directory.
    EXPECT_EQ(startName, "march.PT7");
    EXPECT_EQ(startDir, QDir(dir_.path()).absolutePath());
    EXPECT_EQ(data.FileName, confirmed);
}

TEST_F(FileDialogTest, EmptyInitialDirectoryIsTheCurrentDirectory) {
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir_.path()));
    TOpenSaveDialog::TData data = ProgramRecord();
    ModalAnswerer answerer({ModalAnswerer::ChooseFile("here")});
    const int result = RunSave(data);
    // The current directory belongs to the whole process, so it is put back before the checks and
    // before the temporary directory is removed.
    QDir::setCurrent(previous);
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(data.FileName, Bytes(QDir(dir_.path()).absoluteFilePath("here.PT7")));
}

struct LongNameCase {
    const char* Name;
    QString RelativePath;
    friend void PrintTo(const LongNameCase& c, std::ostream* os) { *os << c.Name; }
};

class KeptWholeTest : public FileDialogTest, public ::testing::WithParamInterface<LongNameCase> {};

TEST_P(KeptWholeTest, SaveThenOpenKeepThePathWhole) {
    const QString path = In(GetParam().RelativePath);
    // The chooser does not create directories, so the ones in the path are made first.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
    TOpenSaveDialog::TData data = ProgramRecord();

    ModalAnswerer saving({ModalAnswerer::ChooseFile(path)});
    ASSERT_EQ(RunSave(data), IDOK);
    EXPECT_EQ(data.FileName, Bytes(path));
    EXPECT_GT(data.FileName.size(), GetParam().RelativePath.size());

    // The bytes name the file for the C library, which the pay file uses.
    std::FILE* file = std::fopen(data.FileName.c_str(), "w");
    ASSERT_NE(file, nullptr);
    std::fclose(file);
    EXPECT_TRUE(QFile::exists(path));

    // Cleared so that the path checked below can come only from the open dialog. The file itself
    // now exists, made by fopen above, as opening requires.
    data.FileName.clear();
    ModalAnswerer opening({ModalAnswerer::ChooseFile(path)});
    ASSERT_EQ(RunOpen(data), IDOK);
    EXPECT_EQ(data.FileName, Bytes(path));
}

// The long path has 120 + 1 + 120 + 1 + 80 + 4 = 326 characters, yet no part exceeds 120, which
// keeps each within the 255 that common file systems allow for a name.
INSTANTIATE_TEST_SUITE_P(
    FileDialog, KeptWholeTest,
    ::testing::Values(
        LongNameCase{"LongerThan300Characters", QString(120, u'a') + "/" + QString(120, u'b') +
                                                    "/" + QString(80, u'c') + ".PT7"},
        LongNameCase{"NonAscii", QString::fromUtf8("Löhne März/Zahltag 日本 ½ é.PT7")}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
