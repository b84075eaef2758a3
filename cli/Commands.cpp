#include "cli/Commands.h"

#include "cli/ExitStatus.h"
#include "cli/FormView.h"
#include "cli/PayFileAccess.h"
#include "cli/StandardOutput.h"
#include "engine/Calc.h"
#include "engine/ValueTable.h"

int RunCommand(const Invocation& invocation) {
    switch (invocation.command) {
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
    if (invocation.file && !OpenPayFile(*invocation.file)) return ExitFailure;
    for (const Assignment& assignment : invocation.assignments)
        V[assignment.Slot] = assignment.Value;
    Calc();
    WriteStandardOutput(FormView());
    if (invocation.output && !SavePayFile(*invocation.output)) return ExitFailure;
    return ExitSuccess;
}

int RunShow(const Invocation& invocation) {
    if (!OpenPayFile(*invocation.file)) return ExitFailure;
    WriteStandardOutput(FormView());
    return ExitSuccess;
}
