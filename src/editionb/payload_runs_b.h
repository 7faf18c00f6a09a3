#pragma once

// Brenlow's payload: the versions that added its fields and the field runs in
// which it differs from edition A's payload. Every other section is edition
// A's, read and written by edition A's section functions with the versions of
// this edition (PayloadVersionB).

#include <span>

#include "datafile/payload_fields.h"

namespace editionb {

// The first version of Brenlow's payload that carries each field or section.
namespace payload_version {
inline constexpr int kCurrent = 1244;
inline constexpr int kOldest = 1231;
inline constexpr int kAddedOwnIds = 1233;      // both own-ID lists and a channel's own IDs and set
inline constexpr int kAddedSimpRepter = 1233;  // and MeasurePeriod
inline constexpr int kAddedSimpRepterVoiceEn = 1234;    // and MenuDisWorkContact
inline constexpr int kAddedKeyVoiceSet = 1235;          // and the key-lock bytes
inline constexpr int kAddedSevenDigitOwnIdCode = 1235;  // 5-tone own-ID codes (6 digits before)
inline constexpr int kAddedSimpRepterSlot = 1236;
inline constexpr int kAddedLockBits = 1238;  // the lock byte whole, TxLastCallDis, SmsFormat
inline constexpr int kAddedDisUnitSet = 1239;
inline constexpr int kAddedAutoRepFreq = 1240;
inline constexpr int kAddedAutoRepeaterB = 1241;
inline constexpr int kAddedPowerOn = 1242;  // the power-on bytes up to StartCurChan2
inline constexpr int kAddedLastHeardChanSet = 1243;
inline constexpr int kAddedChannelAprs = 1243;  // DigiAprsUpDate, DigiAprsUpNum
inline constexpr int kAddedAprs = 1243;
inline constexpr int kAddedRxBKLightDelay = 1244;
}  // namespace payload_version

// The version of a Brenlow payload, with the versions that added AutoRepFreq
// and APRS in this edition.
datafile::PayloadVersion PayloadVersionB(int number, bool isV1230 = false);

// The most bytes of a 5-tone own-ID code in a payload of the version.
inline int Tone5OwnIdCodeWidth(const datafile::PayloadVersion& v) {
  return v.Has(payload_version::kAddedSevenDigitOwnIdCode) ? 7 : 6;
}

// Files from kAddedKeyVoiceSet up to kAddedLockBits hold three of the lock
// byte's switches as bytes of their own: knob, keypad and side key, which are
// bits 0, 1 and 3 of LockBits.
inline bool HasSeparateLockBytes(const datafile::PayloadVersion& v) {
  return v.Has(payload_version::kAddedKeyVoiceSet) && !v.Has(payload_version::kAddedLockBits);
}

namespace payload_runs_b {
// Edition A's first option block without BookOwnId, which Brenlow keeps in
// the power-on bytes, and with AutoRepeaterB from this edition's version.
std::span<const datafile::PayloadField> OptionFirstBlock();
// Edition A's channel entry with the own IDs and the eight scan-list set
// bytes after R2ToneDecGroup, and the APRS bytes from this edition's version.
// A file older than the set gives 255 in every position.
std::span<const datafile::PayloadField> ChannelEntry();
// The second option block: the bytes before the key-lock bytes, the three
// bytes after KeyVoiceSet as files from kAddedLockBits on hold them (0 in
// older files) and the bytes after them.
std::span<const datafile::PayloadField> OptionSecondHead();
std::span<const datafile::PayloadField> OptionLockBytes();
std::span<const datafile::PayloadField> OptionSecondTail();
// A DTMF own ID after its index; a 5-tone own ID after its index and code.
std::span<const datafile::PayloadField> DtmfOwnIdEntry();
std::span<const datafile::PayloadField> Tone5OwnIdAfterCode();
// The eight power-on bytes, BookOwnId first.
std::span<const datafile::PayloadField> PowerOnChannel();
}  // namespace payload_runs_b

}  // namespace editionb
