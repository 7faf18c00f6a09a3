#include "fuzz/file_layouts.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

namespace fuzz::layouts {

namespace {

// --- Reading the bytes -----------------------------------------------------------

// One field of a record: its key, form and width, the version above which the
// file holds it, and the value of a file that does not (nullptr: none to
// compare, the reader takes it from elsewhere).
struct Field {
  const char* key;
  Form form;
  uint8_t width = 1;
  uint8_t decimals = 0;
  int16_t above = 0;
  const char* absent = "0";
};

constexpr Field B(const char* key, int16_t above = 0, const char* absent = "0") {
  return {key, Form::B, 1, 0, above, absent};
}
constexpr Field I2(const char* key, int16_t above = 0, const char* absent = "0") {
  return {key, Form::I2, 2, 0, above, absent};
}
constexpr Field L(const char* key, uint8_t width, int16_t above = 0, const char* absent = "0") {
  return {key, Form::L, width, 0, above, absent};
}
constexpr Field S4(const char* key) { return {key, Form::S4, 4, 0, 0, "0"}; }
// A number of `width` bytes counting 10^-decimals.
constexpr Field Dec(const char* key, uint8_t width, uint8_t decimals) {
  return {key, Form::D, width, decimals, 0, "0"};
}
// A tone in Hz counting 0.1 Hz.
constexpr Field Hz(const char* key) { return Dec(key, 2, 1); }
// A frequency in MHz counting 10 Hz.
constexpr Field Mhz(const char* key, int16_t above = 0, const char* absent = nullptr) {
  return {key, Form::D, 4, 5, above, absent};
}
constexpr Field T(const char* key, uint8_t width) { return {key, Form::T, width, 0, 0, ""}; }
constexpr Field Z(const char* key, uint8_t width, int16_t above = 0) {
  return {key, Form::Z, width, 0, above, ""};
}

// The range of a number of the form that a reader takes, in the units it is
// stored in: an I2 whose high byte is 128 or more, and a number of four bytes
// beyond 2^31 - 1, fit no field and fail the file.
std::pair<int64_t, int64_t> FormRange(Form form, int width) {
  switch (form) {
    case Form::I2:
      return {0, 32767};
    case Form::S4:
      return {0, INT32_MAX};
    case Form::B:
    case Form::L:
    case Form::D:
      return {0, width >= 4 ? INT32_MAX : (int64_t{1} << (8 * width)) - 1};
    case Form::T:
    case Form::Z:
      return {0, width};
  }
  return {0, 0};
}

// Walks a payload: reads it, or writes one (`chooser` given) whose every
// value the chooser picks, by the same steps, so that what a file holds is
// laid out once for both.
class Walk {
 public:
  Walk(const QByteArray& bytes, int version, int from = 0)
      : bytes_(bytes), version_(version), at_(from) {
    if (from < 0 || from > bytes.size()) Fail("starts at " + std::to_string(from));
  }
  Walk(Chooser& chooser, int version) : bytes_(own_), version_(version), at_(0), chooser_(&chooser) {}

  bool Writing() const { return chooser_ != nullptr; }
  const QByteArray& Bytes() const { return bytes_; }
  bool Above(int v) const { return version_ > v; }
  int Version() const { return version_; }
  bool Failed() const { return !failure_.empty(); }
  const std::string& Failure() const { return failure_; }
  int At() const { return at_; }
  void Fail(const std::string& what) {
    if (failure_.empty()) failure_ = what;
  }
  // Names the part being walked, for the message of a walk that fails there,
  // and the record part its values belong to.
  void Part(const char* name, model::RecordPart part = model::kPartOptions) {
    part_ = name;
    recordPart_ = part;
  }
  // The record or list the next values belong to ("Channel", "Tone5.Info").
  void Record(std::string_view name) { record_ = name; }

