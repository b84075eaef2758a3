#pragma once
// The dock of the employee selected in the table: the pay stub as the
// stubs print it, dated with the run's pay date and with the comment batch
// gives the row, and the button that opens the week in the calculator.
// Empty, with a line saying why, when no row or a row not paid is chosen.

#include <QDockWidget>

#include "payrunwindow/runplans/RunChoices.h"
#include "rosterstore/PaidRoster.h"

class QLabel;
class QPushButton;
class QStackedWidget;
class StubView;

class StubDock : public QDockWidget {
    Q_OBJECT

  public:
    explicit StubDock(QWidget* parent = nullptr);

    void ShowEmployee(const PaidRoster& roster, RowIndex row, const RunChoices& choices);
    void ShowNoEmployee();

    // Whether a stub is shown (a paid row is chosen).
    bool ShowsStub() const;
    const StubView* View() const { return view_; }
    QPushButton* CalculatorButton() const { return calculatorButton_; }

  signals:
    void OpenInCalculatorAsked();

  private:
    void ShowEmpty(const QString& why);

    QStackedWidget* pages_;
    QLabel* empty_;
    StubView* view_;
    QPushButton* calculatorButton_;
};
