/*
 * Runs the shared shell program without passing a dialog registration function.
 */
#include "shell/ui/program.h"

int main(int argc, char** argv) { return shell::ui::RunProgram(argc, argv); }
