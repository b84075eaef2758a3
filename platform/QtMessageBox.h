#pragma once
// The desktop form of the program's message boxes: a Qt message box titled by
// the caption, without an icon, owned by the window behind the owner handle.

// Installs it as the handler of MessageBox (platform/MessageBox.h).
void InstallQtMessageBox();
