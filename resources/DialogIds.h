#pragma once
// Control ids of the dialog resources that the program's code addresses.

// The comment field of "DIALOG_3".
constexpr int ID_COMMENT = 900;
