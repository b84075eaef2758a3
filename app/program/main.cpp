// quorvel95 [FILE]: the calculator's window, with the pay file FILE opened
// once it shows; the file manager names a pay file so.

#include "app/QuorvelApplication.h"
#include "windowargs/WindowArguments.h"

namespace {
constexpr WindowProgram CalculatorProgram{
    "quorvel95", QUORVEL_VERSION, "usage: quorvel95 [FILE] | --help | --version\n",
    "Opens the pay file FILE, or an empty form, in the paycheck calculator's window; see "
    "quorvel95(1).\n"};
}  // namespace

int main(int argc, char** argv) {
    const WindowArguments arguments = ReadWindowArguments(CalculatorProgram, argc, argv);
    if (const int status = AnswerWithoutWindow(CalculatorProgram, arguments); status >= 0)
        return status;
    TQuorvelApplication application("QUORVEL", SW_SHOWNORMAL, arguments.File);
    application.Run();
    return application.Status;
}