  bool Take(int n) {
    if (Failed()) return false;
    if (Writing()) {
      own_.append(QByteArray(n, '\0'));
      at_ += n;
      return true;
    }
    if (n < 0 || at_ + n > bytes_.size()) {
      Fail(std::string(part_) + " runs past the payload's end at byte " + std::to_string(at_) +
           " of " + std::to_string(bytes_.size()));
      return false;
    }
    at_ += n;
    return true;
  }
  uint64_t Unsigned(int n) {
    const int from = at_;
    if (!Take(n)) return 0;
    uint64_t v = 0;
    for (int i = n; i-- > 0;) v = v << 8 | static_cast<uint8_t>(bytes_[from + i]);
    return v;
  }
  // Puts bytes in place of the last n taken (a writing walk).
  void Put(int n, uint64_t v) {
    for (int i = 0; i < n; ++i) own_[at_ - n + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
  }

  // A number of the form and width: read, or picked and written. `role` and
  // `key` say what it is; `low` and `high` the range a reader takes.
  int64_t Number(Role role, std::string_view key, Form form, int width, int decimals, int64_t low,
                 int64_t high) {
    if (Failed()) return 0;
    if (Writing()) {
      const int64_t v = chooser_->Number(Asked(role, key, form, width, decimals, low, high));
      if (!Take(width)) return 0;
      Put(width, static_cast<uint64_t>(v));
    } else if (!Take(width)) {
      return 0;
    }
    uint64_t v = 0;
    for (int i = width; i-- > 0;) v = v << 8 | static_cast<uint8_t>(bytes_[at_ - width + i]);
    const auto [formLow, formHigh] = FormRange(form, width);
    if (static_cast<int64_t>(v) < formLow || static_cast<int64_t>(v) > formHigh) {
      Fail(std::string(part_) + ": " + std::string(key) + " " + std::to_string(v) +
           " does not fit its form");
      return 0;
    }
    return static_cast<int64_t>(v);
  }
  // A text: T(n) exactly n bytes, up to the first 0 byte; Z(m) up to a 0
  // byte, which is taken too, or m bytes.
  std::string Text(std::string_view key, Form form, int width) {
    if (Failed()) return {};
    if (Writing()) {
      std::string t = chooser_->Text(Asked(Role::kField, key, form, width, 0, 0, width));
      if (form == Form::T) t.resize(static_cast<size_t>(width), '\0');
      else if (static_cast<int>(t.size()) < width) t += '\0';
      else t.resize(static_cast<size_t>(width));
      own_.append(t.data(), static_cast<qsizetype>(t.size()));
      at_ += static_cast<int>(t.size());
      const std::string_view all(t);
      return std::string(all.substr(0, all.find('\0')));
    }
    if (form == Form::T) return Fixed(width);
    return Ended(width);
  }
  // T(n): the bytes up to the first 0 byte, n bytes taken.
  std::string Fixed(int n) {
    const int from = at_;
    if (!Take(n)) return {};
    const std::string_view all(bytes_.constData() + from, static_cast<size_t>(n));
    return std::string(all.substr(0, all.find('\0')));
  }
  // Z(m): the bytes up to a 0 byte, which is taken too, or m bytes.
  std::string Ended(int m) {
    std::string text;
    while (!Failed() && static_cast<int>(text.size()) < m) {
      if (!Take(1)) break;
      const char c = bytes_[at_ - 1];
      if (c == '\0') break;
      text += c;
    }
    return text;
  }

  // The value of one field as text.
  std::string Value(const Field& f) {
    if (f.form == Form::T || f.form == Form::Z) return Text(f.key, f.form, f.width);
    const auto [low, high] = FormRange(f.form, f.width);
    const int64_t v = Number(Role::kField, f.key, f.form, f.width, f.decimals, low, high);
    return f.form == Form::D ? Decimal(static_cast<uint64_t>(v), f.decimals) : std::to_string(v);
  }
  // A field of the form by key: a byte, a signed 16-bit number, n bytes.
  int64_t FieldNumber(const char* key, Form form, int width = 1) {
    const auto [low, high] = FormRange(form, width);
    return Number(Role::kField, key, form, width, 0, low, high);
  }

  // An entry's index of `width` bytes (I2 when `form` says so), which must
  // lie in first to last, else the walk fails; -1 then.
  int Index(const char* table, Form form, int width, int first, int last) {
    const int64_t index = Number(Role::kIndex, table, form, width, 0, first, last);
    if (Failed()) return -1;
    if (index >= first && index <= last) return static_cast<int>(index);
    Fail(std::string(table) + " index " + std::to_string(index) + " is outside " +
         std::to_string(first) + " to " + std::to_string(last));
    return -1;
  }
  // A member count of `width` bytes, at most `most`, else the walk fails; -1 then.
  int Members(const char* what, int width, int most) {
    const int64_t count = Number(Role::kMembers, what, Form::L, width, 0, 0, most);
    if (Failed()) return -1;
    if (count <= most) return static_cast<int>(count);
    Fail(std::string(what) + " holds " + std::to_string(count) + " members, more than " +
         std::to_string(most));
    return -1;
  }

  // The payload's byte at `at`, or -1 beyond its end.
  int ByteAt(int at) const {
    return at >= 0 && at < bytes_.size() ? static_cast<uint8_t>(bytes_[at]) : -1;
  }
  // Moves to `at`, which must lie within the payload.
  void Seek(int at) {
    if (at < 0 || at > bytes_.size())
      Fail(std::string(part_) + " ends at byte " + std::to_string(at) + " of " +
           std::to_string(bytes_.size()));
    else
      at_ = at;
  }
  // Writes bytes as they are (a packed stream the walk made).
  void Append(const QByteArray& bytes) {
    own_.append(bytes);
    at_ += static_cast<int>(bytes.size());
  }
  Chooser* Picker() const { return chooser_; }
  Ask Asked(Role role, std::string_view key, Form form, int width, int decimals, int64_t low,
            int64_t high) const {
    return {recordPart_, record_, key, role, form, width, decimals, low, high, version_};
  }

  // Each field of the record the version holds, else its value for files
  // without it.
  void Read(std::span<const Field> record, FieldTexts& out) {
    for (const Field& f : record) {
      if (Above(f.above))
        out[f.key] = Value(f);
      else if (f.absent)
        out[f.key] = f.absent;
    }
  }

  // The exact decimal of v / 10^decimals.
  static std::string Decimal(uint64_t v, int decimals) {
    std::string digits = std::to_string(v);
    if (decimals == 0) return digits;
    if (static_cast<int>(digits.size()) <= decimals)
      digits.insert(0, static_cast<size_t>(decimals + 1) - digits.size(), '0');
    digits.insert(digits.size() - static_cast<size_t>(decimals), ".");
    return digits;
  }

 private:
  QByteArray own_;
  const QByteArray& bytes_;
  int version_;
  int at_;
  Chooser* chooser_ = nullptr;
  const char* part_ = "the header";
  model::RecordPart recordPart_ = model::kPartOptions;
  std::string_view record_;
  std::string failure_;
};

// A list: a count of `countWidth` bytes, then that many entries; `capacity`:
// how many entries a file of the list holds at the most, by their indexes.
template <typename Entry>
void List(Walk& w, const char* list, int countWidth, int64_t capacity, const Entry& entry) {
  w.Record(list);
  const int64_t count =
      w.Number(Role::kEntries, list, Form::L, countWidth, 0, 0, capacity);
  for (int64_t i = 0; i < count && !w.Failed(); ++i) {
    w.Record(list);
    entry();
  }
}

// Bits of a flag byte read under `byteKey`: key, first bit, bit count.
struct Bits {
  const char* key;
  const char* byteKey;
  int first;
  int count;
};

void SplitBits(FieldTexts& texts, std::initializer_list<Bits> bits) {
  for (const Bits& b : bits) {
    const auto at = texts.find(b.byteKey);
    const int byte = at == texts.end() ? 0 : std::stoi(at->second);
    texts[b.key] = std::to_string((byte >> b.first) & ((1 << b.count) - 1));
  }
}

// clang-format off
// --- The records -------------------------------------------------------------------

// The first option block, as far as both sister models and edition A share it.
constexpr Field kOptionFirst[] = {
    B("Beep"), B("DSP"), B("KeyLock"), B("AutoPowerOff"),
    B("TOT"), B("Language"), B("StartDspSet"), B("Password"),
    B("Step"), B("SQL1"), B("SQL2"), B("PowerSave"),
    B("VOX"), B("VOX_Delay"), B("ScanType"), B("MicLevel"),
    B("PF1_S"), B("PF2_S"), B("PF3_S"), B("P1_S"),
    B("P2_S"), B("PF1_L"), B("PF2_L"), B("PF3_L"),
    B("P1_L"), B("P2_L"), B("RMV1"), B("RMV2"),
    B("STE_Type"), B("STE_Freq"), B("GroupTalkHold"), B("PersonTalkHold"),
    B("PreWave"), B("Preamble"), B("Work_FMCH"), B("FM_VFO"),
    B("Work_Zone1"), B("Work_Zone2"), B("FM_En"), B("Record_En"),
    B("FailAlarm"), B("MonType"), B("Lightness"), B("AutoBKLightTime"),
    B("Gps"), B("MsgRing"), B("FreqDis"), B("FmMon"),
    B("MainState"), B("SubMode"), B("TBST"), B("CallRing"),
    B("TmZone"), B("TalkTips"), B("OverVoice"), B("VoxHeadset"),
    Z("Start_Char", 14), Z("Password_Char", 8), B("Voice_Note"), B("SqOnVoice"),
    B("IdleWait"), B("MissCallFilter"), B("Boot_Sound"), B("TalkOverPoint"),
    B("MaxVol"), B("DigiStunKillEn"), B("RemoteMoniEn"), B("GpsReplyEn"),
    B("ContactOutSetEn"), Z("Start_Char2", 14), B("PfLongTime"), B("VolNoteEn"),
    B("AutoRepeater"),
};
// Edition A holds AutoRepeaterB here; the sister models do not.
constexpr Field kOptionFirstMiddle[] = {
    B("DigiMoni"), B("ManDownWait"), B("AnaHoldTime"), B("DateDisKind"),
    Mhz("VfoScanFreq0"), Mhz("VfoScanFreq1"), Mhz("VfoScanFreq2"), Mhz("VfoScanFreq3"),
    B("UhfAutoRep"), B("VhfAutoRep"), B("CurTalkPathHold"), B("PriZoneA"),
    B("PriZoneB"), B("EnSoundEffect"), B("MsgOacsuSet"), B("DigiMoniCc"),
    B("DigiMoniId"), B("DigiMoniSlot"), B("LastCallDis"), B("EarMaxVol"),
    B("GpsTextUsed"), B("RecordDelay"), B("CallModeDisKind"),
};
// The sister models' first option block goes on by version.
constexpr Field kSisterOptionFirstEnd[] = {
    B("BlueToothOn", 1231), B("MicInBlueTooth", 1231), B("SpkInBlueTooth", 1231),
    B("WtRecordNote", 1231), B("MeasurePeriod", 1234, "5"), B("BhtMicGain", 1235),
    B("BhtSpkGain", 1235), B("ChanNumDisKind", 1235), B("MenuDisWorkContact", 1235),
    B("WanderPerod", 1235),
};
constexpr Field kCorvelOptionFlags[] = {
    B("OptionBitsA", 1236), B("WanderEffectWait", 1236), B("OptionBitsB", 1237),
};
constexpr Field kPallaxOptionFlags[] = {
    B("OptionBitsA", 1236), B("OptionBitsB", 1236),
};

// Corvel's second option block: the block of v > 1254 comes before the
// talk-alias block of v > 1253. The auto-repeater limits of older files come
// from the band, not from the file.
constexpr Field kCorvelOptionSecond[] = {
    B("AutoRepeaterB", 1240), Mhz("AutoRepFreq0", 1240), Mhz("AutoRepFreq1", 1240),
    Mhz("AutoRepFreq2", 1240), Mhz("AutoRepFreq3", 1240), B("BookOwnId", 1241),
    B("AprsDistanceDis", 1242), B("StartChUse", 1244), B("StartZone1", 1244),
    B("StartZone2", 1244), B("StartCurChan1", 1244, "250"), B("StartCurChan2", 1244, "250"),
    B("MenuLowPower", 1244), B("BsModeCheck", 1246), B("TimeBsCheck", 1246),
    B("BsCheckTimes", 1247), B("FixRomanStartOp", 1247), B("TxDimWait", 1248),
    B("DiviDisEn", 1250), B("LastHeardChanSet", 1250), B("ChanNameColour", 1254),
    B("OutRepNote", 1254), B("RxDimWait", 1254), B("TimeRoamOn", 1254),
    B("CurRoamZone", 1254), B("SctTxTalkAliasEn", 1253), B("SctTxTalkAliasKind", 1253),
    B("SctRxTalkAliasDis", 1253), B("SctTalkAliasForm", 1253), Z("ExTxTalkAliasName", 27, 1253),
};
constexpr Field kPallaxOptionSecond[] = {
    Mhz("AutoRepFreq0", 1236), Mhz("AutoRepFreq1", 1236), Mhz("AutoRepFreq2", 1236),
    Mhz("AutoRepFreq3", 1236), B("ResetEn", 1237),
};

// The sister models' APRS settings: the first section, then the transmit
// power and preamble that open the roaming section.
constexpr Field kSisterAprs[] = {
    B("AprsUpDate"), Mhz("AprsTxFreq"), B("AprsTxDelay"), B("AprsTxCdt"),
    B("AprsCtc"), I2("AprsDcs"), B("AprsTxSpace"), B("AprsFixTime"),
    B("AprsBeep"), B("FixPoinsion"), B("LatiDegree"), B("LatiMinInt"),
    B("LatiMinMark"), B("LatiKind"), B("LongtiDegree"), B("LongtiMinInt"),
    B("LongtiMinMark"), B("LongtiKind"), Z("DestAdd", 6), B("DestId"),
    Z("SourceAdd", 6), B("SourceId"), Z("GateAdd", 20), T("GpsTable", 1),
    T("GpsIcon", 1), Z("AprsTxText", 60),
};
constexpr Field kSisterAprsPower[] = {
    B("AprsTxPower", 1232), B("AprsPrewave", 1232),
};
// Corvel's digital part. A V1245 file holds the first report slot only.
constexpr Field kCorvelAprsDigital[] = {
    B("AprsUpKind", 1239), B("DigiAprsUpDate", 1239), B("DigiUpNum", 1239, "1"),
    B("DigiUpAttr", 1239), L("DigiUpId", 3, 1239, "1"), I2("DigiUpChan0", 1239),
    I2("DigiUpChan1", 1239), I2("DigiUpChan2", 1239), I2("DigiUpChan3", 1239),
    I2("DigiUpChan4", 1239), I2("DigiUpChan5", 1239), I2("DigiUpChan6", 1239),
    I2("DigiUpChan7", 1239), B("AprsRoamSet", 1243), B("DigiAprsSlot0", 1244),
    B("DigiAprsSlot1", 1245), B("DigiAprsSlot2", 1245), B("DigiAprsSlot3", 1245),
    B("DigiAprsSlot4", 1245), B("DigiAprsSlot5", 1245), B("DigiAprsSlot6", 1245),
    B("DigiAprsSlot7", 1245), B("AprsBsEnWait", 1250),
};

// A sister channel entry after its index.
constexpr Field kSisterChannel[] = {
    Mhz("RX_Fre"), B("Dup"), Mhz("Offset_Fre"), B("Type"),
    B("Power"), B("WN"), B("Invert"), B("OVIE"),
    B("OacsuSet"), B("TalkAround"), B("Dec_Type"), B("Dec_CTCSS"),
    I2("Dec_DCS"), B("Enc_Type"), B("Enc_CTCSS"), I2("Enc_DCS"),
    I2("Define_CTCSS"), L("Call_ID", 2), B("Own_ID"), B("Ptt_ID"),
    B("RepLock"), B("SQLCON"), B("ScanList"), B("GroupID"),
    B("RPGA"), B("RPGRCODE_2T"), B("RPGRCODE_5T"), B("DTMFCode"),
    B("CC"), B("Slot"), B("TDMA"), B("TRUNK"),
    B("BS_Mode"), B("EMG_Key"), B("Alone"), B("EMG_Kind"),
    Z("Name", 16), B("R2ToneDecGroup"), B("link_measure", 1236),
};
constexpr Field kCorvelChannelEnd[] = {
    B("simplex", 1237), B("AprsUpDate", 1241), B("DigiAprsUpDate", 1241),
    B("AprsUpKind", 1241), B("DigiAprsUpNum", 1241), I2("Offset_Fre_Ex", 1244),
    B("CurRoamZone", 1249), B("Response", 1251),
};
constexpr Field kPallaxChannelEnd[] = {
    B("simplex", 1236),
};

// Edition A's channel entry: the sister's up to R2ToneDecGroup, then these.
constexpr Field kEditionAChannelEnd[] = {
    B("link_measure", 1234), B("simplex", 1236), B("DigiAprsUpDate", 1240),
    B("DigiAprsUpNum", 1240),
};

// Edition A's first option block holds AutoRepeaterB before kOptionFirstMiddle
// and ends with BookOwnId after it.
constexpr Field kEditionAOptionFirstB[] = {
    B("AutoRepeaterB", 1238),
};
constexpr Field kEditionAOptionFirstEnd[] = {
    B("BookOwnId", 1239),
};
// Edition A's four auto-repeater limits after the example text; an older
// file takes the receive limits of the band in force (the caller's).
constexpr Field kEditionAAutoRepLimits[] = {
    Mhz("AutoRepFreq0", 1237), Mhz("AutoRepFreq1", 1237), Mhz("AutoRepFreq2", 1237),
    Mhz("AutoRepFreq3", 1237),
};
// Edition A's second option block, its APRS settings and its power-on settings.
constexpr Field kEditionAOptionSecond[] = {
    B("CallSignRedDis", 1231), B("MeasurePeriod", 1232, "5"), B("MenuDisWorkContact", 1233),
    B("KeyVoiceSet", 1234), B("DisUnitSet", 1234), B("Knob_Lock", 1234),
    B("Keyboard_Lock", 1234), B("SideKey_Lock", 1234), B("TxLastCallDis", 1234),
    B("ForcedLock", 1235), B("SmsFormat", 1235),
};
constexpr Field kEditionAAprs[] = {
    B("AprsTxSpace"), B("AprsFixTime"), B("AprsTxPower"), B("FixPoinsion"),
    B("LatiDegree"), B("LatiMinInt"), B("LatiMinMark"), B("LatiKind"),
    B("LongtiDegree"), B("LongtiMinInt"), B("LongtiMinMark"), B("LongtiKind"),
    B("DigiUpAttr"), B("DigiAprsSlot"), L("DigiUpId", 3), I2("DigiUpChan0"),
    I2("DigiUpChan1"), I2("DigiUpChan2"), I2("DigiUpChan3"), I2("DigiUpChan4"),
    I2("DigiUpChan5"), I2("DigiUpChan6"), I2("DigiUpChan7"),
};
// What a file without the APRS section holds.
constexpr std::pair<const char*, const char*> kEditionAAprsDefaults[] = {
    {"LatiDegree", "23"}, {"LongtiDegree", "113"}, {"DigiUpId", "1"},
};
constexpr Field kEditionAPowerOn[] = {
    B("StartChUse", 1240), B("StartZone1", 1240), B("StartZone2", 1240),
    B("StartCurChan1", 1240), B("StartCurChan2", 1240), B("LastHeardChanSet", 1242),
};
// clang-format on

// clang-format off
// The signalling records, the alarm and the one-touch keys.
constexpr Field kTone5Head[] = {
    B("UncodeAck"), B("UncodeToneSet"), B("UncodeToneCount"), B("UncodeToneLong"),
};
constexpr Field kTone5Timing[] = {
    B("EncodeDelay"), B("EndTM"), B("LockOutTM"), B("UncodeResetTime"),
    B("FirstDelay"), B("Beep"), B("ANI_InterChar"), B("StopTimeCode"),
    B("StopTime"), B("DecodeTime"), B("FirstDelayAfterStop"),
};
constexpr Field kTone5Decode[] = {
    B("CodeType"), B("UncodeAck"), B("ToneCount"), Z("Tones", 13), Z("ToneShow", 16),
};
constexpr Field kTone5Encode[] = {
    B("CodeType"), B("ToneSet"), B("ToneCount"), B("ToneLong"), Z("Tones", 40), Z("ToneShow", 8),
};
constexpr Field kDtmfTail[] = {
    B("InterCode"), B("GroupCode"), B("UncodeAck"), B("TM"), B("EncodeDelay"), B("DECTM"),
    T("ID", 3), B("Beep"), B("ENDTM"), B("LOCKOUTTM"), B("Speed"), B("PTTID"), B("D_Code"),
};
constexpr Field kTone2Head[] = {
    B("Tone1"), B("Tone2"), B("LongTone"), B("Interval"), B("ResetTime"), B("Beep"),
};
constexpr Field kTone2Code[] = {Hz("FirstTone"), Hz("SecondTone"), Z("ToneShow", 8)};
constexpr Field kAlert[] = {
    B("AnaKind"), B("ToneType"), B("Tone_ID"), B("Time"), B("Tx_Time"), B("Rx_Time"),
    I2("AnaChan"), B("Set"), B("Cycle"), B("DigiKind"), I2("DigiChan"), B("Digi_Time"),
    B("Digi_Tx_Time"), B("Digi_Rx_Time"), B("Digi_Set"), B("Digi_Cycle"), B("AloneTime"),
    B("AloneProTime"), B("AloneAck"), B("DigiAlarmRevEn"), B("CallType"), S4("CallCode"),
};
constexpr Field kOneKey[] = {
    B("Kind"), B("MenuType"), B("CallAttr"), L("CallList", 2), B("CallKind"), B("Content_ID"),
};
constexpr Field kToneTip[] = {L("Freq", 2), L("Time", 2)};

// The sister models' list entries after their index.
constexpr Field kZoneEnd[] = {I2("CurWorkCH"), I2("CurWorkCH_Sub"), Z("ZoneName", 16)};
constexpr Field kScanSet[] = {
    B("ScanSet.Scn_Mode"), B("ScanSet.Scn_PriorityCh"), I2("ScanSet.Scn_PriorityCH1"),
    I2("ScanSet.Scn_PriorityCH2"), B("ScanSet.Scn_RevertCh"), B("ScanSet.Scn_LookBackTimeA"),
    B("ScanSet.Scn_LookBackTimeB"), B("ScanSet.Scn_DropoutDelay"), B("ScanSet.Scn_DwellTime"),
};
constexpr Field kCountedContact[] = {
    B("Call_Type"), S4("Code"), B("Ring"), Z("Name", 16), Z("City", 15),
    Z("CallSign", 8), Z("Prov", 16), Z("Country", 16), Z("Remarks", 16),
};
constexpr Field kFm[] = {B("Scan"), Dec("RxFre", 2, 2)};
constexpr Field kEncryptionKey[] = {L("Code_N", 2), L("Code_E", 2)};
constexpr Field kTone2Decode[] = {
    Hz("FirstTone"), Hz("SecondTone"), B("Decode_ACK"), Z("ToneShow", 16),
};
// clang-format on

using Records = std::map<std::string, FieldTexts, std::less<>>;

std::string N(int64_t v) { return std::to_string(v); }

std::string RowName(std::string_view list, int i) {
  return std::string(list) + "[" + std::to_string(i) + "]";
}

// A payload's header: the model word, the band code and the radio version.
constexpr Field kPayloadHeader[] = {
    {"Model", Form::T, 8, 0, 0, ""}, {"Band", Form::I2, 2, 0, 0, "0"},
    {"RadioVersion", Form::T, 4, 0, 0, ""}};

// --- The signalling sections --------------------------------------------------------

// The 5-tone, DTMF and 2-tone sections, which both sister models, edition A
// and Brenlow lay out alike but for the width of the own code and the field
// it fills (Brenlow's six-character "UncodeTones"); each record as the
// reader's resets and the entries leave it.
void ReadSignalling(Walk& w, int ownCodeWidth, Records& out, NotHeld& notHeld,
                    const char* ownCodeKey = "UncodeTones2") {
  w.Part("the 5-tone settings", model::kPartTone5);
  w.Record("Tone5");
  FieldTexts& tone5 = out["Tone5"];
  w.Read(kTone5Head, tone5);
  tone5[ownCodeKey] = w.Text(ownCodeKey, Form::Z, ownCodeWidth);
  w.Read(kTone5Timing, tone5);
  for (int i = 0; i < 16; ++i)
    out[RowName("Tone5.InfoCode", i)] = {
        {"CodeType", "0"}, {"UncodeAck", "0"}, {"ToneCount", "0"}, {"Tones", ""}, {"ToneShow", ""}};
  List(w, "Tone5.InfoCode", 1, 16, [&] {
    const int index = w.Index("a 5-tone decode code", Form::B, 1, 1, 16);
    if (index >= 0) w.Read(kTone5Decode, out[RowName("Tone5.InfoCode", index - 1)]);
  });

  w.Part("the 5-tone codes", model::kPartTone5);
  for (const char* name : {"Tone5.InfoStart", "Tone5.InfoEnd"}) {
    w.Record(name);
    FieldTexts& code = out[name];
    code = {{"ID", "0"},       {"Valid", "0"}, {"CodeType", "0"}, {"ToneSet", "0"},
            {"ToneLong", "0"}, {"Tones", ""},  {"ToneShow", ""}};
    const int64_t count = w.FieldNumber("ToneCount", Form::B);
    code["ToneCount"] = N(count);
    notHeld[name] = {"ID", "Valid", "CodeType", "ToneShow"};
    if (count != 0) {
      code["Tones"] = w.Text("Tones", Form::Z, 40);
      code["ToneSet"] = N(w.FieldNumber("ToneSet", Form::B));
      code["ToneLong"] = N(w.FieldNumber("ToneLong", Form::B));
    } else {
      notHeld[name].insert({"Tones", "ToneSet", "ToneLong"});
    }
  }
  for (int i = 0; i < 100; ++i)
    out[RowName("Tone5.Info", i)] = {{"ID", N(i + 1)}, {"Valid", "0"},     {"CodeType", "0"},
                                     {"ToneSet", "0"}, {"ToneCount", "0"}, {"ToneLong", "70"},
                                     {"Tones", ""},    {"ToneShow", ""}};
  List(w, "Tone5.Info", 1, 100, [&] {
    const int index = w.Index("a 5-tone encode code", Form::B, 1, 1, 100);
    if (index < 0) return;
    FieldTexts& code = out[RowName("Tone5.Info", index - 1)];
    code["Valid"] = "1";
    w.Read(kTone5Encode, code);
  });
  // The user's tone table is not in the file.
  FieldTexts& defined = out["Tone5.DefineTS"];
  for (int i = 0; i < 16; ++i) {
    defined[RowName("Code", i)] = "0";
    notHeld["Tone5.DefineTS"].insert(RowName("Code", i));
  }

  w.Part("the DTMF settings", model::kPartDtmf);
  for (int i = 0; i < 16; ++i) {
    out[RowName("DTMF.EncInfo", i)] = {{"Length", "0"}, {"Code", ""}};
    notHeld[RowName("DTMF.EncInfo", i)] = {"Length", "Code"};
  }
  List(w, "DTMF.EncInfo", 1, 16, [&] {
    const int index = w.Index("a DTMF code", Form::B, 1, 0, 15);
    if (index < 0) return;
    FieldTexts& code = out[RowName("DTMF.EncInfo", index)];
    notHeld.erase(RowName("DTMF.EncInfo", index));
    code["Length"] = N(w.FieldNumber("Length", Form::B));
    code["Code"] = w.Text("Code", Form::Z, 16);
  });
  for (const char* name : {"DTMF.EncStart", "DTMF.EncEnd", "DTMF.Kill", "DTMF.Stun"}) {
    w.Record(name);
    const int64_t length = w.FieldNumber("Length", Form::B);
    out[name] = {{"Length", N(length)},
                 {"Code", length != 0 ? w.Text("Code", Form::Z, 16) : std::string()}};
    if (length == 0) notHeld[name] = {"Code"};
  }
  w.Record("DTMF");
  w.Read(kDtmfTail, out["DTMF"]);

  w.Part("the 2-tone settings", model::kPartTone2);
  w.Record("Tone2");
  FieldTexts& tone2 = out["Tone2"];
  tone2 = {{"Decode_FirstTone", "0"},
           {"Decode_SecondTone", "0"},
           {"Decode_ACK", "0"},
           {"DecodeType", "0"}};
  notHeld["Tone2"] = {"Decode_FirstTone", "Decode_SecondTone", "Decode_ACK", "DecodeType"};
  w.Read(kTone2Head, tone2);
  for (int i = 0; i < 24; ++i)
    out[RowName("Tone2.Inf", i)] = {{"ID", N(i + 1)},
                                    {"Valid", "0"},
                                    {"FirstTone", "0"},
                                    {"SecondTone", "0"},
                                    {"ToneShow", ""}};
  List(w, "Tone2.Inf", 1, 24, [&] {
    const int index = w.Index("a 2-tone code", Form::B, 1, 1, 24);
    if (index < 0) return;
    FieldTexts& code = out[RowName("Tone2.Inf", index - 1)];
    code["Valid"] = "1";
    w.Read(kTone2Code, code);
  });
}

// The alarm and the one-touch settings, after the first option block.
void ReadAlarmAndKeys(Walk& w, Records& out, NotHeld& notHeld) {
  w.Part("the alarm settings", model::kPartAlarm);
  w.Record("Alert");
  w.Read(kAlert, out["Alert"]);
  w.Part("the one-touch settings", model::kPartOneTouch);
  for (int i = 0; i < 4; ++i) {
    w.Record("OneKey.Q_Call");
    const int64_t kind = w.FieldNumber("Kind", Form::B);
    out[RowName("OneKey.Q_Call", i)] = {
        {"Kind", N(kind)}, {"Call_ID", kind != 0 ? N(w.FieldNumber("Call_ID", Form::I2, 2)) : "0"}};
    if (kind == 0) notHeld[RowName("OneKey.Q_Call", i)] = {"Call_ID"};
  }
  for (int i = 0; i < 32; ++i)
    out[RowName("OneKey.S_Content", i)] = {{"Valid", "0"}, {"ID", N(i + 1)}, {"Content", ""}};
  List(w, "OneKey.S_Content", 1, 32, [&] {
    const int index = w.Index("a status text", Form::B, 1, 0, 31);
    if (index < 0) return;
    FieldTexts& text = out[RowName("OneKey.S_Content", index)];
    text["Valid"] = "1";
    text["Content"] = w.Text("Content", Form::Z, 32);
  });
  for (int i = 0; i < 18; ++i)
    out[RowName("OneKey.OneKeys", i)] = {{"Kind", "1"},     {"MenuType", N(i % 13 + 1)},
                                         {"CallAttr", "1"}, {"CallList", "0"},
                                         {"CallKind", "0"}, {"Content_ID", "0"}};
  List(w, "OneKey.OneKeys", 1, 18, [&] {
    const int index = w.Index("a one-touch key", Form::B, 1, 0, 17);
    if (index >= 0) w.Read(kOneKey, out[RowName("OneKey.OneKeys", index)]);
  });
}

// --- Packed contacts ------------------------------------------------------------------

// The texts of a packed contact, each with the width of its field.
constexpr std::pair<const char*, size_t> kPackedTexts[] = {
    {"Name", 16}, {"City", 15}, {"CallSign", 8}, {"Prov", 16}, {"Country", 16}, {"Remarks", 16}};

// One packed contact at p: the number (24 bits), the record's 20-bit number,
// call type and ring, then six texts as one stream of 7-bit codes, least
// significant bit first, each ended by code 0; the record takes the last
// partly used byte. Texts are cut to their fields. None when a byte lies
// beyond the payload.
std::optional<FieldTexts> PackedContact(const Walk& w, int& p) {
  int head[6];
  for (int i = 0; i < 6; ++i)
    if ((head[i] = w.ByteAt(p + i)) < 0) return std::nullopt;
  FieldTexts c{{"Valid", "1"},
               {"Code", N(head[0] | head[1] << 8 | head[2] << 16)},
               {"ID", N(head[3] | head[4] << 8 | (head[5] & 15) << 16)},
               {"Call_Type", N(head[5] >> 4 & 3)},
               {"Ring", N(head[5] >> 6)},
               {"MyFriend", "0"}};
  p += 6;
  int bit = 0;
  int unpacked = 0;
  for (const auto& [key, width] : kPackedTexts) {
    std::string text;
    for (;;) {
      const int low = w.ByteAt(p);
      if (low < 0) return std::nullopt;
      int code = low >> bit & 127;
      if (bit > 1) {
        const int high = w.ByteAt(p + 1);
        if (high < 0) return std::nullopt;
        code = low >> bit | (high & ((1 << (bit - 1)) - 1)) << (8 - bit);
      }
      p += (bit + 7) / 8;
      bit = (bit + 7) % 8;
      if (code == 0) break;
      // Code 127, which no packer writes, opens as the "?" a save would
      // write for it (a correction the open names, counted as "Texts").
      if (code == 127) ++unpacked;
      text += code == 127 ? '?' : static_cast<char>(code);
    }
    c[key] = text.substr(0, width);
  }
  if (unpacked > 0) c["Texts"] = N(unpacked);
  if (bit > 0) ++p;
  return c;
}

// The chooser's packed contacts: each record's number, number of the list,
// call type and ring, and its texts as codes of 7 bits (a byte's lowest bits),
// least significant bit first.
QByteArray PackContacts(Walk& w, const char* list, int capacity,
                        std::optional<int64_t> records = std::nullopt) {
  Chooser& c = *w.Picker();
  const int64_t count =
      records ? *records : c.Number(w.Asked(Role::kEntries, list, Form::L, 3, 0, 0, capacity));
  QByteArray out;
  for (int64_t n = 0; n < count; ++n) {
    const auto number = [&](const char* key, int64_t high, Role role = Role::kField) {
      return c.Number(w.Asked(role, key, Form::L, 3, 0, role == Role::kIndex ? 1 : 0, high));
    };
    const int64_t code = number("Code", 16777215);
    const int64_t id = number(list, std::min(capacity, (1 << 20) - 1), Role::kIndex);
    const int64_t type = number("Call_Type", 3);
    const int64_t ring = number("Ring", 3);
    out += static_cast<char>(code & 0xFF);
    out += static_cast<char>(code >> 8 & 0xFF);
    out += static_cast<char>(code >> 16 & 0xFF);
    out += static_cast<char>(id & 0xFF);
    out += static_cast<char>(id >> 8 & 0xFF);
    out += static_cast<char>((id >> 16 & 15) | (type & 3) << 4 | (ring & 3) << 6);
    std::vector<int> codes;
    for (const auto& [key, width] : kPackedTexts) {
      for (const char ch : c.Text(w.Asked(Role::kField, key, Form::Z, static_cast<int>(width), 0,
                                          0, static_cast<int64_t>(width))))
        if ((ch & 0x7F) != 0) codes.push_back(ch & 0x7F);
      codes.push_back(0);
    }
    QByteArray bits((static_cast<qsizetype>(codes.size()) * 7 + 7) / 8, '\0');
    for (size_t k = 0; k < codes.size(); ++k)
      for (int b = 0; b < 7; ++b)
        if (codes[k] >> b & 1) {
          const size_t at = k * 7 + static_cast<size_t>(b);
          bits[static_cast<qsizetype>(at / 8)] =
              static_cast<char>(bits[static_cast<qsizetype>(at / 8)] | 1 << (at % 8));
        }
    out += bits;
  }
  return out;
}

// A packed stream: its length (3 bytes), which counts one byte after the last
// record, then the records, each in the row its number names.
void PackedContacts(Walk& w, const char* list, Rows& rows, int capacity) {
  w.Record(list);
  if (w.Writing()) {
    const QByteArray stream = PackContacts(w, list, capacity);
    const int64_t bytes = stream.isEmpty() ? 0 : stream.size() + 1;
    const int64_t length =
        w.Picker()->StreamLength(w.Asked(Role::kField, "length", Form::L, 3, 0, 0, 16777215), bytes);
    w.Take(3);
    w.Put(3, static_cast<uint64_t>(length));
    const int start = w.At();
    w.Append(stream);
    if (bytes > 0) w.Append(QByteArray(1, '\0'));
    // What the file holds is read back as a reader reads it.
    Walk r(w.Bytes(), w.Version(), start - 3);
    PackedContacts(r, list, rows, capacity);
    return;
  }
  const int length = static_cast<int>(w.Unsigned(3));
  const int start = w.At();
  const int last = start + length - 1;
  int p = start;
  for (int n = 0; n < capacity && !w.Failed(); ++n) {
    std::optional<FieldTexts> record = PackedContact(w, p);
    if (!record) {
      w.Fail("a packed contact runs past the payload's end");
      break;
    }
    if (p > last) break;
    const int id = std::stoi((*record)["ID"]);
    if (id < 1 || id > capacity) {
      w.Fail("a packed contact's index " + N(id) + " is outside 1 to " + N(capacity));
      break;
    }
    rows[id - 1] = std::move(*record);
    if (p == last) break;
  }
  w.Take(length);
}

// --- A sister file's lists ------------------------------------------------------------

// A list of entries with a one-byte count and index in 0 to last: each entry
// starts a row from `reset` (the row's number and use) and reads on.
template <typename Entry>
void Entries(Walk& w, Rows& rows, const char* list, const char* table, int last, bool idPlusOne,
             const Entry& entry) {
  List(w, list, 1, last + 1, [&] {
    const int index = w.Index(table, Form::B, 1, 0, last);
    if (index < 0) return;
    FieldTexts& row = rows[index];
    row = {{"ID", N(idPlusOne ? index + 1 : index)}, {"Valid", "1"}};
    entry(row);
  });
}

// How a model's version lays out its lists: the width of a radio ID's name,
// whether the contacts are a packed stream, and the version above which the
// friend marks follow the DMR ID list.
struct ListRules {
  int nameMax;
  bool contactsPacked;
  int friendsAbove;
};

void ReadLists(Walk& w, const ListRules& rules, FileFields& out) {
  w.Part("the radio IDs", model::kPartRadioIds);
  const int nameMax = rules.nameMax;
  Entries(w, out.lists["Person"], "Person", "a radio ID", 249, true, [&](FieldTexts& id) {
    id["CC"] = "0";
    id["Code"] = N(w.FieldNumber("Code", Form::L, 3));
    id["Name"] = w.Text("Name", Form::Z, nameMax);
  });
  w.Part("the zones", model::kPartZones);
  Entries(w, out.lists["Zones"], "Zones", "a zone", 249, true, [&](FieldTexts& zone) {
    const int count = w.Members("a zone", 1, 250);
    if (count < 0) return;
    zone["CHs"] = N(count);
    for (int i = 0; i < count; ++i)
      zone[RowName("CH_Index", i)] = N(w.FieldNumber("CH_Index", Form::I2, 2));
    w.Read(kZoneEnd, zone);
  });
  w.Part("the scan lists", model::kPartScanLists);
  Entries(w, out.lists["Scans"], "Scans", "a scan list", 249, true, [&](FieldTexts& scan) {
    scan["Name"] = w.Text("Name", Form::Z, 16);
    w.Read(kScanSet, scan);
    const int count = w.Members("a scan list", 1, 50);
    if (count < 0) return;
    scan["CHs"] = N(count);
    for (int i = 0; i < count; ++i) {
      scan[RowName("Zone_Index", i)] = N(w.FieldNumber("Zone_Index", Form::B));
      scan[RowName("CH_Index", i)] = N(w.FieldNumber("CH_Index", Form::I2, 2));
    }
  });
  w.Part("the address book", model::kPartAddressBook);
  Entries(w, out.lists["CBs"], "CBs", "an address-book entry", 127, true, [&](FieldTexts& entry) {
    const int64_t length = w.FieldNumber("Num", Form::B);
    entry["Num"] = N(length);
    // The number is Num bytes; a number of length 0 is one byte (a 0 byte
    // for an empty number, which a reader takes as it is).
    entry["CallID"] =
        w.Text("CallID", Form::T, static_cast<int>(std::max<int64_t>(length, 1))).substr(0, 14);
    entry["CBName"] = w.Text("CBName", Form::Z, 15);
  });
  w.Part("the contacts", model::kPartContacts);
  Rows& contacts = out.lists["Contacts"];
  if (rules.contactsPacked) {
    PackedContacts(w, "Contacts", contacts, 10000);
  } else {
    List(w, "Contacts", 2, 10000, [&] {
      const int index = w.Index("a contact", Form::I2, 2, 0, 9999);
      if (index < 0) return;
      FieldTexts& c = contacts[index];
      c = {{"ID", N(index + 1)}, {"Valid", "1"}, {"MyFriend", "0"}};
      w.Read(kCountedContact, c);
    });
  }
  w.Part("the DMR ID list", model::kPartDmrIds);
  Rows& ids = out.lists["RX_Contacts"];
  PackedContacts(w, "RX_Contacts", ids, 160000);
  if (w.Above(rules.friendsAbove))
    List(w, "MyFriend", 2, 160000, [&] {
      const int index = w.Index("a friend", Form::L, 3, 0, 159999);
      if (index < 0) return;
      if (const auto at = ids.find(index); at != ids.end()) at->second["MyFriend"] = "1";
    });
  w.Part("the preset messages", model::kPartPresetMessages);
  Entries(w, out.lists["PreSMSs"], "PreSMSs", "a preset message", 99, true,
          [&](FieldTexts& m) { m["Context"] = w.Text("Context", Form::Z, 200); });
  w.Part("the FM channels", model::kPartFmChannels);
  Entries(w, out.lists["FMDadas"], "FMDadas", "an FM channel", 100, true,
          [&](FieldTexts& fm) { w.Read(kFm, fm); });
  w.Part("the group lists", model::kPartGroupLists);
  Entries(w, out.lists["GCall_List"], "GCall_List", "a group list", 249, true,
          [&](FieldTexts& list) {
            list["G_Name"] = w.Text("G_Name", Form::Z, 35);
            const int count = w.Members("a group list", 1, 64);
            if (count < 0) return;
            list["G_Count"] = N(count);
            for (int i = 0; i < count; ++i)
              list[RowName("ContactID", i)] = N(w.FieldNumber("ContactID", Form::L, 2));
          });
  w.Part("the encryption keys", model::kPartEncryptionKeys);
  Rows& keys = out.lists["EMG_Codes"];
  for (int i = 0; i < 32; ++i) keys[i] = {{"Code_N", "65535"}, {"Code_E", "65535"}};
  List(w, "EMG_Codes", 1, 32, [&] {
    const int index = w.Index("an encryption key", Form::B, 1, 0, 31);
    if (index >= 0) w.Read(kEncryptionKey, keys[index]);
  });
  w.Part("the auto-repeater offsets", model::kPartAutoRepOffsets);
  Rows& offsets = out.lists["AutoRepFreqs"];
  for (int i = 0; i < 250; ++i) offsets[i] = {{"Value", "0"}};
  List(w, "AutoRepFreqs", 1, 250, [&] {
    const int index = w.Index("an auto-repeater offset", Form::B, 1, 0, 249);
    if (index >= 0) offsets[index]["Value"] = w.Value(Dec("Value", 3, 5));
  });
  w.Part("the 2-tone decodes", model::kPartTone2Decodes);
  // Numbered from 0, unlike the other lists.
  Entries(w, out.lists["Tone2_Decodes"], "Tone2_Decodes", "a 2-tone decode", 15, false,
          [&](FieldTexts& d) { w.Read(kTone2Decode, d); });
}

// The prompt tones and the example text.
void ReadPromptTones(Walk& w, Records& out) {
  w.Part("the prompt tones", model::kPartPromptTones);
  for (const char* group : {"ToneTip.S", "ToneTip.E", "ToneTip.O"})
    for (int i = 0; i < 5; ++i) {
      w.Record(group);
      w.Read(kToneTip, out[RowName(group, i)]);
    }
  w.Part("the example text");
  w.Record("GpsExampleText");
  out["GpsExampleText"]["GpsExampleText"] = w.Text("GpsExampleText", Form::Z, 32);
}

// A roaming channel after its index; a roaming zone after its index.
constexpr Field kRoamingChannel[] = {
    Mhz("RX_Freq", 0, "0"), Mhz("TX_Freq", 0, "0"), B("CC", 1233, "16"), B("Slot", 1233, "2"),
    Z("WCName", 16, 1235),
};

// The sister model's walk, reading or writing.
void WalkSister(Walk& w, bool corvel, FileFields& out) {
  FieldTexts header;
  w.Record("Header");
  w.Read(kPayloadHeader, header);
  w.Part("the contacts' form");
  const bool contactsPacked =
      !corvel || !w.Above(1252) || w.FieldNumber("ContactsPacked", Form::B) == 1;
  ReadSignalling(w, corvel && w.Above(1238) ? 7 : 6, out.settings, out.notHeld);

  w.Part("the first option block");
  w.Record("Option");
  w.Read(kOptionFirst, out.option);
  w.Read(kOptionFirstMiddle, out.option);
  w.Read(kSisterOptionFirstEnd, out.option);
  w.Read(corvel ? std::span<const Field>(kCorvelOptionFlags) : kPallaxOptionFlags, out.option);
  ReadAlarmAndKeys(w, out.settings, out.notHeld);

  w.Part("the channels", model::kPartChannels);
  List(w, "Channel", 2, 4002, [&] {
    const int index = w.Index("a channel", Form::I2, 2, 0, 4001);
    if (index < 0) return;
    FieldTexts& ch = out.channels[index];
    ch = {{"Valid", "1"}};
    w.Read(kSisterChannel, ch);
    w.Read(corvel ? std::span<const Field>(kCorvelChannelEnd) : kPallaxChannelEnd, ch);
    // A report flag above 1 is kept as 1.
    if (corvel && w.Above(1241) && std::stoi(ch["DigiAprsUpDate"]) > 1) ch["DigiAprsUpDate"] = "1";
  });
  ReadLists(w, {corvel && w.Above(1254) ? 26 : 16, contactsPacked, 1235}, out);
  ReadPromptTones(w, out.settings);

  w.Part("the APRS settings", model::kPartAprs);
  w.Record("APRS");
  w.Read(kSisterAprs, out.aprs);
  w.Read(kSisterAprsPower, out.aprs);
  w.Part("the roaming channels");
  if (w.Above(1232))
    List(w, "Wander_CH", 2, 250, [&w] {
      if (w.Index("a roaming channel", Form::I2, 2, 0, 249) < 0) return;
      FieldTexts channel;
      w.Read(kRoamingChannel, channel);
    });
  if (corvel && w.Above(1247)) {
    w.Part("the roaming zones");
    List(w, "RomaZone", 2, 64, [&w] {
      if (w.Index("a roaming zone", Form::I2, 2, 0, 63) < 0) return;
      w.Text("Name", Form::Z, 16);
      const int count = w.Members("a roaming zone", 1, 64);
      for (int i = 0; i < count; ++i) w.FieldNumber("RomaCH_Index", Form::B);
    });
  }
  if (corvel) {
    w.Part("the APRS digital settings", model::kPartAprs);
    w.Record("APRS");
    w.Read(kCorvelAprsDigital, out.aprs);
  }
  w.Part("the second option block");
  w.Record("Option");
  w.Read(corvel ? std::span<const Field>(kCorvelOptionSecond) : kPallaxOptionSecond, out.option);

  SplitBits(out.option, {{"ForcedLock", "OptionBitsA", 0, 1},
                         {"CallSignRedDis", "OptionBitsA", 1, 1},
                         {"DisUnitSet", "OptionBitsA", 2, 1},
                         {"Knob_Lock", "OptionBitsA", 3, 1},
                         {"Keyboard_Lock", "OptionBitsA", 4, 1},
                         {"SideKey_Lock", "OptionBitsA", 5, 1},
                         {"TxLastCallDis", "OptionBitsB", 0, 1},
                         {"SmsFormat", "OptionBitsB", 1, 1},
                         {"KeyVoiceSet", "OptionBitsB", 4, 4}});
  // Bits 6 and 7 of the first flag byte: two switches of Corvel's, the
  // auto-repeater's second setting of Pallax's.
  if (corvel)
    SplitBits(out.option,
              {{"WorkCharDisColour", "OptionBitsA", 6, 1}, {"WorkBackPic", "OptionBitsA", 7, 1}});
  else
    SplitBits(out.option, {{"AutoRepeaterB", "OptionBitsA", 6, 2}});
  out.option.erase("OptionBitsA");
  out.option.erase("OptionBitsB");
}

// The first option block of edition A and Brenlow: the shared fields, with
// the edition's own between AutoRepeater and DigiMoni and at the end.
void ReadOptionFirst(Walk& w, FileFields& out, std::span<const Field> afterAutoRepeater,
                     std::span<const Field> end) {
  w.Part("the first option block");
  w.Record("Option");
  w.Read(kOptionFirst, out.option);
  w.Read(afterAutoRepeater, out.option);
  w.Read(kOptionFirstMiddle, out.option);
  w.Read(end, out.option);
}

// The channel entries of edition A and Brenlow: the sister's entry up to
// R2ToneDecGroup, then the edition's own fields (`rest`).
template <typename Rest>
void ReadChannels(Walk& w, FileFields& out, const Rest& rest) {
  w.Part("the channels", model::kPartChannels);
  List(w, "Channel", 2, 4002, [&] {
    const int index = w.Index("a channel", Form::I2, 2, 0, 4001);
    if (index < 0) return;
    FieldTexts& ch = out.channels[index];
    ch = {{"Valid", "1"}};
    w.Read(std::span<const Field>(kSisterChannel).first(std::size(kSisterChannel) - 1), ch);
    rest(ch);
  });
}

// What follows the channels in edition A's and Brenlow's payloads up to the
// second option block: the lists, the prompt tones and example text, and the
// auto-repeater limits (`limits`, by the edition's version rule).
void ReadListsToLimits(Walk& w, const ListRules& rules, std::span<const Field> limits,
                       FileFields& out) {
  ReadLists(w, rules, out);
  ReadPromptTones(w, out.settings);
  w.Part("the auto-repeater limits");
  w.Record("Option");
  w.Read(limits, out.option);
}

// Edition A's APRS settings, which Brenlow's payload holds alike, from the
// version after `above`; an older file gives their defaults.
void ReadAprs(Walk& w, int above, FieldTexts& aprs) {
  w.Part("the APRS settings", model::kPartAprs);
  w.Record("APRS");
  if (w.Above(above)) {
    w.Read(kEditionAAprs, aprs);
    return;
  }
  for (const Field& f : kEditionAAprs) aprs[f.key] = f.absent;
  for (const auto& [key, value] : kEditionAAprsDefaults) aprs[key] = value;
  for (int i = 0; i < 8; ++i) aprs["DigiUpChan" + std::to_string(i)] = "4002";
}

// Edition A's walk, reading or writing.
void WalkEditionA(Walk& w, FileFields& out) {
  FieldTexts header;
  w.Record("Header");
  w.Read(kPayloadHeader, header);
  // Older files have no packing flag: their contacts are packed.
  w.Part("the contacts' form");
  const bool contactsPacked = !w.Above(1241) || w.FieldNumber("ContactsPacked", Form::B) == 1;
  ReadSignalling(w, w.Above(1234) ? 7 : 6, out.settings, out.notHeld);
  ReadOptionFirst(w, out, kEditionAOptionFirstB, kEditionAOptionFirstEnd);
  ReadAlarmAndKeys(w, out.settings, out.notHeld);
  ReadChannels(w, out, [&w](FieldTexts& ch) { w.Read(kEditionAChannelEnd, ch); });
  ReadListsToLimits(w, {16, contactsPacked, 1233}, kEditionAAutoRepLimits, out);
  w.Part("the second option block");
  w.Read(kEditionAOptionSecond, out.option);
  ReadAprs(w, 1240, out.aprs);
  w.Part("the power-on settings");
  w.Record("Option");
  w.Read(kEditionAPowerOn, out.option);
}

// --- Brenlow's payload --------------------------------------------------------------

// clang-format off
// Brenlow's payload is edition A's newest, with its own version rules and the
// sections below. The first option block holds AutoRepeaterB from 1241 and
// no BookOwnId, which is a power-on setting.
constexpr Field kBrenlowOptionFirstB[] = {
    B("AutoRepeaterB", 1240),
};
// A channel entry: the sister's up to R2ToneDecGroup, the own IDs and the
// eight scan-list positions, then these.
constexpr Field kBrenlowChannelOwnIds[] = {
    B("DtmfOwnId", 1232), B("R5toneOwnId", 1232),
};
constexpr Field kBrenlowChannelEnd[] = {
    B("link_measure", 1234), B("simplex", 1236), B("DigiAprsUpDate", 1242),
    B("DigiAprsUpNum", 1242),
};
constexpr Field kBrenlowAutoRepLimits[] = {
    Mhz("AutoRepFreq0", 1239), Mhz("AutoRepFreq1", 1239), Mhz("AutoRepFreq2", 1239),
    Mhz("AutoRepFreq3", 1239),
};
// The second option block: its first six bytes, the lock byte and the two
// settings after it (from 1238), then its last two.
constexpr Field kBrenlowOptionSecondHead[] = {
    B("CallSignRedDis", 1231), B("SimpRepter", 1232), B("MeasurePeriod", 1232, "5"),
    B("SimpRepterVoiceEn", 1233), B("MenuDisWorkContact", 1233), B("KeyVoiceSet", 1234),
};
constexpr Field kBrenlowLockByte[] = {
    B("LockBits", 1237), B("TxLastCallDis", 1237), B("SmsFormat", 1237),
};
constexpr Field kBrenlowOptionSecondTail[] = {
    B("SimpRepterSlot", 1235), B("DisUnitSet", 1238),
};
// An own-ID entry after its index; a 5-tone one's code is read first, six
// characters wide up to 1234 and seven after.
constexpr Field kBrenlowDtmfOwnId[] = {
    Z("Code", 3), B("UncodeAck"), Z("Name", 16),
};
constexpr Field kBrenlowTone5OwnIdAfterCode[] = {
    B("ToneSet"), B("ToneLong"), B("UncodeAck"), Z("Name", 16),
};
constexpr Field kBrenlowPowerOn[] = {
    B("BookOwnId", 1241), B("StartChUse", 1241), B("StartZone1", 1241), B("StartZone2", 1241),
    B("StartCurChan1", 1241), B("StartCurChan2", 1241), B("LastHeardChanSet", 1242),
    B("RxBKLightDelay", 1243),
};
// clang-format on

// Files from 1235 to 1237 hold three lock switches as bytes of their own,
// which make the lock byte as bits 0, 1 and 3; a sum beyond a byte fails the
// file. A writing walk keeps the sum within a byte: each switch at most what
// the ones before leave.
void ReadSeparateLockBytes(Walk& w, FieldTexts& option) {
  const int64_t knob = w.Number(Role::kField, "Knob_Lock", Form::B, 1, 0, 0, 255);
  const int64_t keypad =
      w.Number(Role::kField, "Keyboard_Lock", Form::B, 1, 0, 0, (255 - knob) / 2);
  const int64_t sideKey = w.Number(Role::kField, "SideKey_Lock", Form::B, 1, 0, 0,
                                   std::max<int64_t>(0, 255 - knob - 2 * keypad) / 8);
  const int64_t bits = knob + 2 * keypad + 8 * sideKey;
  if (bits > 255)
    w.Fail("the lock switches " + N(knob) + ", " + N(keypad) + ", " + N(sideKey) +
           " make a lock byte of " + N(bits));
  option["LockBits"] = N(bits);
  option["TxLastCallDis"] = "0";
  option["SmsFormat"] = "0";
}

// An own-ID list from 1233 on: a count, then entries by index (0 to 249) in
// any order, a later entry of an index in place of the earlier one. A file
// that does not hold the lists leaves no entry in use.
template <typename Entry>
void OwnIds(Walk& w, Rows& rows, const char* list, const char* table, const Entry& entry) {
  if (!w.Above(1232)) return;
  List(w, list, 1, 250, [&] {
    const int index = w.Index(table, Form::B, 1, 0, 249);
    if (index < 0) return;
    FieldTexts& row = rows[index];
    row = {{"Valid", "1"}};
    entry(row);
  });
}

// Brenlow's walk, reading or writing.
void WalkBrenlow(Walk& w, FileFields& out) {
  FieldTexts header;
  w.Record("Header");
  w.Read(kPayloadHeader, header);
  // No packing flag: the contacts are always packed. The own code is the
  // six-character one in every version.
  ReadSignalling(w, 6, out.settings, out.notHeld, "UncodeTones");
  ReadOptionFirst(w, out, kBrenlowOptionFirstB, {});
  ReadAlarmAndKeys(w, out.settings, out.notHeld);
  ReadChannels(w, out, [&w](FieldTexts& ch) {
    w.Read(kBrenlowChannelOwnIds, ch);
    // An older file's channel is in its one scan list (ScanList, 255 none)
    // and no other.
    for (int k = 0; k < 8; ++k) {
      std::string& position = ch[RowName("ChannelScanListSet", k)];
      if (w.Above(1232))
        position = N(w.FieldNumber("ChannelScanListSet", Form::B));
      else
        position = k == 0 ? ch["ScanList"] : "255";
    }
    w.Read(kBrenlowChannelEnd, ch);
  });
  ReadListsToLimits(w, {16, true, 1233}, kBrenlowAutoRepLimits, out);
  w.Part("the second option block");
  w.Read(kBrenlowOptionSecondHead, out.option);
  if (w.Above(1234) && !w.Above(1237))
    ReadSeparateLockBytes(w, out.option);
  else
    w.Read(kBrenlowLockByte, out.option);
  w.Read(kBrenlowOptionSecondTail, out.option);

  w.Part("the DTMF own IDs", model::kPartDtmfOwnIds);
  OwnIds(w, out.lists["DTMFOwnIds"], "DTMFOwnIds", "a DTMF own ID",
         [&w](FieldTexts& id) { w.Read(kBrenlowDtmfOwnId, id); });
  w.Part("the 5-tone own IDs", model::kPartTone5OwnIds);
  OwnIds(w, out.lists["Tone5OwnIds"], "Tone5OwnIds", "a 5-tone own ID", [&w](FieldTexts& id) {
    id["Code"] = w.Text("Code", Form::Z, w.Above(1234) ? 7 : 6);
    w.Read(kBrenlowTone5OwnIdAfterCode, id);
  });
  w.Part("the power-on settings");
  w.Record("Option");
  w.Read(kBrenlowPowerOn, out.option);
  ReadAprs(w, 1242, out.aprs);
}

// The walk ended: a payload left over after the last section fails it.
void EndOfPayload(Walk& w, FileFields& out) {
  if (!w.Failed() && w.At() != w.Bytes().size())
    w.Fail("the sections end at byte " + std::to_string(w.At()) + " of " +
           std::to_string(w.Bytes().size()));
  out.failure = w.Failure();
}

// The container of a payload.
QByteArray Framed(int version, const QByteArray& payload) {
  const QByteArray tag = QByteArray("V") + QByteArray::number(version).rightJustified(4, '0');
  QByteArray file = tag;
  for (int i = 0; i < 4; ++i)
    file += static_cast<char>((static_cast<uint32_t>(payload.size()) >> (8 * i)) & 0xFF);
  return file + payload + tag;
}

}  // namespace

std::optional<Container> ReadContainer(const QByteArray& file) {
  if (file.size() < 9 || file[0] != 'V') return std::nullopt;
  int version = 0;
  for (int i = 1; i < 5; ++i) {
    if (file[i] < '0' || file[i] > '9') return std::nullopt;
    version = version * 10 + (file[i] - '0');
  }
  uint32_t length = 0;
  for (int i = 8; i >= 5; --i) length = length << 8 | static_cast<uint8_t>(file[i]);
  if (length > static_cast<uint32_t>(file.size() - 9)) return std::nullopt;
  return Container{version, file.mid(9, static_cast<qsizetype>(length))};
}

namespace {

// The last file a walk read, kept: the checks of one input walk the same file
// more than once (whether it must open, then what it holds).
template <typename Walker>
const FileFields& Remembered(int form, const QByteArray& bytes, int version, const Walker& walk) {
  struct Last {
    int form = -1;
    int version = 0;
    QByteArray bytes;
    FileFields fields;
  };
  static Last last;
  if (last.form != form || last.version != version || last.bytes != bytes) {
    last.fields = walk();
    last.form = form;
    last.version = version;
    last.bytes = bytes;
  }
  return last.fields;
}

}  // namespace

namespace {

// A payload of one form (`form`, as Remembered keeps it) read whole by its
// walk, `walk(w, out)`.
template <typename WalkOf>
const FileFields& WalkedWhole(int form, const Container& file, const WalkOf& walk) {
  return Remembered(form, file.payload, file.version, [&file, &walk] {
    FileFields out;
    Walk w(file.payload, file.version);
    walk(w, out);
    EndOfPayload(w, out);
    return out;
  });
}

// A file in the container whose payload the walk lays out with the chooser's values.
template <typename WalkOf>
QByteArray WrittenFile(int version, Chooser& chooser, const WalkOf& walk) {
  FileFields out;
  Walk w(chooser, version);
  walk(w, out);
  return Framed(version, w.Bytes());
}

}  // namespace

const FileFields& SisterFileFields(const Container& file, bool corvel) {
  return WalkedWhole(corvel ? 1 : 2, file,
                     [corvel](Walk& w, FileFields& out) { WalkSister(w, corvel, out); });
}

const FileFields& BrenlowFileFields(const Container& file) {
  return WalkedWhole(5, file, &WalkBrenlow);
}

const FileFields& EditionAFileFields(const Container& file) {
  return WalkedWhole(3, file, &WalkEditionA);
}

QByteArray WriteSisterFile(bool corvel, int version, Chooser& chooser) {
  return WrittenFile(version, chooser,
                     [corvel](Walk& w, FileFields& out) { WalkSister(w, corvel, out); });
}

QByteArray WriteBrenlowFile(int version, Chooser& chooser) {
  return WrittenFile(version, chooser, &WalkBrenlow);
}

QByteArray WriteEditionAFile(int version, Chooser& chooser) {
  return WrittenFile(version, chooser, &WalkEditionA);
}

namespace {

// --- Edition A's legacy file --------------------------------------------------------

// A record's field in the legacy file: its key, its offset in the record and
// how it is stored: i16, i32 (signed, little-endian), u8, f32, f64, a text of
// `width` bytes (up to its first 0 byte), a text of `width` bytes cleaned
// (blanks at its end removed first, then cut before its first 0 byte, so that
// blanks before a 0 byte stay) or `width` bytes in hexadecimal.
// `count` elements of i16 or i32 follow one another as "Key[i]", the first
// `countKey` of them taken.
enum class Stored : uint8_t { I16, I32, U8, F32, F64, Text, CleanText, Bytes };
struct At {
  const char* key;
  int offset;
  Stored form;
  int width = 0;
  int count = 1;
  const char* countKey = nullptr;
};

// clang-format off
constexpr At kLegacyChannel[] = {
    {"ID", 0, Stored::I16}, {"Valid", 2, Stored::I16}, {"RX_Fre", 4, Stored::F64},
    {"Dup", 12, Stored::I16}, {"Offset_Fre", 14, Stored::F64}, {"Type", 22, Stored::I16},
    {"Power", 24, Stored::I16}, {"WN", 26, Stored::I16}, {"Invert", 28, Stored::I16},
    {"OVIE", 30, Stored::I16}, {"OacsuSet", 32, Stored::I16}, {"TalkAround", 34, Stored::I16},
    {"Dec_Type", 36, Stored::I16}, {"Dec_CTCSS", 38, Stored::I16}, {"Dec_DCS", 40, Stored::I16},
    {"Enc_Type", 42, Stored::I16}, {"Enc_CTCSS", 44, Stored::I16}, {"Enc_DCS", 46, Stored::I16},
    {"Define_CTCSS", 48, Stored::I16}, {"Call_ID", 50, Stored::I32}, {"Own_ID", 54, Stored::I16},
    {"Ptt_ID", 56, Stored::I16}, {"RepLock", 58, Stored::I16}, {"SQLCON", 60, Stored::I16},
    {"ScanList", 62, Stored::I16}, {"GroupID", 64, Stored::I16}, {"RPGA", 66, Stored::I16},
    {"RPGRCODE_2T", 68, Stored::I16}, {"RPGRCODE_5T", 70, Stored::I16},
    {"DTMFCode", 72, Stored::I16}, {"CC", 74, Stored::I16}, {"Slot", 76, Stored::I16},
    {"TDMA", 78, Stored::I16}, {"TRUNK", 80, Stored::I16}, {"BS_Mode", 82, Stored::I16},
    {"EMG_Key", 84, Stored::I16}, {"Alone", 86, Stored::I16}, {"EMG_Kind", 90, Stored::I16},
    {"Name", 92, Stored::Text, 16}, {"R2ToneDecGroup", 114, Stored::I16},
};
// Edition A's channel ends with these; Brenlow's holds its own IDs and
// scan-list set first and these after them.
constexpr At kLegacyChannelEndA[] = {
    {"link_measure", 116, Stored::U8}, {"simplex", 117, Stored::U8},
    {"DigiAprsUpDate", 118, Stored::U8}, {"DigiAprsUpNum", 119, Stored::U8},
};
constexpr At kLegacyChannelEndB[] = {
    {"DtmfOwnId", 116, Stored::U8}, {"R5toneOwnId", 117, Stored::U8},
    {"ChannelScanListSet[0]", 118, Stored::U8}, {"ChannelScanListSet[1]", 119, Stored::U8},
    {"ChannelScanListSet[2]", 120, Stored::U8}, {"ChannelScanListSet[3]", 121, Stored::U8},
    {"ChannelScanListSet[4]", 122, Stored::U8}, {"ChannelScanListSet[5]", 123, Stored::U8},
    {"ChannelScanListSet[6]", 124, Stored::U8}, {"ChannelScanListSet[7]", 125, Stored::U8},
    {"link_measure", 126, Stored::U8}, {"simplex", 127, Stored::U8},
    {"DigiAprsUpDate", 128, Stored::U8}, {"DigiAprsUpNum", 129, Stored::U8},
};
constexpr At kLegacyRadioId[] = {
    {"ID", 0, Stored::I16}, {"Valid", 2, Stored::I16}, {"Code", 4, Stored::I32},
    {"CC", 8, Stored::I16}, {"Name", 10, Stored::Text, 16},
};
constexpr At kLegacyZone[] = {
    {"ID", 0, Stored::I16}, {"Valid", 2, Stored::I16}, {"CHs", 4, Stored::I16},
    {"CH_Index", 6, Stored::I16, 0, 250, "CHs"}, {"CurWorkCH", 506, Stored::I16},
    {"CurWorkCH_Sub", 508, Stored::I16}, {"ZoneName", 520, Stored::Text, 16},
};
constexpr At kLegacyScan[] = {
    {"ID", 0, Stored::I16}, {"Valid", 2, Stored::I16}, {"Name", 4, Stored::Text, 16},
    {"ScanSet.Scn_Mode", 21, Stored::U8}, {"ScanSet.Scn_PriorityCh", 22, Stored::U8},
    {"ScanSet.Scn_PriorityCH1", 23, Stored::I16}, {"ScanSet.Scn_PriorityCH2", 25, Stored::I16},
    {"ScanSet.Scn_RevertCh", 27, Stored::U8}, {"ScanSet.Scn_LookBackTimeA", 28, Stored::U8},
    {"ScanSet.Scn_LookBackTimeB", 29, Stored::U8}, {"ScanSet.Scn_DropoutDelay", 30, Stored::U8},
    {"ScanSet.Scn_DwellTime", 31, Stored::U8}, {"CHs", 32, Stored::I16},
    {"Zone_Index", 34, Stored::I16, 0, 50, "CHs"}, {"CH_Index", 134, Stored::I16, 0, 50, "CHs"},
};
constexpr At kLegacyAddressBook[] = {
    {"ID", 0, Stored::I16}, {"Valid", 2, Stored::I16}, {"CallID", 4, Stored::Text, 14},
    {"Num", 18, Stored::I16}, {"CBName", 20, Stored::Text, 15},
};
constexpr At kLegacyContact[] = {
    {"ID", 0, Stored::I32}, {"Valid", 4, Stored::I16}, {"Call_Type", 6, Stored::I16},
    {"Name", 8, Stored::Text, 16}, {"City", 26, Stored::Text, 15}, {"Code", 42, Stored::I32},
    {"Ring", 46, Stored::I16}, {"CallSign", 48, Stored::Text, 8}, {"Prov", 57, Stored::Text, 16},
    {"Country", 74, Stored::Text, 16}, {"Remarks", 91, Stored::Text, 16},
    {"MyFriend", 108, Stored::U8},
};
constexpr At kLegacyPresetMessage[] = {
    {"ID", 0, Stored::I16},      {"Valid", 2, Stored::I16},   {"MsgType", 6, Stored::I16},
    {"MsgState", 28, Stored::I16}, {"MsgCode", 30, Stored::I32}, {"Context", 50, Stored::Text, 200},
};
constexpr At kLegacyFm[] = {
    {"ID", 0, Stored::I16}, {"Valid", 2, Stored::I16}, {"Scan", 4, Stored::I16},
    {"RxFre", 6, Stored::F64},
};
constexpr At kLegacyGroupList[] = {
    {"ID", 0, Stored::I16}, {"Valid", 2, Stored::I16}, {"G_Name", 4, Stored::Text, 35},
    {"G_Count", 39, Stored::I16}, {"ContactID", 41, Stored::I32, 0, 64, "G_Count"},
};
constexpr At kLegacyOldGroupList[] = {
    // The older 20-byte name is converted cleaned into the 35-byte one.
    {"ID", 0, Stored::I16}, {"Valid", 2, Stored::I16}, {"G_Name", 4, Stored::CleanText, 20},
    {"G_Count", 24, Stored::I16}, {"ContactID", 26, Stored::I32, 0, 14, "G_Count"},
};
// A recording's entry; its audio follows the entries (LegacyRead::Audio).
constexpr At kLegacyRecording[] = {
    {"ID", 0, Stored::I32}, {"Valid", 4, Stored::I16}, {"Rec_No", 6, Stored::I32},
    {"Rec_Bytes", 10, Stored::I32}, {"Rec_Seconds", 14, Stored::I32},
    {"Rec_Year", 18, Stored::I16}, {"Rec_Month", 20, Stored::I16}, {"Rec_Day", 22, Stored::I16},
    {"Rec_Hour", 24, Stored::I16}, {"Rec_Minute", 26, Stored::I16}, {"Rec_Dir", 28, Stored::I16},
    {"Rec_CallType", 30, Stored::I16}, {"Rec_Word36", 32, Stored::I32},
    {"Rec_CallID", 36, Stored::I32}, {"Rec_Reserve", 40, Stored::Bytes, 6},
};
// The number and in-use word a record of a spare or message list starts with.
constexpr At kLegacyNumbered[] = {{"ID", 0, Stored::I16}, {"Valid", 2, Stored::I16}};
constexpr At kLegacyEncryptionKey[] = {{"Code_N", 0, Stored::I32}, {"Code_E", 4, Stored::I32}};
constexpr At kLegacyTone2Decode[] = {
    {"ID", 0, Stored::I16}, {"Valid", 2, Stored::I16}, {"FirstTone", 4, Stored::F64},
    {"SecondTone", 12, Stored::F64}, {"Decode_ACK", 20, Stored::U8},
    {"ToneShow", 21, Stored::Text, 16},
};

// The settings records: the header's, and the APRS and power-on records that
// end a counted file.
#define I16(key, at) {key, at, Stored::I16}
#define U8(key, at) {key, at, Stored::U8}
constexpr At kLegacyTone5[] = {
    U8("UncodeAck", 1), U8("UncodeToneSet", 2), U8("UncodeToneCount", 3),
    U8("UncodeToneLong", 4), U8("EncodeDelay", 11), U8("EndTM", 12), U8("LockOutTM", 13),
    U8("UncodeResetTime", 14), I16("FirstDelay", 15), I16("Beep", 17), I16("ANI_InterChar", 19),
    I16("StopTimeCode", 21), I16("StopTime", 23), I16("DecodeTime", 25),
    I16("FirstDelayAfterStop", 27),
};
// Edition A's own code of seven characters; Brenlow has none there (its
// bytes 29 to 44 hold nothing the data name) and keeps the six-character one.
constexpr At kLegacyTone5CodeA[] = {{"UncodeTones2", 29, Stored::Text, 7}};
constexpr At kLegacyTone5CodeB[] = {{"UncodeTones", 5, Stored::Text, 6}};
// The legacy 6-byte own code, which stands cleaned for a 7-byte one that is
// empty once cleaned.
constexpr At kLegacyTone5OwnCode[] = {{"UncodeTones2", 5, Stored::CleanText, 6}};
constexpr At kLegacyTone5CleanCode[] = {{"UncodeTones2", 29, Stored::CleanText, 7}};
constexpr At kLegacyDefineTS[] = {{"Code", 8157, Stored::I16, 0, 16}};
constexpr At kLegacyTone5DecodeCode[] = {
    U8("CodeType", 0), U8("UncodeAck", 1), U8("ToneCount", 2), {"Tones", 3, Stored::Text, 13},
    {"ToneShow", 16, Stored::Text, 16},
};
constexpr At kLegacyTone5Code[] = {
    I16("ID", 0), I16("Valid", 2), U8("CodeType", 4), U8("ToneSet", 5), U8("ToneCount", 6),
    U8("ToneLong", 7), {"Tones", 8, Stored::Text, 40}, {"ToneShow", 48, Stored::Text, 8},
};
constexpr At kLegacyDtmf[] = {
    I16("InterCode", 360), I16("GroupCode", 362), I16("UncodeAck", 364), I16("TM", 366),
    I16("EncodeDelay", 368), I16("DECTM", 370), {"ID", 372, Stored::Text, 3}, I16("Beep", 375),
    I16("ENDTM", 377), I16("LOCKOUTTM", 379), I16("Speed", 381), I16("PTTID", 383),
    I16("D_Code", 385),
};
constexpr At kLegacyDtmfCode[] = {{"Code", 0, Stored::Text, 16}, I16("Length", 16)};
constexpr At kLegacyTone2[] = {
    {"Decode_FirstTone", 0, Stored::F64}, {"Decode_SecondTone", 8, Stored::F64},
    U8("Decode_ACK", 16), U8("Tone1", 17), U8("Tone2", 18), U8("LongTone", 19),
    U8("Interval", 20), U8("ResetTime", 21), U8("Beep", 22), U8("DecodeType", 23),
};
constexpr At kLegacyTone2Code[] = {
    I16("ID", 0), I16("Valid", 2), {"FirstTone", 4, Stored::F64},
    {"SecondTone", 12, Stored::F64}, {"ToneShow", 20, Stored::Text, 8},
};
constexpr At kLegacyOption[] = {
    I16("Beep", 0), I16("DSP", 2), I16("KeyLock", 4), I16("AutoPowerOff", 6), I16("TOT", 8),
    I16("Language", 10), I16("StartDspSet", 12), I16("Password", 14), I16("Step", 16),
    I16("SQL1", 18), I16("SQL2", 20), I16("PowerSave", 22), I16("VOX", 24),
    I16("VOX_Delay", 26), I16("ScanType", 28), I16("MicLevel", 30), I16("PF1_S", 32),
    I16("PF2_S", 34), I16("PF3_S", 36), I16("P1_S", 38), I16("P2_S", 40), I16("PF1_L", 42),
    I16("PF2_L", 44), I16("PF3_L", 46), I16("P1_L", 48), I16("P2_L", 50), I16("RMV1", 52),
    I16("RMV2", 54), I16("STE_Type", 56), I16("STE_Freq", 58), I16("GroupTalkHold", 60),
    I16("PersonTalkHold", 62), I16("PreWave", 64), I16("Preamble", 66), I16("Work_FMCH", 68),
    I16("FM_VFO", 70), I16("Work_Zone1", 72), I16("Work_Zone2", 74), I16("FM_En", 76),
    I16("Record_En", 78), I16("FailAlarm", 80), I16("MonType", 82), I16("Lightness", 84),
    I16("AutoBKLightTime", 86), I16("Gps", 88), I16("MsgRing", 90), I16("FreqDis", 92),
    I16("FmMon", 94), I16("MainState", 96), I16("SubMode", 98), I16("TBST", 100),
    I16("CallRing", 102), I16("TmZone", 104), I16("TalkTips", 106), I16("OverVoice", 108),
    I16("VoxHeadset", 110), {"Start_Char", 112, Stored::Text, 14},
    {"Password_Char", 128, Stored::Text, 8}, I16("Voice_Note", 138), I16("SqOnVoice", 140),
    I16("IdleWait", 142), I16("MissCallFilter", 144), I16("Boot_Sound", 146),
    I16("TalkOverPoint", 148), I16("MaxVol", 150), U8("DigiStunKillEn", 152),
    U8("RemoteMoniEn", 154), U8("GpsReplyEn", 155), U8("ContactOutSetEn", 156),
    {"Start_Char2", 157, Stored::Text, 14}, U8("PfLongTime", 173), U8("VolNoteEn", 174),
    U8("AutoRepeater", 175), U8("DigiMoni", 176), U8("AprsUpDate", 177),
    {"AprsTxFreq", 178, Stored::F64}, U8("ManDownWait", 186), U8("AnaHoldTime", 187),
    U8("DateDisKind", 188), {"VfoScanFreq0", 189, Stored::F32}, {"VfoScanFreq1", 193, Stored::F32},
    {"VfoScanFreq2", 197, Stored::F32}, {"VfoScanFreq3", 201, Stored::F32},
    U8("UhfAutoRep", 205), U8("VhfAutoRep", 206), U8("CurTalkPathHold", 207),
    U8("PriZoneA", 208), U8("PriZoneB", 209), U8("EnSoundEffect", 210), U8("MsgOacsuSet", 211),
    U8("DigiMoniCc", 212), U8("DigiMoniId", 213), U8("DigiMoniSlot", 214),
    U8("LastCallDis", 215), U8("EarMaxVol", 216), U8("GpsTextUsed", 217), U8("RecordDelay", 218),
    U8("CallModeDisKind", 219), U8("CallSignRedDis", 220),
};
// What follows CallSignRedDis: edition A's, then Brenlow's (the simplex
// repeater settings, the lock switches as bits of one byte, no BookOwnId).
constexpr At kLegacyOptionEndA[] = {
    U8("MeasurePeriod", 221),
    U8("MenuDisWorkContact", 222), U8("KeyVoiceSet", 223), U8("DisUnitSet", 224),
    U8("Knob_Lock", 225), U8("Keyboard_Lock", 226), U8("SideKey_Lock", 227),
    U8("TxLastCallDis", 228), U8("ForcedLock", 229), U8("SmsFormat", 230),
    U8("AutoRepeaterB", 231), U8("BookOwnId", 232),
};
constexpr At kLegacyOptionEndB[] = {
    U8("SimpRepter", 221), U8("MeasurePeriod", 222), U8("SimpRepterVoiceEn", 223),
    U8("MenuDisWorkContact", 224), U8("KeyVoiceSet", 225), U8("LockBits", 226),
    U8("TxLastCallDis", 227), U8("SmsFormat", 228), U8("SimpRepterSlot", 229),
    U8("DisUnitSet", 230), U8("AutoRepeaterB", 231),
};
// The alarm settings; the alarm call's type and number are its contact's.
constexpr At kLegacyAlert[] = {
    I16("AnaKind", 0), I16("ToneType", 2), I16("Tone_ID", 4), I16("Time", 6), I16("Tx_Time", 8),
    I16("Rx_Time", 10), I16("AnaChan", 12), I16("Set", 14), I16("Cycle", 16),
    I16("DigiKind", 18), I16("DigiChan", 20), I16("Digi_Time", 22), I16("Digi_Tx_Time", 24),
    I16("Digi_Rx_Time", 26), I16("Digi_Set", 28), I16("Digi_Cycle", 30), I16("AloneTime", 32),
    I16("AloneProTime", 34), I16("AloneAck", 36), I16("DigiAlarmRevEn", 38),
    I16("CallType", 40 + 6), {"CallCode", 40 + 42, Stored::I32},
};
constexpr At kLegacyQuickCall[] = {I16("Kind", 0), I16("Call_ID", 2)};
constexpr At kLegacyStatusText[] = {I16("Valid", 0), I16("ID", 2), {"Content", 4, Stored::Text, 32}};
constexpr At kLegacyOneKey[] = {
    I16("Kind", 0), I16("MenuType", 2), I16("CallAttr", 4), {"CallList", 6, Stored::I32},
    I16("CallKind", 10), I16("Content_ID", 12),
};
constexpr At kLegacyToneTip[] = {{"Freq", 0, Stored::I32}, {"Time", 4, Stored::I32}};
constexpr At kLegacyAprs[] = {
    I16("AprsTxSpace", 0), I16("AprsFixTime", 2), I16("FixPoinsion", 4), I16("LatiDegree", 6),
    I16("LatiMinInt", 8), I16("LatiMinMark", 10), I16("LatiKind", 12), I16("LongtiDegree", 14),
    I16("LongtiMinInt", 16), I16("LongtiMinMark", 18), I16("LongtiKind", 20),
    U8("AprsTxPower", 22), I16("DigiUpChan0", 23), I16("DigiUpChan1", 25),
    I16("DigiUpChan2", 27), I16("DigiUpChan3", 29), I16("DigiUpChan4", 31),
    I16("DigiUpChan5", 33), I16("DigiUpChan6", 35), I16("DigiUpChan7", 37),
    {"DigiUpId", 39, Stored::I32}, U8("DigiUpAttr", 43), U8("DigiAprsSlot", 44),
};
constexpr At kLegacyPowerOn[] = {
    U8("StartChUse", 0), U8("StartZone1", 1), U8("StartZone2", 2), U8("StartCurChan1", 3),
    U8("StartCurChan2", 4), U8("LastHeardChanSet", 5),
    // Two bytes edition A does not use, which Brenlow's record holds its own
    // settings in.
    U8("PowerOnByte6", 6), U8("PowerOnByte7", 7),
};
constexpr At kLegacyPowerOnB[] = {
    U8("StartChUse", 0), U8("StartZone1", 1), U8("StartZone2", 2), U8("StartCurChan1", 3),
    U8("StartCurChan2", 4), U8("BookOwnId", 5), U8("LastHeardChanSet", 6),
    U8("RxBKLightDelay", 7),
};
// Brenlow's own-ID entries.
constexpr At kLegacyTone5OwnId[] = {
    {"Code", 0, Stored::Text, 7}, I16("Valid", 7), I16("ToneSet", 9), I16("ToneLong", 11),
    I16("UncodeAck", 13), {"Name", 15, Stored::Text, 16},
};
constexpr At kLegacyDtmfOwnId[] = {
    {"Code", 0, Stored::Text, 3}, I16("Valid", 3), I16("UncodeAck", 5),
    {"Name", 7, Stored::Text, 16},
};
#undef I16
#undef U8
// clang-format on

// Sizes of the legacy file's parts.
constexpr qsizetype kOldestFileSize = 33032348;
constexpr int kOldestHeaderMore = 400;  // the oldest header's block after the radio version
constexpr int kOptionAt = 9698;  // in the current header; 400 bytes later in the oldest
constexpr int kTone5OwnIdSize = 31, kDtmfOwnIdSize = 23, kOwnIds = 250;

std::vector<At> Joined(std::span<const At> a, std::span<const At> b) {
  std::vector<At> all(a.begin(), a.end());
  all.insert(all.end(), b.begin(), b.end());
  return all;
}

// A program's legacy file. Brenlow's differs from edition A's in its records'
// forms (the options one byte longer, so the header is too; the channels with
// the own IDs and the scan-list set; the own code of six characters alone;
// the power-on settings with BookOwnId), its counted layout (the two own-ID
// lists before the friends, the power-on settings before APRS) and its
// reader, which takes no legacy own code for an empty one.
struct LegacyForm {
  const char* model;
  int optionSize;
  std::vector<At> tone5;
  std::vector<At> option;
  std::vector<At> channel;
  std::span<const At> powerOn;
  bool brenlow;

