#pragma once
// The pay date as people type it: 2026-12-18, as batch --date takes it, or
// the desktop's short date with the year in four digits (12/18/2026 in the
// United States). A text that is no such date is never guessed at: Date()
// has none, and Problem() says how to write it. Tab leaves the field, and
// the calendar at its end picks a day with the mouse.

#include <QDate>
#include <QLineEdit>
#include <QString>
#include <optional>

class QMenu;

// Reads `text`, blanks around it aside, as either form; none when it is
// neither, or a year before 1000, which a two-digit year would be.
std::optional<QDate> ReadTypedDate(const QString& text);

class PayDateEdit : public QLineEdit {
    Q_OBJECT

  public:
    explicit PayDateEdit(QWidget* parent = nullptr);

    void SetDate(const QDate& date);
    // The date typed; none while the text is no date.
    std::optional<QDate> Date() const { return ReadTypedDate(text()); }
    // Why the text is no date, for the dialog to say; empty when it is one.
    QString Problem() const;

  private:
    void PickFromCalendar();

    QMenu* calendarMenu_ = nullptr;
};
