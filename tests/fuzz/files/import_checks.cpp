#include "fuzz/files/import_checks.h"

#include <QString>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "fuzz/common/shown_bytes.h"
#include "fuzz/files/correction_captions.h"
#include "fuzz/files/file_layouts.h"
#include "fuzz/files/import_keys.h"
#include "fuzz/files/radio_limits.h"
#include "fuzz/files/value_texts.h"
#include "model/field_bytes.h"
#include "model/list_records.h"
#include "model/model_globals.h"
#include "model/record_parts.h"
#include "support/older_versions.h"

namespace fuzz {

namespace {

using model::LoadAs;

using model::RecordPart;

// --- Values of the two sides ---------------------------------------------------

using importkeys::Key;
using importkeys::Read;
using limits::FieldOfKey;
using limits::Limit;
using limits::Outside;

// A value of the opened data: its key, the conversion by which the import
// reads the key, the width of a text, and the value's text.
struct Opened {
  std::string key;
  Read read;
  uint16_t width;
  std::string text;
  // The other key the source may give the value under, or nullptr.
  const char* alias = nullptr;
};
using OpenedValues = std::vector<Opened>;
// The source's value texts by key.
using SourceTexts = std::map<std::string, std::string, std::less<>>;

std::string MemberKey(std::string_view key, int m) {
  return std::string(key) + "[" + std::to_string(m) + "]";
}

// The keys of a record (import_keys.h): the fields compared are those the
// tree carries, each read from the member it lands in.
using RecordForm = std::span<const Key>;

// Every key of a record, as add(value): a member list's members within the
// record's count ("CH_Index[3]").
template <typename Add>
void EachField(RecordForm keys, const void* record, const Add& add) {
  const char* r = static_cast<const char*>(record);
  for (const Key& k : keys) {
    if (k.capacity == 0) {
      add(Opened{k.key, k.read, k.width, importkeys::MemberText(r + k.offset, k), k.alias});
      continue;
    }
    const int n = std::clamp<int>(LoadAs<int16_t>(r + k.countAt), 0, k.capacity);
    for (int m = 0; m < n; ++m)
      add(Opened{MemberKey(k.key, m), k.read, k.width,
                 importkeys::MemberText(r + k.offset + static_cast<uint32_t>(m) * k.stride, k)});
  }
}

void AddTexts(SourceTexts& out, RecordForm f, const void* record) {
  EachField(f, record, [&out](Opened o) { out[o.key] = std::move(o.text); });
}

void AddValues(OpenedValues& out, RecordForm f, const void* record) {
  out.reserve(out.size() + f.size());
  EachField(f, record, [&out](Opened o) { out.push_back(std::move(o)); });
}

OpenedValues ValuesOf(RecordForm f, const void* record) {
  OpenedValues values;
  AddValues(values, f, record);
  return values;
}

SourceTexts TextsOf(RecordForm f, const void* record) {
  SourceTexts texts;
  AddTexts(texts, f, record);
  return texts;
}

template <typename Values>
auto* FindValue(Values& values, std::string_view key) {
  const auto at =
      std::find_if(values.begin(), values.end(), [key](const Opened& v) { return v.key == key; });
  return at == values.end() ? nullptr : &*at;
}

void Replace(OpenedValues& values, std::string_view key, Read read, uint16_t width,
             std::string text) {
  if (Opened* v = FindValue(values, key)) {
    *v = {v->key, read, width, std::move(text), v->alias};
  } else {
    values.push_back({std::string(key), read, width, std::move(text)});
  }
}

void Remove(OpenedValues& values, std::string_view key) {
  std::erase_if(values, [key](const Opened& v) { return v.key == key; });
}

// --- What the open brought into range ------------------------------------------

// The wording of the open's correction message, as the language files give
// it, in this check's own table for each of the three languages (English,
// Simplified and Traditional Chinese): the heading, the heading that names
// the file (its name at %1), a line's form (the list or settings record, the
// field's caption, the count) and the name of each list and settings record.
struct CorrectionWording {
  const char16_t* heading;
  const char16_t* namedHeading;
  const char16_t* line;
};
constexpr CorrectionWording kCorrectionWordings[] = {
    {u"Some values in this file could not be kept as they were, because their fields cannot "
     u"hold them, and were corrected (the field's default, or the record is no longer in use):",
     u"Some values in the file %1 could not be kept as they were, because their fields cannot "
     u"hold them, and were corrected (the field's default, or the record is no longer in use):",
     u"%1: %2 (%3)"},
    {u"此文件中的某些数值超出其字段可容纳的范围，无法按原样保留，已被更正（改为该字段的默认值，"
     u"或该记录不再使用）：",
     u"文件 %1 中的某些数值超出其字段可容纳的范围，无法按原样保留，已被更正（改为该字段的默认"
     u"值，或该记录不再使用）：",
     u"%1：%2（%3）"},
    {u"此檔案中的某些數值超出其欄位可容納的範圍，無法按原樣保留，已被更正（改為該欄位的預設值，"
     u"或該記錄不再使用）：",
     u"檔案 %1 中的某些數值超出其欄位可容納的範圍，無法按原樣保留，已被更正（改為該欄位的預設"
     u"值，或該記錄不再使用）：",
     u"%1：%2（%3）"},
};
struct PartName {
  RecordPart part;
  std::array<const char16_t*, 3> names;
};
// clang-format off
constexpr PartName kPartNames[] = {
    {model::kPartChannels, {u"Channels", u"信道", u"頻道"}},
    {model::kPartRadioIds, {u"Radio IDs", u"本机ID", u"本機ID"}},
    {model::kPartZones, {u"Zones", u"区域", u"區域"}},
    {model::kPartScanLists, {u"Scan lists", u"扫描列表", u"掃描清單"}},
    {model::kPartAddressBook, {u"Address book", u"地址簿", u"通訊錄"}},
    {model::kPartContacts, {u"Digital contacts", u"数字联系人", u"數位聯絡人"}},
    {model::kPartDmrIds, {u"DMR ID list", u"DMR ID列表", u"DMR ID清單"}},
    {model::kPartPresetMessages, {u"Preset messages", u"预设短信", u"預設簡訊"}},
    {model::kPartFmChannels, {u"FM channels", u"FM信道", u"FM頻道"}},
    {model::kPartGroupLists, {u"Receive group lists", u"接收组列表", u"接收群組清單"}},
    {model::kPartEncryptionKeys, {u"Encryption keys", u"加密密钥", u"加密金鑰"}},
    {model::kPartAutoRepOffsets, {u"Auto-repeater offsets", u"自动中继频差", u"自動中繼頻差"}},
    {model::kPartTone2Decodes, {u"2-tone decode entries", u"两音解码条目", u"雙音解碼項目"}},
    {model::kPartOptions, {u"General settings", u"常规设置", u"一般設定"}},
    {model::kPartAlarm, {u"Alarm settings", u"报警设置", u"警報設定"}},
    {model::kPartOneTouch, {u"One-touch keys", u"一键通", u"一鍵通"}},
    {model::kPartTone2, {u"2-tone settings", u"两音设置", u"雙音設定"}},
    {model::kPartPromptTones, {u"Prompt tones", u"提示音", u"提示音"}},
    {model::kPartAprs, {u"APRS", u"APRS", u"APRS"}},
    {model::kPartAutoRepRange, {u"Auto-repeater frequency range", u"自动中继频率范围", u"自動中繼頻率範圍"}},
    {model::kPartDtmf, {u"DTMF settings", u"DTMF设置", u"DTMF設定"}},
    {model::kPartTone5, {u"5-tone settings", u"五音设置", u"五音設定"}},
    {model::kPartDtmfOwnIds, {u"DTMF own IDs", u"DTMF本机ID", u"DTMF本機ID"}},
    {model::kPartTone5OwnIds, {u"5-tone own IDs", u"五音本机ID", u"五音本機ID"}},
};
// clang-format on

// The three languages' place in the tables above: the language in force.
size_t LanguageInForce() {
  const int16_t index = model::Globals().LanguageIndex;
  return index == 2 || index == 3 ? static_cast<size_t>(index - 1) : 0;
}

QString Wording(const char16_t* text) { return QString::fromUtf16(text); }

// A text with one place %1: the words before it and after it.
std::pair<QString, QString> AroundPlace(const QString& text, QStringView place) {
  const qsizetype at = text.indexOf(place);
  return {text.left(at), text.mid(at + place.size())};
}

// The lists and fields the open's correction message names: its lines name
// a list or settings record and a field, never a record. The message is read
// by this check's own wording table, in whichever of the three languages is
// in force, and a line's caption by its own caption table for the program
// whose dialogs name the fields (correction_captions.h).
class Corrected {
 public:
  Corrected(const QStringList& shown, captions::Edition edition) {
    const size_t language = LanguageInForce();
    const CorrectionWording& wording = kCorrectionWordings[language];
    // The usual heading, or the one that names the file (a file imported
    // under a name of its own): its words around the file's name.
    const QString heading = Wording(wording.heading);
    const std::pair<QString, QString> named = AroundPlace(Wording(wording.namedHeading), u"%1");
    const QString& namedStart = named.first;
    const QString& namedEnd = named.second;
    const auto isHeading = [&](const QString& line) {
      return line == heading || (line.startsWith(namedStart) && line.endsWith(namedEnd) &&
                                 line.size() > namedStart.size() + namedEnd.size());
    };
    // A line's form: the record's name, then `afterPart`, the caption, then
    // `beforeCount`, the count, `afterCount`.
    const QString line = Wording(wording.line);
    const QString afterPart = line.mid(2, line.indexOf(u"%2") - 2);
    const QString beforeCount =
        line.mid(line.indexOf(u"%2") + 2, line.indexOf(u"%3") - line.indexOf(u"%2") - 2);
    const QString afterCount = line.mid(line.indexOf(u"%3") + 2);
    for (const QString& text : shown) {
      const QStringList lines = text.split(QStringLiteral("\r\n"));
      if (lines.isEmpty() || !isHeading(lines[0])) continue;
      for (qsizetype i = 1; i < lines.size(); ++i) {
        for (const PartName& p : kPartNames) {
          const QString name = Wording(p.names[language]) + afterPart;
          if (!lines[i].startsWith(name) || !lines[i].endsWith(afterCount)) continue;
          // The line names a field by its caption, then its count: every
          // field of the part under that caption may have been corrected
          // (a member named with its record counts by its member).
          const QString rest = lines[i].mid(name.size());
          const QString caption = rest.left(rest.lastIndexOf(beforeCount));
          Line line{lines[i].toStdString(), {}};
          for (std::string& field : captions::FieldsNamed(p.part, caption, edition))
            line.covers.emplace(p.part, std::move(field));
          // A field without a caption is named by its member.
          line.covers.emplace(p.part, caption.toStdString());
          fields_.insert(line.covers.begin(), line.covers.end());
          lines_.push_back(std::move(line));
        }
      }
    }
    // Brenlow keeps edition A's own 5-tone code and own DTMF ID, with their
    // decode settings, as entry 1 of its own-ID lists: a correction named for
    // an own-ID list's field stands for the settings record's field too.
    struct OwnField {
      RecordPart list;
      const char* field;
      RecordPart settings;
      const char* setting;
    };
    constexpr OwnField kOwnFields[] = {
        {model::kPartTone5OwnIds, "Code", model::kPartTone5, "UncodeTones2"},
        {model::kPartTone5OwnIds, "UncodeAck", model::kPartTone5, "UncodeAck"},
        {model::kPartTone5OwnIds, "ToneSet", model::kPartTone5, "UncodeToneSet"},
        {model::kPartTone5OwnIds, "ToneLong", model::kPartTone5, "UncodeToneLong"},
        {model::kPartDtmfOwnIds, "Code", model::kPartDtmf, "ID"},
        {model::kPartDtmfOwnIds, "UncodeAck", model::kPartDtmf, "UncodeAck"}};
    for (const OwnField& f : kOwnFields)
      for (Line& line : lines_)
        if (line.covers.count({f.list, f.field})) {
          line.covers.emplace(f.settings, f.setting);
          fields_.emplace(f.settings, f.setting);
        }
  }

