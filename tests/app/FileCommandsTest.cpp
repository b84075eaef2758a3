// Open, Save and Save As through the main window, its file choosers and the
// pay file's questions.

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <string>

#include "MainWindowFixture.h"
#include "app/WindowData.h"
#include "controls/QVWEdit.h"
#include "engine/TextRules.h"
#include "engine/ValueTable.h"
#include "resources/CommandIds.h"

namespace {
using A = ModalAnswerer;

// A pay file as the program writes it, spelled out here so that the test
// does not lean on the writer. No slot is what a calculation of these inputs
// would give.
constexpr TValueTable FileValues = {
    38.5, 6,   8,   4.25, 17.8,  7.5,   2,      3,     12.4,  2.5,  4.1,    1.6,  22,    31.07,
    9.99, 111, 222, 333,  444.5, 55.25, 66.125, 77.75, 88.01, 99.9, 1234.5, 3.25, 7.125, 456.789};

// Writes the word, then each value with six decimals and a space after it, the last one included:
// 38.5 becomes "38.500000 ".
std::string PayFileText(const TValueTable& values) {
    QString text = QStringLiteral("quorvel ");
    for (const double value : values) text += QString::number(value, 'f', 6) + u' ';
    return text.toStdString();
}

class FileCommandsTest : public MainWindowFixture {
  protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test goes on to use
        // a directory that was not made.
        ASSERT_TRUE(dir_.isValid());
        OpenWindow(640);
    }

    QString In(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }

    // Returns nothing because ASSERT_TRUE may stand only in a void function. The file is closed
    // when the QFile goes out of scope, so the bytes are in place before the command that follows
    // reads them.
    static void Write(const QString& path, const std::string& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
        file.write(bytes.data(), qint64(bytes.size()));
    }

    static std::string Read(const QString& path) {
        QFile file(path);
        // No pay file reads "(missing)", so a file that was never written fails the comparison
        // with a clear text.
        if (!file.open(QIODevice::ReadOnly)) return "(missing)";
        return file.readAll().toStdString();
    }

    void Command(uint id) { window_->EvCommand(id, nullptr, 0); }

    // Every field shows what V holds, in its field text.
    void ExpectFormShowsV() const {
        // Inputs sit in ptEditBox under their own slot number, while results sit in ptStaticBox
        // counted from 0, hence the subtraction below.
        for (int slot = FirstInput; slot <= LastInput; ++slot)
            EXPECT_EQ(ptEditBox[slot]->text().toStdString(), FieldText(slot, V[slot])) << slot;
        for (int slot = FirstResult; slot <= LastResult; ++slot)
            EXPECT_EQ(window_->ptStaticBox[slot - FirstResult]->text().toStdString(),
                      FieldText(slot, V[slot]))
                << slot;
    }

    // Made anew for each test and deleted with its contents afterwards, so names such as week.PT7
    // can be used again.
    QTemporaryDir dir_;
};

TEST_F(FileCommandsTest, OpenShowsEveryFieldOfTheFileAtOnceWithoutCalculating) {
    Write(In("week.PT7"), PayFileText(FileValues));
    // Differs from the file's 38.5, so the field shows "38.50" at the end only if opening replaced
    // what was typed.
    ptEditBox[StraightHours]->SetText("99");
    answerer_->Then(A::ChooseFile(In("week.PT7")));
    Command(CM_OPEN);

    EXPECT_EQ(ClassesSinceOpen(), QStringList({"QFileDialog"}));
    // Exact comparison works here because no value in FileValues has more than three decimals, and
    // the file keeps six.
    EXPECT_TRUE(std::equal(std::begin(V), std::end(V), std::begin(FileValues)));
    ExpectFormShowsV();
    EXPECT_EQ(ptEditBox[StraightHours]->text(), "38.50");
    EXPECT_EQ(window_->ptStaticBox[NetPay - FirstResult]->text(), "1234.50")
        << "the file's net pay, not a calculated one";
    EXPECT_EQ(window_->FileData->FileName, In("week.PT7").toStdString());
}

