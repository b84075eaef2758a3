#pragma once
// What the tool says on standard error: one line each, after its name,
// naming the file and the system's reason.

#include <string>
#include <string_view>

// Writes "quorvel-cli: MESSAGE" and a line end to standard error.
void SayError(std::string_view message);

// `text` between double quotes.
std::string Quoted(std::string_view text);

// `cannot read "PATH": REASON`, the reason being strerror(error).
std::string CannotRead(std::string_view path, int error);
// `cannot write "PATH": REASON`.
std::string CannotWrite(std::string_view path, int error);
