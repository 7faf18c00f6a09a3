#include "fuzz/import_checks.h"

#include <QString>
#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string_view>
#include <vector>

#include "datafile/payload_fields.h"
#include "fuzz/run_fields.h"
#include "model/field_bytes.h"
#include "model/field_captions.h"
#include "model/lang_text.h"
#include "model/member_tidy.h"
#include "model/record_parts.h"
#include "model/seams.h"
#include "sistermodels/sister_fields.h"
#include "sistermodels/std_apply.h"
#include "sistermodels/std_converter.h"
#include "sistermodels/std_tree.h"
#include "sistermodels/std_values.h"
#include "sistermodels/std_vocabulary.h"

namespace fuzz {

namespace {

using model::LoadAs;

using datafile::PayloadField;
using model::RecordPart;
using sistermodels::StdField;
using sistermodels::StdForm;
using sistermodels::StdMembers;
using sistermodels::StdVocabulary;
namespace vocab = sistermodels::vocab;
namespace sister_runs = sistermodels::sister_runs;

// --- Values of the two sides ---------------------------------------------------

// A value of the opened data: its key, the form in which the import reads
// the key, the width of a text, and the value's text.
struct Opened {
  std::string key;
  StdForm form;
  uint16_t width;
  std::string text;
};
using OpenedValues = std::vector<Opened>;
// The source's value texts by key.
using SourceTexts = std::map<std::string, std::string, std::less<>>;

std::string MemberKey(std::string_view key, int m) {
  return std::string(key) + "[" + std::to_string(m) + "]";
}

// Every field of the vocabulary on a record, as add(key, form, width, text):
// a block's fields as "Block.Key", a count and each member within it
// ("CHs", "CH_Index[3]"). Aliases are left out: they name a member another
// entry names.
template <typename Add>
void EachField(const StdVocabulary& v, const void* record, const std::string& prefix,
               const Add& add) {
  const char* base = static_cast<const char*>(record);
  for (const StdField& f : v.Fields()) {
    if (f.alias) continue;
    const std::string key = prefix + f.key;
    if (f.form == StdForm::Block) {
      EachField(*f.block, base + f.offset, key + ".", add);
      continue;
    }
    if (f.form == StdForm::Count) {
      const std::string count =
          sistermodels::StdValueText(base + f.offset, StdForm::Int16, f.store, f.width);
      add(key, StdForm::Int16, f.width, count);
      const int n = std::max(0, std::atoi(count.c_str()));
      for (const StdMembers& m : f.members)
        for (int i = 0; i < n && i < m.capacity; ++i)
          add(MemberKey(prefix + m.key, i), m.form, m.size,
              sistermodels::StdValueText(base + m.offset + static_cast<size_t>(i) * m.size, m.form,
                                         m.store, m.size));
      continue;
    }
    add(key, f.form, f.width, sistermodels::StdFieldText(f, record));
  }
}

void AddTexts(SourceTexts& out, const StdVocabulary& v, const void* record,
              const std::string& prefix = {}) {
  EachField(v, record, prefix, [&out](const std::string& key, StdForm, uint16_t, std::string text) {
    out[key] = std::move(text);
  });
}

void AddValues(OpenedValues& out, const StdVocabulary& v, const void* record,
               const std::string& prefix = {}) {
  EachField(v, record, prefix,
            [&out](const std::string& key, StdForm form, uint16_t width, std::string text) {
              out.push_back({key, form, width, std::move(text)});
            });
}

OpenedValues ValuesOf(const StdVocabulary& v, const void* record) {
  OpenedValues values;
  AddValues(values, v, record);
  return values;
}

SourceTexts TextsOf(const StdVocabulary& v, const void* record) {
  SourceTexts texts;
  AddTexts(texts, v, record);
  return texts;
}

template <typename Values>
auto* FindValue(Values& values, std::string_view key) {
  const auto at =
      std::find_if(values.begin(), values.end(), [key](const Opened& v) { return v.key == key; });
  return at == values.end() ? nullptr : &*at;
}

void Replace(OpenedValues& values, std::string_view key, StdForm form, uint16_t width,
             std::string text) {
  if (Opened* v = FindValue(values, key)) {
    v->form = form;
    v->width = width;
    v->text = std::move(text);
  } else {
    values.push_back({std::string(key), form, width, std::move(text)});
  }
}

void Remove(OpenedValues& values, std::string_view key) {
  std::erase_if(values, [key](const Opened& v) { return v.key == key; });
}

// The members of a sister record that a payload run fills.
void AddRun(SourceTexts& out, std::span<const PayloadField> run, const void* record) {
  for (const PayloadField& f : run) out[RunKey(f.name)] = RunMemberText(f, record);
}

// --- What the open brought into range ------------------------------------------

constexpr RecordPart kParts[] = {
    model::kPartChannels,     model::kPartRadioIds,       model::kPartZones,
    model::kPartScanLists,    model::kPartAddressBook,    model::kPartContacts,
    model::kPartDmrIds,       model::kPartPresetMessages, model::kPartFmChannels,
    model::kPartGroupLists,   model::kPartEncryptionKeys, model::kPartAutoRepOffsets,
    model::kPartTone2Decodes, model::kPartOptions,        model::kPartAlarm,
    model::kPartOneTouch,     model::kPartTone2,          model::kPartPromptTones,
    model::kPartAprs,         model::kPartAutoRepRange,   model::kPartDtmf,
    model::kPartTone5,        model::kPartDtmfOwnIds,     model::kPartTone5OwnIds};

// The lists and fields the open's correction message names.
class Corrected {
 public:
  explicit Corrected(const QStringList& shown) {
    const QString heading = model::LangText(98203);
    for (const QString& text : shown) {
      const QStringList lines = text.split(QStringLiteral("\r\n"));
      if (lines.isEmpty() || lines[0] != heading) continue;
      for (qsizetype i = 1; i < lines.size(); ++i) {
        for (RecordPart part : kParts) {
          const QString name = model::RecordPartName(part) + QStringLiteral(": ");
          if (!lines[i].startsWith(name)) continue;
          // The line names a field by its caption, then its count: every
          // field of the part under that caption may have been corrected
          // (a member named with its record counts by its member).
          const QString line = lines[i].mid(name.size());
          const QString caption = line.left(line.lastIndexOf(QStringLiteral(" (")));
          for (const model::FieldCaption& c : model::Seams().FieldCaptions()) {
            if (c.part != part || model::FieldCaptionText(c) != caption) continue;
            const std::string_view field(c.field);
            fields_.emplace(part, std::string(field.substr(field.rfind('.') + 1)));
          }
          // A field without a caption is named by its member.
          fields_.emplace(part, caption.toStdString());
          parts_.insert(part);
        }
      }
    }
  }

