#include "surface/MappingState.h"

namespace {

bool SetExtent(TSize& extent, const TSize& wanted, TSize* oldExtent) {
    if (oldExtent) *oldExtent = extent;
    if (wanted.cx == 0 || wanted.cy == 0) return false;
    extent = wanted;
    return true;
}

}  // namespace

int TMappingState::Save() {
    saved_.push_back(current_);
    return SavedLevels();
}

bool TMappingState::Restore(int savedDC) {
    const int levels = SavedLevels();
    const int target = savedDC < 0 ? levels + savedDC : savedDC - 1;
    if (savedDC == 0 || target < 0 || target >= levels) return false;
    current_ = saved_[target];
    saved_.resize(target);
    return true;
}

int TMappingState::SetMapMode(int mode) {
    if (mode != MM_TEXT && mode != MM_LOENGLISH && mode != MM_ISOTROPIC) return 0;
    const int previous = current_.MapMode;
    current_.MapMode = mode;
    return previous;
}

bool TMappingState::SetViewportExt(const TSize& extent, TSize* oldExtent) {
    return SetExtent(current_.ViewportExt, extent, oldExtent);
}

bool TMappingState::SetWindowExt(const TSize& extent, TSize* oldExtent) {
    return SetExtent(current_.WindowExt, extent, oldExtent);
}
