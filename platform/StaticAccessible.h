#pragma once
// What a screen reader reads of a static text field (TStatic): its
// accessible name, and its text as the value and as read-only text, whatever
// the field paints. Qt's own label interface offers the text only as the
// name, which the caption already holds.

// Makes Qt use it for every TStatic; once is enough, later calls do nothing.
void InstallStaticAccessible();