  // The options' five layout flags end them.
  int FlagsAt() const { return optionSize - 5; }
  // The signalling records, the options, the alarm and the one-touch records.
  int HeaderSize() const { return kOptionAt + optionSize + 1212 + 1492; }
};

const LegacyForm& EditionAForm() {
  static const LegacyForm form{"VendraE",
                               240,
                               Joined(kLegacyTone5, kLegacyTone5CodeA),
                               Joined(kLegacyOption, kLegacyOptionEndA),
                               Joined(kLegacyChannel, kLegacyChannelEndA),
                               kLegacyPowerOn,
                               false};
  return form;
}

const LegacyForm& BrenlowForm() {
  static const LegacyForm form{"Brenla",
                               241,
                               Joined(kLegacyTone5, kLegacyTone5CodeB),
                               Joined(kLegacyOption, kLegacyOptionEndB),
                               Joined(kLegacyChannel, kLegacyChannelEndB),
                               kLegacyPowerOnB,
                               true};
  return form;
}
constexpr int kChannelSize = 214, kRadioIdSize = 37, kZoneSize = 611, kScanSize = 298,
              kAddressBookSize = 52, kContactSize = 172, kSpareSize = 44, kMessageSize = 306,
              kFmSize = 30, kRecordInfoSize = 46, kGroupListSize = 297, kOldGroupListSize = 82,
              kTone2DecodeSize = 53;

// Reads the legacy file from a place on. A read past its end fails the file
// (`over`); such bytes read 0.
class LegacyRead {
 public:
  explicit LegacyRead(const QByteArray& file) : file_(file) {}
  int64_t at = 0;
  bool over = false;

