#pragma once

// The radio read's harness as the seed writers and the other harnesses reach
// it: the memory image areas an input places its bytes in, the read over
// them, and the inputs that place a given image.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "fuzz/image/image_areas.h"
#include "fuzz/image/image_taken.h"
#include "image/read_passes.h"
#include "model/data_set.h"

namespace fuzz {

// `newData`: the edition's new data, which the sets hold (Brenlow's when `brenlow`).
std::string RadioReadOver(const ImageAreaTables& tables, const model::DataSet& newData,
                          bool brenlow, const uint8_t* data, size_t size);
// The areas a radio-read input places its bytes in (see RadioReadInput).
std::vector<ImageArea> ImageAreasOf(const ImageAreaTables& tables);
// A radio-read input that places what the memory image holds now (every area
// the harness knows, as far as a read with that choice takes it, where it is
// not all zero), for seeding the corpus.
std::string EncodeImageAsRadioRead(uint8_t choice, uint8_t band);
// The same over the areas given.
std::string EncodeImageAsRadioRead(const ImageAreaTables& tables, uint8_t choice, uint8_t band);
// The same, with `everyByte` every byte the image holds other than the empty
// radio's (an input's start), whatever a read with that choice takes.
std::string EncodeImage(const ImageAreaTables& tables, uint8_t choice, uint8_t band,
                        bool everyByte);
// A radio-read input of the form before inputs started from the empty radio
// (bytes placed over a cleared image), made into one that places the same
// image over the empty radio.
std::string RebaseRadioReadInput(const ImageAreaTables& tables, const std::string& input);
// Edition A's memory image areas, read passes and change test.
ImageAreaTables EditionAImageAreas();
// Puts the marks of a radio that holds nothing into the image, where a
// cleared image stands for full-size lists (every contact, address-book
// entry and preset message in use): what a radio-read input starts from.
void LayEmptyRadio();
// Brenlow's memory image areas, read passes and change test.
ImageAreaTables BrenlowImageAreas();

}  // namespace fuzz
