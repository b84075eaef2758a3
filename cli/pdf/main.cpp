// quorvel-cli-pdf, the tool's helper: the tool's commands, those that draw
// with Qt's PDF writer.

#include "cli/ToolMain.h"
#include "cli/pdf/DrawingCommands.h"

int main(int argc, char** argv) { return ToolMain(argc, argv, DrawWithQt); }
