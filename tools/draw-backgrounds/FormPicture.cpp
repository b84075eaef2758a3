#include "tools/draw-backgrounds/FormPicture.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "app/FormLayout.h"
#include "tools/draw-backgrounds/Colours.h"
#include "tools/draw-backgrounds/PictureFonts.h"

namespace {

enum class FieldKind { Input, Result };

struct FieldRef {
    FieldKind kind;
    int index;
};

constexpr FieldRef Input(int index) { return {FieldKind::Input, index}; }
constexpr FieldRef Result(int index) { return {FieldKind::Result, index}; }

// A panel's cell in the 640 × 442 design.
struct Panel {
    const char* title;  // nullptr: the panel stays empty
    int left, top, right, bottom;
    FieldRef firstField;  // the title stands between the panel's top and this field's box
};

constexpr Panel Panels[] = {
    {"HOURS WORKED", 0, 0, 320, 124, Input(0)},      {"MISCELLANEOUS", 0, 124, 320, 318, Input(4)},
    {"TAXES PAID", 0, 318, 320, 442, Result(0)},     {nullptr, 320, 0, 640, 199, Result(4)},
    {"COMPENSATION", 320, 199, 640, 442, Result(4)},
};

// One caption and the box its dots lead to (the left one of a pair). A caption
// with two small lines ("9.") sets them beside its number.
struct Caption {
    const char* text;
    FieldRef field;
    double left;  // design x where the caption starts
    const char* smallLines[2];
};

constexpr double LeftColumn = 12;
constexpr double RightColumn = 340;

constexpr Caption Captions[] = {
    {"1. STRAIGHT HOURS", Input(0), LeftColumn, {}},
    {"2. OVERTIME HOURS", Input(1), LeftColumn, {}},
    {"3. HOLIDAY HOURS", Input(2), LeftColumn, {}},
    {"4. VACATION/SICK HOURS", Input(3), LeftColumn, {}},
    {"5. HOURLY RATE", Input(4), LeftColumn, {}},
    {"6. SHIFT DIFFERENTIAL (%)", Input(5), LeftColumn, {}},
    {"7. FILLING STATUS [S- 1, M -- 2]", Input(6), LeftColumn, {}},
    {"8. WITHOLDING ALLOWANCES", Input(7), LeftColumn, {}},
    {"9.", Input(8), LeftColumn, {"NON TAXABLE DEDUCTIONS", "(DOLLAR\\PERCENTAGE)"}},
    {"10. STATE\\LOCAL TAX (%)", Input(10), LeftColumn, {}},
    {"11. TAXABLE DEDUCTIONS", Input(12), LeftColumn, {}},
    {"STATE TAX", Result(0), LeftColumn, {}},
    {"LOCAL TAX", Result(1), LeftColumn, {}},
    {"FICA TAX", Result(2), LeftColumn, {}},
    {"INCOME TAX", Result(3), LeftColumn, {}},
    {"STRAIGHT PAY", Result(4), RightColumn, {}},
    {"OVERTIME PAY", Result(5), RightColumn, {}},
    {"HOLIDAY PAY", Result(6), RightColumn, {}},
    {"SICK/VAC. PAY", Result(7), RightColumn, {}},
    {"SHIFT PAY", Result(8), RightColumn, {}},
    {"OTHER PAY", Result(9), RightColumn, {}},
    {"GROSS PAY", Result(10), RightColumn, {}},
};

constexpr Caption NetPay = {"NET PAY", Result(11), 368, {}};

// The raised frame that holds NET PAY, in design pixels.
constexpr QRect NetPayFrame(QPoint(355, 386), QPoint(628, 428));

QRect controlRect(FieldRef field, double MF) {
    return field.kind == FieldKind::Input ? inputFieldRect(field.index, MF)
                                          : resultFieldRect(field.index, MF);
}

void fillOutline(QPainter& p, const QRect& r, int width, QRgb colour) {
    p.fillRect(r.left(), r.top(), r.width(), width, colour);
    p.fillRect(r.left(), r.bottom() - width + 1, r.width(), width, colour);
    p.fillRect(r.left(), r.top(), width, r.height(), colour);
    p.fillRect(r.right() - width + 1, r.top(), width, r.height(), colour);
}

// A dark line with a white line just below and right of it, cut into the field.
void drawEtchedFrame(QPainter& p, const QRect& outer, int width) {
    fillOutline(p, outer.adjusted(width, width, 0, 0), width, Colours::White);
    fillOutline(p, outer.adjusted(0, 0, -width, -width), width, Colours::Shadow);
}

// Light from the top left: white and light grey there, black and shadow below right.
void drawRaisedFrame(QPainter& p, const QRect& outer, int width) {
    p.fillRect(outer, Colours::Black);
    p.fillRect(outer.adjusted(0, 0, -width, -width), Colours::White);
    const QRect inner = outer.adjusted(width, width, -width, -width);
    p.fillRect(inner, Colours::Shadow);
    p.fillRect(inner.adjusted(0, 0, -width, -width), Colours::Light);
    p.fillRect(inner.adjusted(width, width, -width, -width), Colours::Field);
}

// Shadow with a black inner line on the top and left, a light grey inner line
// with white outside it on the bottom and right; the control covers the white.
void drawSunkenBox(QPainter& p, const QRect& control, double MF) {
    const BoxMargins m = boxMargins(MF);
    const QRect box = boxAround(control, MF);
    const int outerLight = m.rightBottom - 1;
    p.fillRect(box, Colours::White);
    p.fillRect(box.adjusted(0, 0, -outerLight, -outerLight), Colours::Light);
    p.fillRect(box.adjusted(0, 0, -m.rightBottom, -m.rightBottom), Colours::Shadow);
    p.fillRect(box.adjusted(m.leftTop - 1, m.leftTop - 1, -m.rightBottom, -m.rightBottom),
               Colours::Black);
    p.fillRect(control, Colours::White);
}

struct Fonts {
    QFont title;
    QFont caption;
    QFont small;   // the two lines of caption 9
    QFont netPay;  // bold, the size of the captions

