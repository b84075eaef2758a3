#include "cli/PayFileAccess.h"

#include <unistd.h>

#include <system_error>

#include "cli/Messages.h"
#include "cli/StandardOutput.h"
#include "engine/FiniteValues.h"
#include "fileio/SafeFile.h"
#include "payfile/PayFileFormat.h"
#include "payfile/PayFileReader.h"
#include "payrun/SaveFailure.h"

Problem OpenPayFile(const std::string& path, TValueTable& values) {
    const bool standardInput = path == "-";
    const PayFileRead read =
        standardInput ? ReadPayFileFrom(STDIN_FILENO, values) : ReadPayFile(path.c_str(), values);
    switch (read.Outcome) {
        case PayFileRead::Loaded:
            return std::nullopt;
        case PayFileRead::NotPayFile:
            return (standardInput ? std::string("standard input") : Quoted(path)) +
                   " is not a Quorvel pay file";
        case PayFileRead::CannotOpen:
            break;
    }
    return CannotRead(path, read.Error);
}

Problem NotFiniteProblem(const TValueTable& values, const std::string& what) {
    const int slot = FirstNotFinite(values);
    if (slot < 0) return std::nullopt;
    return what + ": " + ValueIndexName(slot) + " is not a finite number";
}

// Saved as WritePayFile saves, with the file at hand to say what blocked it;
// standard output is checked once the command ends, as for all it prints.
Problem SavePayFile(const std::string& path, const TValueTable& values) {
    if (path == "-") {
        WriteStandardOutput(ComposePayFile(values));
        return std::nullopt;
    }
    SafeFile file(path);
    file.Append(ComposePayFile(values));
    if (const std::error_code error = file.Commit()) return CannotSave(path, error, file.Blocker());
    return std::nullopt;
}
