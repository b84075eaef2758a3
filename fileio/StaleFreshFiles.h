#pragma once
// The fresh files that a save killed outright (SIGKILL, a crash) leaves
// behind, found and removed by a later save into the same folder. A fresh
// file with a random part is named also by its maker (fileio/FreshName.h):
// the process's id, its start in clock ticks since boot and its pid
// namespace, as /proc tells them. A file is the user's own to remove once it
// is a regular file the user owns, so named by a maker of this namespace,
// and no process of that id and start runs any more: nothing can write or
// rename it then. A file whose maker cannot be told stays.

#include <string>

// This process as its fresh files name it, "PID-START-NAMESPACE"; empty
// where /proc cannot tell, and its fresh files are then named without it.
std::string MakerTag();

// Removes every such stale fresh file from the folder open as `directory`.
void RemoveStaleFreshFiles(int directory);
