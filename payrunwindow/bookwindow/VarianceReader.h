#pragma once
// The Variance dock's readings: the week shown set against the last closed
// one, read on the book's thread when the week shows, when the threshold
// changes and once edits pause, the newest reading alone shown.
//
//   Show(week) / ReadSoon ─(pause)─▶ BookWriter: VarianceOf ─▶ VarianceDock

#include <QObject>
#include <QString>
#include <cstdint>

class BookWriter;
class QTimer;
class VarianceDock;

class VarianceReader : public QObject {
    Q_OBJECT

  public:
    // How long edits pause before the variance is read again.
    static constexpr int PauseMilliseconds = 400;

    // Reads through `writer` into `dock`.
    VarianceReader(BookWriter* writer, VarianceDock* dock, QObject* parent = nullptr);

    // Reads the variance of `week` at once, its export proposed as `exportPath`.
    void Show(std::int64_t week, const QString& exportPath);
    // Reads the week's again once edits have paused.
    void ReadSoon();
    // Whether a reading waits for the pause.
    bool Waiting() const;

  signals:
    // A reading failed: the window's words for it.
    void Failed(const QString& message);

  private:
    void Read();

    BookWriter* writer_;
    VarianceDock* dock_;
    QTimer* pause_;
    std::int64_t week_ = 0;
    QString exportPath_;
    unsigned long asked_ = 0;  // the newest reading alone is shown
};
