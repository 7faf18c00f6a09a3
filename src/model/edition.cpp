/*
 * Holds the parameters in force in one function-local static, built with edition A's defaults on
 * first use.
 */
#include "model/edition.h"

namespace model {

namespace {
EditionParams& Params() {
  static EditionParams params;
  return params;
}
}  // namespace

const EditionParams& Edition() { return Params(); }

void SetEdition(const EditionParams& params) { Params() = params; }

EditionParams EditionAParams() { return EditionParams{}; }

}  // namespace model
