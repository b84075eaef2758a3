#include <cstring>

#include "resources/DialogIds.h"
#include "resources/DialogTemplate.h"

namespace {
using K = TControlKind;
using A = TTextAlign;

constexpr char LegalNotice[] = "(c) 1995 Example Payroll Works";
constexpr char MakerName[] = "Example Payroll Works";
constexpr char AuthorName[] = "Written by A. N. Example";

constexpr TDialogItem AboutItems[] = {
    {500, K::Static, "Quorvel For Windows", 10, 5, 119, 9, A::Centre},
    {510, K::Static, "Version 1.0", 19, 16, 107, 8, A::Centre},
    {520, K::Static, LegalNotice, 13, 28, 112, 8, A::Centre},
    {530, K::Static, MakerName, 10, 40, 128, 8, A::Centre},
    {550, K::Icon, "ICON_2", 65, 52, 16, 16, A::Left},
    {1, K::PushButton, "OK", 62, 73, 24, 14, A::Centre},
};

constexpr TDialogItem CommentItems[] = {
    {-1, K::Static, "If desired, enter a comment:", 31, 6, 98, 9, A::Left},
    {ID_COMMENT, K::MultiLineEdit, "", 28, 22, 137, 32, A::Left},
    {1, K::PushButton, "OK", 37, 66, 50, 14, A::Centre},
    {2, K::PushButton, "Cancel", 107, 66, 50, 14, A::Centre},
};

constexpr TDialogItem WelcomeItems[] = {
    {550, K::Icon, "ICON_2", 124, 48, 18, 20, A::Left},
    {500, K::Static, "Quorvel For Windows", 73, 6, 119, 9, A::Centre},
    {510, K::Static, "Version 1.0", 73, 15, 119, 8, A::Centre},
    {520, K::Static, LegalNotice, 73, 23, 119, 8, A::Centre},
    {530, K::Static, MakerName, 73, 31, 119, 8, A::Centre},
    {800, K::Static, "Hello, And Welcome To Quorvel For Windows (QVW)", 14, 82, 238, 7, A::Centre},
    {810, K::Static, "This is an Alpha Release of QVW. The sole purpose of this release is to", 14,
     96, 238, 7, A::Left},
    {815, K::Static, "gather information from everyday PC users which will be used correct any ",
     14, 103, 238, 7, A::Left},
    {820, K::Static, "problems and enhance QVW. Please feel free to submit any comments ", 14, 110,
     238, 7, A::Left},
    {825, K::Static, "via the channels indicated when exiting the program. Fill free to re - ", 14,
     117, 238, 8, A::Left},
    {830, K::Static, "distribute this Alpa version of QVW. Thank you.", 14, 124, 238, 7, A::Left},
    {840, K::Static, AuthorName, 14, 137, 238, 7, A::Centre},
    {845, K::Static, MakerName, 14, 144, 238, 7, A::Centre},
    {-1, K::Divider, nullptr, 2, 174, 263, 1, A::Left},
    {1, K::BitmapOkButton, "OK", 114, 189, 37, 25, A::Centre},
};

constexpr TDialogItem GoodbyeItems[] = {
    {-1, K::Icon, "ICON_2", 166, 7, 18, 20, A::Left},
    {-1, K::Static, " Thankyou for trying QVW. Please submit any comments via one of", 62, 44, 226,
     11, A::Left},
    {-1, K::Static, " methods listed below:", 62, 55, 226, 11, A::Left},
    {-1, K::Static, "Internet:", 8, 100, 101, 12, A::Centre},
    {-1, K::Static, "qvw@example.com", 8, 124, 101, 12, A::Centre},
    {-1, K::Static, "a.n.example@example.org", 8, 136, 101, 12, A::Centre},
    {-1, K::Static, "Compuserve:", 124, 99, 101, 12, A::Centre},
    {-1, K::Static, "70000,1000", 124, 123, 101, 12, A::Centre},
    {-1, K::Static, "Phone:", 124, 147, 101, 12, A::Centre},
    {-1, K::Static, "(555) 555-0142", 124, 171, 101, 12, A::Centre},
    {-1, K::Static, "Mail:", 240, 98, 101, 12, A::Centre},
    {-1, K::Static, "A. N. Example", 240, 122, 101, 12, A::Centre},
    {-1, K::Static, "12 Sample Street", 240, 134, 101, 12, A::Centre},
    {-1, K::Static, "Exampleton, EX 00000", 240, 146, 101, 12, A::Centre},
    {-1, K::Divider, nullptr, -12, 205, 378, 1, A::Left},
    {1, K::BitmapOkButton, "OK", 155, 227, 37, 25, A::Centre},
};

constexpr TDialogItem InputItems[] = {
    {ID_PROMPT, K::Static, "", 10, 8, 160, 10, A::Centre},
    {ID_INPUT, K::Edit, "000.00", 74, 27, 31, 13, A::Right},
    {1, K::DefaultPushButton, "&OK", 35, 50, 40, 14, A::Centre},
    {2, K::PushButton, "&Cancel", 105, 50, 40, 14, A::Centre},
};

// The goodbye template's x is the marker 0x8000 ("place as you like"); both
// bordlg dialogs are centred on the screen instead of their template places.
constexpr int PlaceAsYouLike = 0x8000;

template <int Count>
constexpr TDialogTemplate Dialog(const char* name, int number, const char* caption,
                                 const char* face, int points, int x, int y, int width, int height,
                                 TDialogLook look, TDialogPlacement placement,
                                 const TDialogItem (&items)[Count]) {
    return {name,  number, caption, face,      points, x,    y,
            width, height, look,    placement, items,  Count};
}

constexpr TDialogTemplate Dialogs[] = {
    Dialog("DIALOG_1", 0, "About Quorvel", nullptr, 0, 92, 60, 142, 92, TDialogLook::Standard,
           TDialogPlacement::OwnerClient, AboutItems),
    Dialog("DIALOG_3", 0, "QVW", "MS Sans Serif", 8, 66, 93, 194, 88, TDialogLook::Standard,
           TDialogPlacement::OwnerClient, CommentItems),
    Dialog("DIALOG_4", 0, "QVW", "MS Sans Serif", 8, 48, -41, 266, 219, TDialogLook::Chiselled,
           TDialogPlacement::ScreenCentre, WelcomeItems),
    Dialog("DIALOG_5", 0, "QVW", "MS Sans Serif", 8, PlaceAsYouLike, -316, 347, 263,
           TDialogLook::Chiselled, TDialogPlacement::ScreenCentre, GoodbyeItems),
    Dialog(nullptr, InputDialogResource, "", "Helv", 8, 61, 97, 179, 76, TDialogLook::Standard,
           TDialogPlacement::OwnerClient, InputItems),
};
}  // namespace

const TDialogTemplate* FindDialogTemplate(const TResId& id) {
    for (const TDialogTemplate& dialog : Dialogs) {
        const bool byName = id.Name && dialog.Name && std::strcmp(id.Name, dialog.Name) == 0;
        const bool byNumber = !id.Name && id.Number != 0 && id.Number == dialog.Number;
        if (byName || byNumber) return &dialog;
    }
    return nullptr;
}
