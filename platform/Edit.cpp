#include "platform/Edit.h"

#include <QStyle>
#include <QStyleOptionFrame>
#include <QValidator>

#include "platform/FrameWindow.h"

namespace {
// QLineEdit insets its text by this much on each side inside the contents
// rectangle; negative text margins give the text the whole field, as a
// borderless field of the form has no inner margin.
constexpr int LineEditInnerMargin = 2;

// Refuses an edit that would make the text longer than the limit or wider
// than the field, unless it makes the text no longer (no wider) than before:
// a text set from elsewhere may overflow, and deleting from it must work.
// (QLineEdit's own maximum length would cut such a text when it is set.)
class TFieldValidator : public QValidator {
  public:
    TFieldValidator(TEdit& edit, int maxCharacters)
        : QValidator(&edit), edit_(edit), maxCharacters_(maxCharacters) {
        connect(&edit, &QLineEdit::textChanged, this, [this](const QString& text) {
            acceptedLength_ = Length(text);
            acceptedWidth_ = Width(text);
        });
    }

    State validate(QString& input, int&) const override {
        const bool lengthOk = maxCharacters_ == 0 || Length(input) <= maxCharacters_ ||
                              Length(input) <= acceptedLength_;
        const bool widthOk = edit_.FitsWidth(input) || Width(input) <= acceptedWidth_;
        return lengthOk && widthOk ? Acceptable : Invalid;
    }

  private:
    static int Length(const QString& text) { return static_cast<int>(text.toUcs4().size()); }
    int Width(const QString& text) const { return edit_.fontMetrics().horizontalAdvance(text); }

    TEdit& edit_;
    int maxCharacters_;
    int acceptedLength_ = 0;
    int acceptedWidth_ = 0;
};
}  // namespace

TEdit::TEdit(TWindow* parent, int id, const char* text, int x, int y, int w, int h, uint textLen)
    : QLineEdit(ChildHost(parent)), id_(id) {
    setFrame(false);
    setTextMargins(-LineEditInnerMargin, 0, -LineEditInnerMargin, 0);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setGeometry(x, y, w, h);
    setValidator(new TFieldValidator(*this, textLen > 1 ? static_cast<int>(textLen) - 1 : 0));
    SetText(text);
    if (auto* frame = dynamic_cast<TFrameWindow*>(parent)) {
        connect(this, &QLineEdit::textChanged, frame,
                [this, frame] { frame->EvCommand(id_, HandleOf(this), EN_CHANGE); });
    }
}

void TEdit::SetText(std::string_view text) {
    setText(QString::fromUtf8(text.data(), static_cast<int>(text.size())));
    setCursorPosition(0);
}

std::string TEdit::GetText(int maxCount) const {
    if (maxCount <= 1) return {};
    const std::u32string characters = text().toStdU32String();
    return QString::fromStdU32String(characters.substr(0, maxCount - 1)).toStdString();
}

bool TEdit::FitsWidth(const QString& candidate) const {
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect contents = style()
                               ->subElementRect(QStyle::SE_LineEditContents, &option, this)
                               .marginsRemoved(textMargins());
    const int available = contents.width() - 2 * LineEditInnerMargin;
    return fontMetrics().horizontalAdvance(candidate) <= available;
}
