#pragma once
// The drawing surface the report and the printout draw on. Coordinates are
// logical units of the current mapping mode; the report never learns what
// device lies beneath, so tests can record exactly what it drew.

#include "wintypes/WinTypes.h"

enum MappingMode {
    MM_TEXT = 1,       // device pixels, y down (the initial mode)
    MM_LOENGLISH = 2,  // 0.01 inch per unit, y up, origin at the top-left corner
    MM_ISOTROPIC = 7,  // window extent mapped onto viewport extent, one scale for x and y
};

// What IntersectClipRect returns: the kind of clip region that is left.
enum RegionKind {
    NULLREGION = 1,
    SIMPLEREGION = 2,
    COMPLEXREGION = 3,
};

class TDC {
  public:
    virtual ~TDC() = default;

    // Saves the whole state (mapping mode, extents, clip); returns its level.
    virtual int SaveDC() = 0;
    // Returns to the state saved by the last SaveDC (-1) and drops it.
    virtual bool RestoreDC(int savedDC = -1) = 0;

    // Sets the mapping mode and returns the previous one.
    virtual int SetMapMode(int mode) = 0;
    virtual bool SetViewportExt(const TSize& extent, TSize* oldExtent = nullptr) = 0;
    virtual bool SetWindowExt(const TSize& extent, TSize* oldExtent = nullptr) = 0;
    // Narrows the clip region to a rectangle in the current logical units and
    // returns the kind of region left.
    virtual int IntersectClipRect(const TRect& rect) = 0;

    // Outline with the thinnest black pen, inside filled white.
    virtual bool Rectangle(int left, int top, int right, int bottom) = 0;
    // Draws UTF-8 text with its top-left corner at (x, y), black on an opaque
    // white background; a count of -1 draws the whole text.
    virtual bool TextOut(int x, int y, const char* text, int count = -1) = 0;
};
