// quorvel-cli, the tool a user runs: it links no Qt, and hands the commands
// that draw to its helper.

#include "cli/ToolMain.h"
#include "cli/tool/HandOver.h"

int main(int argc, char** argv) { return ToolMain(argc, argv, HandOverToHelper); }
