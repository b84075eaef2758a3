#pragma once
// Why something a program was asked cannot be done, in the words its
// message gives; none when it can. The program's top says it (the tool's
// commands), nothing below.

#include <optional>
#include <string>

using Problem = std::optional<std::string>;
