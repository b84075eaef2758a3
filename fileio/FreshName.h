#pragma once
// The name of a save's fresh file, beside its target: hidden, saying whose
// it is, and, in a folder that others share, with a part no other user can
// foresee.

#include <string>
#include <system_error>

// The fresh file's name for the target `name`, with `tag` (empty, or a
// random part) before its suffix. A name too long for that keeps its start
// and gets a hash of the whole in place of the rest, still one name per
// target and tag.
std::string TemporaryName(const std::string& name, const std::string& tag);

// A part of a name no other user can foresee: "." and letters, digits, '-'
// and '_'.
std::error_code RandomTag(std::string& tag);
