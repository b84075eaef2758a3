#pragma once
// Dialog units: the dialog font's average character width and its height are
// the base units; x units are a quarter of the first, y units an eighth of
// the second.

#include <QFont>
#include <QRect>

#include "resources/DialogTemplate.h"

// The dialog's font: the old sans faces ("MS Sans Serif", "Helv") and the
// system font are the desktop's default sans font; the template's point size
// is kept, the system font takes the desktop's size.
QFont DialogFont(const TDialogTemplate& resource);

class TDialogUnits {
  public:
    explicit TDialogUnits(const QFont& font);

    int X(int units) const;
    int Y(int units) const;
    QRect Map(int x, int y, int width, int height) const;

  private:
    int baseWidth_;
    int baseHeight_;
};
