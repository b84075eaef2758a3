// A text wider than its field: every character is painted, squeezed, or the
// field shows # signs; never a cut number. The field keeps its text, and
// offers it whole as its tooltip and accessible value.

#include <QAccessible>
#include <QFontMetricsF>
#include <QImage>
#include <QTest>
#include <ostream>
#include <string>

#include "MainWindowFixture.h"
#include "app/WindowData.h"
#include "controls/QVWEdit.h"
#include "engine/ValueTable.h"
#include "platform/FittedText.h"

namespace {
enum class Shown { Whole, Squeezed, Hashes };

const char* NameOf(Shown shown) {
    switch (shown) {
        case Shown::Whole:
            return "Whole";
        case Shown::Squeezed:
            return "Squeezed";
        case Shown::Hashes:
            return "Hashes";
    }
    return "";
}

struct WideCase {
    int ScreenWidth;
    bool Input;  // an input field, else a result field
    int Slot;
    double Value;
    const char* Text;  // the field text the value gets
    Shown Expected;
};

void PrintTo(const WideCase& c, std::ostream* os) {
    *os << c.ScreenWidth << (c.Input ? " input " : " result ") << c.Slot << " \"" << c.Text << "\" "
        << NameOf(c.Expected);
}

// The columns of `image` that hold dark ink, as a range; empty when none.
struct InkColumns {
    int First = -1;
    int Last = -1;
    int Width() const { return First < 0 ? 0 : Last - First + 1; }
};

InkColumns InkOf(const QImage& image) {
    InkColumns ink;
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            if (qGray(image.pixel(x, y)) >= 128) continue;
            if (ink.First < 0) ink.First = x;
            ink.Last = x;
            break;
        }
    }
    return ink;
}

class WideTextTest : public MainWindowFixture, public ::testing::WithParamInterface<WideCase> {
  protected:
    QWidget* Field() const {
        const WideCase& c = GetParam();
        return c.Input ? static_cast<QWidget*>(ptEditBox[c.Slot])
                       : window_->ptStaticBox[c.Slot - FirstResult];
    }
    QString Text() const {
        const WideCase& c = GetParam();
        return c.Input ? ptEditBox[c.Slot]->text()
                       : window_->ptStaticBox[c.Slot - FirstResult]->text();
    }
    void SetText(const QString& text) const {
        const WideCase& c = GetParam();
        const std::string bytes = text.toStdString();
        if (c.Input)
            ptEditBox[c.Slot]->SetText(bytes);
        else
            window_->ptStaticBox[c.Slot - FirstResult]->SetText(bytes);
    }
    // The field as the window paints it, on the form's picture.
    QImage Painted() const { return window_->ClientArea()->grab(Field()->geometry()).toImage(); }
};

TEST_P(WideTextTest, EveryCharacterIsPaintedOrTheFieldShowsHashes) {
    const WideCase& c = GetParam();
    TQuorvelWindow& window = OpenWindow(c.ScreenWidth);
    V[c.Slot] = c.Value;
    window.UpdateScreen(c.Input ? 0 : 1);
    ASSERT_EQ(Text(), c.Text) << "the field holds the text as the calculation set it";

    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(Field());
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(reader->text(QAccessible::Value), c.Text);
    EXPECT_EQ(Field()->toolTip(), c.Expected == Shown::Whole ? QString() : QString(c.Text));

    const QImage painted = Painted();
    const InkColumns ink = InkOf(painted);
    ASSERT_GT(ink.Width(), 0);
    // Nothing runs into the field's edges, where a cut glyph would end.
    EXPECT_GT(ink.First, 0);
    EXPECT_LT(ink.Last, painted.width() - 1);
    const qreal natural = QFontMetricsF(Field()->font()).tightBoundingRect(c.Text).width();
    switch (c.Expected) {
        case Shown::Whole:
            EXPECT_GE(ink.Width(), natural - 2);
            break;
        case Shown::Squeezed:
            EXPECT_GE(ink.Width(), MinimumSqueeze * natural - 2);
            break;
        case Shown::Hashes: {
            bool onlyHashes = false;
            for (int count = 1; count <= 12 && !onlyHashes; ++count) {
                SetText(QString(count, u'#'));
                onlyHashes = Painted() == painted;
            }
            EXPECT_TRUE(onlyHashes) << "the field paints a row of # and nothing else";
            break;
        }
    }
}

