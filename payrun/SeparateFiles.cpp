#include "payrun/SeparateFiles.h"

#include <unistd.h>

#include <utility>

#include "fileio/FileIdentity.h"
#include "payrun/MessageText.h"

namespace {

struct RunFile {
    std::string Shown;  // as a message names it
    FileIdentity Identity;
};

RunFile Output(const RunOutput& output) {
    if (output.Path == "-")
        return {output.Role + " (standard output)", IdentityOfDescriptor(STDOUT_FILENO)};
    return {output.Role + " " + Quoted(output.Path), IdentityOfPath(output.Path)};
}

std::string Clash(const RunFile& written, const RunFile& other) {
    return "cannot write " + written.Shown + ": it is also " + other.Shown;
}

}  // namespace

Problem CheckSeparateFiles(int rosterFd, const std::string& rosterPath,
                           const std::vector<RunOutput>& outputs) {
    std::vector<RunFile> files{
        {rosterPath == "-" ? "the roster (standard input)" : "the roster " + Quoted(rosterPath),
         IdentityOfDescriptor(rosterFd)}};
    for (const RunOutput& output : outputs) {
        RunFile file = Output(output);
        for (const RunFile& earlier : files)
            if (SameFile(file.Identity, earlier.Identity)) return Clash(file, earlier);
        files.push_back(std::move(file));
    }
    return std::nullopt;
}