  int64_t Remaining() const { return file_.size() - at; }
  // Whether the next n bytes lie in the file; else the read fails.
  bool Have(int64_t n) {
    if (n <= Remaining()) return true;
    over = true;
    return false;
  }

  uint64_t Unsigned(int64_t from, int n) const {
    uint64_t v = 0;
    for (int i = n; i-- > 0;) v = v << 8 | Byte(from + i);
    return v;
  }
  uint8_t Byte(int64_t i) const {
    return i >= 0 && i < file_.size() ? static_cast<uint8_t>(file_[static_cast<qsizetype>(i)]) : 0;
  }
  int32_t Long() {
    Have(4);
    at += 4;
    return static_cast<int32_t>(static_cast<uint32_t>(Unsigned(at - 4, 4)));
  }

  // One record of `size` bytes at the place, its fields by `fields`.
  FieldTexts Record(std::span<const At> fields, int size) {
    Have(size);
    FieldTexts out;
    for (const At& f : fields) {
      int n = f.count;
      if (f.countKey) n = std::clamp(std::stoi(out[f.countKey]), 0, f.count);
      for (int i = 0; i < n; ++i) {
        const int64_t from = at + f.offset + i * (f.form == Stored::I32 ? 4 : 2);
        std::string value;
        switch (f.form) {
          case Stored::I16:
            value = N(static_cast<int16_t>(Unsigned(from, 2)));
            break;
          case Stored::I32:
            value = N(static_cast<int32_t>(static_cast<uint32_t>(Unsigned(from, 4))));
            break;
          case Stored::U8:
            value = N(Byte(from));
            break;
          case Stored::F32: {
            const auto bits = static_cast<uint32_t>(Unsigned(from, 4));
            float f = 0;
            std::memcpy(&f, &bits, sizeof f);
            char text[40];
            std::snprintf(text, sizeof text, "%.9g", static_cast<double>(f));
            value = text;
            break;
          }
          case Stored::F64: {
            const uint64_t bits = Unsigned(from, 8);
            double d = 0;
            std::memcpy(&d, &bits, sizeof d);
            char text[40];
            std::snprintf(text, sizeof text, "%.17g", d);
            value = text;
            break;
          }
          case Stored::Text:
            for (int k = 0; k < f.width && Byte(from + k) != 0; ++k)
              value += static_cast<char>(Byte(from + k));
            break;
          case Stored::CleanText: {
            int end = f.width;
            while (end > 0 && Byte(from + end - 1) == ' ') --end;
            for (int k = 0; k < end && Byte(from + k) != 0; ++k)
              value += static_cast<char>(Byte(from + k));
            break;
          }
          case Stored::Bytes:
            value = Hex(from, f.width);
            break;
        }
        out[f.count > 1 ? RowName(f.key, i) : std::string(f.key)] = std::move(value);
      }
    }
    at += size;
    return out;
  }

