#include "payrun/SeparateFiles.h"

#include <sys/stat.h>
#include <unistd.h>

#include <unordered_map>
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

// What a file stands for as one key, equal for two identities exactly when
// SameFile holds; none for a file that is no other (a terminal).
std::string Key(const FileIdentity& identity) {
    if (!identity.Exists)
        return identity.Resolved.empty() ? std::string() : "/" + identity.Resolved;
    if (identity.Type == S_IFCHR) return {};
    return std::to_string(identity.Device) + ":" + std::to_string(identity.Inode);
}

Problem CheckGroups(const std::vector<RunFile>& singles,
                    const std::vector<RunOutputGroup>& groups) {
    std::unordered_map<std::string, std::string> seen;  // key, shown
    for (const RunOutputGroup& group : groups) {
        for (const std::string_view path : group.Paths) {
            // A file named "-" is one, not standard output.
            const std::string named(path);
            const RunFile file{group.Role + " " + Quoted(named), IdentityOfPath(named)};
            for (const RunFile& single : singles)
                if (SameFile(file.Identity, single.Identity)) return Clash(file, single);
            std::string key = Key(file.Identity);
            if (key.empty()) continue;
            const auto [earlier, fresh] = seen.emplace(std::move(key), file.Shown);
            if (!fresh) return "cannot write " + file.Shown + ": it is also " + earlier->second;
        }
    }
    return std::nullopt;
}

}  // namespace

Problem CheckSeparateFiles(int rosterFd, const std::string& rosterPath,
                           const std::vector<RunOutput>& outputs,
                           const std::vector<RunOutputGroup>& groups) {
    std::vector<RunFile> files;
    if (rosterFd >= 0)
        files.push_back(
            {rosterPath == "-" ? "the roster (standard input)" : "the roster " + Quoted(rosterPath),
             IdentityOfDescriptor(rosterFd)});
    for (const RunOutput& output : outputs) {
        RunFile file = Output(output);
        for (const RunFile& earlier : files)
            if (SameFile(file.Identity, earlier.Identity)) return Clash(file, earlier);
        files.push_back(std::move(file));
    }
    return CheckGroups(files, groups);
}
