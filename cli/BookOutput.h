#pragma once
// Where a book's command writes what it prints: standard output, or with
// -o a file replaced whole, which is never the book itself.

#include <optional>
#include <string>

// Writes `bytes` to `output` ("-" or none: standard output); the exit
// status, said when it fails. With `secret`, as the bytes hold bank
// details, the file is mode 0600 whatever it replaces.
int WriteBookOutput(const std::optional<std::string>& output, const std::string& bytes,
                    const std::string& bookPath, bool secret = false);
