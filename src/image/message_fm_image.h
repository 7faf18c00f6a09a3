#pragma once

// The preset messages and the FM broadcast channels in the memory image.
//
// The preset messages form a chain in the image: a head byte names the first
// message and each message's index entry names the next. A write keeps every
// message at its own position; a read brings them back compacted in chain
// order, and one-touch operations that send a message follow it to its new
// position.

namespace image {

void SetCommDataByPreSMS();
void GetPreSMSFromCommData();
void SetCommDataByFM();
void GetFMFromCommData();

}  // namespace image
