#include "cli/PayFileAccess.h"

#include <system_error>

#include "cli/Messages.h"
#include "payfile/PayFileReader.h"
#include "payfile/PayFileWriter.h"

Problem OpenPayFile(const std::string& path, TValueTable& values) {
    const PayFileRead read = ReadPayFile(path.c_str(), values);
    switch (read.Outcome) {
        case PayFileRead::Loaded:
            return std::nullopt;
        case PayFileRead::NotPayFile:
            return Quoted(path) + " is not a Quorvel pay file";
        case PayFileRead::CannotOpen:
            break;
    }
    return CannotRead(path, read.Error);
}

Problem SavePayFile(const std::string& path, const TValueTable& values) {
    if (const std::error_code error = WritePayFile(path.c_str(), values))
        return CannotWrite(path, error);
    return std::nullopt;
}
