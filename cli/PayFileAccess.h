#pragma once
// The pay file for a tool without a window: what went wrong goes to standard
// error, in the words the window's message boxes use.

#include <string>

// Reads `path` into V; false, with the message on standard error, when it
// could not.
bool OpenPayFile(const std::string& path);
// Writes V to `path`, replacing it; false, with the message on standard
// error, when it could not.
bool SavePayFile(const std::string& path);
