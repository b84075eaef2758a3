#include "payrun/SeparateFiles.h"

#include <unistd.h>

#include "fileio/FileIdentity.h"
#include "payrun/MessageText.h"

namespace {

struct RunFile {
    std::string Shown;  // as a message names it
    FileIdentity Identity;
};

RunFile Output(const char* role, const std::string& path) {
    if (path == "-")
        return {std::string(role) + " (standard output)", IdentityOfDescriptor(STDOUT_FILENO)};
    return {std::string(role) + " " + Quoted(path), IdentityOfPath(path)};
}

std::string Clash(const RunFile& written, const RunFile& other) {
    return "cannot write " + written.Shown + ": it is also " + other.Shown;
}

}  // namespace

Problem CheckSeparateFiles(int rosterFd, const std::string& rosterPath,
                           const std::optional<std::string>& results,
                           const std::optional<std::string>& reports) {
    const RunFile roster{
        rosterPath == "-" ? "the roster (standard input)" : "the roster " + Quoted(rosterPath),
        IdentityOfDescriptor(rosterFd)};
    const RunFile resultsFile = Output("the results", results.value_or("-"));
    if (SameFile(resultsFile.Identity, roster.Identity)) return Clash(resultsFile, roster);
    if (!reports) return std::nullopt;
    const RunFile reportsFile = Output("the reports", *reports);
    if (SameFile(reportsFile.Identity, roster.Identity)) return Clash(reportsFile, roster);
    if (SameFile(reportsFile.Identity, resultsFile.Identity))
        return Clash(reportsFile, resultsFile);
    return std::nullopt;
}
