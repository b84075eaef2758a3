#pragma once
// Reading a saved pay file into a value table. Reports what happened and
// asks nothing.

#include <system_error>

#include "engine/ValueTable.h"

// What reading a pay file came to.
struct PayFileRead {
    enum Outcome {
        Loaded,      // the signature matched; the readable numbers are stored
        NotPayFile,  // the first word is not the signature; nothing stored
        CannotOpen,  // nothing stored; `Error` says why
    };
    Outcome Outcome;
    std::error_code Error;  // why, for CannotOpen; else none
};

// Reads the pay file at `path` into `values`. The numbers may stand on any
// white space; at the first place that holds no number the reading stops, and
// that slot and all later ones keep their values. Text after the last slot is
// ignored, and so is everything after the first MiB, as if the file ended
// there. A directory cannot be opened (EISDIR); a pipe with no writer reads
// as an empty file.
PayFileRead ReadPayFile(const char* path, TValueTable& values);

// Reads a pay file from the descriptor `fd`, from where it stands, as
// ReadPayFile reads one: standard input, for instance. A failed read ends
// the file there. The outcome is Loaded or NotPayFile.
PayFileRead ReadPayFileFrom(int fd, TValueTable& values);
