#pragma once

#include <QString>

namespace model {

// Blanks removed at both ends, then cut before the first 0 character.
QString TrimAtNull(const QString& text);
// Blanks removed at the end, then cut before the first 0 character: the
// standard clean-up of every fixed-length text field (blanks before the 0 stay).
QString RTrimAtNull(const QString& text);

}  // namespace model
