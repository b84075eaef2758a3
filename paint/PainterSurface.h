#pragma once
// The drawing surface over a QPainter on any paint device (a PDF writer, a
// printer, an image). The painter stays untransformed: logical coordinates are
// converted to device pixels here, so texts stay upright and fonts are not
// scaled twice.

#include "surface/DrawingSurface.h"
#include "surface/MappingState.h"

class QPainter;
class QPointF;
class QRectF;

class TPainterDC : public TDC {
  public:
    // Selects the surface's default font (the system's fixed font at 10
    // point), black pen of the thinnest width and a white brush, and starts
    // in MM_TEXT.
    explicit TPainterDC(QPainter& painter);
    // Drops the states still saved, leaving the painter's own save stack as
    // it was found.
    ~TPainterDC() override;

    int SaveDC() override;
    bool RestoreDC(int savedDC = -1) override;
    int SetMapMode(int mode) override;
    bool SetViewportExt(const TSize& extent, TSize* oldExtent = nullptr) override;
    bool SetWindowExt(const TSize& extent, TSize* oldExtent = nullptr) override;
    int IntersectClipRect(const TRect& rect) override;
    bool Rectangle(int left, int top, int right, int bottom) override;
    bool TextOut(int x, int y, const char* text, int count = -1) override;

  private:
    QPointF ToDevice(int x, int y) const;
    QRectF ToDevice(const TRect& rect) const;

    QPainter& painter_;
    TMappingState mapping_;
};
