// The pages of one report document cut into documents of one page each:
// every page keeps its words where they were, and a document laid out
// otherwise than Qt writes it is not cut.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "engine/ValueTable.h"
#include "paint/PdfPageSplit.h"
#include "paint/ReportPdf.h"
#include "report/CommentBuffer.h"
#include "tests/fixtures/Files.h"
#include "tests/qt/PdfProbe.h"
#include "tests/qt/QtApplication.h"

namespace {

// Gives every test three weeks whose slots differ by one from week to week (slot 2 holds 14, 15
// and 16) and comments ending in 1, 2 and 3, so the three reports are drawn from different data.
class PdfPageSplitTest : public testing::Test {
  protected:
    void SetUp() override {
        QtTestApplication<QGuiApplication>();
        ASSERT_TRUE(directory_.isValid());
        for (int week = 0; week < 3; ++week) {
            for (int slot = 0; slot < ValueCount; ++slot) weeks_[week][slot] = 7 * slot + week;
            StoreComment(comments_[week], "Employee " + std::to_string(week + 1));
        }
    }

    std::string Whole() const {
        const QByteArray pdf = ReportsPdf({18, 12, 2026}, {&weeks_[0], &weeks_[1], &weeks_[2]},
                                          {&comments_[0], &comments_[1], &comments_[2]});
        // The length is passed along because a PDF may hold zero bytes, at which a string made
        // from the pointer alone would end.
        return std::string(pdf.constData(), static_cast<std::size_t>(pdf.size()));
    }

    QString Saved(const std::string& name, const std::string& bytes) const {
        QString path = directory_.filePath(QString::fromStdString(name));
        WriteBytes(path.toStdString(), bytes);
        return path;
    }

    QTemporaryDir directory_;
    TValueTable weeks_[3]{};
    TTransferBuffer comments_[3]{};
};

// Compares in order and without tolerance: cutting must not move a word by even a fraction of a
// point. The counts are compared first, so index i is valid in both pages.
bool SameWords(const PdfPage& a, const PdfPage& b) {
    if (a.Width != b.Width || a.Height != b.Height || a.Words.size() != b.Words.size())
        return false;
    for (std::size_t i = 0; i < a.Words.size(); ++i) {
        const PdfWord& x = a.Words[i];
        const PdfWord& y = b.Words[i];
        if (x.Text != y.Text || x.XMin != y.XMin || x.YMin != y.YMin || x.XMax != y.XMax ||
            x.YMax != y.YMax)
            return false;
    }
    return true;
}

TEST_F(PdfPageSplitTest, EveryPageBecomesADocumentOfItsOwn) {
    const std::string whole = Whole();
    // The uncut document, read by the same probe, is the reference for each cut page.
    const std::vector<PdfPage> pages = ReadPdfWords(Saved("whole.pdf", whole));
    ASSERT_EQ(pages.size(), 3u);

    const std::vector<std::string> documents = SplitPdfPages(whole);
    ASSERT_EQ(documents.size(), 3u);
    for (std::size_t page = 0; page < documents.size(); ++page) {
        const QString path = Saved("page" + std::to_string(page) + ".pdf", documents[page]);
        EXPECT_EQ(ReadPdfInfo(path).value("Pages"), "1") << page;
        const std::vector<PdfPage> read = ReadPdfWords(path);
        ASSERT_EQ(read.size(), 1u) << page;
        EXPECT_TRUE(SameWords(read[0], pages[page])) << page;
        EXPECT_LT(documents[page].size(), whole.size()) << "the other pages are left out";
    }
}

TEST_F(PdfPageSplitTest, DocumentsLaidOutOtherwiseAreNotCut) {
    const std::string whole = Whole();
    const std::string notPdf = "quorvel 40.000000 ";
    // Without its last 40 bytes the document lacks its end marker and the cross-reference offset
    // that stands before it.
    const std::string cut = whole.substr(0, whole.size() - 40);
    std::string pagesUnlisted = whole;
    // The new key is as long as the old one, so byte offsets in the document stay right and only
    // the list of pages cannot be found. Were the key missing, find would give npos and replace
    // would throw.
    pagesUnlisted.replace(pagesUnlisted.find("/Kids"), 5, "/Kidz");
    const std::string noPages = pagesUnlisted;
    for (const std::string* bytes : {&notPdf, &cut, &noPages})
        EXPECT_TRUE(SplitPdfPages(*bytes).empty()) << bytes->substr(0, 20);
}

}  // namespace