  // Marks the lines that name one of the fields of the part as having a
  // cause: a value the check saw them correct, or one the source holds that
  // the radio cannot.
  void Use(RecordPart part, const std::string& field) {
    for (Line& line : lines_)
      for (const auto& [noted, name] : line.covers)
        if ((noted == part || (part == model::kPartOptions && noted == model::kPartAutoRepRange)) &&
            name == field)
          line.used = true;
  }
  bool Any() const { return !lines_.empty(); }
  // The first line with no cause; empty when every line has one.
  std::string Unused() const {
    for (const Line& line : lines_)
      if (!line.used) return line.text;
    return {};
  }

  // The fields noted for the part that may have changed the value at `path`
  // ("DTMF.EncStart.Code", "Tone5.Info[3].ToneCount"): a noted field that is
  // one of the path's steps (without its row), or a field that moves with it
  // (a list's members and their count). The options' part takes in the
  // auto-repeater limits. An empty path: every field noted for the part (what
  // may have taken a record out of use).
  std::set<std::string> Fields(RecordPart part, std::string_view path) const {
    // Fields that a correction of another changes too.
    static const std::multimap<std::string_view, std::string_view> kMovesWith = {
        {"Tones", "ToneCount"},
        {"CH_Index", "CHs"},
        {"Zone_Index", "CHs"},
        {"CH_Index", "Zone_Index"},
        {"Zone_Index", "CH_Index"},
        {"ContactID", "G_Count"},
        {"CHs", "CH_Index"},
        {"CHs", "Zone_Index"},
        {"G_Count", "ContactID"},
        // The auto-repeater range's caption names all four limits.
        {"AutoRepFreq", "AutoRepFreq0"},
        {"AutoRepFreq", "AutoRepFreq1"},
        {"AutoRepFreq", "AutoRepFreq2"},
        {"AutoRepFreq", "AutoRepFreq3"}};
    std::vector<std::string_view> steps;
    for (size_t at = 0; at < path.size();) {
      const size_t dot = std::min(path.find('.', at), path.size());
      std::string_view step = path.substr(at, dot - at);
      steps.push_back(step.substr(0, step.find('[')));
      at = dot + 1;
    }
    // The path's steps without rows, joined: a field named with its group
    // ("ScanSet.Scn_PriorityCH1") is one of the path's ends.
    std::string joined;
    for (const std::string_view step : steps)
      joined += (joined.empty() ? "" : ".") + std::string(step);
    std::set<std::string> names;
    for (const auto& [noted, name] : fields_) {
      if (noted != part && !(part == model::kPartOptions && noted == model::kPartAutoRepRange))
        continue;
      bool moves = steps.empty() || std::find(steps.begin(), steps.end(), name) != steps.end() ||
                   (name.find('.') != std::string::npos && joined.ends_with(name));
      const auto [from, to] = kMovesWith.equal_range(name);
      for (auto m = from; m != to && !moves; ++m) moves = m->second == steps.back();
      if (moves) names.insert(name);
    }
    return names;
  }

 private:
  // A line of the message and the fields it names.
  struct Line {
    std::string text;
    std::set<std::pair<RecordPart, std::string>> covers;
    bool used = false;
  };
  std::set<std::pair<RecordPart, std::string>> fields_;
  std::vector<Line> lines_;
};

// --- The comparison ------------------------------------------------------------

// The range of a whole-number conversion: a byte, a 16-bit and a 32-bit
// signed integer.
std::pair<int64_t, int64_t> WholeRange(Read read) {
  if (read == Read::Byte) return {0, 255};
  if (read == Read::Integer) return {-32768, 32767};
  return {-2147483648LL, 2147483647LL};
}

// The source's text as the import stores it in a member: a text cut to its
// width, a number read by the key's conversion (valuetexts: the check's own
// reading, not the import's). None when the conversion cannot read it.
// `raw`: a text keeps its bytes as they are, cut at the field's width (a
// reader that copies bytes, not the tree's texts).
std::optional<std::string> ExpectedText(const Opened& o, std::string_view text, bool raw) {
  switch (o.read) {
    case Read::Text:
      if (raw) {
        // Whole characters up to the width; a shorter text is followed by
        // a 0 byte, so blanks it ends with stay.
        const size_t n = valuetexts::FitLength(text, o.width);
        const std::string_view kept = text.substr(0, n);
        return std::string(n < o.width ? kept.substr(0, kept.find('\0'))
                                       : importkeys::TreeText(kept));
      }
      return std::string(importkeys::TreeText(valuetexts::FitText(text, o.width)));
    case Read::Double:
    case Read::Single: {
      const bool single = o.read == Read::Single;
      const std::optional<double> v = valuetexts::ReadReal(text, single);
      if (!v) return std::nullopt;
      return valuetexts::NumberText(*v,
                                    single ? importkeys::kSingleDigits : importkeys::kDoubleDigits);
    }
    case Read::Byte:
    case Read::Integer:
    case Read::Long: {
      const auto [low, high] = WholeRange(o.read);
      const std::optional<int64_t> v = valuetexts::ReadWhole(text, low, high);
      if (!v) return std::nullopt;
      return std::to_string(*v);
    }
  }
  return std::nullopt;
}

// Where a record lies: its list or settings part and number (1-based; 0 for
// a settings record).
struct Place {
  RecordPart part;
  int32_t number = 0;
};

class Comparison {
 public:
  Comparison(const QStringList& shown, captions::Edition edition) : corrected_(shown, edition) {}

