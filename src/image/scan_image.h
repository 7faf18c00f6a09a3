#pragma once

// Scan lists in the memory image: 250 records of 182 bytes, 16 per bank, and
// a used bitmap.

namespace image {

// Writes every scan list in use and the bitmap. A member list the image
// cannot hold (more than 50 members, a member that is no memory channel, a
// zone entry outside 0 to 255) clears the build-ok flag and shows
// "SetCommDataByScanError" and returns false.
bool SetCommDataByScan();
// Rebuilds the scan lists from the image; does nothing while the read-ok flag
// is clear (false). A list whose first member slot is empty reads as not in use.
bool GetScanFromCommData();

}  // namespace image
