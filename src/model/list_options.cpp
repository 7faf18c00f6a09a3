/*
 * Keeps one ListOptions object, built on first use and shared by reference.
 */
#include "model/list_options.h"

namespace model {

ListOptions& ListOpts() {
  static ListOptions options;
  return options;
}

}  // namespace model
