#pragma once
// What the pay run's application is to the desktop: its names (which also
// place its settings, ~/.config/quorvel95/quorvel-payrun.conf), its desktop
// entry and its icon. Called once the QApplication is made.

#include <QIcon>

void PreparePayRunApplication();

// The pay run's icon at the sizes a window's icon is shown at.
QIcon PayRunWindowIcon();
