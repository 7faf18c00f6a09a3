/*
 * Installs edition B, then runs the shell with Brenlow's dialog registration.
 */
#include "brenlow_dialogs.h"
#include "editionb/install.h"
#include "shell/ui/program.h"

int main(int argc, char** argv) {
  editionb::Install();
  return shell::ui::RunProgram(argc, argv, &brenlow::RegisterBrenlowDialogs);
}
