/*
 * Walks a data set for values that the image's bytes cannot hold, and reports and repairs them one
 * at a time. The walkers pass each finding to LimitWalk::Misfit, which asks the caller's handler:
 * true lets the walker put in a fitting value, false ends the walk with that value unchanged. This
 * lets the same walk serve both for repairing a set and for finding the first misfit of the
 * working set. LimitWalk carries the shared state: the set, the handler, the chosen lists, the
 * stopped flag and the defaults.
 */
#include "image/image_limits.h"

#include <QByteArrayView>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <span>

#include "image/channel_layout.h"
#include "image/comm_data.h"
#include "image/field_codec.h"
#include "image/key_alarm_image.h"
#include "image/memory_map.h"
#include "image/seams.h"
#include "image/settings_image.h"
#include "image/settings_rows.h"
#include "image/tone2_dtmf_image.h"
#include "image/tone5_image.h"
#include "model/channel_template.h"
#include "model/field_captions.h"
#include "model/key_text.h"
#include "platform/codec.h"
#include "platform/numbers.h"

namespace image {

using model::RecordPart;

QString MisfitText(const ImageMisfit& misfit) {
  QString text = model::RecordPartName(misfit.part);
  // Record 0 stands for a part without numbered records, and then only the part's name comes
  // before the colon.
  if (misfit.record > 0) text += u' ' + QString::number(misfit.record);
  return text + QStringLiteral(": ") + model::FieldCaptionText(misfit.part, misfit.field) + u' ' +
         misfit.value;
}

LimitWalk::LimitWalk(model::DataSet& set, MisfitHandler handler, WalkedLists lists)
    : set(set), handler_(std::move(handler)), lists_(lists) {}

bool LimitWalk::Walks(RecordPart list) const {
  // An empty selection means no restriction, so each list counts as chosen.
  return lists_.empty() || std::find(lists_.begin(), lists_.end(), list) != lists_.end();
}

// Returns whether the caller may repair the value. After one false answer the handler is not asked
// again and each later call returns false, so a walker must leave the value alone and return when
// it gets false.
bool LimitWalk::Misfit(RecordPart part, int32_t record, const char* field, const QString& value) {
  if (stopped_) return false;
  stopped_ = !handler_({part, record, field, value});
  return !stopped_;
}

model::SettingsDefaults& LimitWalk::Defaults() {
  // Built on first demand and kept for the rest of the walk, so a set without misfits need not pay
  // for it.
  if (!defaults_) defaults_ = model::MakeSettingsDefaults();
  return *defaults_;
}

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsHexDigit(QChar c) {
  const char16_t u = c.unicode();
  return (u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'F') || (u >= u'a' && u <= u'f');
}

// The bytes from n on: one 0 when there is room, then blanks, as the
// initialisers leave a text.
void EndTextAt(char* field, size_t width, size_t n) {
  // A text that fills the field has no room for a 0 byte and stays without one.
  if (n >= width) return;
  field[n] = '\0';
  std::fill(field + n + 1, field + width, ' ');
}

}  // namespace

// Checks the first `count` characters of a code for decimal digits; a negative count means the
// whole text. Without `pad` a short text is accepted as it is. With `pad`, "12" and a count of 3
// fits, because the one missing digit is allowed for, but a count of 4 is reported and gives
// "1200".
bool LimitWalk::DigitCode(char* code, size_t width, int count, bool pad, RecordPart part,
                          int32_t record, const char* field) {
  const QByteArrayView text = FieldBytes(code, static_cast<qsizetype>(width));
  const auto length = static_cast<int>(text.size());
  if (count < 0) count = length;
  count = std::min(count, static_cast<int>(width));
  // A padded code gets one "0" when it is shorter than its count.
  const int needed = pad ? count : std::min(count, length);
  const int present = std::min(needed, length);
  const bool digits = std::all_of(text.begin(), text.begin() + present, IsDigit);
  if (digits && length + (pad && length < count ? 1 : 0) >= needed) return true;
  if (!Misfit(part, record, field, QString::fromLatin1(text))) return false;
  // Good digits keep their place; only other characters and places beyond the text become "0", so
  // "1A3" turns into "103".
  for (int k = 0; k < needed; ++k)
    if (k >= length || !IsDigit(code[k])) code[k] = '0';
  // The code has grown over its old end, so a new end must be set behind it.
  if (needed > length) EndTextAt(code, width, static_cast<size_t>(needed));
  return true;
}

bool LimitWalk::DigitsOnly(const char* code, size_t width) {
  const QByteArrayView text = FieldBytes(code, static_cast<qsizetype>(width));
  // An empty code passes, since it has no character that could fail.
  return std::all_of(text.begin(), text.end(), IsDigit);
}

QString LimitWalk::CodeText(const char* code, size_t width) {
  return QString::fromLatin1(FieldBytes(code, static_cast<qsizetype>(width)));
}

bool LimitWalk::ByteValue(int16_t& value, int16_t fallback, RecordPart part, int32_t record,
                          const char* field) {
  if (value >= 0 && value <= 255) return true;
  if (!Misfit(part, record, field, QString::number(value))) return false;
  // The fallback is stored without a test, so the caller must pass one from 0 to 255.
  value = fallback;
  return true;
}

