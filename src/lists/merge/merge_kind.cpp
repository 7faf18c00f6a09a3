/*
 * Ends the program through qFatal with the caller's text in the message.
 */
#include "lists/merge/merge_kind.h"

#include <QtGlobal>

namespace lists {

void MergeTableFault(const std::string& what) {
  qFatal("The list kinds' merge declarations are faulty: %s", what.c_str());
}

}  // namespace lists
