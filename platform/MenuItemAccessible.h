#pragma once
// What a screen reader reads of a menu item: its text up to the tab that
// starts its key ("&Exit\tALT+F4" is "Exit"), without the ampersand of its
// access letter, and the key apart. Qt's own menu items give the whole text
// after the tab as the name.

// Makes Qt use it for every item of a menu or menu bar; once is enough.
void InstallMenuItemAccessible();