  // n bytes from `from` as hexadecimal digits, two a byte.
  std::string Hex(int64_t from, int64_t n) const {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    text.reserve(static_cast<size_t>(2 * n));
    for (int64_t k = 0; k < n; ++k) {
      const uint8_t b = Byte(from + k);
      text += kDigits[b >> 4];
      text += kDigits[b & 15];
    }
    return text;
  }

  // A recording's audio at the place into its row: the present word
  // ("Loaded") and, of an array of one dimension (a byte count, the index of
  // its first byte, then the bytes), the bytes in hexadecimal ("Audio"); none
  // for no dimension. False for another number of dimensions or a count
  // beyond the file.
  bool Audio(FieldTexts& row) {
    if (!Have(4)) return true;
    row["Loaded"] = N(static_cast<int16_t>(Unsigned(at, 2)));
    const auto dimensions = static_cast<int16_t>(Unsigned(at + 2, 2));
    at += 4;
    row["Audio"].clear();
    if (dimensions == 0) return true;
    const int32_t bytes = Long();
    at += 4;
    if (dimensions != 1 || bytes < 0 || !Have(bytes)) return false;
    row["Audio"] = Hex(at, bytes);
    at += bytes;
    return true;
  }

  // The fields of a record at `from`, the place unchanged.
  FieldTexts RecordAt(int64_t from, std::span<const At> fields) {
    const int64_t place = at;
    at = from;
    FieldTexts out = Record(fields, 0);
    at = place;
    return out;
  }

