#pragma once
// A closed week's seal: the SHA-256 (libcrypto, through fileio's digest)
// of its canonical content, the settings, every row's inputs, comment and
// values paid (each double by its bits) and the program's version that
// closed it. It has no key: it finds accidents and edits by other tools,
// not a forger who computes it again.

#include <string>

#include "book/WeekContent.h"

// The seal of `week` as the program of `version` closes it, in hex.
std::string WeekSeal(const WeekContent& week, const std::string& version);
