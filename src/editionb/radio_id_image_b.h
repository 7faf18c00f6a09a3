#pragma once

// Edition B's radio ID in the memory image: the radio keeps one radio ID,
// record 0. Writing stays edition A's.

namespace editionb {

// Reads radio ID 0 as edition A reads it and marks every other entry not in
// use without looking at the image. Does nothing (false) while the read-ok
// flag is clear; an identifier whose digits are not decimal fails the read
// with "GetPersonFromCommData_Error:".
bool GetPersonFromCommData();

}  // namespace editionb
