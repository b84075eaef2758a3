#pragma once
// The roster's columns that Run › Settings offers: those a group may be,
// and those whose names look like inputs, which it can say how to read.

#include <QStringList>

#include "rosterstore/PaidRoster.h"

// The carried columns of `roster`, in header order.
QStringList CarriedNames(const PaidRoster& roster);

// The names of `roster`'s header.
QStringList HeaderOf(const PaidRoster& roster);

// The columns of `header` whose names look like inputs, as batch detects
// them: those it would refuse to carry unpaid without --map or --carry.
QStringList LookalikeNames(const QStringList& header);

// The columns a header that could not be read would carry: those that name
// neither an input nor the Comment.
QStringList UnknownNames(const QStringList& header);