namespace {

QString Number(int64_t v) { return QString::number(v); }
QString Real(double v) { return QString::number(v, 'g', 10); }

// A frequency in MHz as `bytes` bytes of packed decimal digits in units of 1 / scale MHz.
bool PackedFrequencyFits(double mhz, double scale, int bytes) {
  // With a scale of 100000 and 4 bytes, 145.5 MHz becomes 14550000 and fits. The highest value is
  // 999.99999 MHz, and negative ones have no packed form.
  return PackedDecimal(platform::RoundHalfEven(mhz * scale), bytes).has_value();
}

bool CodeFits(int64_t code) { return PackedDecimal(code, 4).has_value(); }

// An int16_t field one image byte holds; the record of its default is
// `defaultOf()`, which is asked only when the value does not fit.
template <typename Record, typename DefaultOf>
bool ByteField(LimitWalk& w, Record& record, int16_t Record::*field, DefaultOf defaultOf,
               RecordPart part, int32_t number, const char* name) {
  if (record.*field >= 0 && record.*field <= 255) return true;
  const int16_t d = defaultOf().*field;
  // A default may itself be too large for a byte or negative; 0 takes its place then.
  return w.ByteValue(record.*field, d >= 0 && d <= 255 ? d : int16_t{0}, part, number, name);
}

// A text that the image holds in single bytes: a character it cannot hold
// becomes "?". Only the first `area` characters are written.
template <size_t N>
bool SingleByteText(LimitWalk& w, char (&field)[N], int area, RecordPart part, int32_t record,
                    const char* name) {
  const std::span<const char> bytes = TrimmedField(field);
  // Bytes below 0x80 are one character each, so a text made only of them needs no conversion and
  // no closer look.
  if (std::all_of(bytes.begin(), bytes.end(),
                  [](char c) { return static_cast<uint8_t>(c) < 0x80; }))
    return true;
  QString text = platform::FromAnsi(bytes.data(), static_cast<qsizetype>(bytes.size()));
  bool fits = true;
  // Characters from `area` on are not written, so one that does not fit there is no misfit.
  for (qsizetype i = 0; i < std::min<qsizetype>(area, text.size()); ++i)
    fits = fits && platform::IsSingleByteText(QStringView(text).mid(i, 1));
  if (fits) return true;
  if (!w.Misfit(part, record, name, text)) return false;
  for (qsizetype i = 0; i < std::min<qsizetype>(area, text.size()); ++i)
    if (!platform::IsSingleByteText(QStringView(text).mid(i, 1))) text[i] = u'?';
  // Each "?" takes one byte where a wider character may have stood, so the text can be shorter
  // than before and its end is set anew.
  const QByteArray fitted = platform::ToAnsi(text);
  const size_t n = std::min(static_cast<size_t>(fitted.size()), N);
  std::memcpy(field, fitted.constData(), n);
  EndTextAt(field, N, n);
  return true;
}

// --- Channels ------------------------------------------------------------

class ChannelWalk {
 public:
  // A list's channel takes the channel template's values, as a new channel would.
  explicit ChannelWalk(LimitWalk& w) : w_(w), defaults_(model::ChannelTemplate()) {}
  // A walk of a record that is no list's: a receive frequency that cannot
  // be held takes the default's, as every other value does.
  ChannelWalk(LimitWalk& w, const model::CHData& defaults)
      : w_(w), defaults_(defaults), keepInUse_(true) {}

  void RunOne(model::CHData& ch) {
    // The steps run until one returns false. A misfit found here carries record number 1, whatever
    // channel the caller holds.
    for (const ChannelStep& s : Seams().ChannelLayout())
      if (!Step(ch, 1, s)) break;
  }

  void Run() {
    if (!w_.Walks(model::kPartChannels)) return;
    const std::span<const ChannelStep> layout = Seams().ChannelLayout();
    for (int32_t n = 0; n < kChannelRecordCount && !w_.Stopped(); ++n) {
      model::CHData& ch = w_.set.Channels[n];
      // The rows of unused channels are skipped, so values in them are neither reported nor
      // changed.
      if (ch.Valid <= 0) continue;
      for (const ChannelStep& s : layout)
        if (!Step(ch, n + 1, s)) break;
    }
  }

 private:
  // A field of a packed byte may use the bits up to the next field's, or to
  // the byte's end: a wider value would change another field. Nor may it use
  // more bits than a read gives back.
  static bool BitsHold(const ChannelStep& s, int i, int32_t v) {
    // With this field at bit 4 and the next at bit 6, two bits are left and 0 to 3 fits. The
    // fields of a step must therefore stand in order of rising shift.
    const int end = i + 1 < s.fieldCount ? s.fields[i + 1].shift : 8;
    return v >= 0 && v < (1 << std::min<int>(end - s.fields[i].shift, s.fields[i].bits));
  }

  // False when the walk stopped or the record is no longer in use.
  bool Step(model::CHData& ch, int32_t number, const ChannelStep& s) {
    switch (s.step) {
      case Step::kFrequency: {
        const double mhz = FrequencyMember(ch, s.member);
        if (PackedFrequencyFits(mhz, 100000, 4)) return true;
        if (!w_.Misfit(model::kPartChannels, number, s.name, Real(mhz))) return false;
        // The receive frequency is the channel itself.
        if (s.member == offsetof(model::CHData, RX_Fre) && !keepInUse_) {
          // The channel goes out of use, and the false result skips its remaining steps; the walk
          // itself goes on with the next channel.
          ch.Valid = 0;
          return false;
        }
        const double d = FrequencyMember(defaults_, s.member);
        SetFrequencyMember(ch, s.member, PackedFrequencyFits(d, 100000, 4) ? d : 0.0);
        return true;
      }
      case Step::kPacked:
        for (int i = 0; i < s.fieldCount; ++i) {
          const BitField& f = s.fields[i];
          const int32_t v = ChannelFieldValue(ch, f);
          // Each field of the byte is judged by itself, so one byte can give several reports.
          if (BitsHold(s, i, v)) continue;
          if (!w_.Misfit(model::kPartChannels, number, f.name, Number(v))) return false;
          const int32_t d = ChannelFieldValue(defaults_, f);
          SetChannelFieldValue(ch, f, BitsHold(s, i, d) ? d : 0);
        }
        return true;
      case Step::kWord: {
        const BitField f = I16(s.member, s.name);
        const int32_t v = ChannelFieldValue(ch, f);
        // Only the sign is tested, because a non-negative 16-bit value fits the word.
        if (v >= 0) return true;
        if (!w_.Misfit(model::kPartChannels, number, s.name, Number(v))) return false;
        SetChannelFieldValue(ch, f, std::max(ChannelFieldValue(defaults_, f), 0));
        return true;
      }
      // Entry number 256 is stored as 255, the highest byte, so 257 is the first that fails.
      case Step::kDecodeGroup:
        // Written as the entry's number - 1 in one byte.
        if (ch.R2ToneDecGroup <= 256) return true;
        if (!w_.Misfit(model::kPartChannels, number, s.name, Number(ch.R2ToneDecGroup)))
          return false;
        ch.R2ToneDecGroup = defaults_.R2ToneDecGroup <= 256 ? defaults_.R2ToneDecGroup : 0;
        return true;
      // These steps have no limit checked here and let the channel go on to its next step.
      case Step::kCallId:
      case Step::kRxGroup:
      case Step::kName:
        return true;
    }
    return true;
  }

