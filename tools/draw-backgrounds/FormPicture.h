#pragma once
// The background picture of the main window: framed panels with their titles,
// the captions with their dot leaders, and a white sunken box behind every field.

#include <QImage>

#include "tools/draw-backgrounds/PictureSizes.h"

// Drawn in full colour; Colours.h turns it into the palette image.
QImage DrawFormPicture(const PictureSize& size);