    explicit Fonts(int captionSize, double MF)
        : title(dejaVuSans(designLength(14, MF), true)),
          caption(dejaVuSans(captionSize, false)),
          small(dejaVuSans(std::max(6, captionSize * 4 / 5), false)),
          netPay(dejaVuSans(captionSize + 1, true)) {
        title.setUnderline(true);
    }
};

class FormPainter {
  public:
    FormPainter(QImage& image, const PictureSize& size)
        : image_(image), size_(size), fonts_(fittingFonts(size.MF)), p_(&image) {
        p_.setRenderHint(QPainter::TextAntialiasing, true);
        p_.setRenderHint(QPainter::Antialiasing, false);
    }

    void paint() {
        image_.fill(Colours::Field);
        drawOuterBorder();
        for (const Panel& panel : Panels) drawPanel(panel);
        drawRaisedFrame(p_, scaled(NetPayFrame), lineWidth());
        for (const Caption& caption : Captions) drawCaption(caption, Colours::Black);
        drawCaption(NetPay, size_.MF > 1.0 ? Colours::NetPayGreen : Colours::Black);
        for (int i = 0; i < InputFieldCount; ++i)
            drawSunkenBox(p_, inputFieldRect(i, size_.MF), size_.MF);
        for (int i = 0; i < ResultFieldCount; ++i)
            drawSunkenBox(p_, resultFieldRect(i, size_.MF), size_.MF);
    }

    int captionPixelSize() const { return fonts_.caption.pixelSize(); }
    int smallPixelSize() const { return fonts_.small.pixelSize(); }

  private:
    static int len(double design, double MF) { return designLength(design, MF); }
    int len(double design) const { return len(design, size_.MF); }
    int lineWidth() const { return std::max(1, len(1)); }
    int cellX(int x) const { return int(std::lround(double(x) * size_.width / 640)); }
    int cellY(int y) const { return int(std::lround(double(y) * size_.height / 442)); }
    QRect scaled(const QRect& r) const {
        return QRect(QPoint(len(r.left()), len(r.top())), QPoint(len(r.right()), len(r.bottom())));
    }

    static int dotSize(double MF) { return std::max(1, len(1, MF)); }
    static int dotPitch(double MF) { return len(3, MF); }
    static int leaderGap(double MF) { return len(3, MF); }

    static const QFont& captionFont(const Fonts& fonts, const Caption& caption) {
        return &caption == &NetPay ? fonts.netPay : fonts.caption;
    }

    // Where a caption's text ends, its small lines included.
    static int captionEnd(const Caption& caption, const Fonts& fonts, double MF) {
        const int numberEnd =
            len(caption.left, MF) +
            QFontMetrics(captionFont(fonts, caption)).horizontalAdvance(caption.text);
        if (!caption.smallLines[0]) return numberEnd;
        const QFontMetrics small(fonts.small);
        return numberEnd + len(4, MF) +
               std::max(small.horizontalAdvance(caption.smallLines[0]),
                        small.horizontalAdvance(caption.smallLines[1]));
    }

