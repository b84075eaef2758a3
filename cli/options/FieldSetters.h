#pragma once
// The setters of options that only keep their value in, or raise, the
// Invocation's field the table's entry names.

#include <optional>
#include <string>
#include <vector>

#include "cli/options/CommandTable.h"

template <std::optional<std::string> Invocation::*Field>
Problem KeepValue(ArgumentReading& reading, const std::string& value) {
    reading.Request.*Field = value;
    return std::nullopt;
}

template <std::vector<std::string> Invocation::*Field>
Problem AppendValue(ArgumentReading& reading, const std::string& value) {
    (reading.Request.*Field).push_back(value);
    return std::nullopt;
}

template <bool Invocation::*Field>
Problem RaiseFlag(ArgumentReading& reading, const std::string&) {
    reading.Request.*Field = true;
    return std::nullopt;
}

// Every command's -h and --help; it ends the reading.
inline constexpr OptionRule HelpOption{'h', "help", Takes::NoValue, Repeat::Allowed,
                                       RaiseFlag<&Invocation::Help>};
