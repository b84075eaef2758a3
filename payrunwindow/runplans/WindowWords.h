#pragma once
// The pay run's words for what the run library tells in the command's: the
// fault as the library states it, then the way out by the window's own
// settings and menu items, never by an option of the command. Every finding,
// load failure and export outcome the window shows passes through here.

#include <string>
#include <string_view>

#include "payrun/Finding.h"

// The window's way out of a fault of `kind`, after the fault; empty for a
// kind that no setting mends.
std::string_view WindowWayOut(FindingKind kind);

// `words` of a finding of `kind`, told in the command's words, in the
// window's.
std::string WindowWords(FindingKind kind, std::string_view words);

// Words of the run library whose kind is not known, as an export's
// outcome: the way out of whichever kind they hold is the window's too.
std::string WindowWords(std::string_view words);
