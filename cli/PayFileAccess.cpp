#include "cli/PayFileAccess.h"

#include <unistd.h>

#include <system_error>

#include "cli/Messages.h"
#include "cli/StandardOutput.h"
#include "payfile/PayFileFormat.h"
#include "payfile/PayFileReader.h"
#include "payfile/PayFileWriter.h"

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

// Standard output is checked once the command ends, as for all it prints.
Problem SavePayFile(const std::string& path, const TValueTable& values) {
    if (path == "-") {
        WriteStandardOutput(ComposePayFile(values));
        return std::nullopt;
    }
    if (const std::error_code error = WritePayFile(path.c_str(), values))
        return CannotWrite(path, error);
    return std::nullopt;
}