  LimitWalk& w_;
  model::CHData defaults_{};
  bool keepInUse_ = false;
};

// --- Lists ---------------------------------------------------------------

void WalkRadioIds(LimitWalk& w) {
  if (!w.Walks(model::kPartRadioIds)) return;
  auto& ids = w.set.RadioIds;
  for (int32_t i = 0; i < kRadioIdCount; ++i) {
    model::PCData& id = ids[i];
    if (id.Valid <= 0) continue;
    if (!CodeFits(id.Code)) {
      if (!w.Misfit(model::kPartRadioIds, i + 1, "Code", Number(id.Code))) return;
      // The ID is what the entry consists of, so there is no substitute for it: the entry goes out
      // of use, and its CC needs no check any more.
      id.Valid = 0;
      continue;
    }
    if (!w.ByteValue(id.CC, 0, model::kPartRadioIds, i + 1, "CC")) return;
  }
}

// Removes member m of a member list, closing the gap.
template <typename Members>
void RemoveMember(Members& members, int16_t& count, int m) {
  std::copy(members.begin() + m + 1, members.begin() + count, members.begin() + m);
  members[static_cast<size_t>(--count)] = -1;
}

// Must pass before a walker uses the count as a loop bound, since a count above the capacity would
// lead past the member array. A negative count becomes 0, one too high becomes the capacity.
template <typename Count>
bool MemberCount(LimitWalk& w, Count& count, int capacity, RecordPart part, int32_t record) {
  if (count >= 0 && count <= capacity) return true;
  if (!w.Misfit(part, record, "CHs", Number(count))) return false;
  count = static_cast<Count>(std::clamp<int>(count, 0, capacity));
  return true;
}

bool IsMemoryChannel(int32_t c) { return c >= 0 && c < kChannelCount; }

void WalkZones(LimitWalk& w) {
  if (!w.Walks(model::kPartZones)) return;
  for (int32_t i = 0; i < kZoneCount && !w.Stopped(); ++i) {
    model::ZoneData& zone = w.set.Zones[i];
    if (zone.Valid <= 0) continue;
    if (!MemberCount(w, zone.CHs, model::kZoneMemberCount, model::kPartZones, i + 1)) return;
    // Members are memory channels; a VFO or any other index leaves the zone.
    for (int m = 0; m < zone.CHs;) {
      const int16_t c = zone.CH_Index[static_cast<size_t>(m)];
      if (IsMemoryChannel(c)) {
        ++m;
        continue;
      }
      if (!w.Misfit(model::kPartZones, i + 1, "CH_Index", Number(c))) return;
      // m stays where it is, because the next member has just moved into this place and still has
      // to be checked.
      RemoveMember(zone.CH_Index, zone.CHs, m);
    }
  }
}

void WalkScanLists(LimitWalk& w) {
  if (!w.Walks(model::kPartScanLists)) return;
  for (int32_t k = 0; k < kScanListCount && !w.Stopped(); ++k) {
    model::ScanData& list = w.set.ScanLists[k];
    if (list.Valid <= 0) continue;
    if (!MemberCount(w, list.CHs, model::kScanMemberCount, model::kPartScanLists, k + 1)) return;
    // A member is a memory channel of a zone the image's byte can name; as the
    // model's own upkeep does for a member in no zone, any other leaves the list.
    for (int m = 0; m < list.CHs;) {
      const auto at = static_cast<size_t>(m);
      const int16_t c = list.CH_Index[at];
      const int16_t z = list.Zone_Index[at];
      // The channel is judged first: if it is bad, the report names CH_Index even when the zone is
      // bad too, so a member is reported once.
      const bool channel = IsMemoryChannel(c);
      if (channel && z >= 0 && z <= 255) {
        ++m;
        continue;
      }
      if (!w.Misfit(model::kPartScanLists, k + 1, channel ? "Zone_Index" : "CH_Index",
                    Number(channel ? z : c)))
        return;
      // Both arrays must lose the same place and start from the same count. The copy takes the
      // first decrement, so that CHs goes down by one and not by two.
      int16_t count = list.CHs;
      RemoveMember(list.Zone_Index, count, m);
      RemoveMember(list.CH_Index, list.CHs, m);
    }
  }
}

void WalkAddressBook(LimitWalk& w) {
  if (!w.Walks(model::kPartAddressBook)) return;
  for (int32_t i = 0; i < kAddressBookCount; ++i) {
    model::CBData& e = w.set.AddressBook[i];
    if (e.Valid <= 0) continue;
    // Num counts the characters of the number that go to the radio, two
    // decimal digits a byte; an empty number with Num 0 is an entry too.
    const QString number = platform::FixedText(e.CallID);
    if (e.Num < 0 || e.Num > number.size()) {
      if (!w.Misfit(model::kPartAddressBook, i + 1, "Num", Number(e.Num))) return;
      // Num is brought into range before it cuts the number below, so the digit test looks at just
      // the characters that count.
      e.Num = static_cast<int16_t>(std::clamp<qsizetype>(e.Num, 0, number.size()));
    }
    const QString digits = number.left(e.Num);
    if (std::all_of(digits.begin(), digits.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
      continue;
    if (!w.Misfit(model::kPartAddressBook, i + 1, "CallID", digits)) return;
    // A character that is no decimal digit has no place in the packed number, so the entry goes
    // out of use and the number stays as typed.
    e.Valid = 0;
  }
}

void WalkPresetMessages(LimitWalk& w) {
  if (!w.Walks(model::kPartPresetMessages)) return;
  auto& messages = w.set.PresetSms();
  // Both values of a message have 0 as their substitute, so a misfit does not take the message out
  // of use.
  for (int32_t n = 0; n < kPresetMessageCount; ++n) {
    model::PreSMSData& m = messages[n];
    if (m.Valid < 1) continue;
    if (!w.ByteValue(m.MsgState, 0, model::kPartPresetMessages, n + 1, "MsgState")) return;
    if (CodeFits(m.MsgCode)) continue;
    if (!w.Misfit(model::kPartPresetMessages, n + 1, "MsgCode", Number(m.MsgCode))) return;
    m.MsgCode = 0;
  }
}

void WalkFmChannels(LimitWalk& w) {
  if (!w.Walks(model::kPartFmChannels)) return;
  // The FM channels, then the FM VFO.
  for (int32_t r = 0; r <= kFmChannelCount; ++r) {
    // The last pass, r = kFmChannelCount, takes the VFO, which is reported under the number
    // kFmChannelCount + 1.
    model::FMData& f = w.set.FmChannels[static_cast<size_t>(r)];
    // Six decimal digits in 10 kHz units; the frequency is the channel itself.
    if (f.Valid < 1 || PackedFrequencyFits(f.RxFre, 100, 3)) continue;
    if (!w.Misfit(model::kPartFmChannels, r + 1, "RxFre", Real(f.RxFre))) return;
    f.Valid = 0;
  }
}

// --- Settings ------------------------------------------------------------

RecordPart PartOf(Rec rec) {
  switch (rec) {
    case Rec::Dtmf:
      return model::kPartDtmf;
    case Rec::Aprs:
      return model::kPartAprs;
    case Rec::AutoRepFreq:
      return model::kPartAutoRepRange;
    case Rec::Tone5:
      return model::kPartTone5;
    case Rec::Tone2:
      return model::kPartTone2;
    // The option record and the power-on record both end up here and are reported as options.
    default:
      return model::kPartOptions;
  }
}

// Gives the start of each record in a table indexed by Rec. The same template serves the data set
// and the defaults, so that a row finds its field at the same place in both.
template <typename Settings, typename Set>
RecordBases SettingsBases(Settings& header, Set& records) {
  RecordBases bases{};
  bases[static_cast<size_t>(Rec::Option)] = RecordBase(header.Option);
  bases[static_cast<size_t>(Rec::Dtmf)] = RecordBase(header.DTMF);
  bases[static_cast<size_t>(Rec::Tone5)] = RecordBase(header.Tone5);
  bases[static_cast<size_t>(Rec::Tone2)] = RecordBase(header.Tone2);
  bases[static_cast<size_t>(Rec::PowerOn)] = RecordBase(records.powerOn);
  bases[static_cast<size_t>(Rec::Aprs)] = RecordBase(records.aprs);
  bases[static_cast<size_t>(Rec::AutoRepFreq)] = RecordBase(records.autoRepFreq);
  return bases;
}

// The records of a data set under the names of the defaults.
struct SetRecords {
  model::PowerOnChannel& powerOn;
  model::APRSData& aprs;
  std::array<double, 4>& autoRepFreq;
};

bool WalkRows(LimitWalk& w, std::span<const Row> rows) {
  SetRecords records{w.set.PowerOn, w.set.APRS, w.set.AutoRepFreq};
  const RecordBases bases = SettingsBases(w.set.Header, records);
  for (size_t i = 0; i < rows.size(); ++i) {
    // A row is judged together with its index in the whole list of rows, so the full span must be
    // passed and not a single row.
    if (RowKeeps(rows, i, bases)) continue;
    const Row& row = rows[i];
    if (!w.Misfit(PartOf(row.field.rec), 0, row.field.name, RowValueText(row, bases))) return false;
    // The defaults are taken only now: making them runs the initialisers.
    model::SettingsDefaults& d = w.Defaults();
    // The row takes its value from the same field of the defaults. Record number 0 above marks
    // these as settings without a row number.
    FitRow(rows, i, bases, SettingsBases(d.header, d));
  }
  return true;
}

bool WalkToneTips(LimitWalk& w) {
  constexpr int32_t kMaxFreq = 65535;
  // Whole units drop the rest: 655359 ms gives 65535, while 655360 ms would need 65536.
  constexpr int32_t kMaxTime = 655359;  // 10 ms units in 16 bits
  model::ToneTipData& tips = w.set.ToneTip;
  for (auto* group : {&tips.S, &tips.E, &tips.O}) {
    for (size_t j = 0; j < group->size(); ++j) {
      model::ToneTipEntry& e = (*group)[j];
      // Most entries should end here, before the defaults are asked for and have to be built.
      if (e.Freq >= 0 && e.Freq <= kMaxFreq && e.Time >= 0 && e.Time <= kMaxTime) continue;
      const model::ToneTipData& d = w.Defaults().toneTip;
      // The group's address tells which of the three it is, so that the default comes from the
      // same group and the same place in it.
      const model::ToneTipEntry& de = (group == &tips.S ? d.S : group == &tips.E ? d.E : d.O)[j];
      // Frequency and time are reported and repaired separately, so a good time survives a bad
      // frequency. A default out of range is replaced by 0.
      if (e.Freq < 0 || e.Freq > kMaxFreq) {
        if (!w.Misfit(model::kPartPromptTones, 0, "Freq", Number(e.Freq))) return false;
        e.Freq = de.Freq >= 0 && de.Freq <= kMaxFreq ? de.Freq : 0;
      }
      if (e.Time < 0 || e.Time > kMaxTime) {
        if (!w.Misfit(model::kPartPromptTones, 0, "Time", Number(e.Time))) return false;
        e.Time = de.Time >= 0 && de.Time <= kMaxTime ? de.Time : 0;
      }
    }
  }
  return true;
}

bool WalkOption(LimitWalk& w) {
  // True means "go on", so settings that are not chosen do not end the walk.
  if (!w.WalksSettings()) return true;
  model::OptionData& o = w.set.Header.Option;
  constexpr int kGpsTextBytes = 33;
  // The chain ends at the first false, so its order is also the order in which misfits are
  // reported.
  return WalkRows(w, Seams().OptionRows()) && WalkToneTips(w) &&
         SingleByteText(w, o.Start_Char, 16, model::kPartOptions, 0, "Start_Char") &&
         SingleByteText(w, o.Start_Char2, 16, model::kPartOptions, 0, "Start_Char2") &&
         SingleByteText(w, o.Password_Char, 8, model::kPartOptions, 0, "Password_Char") &&
         SingleByteText(w, w.set.GpsExampleText, kGpsTextBytes, model::kPartOptions, 0,
                        "GpsExampleText") &&
         WalkRows(w, AprsRows());
}

// A code of hexadecimal digits, held in stored form: its count stops before
// the first character of the first `count` that is none, lower-case a to f
// are their capitals, and the text ends where the count stops, so that code
// and count agree. Characters beyond the text are the repeat digit the writer
// pads with.
template <typename Count, size_t N>
bool HexCode(LimitWalk& w, char (&tones)[N], Count& count, int limit, RecordPart part,
             int32_t record, const char* name) {
  const std::span<const char> text = TrimmedField(tones);
  const int size = static_cast<int>(text.size());
  // Only characters that are counted, within the limit and present in the text are tested for
  // being digits.
  const int checked = std::min<int>({count, limit, size});
  const int digits = LeadingHexDigits(QByteArrayView(text.data(), checked));
  // A character that is no digit ends the text there; otherwise the text keeps as many characters
  // as the count covers.
  const int kept = digits < checked ? digits : std::min<int>(count, size);
  const bool lower =
      std::any_of(text.begin(), text.begin() + kept, [](char c) { return c >= 'a' && c <= 'f'; });
  // Nothing to do when the tested characters are digits, none is lower-case and no text stands
  // behind the count.
  if (digits >= checked && !lower && kept >= size) return true;
  if (!w.Misfit(part, record, name, QString::fromLatin1(text.data(), size))) return false;
  // The trimmed text need not begin at the field's first byte, so the cut is counted from where it
  // does begin.
  const auto start = static_cast<size_t>(text.data() - tones);
  for (size_t i = start; i < N; ++i) {
    char& c = tones[i];
    if (i >= start + static_cast<size_t>(kept))
      c = 0;
    else if (c >= 'a' && c <= 'f')
      c = static_cast<char>(c - 'a' + 'A');
  }
  // The count changes only if a character was no digit; a count that is longer than the text stays
  // as it is.
  if (digits < checked) count = static_cast<Count>(digits);
  return true;
}

// The start and end entries of the settings pass withName = false, so their names are not looked
// at.
bool WalkTone5Entry(LimitWalk& w, model::Tone5Entry& e, bool withName, int32_t record) {
  constexpr int kEncodeMaxDigits = 40;
  constexpr int kNameBytes = 7;
  return HexCode(w, e.Tones, e.ToneCount, kEncodeMaxDigits, model::kPartTone5, record, "Tones") &&
         (!withName ||
          SingleByteText(w, e.ToneShow, kNameBytes, model::kPartTone5, record, "ToneShow"));
}

bool WalkTone5Settings(LimitWalk& w) {
  model::Tone5Data& t = w.set.Header.Tone5;
  if (!WalkRows(w, Tone5Rows())) return false;
  for (size_t d = 0; d < t.DefineTS.size(); ++d) {
    // Only negative values are misfits; they take the default, or 0 if the default is negative
    // too.
    if (t.DefineTS[d] >= 0) continue;
    if (!w.Misfit(model::kPartTone5, 0, "DefineTS", Number(t.DefineTS[d]))) return false;
    t.DefineTS[d] = std::max<int16_t>(w.Defaults().header.Tone5.DefineTS[d], 0);
  }
  if (!WalkTone5Entry(w, t.InfoStart, false, 0) || !WalkTone5Entry(w, t.InfoEnd, false, 0))
    return false;
  constexpr int kDecodeMaxDigits = 13;
  constexpr int kNameBytes = 7;
  for (size_t k = 0; k < t.InfoCode.size(); ++k) {
    model::Tone5InfoCode& code = t.InfoCode[k];
    // These codes allow 13 digits where the encode entries allow 40, and they are reported without
    // a record number.
    if (!HexCode(w, code.Tones, code.ToneCount, kDecodeMaxDigits, model::kPartTone5, 0, "Tones") ||
        !SingleByteText(w, code.ToneShow, kNameBytes, model::kPartTone5, 0, "ToneShow"))
      return false;
  }
  return true;
}

// The settings and the encode list are chosen separately, so either can be walked without the
// other.
bool WalkTone5(LimitWalk& w) {
  if (w.WalksSettings() && !WalkTone5Settings(w)) return false;
  if (!w.Walks(model::kPartTone5)) return true;
  model::Tone5Data& t = w.set.Header.Tone5;
  for (size_t n = 0; n < t.Info.size(); ++n) {
    model::Tone5Entry& e = t.Info[n];
    const auto record = static_cast<int32_t>(n + 1);
    // A negative mark is reported and set to 0 first; the entry then counts as unused and its code
    // is not checked.
    if (e.Valid < 0) {
      if (!w.Misfit(model::kPartTone5, record, "Valid", Number(e.Valid))) return false;
      e.Valid = 0;
    }
    if (e.Valid > 0 && !WalkTone5Entry(w, e, true, record)) return false;
  }
  return true;
}

bool TenthsHzFit(double hz) {
  // Infinity and NaN must be refused before the rounding, as they have no integer value.
  if (!std::isfinite(hz)) return false;
  const int64_t tenths = platform::RoundHalfEven(hz * 10.0);
  // The range is 0 to 6553.5 Hz; 1000 Hz is held as 10000.
  return tenths >= 0 && tenths <= 65535;
}

// An entry of the 2-tone encode or decode list: its two tones are the code, so
// an entry whose tones the image cannot hold is not in use.
template <typename Entry>
bool WalkTone2Entry(LimitWalk& w, Entry& e, int nameBytes, RecordPart part, int32_t record) {
  if (e.Valid < 0) {
    if (!w.Misfit(part, record, "Valid", Number(e.Valid))) return false;
    e.Valid = 0;
  }
  if (e.Valid <= 0) return true;
  for (const auto& [tone, name] :
       {std::pair{e.FirstTone, "FirstTone"}, std::pair{e.SecondTone, "SecondTone"}}) {
    if (TenthsHzFit(tone)) continue;
    if (!w.Misfit(part, record, name, Real(tone))) return false;
    // One bad tone is enough, so a bad second tone is not reported as well. True lets the walk go
    // on with the next entry.
    e.Valid = 0;
    return true;
  }
  return SingleByteText(w, e.ToneShow, nameBytes, part, record, "ToneShow");
}

// Settings, encode entries and decode entries are three separate choices, and each loop asks for
// its own list.
bool WalkTone2(LimitWalk& w) {
  if (w.WalksSettings() && !WalkRows(w, Tone2Rows())) return false;
  constexpr int kEncodeNameBytes = 8;
  constexpr int kDecodeNameBytes = 17;
  auto& inf = w.set.Header.Tone2.Inf;
  for (int32_t e = 0; e < kTone2EncodeCount && w.Walks(model::kPartTone2); ++e)
    if (!WalkTone2Entry(w, inf[static_cast<size_t>(e)], kEncodeNameBytes, model::kPartTone2, e + 1))
      return false;
  for (int32_t s = 0; s < kTone2DecodeCount && w.Walks(model::kPartTone2Decodes); ++s)
    if (!WalkTone2Entry(w, w.set.Tone2Decode[static_cast<size_t>(s)], kDecodeNameBytes,
                        model::kPartTone2Decodes, s + 1))
      return false;
  return true;
}

// A DTMF code: its Length characters, each a digit of its stored form (0 to 9,
// A to F). A code that holds "*", "#" or a lower-case digit takes its stored
// form, and its count ends before its first character that is no digit even so.
bool WalkDtmfCode(LimitWalk& w, model::DTMFCodeEntry& code, int32_t record, const char* name) {
  constexpr int kCodeBytes = 16;
  // The code array holds 16 characters, so a count outside 0 to 16 must not reach the loops.
  const int length = std::clamp<int>(code.Length, 0, kCodeBytes);
  const auto isStored = [](char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'); };
  if (std::all_of(code.Code, code.Code + length, isStored)) return true;
  if (!w.Misfit(model::kPartDtmf, record, name, platform::FixedText(code.Code))) return false;
  // "1*#" with Length 3 becomes "1EF" and keeps its length; "12-4" with Length 4 gets Length 2.
  code.Length = static_cast<int16_t>(DtmfStoredForm(code.Code, kCodeBytes, length));
  return true;
}

bool WalkDtmf(LimitWalk& w) {
  model::DTMFData& d = w.set.Header.DTMF;
  // The ID and the four special codes belong to the settings and carry record number 0; the memory
  // codes below are a list, numbered from 1.
  if (w.WalksSettings() &&
      (!WalkRows(w, DtmfRows()) ||
       !w.WholeDigitCode(
           d.ID, [&w] { return w.Defaults().header.DTMF.ID; }, model::kPartDtmf, 0, "ID") ||
       !WalkDtmfCode(w, d.EncStart, 0, "EncStart") || !WalkDtmfCode(w, d.EncEnd, 0, "EncEnd") ||
       !WalkDtmfCode(w, d.Kill, 0, "Kill") || !WalkDtmfCode(w, d.Stun, 0, "Stun")))
    return false;
  if (!w.Walks(model::kPartDtmf)) return true;
  for (int i = 0; i < kDtmfMemoryCodeCount; ++i)
    if (!WalkDtmfCode(w, d.EncInfo[static_cast<size_t>(i)], i + 1, "EncInfo")) return false;
  return true;
}

bool WalkAlarm(LimitWalk& w) {
  if (!w.WalksSettings()) return true;
  model::AlertData& alert = w.set.Header.Alert;
  // Passed on as a function, so that the defaults are made only if a field turns out not to fit.
  const auto defaults = [&w]() -> const model::AlertData& { return w.Defaults().header.Alert; };
  for (const AlarmField& b : AlarmBytes())
    if (!ByteField(w, alert, b.field, defaults, model::kPartAlarm, 0, b.name)) return false;
  for (const AlarmField& c : AlarmChannels()) {
    // Unlike the byte fields above, these are refused only when negative.
    if (alert.*c.field >= 0) continue;
    if (!w.Misfit(model::kPartAlarm, 0, c.name, Number(alert.*c.field))) return false;
    alert.*c.field = std::max<int16_t>(w.Defaults().header.Alert.*c.field, 0);
  }
  model::ContactData& call = w.set.Header.Alert.AlarmCall;
  if (!w.ByteValue(call.Call_Type, 0, model::kPartAlarm, 0, "Call_Type")) return false;
  // The call's ID has to fit 8 decimal digits. Here a bad one is replaced, by the default or by 0,
  // and the call itself stays.
  if (CodeFits(call.Code)) return true;
  if (!w.Misfit(model::kPartAlarm, 0, "Code", Number(call.Code))) return false;
  const int32_t d = w.Defaults().header.Alert.AlarmCall.Code;
  call.Code = CodeFits(d) ? d : 0;
  return true;
}

bool WalkOneKeys(LimitWalk& w) {
  model::OneKeyData& keys = w.set.Header.OneKey;
  const auto d = [&w]() -> const model::OneKeyData& { return w.Defaults().header.OneKey; };
  // The quick calls go with the settings, while the one-touch keys below are a list that can be
  // chosen alone.
  for (size_t i = 0; i < keys.Q_Call.size() && w.WalksSettings(); ++i) {
    const auto quickCall = [&d, i]() -> const model::QuickCallEntry& { return d().Q_Call[i]; };
    if (!ByteField(w, keys.Q_Call[i], &model::QuickCallEntry::Kind, quickCall, model::kPartOneTouch,
                   0, "Q_Call.Kind"))
      return false;
  }
  for (size_t i = 0; i < keys.OneKeys.size() && w.Walks(model::kPartOneTouch); ++i) {
    const auto record = static_cast<int32_t>(i + 1);
    const auto key = [&d, i]() -> const model::OneKeyEntry& { return d().OneKeys[i]; };
    if (!ByteField(w, keys.OneKeys[i], &model::OneKeyEntry::Kind, key, model::kPartOneTouch, record,
                   "Kind") ||
        !ByteField(w, keys.OneKeys[i], &model::OneKeyEntry::MenuType, key, model::kPartOneTouch,
                   record, "MenuType"))
      return false;
  }
  return true;
}

void WalkEncryptionKeys(LimitWalk& w) {
  if (!w.Walks(model::kPartEncryptionKeys)) return;
  // An empty key holds 0xFFFF in both words.
  constexpr int32_t kEmpty = 0xFFFF;
  for (int32_t n = 0; n < kEncryptionKeyCount; ++n) {
    model::EMGCodeData& key = w.set.EncryptionKeys[static_cast<size_t>(n)];
    // These are the tests by which SetCommDataByEMG_Code fails, so a key that would stop the
    // writer is found here first.
    if (key.Code_N < 0) {
      if (!w.Misfit(model::kPartEncryptionKeys, n + 1, "Code_N", Number(key.Code_N))) return;
      key.Code_N = kEmpty;
    }
    // The masked form is tested, since that is what the image takes, but the report shows the
    // value as the data set holds it.
    if (model::MaskKeySeed(key.Code_E) < 0) {
      if (!w.Misfit(model::kPartEncryptionKeys, n + 1, "Code_E", Number(key.Code_E))) return;
      key.Code_E = kEmpty;
    }
  }
}

void WalkAutoRepOffsets(LimitWalk& w) {
  if (!w.Walks(model::kPartAutoRepOffsets)) return;
  for (int32_t n = 0; n < kAutoRepOffsetCount; ++n) {
    double& f = w.set.AutoRepFreqs[static_cast<size_t>(n)];
    // Rounds and compares as the offset writer does, so both agree on which offsets fit; 0
    // replaces one that does not.
    const int64_t units = platform::RoundHalfEven(f * 100000);
    if (units >= 0 && units <= UINT32_MAX) continue;
    if (!w.Misfit(model::kPartAutoRepOffsets, n + 1, "AutoRepFreqs", Real(f))) return;
    f = 0;
  }
}

// A contact list: the ID is the contact itself.
void WalkContacts(LimitWalk& w, std::span<model::ContactData> list, RecordPart part) {
  if (!w.Walks(part)) return;
  constexpr int kMaxFriendMark = 15;
  for (size_t i = 0; i < list.size() && !w.Stopped(); ++i) {
    model::ContactData& c = list[i];
    if (c.Valid < 1) continue;
    const auto record = static_cast<int32_t>(i + 1);
    // An ID must lie between 0 and 99999999. The entry goes out of use otherwise, and the skip
    // leaves its other fields unchecked.
    if (!CodeFits(c.Code)) {
      if (!w.Misfit(part, record, "Code", Number(c.Code))) return;
      c.Valid = 0;
      continue;
    }
    if (!w.ByteValue(c.Call_Type, 0, part, record, "Call_Type")) return;
    // Only the DMR ID list has this limit: a mark of 15 stays and 16 becomes 0.
    if (part != model::kPartDmrIds || c.MyFriend <= kMaxFriendMark) continue;
    if (!w.Misfit(part, record, "MyFriend", Number(c.MyFriend))) return;
    c.MyFriend = 0;
  }
}

// Which of the two halves of a write to walk; left at its defaults it takes both.
struct WalkScope {
  bool otherData = true;
  bool dmrIdList = true;
};

// Runs the walkers in a fixed order, which decides what counts as the first misfit. Those without
// a result show a stop only through Stopped(), so it has to be asked after them; the others return
// false. The result is true when the walk reached its end, even if values were repaired on the
// way.
bool Walk(model::DataSet& set, const MisfitHandler& handler, WalkScope scope,
          WalkedLists lists = {}) {
  LimitWalk w(set, handler, lists);
  if (scope.otherData) {
    ChannelWalk(w).Run();
    if (!w.Stopped()) WalkRadioIds(w);
    if (!w.Stopped()) WalkZones(w);
    if (!w.Stopped()) WalkAddressBook(w);
    if (!w.Stopped()) WalkPresetMessages(w);
    if (!w.Stopped()) WalkFmChannels(w);
    if (w.Stopped() || !WalkOption(w) || !WalkTone5(w) || !WalkTone2(w) || !WalkDtmf(w))
      return false;
    // The edition's own checks come in here through the seam and have no result, so the stop is
    // asked for next.
    Seams().WalkEditionLimits(w);
    if (w.Stopped()) return false;
    WalkScanLists(w);
    if (w.Stopped() || !WalkAlarm(w) || !WalkOneKeys(w)) return false;
    WalkEncryptionKeys(w);
    if (!w.Stopped()) WalkAutoRepOffsets(w);
    if (!w.Stopped()) WalkContacts(w, w.set.Contacts, model::kPartContacts);
  }
  if (scope.dmrIdList && !w.Stopped()) WalkContacts(w, w.set.RX_Contacts, model::kPartDmrIds);
  return !w.Stopped();
}

}  // namespace

// The result of DigitCode is not needed here, because Walk asks Stopped() straight after this
// call.
void WalkEditionLimitsEditionA(LimitWalk& walk) {
  // The own code: UncodeToneCount digits, of which the writer adds the last
  // when the code is one short.
  constexpr int kOwnIdBytes = 7;
  if (!walk.WalksSettings()) return;
  model::Tone5Data& t = walk.set.Header.Tone5;
  // At most 7 digits are checked, however high the count is; a negative count takes the whole
  // text.
  walk.DigitCode(t.UncodeTones2, std::min<int>(t.UncodeToneCount, kOwnIdBytes), true,
                 model::kPartTone5, 0, "UncodeTones2");
}

bool WalkImageLimits(model::DataSet& set, const MisfitHandler& handler) {
  // An empty scope and no list selection walk the whole set. The handler decides for each misfit
  // whether it is repaired.
  return Walk(set, handler, {});
}

// The inner handler answers true each time, so the walk does not stop early and the result can be
// dropped. `noted` may be empty; the values are then repaired without a report.
void FitImageLimits(model::DataSet& set, const std::function<void(const ImageMisfit&)>& noted) {
  Walk(set,
       [&noted](const ImageMisfit& m) {
         if (noted) noted(m);
         return true;
       },
       {});
}

void FitImageLimitsOf(model::DataSet& set, WalkedLists lists,
                      const std::function<void(const ImageMisfit&)>& noted) {
  // An empty selection would mean "all lists" further down, so it has to be caught here for
  // nothing to be walked.
  if (lists.empty()) return;
  Walk(
      set,
      [&noted](const ImageMisfit& m) {
        if (noted) noted(m);
        return true;
      },
      {}, lists);
}

// Counts the digits before the first character that is none: "12G4" gives 2, and an empty text
// gives 0.
int LeadingHexDigits(QByteArrayView text) {
  qsizetype n = 0;
  while (n < text.size() && IsHexDigit(QLatin1Char(text[n]))) ++n;
  return static_cast<int>(n);
}

// Changes the code in place and returns the new count. On a character with no stored form it
// stops: those before it are already converted, those from it on are left as they are.
int DtmfStoredForm(char* code, size_t width, int length) {
  const int n = std::clamp<int>(length, 0, static_cast<int>(width));
  for (int k = 0; k < n; ++k) {
    char& c = code[k];
    if (c == '*') {
      c = 'E';
    } else if (c == '#') {
      c = 'F';
    } else if (c >= 'a' && c <= 'f') {
      c = static_cast<char>(c - 'a' + 'A');
    } else if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'))) {
      return k;
    }
  }
  return n;
}

void FitChannelRecord(model::CHData& ch, const model::CHData& defaults,
                      const std::function<void(const ImageMisfit&)>& noted) {
  // The channel walk touches no list of the set it is given.
  LimitWalk walk(model::Working(), [&noted](const ImageMisfit& m) {
    if (noted) noted(m);
    return true;
  });
  // With defaults given, a receive frequency that does not fit is replaced too, so Valid is not
  // cleared here.
  ChannelWalk(walk, defaults).RunOne(ch);
}

std::optional<ImageMisfit> FirstImageMisfit() {
  std::optional<ImageMisfit> first;
  // Only what the write takes: the contacts go with the other data, the DMR
  // ID list with the digital contact list.
  Walk(model::Working(),
       [&first](const ImageMisfit& m) {
         first = m;
         // Answering false ends the walk before the value is repaired, so a misfit is found
         // without being changed.
         return false;
       },
       {IsOtherDataChosen(), IsDigitalContactListChosen()});
  // Empty when the walk found nothing in the chosen halves.
  return first;
}

}  // namespace image
