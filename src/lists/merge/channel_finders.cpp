#include "lists/merge/channel_finders.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "model/data_set.h"
#include "model/lookups.h"
#include "model/name_key.h"
#include "model/text_helpers.h"
#include "model/value_format.h"

namespace lists {

namespace {

// The fast key is exact below this many MHz when the fifth decimal is not
// within this distance of a tie: the text is built from 15 significant digits,
// which then differ from the value by far less.
constexpr double kFastKeyLimit = 1e5;
constexpr double kTieMargin = 1e-3;
// From here on the text shows more integer digits than a 10 Hz count holds.
constexpr double kHugeLimit = 1e13;

std::string_view Cleaned(QByteArrayView name) {
  return model::CleanedField(name.data(), static_cast<size_t>(name.size()));
}

const auto& Channels() { return model::Working().Channels; }

bool TypeSkipped(const model::CHData& ch, int16_t channelType) {
  return channelType == 1 && (ch.Type & 1) == 0;
}

// The first channel in use that the channel type does not skip; -1.
int16_t FirstUsedChannel(int16_t channelType) {
  const auto& channels = Channels();
  for (size_t i = 0; i < channels.size(); ++i)
    if (channels[i].Valid > 0 && !TypeSkipped(channels[i], channelType))
      return static_cast<int16_t>(i);
  return -1;
}

}  // namespace

std::string_view TrimmedField(const char* data, size_t size) {
  size_t begin = 0;
  size_t end = size;
  while (end > 0 && data[end - 1] == ' ') --end;
  while (begin < end && data[begin] == ' ') ++begin;
  if (begin == end) return {};
  const void* zero = std::memchr(data + begin, 0, end - begin);
  if (zero) end = static_cast<size_t>(static_cast<const char*>(zero) - data);
  return {data + begin, end - begin};
}

FreKey Fre5Key(double mhz) {
  // The text of a value that is not a number is 0.00000.
  if (!std::isfinite(mhz)) mhz = 0;
  if (std::fabs(mhz) < kFastKeyLimit) {
    const double units = mhz * 100000.0;
    const double fraction = units - std::floor(units);
    if (std::fabs(fraction - 0.5) > kTieMargin) return {std::llround(units), false};
  }
  // Near a tie, or beyond any band: the digits the text is made of.
  char digits[32];
  std::snprintf(digits, sizeof digits, "%.14e", mhz);
  const double shown = std::strtod(digits, nullptr);
  if (std::fabs(shown) >= kHugeLimit) {
    // The text is these 15 digits and zeros: distinct values show distinct texts.
    int64_t bits = 0;
    std::memcpy(&bits, &shown, sizeof bits);
    return {bits, true};
  }
  const QString text = model::FormatFre5(mhz);
  int64_t units = 0;
  for (QChar c : text)
    if (c.isDigit()) units = units * 10 + c.digitValue();
  return {text.startsWith(u'-') ? -units : units, false};
}

double ChannelTxMhz(const model::CHData& channel) {
  if (channel.Dup == 1) return channel.RX_Fre + channel.Offset_Fre;
  if (channel.Dup == 2) return channel.RX_Fre - channel.Offset_Fre;
  return channel.RX_Fre;
}

double InBandMhz(double mhz, bool receive) {
  return model::OutOfBandFreq(mhz, 0, receive).value_or(mhz);
}

FreKey BandKey(double mhz, bool receive) { return Fre5Key(InBandMhz(mhz, receive)); }

bool ChannelMatches(const model::CHData& ch, QByteArrayView name, double rx, double tx,
                    int16_t slot, int16_t cc, bool band) {
  if (ch.Valid <= 0 || model::CleanedField(ch.Name) != Cleaned(name)) return false;
  if (slot >= 0 && ch.Slot != slot) return false;
  if (cc >= 0 && ch.CC != cc) return false;
  const auto key = [band](double mhz, bool receive) {
    return band ? BandKey(mhz, receive) : Fre5Key(mhz);
  };
  if (rx > 0 && key(ch.RX_Fre, true) != key(rx, true)) return false;
  return tx <= 0 || key(ChannelTxMhz(ch), false) == key(tx, false);
}

int16_t FindSettingsChannel(QByteArrayView name, double rx, double tx, int16_t def,
                            int16_t channelType, int16_t slot, int16_t cc) {
  const auto& channels = Channels();
  const int16_t found = ExactThenInBand(rx, tx, [&](bool band) {
    for (size_t i = 0; i < channels.size(); ++i) {
      const model::CHData& ch = channels[i];
      if (!TypeSkipped(ch, channelType) && ChannelMatches(ch, name, rx, tx, slot, cc, band))
        return static_cast<int16_t>(i);
    }
    return int16_t{-1};
  });
  if (found >= 0) return found;
  const int16_t first = FirstUsedChannel(channelType);
  return first >= 0 ? first : def;
}

int16_t FirstUsedChannelOf(int16_t channelType, int16_t def) {
  const int16_t first = FirstUsedChannel(channelType);
  return first >= 0 ? first : def;
}

int16_t FindChannelByNameOrFirst(QByteArrayView name, int16_t def, int16_t channelType) {
  const std::string_view key = Cleaned(name);
  const auto& channels = Channels();
  for (size_t i = 0; i < channels.size(); ++i) {
    const model::CHData& ch = channels[i];
    if (ch.Valid > 0 && !TypeSkipped(ch, channelType) && model::CleanedField(ch.Name) == key)
      return static_cast<int16_t>(i);
  }
  const int16_t first = FirstUsedChannel(channelType);
  return first >= 0 ? first : def;
}

}  // namespace lists
