#pragma once
// Where a book's command writes what it prints: standard output, or with
// -o a file replaced whole, which is never the book itself.

#include <optional>
#include <string>

// Writes `bytes` to `output` ("-" or none: standard output); the exit
// status, said when it fails.
int WriteBookOutput(const std::optional<std::string>& output, const std::string& bytes,
                    const std::string& bookPath);
