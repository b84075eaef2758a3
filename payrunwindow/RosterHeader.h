#pragma once
// A roster's header read before the roster is loaded, for the choices its
// run starts with: the separator its first line suggests, and its column
// names as a separator splits them. Only a regular file is read, so that
// the window never waits on a pipe.

#include <QString>
#include <string>
#include <vector>

// The separator the first line of the roster at `path` most likely uses
// (payrun/DelimiterGuess.h); the comma where it cannot be read.
char LikelyDelimiterOf(const QString& path);

// The cells of the roster's first record that is not blank, as a run reads
// its header, as `delimiter` splits them; none where it cannot be read.
std::vector<std::string> HeaderNamesOf(const QString& path, char delimiter);
