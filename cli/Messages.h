#pragma once
// What the tool says on standard error: one line each, after its name,
// naming the file and the system's reason.

#include <string>
#include <string_view>
#include <system_error>

// Writes "quorvel-cli: MESSAGE" and a line end to standard error.
void SayError(std::string_view message);

// `text` between double quotes.
std::string Quoted(std::string_view text);
// A roster cell as a message shows it: quoted, with quotes, backslashes and
// line breaks escaped, so that the message stays one line.
std::string ShownCell(std::string_view cell);

// `cannot read "PATH": REASON`, the reason being error.message(), the
// system's own words for it (strerror's).
std::string CannotRead(std::string_view path, const std::error_code& error);
// `cannot write "PATH": REASON`.
std::string CannotWrite(std::string_view path, const std::error_code& error);