    // The largest caption size, up to the design's 10 pixels scaled, at which
    // every caption leaves room for at least three dots before its box.
    static Fonts fittingFonts(double MF) {
        for (int size = len(10, MF);; --size) {
            Fonts fonts(size, MF);
            auto fits = [&](const Caption& caption) {
                const int boxLeft = boxAround(controlRect(caption.field, MF), MF).left();
                return captionEnd(caption, fonts, MF) + leaderGap(MF) + 3 * dotPitch(MF) <=
                       boxLeft - leaderGap(MF);
            };
            if (size <= 6 ||
                (std::all_of(std::begin(Captions), std::end(Captions), fits) && fits(NetPay)))
                return fonts;
        }
    }

    void drawOuterBorder() {
        const int w = lineWidth();
        const QRect all = image_.rect();
        p_.fillRect(all, Colours::Shadow);
        p_.fillRect(all.adjusted(0, 0, -w, -w), Colours::White);
        p_.fillRect(all.adjusted(w, w, -w, -w), Colours::Field);
    }

    void drawPanel(const Panel& panel) {
        const int inset = len(4);
        const QRect cell(QPoint(cellX(panel.left), cellY(panel.top)),
                         QPoint(cellX(panel.right) - 1, cellY(panel.bottom) - 1));
        drawEtchedFrame(p_, cell.adjusted(inset, inset, -inset, -inset), lineWidth());
        if (!panel.title) return;
        const QFontMetrics metrics(fonts_.title);
        const int top = cell.top() + inset + 2 * lineWidth();
        const int firstBox = boxAround(controlRect(panel.firstField, size_.MF), size_.MF).top();
        const int baseline = (top + firstBox) / 2 + metrics.capHeight() / 2;
        const int width = metrics.horizontalAdvance(panel.title);
        p_.setFont(fonts_.title);
        p_.setPen(Colours::Black);
        p_.drawText(QPoint(cell.left() + (cell.width() - width) / 2, baseline), panel.title);
    }

    void drawCaption(const Caption& caption, QRgb colour) {
        const QRect control = controlRect(caption.field, size_.MF);
        const QFont& font = captionFont(fonts_, caption);
        const int centre = control.top() + control.height() / 2;
        const int baseline = centre + (QFontMetrics(font).capHeight() + 1) / 2;
        p_.setPen(colour);
        p_.setFont(font);
        p_.drawText(QPoint(len(caption.left), baseline), caption.text);
        if (caption.smallLines[0]) drawSmallLines(caption, centre);
        drawLeader(captionEnd(caption, fonts_, size_.MF), boxAround(control, size_.MF).left(),
                   baseline, colour);
    }

    // The two small lines of a caption, stacked about the row's centre.
    void drawSmallLines(const Caption& caption, int centre) {
        const QFontMetrics metrics(fonts_.small);
        const int gap = len(4);
        const int firstBaseline = centre - gap / 2;
        const int secondBaseline = firstBaseline + metrics.capHeight() + gap;
        const int left = len(caption.left) +
                         QFontMetrics(fonts_.caption).horizontalAdvance(caption.text) + len(4);
        p_.setFont(fonts_.small);
        p_.drawText(QPoint(left, firstBaseline), caption.smallLines[0]);
        p_.drawText(QPoint(left, secondBaseline), caption.smallLines[1]);
    }

    // Dots on the caption's baseline, on a grid common to all rows so that they
    // line up, ending a gap before the box.
    void drawLeader(int captionEnd, int boxLeft, int baseline, QRgb colour) {
        const int dot = dotSize(size_.MF), pitch = dotPitch(size_.MF), gap = leaderGap(size_.MF);
        for (int x = (captionEnd + gap + pitch - 1) / pitch * pitch; x + dot <= boxLeft - gap;
             x += pitch)
            p_.fillRect(x, baseline - dot, dot, dot, colour);
    }

    QImage& image_;
    const PictureSize& size_;
    Fonts fonts_;
    QPainter p_;
};

}  // namespace

QImage drawFormPicture(const PictureSize& size) {
    QImage image(size.width, size.height, QImage::Format_RGB32);
    FormPainter painter(image, size);
    painter.paint();
    qInfo("%s: captions %d px, small lines %d px", size.resourceName, painter.captionPixelSize(),
          painter.smallPixelSize());
    return image;
}