  // `count` records into rows 0 to count - 1; with `usedOnly` the rows not in
  // use are left out.
  void Records(Rows& rows, int count, std::span<const At> fields, int size, bool usedOnly = false) {
    for (int i = 0; i < count; ++i) {
      if (usedOnly && static_cast<int16_t>(Unsigned(at + fields[1].offset, 2)) <= 0) {
        Have(size);
        at += size;
        continue;
      }
      rows[i] = Record(fields, size);
    }
  }

 private:
  const QByteArray& file_;
};

// A packed stream of `count` records (its length read before it) into rows 0
// to count - 1 in stream order; the row whose decoding reaches the stream's
// end, and every later one, is not in use.
bool UnpackLegacyStream(LegacyRead& r, const QByteArray& file, Rows& rows, int count,
                        std::string& failure) {
  const int32_t length = r.Long();
  if (length < 0 || length > 14240001) {
    failure = "a packed stream of " + N(length) + " bytes";
    return false;
  }
  if (!r.Have(length)) return true;
  // The stream as a payload of its own; a record that runs past its end is
  // not in use, whatever the bytes after it.
  QByteArray stream = file.mid(static_cast<qsizetype>(r.at), length);
  stream.append(QByteArray(100, '\0'));
  r.at += length;
  const Walk w(stream, 0);
  int p = 0;
  for (int i = 0; i < count; ++i) {
    std::optional<FieldTexts> record = PackedContact(w, p);
    if (!record) record = FieldTexts{};
    rows[i] = std::move(*record);
    if (p >= length) {
      for (int k = i; k < count; ++k) rows[k]["Valid"] = "0";
      break;
    }
  }
  return true;
}

// Moves each of the first `count` rows in use to the row its number names
// (m: row m - 1), from the last down; the row it leaves is not in use. The
// numbers of the rows in use must name ascending rows, each at or above its
// own (rows numbered 0 or below stay), else the file is refused. Every row is
// then numbered by its place.
bool Relocate(Rows& rows, int count, int capacity, const char* list, std::string& failure) {
  for (auto at = rows.lower_bound(std::max(count, 0)); at != rows.end();) at = rows.erase(at);
  const auto used = [](FieldTexts& row) { return std::atoi(row["Valid"].c_str()) > 0; };
  int64_t last = -1;
  for (auto& [i, row] : rows) {
    const int64_t m = std::strtoll(row["ID"].c_str(), nullptr, 10);
    if (!used(row) || m <= 0) continue;
    if (m - 1 < i || m - 1 <= last || m > capacity) {
      failure = std::string(list) + " record " + N(i) + " is numbered " + N(m) +
                ": the numbers do not ascend";
      return false;
    }
    last = m - 1;
  }
  for (int i = count - 1; i >= 0; --i) {
    const auto row = rows.find(i);
    if (row == rows.end() || !used(row->second)) continue;
    const int64_t m = std::strtoll(row->second["ID"].c_str(), nullptr, 10);
    if (m <= 0 || m - 1 == i) continue;
    rows[static_cast<int>(m - 1)] = row->second;
    rows[i]["Valid"] = "0";
  }
  for (auto& [index, row] : rows) row["ID"] = N(index + 1);
  return true;
}

// The settings records of the header: the signalling records from `tone5At`
// on, the options at `optionAt`, the alarm and one-touch records after them.
void LegacySettings(LegacyRead& r, const LegacyForm& form, int64_t tone5At, int64_t optionAt,
                    bool counted, FileFields& out) {
  Records& s = out.settings;
  s["Tone5"] = r.RecordAt(tone5At, form.tone5);
  // A counted file's 7-byte own code that is empty once cleaned (blanks, or a
  // 0 byte first) is its legacy 6-byte one, in edition A.
  if (counted && !form.brenlow &&
      r.RecordAt(tone5At, kLegacyTone5CleanCode)["UncodeTones2"].empty())
    s["Tone5"]["UncodeTones2"] = r.RecordAt(tone5At, kLegacyTone5OwnCode)["UncodeTones2"];
  for (int i = 0; i < 16; ++i)
    s[RowName("Tone5.InfoCode", i)] = r.RecordAt(tone5At + 45 + 48 * i, kLegacyTone5DecodeCode);
  s["Tone5.InfoStart"] = r.RecordAt(tone5At + 813, kLegacyTone5Code);
  s["Tone5.InfoEnd"] = r.RecordAt(tone5At + 885, kLegacyTone5Code);
  for (int i = 0; i < 100; ++i)
    s[RowName("Tone5.Info", i)] = r.RecordAt(tone5At + 957 + 72 * i, kLegacyTone5Code);
  s["Tone5.DefineTS"] = r.RecordAt(tone5At, kLegacyDefineTS);

  const int64_t dtmfAt = tone5At + 8189;
  s["DTMF"] = r.RecordAt(dtmfAt, kLegacyDtmf);
  for (int i = 0; i < 16; ++i)
    s[RowName("DTMF.EncInfo", i)] = r.RecordAt(dtmfAt + 18 * i, kLegacyDtmfCode);
  int64_t codeAt = dtmfAt + 288;
  for (const char* name : {"DTMF.EncStart", "DTMF.EncEnd", "DTMF.Kill", "DTMF.Stun"}) {
    s[name] = r.RecordAt(codeAt, kLegacyDtmfCode);
    codeAt += 18;
  }

  const int64_t tone2At = dtmfAt + 399;
  s["Tone2"] = r.RecordAt(tone2At, kLegacyTone2);
  for (int i = 0; i < 24; ++i)
    s[RowName("Tone2.Inf", i)] = r.RecordAt(tone2At + 40 + 44 * i, kLegacyTone2Code);

  out.option = r.RecordAt(optionAt, form.option);
  // A full file's contacts are always given out.
  if (!counted) out.option["ContactOutSetEn"] = "1";
  const int64_t alertAt = optionAt + form.optionSize;
  s["Alert"] = r.RecordAt(alertAt, kLegacyAlert);
  const int64_t oneKeyAt = alertAt + 1212;
  for (int i = 0; i < 4; ++i)
    s[RowName("OneKey.Q_Call", i)] = r.RecordAt(oneKeyAt + 4 * i, kLegacyQuickCall);
  for (int i = 0; i < 32; ++i)
    s[RowName("OneKey.S_Content", i)] = r.RecordAt(oneKeyAt + 16 + 36 * i, kLegacyStatusText);
  for (int i = 0; i < 18; ++i)
    s[RowName("OneKey.OneKeys", i)] = r.RecordAt(oneKeyAt + 1168 + 18 * i, kLegacyOneKey);
}

}  // namespace

namespace {
FileFields ReadLegacyFields(const QByteArray& file, const LegacyForm& form);
}  // namespace

const FileFields& EditionALegacyFields(const QByteArray& file) {
  return Remembered(4, file, 0, [&file] { return ReadLegacyFields(file, EditionAForm()); });
}

const FileFields& BrenlowLegacyFields(const QByteArray& file) {
  return Remembered(6, file, 0, [&file] { return ReadLegacyFields(file, BrenlowForm()); });
}

namespace {

FileFields ReadLegacyFields(const QByteArray& file, const LegacyForm& form) {
  FileFields out;
  const bool oldest = file.size() == kOldestFileSize;
  const int more = oldest ? kOldestHeaderMore : 0;
  const int optionAt = kOptionAt + more;
  LegacyRead r(file);
  r.at = form.HeaderSize() + more;
  // The flags by their place: scan numbering (0), group-list form (1), the
  // two packing flags (2, 3), the counted layout (4).
  const auto flag = [&r, &form, optionAt](int k) { return r.Byte(optionAt + form.FlagsAt() + k); };
  const bool counted = flag(4) == 1;
  int32_t c[100] = {};
  LegacySettings(r, form, 14 + more, optionAt, counted, out);
  Rows& channels = out.channels;
  Rows& radioIds = out.lists["Person"];
  Rows& zones = out.lists["Zones"];
  Rows& scans = out.lists["Scans"];
  Rows& addressBook = out.lists["CBs"];
  Rows& contacts = out.lists["Contacts"];
  Rows& dmrIds = out.lists["RX_Contacts"];
  Rows& messages = out.lists["PreSMSs"];
  Rows& fm = out.lists["FMDadas"];
  Rows& groupLists = out.lists["GCall_List"];
  Rows& recordingRows = out.lists["Recordings"];
  Rows spares[3];
  Rows messageLists[3];
  // The recordings' entries, then their audio, each into the row of its entry.
  const auto recordings = [&r, &recordingRows](int count, std::string& failure) {
    r.Records(recordingRows, count, kLegacyRecording, kRecordInfoSize);
    for (int i = 0; i < count && !r.over; ++i) {
      if (!r.Audio(recordingRows[i])) {
        failure = "recording " + N(i) + ": audio of another form than one dimension of bytes";
        return false;
      }
    }
    return true;
  };
  const auto oldGroupLists = [&r, &groupLists](int count, std::string& failure) {
    for (int i = 0; i < count; ++i) {
      FieldTexts list = r.Record(kLegacyOldGroupList, kOldGroupListSize);
      const int members = std::stoi(list["G_Count"]);
      if (members > 14) {
        failure = "an older group list of " + N(members) + " members";
        return false;
      }
      groupLists[i] = std::move(list);
    }
    return true;
  };
  if (!counted) {
    r.Records(channels, 4002, form.channel, kChannelSize, true);
    r.Records(radioIds, 250, kLegacyRadioId, kRadioIdSize);
    r.Records(zones, 250, kLegacyZone, kZoneSize);
    r.Records(scans, 250, kLegacyScan, kScanSize);
    r.Records(addressBook, 128, kLegacyAddressBook, kAddressBookSize);
    r.Records(contacts, 10000, kLegacyContact, kContactSize, true);
    r.Records(dmrIds, 160000, kLegacyContact, kContactSize, true);
    r.at += 3 * 256 * kSpareSize + 3 * 100 * kMessageSize;
    r.Records(messages, 100, kLegacyPresetMessage, kMessageSize);
    r.Records(fm, 101, kLegacyFm, kFmSize);
    if (!recordings(50000, out.failure)) return out;
    if (!oldGroupLists(250, out.failure)) return out;
  } else {
    for (int32_t& n : c) n = r.Long();
    constexpr std::pair<int, int> kCapacity[] = {
        {0, 4002},   {1, 250},  {2, 250},  {3, 250},    {4, 128},  {5, 10000},
        {6, 160000}, {7, 256},  {8, 256},  {9, 256},    {10, 100}, {11, 100},
        {12, 100},   {13, 100}, {14, 101}, {15, 50000}, {16, 250}};
    for (const auto& [k, capacity] : kCapacity)
      if (c[k] < 0 || c[k] > capacity) {
        out.failure = "count " + N(k) + " is " + N(c[k]) + ", outside 0 to " + N(capacity);
        return out;
      }
    const auto n = [&c](int k) { return std::max(c[k], 0); };
    r.Records(channels, n(0), form.channel, kChannelSize);
    r.Records(radioIds, n(1), kLegacyRadioId, kRadioIdSize);
    r.Records(zones, n(2), kLegacyZone, kZoneSize);
    r.Records(scans, n(3), kLegacyScan, kScanSize);
    // Priority channels stored one lower unless the scan flag is set.
    if (flag(0) == 0)
      for (auto& [index, scan] : scans)
        for (const char* key : {"ScanSet.Scn_PriorityCH1", "ScanSet.Scn_PriorityCH2"})
          if (const int v = std::stoi(scan[key]); v > 0) scan[key] = N(v + 1);
    r.Records(addressBook, n(4), kLegacyAddressBook, kAddressBookSize);
    if (flag(2) == 1) {
      if (!UnpackLegacyStream(r, file, contacts, n(5), out.failure)) return out;
    } else {
      r.Records(contacts, n(5), kLegacyContact, kContactSize);
    }
    if (flag(3) == 1) {
      if (!UnpackLegacyStream(r, file, dmrIds, n(6), out.failure)) return out;
    } else {
      r.Records(dmrIds, n(6), kLegacyContact, kContactSize);
    }
    // The spare lists and the first three message lists, whose rows move
    // to the rows their numbers name like the others'.
    for (int k = 7; k <= 9; ++k) r.Records(spares[k - 7], n(k), kLegacyNumbered, kSpareSize);
    for (int k = 10; k <= 12; ++k)
      r.Records(messageLists[k - 10], n(k), kLegacyNumbered, kMessageSize);
    r.Records(messages, n(13), kLegacyPresetMessage, kMessageSize);
    r.Records(fm, n(14), kLegacyFm, kFmSize);
    if (!recordings(n(15), out.failure)) return out;
    if (flag(1) == 1) {
      r.Records(groupLists, n(16), kLegacyGroupList, kGroupListSize);
    } else if (!oldGroupLists(n(16), out.failure)) {
      return out;
    }
  }
  // The keys, the offsets and the 2-tone decodes; a full file that ends
  // before them (the earliest form) has no keys (65535), zero offsets and no
  // decode in use.
  Rows& keys = out.lists["EMG_Codes"];
  Rows& offsets = out.lists["AutoRepFreqs"];
  if (counted || r.Remaining() > 0) {
    for (int i = 0; i < 32; ++i) keys[i] = r.Record(kLegacyEncryptionKey, 8);
    for (int i = 0; i < 250; ++i) {
      constexpr At kValue[] = {{"Value", 0, Stored::F64}};
      offsets[i] = r.Record(kValue, 8);
    }
    r.Records(out.lists["Tone2_Decodes"], 16, kLegacyTone2Decode, kTone2DecodeSize);
  } else {
    for (int i = 0; i < 32; ++i) keys[i] = {{"Code_N", "65535"}, {"Code_E", "65535"}};
    for (int i = 0; i < 250; ++i) offsets[i] = {{"Value", "0"}};
    out.lists["Tone2_Decodes"];
  }
  std::vector<int32_t> friends;
  if (counted) {
    // The prompt tones and the example text, then the friends.
    r.Have(120 + 32);
    for (int g = 0; g < 3; ++g)
      for (int i = 0; i < 5; ++i)
        out.settings[RowName(std::array{"ToneTip.S", "ToneTip.E", "ToneTip.O"}[g], i)] =
            r.RecordAt(r.at + 40 * g + 8 * i, kLegacyToneTip);
    constexpr At kExample[] = {{"GpsExampleText", 0, Stored::Text, 32}};
    out.settings["GpsExampleText"] = r.RecordAt(r.at + 120, kExample);
    r.at += 120 + 32;
    // Brenlow's own-ID lists, every entry with its in-use word.
    if (form.brenlow) {
      r.Records(out.lists["Tone5OwnIds"], kOwnIds, kLegacyTone5OwnId, kTone5OwnIdSize);
      r.Records(out.lists["DTMFOwnIds"], kOwnIds, kLegacyDtmfOwnId, kDtmfOwnIdSize);
    }
    const int32_t friendCount = r.Long();
    if (friendCount < 0 || friendCount > 160000) {
      out.failure = N(friendCount) + " friends";
      return out;
    }
    for (int32_t i = 0; i < friendCount && !r.over; ++i) {
      const int32_t index = r.Long();
      if (index < 0 || index > 159999) {
        out.failure = "a friend index " + N(index);
        return out;
      }
      friends.push_back(index);
    }
    // The auto-repeater limits, APRS and the power-on settings end the file
    // (Brenlow's: the power-on settings before APRS).
    r.Have(32 + 145 + 106);
    constexpr At kLimits[] = {{"AutoRepFreq0", 0, Stored::F64},
                              {"AutoRepFreq1", 8, Stored::F64},
                              {"AutoRepFreq2", 16, Stored::F64},
                              {"AutoRepFreq3", 24, Stored::F64}};
    const FieldTexts limits = r.RecordAt(r.at, kLimits);
    out.option.insert(limits.begin(), limits.end());
    const int64_t aprsAt = r.at + 32 + (form.brenlow ? 106 : 0);
    const int64_t powerOnAt = r.at + 32 + (form.brenlow ? 0 : 145);
    out.aprs = r.RecordAt(aprsAt, kLegacyAprs);
    FieldTexts powerOn = r.RecordAt(powerOnAt, form.powerOn);
    out.option.insert(powerOn.begin(), powerOn.end());
  }
  if (r.over) {
    out.failure = "a section runs past the file's end";
    return out;
  }
  if (counted) {
    const std::tuple<Rows*, const char*, int, int> moved[] = {
        {&channels, "channel", c[0], 4002},
        {&radioIds, "radio ID", c[1], 250},
        {&zones, "zone", c[2], 250},
        {&scans, "scan list", c[3], 250},
        {&addressBook, "address-book entry", c[4], 128},
        {&contacts, "contact", c[5], 10000},
        {&dmrIds, "DMR ID", c[6], 160000},
        {&messages, "preset message", c[13], 100},
        {&fm, "FM channel", c[14], 101},
        {&recordingRows, "recording", c[15], 50000},
        {&groupLists, "group list", c[16], 250},
        {&spares[0], "spare-list record", c[7], 256},
        {&spares[1], "spare-list record", c[8], 256},
        {&spares[2], "spare-list record", c[9], 256},
        {&messageLists[0], "message", c[10], 100},
        {&messageLists[1], "message", c[11], 100},
        {&messageLists[2], "message", c[12], 100}};
    for (const auto& [rows, list, count, capacity] : moved)
      if (!Relocate(*rows, count, capacity, list, out.failure)) return out;
    // A friend's index is its own row, after the moves.
    for (const int32_t index : friends)
      if (const auto at = dmrIds.find(index); at != dmrIds.end()) at->second["MyFriend"] = "1";
  }
  return out;
}

// --- Writing a legacy file ----------------------------------------------------------

// A legacy file written by the same tables: each record's fields at their
// offsets with the chooser's values, every byte no table names 0.
class LegacyWrite {
 public:
  explicit LegacyWrite(Chooser& chooser) : c_(chooser) {}

