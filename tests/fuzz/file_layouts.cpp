#include "fuzz/file_layouts.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace fuzz::layouts {

namespace {

// --- Reading the bytes -----------------------------------------------------------

// How a field is stored: B one byte; I2 a signed 16-bit number; L an unsigned
// number of `width` bytes; D such a number divided by 10^decimals; T a text of
// exactly `width` bytes; Z a text up to a 0 byte, which ends it, or `width`
// bytes without one. All numbers least significant byte first.
enum class Form : uint8_t { B, I2, L, D, T, Z };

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
// A frequency in MHz counting 10 Hz.
constexpr Field Mhz(const char* key, int16_t above = 0, const char* absent = nullptr) {
  return {key, Form::D, 4, 5, above, absent};
}
constexpr Field T(const char* key, uint8_t width) { return {key, Form::T, width, 0, 0, ""}; }
constexpr Field Z(const char* key, uint8_t width, int16_t above = 0) {
  return {key, Form::Z, width, 0, above, ""};
}

class Walk {
 public:
  Walk(const QByteArray& bytes, int version, int from = 0)
      : bytes_(bytes), version_(version), at_(from) {
    if (from < 0 || from > bytes.size()) Fail("starts at " + std::to_string(from));
  }

  bool Above(int v) const { return version_ > v; }
  bool Failed() const { return !failure_.empty(); }
  const std::string& Failure() const { return failure_; }
  int At() const { return at_; }
  void Fail(const std::string& what) {
    if (failure_.empty()) failure_ = what;
  }
  // Names the part being walked, for the message of a walk that fails there.
  void Part(const char* name) { part_ = name; }

