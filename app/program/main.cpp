#include "app/QuorvelApplication.h"

// The program takes no arguments and reads no settings.
int main() {
    TQuorvelApplication application("QUORVEL");
    application.Run();
    return application.Status;
}
