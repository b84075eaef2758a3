#pragma once
// Answers the modal windows that a blocking call opens: each new modal widget
// is handed to the next step in turn (a step may open further modal widgets,
// which are answered too); one that appears when no step is left is recorded
// and closed, so a test fails instead of hanging. Progress windows are left
// to run. Only the answerer made last (and still alive) answers.

#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <deque>
#include <functional>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

// Creates the one QApplication of a test program (offscreen platform).
void EnsureApplication();

class ModalAnswerer {
  public:
    using Step = std::function<void(QWidget*)>;
    explicit ModalAnswerer(std::deque<Step> steps);
    ~ModalAnswerer();
    ModalAnswerer(const ModalAnswerer&) = delete;
    ModalAnswerer& operator=(const ModalAnswerer&) = delete;

    // Class names of the modal widgets seen, in order.
    const QStringList& Seen() const { return seen; }
    // Texts of the message boxes seen, in order.
    const QStringList& Messages() const { return messages; }

  private:
    void Poll();

    static ModalAnswerer* active;
    ModalAnswerer* previous;
    std::deque<Step> steps;
    QTimer timer;
    QPointer<QWidget> last;
    QStringList seen;
    QStringList messages;
};
