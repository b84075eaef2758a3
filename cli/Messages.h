#pragma once
// What the tool says on standard error: one line each, after its name,
// naming the file and the system's reason, in the texts of
// payrun/MessageText.h.

#include <string_view>

#include "payrun/MessageText.h"

// Writes "quorvel-cli: MESSAGE" and a line end to standard error.
void SayError(std::string_view message);
