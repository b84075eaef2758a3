#pragma once
// The name of a save's fresh file, beside its target: hidden, saying whose
// it is, and, in a folder that others share, with a part no other user can
// foresee and the process that made it, so that a later save can tell one
// that no process holds any more (fileio/StaleFreshFiles.h).

#include <string>
#include <string_view>
#include <system_error>

// The fresh file's name for the target `name`, with `tag` (empty, or a
// random part) before its suffix. A name too long for that keeps its start
// and gets a hash of the whole in place of the rest, still one name per
// target and tag.
std::string TemporaryName(const std::string& name, const std::string& tag);

// A part of a name no other user can foresee: "." and letters, digits, '-'
// and '_'; then, unless `maker` is empty, "." and `maker`.
std::error_code RandomTag(const std::string& maker, std::string& tag);

// The maker that the random part of the fresh file's name `fresh` is
// followed by, "PID-START-NAMESPACE" (fileio/StaleFreshFiles.h); empty for
// any other name.
std::string_view MakerOf(std::string_view fresh);