  QByteArray bytes;

  // One value of a field, as the chooser picks it in the field's own terms:
  // a number within what a reader takes without a correction of its form
  // (whole numbers of 16 bits from 0, of 32 from 0, bytes, frequencies in
  // 10 Hz units), a text within its width.
  void Put(int64_t at, const At& f, int i, model::RecordPart part, std::string_view record,
           bool numbered, int capacity) {
    const int64_t to = at + f.offset + int64_t{i} * (f.form == Stored::I32 ? 4 : 2);
    const auto ask = [&](Role role, Form form, int width, int decimals, int64_t low,
                         int64_t high) {
      return Ask{part, record, f.key, role, form, width, decimals, low, high, 0};
    };
    if (f.form == Stored::Text || f.form == Stored::CleanText || f.form == Stored::Bytes) {
      std::string t = c_.Text(ask(Role::kField, Form::T, f.width, 0, 0, f.width));
      t.resize(static_cast<size_t>(f.width), '\0');
      std::memcpy(bytes.data() + to, t.data(), t.size());
      return;
    }
    int64_t v = 0;
    if (numbered && std::string_view(f.key) == "ID") {
      v = f.form == Stored::I32 ? c_.Number(ask(Role::kIndex, Form::S4, 4, 0, 1, capacity))
                                : c_.Number(ask(Role::kIndex, Form::I2, 2, 0, 1, capacity));
    } else {
      switch (f.form) {
        case Stored::I16:
          v = c_.Number(ask(Role::kField, Form::I2, 2, 0, 0, 32767));
          break;
        case Stored::I32:
          v = c_.Number(ask(Role::kField, Form::S4, 4, 0, 0, INT32_MAX));
          break;
        case Stored::U8:
          v = c_.Number(ask(Role::kField, Form::B, 1, 0, 0, 255));
          break;
        case Stored::F32:
        case Stored::F64:
          v = c_.Number(ask(Role::kField, Form::D, 4, 5, 0, INT32_MAX));
          break;
        default:
          break;
      }
    }
    PutNumber(to, f.form, v);
  }

