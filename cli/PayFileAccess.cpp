#include "cli/PayFileAccess.h"

#include <cstdio>

#include "engine/ValueTable.h"
#include "payfile/PayFileReader.h"
#include "payfile/PayFileWriter.h"

namespace {
void Say(const char* message) { std::fprintf(stderr, "quorvel-cli: %s\n", message); }
}  // namespace

bool OpenPayFile(const std::string& path) {
    switch (ReadPayFile(path.c_str(), V).Outcome) {
        case PayFileRead::Loaded:
            return true;
        case PayFileRead::NotPayFile:
            Say("This is not a Quorvel file !");
            return false;
        case PayFileRead::CannotOpen:
            break;
    }
    Say("Error opening file, retry ?");
    return false;
}

bool SavePayFile(const std::string& path) {
    if (WritePayFile(path.c_str(), V) == 0) return true;
    Say("Error saving file, retry ?");
    return false;
}
