/*
 * Keeps a text within a limit by checking typed keys, input-method commits and pasted text before
 * the base class inserts them. All three ask Room how much still fits: a key that does not fit is
 * refused whole, while a commit or a paste is cut. Text set by the program does not pass these
 * checks.
 */
#include "platform/MultiLineEdit.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextCursor>
#include <limits>

namespace {
// A character outside the 16-bit range takes two QChars but counts as one here.
int CodePoints(const QString& text) { return static_cast<int>(text.toUcs4().size()); }

// Cuts between code points, so a surrogate pair is never split; a count beyond the length gives
// the whole text.
QString FirstCodePoints(const QString& text, int count) {
    const QList<uint> characters = text.toUcs4();
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(characters.constData()),
                             std::min<qsizetype>(count, characters.size()));
}

// What the key would insert: its text, or a line break for Enter.
QString InsertedBy(const QKeyEvent& key) {
    // Enter's own text is a carriage return, which is not printable and would otherwise count as
    // nothing.
    if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) return QStringLiteral("\n");
    QString text = key.text();
    // Backspace, arrows and control shortcuts insert nothing, so they still work in a full field.
    if (text.isEmpty() || !text.at(0).isPrint()) return {};
    return text;
}
}  // namespace

TMultiLineEdit::TMultiLineEdit(QWidget* parent) : QPlainTextEdit(parent) {
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // The old box had no scroll bar: it scrolled with the caret alone, and
    // its lines kept wrapping at its edge however long the text grew.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void TMultiLineEdit::LimitText(int maxCharacters) { maxCharacters_ = maxCharacters; }

int TMultiLineEdit::CharacterCount() const { return CodePoints(toPlainText()); }

// The selection will be replaced, so its characters count as free: limit 10, 10 present, 3
// selected leaves 3. The floor of 0 covers a text already over the limit.
int TMultiLineEdit::Room() const {
    if (maxCharacters_ <= 0) return std::numeric_limits<int>::max();
    const int selected = CodePoints(textCursor().selectedText());
    return std::max(0, maxCharacters_ - CharacterCount() + selected);
}

void TMultiLineEdit::keyPressEvent(QKeyEvent* event) {
    const QString inserted = InsertedBy(*event);
    if (!inserted.isEmpty() && CodePoints(inserted) > Room()) {
        // Marked as handled, so that a refused key does not travel on to the parent widget.
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void TMultiLineEdit::inputMethodEvent(QInputMethodEvent* event) {
    const int room = Room();
    if (CodePoints(event->commitString()) <= room) {
        QPlainTextEdit::inputMethodEvent(event);
        return;
    }
    // Rebuilt rather than dropped: the base class still needs the preedit text and replacement
    // range to finish the composition, even when no character fits.
    QInputMethodEvent cut(event->preeditString(), event->attributes());
    cut.setCommitString(FirstCodePoints(event->commitString(), room), event->replacementStart(),
                        event->replacementLength());
    QPlainTextEdit::inputMethodEvent(&cut);
}

void TMultiLineEdit::insertFromMimeData(const QMimeData* source) {
    if (!source->hasText()) return;
    insertPlainText(FirstCodePoints(source->text(), Room()));
}
