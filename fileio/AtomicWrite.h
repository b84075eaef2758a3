#pragma once
// Replacing a file's whole content so that a failure never costs the old
// content: the new bytes go to a fresh file beside it, which takes the old
// file's place only once every byte is safely on the disk.

#include <string_view>

// Writes `bytes` as the whole content of the file at `path`, creating it if
// needed. A symbolic link keeps pointing at the replaced file. A device or
// pipe is written in place, as it has no content to protect and must never be
// renamed over. Returns false, with any old file untouched, when the file
// cannot be written (a directory, a read-only file, a full disk, ...).
bool WriteFileAtomically(const char* path, std::string_view bytes);
