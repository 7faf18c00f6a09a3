#pragma once

// How each area of the memory image comes back through the data a radio read
// gives: the bytes the data cannot hold, each with its reason, and the bytes
// the write builds otherwise by a rule (ImageLosses); and the lists the write
// packs to the front, compared record by record in the order it packs them.

#include <span>
#include <string>

#include "fuzz/image/image_taken.h"

namespace fuzz {

// Every area's form, for edition A or Brenlow.
std::span<const ImageLoss> ImageLosses(bool brenlow);

// Takes, from the image the read is about to convert, the records in use of
// each list the write packs, in the order the read gives them, as far as the
// read passes marked them; and what the rules need of other areas (where the
// write packs each contact, the order of the preset messages, the status
// messages in use).
void TakePackedLists();

// What a second write may build otherwise than the first: a VFO the radio did
// not use, which the first left unwritten, is read back in use and written.
std::span<const ImageLoss> UnwrittenVfos();

// Where the image now holds other records of the packed lists than those
// taken, in their number or a record's bytes (but the bytes `losses` name); a
// list whose area `losses` leave out whole is not compared. Empty when none.
std::string PackedListsDiffer(std::span<const ImageLoss> losses, const char* what);

}  // namespace fuzz
