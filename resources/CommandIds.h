#pragma once
// The command ids of the menu "MENU_1".

#include "wintypes/WinTypes.h"

enum : uint {
    CM_NEW = 100,
    CM_OPEN = 110,
    CM_SAVE = 120,
    CM_SAVEAS = 130,
    CM_PRINT = 140,
    CM_PRINTERSETUP = 145,
    CM_EXIT = 150,
    CM_CALCULATE = 300,
    CM_HELPCONTENTS = 400,
    CM_HELPSEARCH = 410,
    CM_HELPUSING = 420,
    CM_ABOUT = 430,
};
