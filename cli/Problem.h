#pragma once
// Why something the tool was asked cannot be done, in the words its message
// gives; none when it can. The tool's commands say it, nothing below them.

#include <optional>
#include <string>

using Problem = std::optional<std::string>;