// One way for Open to come to nothing, with the messages it must show. PrintTo lets GoogleTest
// name the case in its output instead of dumping the bytes of the struct.
struct OpenRefusedCase {
    const char* Name;
    bool Cancel;  // else a file that is not a pay file is chosen
    QStringList Messages;
    friend void PrintTo(const OpenRefusedCase& c, std::ostream* os) { *os << c.Name; }
};

class OpenRefusedTest : public FileCommandsTest,
                        public ::testing::WithParamInterface<OpenRefusedCase> {};

TEST_P(OpenRefusedTest, KeepsVAndRewritesTheFormFromIt) {
    const OpenRefusedCase& c = GetParam();
    V = FileValues;
    window_->UpdateScreen(2);
    // One field is overtyped and one emptied, while V still holds the old values. A refused Open
    // must bring both fields back from V.
    ptEditBox[StraightHours]->SetText("99");
    ptEditBox[HourlyRate]->SetText("");
    Write(In("notes.txt"), "grocery list: 3 eggs");
    // Cancelling needs a single reply, to the chooser. Choosing the wrong file needs two: the
    // chooser, then OK in the message that rejects it.
    if (c.Cancel)
        answerer_->Then(A::Reject());
    else
        answerer_->Then(A::ChooseFile(In("notes.txt"))).Then(A::Click(IDOK));
    Command(CM_OPEN);

    EXPECT_EQ(answerer_->Messages(), c.Messages);
    EXPECT_EQ(answerer_->Unexpected(), 0);
    EXPECT_TRUE(std::equal(std::begin(V), std::end(V), std::begin(FileValues)));
    ExpectFormShowsV();
    EXPECT_EQ(ptEditBox[StraightHours]->text(), "38.50") << "typed text replaced";
}

