#pragma once
// One employee's pay stub on the screen: the report drawn by the same
// drawing as the printed stubs, scaled to fit the widget. It is drawn as
// vectors at the widget's own scale on every paint, so that it stays sharp
// at any device pixel ratio.

#include <QWidget>
#include <string>

#include "report/Report.h"

class StubView : public QWidget {
    Q_OBJECT

  public:
    explicit StubView(QWidget* parent = nullptr);

    void Show(const TDate& date, const TValueTable& values, const std::string& comment);

    // Draws the stub shown on `dc`, at the report's own size.
    void Draw(TDC& dc) const;

    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    TDate date_{};
    TValueTable values_{};
    TTransferBuffer comment_{};
};
