#pragma once
// The window's own data, under the names the window's code was designed
// with: its value table V and its comment, and one-line forms of the
// calculation and the pay file over them. Nothing below app/ has a global of
// its own; the core takes the table it works on from its caller.

#include "engine/Calc.h"
#include "engine/ValueTable.h"
#include "file/PayFile.h"
#include "report/CommentBuffer.h"

// The week on the form, as last read from it or calculated.
extern TValueTable V;
// The comment typed for the last print; an empty comment at start.
extern TTransferBuffer TCommentTransferBuffer;

inline int Calc() { return Calc(V); }
inline int File(int Option, char* FileName) { return File(Option, FileName, V); }
