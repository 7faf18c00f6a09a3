#pragma once

// Small lookups of the list import: a channel's signalling code references
// checked against the code lists and group contacts found by name (the names
// of the five-tone standards are the model's, model/tone_standards.h). None
// changes any data; every argument value is safe. The 1-based checks of quick-call numbers
// (CheckDtmfRef, CheckTwoToneRef, CheckFiveToneRef) live with the model, which calls them too
// (model/signal_code_refs.h).

#include <QByteArrayView>
#include <QString>
#include <cstdint>

namespace lists {

// A channel's 0-based code reference: kept when it names a code in use, else
// the first code in use; with no code in use at all, `def`.
int16_t FixFiveToneRef(int16_t ref, int16_t def);  // the 100 5-tone codes
int16_t FixTwoToneRef(int16_t ref, int16_t def);   // the 24 2-tone codes
int16_t FixDtmfRef(int16_t ref, int16_t def);      // the 16 DTMF codes

// The lowest digital contact in use that is a group call and whose name
// (RTrimAtNull) equals the name (trailing blanks ignored); -1 when none.
// Names are the ANSI bytes the records hold.
int32_t FindGroupContactByName(QByteArrayView name);
// The same, of those whose radio ID equals `id`.
int32_t FindGroupContactByNameId(QByteArrayView name, int32_t id);

}  // namespace lists
