#pragma once
// The dock of the employee selected in the table: the pay stub as the
// stubs print it, dated with the run's pay date and with the comment batch
// gives the row, and the button that opens the week in the calculator.
// Empty, with a line saying why, when no row or a row not paid is chosen.
// The stub fits the dock's width, never smaller than is readable (the
// dock then scrolls), and zooms with Ctrl++ and Ctrl+- or Ctrl and the
// wheel.

#include <QDockWidget>
#include <QList>
#include <optional>

#include "payrunwindow/runplans/RunChoices.h"
#include "rosterstore/PaidRoster.h"

class QAction;
class QLabel;
class QPushButton;
class QScrollArea;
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
    // Zoom In, Zoom Out and Fit to Width, for the View menu.
    QList<QAction*> ZoomActions() const { return {zoomIn_, zoomOut_, fitWidth_}; }

  signals:
    void OpenInCalculatorAsked();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void ShowEmpty(const QString& why);
    // Multiplies the stub's scale by ZoomStep `steps` times (fewer times
    // for negative steps), within bounds.
    void Zoom(int steps);
    void FitToWidth();
    void ApplyZoom();
    double FitScale() const;

    QStackedWidget* pages_;
    QLabel* empty_;
    QScrollArea* scroll_;
    StubView* view_;
    QPushButton* calculatorButton_;
    QAction* zoomIn_;
    QAction* zoomOut_;
    QAction* fitWidth_;
    std::optional<double> zoom_;  // none: the stub fits the dock's width
};
