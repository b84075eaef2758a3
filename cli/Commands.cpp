#include "cli/Commands.h"

#include <string>

#include "cli/ExitStatus.h"
#include "cli/FormView.h"
#include "cli/Messages.h"
#include "cli/PayFileAccess.h"
#include "cli/StandardOutput.h"
#include "engine/Calc.h"
#include "engine/ValueTable.h"
#include "payfile/LfNumber.h"
#include "payrun/ValueViews.h"

namespace {
void PrintValues(OutputFormat format, const TValueTable& values) {
    switch (format) {
        case OutputFormat::Text:
            WriteStandardOutput(FormView(values));
            return;
        case OutputFormat::Json:
            WriteStandardOutput(JsonView(values));
            return;
        case OutputFormat::Csv:
            WriteStandardOutput(CsvView(values));
            return;
    }
}

// The book's commands that draw nothing and exit as the others do.
int RunBookCommand(const Invocation& invocation) {
    switch (invocation.Subcommand) {
        case Command::BookNew:
            return FinishStandardOutput(RunBookNew(invocation));
        case Command::BookImport:
            return FinishStandardOutput(RunBookImport(invocation));
        case Command::BookEmployees:
            return FinishStandardOutput(RunBookEmployees(invocation));
        case Command::BookWeeks:
            return FinishStandardOutput(RunBookWeeks(invocation));
        case Command::BookSettings:
            return FinishStandardOutput(RunBookSettings(invocation));
        case Command::BookWeekNew:
            return FinishStandardOutput(RunBookWeekNew(invocation));
        case Command::BookWeekRoster:
            return FinishStandardOutput(RunBookWeekRoster(invocation));
        case Command::BookWeekClose:
            return FinishStandardOutput(RunBookWeekClose(invocation));
        case Command::BookWeekVariance:
            return FinishStandardOutput(RunBookWeekVariance(invocation));
        default:
            return ExitUsage;
    }
}

// diff's own statuses, as diff(1) and cmp(1) have them.
enum DiffStatus { Same = 0, Different = 1, Trouble = 2 };
}  // namespace

int RunCommand(const Invocation& invocation, char** argv, DrawingCommands drawing) {
    switch (invocation.Subcommand) {
        case Command::Calc:
            return FinishStandardOutput(RunCalc(invocation));
        case Command::Show:
            return FinishStandardOutput(RunShow(invocation));
        case Command::Diff:
            return FinishStandardOutput(RunDiff(invocation), Trouble);
        case Command::Batch:
            if (invocation.Check) return FinishStandardOutput(RunCheck(invocation));
            if (invocation.Pdf || invocation.PdfEach) return drawing(invocation, argv);
            return FinishStandardOutput(RunBatch(invocation));
        case Command::Report:
            return drawing(invocation, argv);
        case Command::BookWeekPay:
            if (invocation.Pdf || invocation.PdfEach) return drawing(invocation, argv);
            return FinishStandardOutput(RunBookWeekPay(invocation));
        case Command::BookVerify:
            return FinishStandardOutput(RunBookVerify(invocation), Trouble);
        default:
            return RunBookCommand(invocation);
    }
}

int RunCalc(const Invocation& invocation) {
    TValueTable values{};
    if (invocation.File) {
        if (const Problem problem = OpenPayFile(*invocation.File, values)) {
            SayError(*problem);
            return ExitFailure;
        }
    }
    for (const Assignment& assignment : invocation.Assignments)
        values[assignment.Slot] = assignment.Value;
    Calc(values);
    if (const Problem problem =
            NotFiniteProblem(values, "the calculation cannot be shown or saved")) {
        SayError(*problem);
        return ExitFailure;
    }
    // With -o -, standard output is the pay file's alone.
    if (invocation.Output != "-") PrintValues(invocation.Format, values);
    if (!invocation.Output) return ExitSuccess;
    // The pay file may go to standard output itself (-o /dev/stdout): it
    // follows the values printed before it.
    StandardOutput().Flush();
    if (const Problem problem = SavePayFile(*invocation.Output, values)) {
        SayError(*problem);
        return ExitFailure;
    }
    return ExitSuccess;
}

int RunShow(const Invocation& invocation) {
    TValueTable values{};
    if (const Problem problem = OpenPayFile(*invocation.File, values)) {
        SayError(*problem);
        return ExitFailure;
    }
    PrintValues(invocation.Format, values);
    return ExitSuccess;
}

// Slots compare by their pay-file text, so that two files agree exactly when
// they would be saved alike.
int RunDiff(const Invocation& invocation) {
    TValueTable a{};
    TValueTable b{};
    Problem problem = OpenPayFile(*invocation.File, a);
    if (!problem) problem = OpenPayFile(*invocation.OtherFile, b);
    if (problem) {
        SayError(*problem);
        return Trouble;
    }
    int status = Same;
    for (int slot = 0; slot < ValueCount; ++slot) {
        const std::string textA = FormatLf(a[slot]);
        const std::string textB = FormatLf(b[slot]);
        if (textA == textB) continue;
        status = Different;
        std::string line = ValueIndexName(slot);
        line += '\t';
        line += textA;
        line += '\t';
        line += textB;
        line += '\t';
        line += FormatLf(b[slot] - a[slot]);
        line += '\n';
        WriteStandardOutput(line);
    }
    return status;
}
