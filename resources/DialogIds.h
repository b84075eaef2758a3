#pragma once
// Control ids of the dialog resources that the program's code addresses.

// The comment field of "DIALOG_3".
constexpr int ID_COMMENT = 900;

// The dialog resource every input dialog is built from, and its controls.
constexpr int InputDialogResource = 32514;
enum : int { ID_INPUT = 4090, ID_PROMPT = 4091 };