  bool Any(RecordPart part) const { return parts_.count(part) > 0; }
  // Whether the value at `path` ("DTMF.EncStart.Code", "Tone5.Info[3].ToneCount")
  // may have been brought into range: a field the part names is one of the
  // path's steps (without its row) or the end of its last step ("Code" for
  // "CallCode"), or a field that moves with it. The options' part takes in the
  // auto-repeater limits. A part that names any field may have taken a
  // settings row out of use.
  bool Field(RecordPart part, std::string_view path) const {
    // Fields that a correction of another changes too.
    static const std::multimap<std::string_view, std::string_view> kMovesWith = {
        {"Tones", "ToneCount"},     {"CH_Index", "CHs"},        {"Zone_Index", "CHs"},
        {"CH_Index", "Zone_Index"}, {"Zone_Index", "CH_Index"}, {"ContactID", "G_Count"},
        {"CHs", "CH_Index"},        {"CHs", "Zone_Index"},      {"G_Count", "ContactID"}};
    std::vector<std::string_view> steps;
    for (size_t at = 0; at <= path.size();) {
      const size_t dot = std::min(path.find('.', at), path.size());
      std::string_view step = path.substr(at, dot - at);
      steps.push_back(step.substr(0, step.find('[')));
      at = dot + 1;
    }
    const std::string_view last = steps.back();
    for (const auto& [noted, name] : fields_) {
      if (noted != part && !(part == model::kPartOptions && noted == model::kPartAutoRepRange))
        continue;
      if (last == "Valid" || last.ends_with(name) ||
          std::find(steps.begin(), steps.end(), name) != steps.end())
        return true;
      const auto [from, to] = kMovesWith.equal_range(name);
      for (auto m = from; m != to; ++m)
        if (m->second == last) return true;
    }
    return false;
  }

