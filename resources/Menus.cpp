#include <cstring>

#include "resources/CommandIds.h"
#include "resources/MenuTemplate.h"

namespace {
constexpr TMenuItem FileItems[] = {
    {"&New", CM_NEW},
    {"&Open...", CM_OPEN},
    {"&Save", CM_SAVE},
    {"Save&As...", CM_SAVEAS},
    {nullptr, 0},
    {"&Print...", CM_PRINT},
    {"P&rinter setup...", CM_PRINTERSETUP},
    {nullptr, 0},
    // The system's close key, named here; the window manager binds it.
    {"&Exit\tALT+F4", CM_EXIT},
};

constexpr TMenuItem CalcItems[] = {
    {"&Pay Calculation", CM_CALCULATE},
};

constexpr TMenuItem HelpItems[] = {
    {"&Search", CM_HELPSEARCH},    {"&Contents", CM_HELPCONTENTS},
    {"&Using help", CM_HELPUSING}, {nullptr, 0},
    {"&About...", CM_ABOUT},
};

template <int Count>
constexpr TMenuPopup Popup(const char* text, const TMenuItem (&items)[Count]) {
    return {text, items, Count};
}

constexpr TMenuPopup Menu1Popups[] = {
    Popup("&File", FileItems),
    Popup("&Calc", CalcItems),
    Popup("&Help", HelpItems),
};

constexpr TMenuTemplate Menus[] = {
    {"MENU_1", Menu1Popups, 3},
};
}  // namespace

const TMenuTemplate* FindMenuTemplate(const char* name) {
    for (const TMenuTemplate& menu : Menus) {
        if (std::strcmp(menu.Name, name) == 0) return &menu;
    }
    return nullptr;
}