  bool Take(int n) {
    if (Failed()) return false;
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
  int Byte() { return static_cast<int>(Unsigned(1)); }
  int Short() { return static_cast<int16_t>(Unsigned(2)); }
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
    switch (f.form) {
      case Form::B:
        return std::to_string(Byte());
      case Form::I2:
        return std::to_string(Short());
      case Form::L:
        return std::to_string(Unsigned(f.width));
      case Form::D:
        return Decimal(Unsigned(f.width), f.decimals);
      case Form::T:
        return Fixed(f.width);
      case Form::Z:
        return Ended(f.width);
    }
    return {};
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

 private:
  // The exact decimal of v / 10^decimals.
  static std::string Decimal(uint64_t v, int decimals) {
    std::string digits = std::to_string(v);
    if (decimals == 0) return digits;
    if (static_cast<int>(digits.size()) <= decimals)
      digits.insert(0, static_cast<size_t>(decimals + 1) - digits.size(), '0');
    digits.insert(digits.size() - static_cast<size_t>(decimals), ".");
    return digits;
  }

  const QByteArray& bytes_;
  int version_;
  int at_;
  const char* part_ = "the header";
  std::string failure_;
};

// A list: a count of `countWidth` bytes, then that many entries.
template <typename Entry>
void List(Walk& w, int countWidth, const Entry& entry) {
  const auto count = static_cast<int64_t>(w.Unsigned(countWidth));
  for (int64_t i = 0; i < count && !w.Failed(); ++i) entry();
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

// Edition A's first option block holds AutoRepeaterB before kOptionFirstMiddle
// and ends with BookOwnId after it.
constexpr Field kEditionAOptionFirstB[] = {
    B("AutoRepeaterB", 1238),
};
constexpr Field kEditionAOptionFirstEnd[] = {
    B("BookOwnId", 1239),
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

// --- The sections before the options ---------------------------------------------

// The 5-tone, DTMF and 2-tone sections, which both sister models and edition A
// lay out alike but for the width of the own code.
void SkipSignalling(Walk& w, int ownCodeWidth) {
  w.Part("the 5-tone settings");
  w.Take(4);
  w.Ended(ownCodeWidth);
  w.Take(4 + 7);
  List(w, 1, [&w] {
    w.Take(1 + 3);
    w.Ended(13);
    w.Ended(16);
  });
  w.Part("the 5-tone codes");
  for (int code = 0; code < 2; ++code)
    if (w.Byte() != 0) {
      w.Ended(40);
      w.Take(2);
    }
  List(w, 1, [&w] {
    w.Take(1 + 4);
    w.Ended(40);
    w.Ended(8);
  });
  w.Part("the DTMF settings");
  List(w, 1, [&w] {
    w.Take(2);
    w.Ended(16);
  });
  for (int code = 0; code < 4; ++code)
    if (w.Byte() != 0) w.Ended(16);
  w.Take(6 + 3 + 6);
  w.Part("the 2-tone settings");
  w.Take(6);
  List(w, 1, [&w] {
    w.Take(1 + 2 + 2);
    w.Ended(8);
  });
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

FileFields SisterFileFields(const Container& file, bool corvel) {
  FileFields out;
  Walk w(file.payload, file.version);
  w.Take(14);
  const bool contactsPacked = !corvel || !w.Above(1252) || w.Byte() == 1;
  SkipSignalling(w, corvel && w.Above(1238) ? 7 : 6);

  w.Part("the first option block");
  w.Read(kOptionFirst, out.option);
  w.Read(kOptionFirstMiddle, out.option);
  w.Read(kSisterOptionFirstEnd, out.option);
  w.Read(corvel ? std::span<const Field>(kCorvelOptionFlags) : kPallaxOptionFlags, out.option);

  w.Part("the alarm settings");
  w.Take(27);
  w.Part("the one-touch settings");
  for (int call = 0; call < 4; ++call)
    if (w.Byte() != 0) w.Take(2);
  List(w, 1, [&w] {
    w.Take(1);
    w.Ended(32);
  });
  List(w, 1, [&w] { w.Take(1 + 3 + 2 + 2); });

  w.Part("the channels");
  List(w, 2, [&] {
    FieldTexts& ch = out.channels[w.Short()];
    ch.clear();
    w.Read(kSisterChannel, ch);
    w.Read(corvel ? std::span<const Field>(kCorvelChannelEnd) : kPallaxChannelEnd, ch);
    // A report flag above 1 is kept as 1.
    if (corvel && w.Above(1241) && std::stoi(ch["DigiAprsUpDate"]) > 1) ch["DigiAprsUpDate"] = "1";
  });
  w.Part("the radio IDs");
  List(w, 1, [&] {
    w.Take(1 + 3);
    w.Ended(corvel && w.Above(1254) ? 26 : 16);
  });
  w.Part("the zones");
  List(w, 1, [&w] {
    w.Take(1);
    w.Take(2 * w.Byte());
    w.Take(2 + 2);
    w.Ended(16);
  });
  w.Part("the scan lists");
  List(w, 1, [&w] {
    w.Take(1);
    w.Ended(16);
    w.Take(2 + 4 + 5);
    w.Take(3 * w.Byte());
  });
  w.Part("the address book");
  List(w, 1, [&w] {
    w.Take(1);
    // A number of length 0 still takes one byte.
    const int length = w.Byte();
    w.Take(length == 0 ? 1 : length);
    w.Ended(15);
  });
  w.Part("the contacts");
  if (contactsPacked) {
    w.Take(static_cast<int>(w.Unsigned(3)));
  } else {
    List(w, 2, [&w] {
      w.Take(2 + 1 + 4 + 1);
      for (int width : {16, 15, 8, 16, 16, 16}) w.Ended(width);
    });
  }
  w.Part("the DMR ID list");
  w.Take(static_cast<int>(w.Unsigned(3)));
  if (w.Above(1235)) List(w, 2, [&w] { w.Take(3); });
  w.Part("the preset messages");
  List(w, 1, [&w] {
    w.Take(1);
    w.Ended(200);
  });
  w.Part("the FM channels");
  List(w, 1, [&w] { w.Take(1 + 1 + 2); });
  w.Part("the group lists");
  List(w, 1, [&w] {
    w.Take(1);
    w.Ended(35);
    w.Take(2 * w.Byte());
  });
  w.Part("the encryption keys");
  List(w, 1, [&w] { w.Take(1 + 2 + 2); });
  w.Part("the auto-repeater offsets");
  List(w, 1, [&w] { w.Take(1 + 3); });
  w.Part("the 2-tone decodes");
  List(w, 1, [&w] {
    w.Take(1 + 2 + 2 + 1);
    w.Ended(16);
  });
  w.Part("the prompt tones");
  w.Take(60);
  w.Ended(32);

  w.Part("the APRS settings");
  w.Read(kSisterAprs, out.aprs);
  w.Read(kSisterAprsPower, out.aprs);
  w.Part("the roaming channels");
  if (w.Above(1232))
    List(w, 2, [&w] {
      w.Take(2 + 4 + 4);
      if (w.Above(1233)) w.Take(2);
      if (w.Above(1235)) w.Ended(16);
    });
  if (corvel && w.Above(1247)) {
    w.Part("the roaming zones");
    List(w, 2, [&w] {
      w.Take(2);
      w.Ended(16);
      w.Take(w.Byte());
    });
  }
  if (corvel) {
    w.Part("the APRS digital settings");
    w.Read(kCorvelAprsDigital, out.aprs);
  }
  w.Part("the second option block");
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
  if (!w.Failed() && w.At() != file.payload.size())
    w.Fail("the sections end at byte " + std::to_string(w.At()) + " of " +
           std::to_string(file.payload.size()));
  out.failure = w.Failure();
  return out;
}

FileFields EditionAFileFields(const Container& file) {
  FileFields out;
  Walk w(file.payload, file.version);
  w.Take(14);
  if (w.Above(1241)) w.Take(1);
  SkipSignalling(w, w.Above(1234) ? 7 : 6);
  w.Part("the first option block");
  w.Read(kOptionFirst, out.option);
  w.Read(kEditionAOptionFirstB, out.option);
  w.Read(kOptionFirstMiddle, out.option);
  w.Read(kEditionAOptionFirstEnd, out.option);
  if (w.Failed()) {
    out.failure = w.Failure();
    return out;
  }

  // The last sections have fixed widths by version: the second option block,
  // APRS and the power-on settings end the payload.
  int tail = 0;
  for (const std::span<const Field> record :
       {std::span<const Field>(kEditionAOptionSecond), std::span<const Field>(kEditionAPowerOn)})
    for (const Field& f : record)
      if (w.Above(f.above)) tail += f.width;
  const bool aprs = w.Above(1240);
  if (aprs)
    for (const Field& f : kEditionAAprs) tail += f.width;
  Walk end(file.payload, file.version, static_cast<int>(file.payload.size()) - tail);
  end.Part("the second option block");
  end.Read(kEditionAOptionSecond, out.option);
  end.Part("the APRS settings");
  if (aprs) {
    end.Read(kEditionAAprs, out.aprs);
  } else {
    for (const Field& f : kEditionAAprs) out.aprs[f.key] = f.absent;
    for (const auto& [key, value] : kEditionAAprsDefaults) out.aprs[key] = value;
    for (int i = 0; i < 8; ++i) out.aprs["DigiUpChan" + std::to_string(i)] = "4002";
  }
  end.Part("the power-on settings");
  end.Read(kEditionAPowerOn, out.option);
  if (!end.Failed() && end.At() < w.At())
    end.Fail("the last sections overlap the first option block");
  out.failure = end.Failure();
  return out;
}

}  // namespace fuzz::layouts
