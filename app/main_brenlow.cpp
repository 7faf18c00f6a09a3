#include "app_window.h"
#include "editionb/install.h"

int main(int argc, char** argv) {
  editionb::Install();
  return RunProgram(argc, argv);
}
