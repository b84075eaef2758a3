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
    FieldKind Kind;
    int Index;
};

constexpr FieldRef Input(int index) { return {FieldKind::Input, index}; }
constexpr FieldRef Result(int index) { return {FieldKind::Result, index}; }

// A panel's cell in the 640 × 442 design.
struct Panel {
    const char* Title;  // nullptr: the panel stays empty
    int left, top, right, bottom;
    FieldRef FirstField;  // the title stands between the panel's top and this field's box
};

constexpr Panel Panels[] = {
    {"HOURS WORKED", 0, 0, 320, 124, Input(0)},      {"MISCELLANEOUS", 0, 124, 320, 318, Input(4)},
    {"TAXES PAID", 0, 318, 320, 442, Result(0)},     {nullptr, 320, 0, 640, 199, Result(4)},
    {"COMPENSATION", 320, 199, 640, 442, Result(4)},
};

// One caption and the box its dots lead to (the left one of a pair). A caption
// with two small lines ("9.") sets them beside its number.
struct Caption {
    const char* Text;
    FieldRef Field;
    double left;  // design x where the caption starts
    const char* SmallLines[2];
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

QRect ControlRect(FieldRef field, double MF) {
    return field.Kind == FieldKind::Input ? InputFieldRect(field.Index, MF)
                                          : ResultFieldRect(field.Index, MF);
}

void FillOutline(QPainter& p, const QRect& r, int width, QRgb colour) {
    p.fillRect(r.left(), r.top(), r.width(), width, colour);
    p.fillRect(r.left(), r.bottom() - width + 1, r.width(), width, colour);
    p.fillRect(r.left(), r.top(), width, r.height(), colour);
    p.fillRect(r.right() - width + 1, r.top(), width, r.height(), colour);
}

// A dark line with a white line just below and right of it, cut into the field.
void DrawEtchedFrame(QPainter& p, const QRect& outer, int width) {
    FillOutline(p, outer.adjusted(width, width, 0, 0), width, Colours::White);
    FillOutline(p, outer.adjusted(0, 0, -width, -width), width, Colours::Shadow);
}

// Light from the top left: white and light grey there, black and shadow below right.
void DrawRaisedFrame(QPainter& p, const QRect& outer, int width) {
    p.fillRect(outer, Colours::Black);
    p.fillRect(outer.adjusted(0, 0, -width, -width), Colours::White);
    const QRect inner = outer.adjusted(width, width, -width, -width);
    p.fillRect(inner, Colours::Shadow);
    p.fillRect(inner.adjusted(0, 0, -width, -width), Colours::Light);
    p.fillRect(inner.adjusted(width, width, -width, -width), Colours::Field);
}

// Shadow with a black inner line on the top and left, a light grey inner line
// with white outside it on the bottom and right; the control covers the white.
void DrawSunkenBox(QPainter& p, const QRect& control, double MF) {
    const BoxMargins m = MarginsAt(MF);
    const QRect box = BoxAround(control, MF);
    const int outerLight = m.RightBottom - 1;
    p.fillRect(box, Colours::White);
    p.fillRect(box.adjusted(0, 0, -outerLight, -outerLight), Colours::Light);
    p.fillRect(box.adjusted(0, 0, -m.RightBottom, -m.RightBottom), Colours::Shadow);
    p.fillRect(box.adjusted(m.LeftTop - 1, m.LeftTop - 1, -m.RightBottom, -m.RightBottom),
               Colours::Black);
    p.fillRect(control, Colours::White);
}

struct FontSet {
    QFont Title;
    QFont Caption;
    QFont Small;   // the two lines of caption 9
    QFont NetPay;  // bold, the size of the captions

    explicit FontSet(int captionSize, double MF)
        : Title(DejaVuSans(DesignLength(14, MF), true)),
          Caption(DejaVuSans(captionSize, false)),
          Small(DejaVuSans(std::max(6, captionSize * 4 / 5), false)),
          NetPay(DejaVuSans(captionSize + 1, true)) {
        Title.setUnderline(true);
    }
};

class FormPainter {
  public:
    FormPainter(QImage& image, const PictureSize& size)
        : image_(image), size_(size), fonts_(FittingFonts(size.MF)), p_(&image) {
        p_.setRenderHint(QPainter::TextAntialiasing, true);
        p_.setRenderHint(QPainter::Antialiasing, false);
    }

    void Paint() {
        image_.fill(Colours::Field);
        DrawOuterBorder();
        for (const Panel& panel : Panels) DrawPanel(panel);
        DrawRaisedFrame(p_, Scaled(NetPayFrame), LineWidth());
        for (const Caption& caption : Captions) DrawCaption(caption, Colours::Black);
        DrawCaption(NetPay, size_.MF > 1.0 ? Colours::NetPayGreen : Colours::Black);
        for (int i = 0; i < InputFieldCount; ++i)
            DrawSunkenBox(p_, InputFieldRect(i, size_.MF), size_.MF);
        for (int i = 0; i < ResultFieldCount; ++i)
            DrawSunkenBox(p_, ResultFieldRect(i, size_.MF), size_.MF);
    }

    int CaptionPixelSize() const { return fonts_.Caption.pixelSize(); }
    int SmallPixelSize() const { return fonts_.Small.pixelSize(); }

  private:
    static int Len(double design, double MF) { return DesignLength(design, MF); }
    int Len(double design) const { return Len(design, size_.MF); }
    int LineWidth() const { return std::max(1, Len(1)); }
    int CellX(int x) const { return int(std::lround(double(x) * size_.Width / 640)); }
    int CellY(int y) const { return int(std::lround(double(y) * size_.Height / 442)); }
    QRect Scaled(const QRect& r) const {
        return QRect(QPoint(Len(r.left()), Len(r.top())), QPoint(Len(r.right()), Len(r.bottom())));
    }

