#include "app/QuorvelApplication.h"

// The program reads no settings. Its one argument, a pay file, is the file
// manager's: the file opened from it; without one it reads nothing.
int main(int argc, char** argv) {
    TQuorvelApplication application("QUORVEL", SW_SHOWNORMAL, argc > 1 ? argv[1] : nullptr);
    application.Run();
    return application.Status;
}
