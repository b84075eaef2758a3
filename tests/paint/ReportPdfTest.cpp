/*
 * Writes one sample week as a PDF and checks the page drawn as well as what happens when the path
 * is difficult. The page is compared word by word with the text calls that a recording surface
 * takes from the same report, converted from drawing units to points. The remaining tests compare
 * the error code and what is left at the path for a missing folder, a directory, a name that is
 * not UTF-8, a full disk and a full device.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <cerrno>
#include <string>
#include <system_error>
#include <vector>

#include "engine/ValueTable.h"
#include "fileio/SafeFile.h"
#include "fileio/SystemError.h"
#include "paint/ReportPdf.h"
#include "report/CommentBuffer.h"
#include "surface/RecordingSurface.h"
#include "tests/fixtures/Files.h"
#include "tests/fixtures/FullDevice.h"
#include "tests/fixtures/SmallDisk.h"
#include "tests/qt/PdfProbe.h"
#include "tests/qt/QtApplication.h"

namespace {

constexpr double MarginPoints = 18;  // 0.25 in
// 800 units come to 576 points, which is the 612 points of the page width less a margin of 18 on
// either side.
constexpr double PointsPerUnit = 0.72;

class ReportPdfTest : public testing::Test {
  protected:
    void SetUp() override {
        QtTestApplication<QGuiApplication>();
        ASSERT_TRUE(directory_.isValid());
        for (int slot = 0; slot < ValueCount; ++slot) week_[slot] = 10 * slot + 0.25;
        // These four must follow the loop, which would otherwise overwrite them.
        week_[FilingStatus] = 1;
        week_[Allowances] = 4;
        week_[NonTaxableDollars] = 99999.99;
        week_[NonTaxablePercent] = 99999.99;
        StoreComment(comment_,
                     "Überstunden genehmigt; the holiday was worked in full and the double time "
                     "hours are those of the Saturday night shift, as agreed with payroll.");
    }

    std::error_code WritePdf(const std::string& path) const {
        // The file object lives only for this call, so the tests look at the path after it has
        // been destroyed.
        SafeFile file(path);
        return WriteReportPdf(file, {5, 9, 1995}, week_, comment_);
    }

    QString PathOf(const char* name) const { return directory_.filePath(QString::fromUtf8(name)); }

    QTemporaryDir directory_;
    TValueTable week_{};
    TTransferBuffer comment_{};
};

TEST_F(ReportPdfTest, EveryTextStandsAtItsPlaceOnOneLetterPage) {
    const QString pdf = PathOf("report.pdf");
    ASSERT_EQ(WritePdf(pdf.toStdString()), std::error_code());

    const QMap<QString, QString> info = ReadPdfInfo(pdf);
    EXPECT_EQ(info.value("Title"), "Quorvel");
    EXPECT_EQ(info.value("Pages"), "1");

    const std::vector<PdfPage> pages = ReadPdfWords(pdf);
    ASSERT_EQ(pages.size(), 1u);
    const PdfPage& page = pages[0];
    ASSERT_DOUBLE_EQ(page.Width, 612);
    ASSERT_DOUBLE_EQ(page.Height, 792);

    // Every text is drawn in the same fixed-pitch font; the title gives its
    // advance, which places the first word of a text indented by blanks.
    ASSERT_FALSE(page.Words.empty());
    const PdfWord& title = page.Words.front();
    const double advance = (title.XMax - title.XMin) / static_cast<double>(title.Text.size());

    // The page, read in drawing order, holds exactly the texts that the
    // report draws, word by word.
    TRecordingDC recording;
    ReportPrint(recording, {5, 9, 1995}, week_, comment_);
    // Runs on through the words of the page across all calls, so a word missing, added or out of
    // order shows at once.
    std::size_t next = 0;
    for (const TSurfaceCall& call : recording.Calls()) {
        if (call.Kind != TSurfaceCall::TextOut) continue;
        const QString text = QString::fromStdString(call.Text);
        // Runs of blanks give no empty parts, and a text of blanks alone expects no word.
        const QStringList expected = text.split(' ', Qt::SkipEmptyParts);
        // Counts the leading blanks as the length lost by removing them: 5 - 3 = 2 for two blanks
        // and a three-letter word. The removal works on a copy because it changes the string in
        // place.
        const qsizetype indent =
            text.size() - QString(text).remove(QRegularExpression("^ +")).size();
        const double left =
            MarginPoints + call.X * PointsPerUnit + static_cast<double>(indent) * advance;
        // Y falls going down the page, hence the minus: Y = -50 lies 18 + 36 = 54 points below the
        // top edge.
        const double top = MarginPoints - call.Y * PointsPerUnit;
        for (int i = 0; i < expected.size(); ++i, ++next) {
            // Has to stop the test here, as the next line would read past the last word.
            ASSERT_LT(next, page.Words.size()) << "missing: " << call.Text;
            const PdfWord& word = page.Words[next];
            ASSERT_EQ(word.Text.toStdString(), expected[i].toStdString()) << "in: " << call.Text;
            if (i == 0) {
                EXPECT_NEAR(word.XMin, left, 1.0) << call.Text;
            }
            EXPECT_GE(word.YMin, top - 1.0) << call.Text;
            EXPECT_LE(word.YMax, top + 10 * 1.25) << call.Text;
            EXPECT_LE(word.XMax, MarginPoints + 800 * PointsPerUnit) << call.Text;
            // The left column ends before the right column begins.
            if (call.X == 20 && call.Y <= -50 && call.Y >= -350) {
                // The limit is 18 + 360 = 378 points.
                EXPECT_LT(word.XMax, MarginPoints + 500 * PointsPerUnit) << call.Text;
            }
        }
    }
    // Words on the page that no call accounts for would leave the count short.
    EXPECT_EQ(next, page.Words.size());
}

TEST_F(ReportPdfTest, UnwritablePathSaysWhyAndLeavesNothing) {
    const QString missing = PathOf("no such folder/report.pdf");
    EXPECT_EQ(WritePdf(missing.toStdString()), SystemError(ENOENT));
    EXPECT_FALSE(QFile::exists(missing));

    const QString folder = PathOf("a folder");
    ASSERT_TRUE(QDir().mkdir(folder));
    EXPECT_EQ(WritePdf(folder.toStdString()), SystemError(EISDIR));
    EXPECT_TRUE(QFileInfo(folder).isDir());
    // Hidden entries are counted too, so a leftover file whose name starts with a dot would also
    // fail this.
    EXPECT_TRUE(QDir(folder).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
}

// A name that is no UTF-8 text is used byte for byte.
TEST_F(ReportPdfTest, NameIsTakenAsItsBytes) {
    const std::string name = directory_.path().toStdString() + "/r\xff.pdf";
    ASSERT_EQ(WritePdf(name), std::error_code());
    const std::string pdf = ReadBytes(name);
    EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
    // Searches only the last 8 bytes: the five of the marker and up to three after it.
    EXPECT_NE(pdf.find("%%EOF", pdf.size() - 8), std::string::npos);
    EXPECT_EQ(Listing(directory_.path().toStdString()), std::vector<std::string>{"r\xff.pdf"});
}

TEST_F(ReportPdfTest, FullDiskFailsAndKeepsTheOldReport) {
    SmallDisk disk(directory_.path().toStdString() + "/disk");
    if (!disk.Mounted()) GTEST_SKIP() << "cannot mount a small file system here (needs root)";
    const std::string path = directory_.path().toStdString() + "/disk/report.pdf";
    const std::string old = "%PDF-1.4 an older report";
    // The old report must be written before the disk is filled, while there is still room for it.
    WriteBytes(path, old);
    disk.Fill();
    EXPECT_EQ(WritePdf(path), SystemError(ENOSPC));
    EXPECT_EQ(ReadBytes(path), old);
}

TEST_F(ReportPdfTest, DeviceIsWrittenInPlaceAndItsFailureReported) {
    const FullDevice device(directory_.path().toStdString());
    if (!device.Available()) GTEST_SKIP() << "no full device here";
    struct stat before;
    ASSERT_EQ(::stat(device.Path().c_str(), &before), 0);
    EXPECT_EQ(WritePdf(device.Path()), SystemError(ENOSPC));
    struct stat after;
    ASSERT_EQ(::stat(device.Path().c_str(), &after), 0);
    EXPECT_TRUE(S_ISCHR(after.st_mode));
    // The same inode shows that the device node was not replaced by a new file moved onto its
    // name.
    EXPECT_EQ(after.st_ino, before.st_ino);
}

}  // namespace
