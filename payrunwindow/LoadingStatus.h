#pragma once
// The loading's part of the status bar: how far the roster is read, and a
// Cancel button that Escape presses. Hidden when nothing is loading.

#include <QWidget>

class QProgressBar;
class QPushButton;

class LoadingStatus : public QWidget {
    Q_OBJECT

  public:
    explicit LoadingStatus(QWidget* parent = nullptr);

    // Shown with no progress known yet.
    void Start();
    // `done` of `total`; a total of 0 or less shows a busy bar.
    void Progress(qint64 done, qint64 total);
    void Stop();

    QPushButton* CancelButton() const { return cancel_; }

  signals:
    void CancelAsked();

  private:
    QProgressBar* bar_;
    QPushButton* cancel_;
};