  void PutNumber(int64_t to, Stored form, int64_t v) {
    const auto little = [&](int n, uint64_t u) {
      for (int k = 0; k < n; ++k)
        bytes[static_cast<qsizetype>(to + k)] = static_cast<char>(u >> (8 * k) & 0xFF);
    };
    switch (form) {
      case Stored::I16:
        little(2, static_cast<uint64_t>(v));
        break;
      case Stored::I32:
        little(4, static_cast<uint64_t>(v));
        break;
      case Stored::U8:
        little(1, static_cast<uint64_t>(v));
        break;
      case Stored::F32: {
        const auto f = static_cast<float>(static_cast<double>(v) / 100000.0);
        uint32_t u = 0;
        std::memcpy(&u, &f, sizeof u);
        little(4, u);
        break;
      }
      case Stored::F64: {
        const double d = static_cast<double>(v) / 100000.0;
        uint64_t u = 0;
        std::memcpy(&u, &d, sizeof u);
        little(8, u);
        break;
      }
      default:
        break;
    }
  }

  // The fields of a record at `at` (the bytes there already), a member list
  // as many as its count field picked.
  void Fields(int64_t at, std::span<const At> fields, model::RecordPart part,
              std::string_view record, bool numbered = false, int capacity = 0) {
    std::map<std::string, int64_t, std::less<>> counts;
    for (const At& f : fields) {
      int n = f.count;
      if (f.countKey) {
        const int64_t count = counts[f.countKey];
        n = static_cast<int>(std::clamp<int64_t>(count, 0, f.count));
      }
      if (f.count > 1 && !f.countKey) n = f.count;
      for (int i = 0; i < n; ++i) {
        if (IsCount(f, fields)) {
          const int64_t count = c_.Number(
              Ask{part, record, record, Role::kMembers, Form::L, 1, 0, 0, MembersOf(f, fields), 0});
          counts[f.key] = count;
          PutNumber(at + f.offset, f.form, count);
          continue;
        }
        Put(at, f, i, part, record, numbered, capacity);
      }
    }
  }

  // A record of `size` bytes added at the end.
  void Record(std::span<const At> fields, int size, model::RecordPart part,
              std::string_view record, int capacity) {
    const int64_t at = bytes.size();
    bytes.append(QByteArray(size, '\0'));
    Fields(at, fields, part, record, true, capacity);
  }

  void Int32(int32_t v) {
    const int64_t at = bytes.size();
    bytes.append(QByteArray(4, '\0'));
    PutNumber(at, Stored::I32, v);
  }

  Chooser& Picker() { return c_; }

 private:
  // Whether the field counts the members of another of the record.
  static bool IsCount(const At& f, std::span<const At> fields) {
    return std::any_of(fields.begin(), fields.end(), [&f](const At& other) {
      return other.countKey && std::string_view(other.countKey) == f.key;
    });
  }
  // How many members the count's list holds.
  static int64_t MembersOf(const At& f, std::span<const At> fields) {
    for (const At& other : fields)
      if (other.countKey && std::string_view(other.countKey) == f.key) return other.count;
    return 0;
  }

  Chooser& c_;
};

// A list's records: a count (its entry of the count table) and that many
// records; a count beyond the list is written with two records, since the
// file is refused at the count.
int64_t LegacyEntries(Chooser& c, model::RecordPart part, const char* list, int capacity) {
  return c.Number(Ask{part, list, list, Role::kEntries, Form::S4, 4, 0, 0, capacity, 0});
}

// A counted legacy file of the form laid out by its tables with the
// chooser's values (WriteEditionALegacyFile).
QByteArray WriteLegacyFile(Chooser& chooser, bool older, const LegacyForm& lf) {
  LegacyWrite w(chooser);
  QByteArray& b = w.bytes;
  b = QByteArray(lf.HeaderSize(), '\0');
  // The header: model word, band code, radio version, as the chooser gives
  // the band and the version.
  std::memcpy(b.data(), lf.model, std::strlen(lf.model));
  const Ask band{model::kPartOptions, "Header", "Band", Role::kField, Form::I2, 2, 0, 0, 12, 0};
  w.PutNumber(8, Stored::I16, chooser.Number(band));
  const Ask version{
      model::kPartOptions, "Header", "RadioVersion", Role::kField, Form::T, 4, 0, 0, 4, 0};
  const std::string radioVersion = chooser.Text(version);
  std::memcpy(b.data() + 10, radioVersion.data(), std::min<size_t>(radioVersion.size(), 4));
  constexpr int kTone5At = 14;
  w.Fields(kTone5At, lf.tone5, model::kPartTone5, "Tone5");
  // Edition A's older own code of six characters, right after the newer one
  // of seven.
  if (!lf.brenlow) w.Fields(kTone5At, kLegacyTone5OwnCode, model::kPartTone5, "Tone5");
  for (int i = 0; i < 16; ++i)
    w.Fields(kTone5At + 45 + 48 * i, kLegacyTone5DecodeCode, model::kPartTone5, "Tone5.InfoCode");
  w.Fields(kTone5At + 813, kLegacyTone5Code, model::kPartTone5, "Tone5.InfoStart");
  w.Fields(kTone5At + 885, kLegacyTone5Code, model::kPartTone5, "Tone5.InfoEnd");
  for (int i = 0; i < 100; ++i)
    w.Fields(kTone5At + 957 + 72 * i, kLegacyTone5Code, model::kPartTone5, "Tone5.Info");
  w.Fields(kTone5At, kLegacyDefineTS, model::kPartTone5, "Tone5.DefineTS");
  const int dtmfAt = kTone5At + 8189;
  w.Fields(dtmfAt, kLegacyDtmf, model::kPartDtmf, "DTMF");
  for (int i = 0; i < 16; ++i) w.Fields(dtmfAt + 18 * i, kLegacyDtmfCode, model::kPartDtmf, "DTMF.EncInfo");
  int codeAt = dtmfAt + 288;
  for (const char* name : {"DTMF.EncStart", "DTMF.EncEnd", "DTMF.Kill", "DTMF.Stun"}) {
    w.Fields(codeAt, kLegacyDtmfCode, model::kPartDtmf, name);
    codeAt += 18;
  }
  const int tone2At = dtmfAt + 399;
  w.Fields(tone2At, kLegacyTone2, model::kPartTone2, "Tone2");
  for (int i = 0; i < 24; ++i)
    w.Fields(tone2At + 40 + 44 * i, kLegacyTone2Code, model::kPartTone2, "Tone2.Inf");
  w.Fields(kOptionAt, lf.option, model::kPartOptions, "Option");
  // The file's own flags: the counted layout, in its newer or older forms.
  const char form = older ? 0 : 1;
  for (int flag = 0; flag < 4; ++flag) b[kOptionAt + lf.FlagsAt() + flag] = form;
  b[kOptionAt + lf.FlagsAt() + 4] = 1;
  const int alertAt = kOptionAt + lf.optionSize;
  w.Fields(alertAt, kLegacyAlert, model::kPartAlarm, "Alert");
  const int oneKeyAt = alertAt + 1212;
  for (int i = 0; i < 4; ++i)
    w.Fields(oneKeyAt + 4 * i, kLegacyQuickCall, model::kPartOneTouch, "OneKey.Q_Call");
  for (int i = 0; i < 32; ++i)
    w.Fields(oneKeyAt + 16 + 36 * i, kLegacyStatusText, model::kPartOneTouch, "OneKey.S_Content");
  for (int i = 0; i < 18; ++i)
    w.Fields(oneKeyAt + 1168 + 18 * i, kLegacyOneKey, model::kPartOneTouch, "OneKey.OneKeys");

  // The lists: what each holds, its count table entry, its records.
  struct LegacyList {
    int k;
    const char* record;
    model::RecordPart part;
    int capacity;
    std::span<const At> fields;
    int size;
  };
  const LegacyList lists[] = {
      {0, "Channel", model::kPartChannels, 4002, lf.channel, kChannelSize},
      {1, "Person", model::kPartRadioIds, 250, kLegacyRadioId, kRadioIdSize},
      {2, "Zones", model::kPartZones, 250, kLegacyZone, kZoneSize},
      {3, "Scans", model::kPartScanLists, 250, kLegacyScan, kScanSize},
      {4, "CBs", model::kPartAddressBook, 128, kLegacyAddressBook, kAddressBookSize},
      {5, "Contacts", model::kPartContacts, 10000, kLegacyContact, kContactSize},
      {6, "RX_Contacts", model::kPartDmrIds, 160000, kLegacyContact, kContactSize},
      {7, "SpareList1", model::kPartOptions, 256, kLegacyNumbered, kSpareSize},
      {8, "SpareList2", model::kPartOptions, 256, kLegacyNumbered, kSpareSize},
      {9, "SpareList3", model::kPartOptions, 256, kLegacyNumbered, kSpareSize},
      {10, "SmsList1", model::kPartOptions, 100, kLegacyNumbered, kMessageSize},
      {11, "SmsList2", model::kPartOptions, 100, kLegacyNumbered, kMessageSize},
      {12, "SmsList3", model::kPartOptions, 100, kLegacyNumbered, kMessageSize},
      {13, "PreSMSs", model::kPartPresetMessages, 100, kLegacyPresetMessage, kMessageSize},
      {14, "FMDadas", model::kPartFmChannels, 101, kLegacyFm, kFmSize},
      {15, "Recordings", model::kPartOptions, 50000, kLegacyRecording, kRecordInfoSize},
      {16, "GCall_List", model::kPartGroupLists, 250,
       older ? std::span<const At>(kLegacyOldGroupList) : std::span<const At>(kLegacyGroupList),
       older ? kOldGroupListSize : kGroupListSize},
  };
  int64_t counts[17] = {};
  for (const LegacyList& l : lists) counts[l.k] = LegacyEntries(chooser, l.part, l.record, l.capacity);
  const qsizetype countsAt = b.size();
  for (int k = 0; k < 100; ++k) w.Int32(k < 17 ? static_cast<int32_t>(counts[k]) : 0);
  (void)countsAt;
  for (const LegacyList& l : lists) {
    const int64_t n = counts[l.k] > l.capacity ? 2 : counts[l.k];
    const bool packed = !older && (l.k == 5 || l.k == 6);
    if (packed) {
      // A packed stream: its length, then the records as a payload packs
      // them, in their rows' order, and a byte after the last (a record
      // that reaches the stream's end is not in use).
      Walk packer(chooser, 0);
      packer.Part("the packed contacts", l.part);
      packer.Record(l.record);
      const QByteArray stream = PackContacts(packer, l.record, l.capacity, n);
      w.Int32(static_cast<int32_t>(stream.isEmpty() ? 0 : stream.size() + 1));
      b.append(stream);
      if (!stream.isEmpty()) b.append('\0');
      continue;
    }
    for (int64_t i = 0; i < n; ++i) w.Record(l.fields, l.size, l.part, l.record, l.capacity);
    if (l.k == 15) {
      // Each recording's audio: its present word, one dimension, the bytes.
      for (int64_t i = 0; i < n; ++i) {
        const auto number = [&chooser](const char* key, int64_t high) {
          return chooser.Number(Ask{model::kPartOptions, "Recordings", key, Role::kField, Form::I2,
                                    2, 0, 0, high, 0});
        };
        const int64_t loaded = number("Loaded", 1);
        const int64_t dimensions = number("Dimensions", 1);
        const int at = static_cast<int>(b.size());
        b.append(QByteArray(4, '\0'));
        b[at] = static_cast<char>(loaded);
        b[at + 2] = static_cast<char>(dimensions);
        if (dimensions == 0) continue;
        const std::string audio = chooser.Text(
            Ask{model::kPartOptions, "Recordings", "Audio", Role::kField, Form::T, 16, 0, 0, 16, 0});
        // One dimension: its byte count and the index of its first byte.
        w.Int32(static_cast<int32_t>(audio.size()));
        w.Int32(0);
        b.append(audio.data(), static_cast<qsizetype>(audio.size()));
      }
    }
  }
  // The keys, the offsets and the 2-tone decodes.
  for (int i = 0; i < 32; ++i) {
    const int64_t at = b.size();
    b.append(QByteArray(8, '\0'));
    w.Fields(at, kLegacyEncryptionKey, model::kPartEncryptionKeys, "EMG_Codes");
  }
  for (int i = 0; i < 250; ++i) {
    constexpr At kValue[] = {{"Value", 0, Stored::F64}};
    const int64_t at = b.size();
    b.append(QByteArray(8, '\0'));
    w.Fields(at, kValue, model::kPartAutoRepOffsets, "AutoRepFreqs");
  }
  for (int i = 0; i < 16; ++i) {
    const int64_t at = b.size();
    b.append(QByteArray(kTone2DecodeSize, '\0'));
    w.Fields(at, kLegacyTone2Decode, model::kPartTone2Decodes, "Tone2_Decodes");
  }
  // The prompt tones, the example text, the friends, the auto-repeater
  // limits, APRS and the power-on settings.
  const int64_t tipsAt = b.size();
  b.append(QByteArray(120 + 32, '\0'));
  for (int g = 0; g < 3; ++g)
    for (int i = 0; i < 5; ++i)
      w.Fields(tipsAt + 40 * g + 8 * i, kLegacyToneTip, model::kPartPromptTones,
               std::array{"ToneTip.S", "ToneTip.E", "ToneTip.O"}[g]);
  constexpr At kExample[] = {{"GpsExampleText", 0, Stored::Text, 32}};
  w.Fields(tipsAt + 120, kExample, model::kPartOptions, "GpsExampleText");
  // Brenlow's own-ID lists: every entry, used or not.
  if (lf.brenlow) {
    for (int i = 0; i < kOwnIds; ++i) {
      const int64_t at = b.size();
      b.append(QByteArray(kTone5OwnIdSize, '\0'));
      w.Fields(at, kLegacyTone5OwnId, model::kPartTone5OwnIds, "Tone5OwnIds");
    }
    for (int i = 0; i < kOwnIds; ++i) {
      const int64_t at = b.size();
      b.append(QByteArray(kDtmfOwnIdSize, '\0'));
      w.Fields(at, kLegacyDtmfOwnId, model::kPartDtmfOwnIds, "DTMFOwnIds");
    }
  }
  const int64_t friends = LegacyEntries(chooser, model::kPartDmrIds, "MyFriend", 160000);
  w.Int32(static_cast<int32_t>(friends));
  for (int64_t i = 0; i < std::min<int64_t>(friends, 2); ++i)
    w.Int32(static_cast<int32_t>(chooser.Number(
        Ask{model::kPartDmrIds, "MyFriend", "MyFriend", Role::kIndex, Form::S4, 4, 0, 0, 159999, 0})));
  const int64_t tailAt = b.size();
  b.append(QByteArray(32 + 145 + 106, '\0'));
  constexpr At kLimits[] = {{"AutoRepFreq0", 0, Stored::F64},
                            {"AutoRepFreq1", 8, Stored::F64},
                            {"AutoRepFreq2", 16, Stored::F64},
                            {"AutoRepFreq3", 24, Stored::F64}};
  w.Fields(tailAt, kLimits, model::kPartOptions, "Option");
  // Brenlow's power-on settings come before APRS.
  w.Fields(tailAt + 32 + (lf.brenlow ? 106 : 0), kLegacyAprs, model::kPartAprs, "APRS");
  w.Fields(tailAt + 32 + (lf.brenlow ? 0 : 145), lf.powerOn, model::kPartOptions, "Option");
  return b;
}

}  // namespace

QByteArray WriteEditionALegacyFile(Chooser& chooser, bool older) {
  return WriteLegacyFile(chooser, older, EditionAForm());
}

QByteArray WriteBrenlowLegacyFile(Chooser& chooser, bool older) {
  return WriteLegacyFile(chooser, older, BrenlowForm());
}

}  // namespace fuzz::layouts
