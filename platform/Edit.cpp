#include "platform/Edit.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QValidator>
#include <memory>

#include "platform/FittedText.h"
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
    connect(this, &QLineEdit::textChanged, this, [this](const QString& now) {
        kept_.reset();
        setToolTip(FitText(now, font(), TextArea().width(), alignment()).Whole ? QString() : now);
    });
    // Moving the caret, by key or by mouse, is where editing starts.
    connect(this, &QLineEdit::cursorPositionChanged, this, [this] { edited_ = true; });
    SetText(text);
    if (auto* frame = dynamic_cast<TFrameWindow*>(parent)) {
        connect(this, &QLineEdit::textChanged, frame,
                [this, frame] { frame->EvCommand(id_, HandleOf(this), EN_CHANGE); });
    }
}

void TEdit::SetText(std::string_view text) {
    setText(QString::fromUtf8(text.data(), static_cast<int>(text.size())));
    setCursorPosition(0);
    edited_ = false;
}

std::string TEdit::GetText(int maxCount) const {
    if (maxCount <= 1) return {};
    const std::u32string characters = text().toStdU32String();
    return QString::fromStdU32String(characters.substr(0, maxCount - 1)).toStdString();
}

bool TEdit::FitsWidth(const QString& candidate) const {
    return fontMetrics().horizontalAdvance(candidate) <= TextArea().width();
}

QRect TEdit::TextArea() const {
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect contents = style()
                               ->subElementRect(QStyle::SE_LineEditContents, &option, this)
                               .marginsRemoved(textMargins());
    return contents.adjusted(LineEditInnerMargin, 0, -LineEditInnerMargin, 0);
}

void TEdit::PasteFitting(QClipboard::Mode mode) {
    if (isReadOnly()) return;
    QString pasted = QGuiApplication::clipboard()->text(mode);
    // One line: a single-line field never holds a line break, and a
    // spreadsheet's cell comes with one.
    const qsizetype lineEnd = pasted.indexOf(QRegularExpression(QStringLiteral("[\r\n]")));
    if (lineEnd >= 0) pasted.truncate(lineEnd);
    for (qsizetype count = pasted.size(); count > 0; --count) {
        if (pasted.at(count - 1).isHighSurrogate()) continue;
        const QString part = pasted.left(count);
        if (Takes(part)) {
            insert(part);
            return;
        }
    }
}

bool TEdit::Takes(const QString& inserted) const {
    const bool replacing = hasSelectedText();
    const int start = replacing ? selectionStart() : cursorPosition();
    QString result = text();
    result.replace(start, replacing ? selectionLength() : 0, inserted);
    int position = start + static_cast<int>(inserted.size());
    return !validator() || validator()->validate(result, position) == QValidator::Acceptable;
}

TEdit::TSelection TEdit::Selection() const {
    const int caret = cursorPosition();
    if (!hasSelectedText()) return {caret, caret};
    return {caret == selectionStart() ? selectionEnd() : selectionStart(), caret};
}

void TEdit::Select(TSelection selection) {
    if (selection.Anchor == selection.Caret) {
        setCursorPosition(selection.Caret);
    } else {
        setSelection(selection.Anchor, selection.Caret - selection.Anchor);
    }
}

void TEdit::focusInEvent(QFocusEvent* event) {
    const TSelection before = Selection();
    QLineEdit::focusInEvent(event);
    // QLineEdit selects the whole text when Tab brings the focus; the field
    // comes back as it was left.
    Select(kept_.value_or(before));
    kept_.reset();
}

void TEdit::focusOutEvent(QFocusEvent* event) {
    const TSelection selection = Selection();
    QLineEdit::focusOutEvent(event);
    // A menu leaves the old control its focus, so the selection stays in
    // view; anything else hides it until the focus comes back.
    const Qt::FocusReason reason = event->reason();
    if (reason == Qt::PopupFocusReason || reason == Qt::MenuBarFocusReason) {
        Select(selection);
    } else {
        deselect();
    }
    kept_ = selection;
}

void TEdit::paintEvent(QPaintEvent* event) {
    // Once the caret has moved in it, QLineEdit scrolls the text with the
    // caret; till then the whole text shows, the caret at its start.
    const bool editing = (hasFocus() && edited_) || hasSelectedText();
    if (editing || FitText(text(), font(), TextArea().width(), alignment()).Whole) {
        QLineEdit::paintEvent(event);
        return;
    }
    QPainter painter(this);
    QStyleOptionFrame option;
    initStyleOption(&option);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, this);
    painter.setPen(palette().color(QPalette::Text));
    const QRect area = TextArea();
    PaintFittedText(painter, area, alignment(), text());
    if (hasFocus()) {
        const int height = fontMetrics().height();
        painter.fillRect(area.left(), area.top() + (area.height() - height) / 2, 1, height,
                         palette().color(QPalette::Text));
    }
}

void TEdit::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Paste)) {
        PasteFitting();
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void TEdit::contextMenuEvent(QContextMenuEvent* event) {
    const std::unique_ptr<QMenu> menu(createStandardContextMenu());
    // Qt names its menu's items only by their texts, which end in their keys.
    const QString pasteKey =
        QLatin1Char('\t') + QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
    for (QAction* item : menu->actions()) {
        if (!item->text().endsWith(pasteKey)) continue;
        disconnect(item, &QAction::triggered, this, &QLineEdit::paste);
        connect(item, &QAction::triggered, this, [this] { PasteFitting(); });
    }
    menu->exec(event->globalPos());
}

void TEdit::mouseReleaseEvent(QMouseEvent* event) {
    // The middle button pastes the X selection where it was pressed.
    if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
        deselect();
        PasteFitting(QClipboard::Selection);
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}
