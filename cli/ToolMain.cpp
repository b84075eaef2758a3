#include "cli/ToolMain.h"

#include <string>
#include <vector>

#include "cli/Arguments.h"
#include "cli/ExitStatus.h"
#include "cli/HelpText.h"
#include "cli/Messages.h"
#include "cli/StandardOutput.h"
#include "fileio/StopSignals.h"

int ToolMain(int argc, char** argv, DrawingCommands drawing) {
    // A run stopped by a signal leaves no fresh file of its saves behind.
    RemoveFreshFilesOnStop();
    const ParsedArguments parsed = ParseArguments(std::vector<std::string>(argv + 1, argv + argc));
    const Invocation& invocation = parsed.Request;
    if (parsed.Error) {
        std::string usage = UsageLine(invocation.Subcommand);
        usage.pop_back();
        SayError(*parsed.Error + "\n" + usage);
        return ExitUsage;
    }
    if (invocation.Help || invocation.Version) {
        WriteStandardOutput(invocation.Version ? VersionText() : HelpText(invocation.Subcommand));
        return FinishStandardOutput(ExitSuccess);
    }
    return RunCommand(invocation, argv, drawing);
}
