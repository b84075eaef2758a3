#pragma once
// The sizes in pixels the pay run's icon is drawn at
// (icons/quorvel-payrun-PIXELS.png): the desktop's usual ones, so that no
// size is scaled from another on a screen scaled by 1.25 to 2.

inline constexpr int PayRunIconSizes[] = {32, 48, 64, 128, 256};
