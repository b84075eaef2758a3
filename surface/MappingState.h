#pragma once
// The mapping state every drawing surface keeps (mode and extents) and the
// rules by which SetMapMode, SetViewportExt, SetWindowExt, SaveDC and
// RestoreDC change it, so that every surface answers those calls alike.

#include <vector>

#include "surface/DrawingSurface.h"

struct TMapping {
    int MapMode = MM_TEXT;
    TSize ViewportExt{1, 1};
    TSize WindowExt{1, 1};
};

class TMappingState {
  public:
    const TMapping& Current() const { return current_; }
    // The number of states saved and not yet restored.
    int SavedLevels() const { return static_cast<int>(saved_.size()); }

    // Saves the current state; returns its level, counted from 1.
    int Save();
    // Returns to the state of level `savedDC`, or of the last-but-`-savedDC`
    // one when negative, dropping it and every later one. False, with
    // nothing changed, when no such state exists.
    bool Restore(int savedDC);

    // The previous mode, or 0 (nothing changed) for an unknown mode.
    int SetMapMode(int mode);
    // False, with nothing changed, for an extent with a zero side; the old
    // extent is stored either way.
    bool SetViewportExt(const TSize& extent, TSize* oldExtent);
    bool SetWindowExt(const TSize& extent, TSize* oldExtent);

  private:
    TMapping current_;
    std::vector<TMapping> saved_;
};