    static int DotSize(double MF) { return std::max(1, Len(1, MF)); }
    static int DotPitch(double MF) { return Len(3, MF); }
    static int LeaderGap(double MF) { return Len(3, MF); }

    static const QFont& CaptionFont(const FontSet& fonts, const Caption& caption) {
        return &caption == &NetPay ? fonts.NetPay : fonts.Caption;
    }

    // Where a caption's text ends, its small lines included.
    static int CaptionEnd(const Caption& caption, const FontSet& fonts, double MF) {
        const int numberEnd =
            Len(caption.left, MF) +
            QFontMetrics(CaptionFont(fonts, caption)).horizontalAdvance(caption.Text);
        if (!caption.SmallLines[0]) return numberEnd;
        const QFontMetrics small(fonts.Small);
        return numberEnd + Len(4, MF) +
               std::max(small.horizontalAdvance(caption.SmallLines[0]),
                        small.horizontalAdvance(caption.SmallLines[1]));
    }

    // The largest caption size, up to the design's 10 pixels scaled, at which
    // every caption leaves room for at least three dots before its box.
    static FontSet FittingFonts(double MF) {
        for (int size = Len(10, MF);; --size) {
            FontSet fonts(size, MF);
            auto fits = [&](const Caption& caption) {
                const int boxLeft = BoxAround(ControlRect(caption.Field, MF), MF).left();
                return CaptionEnd(caption, fonts, MF) + LeaderGap(MF) + 3 * DotPitch(MF) <=
                       boxLeft - LeaderGap(MF);
            };
            if (size <= 6 ||
                (std::all_of(std::begin(Captions), std::end(Captions), fits) && fits(NetPay)))
                return fonts;
        }
    }

    void DrawOuterBorder() {
        const int w = LineWidth();
        const QRect all(0, 0, size_.Width, size_.Height);
        p_.fillRect(all, Colours::Shadow);
        p_.fillRect(all.adjusted(0, 0, -w, -w), Colours::White);
        p_.fillRect(all.adjusted(w, w, -w, -w), Colours::Field);
    }

    void DrawPanel(const Panel& panel) {
        const int inset = Len(4);
        const QRect cell(QPoint(CellX(panel.left), CellY(panel.top)),
                         QPoint(CellX(panel.right) - 1, CellY(panel.bottom) - 1));
        DrawEtchedFrame(p_, cell.adjusted(inset, inset, -inset, -inset), LineWidth());
        if (!panel.Title) return;
        const QFontMetrics metrics(fonts_.Title);
        const int top = cell.top() + inset + 2 * LineWidth();
        const int firstBox = BoxAround(ControlRect(panel.FirstField, size_.MF), size_.MF).top();
        const int baseline = (top + firstBox) / 2 + metrics.capHeight() / 2;
        const int width = metrics.horizontalAdvance(panel.Title);
        p_.setFont(fonts_.Title);
        p_.setPen(Colours::Black);
        p_.drawText(QPoint(cell.left() + (cell.width() - width) / 2, baseline), panel.Title);
    }

    void DrawCaption(const Caption& caption, QRgb colour) {
        const QRect control = ControlRect(caption.Field, size_.MF);
        const QFont& font = CaptionFont(fonts_, caption);
        const int centre = control.top() + control.height() / 2;
        const int baseline = centre + (QFontMetrics(font).capHeight() + 1) / 2;
        p_.setPen(colour);
        p_.setFont(font);
        p_.drawText(QPoint(Len(caption.left), baseline), caption.Text);
        if (caption.SmallLines[0]) DrawSmallLines(caption, centre);
        DrawLeader(CaptionEnd(caption, fonts_, size_.MF), BoxAround(control, size_.MF).left(),
                   baseline, colour);
    }

    // The two small lines of a caption, stacked about the row's centre.
    void DrawSmallLines(const Caption& caption, int centre) {
        const QFontMetrics metrics(fonts_.Small);
        const int gap = Len(4);
        const int firstBaseline = centre - gap / 2;
        const int secondBaseline = firstBaseline + metrics.capHeight() + gap;
        const int left = Len(caption.left) +
                         QFontMetrics(fonts_.Caption).horizontalAdvance(caption.Text) + Len(4);
        p_.setFont(fonts_.Small);
        p_.drawText(QPoint(left, firstBaseline), caption.SmallLines[0]);
        p_.drawText(QPoint(left, secondBaseline), caption.SmallLines[1]);
    }

    // Dots on the caption's baseline, on a grid common to all rows so that they
    // line up, ending a gap before the box.
    void DrawLeader(int captionEnd, int boxLeft, int baseline, QRgb colour) {
        const int dot = DotSize(size_.MF), pitch = DotPitch(size_.MF), gap = LeaderGap(size_.MF);
        for (int x = (captionEnd + gap + pitch - 1) / pitch * pitch; x + dot <= boxLeft - gap;
             x += pitch)
            p_.fillRect(x, baseline - dot, dot, dot, colour);
    }

    QImage& image_;
    const PictureSize& size_;
    FontSet fonts_;
    QPainter p_;
};

}  // namespace

QImage DrawFormPicture(const PictureSize& size, double pixelRatio) {
    // The painter works in the form's pixels whatever the picture's.
    QImage image(static_cast<int>(std::lround(size.Width * pixelRatio)),
                 static_cast<int>(std::lround(size.Height * pixelRatio)), QImage::Format_RGB32);
    image.setDevicePixelRatio(pixelRatio);
    FormPainter painter(image, size);
    painter.Paint();
    if (pixelRatio == 1)
        qInfo("%s: captions %d px, small lines %d px", size.ResourceName,
              painter.CaptionPixelSize(), painter.SmallPixelSize());
    return image;
}
