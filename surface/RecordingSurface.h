#pragma once
// A drawing surface that draws nothing and records every call in order, with
// its arguments in logical units and the mapping mode in force. It keeps the
// mapping state like a real surface, so saved and restored states and the
// values that the calls return are those a real surface would give.

#include <string>
#include <vector>

#include "surface/DrawingSurface.h"
#include "surface/MappingState.h"

struct TSurfaceCall {
    enum Operation {
        SaveDC,
        RestoreDC,
        SetMapMode,
        SetViewportExt,
        SetWindowExt,
        IntersectClipRect,
        Rectangle,
        TextOut,
    };
    Operation Kind;
    int MapMode;   // the mode in force when the call was made
    int Value;     // SaveDC's level, RestoreDC's argument, SetMapMode's new mode
    TSize Extent;  // SetViewportExt, SetWindowExt
    TRect Rect;    // IntersectClipRect, Rectangle
    int X;         // TextOut
    int Y;
    std::string Text;
};

class TRecordingDC : public TDC {
  public:
    int SaveDC() override;
    bool RestoreDC(int savedDC = -1) override;
    int SetMapMode(int mode) override;
    bool SetViewportExt(const TSize& extent, TSize* oldExtent = nullptr) override;
    bool SetWindowExt(const TSize& extent, TSize* oldExtent = nullptr) override;
    int IntersectClipRect(const TRect& rect) override;
    bool Rectangle(int left, int top, int right, int bottom) override;
    bool TextOut(int x, int y, const char* text, int count = -1) override;

    const std::vector<TSurfaceCall>& Calls() const { return calls_; }
    int MapMode() const { return mapping_.Current().MapMode; }
    // One line per call: the mode in force, the call and its arguments, e.g.
    // `MM_LOENGLISH TextOut 20 -15 "Quorvel Report"`.
    std::string Listing() const;

  private:
    TSurfaceCall& Record(TSurfaceCall::Operation kind);

    std::vector<TSurfaceCall> calls_;
    TMappingState mapping_;
};

// The listing line of one call, without the line end.
std::string FormatSurfaceCall(const TSurfaceCall& call);
