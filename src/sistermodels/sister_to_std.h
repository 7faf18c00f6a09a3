#pragma once

// The two sister models' images as standard trees. Each converter is one
// description over the converter engine (std_converter.h): the groups in the
// order the tree carries them, the vocabulary's tables for the records both
// models share with this one, and tables of their own for the rest. The
// Pallax description is the Corvel one with the Pallax model's differences.
// A converter reads only the image and writes only the tree; it copies field
// by field, changing nothing but the cleaning of texts, the band code into
// its text, the option bits and keys made from an index.

#include <span>

#include "sistermodels/corvel_image.h"
#include "sistermodels/pallax_image.h"
#include "sistermodels/std_converter.h"

namespace sistermodels {

// The shared image into the process tree. A failed conversion (a member count
// beyond its array) leaves the tree incomplete; the caller must not apply it.
StdConvertResult CorvelDataToStandard();
StdConvertResult PallaxDataToStandard();

// Any image into any tree.
StdConvertResult CorvelImageToStdTree(const CorvelImage& image, StdTree& tree);
StdConvertResult PallaxImageToStdTree(const PallaxImage& image, StdTree& tree);

// The descriptions: the top-level nodes in order.
std::span<const StdPart> CorvelStdDescription();
std::span<const StdPart> PallaxStdDescription();

}  // namespace sistermodels
