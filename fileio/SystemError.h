#pragma once
// A failed system call as the program carries it: the errno value, as a
// std::error_code whose message() is strerror's text.

#include <cerrno>
#include <system_error>

// The failure that the errno value `value` stands for.
inline std::error_code SystemError(int value) { return {value, std::generic_category()}; }

// The failure the last system call reported in errno.
inline std::error_code LastSystemError() { return SystemError(errno); }