 private:
  std::set<std::pair<RecordPart, std::string>> fields_;
  std::set<RecordPart> parts_;
};

// --- The comparison ------------------------------------------------------------

// The source's text as the import stores it in a field of the form: a text cut
// to the field, a number read in the form. None when the form cannot carry it.
std::optional<std::string> AsStored(std::string_view text, StdForm form, uint16_t width) {
  switch (form) {
    case StdForm::Text: {
      std::string field(width, ' ');
      sistermodels::ReadStdText(text, field.data(), width);
      return std::string(sistermodels::RTrimAtNullBytes(field));
    }
    case StdForm::Double:
    case StdForm::Single: {
      const std::optional<double> v = sistermodels::ReadStdReal(text, form);
      if (!v) return std::nullopt;
      return sistermodels::StdNumberText(*v, form == StdForm::Single
                                                 ? sistermodels::kStdSingleDigits
                                                 : sistermodels::kStdDoubleDigits);
    }
    default: {
      const std::optional<int64_t> v =
          sistermodels::ReadStdInteger(text, form == StdForm::Count ? StdForm::Int16 : form);
      if (!v) return std::nullopt;
      return sistermodels::StdIntegerText(*v);
    }
  }
}

class Comparison {
 public:
  explicit Comparison(const QStringList& shown) : corrected_(shown) {}

  const std::string& Difference() const { return difference_; }

  // One record: each opened value whose key the source holds. `switches`:
  // keys compared only when the source holds 0 or 1 (a switch kept as a bit).
  bool Record(const std::string& where, RecordPart part, const SourceTexts& source,
              const OpenedValues& opened, const std::set<std::string_view>& switches = {}) {
    for (const Opened& o : opened) {
      const auto s = source.find(o.key);
      if (s == source.end() || corrected_.Field(part, where + "." + o.key)) continue;
      const std::optional<std::string> expected = AsStored(s->second, o.form, o.width);
      if (!expected) continue;
      if (switches.count(o.key) && *expected != "0" && *expected != "1") continue;
      if (*expected == o.text) continue;
      difference_ = where + "." + o.key + " " + s->second + " -> " + o.text;
      return false;
    }
    return true;
  }

  // Whether a row of a list is in use on both sides or on neither; a list whose
  // records the open brought into range may have left some out of use.
  bool InUse(const std::string& where, RecordPart part, int16_t source, int16_t opened) {
    if ((source > 0) == (opened > 0) || corrected_.Any(part)) return true;
    difference_ = where + " in use " + std::to_string(source) + " -> " + std::to_string(opened);
    return false;
  }

