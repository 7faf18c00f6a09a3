#pragma once

// Lookups over the working tables: an index turned into a readable value, a
// name, an ID or a reference text turned back into an index, and the small
// text routines around them. A record counts when it is in use (Valid > 0);
// names are compared cleaned (RTrimAtNull) on both sides, exactly and
// case-sensitive; scans run in index order and the first match wins. Nothing
// here changes a record, and an index outside its table is answered with the
// not-found result.

#include <QString>
#include <cstdint>

namespace model {

struct CHData;

// From a channel index (all 4002 records; a record not in use gives the last value).
QString ChannelNameByIndex(int16_t index, const QString& def);  // trimmed Name, or def
double ChannelRxFre(int16_t index);                             // RX_Fre, or -1
QString ChannelRxText(int16_t index);                           // "#0.00000" when above 0, or ""
double ChannelTxFre(int16_t index);  // the transmit frequency to five decimals, or -1
QString ChannelTxText(int16_t index);
int16_t ChannelSlot(int16_t index);      // Slot, or -1
QString ChannelSlotText(int16_t index);  // text 20077 + Slot, or "" (a Slot other than 0 and 1)
int16_t ChannelCC(int16_t index);        // CC, or -1
QString ChannelCCText(int16_t index);    // CC in decimal, or "" (also for a negative CC)

QString ZoneNameByIndex(int16_t index);  // trimmed ZoneName, or ""
// Trimmed Name, or text 20089 (no list); editionb::ScanListNameByIndex gives "" instead.
QString ScanListNameByIndex(int16_t index);
// Receive group list by its 1-based number: trimmed G_Name, or text 20089.
QString GroupListNameByNo(int16_t number);
QString RadioIdNameByIndex(int16_t index);      // trimmed Name, or ""
QString ContactNameByIndex(int32_t index);      // Contacts: trimmed Name, or ""
int32_t ContactIdByIndex(int32_t index);        // Code, or -1
int16_t ContactCallTypeByIndex(int32_t index);  // Call_Type, or -1
QString ContactCallTypeText(int32_t index);     // text 20550 + Call_Type for 0 to 2, or ""

// A scan list's priority-channel reference: 0 text 2430 (none), 1 text 10320
// (the fixed choice), r >= 2 the name of channel r - 2 (def when not in use).
QString ScanChannelText(int16_t ref, const QString& def);

// From a name, an ID or a reference text.
int16_t ChannelIndexByName(const QString& name);  // all 4002 channels; -1
// The first channel with this name whose receive and transmit frequencies
// read the same to five decimals, and, when slot / cc are 0 or above, the same
// Slot / CC; -1.
int16_t FindChannelByNameAndFreqs(const QString& name, double rxMHz, double txMHz, int16_t slot,
                                  int16_t cc);
// The lowest zone in use that holds the channel among its members; -1, also at
// once when the channel is not in use.
int16_t FindZoneOfChannel(int16_t channel);
// The first zone in use with this name (a name empty after cleaning matches
// nothing), or def. Goes through the model's seam.
int16_t FindZoneByName(const QString& name, int16_t def);
int16_t FindZoneByNameEditionA(const QString& name, int16_t def);
int16_t FindScanListByName(const QString& name, int16_t def);
// The 1-based number of the first receive group list with this name, or def.
int16_t FindGroupListByName(const QString& name, int16_t def);
// The first radio ID with this name; else the first radio ID in use; else def.
int16_t FindRadioIdByName(const QString& name, int16_t def);
// The first group-call contact with this ID; -1.
int32_t FindGroupContactById(int32_t id);
// The first contact with this name and, when callType >= 0, that Call_Type
// and, when id > 0, that Code. None: the first contact in use when takeFirst
// is not 0 and one is in use, else def.
int32_t FindContactByName(const QString& name, int32_t def, int16_t takeFirst, int32_t id,
                          int16_t callType);
// The first contact whose Code and Call_Type the reference text gives; -1.
int32_t FindContactByRef(const QString& reference);

// Text routines.
// Name of one-touch key n: 1 to 6 texts 30069 to 30074; 7 to 16 text 30304
// and the digit n - 7; 17 and 18 text 30304 and "*" / "#"; else "".
QString KeyNameText(int32_t key);
// The first count characters of the cleaned text ("" for a count below 1).
QString FixStrLeft(const QString& text, int16_t count);
QString LongToStr(int32_t value);
// "" when the cleaned text is not a number; its integer value, with leading
// zeros up to `digits` when that is above 0.
QString PadNumberText(const QString& text, int16_t digits);
// Text 20550 + type for 0 (private), 1 (group) and 2 (all call); "" otherwise.
QString CallTypeText(int16_t callType);
// 0, 1 or 2 when the cleaned text is the text of that call type; -1 otherwise.
int16_t CallTypeByText(const QString& text);
// Splits a cleaned text at its first blank into a number and the rest. No
// blank: a number gives (number, ""), anything else (-1, text). With a blank,
// the part before it must be a number; when it is not, the ID is -1.
void SplitIdAndText(const QString& text, int32_t& id, QString& rest);
// A contact reference text ("<Code> <call type text>") read back.
void ParseContactRef(const QString& text, int32_t& id, int16_t& callType);

}  // namespace model
