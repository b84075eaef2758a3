#include "cli/PayFileAccess.h"

#include <system_error>

#include "cli/Messages.h"
#include "payfile/PayFileReader.h"
#include "payfile/PayFileWriter.h"

bool OpenPayFile(const std::string& path, TValueTable& values) {
    const PayFileRead read = ReadPayFile(path.c_str(), values);
    switch (read.Outcome) {
        case PayFileRead::Loaded:
            return true;
        case PayFileRead::NotPayFile:
            SayError(Quoted(path) + " is not a Quorvel pay file");
            return false;
        case PayFileRead::CannotOpen:
            break;
    }
    SayError(CannotRead(path, read.Error));
    return false;
}

bool SavePayFile(const std::string& path, const TValueTable& values) {
    if (const std::error_code error = WritePayFile(path.c_str(), values)) {
        SayError(CannotWrite(path, error));
        return false;
    }
    return true;
}
