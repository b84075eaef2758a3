#include "cli/Commands.h"

#include "cli/ExitStatus.h"
#include "cli/FormView.h"
#include "cli/PayFileAccess.h"
#include "cli/StandardOutput.h"
#include "engine/Calc.h"
#include "engine/ValueTable.h"

int RunCommand(const Invocation& invocation) {
    switch (invocation.Subcommand) {
        case Command::Calc:
            return RunCalc(invocation);
        case Command::Show:
            return RunShow(invocation);
        case Command::Report:
            return RunReport(invocation);
        case Command::None:
            break;
    }
    return ExitUsage;
}

int RunCalc(const Invocation& invocation) {
    if (invocation.File && !OpenPayFile(*invocation.File)) return ExitFailure;
    for (const Assignment& assignment : invocation.Assignments)
        V[assignment.Slot] = assignment.Value;
    Calc();
    WriteStandardOutput(FormView());
    if (invocation.Output && !SavePayFile(*invocation.Output)) return ExitFailure;
    return ExitSuccess;
}

int RunShow(const Invocation& invocation) {
    if (!OpenPayFile(*invocation.File)) return ExitFailure;
    WriteStandardOutput(FormView());
    return ExitSuccess;
}
