#pragma once

// The field runs of the sister payloads that this model's payload has no run
// for, as tables of the data file's field engine (datafile/payload_fields.h).
// The runs that both payloads share with this model's (the 5-tone, DTMF and
// 2-tone entries, the alarm, the one-touch entries, the scan-list head, the
// counted contact, preset text, FM, key, 2-tone decode and prompt-tone
// entries) are the data file's own.

#include <cstdint>
#include <span>

#include "datafile/payload_fields.h"

namespace sistermodels {

// The addedIn of a field read only when the file's version is above v (the
// sister payloads' version rule "v > 1236" is addedIn 1237).
constexpr int16_t Above(int v) { return static_cast<int16_t>(v + 1); }

// Versions of the two sister models: the newest each accepts, and the oldest.
inline constexpr int kSisterVersionOldest = 1231;
inline constexpr int kCorvelVersionNewest = 1255;
inline constexpr int kPallaxVersionNewest = 1238;

namespace sister_runs {
using datafile::PayloadField;

std::span<const PayloadField> Header();  // SisterHeader
// Option settings (SisterOptionFirst), up to WanderPerod.
std::span<const PayloadField> OptionFirst();
// The flag bytes that end the first option section (CorvelOptionRest, PallaxOptionRest).
std::span<const PayloadField> CorvelOptionFlags();
std::span<const PayloadField> PallaxOptionFlags();
// The second option section (CorvelOptionRest, PallaxOptionRest); the
// auto-repeater limits of older files are set from the band limits afterwards.
std::span<const PayloadField> CorvelOptionSecond();
std::span<const PayloadField> PallaxOptionSecond();
// A channel entry (SisterChannel) up to R2ToneDecGroup, then each model's
// link_measure and simplex, then the Corvel extras (CorvelChannelExtras).
std::span<const PayloadField> ChannelHead();
std::span<const PayloadField> CorvelChannelLinks();
std::span<const PayloadField> PallaxChannelLinks();
std::span<const PayloadField> CorvelChannelTail();
// The APRS settings (SisterAprs): the first section, then the transmit power
// and preamble of the roaming section; the Corvel digital part (CorvelAprsDigital).
std::span<const PayloadField> AprsFirst();
std::span<const PayloadField> AprsPowerPrewave();
std::span<const PayloadField> CorvelAprsTail();
// A roaming channel entry (WanderChannelData).
std::span<const PayloadField> WanderChannelEntry();
}  // namespace sister_runs

}  // namespace sistermodels
