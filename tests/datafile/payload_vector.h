#pragma once

// A small payload of any data-file version, written byte by byte from the
// layout and version tables (not by the program's writer).

#include <QByteArray>

#include "byte_table.h"

namespace datafiletest {

// Sections a test gives bytes of its own; a null array keeps the default.
struct PayloadLists {
  bool contactsPacked = true;  // the flag of V1242 and later
  QByteArray contacts;         // section 14
  QByteArray dmrIds;           // section 15
  QByteArray friends;          // section 16 (from V1234)
  QByteArray groupLists;       // section 19
  QByteArray autoRepOffsets;   // section 21
};

// The payload of a small data set as a file of version v holds it (the tag
// "V1230" is a default data file's, which lacks CallModeDisKind): one channel
// (index 5), a friend mark on DMR ID list entry 7, and distinct values in
// every field a version step added.
inline QByteArray PayloadOfVersion(int v, bool tagV1230 = false, const PayloadLists& lists = {}) {
  ByteTable t;
  // 1 Header.
  t.T("VendraE", 8).I2(0).T("V102", 4);
  // 2 ContactsPacked, from V1242.
  if (v >= 1242) t.B(lists.contactsPacked ? 1 : 0);
  // 3 5Tone: four settings, the own code (seven digits from V1235, six before),
  // eleven settings, no decode code, empty start and end codes, no encode code.
  t.B(1).B(2).B(3).B(4);
  if (v >= 1235)
    t.Z("1234567", 7);  // seven bytes fill Z(7): no 0 byte follows
  else
    t.Z("ABC", 6);
  t.Fill(4).Fill(7).B(0).B(0).B(0).B(0);
  // 4 DTMF: no memory code, four empty codes, six settings, ID, six settings.
  t.B(0).B(0).B(0).B(0).B(0).Fill(6).T("123", 3).Fill(6);
  // 5 2Tone: six settings, no encode code.
  t.Fill(6).B(0);
  // 6 Option, first block.
  t.Fill(56).Z("").Z("").Fill(7).Fill(4).Z("");
  t.B(0).B(0).B(0);       // PfLongTime, VolNoteEn, AutoRepeater
  if (v >= 1239) t.B(2);  // AutoRepeaterB
  t.Fill(4);              // DigiMoni, ManDownWait, AnaHoldTime, DateDisKind
  t.D(145.0, 5, 4).D(146.0, 5, 4).D(430.0, 5, 4).D(440.0, 5, 4);  // VfoScanFreq0-3
  t.Fill(14);                                                     // UhfAutoRep to RecordDelay
  if (!tagV1230) t.B(6);                                          // CallModeDisKind
  if (v >= 1240) t.B(1);                                          // BookOwnId
  // 7 Alert.
  t.Fill(6).I2(3).Fill(3).I2(4).Fill(10).L(0, 4);
  // 8 OneKey: four quick calls of kind 0, no status message, no one-touch key.
  t.Fill(4).B(0).B(0);
  // 9 Channel: one entry, index 5.
  t.L(1, 2).I2(5).D(438.5, 5, 4).B(1).D(5.0, 5, 4).Fill(9).I2(23).B(0).B(0).I2(0).I2(0);
  t.L(0, 2).Fill(18).Z("Vector").B(2);
  if (v >= 1235) t.B(1);       // link_measure
  if (v >= 1237) t.B(1);       // simplex
  if (v >= 1241) t.B(1).B(4);  // DigiAprsUpDate, DigiAprsUpNum
  // 10 to 13: no radio ID, zone, scan list or address-book entry.
  t.B(0).B(0).B(0).B(0);
  // 14, 15: the Contacts and the DMR ID list, by default empty packed streams
  // (length 1, one byte).
  t.Append(lists.contacts.isNull() ? QByteArray::fromHex("01000000") : lists.contacts);
  t.Append(lists.dmrIds.isNull() ? QByteArray::fromHex("01000000") : lists.dmrIds);
  // 16 MyFriend, from V1234: by default entry 7.
  if (v >= 1234)
    t.Append(lists.friends.isNull() ? QByteArray::fromHex("010007"
                                                          "0000")
                                    : lists.friends);
  // 17 to 22: no message or FM channel; the receive group lists (by default
  // none); no key; the auto-repeater offsets (by default none); no decode entry.
  t.Fill(2);
  t.Append(lists.groupLists.isNull() ? QByteArray(1, '\0') : lists.groupLists);
  t.B(0);
  t.Append(lists.autoRepOffsets.isNull() ? QByteArray(1, '\0') : lists.autoRepOffsets);
  t.B(0);
  // 23 Opt_ToneTip: 15 pairs of frequency and time.
  for (int i = 0; i < 15; ++i) t.L(1000 + i, 2).L(100, 2);
  // 24 GpsExampleText.
  t.Z("GPS");
  // 25 AutoRepFreq, from V1238.
  if (v >= 1238) t.D(150.0, 5, 4).D(151.0, 5, 4).D(450.0, 5, 4).D(451.0, 5, 4);
  // 26 Option, second block.
  if (v >= 1232) t.B(1);  // CallSignRedDis
  if (v >= 1233) t.B(9);  // MeasurePeriod
  if (v >= 1234) t.B(1);  // MenuDisWorkContact
  // KeyVoiceSet to TxLastCallDis; switches and locks 0 or 1, as the radio gives them back.
  if (v >= 1235) t.B(2).B(1).B(1).B(1).B(1).B(1);
  if (v >= 1236) t.B(1).B(1);  // ForcedLock, SmsFormat
  // 27 APRS and 28 PowerOnChannel, from V1241; LastHeardChanSet from V1243.
  if (v >= 1241) {
    t.Fill(4).B(45).Fill(9).L(1234567, 3);
    for (int i = 0; i < 8; ++i) t.I2(7);
    t.B(1).B(2).B(3).B(4).B(5);
  }
  if (v >= 1243) t.B(1);
  return t.bytes;
}

}  // namespace datafiletest
