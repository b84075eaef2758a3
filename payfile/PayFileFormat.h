#pragma once
// The layout of a saved pay file: the signature word, then the 28 slots of
// the value table in slot order, each item followed by one space, no line end.

#include <string>

#include "engine/ValueTable.h"

constexpr char PayFileSignature[] = "quorvel";

// The whole text of a pay file that holds `values`.
std::string ComposePayFile(const double (&values)[ValueCount]);

enum class PayFileRead {
    Loaded,      // the signature matched; the readable numbers are stored
    CannotOpen,  // nothing stored
    NotPayFile,  // the first word is not the signature; nothing stored
};

// Reads the pay file at `path` into `values`. The numbers may stand on any
// white space; at the first place that holds no number the reading stops, and
// that slot and all later ones keep their values. Text after the last slot is
// ignored.
PayFileRead ReadPayFile(const char* path, double (&values)[ValueCount]);
