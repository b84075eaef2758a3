// quorvel95 FILE, as the file manager starts it: after the welcome dialog
// FILE is opened exactly as File, Open opens a chosen file, messages and
// all, and Save writes to it after; a file that cannot be read leaves the
// empty form.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <string>

#include "MainWindowFixture.h"
#include "app/QuorvelApplication.h"
#include "app/WindowData.h"
#include "controls/QVWEdit.h"
#include "engine/ValueTable.h"
#include "platform/SystemMetrics.h"
#include "resources/CommandIds.h"
#include "tests/fixtures/PayFileExample.h"

namespace {
using A = ModalAnswerer;

struct StartFileCase {
    const char* Name;
    const char* Content;  // nullptr: no such file
    QStringList Messages;
    const char* StraightHours;  // the first field once the file is open
    friend void PrintTo(const StartFileCase& c, std::ostream* os) { *os << c.Name; }
};

class ArgumentTest : public MainWindowFixture {
  protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        ASSERT_TRUE(dir_.isValid());
        OverrideScreenWidth(640);
    }

    // Runs the program on `argument` (none if null) until `look` has seen
    // its window; the answers queued before are the welcome dialog's and
    // those after it.
    void RunOn(const char* argument, const std::function<void(TQuorvelWindow&)>& look) {
        TQuorvelApplication application("QUORVEL", SW_SHOWNORMAL, argument);
        QTimer looker;
        QObject::connect(&looker, &QTimer::timeout, [&] {
            if (!application.MainWindow || !application.MainWindow->isVisible()) return;
            looker.stop();
            look(static_cast<TQuorvelWindow&>(*application.MainWindow));
            application.MainWindow->close();
        });
        looker.start(50);
        application.Run();
        EXPECT_EQ(application.Status, 0);
    }

    static std::string Read(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : "(missing)";
    }

    QTemporaryDir dir_;
};

class StartFileTest : public ArgumentTest, public ::testing::WithParamInterface<StartFileCase> {};

TEST_P(StartFileTest, OpensTheFileAsOpenDoes) {
    const StartFileCase& c = GetParam();
    const QString path = dir_.filePath("week.PT7");
    if (c.Content) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.Content);
    }
    answerer_->Then(A::Click(IDOK));  // the welcome dialog
    // Cancel to every question: a missing file is not asked for again.
    for (qsizetype i = 0; i < c.Messages.size(); ++i) answerer_->Then(A::Click(IDCANCEL));
    QString shown;
    std::string saved;
    const QByteArray relative = QFile::encodeName(QDir::current().relativeFilePath(path));
    RunOn(relative.constData(), [&](TQuorvelWindow& window) {
        shown = ptEditBox[StraightHours]->text();
        EXPECT_EQ(window.FileData->FileName, QFile::encodeName(path).toStdString())
            << "the full path, as the chooser gives it";
        ptEditBox[OvertimeHours]->SetText("7");
        window.EvCommand(CM_SAVE, nullptr, 0);
        saved = Read(path);
    });
    QStringList messages;
    for (std::size_t i = 1; i < answerer_->Seen().size(); ++i)
        messages << answerer_->Seen()[i].Message;
    EXPECT_EQ(messages, c.Messages);
    EXPECT_EQ(shown, c.StraightHours);
    EXPECT_EQ(saved.rfind("quorvel ", 0), 0u) << "Save wrote the pay file to FILE";
    EXPECT_NE(saved.find(" 7.000000 "), std::string::npos);
    EXPECT_EQ(answerer_->Unexpected(), 0);
}

const StartFileCase StartFileCases[] = {
    {"APayFile", PayFileExampleText.c_str(), {}, "40.00"},
    {"NoSuchFile", nullptr, {"Error opening file, retry ?"}, "00.00"},
    {"NotAPayFile", "hello\n", {"This is not a Quorvel file !"}, "00.00"},
};

INSTANTIATE_TEST_SUITE_P(Files, StartFileTest, ::testing::ValuesIn(StartFileCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(ArgumentTest, WithoutAnArgumentTheFormKeepsItsInitialTextsAndNothingIsRead) {
    answerer_->Then(A::Click(IDOK));
    QString allowances;
    std::string fileName = "(not looked at)";
    RunOn(nullptr, [&](TQuorvelWindow& window) {
        allowances = ptEditBox[Allowances]->text();
        fileName = window.FileData->FileName;
    });
    EXPECT_EQ(allowances, "00   ") << "no transfer from V has happened";
    EXPECT_EQ(fileName, "");
    EXPECT_EQ(answerer_->Seen().size(), 1u);
}
}  // namespace
