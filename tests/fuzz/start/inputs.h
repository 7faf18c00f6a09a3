#pragma once

// The start-up harness's inputs, for the seed writer.

#include <QByteArray>
#include <cstdint>
#include <string>
#include <vector>

namespace fuzz {

// A start-up input of the given choice byte and files (start/harness.cpp).
std::string StartupSeed(uint8_t choice, const std::vector<QByteArray>& files);

}  // namespace fuzz
