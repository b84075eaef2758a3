// Under a dark desktop palette the fields keep dark text on the picture's
// white boxes, and the focused field its caret, as shown on screen: the
// contrast is measured on the window's own picture of itself.

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QPalette>
#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "MainWindowFixture.h"
#include "app/WindowData.h"
#include "controls/QVWEdit.h"
#include "engine/ValueTable.h"

namespace {
// A dark palette as the desktops' dark themes give Qt's Fusion style.
QPalette DarkPalette() {
    QPalette dark;
    const QColor window(53, 53, 53), base(35, 35, 35), light(230, 230, 230);
    for (const auto role : {QPalette::Window, QPalette::Button, QPalette::AlternateBase})
        dark.setColor(role, window);
    dark.setColor(QPalette::Base, base);
    for (const auto role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::BrightText})
        dark.setColor(role, light);
    dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
    dark.setColor(QPalette::HighlightedText, Qt::black);
    return dark;
}

double Luminance(QRgb pixel) {
    const auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(pixel)) + 0.7152 * channel(qGreen(pixel)) +
           0.0722 * channel(qBlue(pixel));
}

// The contrast ratio of two colours, from 1 (the same) to 21 (black on white).
double Contrast(QRgb a, QRgb b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The commonest colour of `image` (its background) and the one that differs
// from it most (its ink).
struct Colours {
    QRgb Background = 0;
    QRgb Ink = 0;
};

Colours ColoursOf(const QImage& image) {
    std::map<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) ++counts[image.pixel(x, y) | 0xff000000u];
    Colours c;
    c.Background = std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
                       return a.second < b.second;
                   })->first;
    c.Ink = c.Background;
    for (const auto& [colour, count] : counts) {
        if (Contrast(colour, c.Background) > Contrast(c.Ink, c.Background)) c.Ink = colour;
    }
    return c;
}

// Text must stand out from its box as the accessibility guidelines ask of
// ordinary text: a contrast of 4.5 at least.
constexpr double LeastContrast = 4.5;

class DarkPaletteTest : public MainWindowFixture {
  protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        desktop_ = QApplication::palette();
        flashTime_ = QApplication::cursorFlashTime();
        QApplication::setPalette(DarkPalette());
        QApplication::setCursorFlashTime(0);  // the caret shows all the time
    }
    void TearDown() override {
        MainWindowFixture::TearDown();
        QApplication::setPalette(desktop_);
        QApplication::setCursorFlashTime(flashTime_);
    }

    QImage Shown(const QWidget* field) const {
        return window_->ClientArea()->grab(field->geometry()).toImage();
    }

    QPalette desktop_;
    int flashTime_ = 0;
};

TEST_F(DarkPaletteTest, EveryFieldShowsDarkTextOnItsWhiteBox) {
    TQuorvelWindow& window = OpenWindow(640);
    for (int slot = 0; slot <= LastResult; ++slot) V[slot] = 8;
    window.UpdateScreen(2);
    ptEditBox[OvertimeHours]->setFocus();
    std::map<std::string, const QWidget*> fields;
    for (int k = 0; k < InputFieldCount; ++k) fields["input " + std::to_string(k)] = ptEditBox[k];
    for (int k = 0; k < ResultFieldCount; ++k)
        fields["result " + std::to_string(k)] = window.ptStaticBox[k];
    for (const auto& [name, field] : fields) {
        const Colours shown = ColoursOf(Shown(field));
        EXPECT_EQ(shown.Background, qRgb(255, 255, 255)) << name;
        EXPECT_LT(Luminance(shown.Ink), Luminance(shown.Background)) << name << ": dark text";
        EXPECT_GE(Contrast(shown.Ink, shown.Background), LeastContrast) << name;
    }
}

TEST_F(DarkPaletteTest, TheFocusedFieldShowsItsCaret) {
    OpenWindow(640);
    TEdit& field = *ptEditBox[HourlyRate];
    const QImage resting = Shown(&field);
    field.setFocus();
    const QImage focused = Shown(&field);
    ASSERT_EQ(focused.size(), resting.size());
    double strongest = 1;
    for (int y = 0; y < focused.height(); ++y)
        for (int x = 0; x < focused.width(); ++x)
            if (focused.pixel(x, y) != resting.pixel(x, y))
                strongest = std::max(strongest, Contrast(focused.pixel(x, y), qRgb(255, 255, 255)));
    EXPECT_GE(strongest, LeastContrast) << "the caret stands out from the box";
}
}  // namespace
