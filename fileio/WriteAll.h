#pragma once
// Writing bytes to a descriptor until all of them are written.

#include <string_view>
#include <system_error>

// Writes every byte of `bytes` to `fd`, however many writes it takes; an
// interrupted write is tried again, and a write that takes nothing fails
// (EIO). Returns the failure, if any.
std::error_code WriteAll(int fd, std::string_view bytes);
