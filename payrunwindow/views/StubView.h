#pragma once
// One employee's pay stub on the screen: the report drawn by the same
// drawing as the printed stubs, scaled to the widget's size. It is drawn as
// vectors at the widget's own scale on every paint, so that it stays sharp
// at any device pixel ratio and at any zoom.

#include <QWidget>
#include <string>

#include "report/Report.h"

class StubView : public QWidget {
    Q_OBJECT

  public:
    // Below this the stub's smallest text is too small to read.
    static constexpr double ReadableScale = 0.75;

    explicit StubView(QWidget* parent = nullptr);

    void Show(const TDate& date, const TValueTable& values, const std::string& comment);

    // Draws the stub shown on `dc`, at the report's own size.
    void Draw(TDC& dc) const;

    // The widget's size that shows the report at `scale` of its own size.
    QSize SizeAt(double scale) const;
    // The scale the report is drawn at in the widget's size.
    double Scale() const;

    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

  signals:
    // Ctrl with the wheel: `steps` up (positive) or down.
    void ZoomAsked(int steps);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

  private:
    TDate date_{};
    TValueTable values_{};
    TTransferBuffer comment_{};
};