// Widths of the form's fields: at 640 the tax results are 44 pixels wide,
// the pay results 54, the money inputs 40; at 800 and 1024 they grow.
const WideCase WideCases[] = {
    {640, false, StateTax, 616, "616.00", Shown::Whole},
    {640, false, StateTax, 1999.8, "1999.80", Shown::Squeezed},
    {640, false, StateTax, 10942.66, "10942.66", Shown::Squeezed},
    {640, false, StateTax, 12345678.9, "12345679.", Shown::Hashes},
    {640, false, GrossPay, 1999.8, "1999.80", Shown::Whole},
    {640, false, NetPay, 10942.66, "10942.66", Shown::Squeezed},
    {640, false, NetPay, 123456.789, "123456.79", Shown::Squeezed},
    {640, false, NetPay, 12345678.9, "12345679.", Shown::Squeezed},
    {640, true, OvertimeHours, 1234.567, "1234.56", Shown::Squeezed},
    {640, true, HourlyRate, 1234567.89, "1234567", Shown::Squeezed},
    {640, true, LocalTaxPercent, 99.5, "99.50", Shown::Whole},
    {640, true, FilingStatus, 12, "12", Shown::Squeezed},
    {640, true, Allowances, 10, "10", Shown::Whole},
    {640, true, Allowances, 1234, "1234", Shown::Hashes},
    {800, false, StateTax, 10942.66, "10942.66", Shown::Squeezed},
    {800, false, NetPay, 123456.789, "123456.79", Shown::Whole},
    {800, true, HourlyRate, 1234567.89, "1234567", Shown::Squeezed},
    {1024, false, StateTax, 10942.66, "10942.66", Shown::Whole},
    {1024, false, NetPay, 12345678.9, "12345679.", Shown::Whole},
    {1024, true, HourlyRate, 1234567.89, "1234567", Shown::Whole},
};

INSTANTIATE_TEST_SUITE_P(WidthsAndValues, WideTextTest, ::testing::ValuesIn(WideCases),
                         [](const auto& info) {
                             const WideCase& c = info.param;
                             return std::to_string(info.index) + "_" +
                                    std::to_string(c.ScreenWidth) + (c.Input ? "Input" : "Result") +
                                    std::to_string(c.Slot) + NameOf(c.Expected);
                         });

using WideInputTest = MainWindowFixture;

// The allowances field starts as "00   ", its blanks beyond its edge.
TEST_F(WideInputTest, TheStartingTextsShowAsTheyAre) {
    TQuorvelWindow& window = OpenWindow(640);
    for (int k = 0; k < InputFieldCount; ++k) EXPECT_EQ(ptEditBox[k]->toolTip(), QString()) << k;
    for (int k = 0; k < ResultFieldCount; ++k)
        EXPECT_EQ(window.ptStaticBox[k]->toolTip(), QString()) << k;
}

// Once the caret moves, the text scrolls with it as in any edit field;
// leaving the field paints it whole again. Its text is the same all along.
TEST_F(WideInputTest, ScrollsOnlyOnceTheCaretMoves) {
    TQuorvelWindow& window = OpenWindow(640);
    V[HourlyRate] = 1234.567;
    window.UpdateScreen(0);
    TEdit& field = *ptEditBox[HourlyRate];
    const auto painted = [&] { return window.ClientArea()->grab(field.geometry()).toImage(); };
    const QImage resting = painted();

    field.setFocus();
    const QImage focused = painted();
    EXPECT_NE(focused, resting) << "the caret shows";
    EXPECT_EQ(InkOf(focused).Last, InkOf(resting).Last) << "the whole text still shows";
    QTest::keyClick(&field, Qt::Key_End);
    EXPECT_NE(painted(), focused);
    EXPECT_EQ(field.text(), "1234.56");

    ptEditBox[OvertimeHours]->setFocus();
    EXPECT_EQ(painted(), resting);
    EXPECT_EQ(field.text(), "1234.56");
}
}  // namespace
