#pragma once
// What a command on the rows shown says when the roster's file changed
// while it was loaded: the rows may be of two versions of it, so nothing is
// exported, printed or handed on from them until it is reloaded.

#include <QString>

QString StaleRosterText();
