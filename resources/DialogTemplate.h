#pragma once
// A dialog resource: caption, font, place and size in dialog units, and one
// row per control. Dialog units are those of the dialog's font: a quarter of
// its average character width across, an eighth of its height down.

#include "wintypes/WinTypes.h"

enum class TControlKind {
    Static,
    Edit,           // one line
    MultiLineEdit,  // wraps at the right edge, scrolls vertically as it grows
    PushButton,
    DefaultPushButton,
    Icon,            // Text names the icon resource
    Divider,         // a horizontal dip in the dialog's face
    BitmapOkButton,  // the large OK button with a check mark, default button
};

enum class TTextAlign { Left, Centre, Right };

struct TDialogItem {
    int Id;
    TControlKind Kind;
    const char* Text;
    int X, Y, Width, Height;
    TTextAlign Align;
};

enum class TDialogLook {
    Standard,
    Chiselled,  // grey face with light and dark bevels
};

enum class TDialogPlacement {
    OwnerClient,   // X, Y from the top-left corner of the owner's client area
    ScreenCentre,  // the template's position cannot be used
};

struct TDialogTemplate {
    const char* Name;  // nullptr for a template known by number only
    int Number;        // 0 for a template known by name only
    const char* Caption;
    const char* FaceName;  // nullptr: the system font
    int PointSize;         // 0 with the system font
    int X, Y, Width, Height;
    TDialogLook Look;
    TDialogPlacement Placement;
    const TDialogItem* Items;
    int ItemCount;
};

// Names a resource by text ("DIALOG_1") or by number (32514).
struct TResId {
    TResId(const char* name) : Name(name) {}
    TResId(int number) : Number(number) {}

    const char* Name = nullptr;
    int Number = 0;
};

// The program's dialog resource for `id`, or nullptr.
const TDialogTemplate* FindDialogTemplate(const TResId& id);
