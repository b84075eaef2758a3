#pragma once
// The layout of a saved pay file: the signature word, then the 28 slots of
// the value table in slot order, each item followed by one space, no line end.

#include <string>

#include "engine/ValueTable.h"

constexpr char PayFileSignature[] = "quorvel";

// The whole text of a pay file that holds `values`.
std::string ComposePayFile(const TValueTable& values);
