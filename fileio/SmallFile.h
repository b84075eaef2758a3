#pragma once
// A small settings file read whole: a bank file's config, a journal's
// accounts. It is opened as every input is (a FIFO without its writer does
// not hang), and a file far larger than such a file can be, or a device
// that never ends, is refused rather than read into memory.

#include <cstddef>
#include <string>
#include <system_error>

// Reads the file at `path` into `text`; EFBIG once it passes `largest` bytes.
std::error_code ReadSmallFile(const std::string& path, std::size_t largest, std::string& text);
