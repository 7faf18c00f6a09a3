/*
 * Holds the single ModelGlobals instance, built with its defaults on first use.
 */
#include "model/model_globals.h"

namespace model {

ModelGlobals& Globals() {
  static ModelGlobals globals;
  return globals;
}

}  // namespace model
