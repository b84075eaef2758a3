#pragma once
// A form that scrolls: a wheel turned over one of its choices that the
// clerk has not clicked or tabbed into scrolls the form, as it would over
// any other part of it, and never changes that choice unseen.

class QWidget;

// Makes every choice among `fields`' children (combo and spin boxes) take
// the wheel only while it has the focus.
void ScrollPastChoices(QWidget* fields);