INSTANTIATE_TEST_SUITE_P(
    FileCommands, OpenRefusedTest,
    ::testing::Values(OpenRefusedCase{"Cancelled", true, {}},
                      OpenRefusedCase{"NotAPayFile", false, {"This is not a Quorvel file !"}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(FileCommandsTest, SaveBeforeAnyNameAsksToRetryUntilCancel) {
    // Each OK tries the save again, which fails again for want of a name, and Cancel ends the
    // loop: three replies, three identical questions.
    answerer_->Then(A::Click(IDOK)).Then(A::Click(IDOK)).Then(A::Click(IDCANCEL));
    Command(CM_SAVE);
    EXPECT_EQ(answerer_->Messages(), QStringList(3, "Error saving file, retry ?"));
    EXPECT_EQ(ClassesSinceOpen(), QStringList(3, "QMessageBox")) << "no file chooser";
    EXPECT_EQ(answerer_->Unexpected(), 0);
}

TEST_F(FileCommandsTest, SaveAfterOpenWritesTheTypedInputsBesideTheFilesResults) {
    Write(In("week.PT7"), PayFileText(FileValues));
    answerer_->Then(A::ChooseFile(In("week.PT7")));
    Command(CM_OPEN);
    ptEditBox[StraightHours]->SetText("41");
    Command(CM_SAVE);

    EXPECT_EQ(ClassesSinceOpen(), QStringList({"QFileDialog"})) << "Save asks nothing";
    TValueTable expected;
    expected = FileValues;
    // Straight hours is the single slot that differs from the file as opened. The results stay as
    // they were, since saving does not calculate them from the new hours.
    expected[StraightHours] = 41;
    EXPECT_EQ(Read(In("week.PT7")), PayFileText(expected));
}

// One Save As: whether the file exists already, the reply to the question and whether the new
// contents must be found. Answer is not used when Existing is false.
struct SaveAsCase {
    const char* Name;
    bool Existing;
    int Answer;  // to the overwrite question
    bool Written;
    friend void PrintTo(const SaveAsCase& c, std::ostream* os) { *os << c.Name; }
};

class SaveAsTest : public FileCommandsTest, public ::testing::WithParamInterface<SaveAsCase> {};

TEST_P(SaveAsTest, WritesTheFormAndAsksOnlyBeforeReplacing) {
    const SaveAsCase& c = GetParam();
    // Too short to be what the form would write, so an overwritten file cannot be mistaken for one
    // left alone.
    const std::string before = "quorvel 1.000000 ";
    if (c.Existing) Write(In("week.PT7"), before);
    V = FileValues;
    window_->UpdateScreen(2);
    const QString typedRate = "18.25";
    // 18.25 occurs nowhere in FileValues, so finding it in V proves that it was read from the
    // field.
    ptEditBox[HourlyRate]->SetText(typedRate.toStdString());
    answerer_->Then(A::ChooseFile(In("week.PT7")));
    // The reply is queued just for an existing file; a question asked about a new name would show
    // up in Messages().
    if (c.Existing) answerer_->Then(A::Click(c.Answer));
    Command(CM_SAVEAS);

    const QStringList questions =
        c.Existing ? QStringList({"File already exist, overwrite ?"}) : QStringList();
    EXPECT_EQ(answerer_->Messages(), questions);
    EXPECT_EQ(answerer_->Unexpected(), 0);
    EXPECT_EQ(V[HourlyRate], 18.25) << "the form was read first";
    // Compared with V as it stands after the command, because the typed rate has gone into it by
    // then.
    EXPECT_EQ(Read(In("week.PT7")), c.Written ? PayFileText(V) : before);
    EXPECT_EQ(ptEditBox[HourlyRate]->text(), typedRate) << "the form is not rewritten";
    // Checked in the cancelled case too: the chosen name is kept even though the file was not
    // replaced.
    EXPECT_EQ(window_->FileData->FileName, In("week.PT7").toStdString());
}

INSTANTIATE_TEST_SUITE_P(FileCommands, SaveAsTest,
                         ::testing::Values(SaveAsCase{"NewName", false, 0, true},
                                           SaveAsCase{"ExistingReplacedOnOk", true, IDOK, true},
                                           SaveAsCase{"ExistingKeptOnCancel", true, IDCANCEL,
                                                      false}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(FileCommandsTest, SaveAfterSaveAsWritesToTheSaveAsName) {
    answerer_->Then(A::ChooseFile(In("first.PT7")));
    Command(CM_SAVEAS);
    ptEditBox[OvertimeHours]->SetText("7");
    Command(CM_SAVE);
    // The file exists by the second command, yet Save must write to it without the overwrite
    // question that Save As would ask.
    EXPECT_EQ(answerer_->Messages(), QStringList());
    EXPECT_EQ(V[OvertimeHours], 7);
    EXPECT_EQ(Read(In("first.PT7")), PayFileText(V));
}

TEST_F(FileCommandsTest, EverySlotSurvivesSaveAsAndOpenToSixDecimals) {
    // Every slot gets its own value down to the sixth decimal: slot 1 holds 100.123457, slot 2
    // holds 200.123458. Swapped slots or lost digits would show.
    for (int slot = 0; slot < ValueCount; ++slot) V[slot] = 100.0 * slot + 0.123456 + slot * 1e-6;
    window_->UpdateScreen(2);
    answerer_->Then(A::ChooseFile(In("trip.PT7")));
    Command(CM_SAVEAS);
    TValueTable saved;
    // Copied after the command and not before, because Save As reads the inputs back from their
    // fields, where the shown text may hold fewer decimals. The loop below checks that the results
    // were not touched in this way.
    saved = V;
    for (int slot = FirstResult; slot < ValueCount; ++slot)
        EXPECT_EQ(saved[slot], 100.0 * slot + 0.123456 + slot * 1e-6) << "not read from the form";

    // Clears the table and the form, so that what is found after Open can only have come from the
    // file.
    V = TValueTable{};
    window_->UpdateScreen(2);
    answerer_->Then(A::ChooseFile(In("trip.PT7")));
    Command(CM_OPEN);

    EXPECT_EQ(answerer_->Messages(), QStringList());
    // Writing six decimals rounds by at most half of the last one, 0.0000005, which is the
    // tolerance used.
    for (int slot = 0; slot < ValueCount; ++slot)
        EXPECT_NEAR(V[slot], saved[slot], 0.5e-6) << ValueIndexName(slot);
    ExpectFormShowsV();
}

}  // namespace
