#pragma once

// Finding a channel again from what a list file or a capture said about it:
// its name and, in the name-uniqueness mode, its RX and TX frequencies, time
// slot and colour code. Each finder scans the working channels in record order
// (0 to 4001, VFO A and VFO B last) and takes the first match. These serve the
// settings that name channels; the kinds' steps find channels through the
// merge's indexed ChannelLookups (channel_lookups.h), which match the same way,
// and a finder that serves one kind alone lives in that kind's file.
//
// The channel match: the channel is in use, its name (RTrimAtNull) equals the
// name exactly; RX and TX compare as "#0.00000" texts (the channel's TX from
// its RX, offset and direction), each only when given (above 0); a finder
// that finds no channel so compares them again after the band rule on both
// sides, so that a reference finds a channel whose frequencies the import
// brought into the band; slot and
// colour code each only when given (0 or above). Names are ANSI bytes and are
// cleaned by RTrimAtNull before use.

#include <QByteArrayView>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace model {
struct CHData;
}

namespace lists {

// A name's bytes cut as TrimAtNull cuts a text: blanks off both ends, then
// cut before the first 0 byte.
std::string_view TrimmedField(const char* data, size_t size);

// A frequency as its "#0.00000" text shows it: two frequencies have equal keys
// exactly when their texts are equal.
struct FreKey {
  int64_t value = 0;  // 10 Hz units, or for huge values the bits of the shown value
  bool huge = false;
  friend bool operator==(const FreKey&, const FreKey&) = default;
};
FreKey Fre5Key(double mhz);
// The transmit frequency of a channel as TxFreByOffset computes it, in MHz.
double ChannelTxMhz(const model::CHData& channel);
// A frequency after the channel editor's band rule, as the import stores it:
// outside both bands (receive or transmit), the nearest band limit.
double InBandMhz(double mhz, bool receive);
// The key of a frequency after the band rule: a reference finds a channel
// whose frequency the import brought into the band, and one it left alone.
FreKey BandKey(double mhz, bool receive);

bool ChannelMatches(const model::CHData& channel, QByteArrayView name, double rx, double tx,
                    int16_t slot, int16_t cc, bool band = false);

// The passes of a finder: exact, then after the band rule when a frequency is
// given (rx or tx above 0). `pass(band)` gives a channel or -1.
template <typename Pass>
int16_t ExactThenInBand(double rx, double tx, Pass pass) {
  const int16_t exact = pass(false);
  return exact >= 0 || (rx <= 0 && tx <= 0) ? exact : pass(true);
}

// An alarm channel. Channel type 1 (digital) skips channels of even Type (0 or below
// skips none); of the others the first matching channel, else the first in use, else def.
int16_t FindSettingsChannel(QByteArrayView name, double rx, double tx, int16_t def,
                            int16_t channelType, int16_t slot, int16_t cc);
// The first channel in use that the channel type does not skip, else def.
int16_t FirstUsedChannelOf(int16_t channelType, int16_t def);
// The same skipping; the first channel in use of that name, else the first in
// use, else def.
int16_t FindChannelByNameOrFirst(QByteArrayView name, int16_t def, int16_t channelType);

}  // namespace lists
