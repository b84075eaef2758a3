#pragma once
// Starting another program, as far as this one does it: the help viewer on a
// help file. "winhelp.exe NAME.hlp" opens the help document NAME.html from
// the help folder in a viewer window of our own, shown in `cmdShow`, owned by
// the main window (HMainWindow) so that it goes when the program ends. The
// viewer closes on Escape, Ctrl+W and the desktop's Close key.

#include <QString>

#include "wintypes/WinTypes.h"

// Above 31 when the viewer was started; 2 (file not found) when the command
// is not the help viewer or its document cannot be found or opened.
uint WinExec(const char* cmdLine, int cmdShow);

// Where help documents are looked for; ":/help" (embedded) unless tests
// choose another folder. An empty folder restores the default.
void SetHelpFolder(const QString& folder);
