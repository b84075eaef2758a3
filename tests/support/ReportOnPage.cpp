/*
 * Compares a printed page with the report's own drawing calls. The report is drawn once more onto
 * a recording surface, and each text found there is looked up among the words read from the PDF
 * and checked for its place. The frames are checked on a rendered picture instead, by the share of
 * dark pixels along their lines. Both checks turn the report's hundredths of an inch into points
 * with the same origin and scale, which ReportScale can supply.
 */
#include "tests/support/ReportOnPage.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

#include "report/Report.h"
#include "surface/RecordingSurface.h"

namespace {

constexpr double PointsPerInch = 72;

// Where the report puts its texts: every non-blank TextOut of one page.
std::vector<TSurfaceCall> ReportTexts(const TValueTable& values, const TTransferBuffer& comment) {
    TRecordingDC recording;
    // Draws with today's date, so the page must have been printed on the same day.
    ReportPrint(recording, CurrentLocalDate(), values, comment);
    std::vector<TSurfaceCall> texts;
    for (const TSurfaceCall& call : recording.Calls())
        if (call.Kind == TSurfaceCall::TextOut &&
            !QString::fromStdString(call.Text).trimmed().isEmpty())
            texts.push_back(call);
    return texts;
}

// Splits at runs of white space, to compare a text with the page's separate words.
QStringList Tokens(const QString& text) {
    static const QRegularExpression Blanks(QStringLiteral("\\s+"));
    return text.split(Blanks, Qt::SkipEmptyParts);
}

// Dark pixels along a line of the picture, as a share of its length.
double DarkShareOfRow(const QImage& image, int y, int x0, int x1) {
    // A pixel counts as dark if one within two rows above or below it is, which allows for
    // rounding and thin lines. Only y is clamped to the picture; x0 to x1 must lie inside it.
    int dark = 0;
    for (int x = x0; x <= x1; ++x) {
        bool found = false;
        for (int dy = -2; dy <= 2 && !found; ++dy)
            found = qGray(image.pixel(x, std::clamp(y + dy, 0, image.height() - 1))) < 160;
        dark += found;
    }
    // Both ends are counted, hence the 1.
    return double(dark) / (x1 - x0 + 1);
}

double DarkShareOfColumn(const QImage& image, int x, int y0, int y1) {
    int dark = 0;
    for (int y = y0; y <= y1; ++y) {
        bool found = false;
        for (int dx = -2; dx <= 2 && !found; ++dx)
            found = qGray(image.pixel(std::clamp(x + dx, 0, image.width() - 1), y)) < 160;
        dark += found;
    }
    return double(dark) / (y1 - y0 + 1);
}

}  // namespace

double ReportScale(const QRectF& printable) {
    // The tighter side decides, and 1.0 keeps the report from being enlarged. On 540 x 792 points
    // the width gives 540 / 576 = 0.9375 and the height 2, so the scale is 0.72 x 0.9375 = 0.675.
    const double shrink = std::min({1.0, printable.width() / (8.00 * PointsPerInch),
                                    printable.height() / (5.50 * PointsPerInch)});
    return PointsPerInch / 100 * shrink;
}

void ExpectReportOnPage(const PdfPage& page, QPointF origin, double scale,
                        const TValueTable& values, const TTransferBuffer& comment) {
    // The report's font is monospaced: one advance for every character.
    double advance = 0;
    for (const PdfWord& word : page.Words)
        advance += (word.XMax - word.XMin) / static_cast<double>(word.Text.size());
    // The mean over the page's words; the 1 avoids a division by zero on an empty page.
    advance /= static_cast<double>(std::max<std::size_t>(1, page.Words.size()));

    // The search for each text starts behind the previous match, which enforces the drawing order.
    // Words that match nothing are passed over.
    std::size_t cursor = 0;
    for (const TSurfaceCall& call : ReportTexts(values, comment)) {
        const QString text = QString::fromStdString(call.Text);
        const QStringList tokens = Tokens(text);
        std::size_t at = cursor;
        auto matchesHere = [&](std::size_t start) {
            // Keeps the comparison below from running past the last word.
            if (start + tokens.size() > page.Words.size()) return false;
            for (qsizetype i = 0; i < tokens.size(); ++i)
                if (page.Words[start + i].Text != tokens[i]) return false;
            return true;
        };
        while (at < page.Words.size() && !matchesHere(at)) ++at;
        ASSERT_LT(at, page.Words.size()) << "not on the page, or out of order: " << call.Text;
        cursor = at + tokens.size();

        const PdfWord& first = page.Words[at];
        // The page's words carry no blanks, so a text drawn with three leading blanks is expected
        // to start three advances to the right of its X. The tokens are never empty here, as
        // ReportTexts drops blank texts.
        const qsizetype leadingBlanks = text.indexOf(tokens.first());
        const double expectedX =
            origin.x() + call.X * scale + static_cast<double>(leadingBlanks) * advance;
        // The report's Y grows upwards and the page's downwards: at scale 0.72, Y = -100 lies 72
        // points below the origin.
        const double expectedTop = origin.y() - call.Y * scale;
        EXPECT_NEAR(first.XMin, expectedX, 2.0) << call.Text;
        EXPECT_NEAR(first.YMin, expectedTop, 3.0) << call.Text;
        for (qsizetype i = 0; i < tokens.size(); ++i) {
            const PdfWord& word = page.Words[at + i];
            EXPECT_GE(word.XMin, 0) << call.Text;
            EXPECT_LE(word.XMax, page.Width) << call.Text;
            EXPECT_LE(word.YMax, page.Height) << call.Text;
        }
    }
}

void ExpectFramesWhole(const QImage& image, int dpi, QPointF origin, double scale,
                       const QRectF& printable) {
    // Points to the nearest pixel: at 144 dpi, 7.2 points are 14.4 and become 14.
    auto px = [dpi](double points) { return int(std::lround(points * dpi / PointsPerInch)); };
    const int left = px(origin.x() + 10 * scale);
    const int right = px(origin.x() + 800 * scale);
    const struct {
        const char* Name;
        int top, bottom;
    } frames[] = {{"heading", px(origin.y() + 10 * scale), px(origin.y() + 40 * scale)},
                  {"comment", px(origin.y() + 405 * scale), px(origin.y() + 550 * scale)}};
    for (const auto& frame : frames) {
        // A tenth of the width is left out at either end of the horizontal lines; the vertical
        // ones are measured to within two pixels of the corners. With 0.95 as the limit, small
        // gaps pass but a missing stretch does not.
        const int inset = (right - left) / 10;
        EXPECT_GT(DarkShareOfRow(image, frame.top, left + inset, right - inset), 0.95)
            << frame.Name;
        EXPECT_GT(DarkShareOfRow(image, frame.bottom, left + inset, right - inset), 0.95)
            << frame.Name;
        EXPECT_GT(DarkShareOfColumn(image, left, frame.top + 2, frame.bottom - 2), 0.95)
            << frame.Name;
        EXPECT_GT(DarkShareOfColumn(image, right, frame.top + 2, frame.bottom - 2), 0.95)
            << frame.Name;
    }
    // One pixel of slack, since both sides are rounded separately.
    EXPECT_LE(right, px(printable.right()) + 1) << "the frames stay inside the printable area";
    EXPECT_LE(px(origin.y() + 550 * scale), px(printable.bottom()) + 1);
}
