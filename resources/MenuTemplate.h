#pragma once
// A menu resource: a bar of pop-ups, each a list of items and separators.
// Texts mark the access letter with '&'; text after a tab is shown at the
// item's right edge and binds no key.

#include "wintypes/WinTypes.h"

struct TMenuItem {
    const char* Text;  // nullptr: a separator
    uint Id;
};

struct TMenuPopup {
    const char* Text;
    const TMenuItem* Items;
    int ItemCount;
};

struct TMenuTemplate {
    const char* Name;
    const TMenuPopup* Popups;
    int PopupCount;
};

// The program's menu resource of that name, or nullptr.
const TMenuTemplate* FindMenuTemplate(const char* name);
