/*
 * Keeps the one hook table of the program, built on the first Hooks call with each pointer set, so
 * calling through it needs no null check.
 */
#include "link/transfer_hooks.h"

namespace radiolink {

namespace {

void NoGetModel(int16_t, const QString&) {}
void Nothing() {}
void NoTakeOver(int16_t) {}
QString NoFit() { return {}; }

}  // namespace

TransferHooks NoTransferHooks() {
  return {&NoGetModel, &Nothing, &NoFit,   &Nothing,   &Nothing,
          &Nothing,    &Nothing, &Nothing, &NoTakeOver};
}

TransferHooks& Hooks() {
  static TransferHooks hooks = NoTransferHooks();
  return hooks;
}

}  // namespace radiolink
