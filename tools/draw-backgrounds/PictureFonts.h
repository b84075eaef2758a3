#pragma once
// DejaVu Sans from fonts-dejavu-core, which every machine that builds the
// program has, so the pictures come out the same wherever they are drawn.

#include <QFont>

// Registers the two font files once; falls back to the family by name.
QFont DejaVuSans(int pixelSize, bool bold);