 private:
  Corrected corrected_;
  std::string difference_;
};

std::string Row(const char* list, size_t i) {
  return std::string(list) + "[" + std::to_string(i) + "]";
}

// --- The settings --------------------------------------------------------------

// A record of settings rows: the rows of a record array, as "Name[i]".
// A row with a "Valid" key that is in use on neither side holds nothing to compare.
template <typename Rows, typename Source>
bool SettingsRows(Comparison& c, const char* name, RecordPart part, const StdVocabulary& v,
                  const Rows& opened, const Source& source) {
  for (size_t i = 0; i < opened.size(); ++i) {
    const SourceTexts texts = TextsOf(v, &source[i]);
    const OpenedValues values = ValuesOf(v, &opened[i]);
    const auto valid = texts.find("Valid");
    const Opened* openedValid = FindValue(values, "Valid");
    if (valid != texts.end() && openedValid && std::atoi(valid->second.c_str()) <= 0 &&
        std::atoi(openedValid->text.c_str()) <= 0)
      continue;
    if (!c.Record(Row(name, i), part, texts, values)) return false;
  }
  return true;
}

// The signalling settings and codes, the alarm, the one-touch keys and the
// prompt tones of two records of this program's types. `tone5` and `dtmf`
// adjust the opened values of the 5-tone and DTMF settings (Brenlow's).
struct SharedSettings {
  const model::Tone5Data& tone5;
  const model::DTMFData& dtmf;
  const model::Tone2Data& tone2;
  const model::AlertData& alert;
  const model::OneKeyData& oneKey;
  const model::ToneTipData& toneTip;
  const char* gpsText;
};

bool SharedSettingsAlike(Comparison& c, const SharedSettings& s, const SharedSettings& o,
                         SourceTexts tone5Source, const OpenedValues& tone5Opened,
                         const OpenedValues& dtmfOpened) {
  const model::Tone5Data& st = s.tone5;
  const model::Tone5Data& ot = o.tone5;
  if (!c.Record("Tone5", model::kPartTone5, tone5Source, tone5Opened) ||
      !SettingsRows(c, "Tone5.InfoCode", model::kPartTone5, vocab::Tone5Decode(), ot.InfoCode,
                    st.InfoCode) ||
      !c.Record("Tone5.InfoStart", model::kPartTone5, TextsOf(vocab::Tone5Code(), &st.InfoStart),
                ValuesOf(vocab::Tone5Code(), &ot.InfoStart)) ||
      !c.Record("Tone5.InfoEnd", model::kPartTone5, TextsOf(vocab::Tone5Code(), &st.InfoEnd),
                ValuesOf(vocab::Tone5Code(), &ot.InfoEnd)) ||
      !SettingsRows(c, "Tone5.Info", model::kPartTone5, vocab::Tone5Code(), ot.Info, st.Info))
    return false;
  for (size_t i = 0; i < ot.DefineTS.size(); ++i)
    if (!c.Record("Tone5.DefineTS", model::kPartTone5,
                  {{MemberKey("Code", static_cast<int>(i)), std::to_string(st.DefineTS[i])}},
                  {{MemberKey("Code", static_cast<int>(i)), StdForm::Int16, 2,
                    std::to_string(ot.DefineTS[i])}}))
      return false;
  const model::DTMFData& sd = s.dtmf;
  const model::DTMFData& od = o.dtmf;
  if (!c.Record("DTMF", model::kPartDtmf, TextsOf(vocab::Dtmf(), &sd), dtmfOpened) ||
      !SettingsRows(c, "DTMF.EncInfo", model::kPartDtmf, vocab::DtmfCode(), od.EncInfo, sd.EncInfo))
    return false;
  const std::pair<const char*, const model::DTMFCodeEntry model::DTMFData::*> codes[] = {
      {"DTMF.EncStart", &model::DTMFData::EncStart},
      {"DTMF.EncEnd", &model::DTMFData::EncEnd},
      {"DTMF.Kill", &model::DTMFData::Kill},
      {"DTMF.Stun", &model::DTMFData::Stun}};
  for (const auto& [name, code] : codes)
    if (!c.Record(name, model::kPartDtmf, TextsOf(vocab::DtmfCode(), &(sd.*code)),
                  ValuesOf(vocab::DtmfCode(), &(od.*code))))
      return false;
  if (!c.Record("Tone2", model::kPartTone2, TextsOf(vocab::Tone2(), &s.tone2),
                ValuesOf(vocab::Tone2(), &o.tone2)) ||
      !SettingsRows(c, "Tone2.Inf", model::kPartTone2, vocab::Tone2Code(), o.tone2.Inf,
                    s.tone2.Inf) ||
      !c.Record("Alert", model::kPartAlarm, TextsOf(vocab::Alert(), &s.alert),
                ValuesOf(vocab::Alert(), &o.alert)) ||
      !SettingsRows(c, "OneKey.Q_Call", model::kPartOneTouch, vocab::QuickCall(), o.oneKey.Q_Call,
                    s.oneKey.Q_Call) ||
      !SettingsRows(c, "OneKey.S_Content", model::kPartOneTouch, vocab::StatusMessage(),
                    o.oneKey.S_Content, s.oneKey.S_Content) ||
      !SettingsRows(c, "OneKey.OneKeys", model::kPartOneTouch, vocab::OneKeyEntry(),
                    o.oneKey.OneKeys, s.oneKey.OneKeys) ||
      !SettingsRows(c, "ToneTip.S", model::kPartPromptTones, vocab::ToneTip(), o.toneTip.S,
                    s.toneTip.S) ||
      !SettingsRows(c, "ToneTip.E", model::kPartPromptTones, vocab::ToneTip(), o.toneTip.E,
                    s.toneTip.E) ||
      !SettingsRows(c, "ToneTip.O", model::kPartPromptTones, vocab::ToneTip(), o.toneTip.O,
                    s.toneTip.O))
    return false;
  return c.Record("GpsExampleText", model::kPartOptions,
                  {{"GpsExampleText",
                    std::string(sistermodels::RTrimAtNullBytes(std::string_view(s.gpsText, 32)))}},
                  {{"GpsExampleText", StdForm::Text, 32,
                    std::string(sistermodels::RTrimAtNullBytes(std::string_view(o.gpsText, 32)))}});
}

SharedSettings SettingsOf(const model::DataSet& set) {
  const model::FileHeader& h = set.Header;
  return {h.Tone5, h.DTMF, h.Tone2, h.Alert, h.OneKey, set.ToneTip, set.GpsExampleText};
}

template <typename Image>
SharedSettings SettingsOf(const Image& im) {
  return {im.Tone5, im.DTMF, im.Tone2, im.Alert, im.OneKey, im.ToneTip, im.GpsExampleText};
}

// The opened options, power-on settings and auto-repeater limits, as the
// tree's "Option" group carries them.
OpenedValues OptionValues(const model::DataSet& o) {
  OpenedValues values = ValuesOf(vocab::Option(), &o.Header.Option);
  AddValues(values, vocab::OptionPowerOn(), &o.PowerOn);
  AddValues(values, vocab::OptionAutoRepFreq(), o.AutoRepFreq.data());
  return values;
}

// --- The lists -------------------------------------------------------------------

// A zone's or scan list's members as the open's tidy leaves them: no repeat,
// no empty member.
SourceTexts TidiedMembers(std::string_view group, const void* record, const StdVocabulary& v) {
  if (group == "Zones") {
    model::ZoneData z = *static_cast<const model::ZoneData*>(record);
    if (z.CHs >= 0 && z.CHs <= model::kZoneMemberCount) model::CompactMemberList(z.CHs, z.CH_Index);
    return TextsOf(v, &z);
  }
  if (group == "Scans") {
    model::ScanData l = *static_cast<const model::ScanData*>(record);
    if (l.CHs >= 0 && l.CHs <= model::kScanMemberCount)
      model::CompactMemberPairs(l.CHs, l.CH_Index, l.Zone_Index);
    return TextsOf(v, &l);
  }
  return TextsOf(v, record);
}

// Where a list's source rows are and how they read; the program's own types
// unless `texts` is given.
struct ListSource {
  const char* rows = nullptr;  // nullptr: the source has no such list
  size_t stride = 0;
  std::function<int16_t(size_t row)> valid;
  std::function<SourceTexts(size_t row)> texts;
};

// The opened lists against the source's, group by group of the tree.
bool ListsAlike(
    Comparison& c, const model::DataSet& opened,
    const std::function<ListSource(const sistermodels::StdListGroup&)>& sourceOf,
    const std::function<void(std::string_view group, size_t row, OpenedValues&)>& view) {
  auto& set = const_cast<model::DataSet&>(opened);
  for (const sistermodels::StdListGroup& g : sistermodels::StdListGroups()) {
    const ListSource source = sourceOf(g);
    if (!source.rows) continue;
    const RecordPart part = sistermodels::PartOfTopKey(g.groupKey);
    const char* rows = static_cast<const char*>(g.records(set));
    for (int32_t i = 0; i < g.count; ++i) {
      const auto r = static_cast<size_t>(i);
      const char* o = rows + r * g.stride;
      const std::string where = Row(g.groupKey, r);
      if (!g.fields) {
        // Indexed values: the auto-repeater offsets.
        const double x = LoadAs<double>(source.rows + r * source.stride);
        const double y = LoadAs<double>(o);
        if (!c.Record(where, part, {{"Value", sistermodels::StdNumberText(x)}},
                      {{"Value", StdForm::Double, 8, sistermodels::StdNumberText(y)}}))
          return false;
        continue;
      }
      int16_t sourceValid = 1;
      int16_t openedValid = 1;
      if (g.reset) {
        sourceValid = source.valid(r);
        openedValid = LoadAs<int16_t>(o + g.validOffset);
        if (sourceValid <= 0 && openedValid <= 0) continue;
        if (!c.InUse(where, part, sourceValid, openedValid)) return false;
        if (sourceValid <= 0 || openedValid <= 0) continue;
      }
      OpenedValues values = ValuesOf(*g.fields, o);
      Remove(values, "Valid");
      if (view) view(g.groupKey, r, values);
      if (!c.Record(where, part, source.texts(r), values)) return false;
    }
  }
  return true;
}

// The source's list of the program's own type at `rows`.
ListSource OwnTypeList(const sistermodels::StdListGroup& g, const void* rows) {
  const char* base = static_cast<const char*>(rows);
  return {
      base, g.stride,
      [base, &g](size_t r) { return LoadAs<int16_t>(base + r * g.stride + g.validOffset); },
      [base, &g](size_t r) { return TidiedMembers(g.groupKey, base + r * g.stride, *g.fields); }};
}

// Every open keeps the lowest bit of the two ring options.
void KeepRingBits(SourceTexts& options) {
  for (const char* key : {"MsgRing", "CallRing"}) {
    const auto at = options.find(key);
    if (at == options.end()) continue;
    const std::optional<int64_t> v = sistermodels::ReadStdInteger(at->second, StdForm::Int16);
    if (v) at->second = sistermodels::StdIntegerText(*v & 1);
  }
}

// --- Brenlow's places for edition A's settings ---------------------------------

std::string Number(int64_t v) { return sistermodels::StdIntegerText(v); }

std::string FixedText(const char* field, size_t width) {
  return std::string(sistermodels::RTrimAtNullBytes(std::string_view(field, width)));
}

// The lock switches and their bits of LockBits.
constexpr std::pair<const char*, int> kLockBits[] = {
    {"Knob_Lock", 0}, {"Keyboard_Lock", 1}, {"SideKey_Lock", 3}, {"ForcedLock", 4}};

}  // namespace

std::string EditionAImportDifference(const model::DataSet& source, const model::DataSet& opened,
                                     const QStringList& shown) {
  Comparison c(shown);
  // 5-tone: the own code and its decode settings are own-ID entry 0; the
  // timings are taken as bytes; the own code's count is not taken.
  const model::Tone5OwnIdEntry& own5 = opened.Tone5OwnIds[0];
  OpenedValues tone5 = ValuesOf(vocab::Tone5(), &opened.Header.Tone5);
  for (Opened& v : tone5)
    if (v.form == StdForm::Int16) v.form = StdForm::Byte;
  Replace(tone5, "UncodeTones2", StdForm::Text, sizeof own5.Code,
          FixedText(own5.Code, sizeof own5.Code));
  Replace(tone5, "UncodeToneSet", StdForm::Int16, 2, Number(own5.ToneSet));
  Replace(tone5, "UncodeToneLong", StdForm::Int16, 2, Number(own5.ToneLong));
  Replace(tone5, "UncodeAck", StdForm::Int16, 2, Number(own5.UncodeAck));
  Remove(tone5, "UncodeToneCount");
  // DTMF: the own ID and its decode response are own-ID entry 0 (none in use
  // for an empty ID).
  const model::DTMFOwnIdEntry& ownDtmf = opened.DTMFOwnIds[0];
  OpenedValues dtmf = ValuesOf(vocab::Dtmf(), &opened.Header.DTMF);
  Replace(dtmf, "ID", StdForm::Text, sizeof ownDtmf.Code,
          ownDtmf.Valid > 0 ? FixedText(ownDtmf.Code, sizeof ownDtmf.Code) : std::string());
  Replace(dtmf, "UncodeAck", StdForm::Int16, 2, Number(ownDtmf.UncodeAck));
  if (!SharedSettingsAlike(c, SettingsOf(source), SettingsOf(opened),
                           TextsOf(vocab::Tone5(), &source.Header.Tone5), tone5, dtmf))
    return c.Difference();

  // Options: the lock switches are bits of LockBits, BookOwnId is a power-on
  // setting, the auto-repeater limits are not taken.
  OpenedValues options = OptionValues(opened);
  for (const auto& [key, bit] : kLockBits)
    Replace(options, key, StdForm::Byte, 1, Number((opened.Header.Option.LockBits >> bit) & 1));
  Replace(options, "BookOwnId", StdForm::Byte, 1, Number(opened.PowerOn.BookOwnId));
  for (const char* key : {"AutoRepFreq0", "AutoRepFreq1", "AutoRepFreq2", "AutoRepFreq3"})
    Remove(options, key);
  SourceTexts sourceOptions = TextsOf(vocab::Option(), &source.Header.Option);
  AddTexts(sourceOptions, vocab::OptionPowerOn(), &source.PowerOn);
  KeepRingBits(sourceOptions);
  if (!c.Record("Option", model::kPartOptions, sourceOptions, options,
                {"Knob_Lock", "Keyboard_Lock", "SideKey_Lock", "ForcedLock"}) ||
      !c.Record("APRS", model::kPartAprs, TextsOf(vocab::Aprs(), &source.APRS),
                ValuesOf(vocab::Aprs(), &opened.APRS)))
    return c.Difference();

  auto& from = const_cast<model::DataSet&>(source);
  ListsAlike(
      c, opened,
      [&from](const sistermodels::StdListGroup& g) { return OwnTypeList(g, g.records(from)); },
      [&opened](std::string_view group, size_t row, OpenedValues& values) {
        // A channel's one scan list is the first position of its set.
        if (group == "Channel")
          Replace(values, "ScanList", StdForm::Byte, 1,
                  Number(opened.Channels[row].ChannelScanListSet[0]));
      });
  return c.Difference();
}

namespace {

// The parts of a sister image this program has no type for, keyed as the
// model's tree carries them, and the rest of its settings and lists.
template <typename Image>
std::string SisterImportDifference(const Image& im, const model::DataSet& opened,
                                   const QStringList& shown) {
  constexpr bool kCorvel = std::is_same_v<Image, sistermodels::CorvelImage>;
  Comparison c(shown);
  SourceTexts tone5 = TextsOf(vocab::Tone5(), &im.Tone5);
  // Pallax files hold the six-digit own code, which the tree carries as the
  // seven-digit one.
  if constexpr (!kCorvel) tone5["UncodeTones2"] = FixedText(im.Tone5.UncodeTones, 6);
  if (!SharedSettingsAlike(c, SettingsOf(im), SettingsOf(opened), tone5,
                           ValuesOf(vocab::Tone5(), &opened.Header.Tone5),
                           ValuesOf(vocab::Dtmf(), &opened.Header.DTMF)))
    return c.Difference();

  // Options: the first section, the flag bits, the second section (the
  // auto-repeater limits and, in Corvel files, the power-on settings).
  SourceTexts options;
  const auto& o = im.Option;
  AddRun(options, sister_runs::OptionFirst(),
         static_cast<const sistermodels::SisterOptionFirst*>(&o));
  const std::pair<const char*, int> bits[] = {
      {"ForcedLock", o.ForcedLock()},       {"CallSignRedDis", o.CallSignRedDis()},
      {"DisUnitSet", o.DisUnitSet()},       {"Knob_Lock", o.Knob_Lock()},
      {"Keyboard_Lock", o.Keyboard_Lock()}, {"SideKey_Lock", o.SideKey_Lock()},
      {"TxLastCallDis", o.TxLastCallDis()}, {"SmsFormat", o.SmsFormat()},
      {"KeyVoiceSet", o.KeyVoiceSet()}};
  for (const auto& [key, value] : bits) options[key] = Number(value);
  if constexpr (kCorvel) {
    const auto* rest = static_cast<const sistermodels::CorvelOptionRest*>(&o);
    AddRun(options, sister_runs::CorvelOptionFlags(), rest);
    AddRun(options, sister_runs::CorvelOptionSecond(), rest);
  } else {
    const auto* rest = static_cast<const sistermodels::PallaxOptionRest*>(&o);
    AddRun(options, sister_runs::PallaxOptionSecond(), rest);
    options["AutoRepeaterB"] = Number(o.AutoRepeaterB());
  }
  // APRS: the first section, power and preamble, Corvel's digital part.
  SourceTexts aprs;
  AddRun(aprs, sister_runs::AprsFirst(), static_cast<const sistermodels::SisterAprs*>(&im.APRS));
  AddRun(aprs, sister_runs::AprsPowerPrewave(),
         static_cast<const sistermodels::SisterAprs*>(&im.APRS));
  if constexpr (kCorvel) {
    AddRun(aprs, sister_runs::CorvelAprsTail(),
           static_cast<const sistermodels::CorvelAprsDigital*>(&im.APRS));
    // The program holds the first report slot.
    aprs["DigiAprsSlot"] = aprs["DigiAprsSlot0"];
  }
  KeepRingBits(options);
  if (!c.Record("Option", model::kPartOptions, options, OptionValues(opened)) ||
      !c.Record("APRS", model::kPartAprs, aprs, ValuesOf(vocab::Aprs(), &opened.APRS)))
    return c.Difference();

  ListsAlike(c, opened,
             [&im](const sistermodels::StdListGroup& g) -> ListSource {
               const std::string_view key = g.groupKey;
               if (key == "Channel")
                 return {reinterpret_cast<const char*>(im.CH.data()), sizeof im.CH[0],
                         [&im](size_t r) { return im.CH[r].Valid; },
                         [&im](size_t r) {
                           SourceTexts texts;
                           const auto& ch = im.CH[r];
                           const sistermodels::SisterChannel* head = &ch;
                           AddRun(texts, sister_runs::ChannelHead(), head);
                           if constexpr (kCorvel) {
                             AddRun(texts, sister_runs::CorvelChannelLinks(), head);
                             AddRun(texts, sister_runs::CorvelChannelTail(),
                                    static_cast<const sistermodels::CorvelChannelExtras*>(&ch));
                           } else {
                             AddRun(texts, sister_runs::PallaxChannelLinks(), head);
                           }
                           return texts;
                         }};
               if (key == "Person")
                 return {reinterpret_cast<const char*>(im.PC.data()), sizeof im.PC[0],
                         [&im](size_t r) { return im.PC[r].Valid; },
                         [&im](size_t r) {
                           const auto& id = im.PC[r];
                           return SourceTexts{{"Code", Number(id.Code)},
                                              {"Name", FixedText(id.Name, sizeof id.Name)}};
                         }};
               const std::pair<std::string_view, const void*> lists[] = {
                   {"Zones", im.Zone.data()},
                   {"Scans", im.Scan.data()},
                   {"CBs", im.CB.data()},
                   {"Contacts", im.Contact.data()},
                   {"RX_Contacts", im.RX_Contact.data()},
                   {"PreSMSs", im.PreSMS.data()},
                   {"FMDadas", im.FM.data()},
                   {"GCall_List", im.GCall.data()},
                   {"EMG_Codes", im.EMG_Code.data()},
                   {"AutoRepFreqs", im.AutoRepFreqs.data()},
                   {"Tone2_Decodes", im.Tone2_Decode.data()}};
               for (const auto& [list, rows] : lists)
                 if (list == key) return OwnTypeList(g, rows);
               return {};
             },
             {});
  return c.Difference();
}

}  // namespace

std::string CorvelImportDifference(const sistermodels::CorvelImage& source,
                                   const model::DataSet& opened, const QStringList& shown) {
  return SisterImportDifference(source, opened, shown);
}

std::string PallaxImportDifference(const sistermodels::PallaxImage& source,
                                   const model::DataSet& opened, const QStringList& shown) {
  return SisterImportDifference(source, opened, shown);
}

}  // namespace fuzz