  // Excuses, besides, any difference in a field the correction message names
  // for the record's list or settings: the source read from a legacy file's
  // bytes, which the file's reader brought into the current file's ranges
  // before the import.
  void ExcuseNamedFields() { excuseNamed_ = true; }
  // Texts are compared byte for byte as the file holds them, cut at their
  // field's width: the reader copies bytes, where the tree carries texts.
  void KeepTextBytes() { rawTexts_ = true; }

  const std::string& Difference() const { return difference_; }
  bool Fail(std::string difference) {
    difference_ = std::move(difference);
    return false;
  }

  // One record: each opened value whose key the source holds. `switches`:
  // keys compared only when the source holds 0 or 1 (a switch kept as a bit).
  // A value that differs is excused only where the correction message names
  // a field where the source's record holds a value the radio cannot hold
  // (Excused).
  bool Record(const std::string& where, const Place& place, const SourceTexts& given,
              const OpenedValues& opened, const std::set<std::string_view>& switches = {}) {
    // A value the source gives under its key's other name stands under the key.
    std::optional<SourceTexts> withKeys;
    for (const Opened& o : opened) {
      if (!o.alias || given.count(o.key)) continue;
      if (const auto other = given.find(o.alias); other != given.end()) {
        if (!withKeys) withKeys = given;
        withKeys->emplace(o.key, other->second);
      }
    }
    const SourceTexts& source = withKeys ? *withKeys : given;
    if (corrected_.Any()) UseMisfits(place, source);
    for (const Opened& o : opened) {
      const auto s = source.find(o.key);
      if (s == source.end()) continue;
      const std::optional<std::string> expected = ExpectedText(o, s->second, rawTexts_);
      if (!expected) {
        // A value the key's conversion cannot read is passed over and noted.
        for (const std::string& name : corrected_.Fields(place.part, where + "." + o.key))
          corrected_.Use(place.part, name);
        continue;
      }
      if (switches.count(o.key) && *expected != "0" && *expected != "1") continue;
      if (*expected == o.text) continue;
      const std::set<std::string> named = corrected_.Fields(place.part, where + "." + o.key);
      if ((excuseNamed_ && !named.empty()) || Excused(place, named, source, o, *expected, opened)) {
        for (const std::string& name : named) corrected_.Use(place.part, name);
        continue;
      }
      difference_ =
          where + "." + o.key + " " + QuotedBytes(s->second) + " -> " + QuotedBytes(o.text);
      return false;
    }
    return true;
  }

  // Whether a row of a list is in use on both sides or on neither. A record
  // may leave use only where the message names a field of its list and the
  // source's record holds a key the radio cannot hold.
  bool InUse(const std::string& where, const Place& place, int16_t source, int16_t opened,
             const SourceTexts& sourceTexts) {
    if (corrected_.Any()) UseMisfits(place, sourceTexts);
    if ((source > 0) == (opened > 0)) return true;
    if (source > 0 && !corrected_.Fields(place.part, {}).empty() &&
        (excuseNamed_ || KeyMisfits(place, sourceTexts))) {
      // In a legacy file any noted field of the list may have taken it out.
      if (excuseNamed_)
        for (const std::string& name : corrected_.Fields(place.part, {}))
          corrected_.Use(place.part, name);
      return true;
    }
    difference_ = where + " in use " + std::to_string(source) + " -> " + std::to_string(opened);
    return false;
  }

  // The first line of the correction message that names no field the check
  // saw corrected or found beyond what the radio holds in the source; empty
  // when every line has a cause.
  std::string UnusedCorrection() const { return corrected_.Unused(); }

  // The values of a record that leaves use which the key's conversion cannot
  // read: the import passes them over and notes them.
  void NoteUnreadable(const Place& place, const SourceTexts& source, const OpenedValues& keys) {
    if (!corrected_.Any()) return;
    for (const Opened& o : keys) {
      const auto s = source.find(o.key);
      if (s != source.end() && !ExpectedText(o, s->second, rawTexts_))
        corrected_.Use(place.part, std::string(FieldOfKey(o.key)));
    }
  }

  // The source's values of a record the comparison does not compare (a row in
  // use on neither side, values before the open's own rules change them):
  // each beyond what the radio holds gives its line a cause.
  void NoteMisfits(const Place& place, const SourceTexts& source) {
    if (corrected_.Any()) UseMisfits(place, source);
  }

 private:
  // Gives a cause to each line that names a field of the record whose source
  // value lies beyond what the radio holds (a single-byte text with a byte
  // above 127 among them).
  void UseMisfits(const Place& place, const SourceTexts& source) {
    const auto count = [&source](const char* key) -> std::optional<std::string> {
      const auto at = source.find(key);
      return at == source.end() ? std::nullopt : std::optional(at->second);
    };
    for (const auto& [key, text] : source) {
      const std::string field(FieldOfKey(key));
      for (const Limit& l : limits::Limits())
        if (l.part == place.part && l.Key() == field && Outside(l, text, count)) {
          corrected_.Use(place.part, l.field);
          corrected_.Use(place.part, field);
        }
      if (std::any_of(text.begin(), text.end(), [](char c) { return (c & 0x80) != 0; }))
        corrected_.Use(place.part, field);
    }
  }

  // Whether the message names a field (the value's own, or one that moves it)
  // where the source's record holds a value outside what the radio holds;
  // the value's own field must then hold one within it in the opened record.
  // `carried`: the value as the source gives it to the field (a real at the
  // precision it is carried in), which the limit of its own key judges.
  static bool Excused(const Place& place, const std::set<std::string>& fields,
                      const SourceTexts& source, const Opened& o, const std::string& carried,
                      const OpenedValues& opened) {
    const std::string_view own = FieldOfKey(o.key);
    const auto sourceCount = [&source](const char* key) -> std::optional<std::string> {
      const auto at = source.find(key);
      return at == source.end() ? std::nullopt : std::optional(at->second);
    };
    const auto openedCount = [&opened](const char* key) -> std::optional<std::string> {
      const Opened* at = FindValue(opened, key);
      return at ? std::optional(at->text) : std::nullopt;
    };
    // A single-byte text: a character it cannot hold (of bytes above 127)
    // becomes "?", so the text holds a "?" or only bytes below 128, and no
    // more bytes than the source's.
    const auto unheld = [](std::string_view text) {
      return std::any_of(text.begin(), text.end(), [](char c) { return (c & 0x80) != 0; });
    };
    if (o.read == Read::Text && fields.count(std::string(own))) {
      const auto at = source.find(o.key);
      if (at != source.end() && unheld(at->second) && o.text.size() <= at->second.size() &&
          (o.text.find('?') != std::string::npos || !unheld(o.text)))
        return true;
    }
    for (const Limit& l : limits::Limits()) {
      if (l.part != place.part || !fields.count(l.field)) continue;
      const bool misfit = std::any_of(source.begin(), source.end(), [&](const auto& s) {
        const bool real = s.first == o.key && (o.read == Read::Single || o.read == Read::Double);
        return FieldOfKey(s.first) == l.Key() &&
               Outside(l, real ? std::string_view(carried) : std::string_view(s.second),
                       sourceCount);
      });
      if (misfit && (own != l.Key() || !Outside(l, o.text, openedCount))) return true;
    }
    return false;
  }

  // Whether the source's record holds a key the radio cannot hold.
  static bool KeyMisfits(const Place& place, const SourceTexts& source) {
    const auto count = [&source](const char* key) -> std::optional<std::string> {
      const auto at = source.find(key);
      return at == source.end() ? std::nullopt : std::optional(at->second);
    };
    const std::span<const Limit> all = limits::Limits();
    return std::any_of(all.begin(), all.end(), [&](const Limit& l) {
      if (l.part != place.part || !l.leavesUse) return false;
      const auto at = source.find(l.Key());
      return at != source.end() && Outside(l, at->second, count);
    });
  }

