#pragma once
// The pay file reader and writer, answered for a tool without a window: every
// message they show goes to standard error and counts as a failure, and a
// retry question is answered Cancel.

#include <string>

// Reads `path` into V; false when the reader had something to say.
bool ReadPayFile(const std::string& path);
// Writes V to `path`, replacing it; false when the writer had something to say.
bool WritePayFile(const std::string& path);
