#include "FolderRun.h"

ProcessResult RunInFolder(const std::string& folder, const std::string& input,
                          const std::vector<std::string>& command) {
    std::vector<std::string> shell{"sh", "-c",
                                   "cd \"$1\" && in=$2 && shift 2 && exec \"$0\" \"$@\" < \"$in\""};
    shell.push_back(command.front());
    shell.push_back(folder);
    shell.push_back(input.empty() ? "/dev/null" : input);
    shell.insert(shell.end(), command.begin() + 1, command.end());
    return RunProcess(shell, {{"LC_ALL", "C"}});
}