  Corrected corrected_;
  std::string difference_;
  bool excuseNamed_ = false;
  bool rawTexts_ = false;
};

std::string Row(const char* list, size_t i) {
  return std::string(list) + "[" + std::to_string(i) + "]";
}

// --- The settings --------------------------------------------------------------

// The source's settings records by the names the comparison gives them
// ("Tone5", "Tone5.Info[3]", "DTMF.Kill", "OneKey.OneKeys[17]", "ToneTip.S[0]",
// "GpsExampleText"): read from the file by the check's own layouts, or from
// records of the program's types that the file's own readers read.
using SourceRecords = std::map<std::string, SourceTexts, std::less<>>;

// A record of settings rows: the rows of a record array, as "Name[i]".
// A row with a "Valid" key that is in use on neither side holds nothing to compare.
template <typename Rows>
bool SettingsRows(Comparison& c, const char* name, RecordPart part, RecordForm v,
                  const Rows& opened, const SourceRecords& source) {
  for (size_t i = 0; i < opened.size(); ++i) {
    const std::string row = Row(name, i);
    const auto at = source.find(row);
    if (at == source.end()) return c.Fail("the source holds no " + row);
    const SourceTexts& texts = at->second;
    const OpenedValues values = ValuesOf(v, &opened[i]);
    const auto valid = texts.find("Valid");
    const Opened* openedValid = FindValue(values, "Valid");
    if (valid != texts.end() && openedValid && std::atoi(valid->second.c_str()) <= 0 &&
        std::atoi(openedValid->text.c_str()) <= 0) {
      c.NoteMisfits({part}, texts);
      continue;
    }
    if (!c.Record(row, {part}, texts, values)) return false;
  }
  return true;
}

// The signalling settings and codes, the alarm, the one-touch keys and the
// prompt tones of the opened data against the source's records. `tone5` and
// `dtmf` are the opened values of the 5-tone and DTMF settings (Brenlow's
// adjusted).
struct SharedSettings {
  const model::Tone5Data& tone5;
  const model::DTMFData& dtmf;
  const model::Tone2Data& tone2;
  const model::AlertData& alert;
  const model::OneKeyData& oneKey;
  const model::ToneTipData& toneTip;
  const char* gpsText;
};

bool SharedSettingsAlike(Comparison& c, const SourceRecords& s, const SharedSettings& o,
                         const OpenedValues& tone5Opened, const OpenedValues& dtmfOpened) {
  const auto record = [&c, &s](const std::string& name, RecordPart part,
                               const OpenedValues& opened) {
    const auto at = s.find(name);
    if (at == s.end()) return c.Fail("the source holds no " + name);
    return c.Record(name, {part}, at->second, opened);
  };
  const model::Tone5Data& ot = o.tone5;
  const RecordForm tone5Code = importkeys::Tone5Code();
  if (!record("Tone5", model::kPartTone5, tone5Opened) ||
      !SettingsRows(c, "Tone5.InfoCode", model::kPartTone5, importkeys::Tone5Decode(), ot.InfoCode,
                    s) ||
      !record("Tone5.InfoStart", model::kPartTone5, ValuesOf(tone5Code, &ot.InfoStart)) ||
      !record("Tone5.InfoEnd", model::kPartTone5, ValuesOf(tone5Code, &ot.InfoEnd)) ||
      !SettingsRows(c, "Tone5.Info", model::kPartTone5, tone5Code, ot.Info, s))
    return false;
  OpenedValues defined;
  for (size_t i = 0; i < ot.DefineTS.size(); ++i)
    defined.push_back(
        {MemberKey("Code", static_cast<int>(i)), Read::Integer, 2, std::to_string(ot.DefineTS[i])});
  if (!record("Tone5.DefineTS", model::kPartTone5, defined)) return false;
  const model::DTMFData& od = o.dtmf;
  const RecordForm dtmfCode = importkeys::DtmfCode();
  if (!record("DTMF", model::kPartDtmf, dtmfOpened) ||
      !SettingsRows(c, "DTMF.EncInfo", model::kPartDtmf, dtmfCode, od.EncInfo, s))
    return false;
  const std::pair<const char*, const model::DTMFCodeEntry model::DTMFData::*> codes[] = {
      {"DTMF.EncStart", &model::DTMFData::EncStart},
      {"DTMF.EncEnd", &model::DTMFData::EncEnd},
      {"DTMF.Kill", &model::DTMFData::Kill},
      {"DTMF.Stun", &model::DTMFData::Stun}};
  for (const auto& [name, code] : codes)
    if (!record(name, model::kPartDtmf, ValuesOf(dtmfCode, &(od.*code)))) return false;
  const RecordForm tone2 = importkeys::Tone2();
  const RecordForm alert = importkeys::Alert();
  if (!record("Tone2", model::kPartTone2, ValuesOf(tone2, &o.tone2)) ||
      !SettingsRows(c, "Tone2.Inf", model::kPartTone2, importkeys::Tone2Code(), o.tone2.Inf, s) ||
      !record("Alert", model::kPartAlarm, ValuesOf(alert, &o.alert)) ||
      !SettingsRows(c, "OneKey.Q_Call", model::kPartOneTouch, importkeys::QuickCall(),
                    o.oneKey.Q_Call, s) ||
      !SettingsRows(c, "OneKey.S_Content", model::kPartOneTouch, importkeys::StatusMessage(),
                    o.oneKey.S_Content, s) ||
      !SettingsRows(c, "OneKey.OneKeys", model::kPartOneTouch, importkeys::OneKeyEntry(),
                    o.oneKey.OneKeys, s) ||
      !SettingsRows(c, "ToneTip.S", model::kPartPromptTones, importkeys::ToneTip(), o.toneTip.S,
                    s) ||
      !SettingsRows(c, "ToneTip.E", model::kPartPromptTones, importkeys::ToneTip(), o.toneTip.E,
                    s) ||
      !SettingsRows(c, "ToneTip.O", model::kPartPromptTones, importkeys::ToneTip(), o.toneTip.O, s))
    return false;
  return record("GpsExampleText", model::kPartOptions,
                {{"GpsExampleText", Read::Text, 32,
                  std::string(importkeys::TreeText(std::string_view(o.gpsText, 32)))}});
}

SharedSettings SettingsOf(const model::DataSet& set) {
  const model::FileHeader& h = set.Header;
  return {h.Tone5, h.DTMF, h.Tone2, h.Alert, h.OneKey, set.ToneTip, set.GpsExampleText};
}

// The records of the settings of this program's types, as the comparison
// names them.
template <typename Rows>
void AddRows(SourceRecords& out, const char* name, RecordForm v, const Rows& rows) {
  for (size_t i = 0; i < rows.size(); ++i) out[Row(name, i)] = TextsOf(v, &rows[i]);
}

SourceRecords SettingsTexts(const SharedSettings& s) {
  SourceRecords out;
  const RecordForm tone5Code = importkeys::Tone5Code();
  out["Tone5"] = TextsOf(importkeys::Tone5(), &s.tone5);
  AddRows(out, "Tone5.InfoCode", importkeys::Tone5Decode(), s.tone5.InfoCode);
  out["Tone5.InfoStart"] = TextsOf(tone5Code, &s.tone5.InfoStart);
  out["Tone5.InfoEnd"] = TextsOf(tone5Code, &s.tone5.InfoEnd);
  AddRows(out, "Tone5.Info", tone5Code, s.tone5.Info);
  for (size_t i = 0; i < s.tone5.DefineTS.size(); ++i)
    out["Tone5.DefineTS"][MemberKey("Code", static_cast<int>(i))] =
        std::to_string(s.tone5.DefineTS[i]);
  const RecordForm dtmfCode = importkeys::DtmfCode();
  out["DTMF"] = TextsOf(importkeys::Dtmf(), &s.dtmf);
  AddRows(out, "DTMF.EncInfo", dtmfCode, s.dtmf.EncInfo);
  out["DTMF.EncStart"] = TextsOf(dtmfCode, &s.dtmf.EncStart);
  out["DTMF.EncEnd"] = TextsOf(dtmfCode, &s.dtmf.EncEnd);
  out["DTMF.Kill"] = TextsOf(dtmfCode, &s.dtmf.Kill);
  out["DTMF.Stun"] = TextsOf(dtmfCode, &s.dtmf.Stun);
  out["Tone2"] = TextsOf(importkeys::Tone2(), &s.tone2);
  AddRows(out, "Tone2.Inf", importkeys::Tone2Code(), s.tone2.Inf);
  out["Alert"] = TextsOf(importkeys::Alert(), &s.alert);
  AddRows(out, "OneKey.Q_Call", importkeys::QuickCall(), s.oneKey.Q_Call);
  AddRows(out, "OneKey.S_Content", importkeys::StatusMessage(), s.oneKey.S_Content);
  AddRows(out, "OneKey.OneKeys", importkeys::OneKeyEntry(), s.oneKey.OneKeys);
  AddRows(out, "ToneTip.S", importkeys::ToneTip(), s.toneTip.S);
  AddRows(out, "ToneTip.E", importkeys::ToneTip(), s.toneTip.E);
  AddRows(out, "ToneTip.O", importkeys::ToneTip(), s.toneTip.O);
  out["GpsExampleText"]["GpsExampleText"] =
      std::string(importkeys::TreeText(std::string_view(s.gpsText, 32)));
  return out;
}

// The opened options, power-on settings and auto-repeater limits, as the
// tree's "Option" group carries them.
OpenedValues OptionValues(const model::DataSet& o) {
  OpenedValues values = ValuesOf(importkeys::Option(), &o.Header.Option);
  AddValues(values, importkeys::OptionPowerOn(), &o.PowerOn);
  AddValues(values, importkeys::AutoRepLimits(), o.AutoRepFreq.data());
  return values;
}

// --- The lists -------------------------------------------------------------------

// A zone's or scan list's members as the open's tidy leaves them: the first
// of each channel stays, in the members' order (with its zone in a scan list);
// repeats and empty members (below 0) drop out. Counts outside 0 to the list's
// capacity are left as they are.
void TidyMembers(std::string_view group, SourceTexts& t) {
  const bool pairs = group == "Scans";
  if (!pairs && group != "Zones") return;
  const auto countAt = t.find("CHs");
  if (countAt == t.end()) return;
  const int count = std::atoi(countAt->second.c_str());
  if (count < 0 || count > (pairs ? 50 : 250)) return;
  // Most lists hold each channel once and no empty member: nothing to tidy.
  std::set<int64_t> members;
  bool clean = true;
  for (int i = 0; i < count && clean; ++i) {
    const auto at = t.find(MemberKey("CH_Index", i));
    const int64_t c = at == t.end() ? -1 : std::strtoll(at->second.c_str(), nullptr, 10);
    clean = c >= 0 && members.insert(c).second;
  }
  if (clean) return;
  std::vector<std::pair<std::string, std::string>> kept;
  std::set<int64_t> seen;
  for (int i = 0; i < count; ++i) {
    std::string channel = t[MemberKey("CH_Index", i)];
    std::string zone = pairs ? t[MemberKey("Zone_Index", i)] : std::string();
    t.erase(MemberKey("CH_Index", i));
    t.erase(MemberKey("Zone_Index", i));
    const int64_t c = std::strtoll(channel.c_str(), nullptr, 10);
    if (c >= 0 && seen.insert(c).second) kept.emplace_back(std::move(channel), std::move(zone));
  }
  t["CHs"] = std::to_string(kept.size());
  for (size_t i = 0; i < kept.size(); ++i) {
    t[MemberKey("CH_Index", static_cast<int>(i))] = kept[i].first;
    if (pairs) t[MemberKey("Zone_Index", static_cast<int>(i))] = kept[i].second;
  }
}

// A list of the source: whether the source has it, each row's use word and
// its values (an indexed value under "Value").
struct ListSource {
  bool held = false;
  std::function<int16_t(size_t row)> valid;
  // The row's values; nullptr for a row the source does not hold.
  std::function<const SourceTexts*(size_t row)> texts;
};

// The opened lists against the source's, list by list of the tree
// (importkeys::Lists).
bool ListsAlike(
    Comparison& c, const model::DataSet& opened,
    const std::function<ListSource(std::string_view group)>& sourceOf,
    const std::function<void(std::string_view group, size_t row, OpenedValues&)>& view) {
  for (const importkeys::List& g : importkeys::Lists()) {
    const ListSource source = sourceOf(g.group);
    if (!source.held) continue;
    const char* rows = g.records(opened);
    const auto validAt = std::find_if(g.keys.begin(), g.keys.end(), [](const Key& k) {
      return k.capacity == 0 && std::strcmp(k.key, "Valid") == 0;
    });
    const Key* validKey = validAt == g.keys.end() ? nullptr : &*validAt;
    static const SourceTexts kNone;
    for (int32_t i = 0; i < g.rows; ++i) {
      const auto r = static_cast<size_t>(i);
      const char* o = rows + r * g.stride;
      const Place place{g.part, i + 1};
      const SourceTexts* given = source.texts(r);
      if (g.keys.empty()) {
        // Indexed values: the auto-repeater offsets.
        if (!c.Record(Row(g.group, r), place, given ? *given : kNone,
                      {{"Value", Read::Double, 8,
                        valuetexts::NumberText(LoadAs<double>(o), importkeys::kDoubleDigits)}}))
          return false;
        continue;
      }
      // A row in use on neither side holds nothing to compare: told apart by
      // the in-use words alone, before the row's values are taken.
      const int16_t sourceValid = g.reset ? source.valid(r) : 1;
      const int16_t openedValid =
          g.reset && validKey
              ? static_cast<int16_t>(
                    std::atoi(importkeys::MemberText(o + validKey->offset, *validKey).c_str()))
              : 1;
      if (sourceValid <= 0 && openedValid <= 0) {
        // An in-use word an open brings to 0 is one of the message's.
        if (given && sourceValid < 0) c.NoteMisfits(place, *given);
        continue;
      }
      const std::string where = Row(g.group, r);
      OpenedValues values = ValuesOf(g.keys, o);
      Remove(values, "Valid");
      // Only the lists the open tidies need a copy of their own.
      std::optional<SourceTexts> tidied;
      if (g.group == std::string_view("Zones") || g.group == std::string_view("Scans")) {
        tidied = given ? *given : kNone;
        // Members the tidy drops may be ones the open brought into range.
        c.NoteMisfits(place, *tidied);
        TidyMembers(g.group, *tidied);
      }
      const SourceTexts& texts = tidied ? *tidied : given ? *given : kNone;
      if (sourceValid > 0 && openedValid <= 0) c.NoteUnreadable(place, texts, values);
      if ((sourceValid > 0) != (openedValid > 0) &&
          !c.InUse(where, place, sourceValid, openedValid, texts))
        return false;
      if (sourceValid <= 0 || openedValid <= 0) continue;
      if (view) view(g.group, r, values);
      if (!c.Record(where, place, texts, values)) return false;
    }
  }
  return true;
}

// What the comparison found: its difference, else a line of the correction
// message that has no cause.
std::string Finished(const Comparison& c) {
  if (!c.Difference().empty()) return c.Difference();
  if (const std::string unused = c.UnusedCorrection(); !unused.empty())
    return "the correction message names a field the file holds no misfit of: " + unused;
  return {};
}

// A list the check read from the file by its own layout: a row it holds is
// in use as its "Valid" says.
ListSource FileList(const layouts::Rows& rows) {
  return {true,
          [&rows](size_t r) -> int16_t {
            const auto at = rows.find(static_cast<int>(r));
            if (at == rows.end()) return 0;
            const auto valid = at->second.find("Valid");
            return valid == at->second.end()
                       ? 0
                       : static_cast<int16_t>(std::atoi(valid->second.c_str()));
          },
          [&rows](size_t r) -> const SourceTexts* {
            const auto at = rows.find(static_cast<int>(r));
            return at == rows.end() ? nullptr : &at->second;
          }};
}

// A list of the file the check read by its own layout, by its group in the
// tree ("Channel", "Zones"); none for a group the file does not hold.
ListSource FileListOf(const layouts::FileFields& fields, std::string_view group) {
  if (group == "Channel") return FileList(fields.channels);
  const auto at = fields.lists.find(group);
  return at == fields.lists.end() ? ListSource{} : FileList(at->second);
}

// Every open keeps the lowest bit of the two ring options.
void KeepRingBits(SourceTexts& options) {
  for (const char* key : {"MsgRing", "CallRing"}) {
    const auto at = options.find(key);
    if (at == options.end()) continue;
    const auto [low, high] = WholeRange(Read::Integer);
    const std::optional<int64_t> v = valuetexts::ReadWhole(at->second, low, high);
    if (v) at->second = std::to_string(*v & 1);
  }
}

// --- Brenlow's places for edition A's settings ---------------------------------

std::string Number(int64_t v) { return std::to_string(v); }

std::string FixedText(const char* field, size_t width) {
  return std::string(importkeys::TreeText(std::string_view(field, width)));
}

// The four auto-repeater limits a file does not hold, as the source's options.
void AddAutoRepLimits(SourceTexts& options, std::span<const double> limits) {
  for (size_t i = 0; i < limits.size(); ++i)
    options["AutoRepFreq" + std::to_string(i)] = valuetexts::NumberText(limits[i], 17);
}
// The limits of an import set that no file filled.
constexpr std::array<double, 4> kNoLimits = {0, 0, 0, 0};

// The lock switches and their bits of LockBits.
constexpr std::pair<const char*, int> kLockBits[] = {
    {"Knob_Lock", 0}, {"Keyboard_Lock", 1}, {"SideKey_Lock", 3}, {"ForcedLock", 4}};

}  // namespace

std::string CorrectionHeadingDifference(const QStringList& shown, const QString& named) {
  const CorrectionWording& wording = kCorrectionWordings[LanguageInForce()];
  const QString usual = Wording(wording.heading);
  const auto [start, end] = AroundPlace(Wording(wording.namedHeading), u"%1");
  const QString expected = named.isEmpty() ? usual : start + named + end;
  for (const QString& text : shown) {
    // A message's first line (a message of one line is its own first line).
    const QString first = text.left(text.indexOf(QStringLiteral("\r\n")));
    const bool heading = first == usual || (first.startsWith(start) && first.endsWith(end));
    if (heading && first != expected)
      return "the correction message's heading reads \"" + first.toStdString() +
             "\" instead of \"" + expected.toStdString() + "\"";
  }
  return {};
}

std::string EditionAImportDifference(const model::DataSet& source, const QByteArray& file,
                                     const model::DataSet& opened, const QStringList& shown) {
  // Brenlow opens edition A's file: its dialogs name the fields.
  Comparison c(shown, captions::Edition::kBrenlow);
  const RecordForm tone5Form = importkeys::Tone5();
  const RecordForm dtmfForm = importkeys::Dtmf();
  // 5-tone: the own code and its decode settings are own-ID entry 0; the
  // timings are taken as bytes; the own code's count is not taken.
  const model::Tone5OwnIdEntry& own5 = opened.Tone5OwnIds[0];
  OpenedValues tone5 = ValuesOf(tone5Form, &opened.Header.Tone5);
  for (Opened& v : tone5)
    if (v.read == Read::Integer) v.read = Read::Byte;
  Replace(tone5, "UncodeTones2", Read::Text, sizeof own5.Code,
          FixedText(own5.Code, sizeof own5.Code));
  Replace(tone5, "UncodeToneSet", Read::Integer, 2, Number(own5.ToneSet));
  Replace(tone5, "UncodeToneLong", Read::Integer, 2, Number(own5.ToneLong));
  Replace(tone5, "UncodeAck", Read::Integer, 2, Number(own5.UncodeAck));
  Remove(tone5, "UncodeToneCount");
  // DTMF: the own ID and its decode response are own-ID entry 0 (none in use
  // for an empty ID).
  const model::DTMFOwnIdEntry& ownDtmf = opened.DTMFOwnIds[0];
  OpenedValues dtmf = ValuesOf(dtmfForm, &opened.Header.DTMF);
  Replace(dtmf, "ID", Read::Text, sizeof ownDtmf.Code,
          ownDtmf.Valid > 0 ? FixedText(ownDtmf.Code, sizeof ownDtmf.Code) : std::string());
  Replace(dtmf, "UncodeAck", Read::Integer, 2, Number(ownDtmf.UncodeAck));
  // The file read by the check's own layouts. The legacy reader brings a
  // value out of range into range before the import: a difference in a field
  // the correction message names is excused there.
  const std::optional<layouts::Container> container = layouts::ReadContainer(file);
  layouts::FileFields fields;
  if (container) {
    fields = layouts::EditionAFileFields(*container);
    if (!fields.failure.empty()) return "edition A's file read by its layout: " + fields.failure;
  } else {
    fields = layouts::EditionALegacyFields(file);
    if (!fields.failure.empty())
      return "edition A's legacy file read by its layout: " + fields.failure;
    c.ExcuseNamedFields();
    // Edition A's legacy reader fits what it read to the radio image before
    // the import, where a power-on record's byte that edition A does not use
    // holds the own-ID switch: a correction of it is the reader's.
    c.NoteMisfits({model::kPartOptions}, {{"BookOwnId", fields.option["PowerOnByte6"]},
                                          {"RxBKLightDelay", fields.option["PowerOnByte7"]}});
    // A full file holds no prompt tones and no example text: the open keeps
    // what the data held, as edition A's readers leave it.
    for (auto& [name, record] : SettingsTexts(SettingsOf(source)))
      fields.settings.emplace(name, record);
  }
  if (!SharedSettingsAlike(c, fields.settings, SettingsOf(opened), tone5, dtmf))
    return c.Difference();

  // Options: the lock switches are bits of LockBits, BookOwnId is a power-on
  // setting. The auto-repeater limits come as the tree's group of their own:
  // a file that does not hold them gives the receive limits of the band in
  // force when it was read, a full legacy file the import set's empty ones.
  OpenedValues options = OptionValues(opened);
  for (const auto& [key, bit] : kLockBits)
    Replace(options, key, Read::Byte, 1, Number((opened.Header.Option.LockBits >> bit) & 1));
  Replace(options, "BookOwnId", Read::Byte, 1, Number(opened.PowerOn.BookOwnId));
  if (!fields.option.count("AutoRepFreq0"))
    AddAutoRepLimits(fields.option, container
                                        ? std::span<const double>(testsupport::kBandZeroLimits)
                                        : std::span<const double>(kNoLimits));
  const RecordForm aprsForm = importkeys::Aprs();
  // A full legacy file holds no APRS and no power-on settings: nothing of
  // them is compared.
  SourceTexts sourceOptions = std::move(fields.option);
  SourceTexts sourceAprs = std::move(fields.aprs);
  c.NoteMisfits({model::kPartOptions}, sourceOptions);
  KeepRingBits(sourceOptions);
  if (!c.Record("Option", {model::kPartOptions}, sourceOptions, options,
                {"Knob_Lock", "Keyboard_Lock", "SideKey_Lock", "ForcedLock"}) ||
      !c.Record("APRS", {model::kPartAprs}, sourceAprs, ValuesOf(aprsForm, &opened.APRS)))
    return c.Difference();

  // The lists, read from the file's bytes by the check's own layouts.
  ListsAlike(
      c, opened, [&fields](std::string_view group) { return FileListOf(fields, group); },
      [&opened](std::string_view group, size_t row, OpenedValues& values) {
        // A channel's one scan list is the first position of its set.
        if (group == "Channel")
          Replace(values, "ScanList", Read::Byte, 1,
                  Number(opened.Channels[row].ChannelScanListSet[0]));
      });
  return Finished(c);
}

namespace {

// A program's walks of its own files by the check's layouts: its payload's,
// its legacy file's, and the keys of its power-on settings.
struct OwnFileWalks {
  const layouts::FileFields& (*payload)(const layouts::Container&);
  const layouts::FileFields& (*legacy)(const QByteArray&);
  void (*powerOn)(SourceTexts& options, const model::PowerOnChannel& held);
};

// The program's own file (`file`; `legacyOnly`: a legacy file whatever its
// first bytes) read by its walks into `fields`, its container, if any, into
// `container`. The legacy reader brings a value into the payload forms'
// ranges as it reads: a difference in a field the correction message names
// is excused. What a full legacy file does not hold (a counted file ends with
// its APRS settings) keeps what the data held before the open (`before`).
// The walk's failure, if any.
std::string OwnFileFields(Comparison& c, const QByteArray& file, bool legacyOnly,
                          const OwnFileWalks& walks, const model::DataSet& before,
                          std::optional<layouts::Container>& container,
                          layouts::FileFields& fields) {
  container = legacyOnly ? std::nullopt : layouts::ReadContainer(file);
  if (container) {
    fields = walks.payload(*container);
    if (!fields.failure.empty()) return "the file read by its layout: " + fields.failure;
    return {};
  }
  fields = walks.legacy(file);
  if (!fields.failure.empty()) return "the legacy file read by its layout: " + fields.failure;
  c.ExcuseNamedFields();
  for (auto& [name, record] : SettingsTexts(SettingsOf(before)))
    fields.settings.emplace(name, record);
  if (fields.aprs.empty()) {
    fields.aprs = TextsOf(importkeys::Aprs(), &before.APRS);
    walks.powerOn(fields.option, before.PowerOn);
    AddAutoRepLimits(fields.option, before.AutoRepFreq);
  }
  return {};
}

void EditionAPowerOn(SourceTexts& options, const model::PowerOnChannel& held) {
  AddTexts(options, importkeys::OptionPowerOn(), &held);
}

// Brenlow's power-on settings hold BookOwnId and RxBKLightDelay besides.
void BrenlowPowerOn(SourceTexts& options, const model::PowerOnChannel& held) {
  EditionAPowerOn(options, held);
  options["BookOwnId"] = Number(held.BookOwnId);
  options["RxBKLightDelay"] = Number(held.RxBKLightDelay);
}

}  // namespace

std::string EditionAOpenDifference(const QByteArray& file, bool legacy,
                                   const model::DataSet& opened, const model::DataSet& before,
                                   const QStringList& shown) {
  // VendraE opens its own file: its dialogs name the fields.
  Comparison c(shown, captions::Edition::kVendraE);
  c.KeepTextBytes();
  std::optional<layouts::Container> container;
  layouts::FileFields fields;
  if (std::string failure = OwnFileFields(
          c, file, legacy,
          {&layouts::EditionAFileFields, &layouts::EditionALegacyFields, &EditionAPowerOn}, before,
          container, fields);
      !failure.empty())
    return failure;
  // A data file older than the auto-repeater limits gives the receive limits
  // of the band in force when it is read: band 0, new data's. What the data
  // file does not hold (the user's 5-tone table, the 2-tone decode settings,
  // a code's digits beyond a length of 0) keeps what the data held.
  if (!fields.option.count("AutoRepFreq0"))
    AddAutoRepLimits(fields.option, testsupport::kBandZeroLimits);
  if (container) {
    SourceRecords held = SettingsTexts(SettingsOf(before));
    for (const auto& [record, keys] : fields.notHeld)
      for (const std::string& key : keys) fields.settings[record][key] = held[record][key];
  }
  if (!SharedSettingsAlike(c, fields.settings, SettingsOf(opened),
                           ValuesOf(importkeys::Tone5(), &opened.Header.Tone5),
                           ValuesOf(importkeys::Dtmf(), &opened.Header.DTMF)))
    return c.Difference();
  SourceTexts options = std::move(fields.option);
  c.NoteMisfits({model::kPartOptions}, options);
  KeepRingBits(options);
  if (!c.Record("Option", {model::kPartOptions}, options, OptionValues(opened)) ||
      !c.Record("APRS", {model::kPartAprs}, fields.aprs,
                ValuesOf(importkeys::Aprs(), &opened.APRS)))
    return c.Difference();
  ListsAlike(c, opened, [&fields](std::string_view group) { return FileListOf(fields, group); },
             {});
  return Finished(c);
}

namespace {

// The first key of the source's record that no opened value is compared
// under (its aliases counted), `skip` apart; empty when there is none.
std::string UncomparedKey(const SourceTexts& source, const OpenedValues& opened,
                          std::initializer_list<std::string_view> skip = {}) {
  for (const auto& entry : source) {
    const std::string& key = entry.first;
    if (std::find(skip.begin(), skip.end(), key) != skip.end()) continue;
    const bool compared = std::any_of(opened.begin(), opened.end(), [&key](const Opened& o) {
      return o.key == key || (o.alias && key == o.alias);
    });
    if (!compared) return key;
  }
  return {};
}

// Brenlow's own-ID entries as values under the walk's keys.
OpenedValues OwnIdValues(const model::DTMFOwnIdEntry& e) {
  return {{"Code", Read::Text, sizeof e.Code, FixedText(e.Code, sizeof e.Code)},
          {"Valid", Read::Integer, 2, Number(e.Valid)},
          {"UncodeAck", Read::Integer, 2, Number(e.UncodeAck)},
          {"Name", Read::Text, sizeof e.Name, FixedText(e.Name, sizeof e.Name)}};
}
OpenedValues OwnIdValues(const model::Tone5OwnIdEntry& e) {
  return {{"Code", Read::Text, sizeof e.Code, FixedText(e.Code, sizeof e.Code)},
          {"Valid", Read::Integer, 2, Number(e.Valid)},
          {"ToneSet", Read::Integer, 2, Number(e.ToneSet)},
          {"ToneLong", Read::Integer, 2, Number(e.ToneLong)},
          {"UncodeAck", Read::Integer, 2, Number(e.UncodeAck)},
          {"Name", Read::Text, sizeof e.Name, FixedText(e.Name, sizeof e.Name)}};
}

// An own-ID list of the opened data against the file's entries (a row it
// does not hold is not in use): each entry in use on both sides or on
// neither, and one in use alike in every field, its in-use word among them.
template <typename Table>
bool OwnIdsAlike(Comparison& c, const char* list, RecordPart part, const Table& opened,
                 const layouts::Rows& source) {
  static const SourceTexts kNone;
  for (size_t i = 0; i < opened.size(); ++i) {
    const auto at = source.find(static_cast<int>(i));
    const SourceTexts& texts = at == source.end() ? kNone : at->second;
    const auto valid = texts.find("Valid");
    const int16_t sourceValid =
        valid == texts.end() ? 0 : static_cast<int16_t>(std::atoi(valid->second.c_str()));
    const Place place{part, static_cast<int32_t>(i + 1)};
    const std::string where = Row(list, i);
    if (!c.InUse(where, place, sourceValid, opened[i].Valid, texts)) return false;
    if (sourceValid <= 0) continue;
    const OpenedValues values = OwnIdValues(opened[i]);
    if (const std::string key = UncomparedKey(texts, values); !key.empty())
      return c.Fail("the check compares no opened value of " + where + "." + key);
    if (!c.Record(where, place, texts, values)) return false;
  }
  return true;
}

// An own-ID list as the source's rows: the entries of `held` (the data
// before an open that leaves the list as it was).
template <typename Table>
layouts::Rows OwnIdRows(const Table& held) {
  layouts::Rows rows;
  for (size_t i = 0; i < held.size(); ++i)
    for (const Opened& v : OwnIdValues(held[i])) rows[static_cast<int>(i)][v.key] = v.text;
  return rows;
}

// A used channel's own IDs and scan-list positions, under the walk's keys.
void AddChannelOwnValues(const model::CHData& ch, OpenedValues& values) {
  values.push_back({"DtmfOwnId", Read::Byte, 1, Number(ch.DtmfOwnId)});
  values.push_back({"R5toneOwnId", Read::Byte, 1, Number(ch.R5toneOwnId)});
  for (size_t k = 0; k < ch.ChannelScanListSet.size(); ++k)
    values.push_back({MemberKey("ChannelScanListSet", static_cast<int>(k)), Read::Byte, 1,
                      Number(ch.ChannelScanListSet[k])});
}

}  // namespace

std::string BrenlowOpenDifference(const QByteArray& file, const model::DataSet& opened,
                                  const model::DataSet& before, const QStringList& shown) {
  // Brenlow opens its own file: its dialogs name the fields.
  Comparison c(shown, captions::Edition::kBrenlow);
  c.KeepTextBytes();
  std::optional<layouts::Container> container;
  layouts::FileFields fields;
  if (std::string failure = OwnFileFields(
          c, file, false,
          {&layouts::BrenlowFileFields, &layouts::BrenlowLegacyFields, &BrenlowPowerOn}, before,
          container, fields);
      !failure.empty())
    return failure;
  // A full legacy file holds neither own-ID list: both stay as they were.
  if (!container && !fields.lists.count("DTMFOwnIds")) {
    fields.lists["DTMFOwnIds"] = OwnIdRows(before.DTMFOwnIds);
    fields.lists["Tone5OwnIds"] = OwnIdRows(before.Tone5OwnIds);
  }
  if (!fields.option.count("AutoRepFreq0"))
    AddAutoRepLimits(fields.option, testsupport::kBandZeroLimits);
  SourceRecords held = SettingsTexts(SettingsOf(before));
  for (const auto& [record, keys] : fields.notHeld)
    for (const std::string& key : keys) fields.settings[record][key] = held[record][key];
  // The own code is Brenlow's six-character field, which the walk gives
  // under its own name.
  const model::Tone5Data& t = opened.Header.Tone5;
  OpenedValues tone5 = ValuesOf(importkeys::Tone5(), &t);
  Remove(tone5, "UncodeTones2");
  tone5.push_back({"UncodeTones", Read::Text, sizeof t.UncodeTones,
                   FixedText(t.UncodeTones, sizeof t.UncodeTones)});
  if (!SharedSettingsAlike(c, fields.settings, SettingsOf(opened), tone5,
                           ValuesOf(importkeys::Dtmf(), &opened.Header.DTMF)))
    return c.Difference();

  // Options: the lock switches are bits of the lock byte, which is compared
  // whole; BookOwnId and RxBKLightDelay are power-on settings.
  const model::OptionData& o = opened.Header.Option;
  OpenedValues options = OptionValues(opened);
  for (const auto& [key, bit] : kLockBits) Remove(options, key);
  Replace(options, "BookOwnId", Read::Byte, 1, Number(opened.PowerOn.BookOwnId));
  Replace(options, "RxBKLightDelay", Read::Byte, 1, Number(opened.PowerOn.RxBKLightDelay));
  Replace(options, "SimpRepter", Read::Byte, 1, Number(o.SimpRepter));
  Replace(options, "SimpRepterVoiceEn", Read::Byte, 1, Number(o.SimpRepterVoiceEn));
  Replace(options, "SimpRepterSlot", Read::Byte, 1, Number(o.SimpRepterSlot));
  Replace(options, "LockBits", Read::Byte, 1, Number(o.LockBits));
  SourceTexts sourceOptions = std::move(fields.option);
  const OpenedValues aprs = ValuesOf(importkeys::Aprs(), &opened.APRS);
  if (const std::string key = UncomparedKey(sourceOptions, options); !key.empty())
    return "the check compares no opened value of Option." + key;
  if (const std::string key = UncomparedKey(fields.aprs, aprs); !key.empty())
    return "the check compares no opened value of APRS." + key;
  c.NoteMisfits({model::kPartOptions}, sourceOptions);
  KeepRingBits(sourceOptions);
  if (!c.Record("Option", {model::kPartOptions}, sourceOptions, options) ||
      !c.Record("APRS", {model::kPartAprs}, fields.aprs, aprs))
    return c.Difference();

  // The lists, the channels with their own IDs and scan-list sets.
  std::string uncompared;
  if (!ListsAlike(
          c, opened, [&fields](std::string_view group) { return FileListOf(fields, group); },
          [&](std::string_view group, size_t row, OpenedValues& values) {
            if (group != "Channel") return;
            AddChannelOwnValues(opened.Channels[row], values);
            if (uncompared.empty())
              if (const auto at = fields.channels.find(static_cast<int>(row));
                  at != fields.channels.end())
                if (const std::string key = UncomparedKey(at->second, values, {"Valid"});
                    !key.empty())
                  uncompared = Row("Channel", row) + "." + key;
          }))
    return Finished(c);
  if (!uncompared.empty()) return "the check compares no opened value of " + uncompared;
  if (!OwnIdsAlike(c, "DTMFOwnIds", model::kPartDtmfOwnIds, opened.DTMFOwnIds,
                   fields.lists["DTMFOwnIds"]) ||
      !OwnIdsAlike(c, "Tone5OwnIds", model::kPartTone5OwnIds, opened.Tone5OwnIds,
                   fields.lists["Tone5OwnIds"]))
    return c.Difference();
  return Finished(c);
}

std::string LegacyRecordingsDifference(const QByteArray& file, const model::DataSet& opened,
                                       bool brenlow) {
  const layouts::FileFields& fields =
      brenlow ? layouts::BrenlowLegacyFields(file) : layouts::EditionALegacyFields(file);
  if (!fields.failure.empty()) return "the legacy file read by its layout: " + fields.failure;
  static const layouts::Rows kNone;
  const auto list = fields.lists.find("Recordings");
  const layouts::Rows& rows = list == fields.lists.end() ? kNone : list->second;
  const auto hex = [](const char* bytes, qsizetype n) {
    return QByteArray(bytes, n).toHex().toStdString();
  };
  for (size_t i = 0; i < opened.Recordings.size(); ++i) {
    const model::RecordingInfo& r = opened.Recordings[i];
    const model::RecordingAudio& audio = opened.RecordingAudios[i];
    const auto at = rows.find(static_cast<int>(i));
    const auto field = [&at, &rows](const char* key) {
      if (at == rows.end()) return std::string();
      const auto value = at->second.find(key);
      return value == at->second.end() ? std::string() : value->second;
    };
    const std::string row = Row("Recordings", i);
    const bool used = std::atoi(field("Valid").c_str()) > 0;
    if (used != (r.Valid > 0))
      return row + " in use " + (used ? field("Valid") : "0") + " -> " + std::to_string(r.Valid);
    if (!used) continue;
    const std::pair<const char*, std::string> values[] = {
        {"ID", std::to_string(r.ID)},
        {"Valid", std::to_string(r.Valid)},
        {"Rec_No", std::to_string(r.Rec_No)},
        {"Rec_Bytes", std::to_string(r.Rec_Bytes)},
        {"Rec_Seconds", std::to_string(r.Rec_Seconds)},
        {"Rec_Year", std::to_string(r.Rec_Year)},
        {"Rec_Month", std::to_string(r.Rec_Month)},
        {"Rec_Day", std::to_string(r.Rec_Day)},
        {"Rec_Hour", std::to_string(r.Rec_Hour)},
        {"Rec_Minute", std::to_string(r.Rec_Minute)},
        {"Rec_Dir", std::to_string(r.Rec_Dir)},
        {"Rec_CallType", std::to_string(r.Rec_CallType)},
        {"Rec_Word36", std::to_string(r.Rec_Word36)},
        {"Rec_CallID", std::to_string(r.Rec_CallID)},
        {"Rec_Reserve", hex(reinterpret_cast<const char*>(r.Rec_Reserve), sizeof r.Rec_Reserve)},
        {"Loaded", std::to_string(audio.Loaded)},
        {"Audio", hex(audio.Audio.constData(), audio.Audio.size())}};
    for (const auto& [key, value] : values)
      if (field(key) != value) {
        const std::string shown = field(key);
        const auto cut = [](const std::string& text) {
          return text.size() > 40 ? text.substr(0, 40) + "..." : text;
        };
        return row + "." + key + " " + cut(shown) + " -> " + cut(value);
      }
  }
  return {};
}

namespace {

// The parts of a sister image this program has no type for, keyed as the
// model's tree carries them, and the rest of its settings and lists.
template <typename Image>
std::string SisterImportDifference(const QByteArray& file, const model::DataSet& opened,
                                   const QStringList& shown) {
  constexpr bool kCorvel = std::is_same_v<Image, sistermodels::CorvelImage>;
  Comparison c(shown, captions::Edition::kVendraE);
  // Every setting and list read from the file's bytes by the check's own
  // layout tables.
  const std::optional<layouts::Container> container = layouts::ReadContainer(file);
  if (!container) return "the opened file has no container";
  layouts::FileFields fields = layouts::SisterFileFields(*container, kCorvel);
  if (!fields.failure.empty()) return "the file read by its layout: " + fields.failure;
  if (!SharedSettingsAlike(c, fields.settings, SettingsOf(opened),
                           ValuesOf(importkeys::Tone5(), &opened.Header.Tone5),
                           ValuesOf(importkeys::Dtmf(), &opened.Header.DTMF)))
    return c.Difference();

  // A file older than the model's auto-repeater limits gives the receive
  // limits of the band in force when it is read: band 0, new data's.
  if (!fields.option.count("AutoRepFreq0"))
    AddAutoRepLimits(fields.option, testsupport::kBandZeroLimits);
  SourceTexts options = std::move(fields.option);
  SourceTexts aprs = std::move(fields.aprs);
  c.NoteMisfits({model::kPartOptions}, options);
  KeepRingBits(options);
  if (!c.Record("Option", {model::kPartOptions}, options, OptionValues(opened)) ||
      !c.Record("APRS", {model::kPartAprs}, aprs, ValuesOf(importkeys::Aprs(), &opened.APRS)))
    return c.Difference();

  ListsAlike(c, opened, [&fields](std::string_view group) { return FileListOf(fields, group); },
             {});
  return Finished(c);
}

}  // namespace

std::string CorvelImportDifference(const sistermodels::CorvelImage& /*image*/,
                                   const QByteArray& file, const model::DataSet& opened,
                                   const QStringList& shown) {
  return SisterImportDifference<sistermodels::CorvelImage>(file, opened, shown);
}

std::string PallaxImportDifference(const sistermodels::PallaxImage& /*image*/,
                                   const QByteArray& file, const model::DataSet& opened,
                                   const QStringList& shown) {
  return SisterImportDifference<sistermodels::PallaxImage>(file, opened, shown);
}

}  // namespace fuzz
