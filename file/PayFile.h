#pragma once
// The saved pay file: the signature "quorvel " and the 28 slots of a value
// table, each written as "%lf" prints it and followed by one space.

#include "engine/ValueTable.h"

// Option 0 reads the file into `values`, 1 writes `values` to it, 2 writes
// after asking before an existing file is replaced. `FileName` is a zero-terminated path
// of any length; it is not changed. Always returns 0: every failure is
// reported to the user in a message box.
int File(int Option, char* FileName, TValueTable& values);
