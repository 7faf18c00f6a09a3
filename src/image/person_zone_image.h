#pragma once

// Radio IDs, zones and the analogue address book in the memory image.

#include <cstdint>

namespace image {

// Each writer returns false when it failed (the build-ok flag is then clear);
// each reader does nothing while the read-ok flag is clear and returns false
// then or when it failed (the flag is then clear).

// Radio IDs: 250 records of 32 bytes and a used bitmap. A value that does not
// fit its bytes clears the build-ok flag and shows "SetCommDataByPersonError".
bool SetCommDataByPerson();
// Does nothing while the read-ok flag is clear; an identifier whose digits
// are not decimal clears it and shows "GetPersonFromCommData_Error:".
bool GetPersonFromCommData();
// Edition A's procedures behind the two above.
bool SetCommDataByPersonEditionA();
bool GetPersonFromCommDataEditionA();
// Reads the ID, colour code and name of radio ID record i (0 to 249) into the
// working table; its Valid is left to the caller. An identifier whose digits
// are not decimal clears the read-ok flag, shows "GetPersonFromCommData_Error:"
// with the index, the address and the record's bytes, and gives false.
bool GetPersonRecordFromCommData(int32_t i);

// Zones: names, member lists, the A and B channel positions and a used
// bitmap. A member list that the image cannot hold (more than 250 members, or
// a member that is no memory channel) clears the build-ok flag and shows
// "SetCommDataByZoneError".
bool SetCommDataByZone();
bool GetZoneFromCommData();

// Address book: moves the entries in use ahead of the free ones, then writes
// the slot tables and a record per entry in use. A number that is not empty
// and not numeric shows "SetCommDataByCBError_CallID"; a number that does not
// fit its digit count shows "SetCommDataByCBError"; either clears the
// build-ok flag and ends the conversion.
bool SetCommDataByCB();
// Does nothing while the read-ok flag is clear; a digit count above 14
// clears it and shows "GetCBFromCommData_Error:".
bool GetCBFromCommData();

}  // namespace image
