#pragma once
// The texts a message is made of: names and cells quoted so that a message
// stays one line, and the system's reason for a file that could not be read
// or written. Composed here, said by the program.

#include <cstddef>
#include <string>
#include <string_view>
#include <system_error>

// `text` between double quotes, as a message shows any name or cell: a
// double quote and a backslash after a backslash, \n, \r and \t, and every
// other control byte, DEL, a C1 control or a byte that is no part of a
// UTF-8 character as \xHH, so that the message stays one line and sends
// the terminal nothing but text.
std::string Quoted(std::string_view text);

// `text` with the escapes of Quoted but no quotes: a file name before
// ":LINE:", as compilers and grep name their files.
std::string Escaped(std::string_view text);

// The most characters of a cell that a message shows.
constexpr std::size_t ShownCellCharacters = 40;

// A roster cell as a message shows it: Quoted, cut after
// ShownCellCharacters whole characters with an ellipsis, so that a huge
// cell still gives a short line.
std::string ShownCell(std::string_view cell);

// Why a roster with no header, not even blank lines before one, cannot be
// paid or checked, in the words after "FILE: ".
constexpr const char* EmptyRosterProblem =
    "the roster is empty; its first line must name the columns";

// `cannot read "PATH": REASON`, the reason being error.message(), the
// system's own words for it (strerror's); "-" is `standard input`.
std::string CannotRead(std::string_view path, const std::error_code& error);
// `cannot write "PATH": REASON`; "-" is `standard output`.
std::string CannotWrite(std::string_view path, const std::error_code& error);
