#pragma once
// The bar above the table that says the roster changed on disk and offers to
// reload it. It never reloads by itself: the clerk may be halfway through
// checking the run shown.

#include <QFrame>
#include <QString>

class QLabel;
class QPushButton;

class ReloadBar : public QFrame {
    Q_OBJECT

  public:
    explicit ReloadBar(QWidget* parent = nullptr);

    // Shows the bar for the roster `name`, saying whether the file is still
    // there to reload, and, when it changed while it was loaded (`mixed`),
    // that the table may hold rows of both versions.
    void Offer(const QString& name, bool fileExists, bool mixed = false);

  signals:
    void ReloadAsked();

  private:
    QLabel* message_;
    QPushButton* reload_;
};
