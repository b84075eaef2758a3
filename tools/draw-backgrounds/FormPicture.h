#pragma once
// The background picture of the main window: framed panels with their titles,
// the captions with their dot leaders, and a white sunken box behind every field.

#include <QImage>

#include "tools/draw-backgrounds/PictureSizes.h"

// Drawn in full colour; Colours.h turns it into the palette image. At a
// pixel ratio above 1 the same design is drawn at that many pixels to each
// of the form's, for a screen scaled by that factor.
QImage DrawFormPicture(const PictureSize& size, double pixelRatio = 1);
