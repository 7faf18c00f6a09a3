#include "fuzz/import_checks.h"

#include <QString>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string_view>
#include <vector>

#include "datafile/stored_records.h"
#include "fuzz/file_layouts.h"
#include "fuzz/run_fields.h"
#include "image/image_limits.h"
#include "model/field_bytes.h"
#include "model/field_captions.h"
#include "model/lang_text.h"
#include "model/record_parts.h"
#include "model/seams.h"
#include "sistermodels/std_apply.h"
#include "sistermodels/std_converter.h"
#include "sistermodels/std_tree.h"
#include "sistermodels/std_values.h"
#include "sistermodels/std_vocabulary.h"

namespace fuzz {

namespace {

using model::LoadAs;

using model::RecordPart;
using sistermodels::StdField;
using sistermodels::StdForm;
using sistermodels::StdMembers;
using sistermodels::StdVocabulary;
namespace vocab = sistermodels::vocab;

// --- Values of the two sides ---------------------------------------------------

using model::StoredField;
using model::StoredLayout;

// A value of the opened data: its key, the form in which the import reads
// the key, the width of a text, and the value's text; where the value is a
// member of the record, its offset there and its stored kind (for putting
// the source's value in its place).
struct Opened {
  std::string key;
  StdForm form;
  uint16_t width;
  std::string text;
  int32_t at = -1;
  StoredField::Kind kind = StoredField::Kind::Gap;
  // Whether the import's vocabulary carries the member: a member it does not
  // carry is compared exactly.
  bool carried = true;
};
using OpenedValues = std::vector<Opened>;
// The source's value texts by key.
using SourceTexts = std::map<std::string, std::string, std::less<>>;

std::string MemberKey(std::string_view key, int m) {
  return std::string(key) + "[" + std::to_string(m) + "]";
}

// The fields compared are those the data file's stored forms name (the field
// list the round trips use), not the import's vocabulary: a member the
// vocabulary does not read, or reads under another member's key, is compared
// all the same. The vocabulary only gives the key and the form in which the
// import carries a member.
template <typename T>
const StoredLayout& FormOf() {
  return datafile::StoredForm<T>::Layout();
}

// The layout of the nested record `name` of a form.
const StoredLayout& NestedForm(const StoredLayout& outer, std::string_view name) {
  for (const StoredField& f : outer.fields)
    if (f.kind == StoredField::Kind::Record && name == f.name) return *f.layout;
  static const StoredLayout none{{}, 0};
  return none;
}

// The vocabulary's entry that the import reads into the member at `offset`:
// a field, or a member list of a count (`members`). Aliases and the forms
// that only other models' converters write are never read.
struct Carrier {
  const StdField* field = nullptr;
  const StdMembers* members = nullptr;
};
Carrier FindCarrier(const StdVocabulary* v, uint32_t offset, StdForm wanted) {
  for (const StdField& f : v->Fields()) {
    if (f.alias || f.bitCount > 0 || f.raw) continue;
    if (f.form == StdForm::Count) {
      if (f.offset == offset && wanted != StdForm::Block) return {&f, nullptr};
      for (const StdMembers& m : f.members)
        if (offset >= m.offset && offset < m.offset + uint32_t{m.capacity} * m.size &&
            (offset - m.offset) % m.size == 0 && wanted != StdForm::Block)
          return {&f, &m};
      continue;
    }
    if ((f.form == StdForm::Block) == (wanted == StdForm::Block) && f.offset == offset)
      return {&f, nullptr};
  }
  return {};
}

// The same, found once per vocabulary and offset.
Carrier CarrierOf(const StdVocabulary* v, uint32_t offset, StdForm wanted = StdForm::Text) {
  if (!v) return {};
  static std::map<std::tuple<const StdVocabulary*, uint32_t, bool>, Carrier> found;
  const auto key = std::make_tuple(v, offset, wanted == StdForm::Block);
  const auto at = found.find(key);
  if (at != found.end()) return at->second;
  return found[key] = FindCarrier(v, offset, wanted);
}

// The text of a number or text member that no vocabulary entry carries, as
// the tree would write it.
std::string MemberText(StoredField::Kind kind, const char* at, uint16_t size) {
  switch (kind) {
    case StoredField::Kind::I16:
      return sistermodels::StdIntegerText(LoadAs<int16_t>(at));
    case StoredField::Kind::I32:
      return sistermodels::StdIntegerText(LoadAs<int32_t>(at));
    case StoredField::Kind::U8:
      return sistermodels::StdIntegerText(LoadAs<uint8_t>(at));
    case StoredField::Kind::F32:
      return sistermodels::StdNumberText(LoadAs<float>(at), sistermodels::kStdSingleDigits);
    case StoredField::Kind::F64:
      return sistermodels::StdNumberText(LoadAs<double>(at));
    case StoredField::Kind::Text:
      return std::string(sistermodels::RTrimAtNullBytes(std::string_view(at, size)));
    default: {
      std::string hex;
      for (uint16_t i = 0; i < size; ++i) hex += std::to_string(static_cast<uint8_t>(at[i])) + " ";
      return hex;
    }
  }
}

StdForm NaturalForm(StoredField::Kind kind) {
  switch (kind) {
    case StoredField::Kind::I16:
      return StdForm::Int16;
    case StoredField::Kind::I32:
      return StdForm::Int32;
    case StoredField::Kind::U8:
      return StdForm::Byte;
    case StoredField::Kind::F32:
      return StdForm::Single;
    case StoredField::Kind::F64:
      return StdForm::Double;
    default:
      return StdForm::Text;
  }
}

// A record's fields by its stored form, read as the vocabulary `v` reads them.
// `own`: nested records the caller compares as records of their own.
struct RecordForm {
  const StoredLayout& form;
  const StdVocabulary& v;
  std::span<const std::string_view> own = {};
};

// Every field of a record's stored form, as add(value): a nested record's
// fields as "Block.Key" (a nested record the vocabulary reads as part of the
// outer record keeps the outer keys), an array's elements within its count
// ("CH_Index[3]"). Arrays of nested records are the caller's rows
// (SettingsRows). `record` is the record the vocabulary `v` reads, the stored
// form lies `nestedAt` bytes into it; `base` is the record's offset in the
// opened set.
struct FieldWalk {
  const StdVocabulary* v;
  const char* record;
  std::span<const std::string_view> own;
};

template <typename Add>
void EachField(const FieldWalk& walk, const StoredLayout& form, uint32_t nestedAt,
               const std::string& carriedPrefix, const std::string& plainPrefix, int32_t base,
               const Add& add) {
  for (const StoredField& f : form.fields) {
    if (f.kind == StoredField::Kind::Gap) continue;
    const uint32_t fieldAt = nestedAt + f.memberOffset;
    if (f.kind == StoredField::Kind::Record) {
      if (f.count != 1 ||
          (nestedAt == 0 && std::find(walk.own.begin(), walk.own.end(), f.name) != walk.own.end()))
        continue;
      const std::string name = plainPrefix + f.name + ".";
      if (const Carrier block = CarrierOf(walk.v, fieldAt, StdForm::Block); block.field)
        EachField(FieldWalk{block.field->block, walk.record + fieldAt, {}}, *f.layout, 0, name,
                  name, base + static_cast<int32_t>(fieldAt), add);
      else
        EachField(walk, *f.layout, fieldAt, carriedPrefix, name, base, add);
      continue;
    }
    const int width = model::StoredKindWidth(f.kind);
    int n = f.count;
    if (f.countAt >= 0)
      n = std::clamp<int>(
          LoadAs<int16_t>(walk.record + nestedAt + static_cast<uint32_t>(f.countAt)), 0, f.count);
    for (int i = 0; i < n; ++i) {
      const uint32_t offset = fieldAt + static_cast<uint32_t>(i * width);
      const char* at = walk.record + offset;
      const std::string name = f.count > 1 ? MemberKey(f.name, i) : std::string(f.name);
      Opened o{plainPrefix + RunKey(name),
               NaturalForm(f.kind),
               f.size,
               MemberText(f.kind, at, f.size),
               base + static_cast<int32_t>(offset),
               f.kind,
               false};
      if (const Carrier c = CarrierOf(walk.v, offset); c.members) {
        const int m = static_cast<int>((offset - c.members->offset) / c.members->size);
        o = {carriedPrefix + MemberKey(c.members->key, m),
             c.members->form,
             c.members->size,
             sistermodels::StdValueText(at, c.members->form, c.members->store, c.members->size),
             o.at,
             f.kind,
             true};
      } else if (c.field) {
        const StdForm form = c.field->form == StdForm::Count ? StdForm::Int16 : c.field->form;
        o = {carriedPrefix + c.field->key,
             form,
             c.field->width,
             c.field->form == StdForm::Count
                 ? sistermodels::StdValueText(at, StdForm::Int16, c.field->store, c.field->width)
                 : sistermodels::StdFieldText(*c.field, walk.record),
             o.at,
             f.kind,
             true};
      }
      add(std::move(o));
    }
  }
}

template <typename Add>
void EachField(const RecordForm& f, const void* record, int32_t base, const Add& add) {
  EachField(FieldWalk{&f.v, static_cast<const char*>(record), f.own}, f.form, 0, {}, {}, base, add);
}

void AddTexts(SourceTexts& out, const RecordForm& f, const void* record) {
  EachField(f, record, 0, [&out](Opened o) { out[o.key] = std::move(o.text); });
}

// The offset of a record of the opened data in its set.
int32_t OffsetIn(const model::DataSet& set, const void* record) {
  return static_cast<int32_t>(static_cast<const char*>(record) -
                              reinterpret_cast<const char*>(&set));
}

// The values of a record of the opened data `set`, each with its member's
// offset in the set.
void AddValues(OpenedValues& out, const RecordForm& f, const void* record,
               const model::DataSet& set) {
  EachField(f, record, OffsetIn(set, record), [&out](Opened o) { out.push_back(std::move(o)); });
}

OpenedValues ValuesOf(const RecordForm& f, const void* record, const model::DataSet& set) {
  OpenedValues values;
  AddValues(values, f, record, set);
  return values;
}

// The records the comparison walks, each by its stored form and the
// vocabulary that carries its members.
template <typename T>
RecordForm Form(const StdVocabulary& v) {
  return {FormOf<T>(), v};
}
// The 5-tone and DTMF settings, whose codes are compared as records of their
// own.
RecordForm Tone5Form() {
  static constexpr std::string_view kOwn[] = {"InfoStart", "InfoEnd"};
  return {FormOf<model::Tone5Data>(), vocab::Tone5(), kOwn};
}
RecordForm DtmfForm() {
  static constexpr std::string_view kOwn[] = {"EncStart", "EncEnd", "Kill", "Stun"};
  return {FormOf<model::DTMFData>(), vocab::Dtmf(), kOwn};
}
RecordForm ToneTipForm() {
  return {NestedForm(FormOf<model::ToneTipData>(), "S"), vocab::ToneTip()};
}
// The four auto-repeater limits, which no stored record holds as a record.
RecordForm AutoRepLimitsForm() {
  static const StoredField kLimits[] = {{StoredField::Kind::F64, 0, 32, 0, "AutoRepFreq", 4}};
  static const StoredLayout kForm{kLimits, 32};
  return {kForm, vocab::OptionAutoRepFreq()};
}

SourceTexts TextsOf(const RecordForm& f, const void* record) {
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

void Replace(OpenedValues& values, std::string_view key, StdForm form, uint16_t width,
             std::string text) {
  if (Opened* v = FindValue(values, key)) {
    *v = {v->key, form, width, std::move(text)};
  } else {
    values.push_back({std::string(key), form, width, std::move(text)});
  }
}

void Remove(OpenedValues& values, std::string_view key) {
  std::erase_if(values, [key](const Opened& v) { return v.key == key; });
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

// The lists and fields the open's correction message names: its lines name
// a list or settings record and a field, never a record.
class Corrected {
 public:
  explicit Corrected(const QStringList& shown) {
    // The usual heading, or the one that names the file (a file imported
    // under a name of its own): its words around the file's name.
    const QString heading = model::LangText(98203);
    const QString named = model::LangText(98543);
    const QString namedStart = named.left(named.indexOf(QStringLiteral("%1")));
    const QString namedEnd = named.mid(named.indexOf(QStringLiteral("%1")) + 2);
    const auto isHeading = [&](const QString& line) {
      return line == heading || (line.startsWith(namedStart) && line.endsWith(namedEnd) &&
                                 line.size() > namedStart.size() + namedEnd.size());
    };
    for (const QString& text : shown) {
      const QStringList lines = text.split(QStringLiteral("\r\n"));
      if (lines.isEmpty() || !isHeading(lines[0])) continue;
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
        }
      }
    }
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
        {"Tones", "ToneCount"},     {"CH_Index", "CHs"},        {"Zone_Index", "CHs"},
        {"CH_Index", "Zone_Index"}, {"Zone_Index", "CH_Index"}, {"ContactID", "G_Count"},
        {"CHs", "CH_Index"},        {"CHs", "Zone_Index"},      {"G_Count", "ContactID"}};
    std::vector<std::string_view> steps;
    for (size_t at = 0; at < path.size();) {
      const size_t dot = std::min(path.find('.', at), path.size());
      std::string_view step = path.substr(at, dot - at);
      steps.push_back(step.substr(0, step.find('[')));
      at = dot + 1;
    }
    std::set<std::string> names;
    for (const auto& [noted, name] : fields_) {
      if (noted != part && !(part == model::kPartOptions && noted == model::kPartAutoRepRange))
        continue;
      bool moves = steps.empty() || std::find(steps.begin(), steps.end(), name) != steps.end();
      const auto [from, to] = kMovesWith.equal_range(name);
      for (auto m = from; m != to && !moves; ++m) moves = m->second == steps.back();
      if (moves) names.insert(name);
    }
    return names;
  }

 private:
  std::set<std::pair<RecordPart, std::string>> fields_;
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

// The value the import stores of the source's text: in the form of the key
// that carries the member, or exactly the text for a member no key carries.
std::optional<std::string> ExpectedText(const Opened& o, const std::string& source) {
  return o.carried ? AsStored(source, o.form, o.width) : std::optional(source);
}

// Puts a value text into a member of the stored kind.
void PutMember(char* at, StoredField::Kind kind, uint16_t size, const std::string& text) {
  const double number = std::strtod(text.c_str(), nullptr);
  const auto whole = static_cast<int64_t>(std::llround(number));
  switch (kind) {
    case StoredField::Kind::I16:
      return model::StoreAs(at, static_cast<int16_t>(whole));
    case StoredField::Kind::I32:
      return model::StoreAs(at, static_cast<int32_t>(whole));
    case StoredField::Kind::U8:
      return model::StoreAs(at, static_cast<uint8_t>(whole));
    case StoredField::Kind::F32:
      return model::StoreAs(at, static_cast<float>(number));
    case StoredField::Kind::F64:
      return model::StoreAs(at, number);
    case StoredField::Kind::Text:
      std::memset(at, 0, size);
      std::memcpy(at, text.data(), std::min<size_t>(size, text.size()));
      return;
    default:
      return;
  }
}

// The stored fields that no key of the tree carries, so that an import keeps
// the opened data's own value there: one record and field each ("Zones.Spare",
// rows left out), with the reason it may. A field of a stored form that the
// tree does not carry and that is not named here is compared like any other.
struct NotCarriedField {
  std::string_view path;  // without row numbers
  const char* reason;
};
constexpr NotCarriedField kNotCarried[] = {
    {"APRS.Reserve", "the APRS record's reserved bytes (Reserve), which hold no setting"},
    {"Alert.AlarmCall.CallSign",
     "the alarm call contact's CallSign: the tree carries only its call type and ID (\"CallType\", "
     "\"CallCode\")"},
    {"Alert.AlarmCall.CallSignEnd",
     "the byte after the alarm call contact's CallSign text: the tree carries only the call type "
     "and ID"},
    {"Alert.AlarmCall.City",
     "the alarm call contact's City: the tree carries only its call type and ID (\"CallType\", "
     "\"CallCode\")"},
    {"Alert.AlarmCall.CityEnd",
     "the byte after the alarm call contact's City text: the tree carries only the call type and "
     "ID"},
    {"Alert.AlarmCall.Country",
     "the alarm call contact's Country: the tree carries only its call type and ID (\"CallType\", "
     "\"CallCode\")"},
    {"Alert.AlarmCall.CountryEnd",
     "the byte after the alarm call contact's Country text: the tree carries only the call type "
     "and ID"},
    {"Alert.AlarmCall.ID",
     "the alarm call contact's ID: the tree carries only its call type and ID (\"CallType\", "
     "\"CallCode\")"},
    {"Alert.AlarmCall.MyFriend",
     "the alarm call contact's MyFriend: the tree carries only its call type and ID (\"CallType\", "
     "\"CallCode\")"},
    {"Alert.AlarmCall.Name",
     "the alarm call contact's Name: the tree carries only its call type and ID (\"CallType\", "
     "\"CallCode\")"},
    {"Alert.AlarmCall.NameEnd",
     "the byte after the alarm call contact's Name text: the tree carries only the call type and "
     "ID"},
    {"Alert.AlarmCall.Prov",
     "the alarm call contact's Prov: the tree carries only its call type and ID (\"CallType\", "
     "\"CallCode\")"},
    {"Alert.AlarmCall.ProvEnd",
     "the byte after the alarm call contact's Prov text: the tree carries only the call type and "
     "ID"},
    {"Alert.AlarmCall.Remarks",
     "the alarm call contact's Remarks: the tree carries only its call type and ID (\"CallType\", "
     "\"CallCode\")"},
    {"Alert.AlarmCall.RemarksEnd",
     "the byte after the alarm call contact's Remarks text: the tree carries only the call type "
     "and ID"},
    {"Alert.AlarmCall.Reserve",
     "the alarm call contact's Reserve: the tree carries only its call type and ID (\"CallType\", "
     "\"CallCode\")"},
    {"Alert.AlarmCall.Ring",
     "the alarm call contact's Ring: the tree carries only its call type and ID (\"CallType\", "
     "\"CallCode\")"},
    {"Alert.AlarmCall.Valid",
     "the alarm call contact's Valid: the tree carries only its call type and ID (\"CallType\", "
     "\"CallCode\")"},
    {"Alert.AlarmText1", "alarm text 1: the tree's alarm group does not hold it"},
    {"Alert.AlarmText2", "alarm text 2: the tree's alarm group does not hold it"},
    {"Alert.AlarmText3", "alarm text 3: the tree's alarm group does not hold it"},
    {"Alert.AlarmText4", "alarm text 4: the tree's alarm group does not hold it"},
    {"CBs.CBNameEnd", "the byte after an address-book entry's CBName text, which ends it"},
    {"CBs.Reserve", "an address-book entry's reserved bytes (Reserve), which hold no setting"},
    {"Channel.PendingContact",
     "a channel's pending contact, which the tree does not carry: nothing is pending"},
    {"Channel.Reserve", "a channel's reserved bytes (Reserve), which hold no setting"},
    {"Channel.Spare1", "a channel's spare bytes (Spare1), which hold no setting"},
    {"Channel.Spare2", "a channel's spare bytes (Spare2), which hold no setting"},
    {"Contacts.CallSignEnd", "the byte after a digital contact's CallSign text, which ends it"},
    {"Contacts.CityEnd", "the byte after a digital contact's City text, which ends it"},
    {"Contacts.CountryEnd", "the byte after a digital contact's Country text, which ends it"},
    {"Contacts.NameEnd", "the byte after a digital contact's Name text, which ends it"},
    {"Contacts.ProvEnd", "the byte after a digital contact's Prov text, which ends it"},
    {"Contacts.RemarksEnd", "the byte after a digital contact's Remarks text, which ends it"},
    {"Contacts.Reserve", "a digital contact's reserved bytes (Reserve), which hold no setting"},
    {"DTMF.Reserve", "the DTMF settings' reserved bytes (Reserve), which hold no setting"},
    {"FMDadas.Reserve", "an FM channel's reserved bytes (Reserve), which hold no setting"},
    {"OneKey.OneKeys.Spare1", "a one-touch key's spare bytes (Spare1), which hold no setting"},
    {"OneKey.OneKeys.Spare2", "a one-touch key's spare bytes (Spare2), which hold no setting"},
    {"Option.DcfContactsPacked",
     "the legacy file's own flag DcfContactsPacked, which says how its lists are stored"},
    {"Option.DcfCounted",
     "the legacy file's own flag DcfCounted, which says how its lists are stored"},
    {"Option.DcfGroupList332",
     "the legacy file's own flag DcfGroupList332, which says how its lists are stored"},
    {"Option.DcfIdListPacked",
     "the legacy file's own flag DcfIdListPacked, which says how its lists are stored"},
    {"Option.DcfScanNumbering",
     "the legacy file's own flag DcfScanNumbering, which says how its lists are stored"},
    {"Option.Reserve", "the options' reserved bytes (Reserve), which hold no setting"},
    {"Option.Spare1", "the options' spare bytes (Spare1), which hold no setting"},
    {"Option.Spare2", "the options' spare bytes (Spare2), which hold no setting"},
    {"Option.Spare3", "the options' spare bytes (Spare3), which hold no setting"},
    {"Option.Start_CharEnd", "the byte after the options' Start_Char text, which ends it"},
    {"Person.NameEnd", "the byte after a radio ID's Name text, which ends it"},
    {"Person.Reserve", "a radio ID's reserved bytes (Reserve), which hold no setting"},
    {"PreSMSs.MsgCode",
     "a preset message's MsgCode: the tree's message records carry its text only"},
    {"PreSMSs.MsgState",
     "a preset message's MsgState: the tree's message records carry its text only"},
    {"PreSMSs.MsgType",
     "a preset message's MsgType: the tree's message records carry its text only"},
    {"PreSMSs.NextIndex",
     "a preset message's NextIndex: the tree's message records carry its text only"},
    {"PreSMSs.Reserve", "a preset message's reserved bytes (Reserve), which hold no setting"},
    {"PreSMSs.SlotIndex",
     "a preset message's SlotIndex: the tree's message records carry its text only"},
    {"PreSMSs.Spare1", "a preset message's spare bytes (Spare1), which hold no setting"},
    {"PreSMSs.Spare2", "a preset message's spare bytes (Spare2), which hold no setting"},
    {"PreSMSs.Spare3", "a preset message's spare bytes (Spare3), which hold no setting"},
    {"RX_Contacts.CallSignEnd",
     "the byte after a DMR ID list entry's CallSign text, which ends it"},
    {"RX_Contacts.CityEnd", "the byte after a DMR ID list entry's City text, which ends it"},
    {"RX_Contacts.CountryEnd", "the byte after a DMR ID list entry's Country text, which ends it"},
    {"RX_Contacts.NameEnd", "the byte after a DMR ID list entry's Name text, which ends it"},
    {"RX_Contacts.ProvEnd", "the byte after a DMR ID list entry's Prov text, which ends it"},
    {"RX_Contacts.RemarksEnd", "the byte after a DMR ID list entry's Remarks text, which ends it"},
    {"RX_Contacts.Reserve",
     "a DMR ID list entry's reserved bytes (Reserve), which hold no setting"},
    {"Scans.NameEnd", "the byte after a scan list's Name text, which ends it"},
    {"Scans.Reserve", "a scan list's reserved bytes (Reserve), which hold no setting"},
    {"Tone2.Inf.Reserve", "a 2-tone code's reserved bytes (Reserve), which hold no setting"},
    {"Tone2.Spare", "the 2-tone settings' spare bytes (Spare), which hold no setting"},
    {"Tone2_Decodes.Reserve",
     "a 2-tone decode entry's reserved bytes (Reserve), which hold no setting"},
    {"Tone5.Info.Reserve", "a 5-tone code's reserved bytes (Reserve), which hold no setting"},
    {"Tone5.InfoCode.Reserve",
     "a 5-tone decode code's reserved bytes (Reserve), which hold no setting"},
    {"Tone5.InfoEnd.Reserve",
     "the 5-tone end code's reserved bytes (Reserve), which hold no setting"},
    {"Tone5.InfoStart.Reserve",
     "the 5-tone start code's reserved bytes (Reserve), which hold no setting"},
    {"Tone5.Reserve", "the 5-tone settings' reserved bytes (Reserve), which hold no setting"},
    {"Tone5.Spare0", "the 5-tone settings' spare bytes (Spare0), which hold no setting"},
    {"Tone5.UncodeTones", "the six-digit own code: the tree carries the seven-digit one"},
    {"Zones.Reserve1", "a zone's reserved bytes (Reserve1), which hold no setting"},
    {"Zones.Reserve2", "a zone's reserved bytes (Reserve2), which hold no setting"},
    {"Zones.Spare", "a zone's spare bytes (Spare), which hold no setting"},
};

bool NotCarried(std::string_view path) {
  std::string plain;
  for (size_t i = 0; i < path.size(); ++i) {
    if (path[i] == '[') {
      i = path.find(']', i);
      if (i == std::string_view::npos) break;
      continue;
    }
    plain += path[i];
  }
  return std::any_of(std::begin(kNotCarried), std::end(kNotCarried),
                     [&plain](const NotCarriedField& f) { return f.path == plain; });
}

// Where a record lies in the opened data, for putting the source's values
// there: its list or settings part and number (1-based; 0 for a settings
// record), and for a list record the offset of its in-use word in the set.
struct Place {
  RecordPart part;
  int32_t number = 0;
  int32_t validAt = -1;
  int32_t recordAt = -1;  // a list record's first byte in the set, and its size
  int32_t recordSize = 0;
};

class Comparison {
 public:
  Comparison(const QStringList& shown, const model::DataSet& opened)
      : corrected_(shown), opened_(opened) {}

  // Excuses, besides, any difference in a field the correction message names
  // for the record's list or settings: the source read from a legacy file's
  // bytes, which the file's reader brought into the current file's ranges
  // before the import.
  void ExcuseNamedFields() { excuseNamed_ = true; }

  const std::string& Difference() const { return difference_; }
  bool Fail(std::string difference) {
    difference_ = std::move(difference);
    return false;
  }

  // One record: each opened value whose key the source holds. `switches`:
  // keys compared only when the source holds 0 or 1 (a switch kept as a bit).
  // A value that differs is excused only where the correction message names
  // its field and the source's record holds a value out of range there.
  bool Record(const std::string& where, const Place& place, const SourceTexts& source,
              const OpenedValues& opened, const std::set<std::string_view>& switches = {}) {
    for (const Opened& o : opened) {
      const auto s = source.find(o.key);
      if (s == source.end()) continue;
      const std::optional<std::string> expected = ExpectedText(o, s->second);
      if (!expected) continue;
      if (switches.count(o.key) && *expected != "0" && *expected != "1") continue;
      if (*expected == o.text) continue;
      const std::set<std::string> named = corrected_.Fields(place.part, where + "." + o.key);
      if ((excuseNamed_ && !named.empty()) || Excused(place, named, source, opened)) continue;
      if (!o.carried && NotCarried(where + "." + o.key)) continue;
      difference_ = where + "." + o.key + " " + s->second + " -> " + o.text;
      return false;
    }
    return true;
  }

  // Whether a row of a list is in use on both sides or on neither. A record
  // may leave use only where the message names a field of its list and the
  // source's record holds a key the write image cannot take (bringing the
  // record into range leaves it out of use).
  bool InUse(const std::string& where, const Place& place, int16_t source, int16_t opened,
             const SourceTexts& sourceTexts, const OpenedValues& values) {
    if ((source > 0) == (opened > 0)) return true;
    if (source > 0 && !corrected_.Fields(place.part, {}).empty() &&
        (excuseNamed_ || Misfits(place, sourceTexts, values).leavesUse))
      return true;
    difference_ = where + " in use " + std::to_string(source) + " -> " + std::to_string(opened);
    return false;
  }

 private:
  // Whether the source's record, its values put into the opened data in
  // place of the opened record's, holds a value the write image cannot take
  // in one of `fields`: then the open had to bring it into range. The image's
  // limits are walked over a copy; a digital contact's packed form is this
  // check's own (call type and ring 0 to 3, an ID of 24 bits).
  bool Excused(const Place& place, const std::set<std::string>& fields, const SourceTexts& source,
               const OpenedValues& values) {
    if (fields.empty()) return false;
    const std::set<std::string>& misfits = Misfits(place, source, values).fields;
    return std::any_of(fields.begin(), fields.end(),
                       [&misfits](const std::string& f) { return misfits.count(f) > 0; });
  }

  // The fields of the source's record that the image cannot take, and
  // whether bringing them into range leaves the record out of use; found once
  // per record.
  struct RecordMisfits {
    std::set<std::string> fields;
    bool leavesUse = false;
  };
  const RecordMisfits& Misfits(const Place& place, const SourceTexts& source,
                               const OpenedValues& values) {
    const auto key = std::make_tuple(place.part, place.number, place.recordAt,
                                     values.empty() ? -1 : values.front().at);
    if (const auto known = misfitsOf_.find(key); known != misfitsOf_.end()) return known->second;
    RecordMisfits& found = misfitsOf_[key];
    std::set<std::string>& misfits = found.fields;
    misfits = ContactMisfits(place, source);
    found.leavesUse = misfits.count("Code") > 0;
    static const auto scratch = std::make_unique<model::DataSet>();
    if (!scratchHeld_) {
      *scratch = opened_;
      scratchHeld_ = true;
    }
    char* base = reinterpret_cast<char*>(scratch.get());
    for (const Opened& o : values) {
      const auto s = source.find(o.key);
      if (o.at < 0 || s == source.end()) continue;
      if (const std::optional<std::string> v = ExpectedText(o, s->second))
        PutMember(base + o.at, o.kind, o.width, *v);
    }
    if (place.validAt >= 0) model::StoreAs(base + place.validAt, int16_t{1});
    // A settings record's rows are numbered by the walk; only the values put
    // in differ from data already fitted.
    const auto noted = [&](const image::ImageMisfit& m) {
      if (m.part == place.part && (place.number == 0 || m.record == place.number))
        misfits.insert(m.field);
    };
    if (place.number > 0) {
      const model::RecordPart lists[] = {place.part};
      image::FitImageLimitsOf(*scratch, lists, noted);
    } else {
      image::FitImageLimits(*scratch, noted);
    }
    if (place.validAt >= 0 && LoadAs<int16_t>(base + place.validAt) <= 0) found.leavesUse = true;
    // The walk fitted the copy: a list record is put back, a copy whose
    // settings were walked is made again for the next record.
    if (place.recordAt >= 0)
      std::memcpy(base + place.recordAt, reinterpret_cast<const char*>(&opened_) + place.recordAt,
                  static_cast<size_t>(place.recordSize));
    else
      scratchHeld_ = false;
    return found;
  }

  static std::set<std::string> ContactMisfits(const Place& place, const SourceTexts& source) {
    std::set<std::string> misfits;
    if (place.part != model::kPartContacts && place.part != model::kPartDmrIds) return misfits;
    const auto outside = [&source](const char* key, int64_t last) {
      const auto at = source.find(key);
      if (at == source.end()) return false;
      const int64_t v = std::strtoll(at->second.c_str(), nullptr, 10);
      return v < 0 || v > last;
    };
    if (outside("Call_Type", 3)) misfits.insert("Call_Type");
    if (outside("Ring", 3)) misfits.insert("Ring");
    if (outside("Code", 16777215)) misfits.insert("Code");
    return misfits;
  }

  Corrected corrected_;
  const model::DataSet& opened_;
  std::string difference_;
  bool excuseNamed_ = false;
  bool scratchHeld_ = false;
  std::map<std::tuple<RecordPart, int32_t, int32_t, int32_t>, RecordMisfits> misfitsOf_;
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
bool SettingsRows(Comparison& c, const char* name, RecordPart part, const RecordForm& v,
                  const Rows& opened, const SourceRecords& source, const model::DataSet& set) {
  for (size_t i = 0; i < opened.size(); ++i) {
    const std::string row = Row(name, i);
    const auto at = source.find(row);
    if (at == source.end()) return c.Fail("the source holds no " + row);
    const SourceTexts& texts = at->second;
    const OpenedValues values = ValuesOf(v, &opened[i], set);
    const auto valid = texts.find("Valid");
    const Opened* openedValid = FindValue(values, "Valid");
    if (valid != texts.end() && openedValid && std::atoi(valid->second.c_str()) <= 0 &&
        std::atoi(openedValid->text.c_str()) <= 0)
      continue;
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
                         const OpenedValues& tone5Opened, const OpenedValues& dtmfOpened,
                         const model::DataSet& set) {
  const auto record = [&c, &s](const std::string& name, RecordPart part,
                               const OpenedValues& opened) {
    const auto at = s.find(name);
    if (at == s.end()) return c.Fail("the source holds no " + name);
    return c.Record(name, {part}, at->second, opened);
  };
  const model::Tone5Data& ot = o.tone5;
  const RecordForm tone5Code = Form<model::Tone5Entry>(vocab::Tone5Code());
  if (!record("Tone5", model::kPartTone5, tone5Opened) ||
      !SettingsRows(c, "Tone5.InfoCode", model::kPartTone5,
                    Form<model::Tone5InfoCode>(vocab::Tone5Decode()), ot.InfoCode, s, set) ||
      !record("Tone5.InfoStart", model::kPartTone5, ValuesOf(tone5Code, &ot.InfoStart, set)) ||
      !record("Tone5.InfoEnd", model::kPartTone5, ValuesOf(tone5Code, &ot.InfoEnd, set)) ||
      !SettingsRows(c, "Tone5.Info", model::kPartTone5, tone5Code, ot.Info, s, set))
    return false;
  OpenedValues defined;
  for (size_t i = 0; i < ot.DefineTS.size(); ++i)
    defined.push_back({MemberKey("Code", static_cast<int>(i)), StdForm::Int16, 2,
                       std::to_string(ot.DefineTS[i])});
  if (!record("Tone5.DefineTS", model::kPartTone5, defined)) return false;
  const model::DTMFData& od = o.dtmf;
  const RecordForm dtmfCode = Form<model::DTMFCodeEntry>(vocab::DtmfCode());
  if (!record("DTMF", model::kPartDtmf, dtmfOpened) ||
      !SettingsRows(c, "DTMF.EncInfo", model::kPartDtmf, dtmfCode, od.EncInfo, s, set))
    return false;
  const std::pair<const char*, const model::DTMFCodeEntry model::DTMFData::*> codes[] = {
      {"DTMF.EncStart", &model::DTMFData::EncStart},
      {"DTMF.EncEnd", &model::DTMFData::EncEnd},
      {"DTMF.Kill", &model::DTMFData::Kill},
      {"DTMF.Stun", &model::DTMFData::Stun}};
  for (const auto& [name, code] : codes)
    if (!record(name, model::kPartDtmf, ValuesOf(dtmfCode, &(od.*code), set))) return false;
  const RecordForm tone2 = Form<model::Tone2Data>(vocab::Tone2());
  const RecordForm alert = Form<model::AlertData>(vocab::Alert());
  if (!record("Tone2", model::kPartTone2, ValuesOf(tone2, &o.tone2, set)) ||
      !SettingsRows(c, "Tone2.Inf", model::kPartTone2, Form<model::Tone2Entry>(vocab::Tone2Code()),
                    o.tone2.Inf, s, set) ||
      !record("Alert", model::kPartAlarm, ValuesOf(alert, &o.alert, set)) ||
      !SettingsRows(c, "OneKey.Q_Call", model::kPartOneTouch,
                    Form<model::QuickCallEntry>(vocab::QuickCall()), o.oneKey.Q_Call, s, set) ||
      !SettingsRows(c, "OneKey.S_Content", model::kPartOneTouch,
                    Form<model::StatusMessageEntry>(vocab::StatusMessage()), o.oneKey.S_Content, s,
                    set) ||
      !SettingsRows(c, "OneKey.OneKeys", model::kPartOneTouch,
                    Form<model::OneKeyEntry>(vocab::OneKeyEntry()), o.oneKey.OneKeys, s, set) ||
      !SettingsRows(c, "ToneTip.S", model::kPartPromptTones, ToneTipForm(), o.toneTip.S, s, set) ||
      !SettingsRows(c, "ToneTip.E", model::kPartPromptTones, ToneTipForm(), o.toneTip.E, s, set) ||
      !SettingsRows(c, "ToneTip.O", model::kPartPromptTones, ToneTipForm(), o.toneTip.O, s, set))
    return false;
  return record("GpsExampleText", model::kPartOptions,
                {{"GpsExampleText", StdForm::Text, 32,
                  std::string(sistermodels::RTrimAtNullBytes(std::string_view(o.gpsText, 32)))}});
}

SharedSettings SettingsOf(const model::DataSet& set) {
  const model::FileHeader& h = set.Header;
  return {h.Tone5, h.DTMF, h.Tone2, h.Alert, h.OneKey, set.ToneTip, set.GpsExampleText};
}

// The records of the settings of this program's types, as the comparison
// names them.
template <typename Rows>
void AddRows(SourceRecords& out, const char* name, const RecordForm& v, const Rows& rows) {
  for (size_t i = 0; i < rows.size(); ++i) out[Row(name, i)] = TextsOf(v, &rows[i]);
}

SourceRecords SettingsTexts(const SharedSettings& s) {
  SourceRecords out;
  const RecordForm tone5Code = Form<model::Tone5Entry>(vocab::Tone5Code());
  out["Tone5"] = TextsOf(Tone5Form(), &s.tone5);
  AddRows(out, "Tone5.InfoCode", Form<model::Tone5InfoCode>(vocab::Tone5Decode()),
          s.tone5.InfoCode);
  out["Tone5.InfoStart"] = TextsOf(tone5Code, &s.tone5.InfoStart);
  out["Tone5.InfoEnd"] = TextsOf(tone5Code, &s.tone5.InfoEnd);
  AddRows(out, "Tone5.Info", tone5Code, s.tone5.Info);
  for (size_t i = 0; i < s.tone5.DefineTS.size(); ++i)
    out["Tone5.DefineTS"][MemberKey("Code", static_cast<int>(i))] =
        std::to_string(s.tone5.DefineTS[i]);
  const RecordForm dtmfCode = Form<model::DTMFCodeEntry>(vocab::DtmfCode());
  out["DTMF"] = TextsOf(DtmfForm(), &s.dtmf);
  AddRows(out, "DTMF.EncInfo", dtmfCode, s.dtmf.EncInfo);
  out["DTMF.EncStart"] = TextsOf(dtmfCode, &s.dtmf.EncStart);
  out["DTMF.EncEnd"] = TextsOf(dtmfCode, &s.dtmf.EncEnd);
  out["DTMF.Kill"] = TextsOf(dtmfCode, &s.dtmf.Kill);
  out["DTMF.Stun"] = TextsOf(dtmfCode, &s.dtmf.Stun);
  out["Tone2"] = TextsOf(Form<model::Tone2Data>(vocab::Tone2()), &s.tone2);
  AddRows(out, "Tone2.Inf", Form<model::Tone2Entry>(vocab::Tone2Code()), s.tone2.Inf);
  out["Alert"] = TextsOf(Form<model::AlertData>(vocab::Alert()), &s.alert);
  AddRows(out, "OneKey.Q_Call", Form<model::QuickCallEntry>(vocab::QuickCall()), s.oneKey.Q_Call);
  AddRows(out, "OneKey.S_Content", Form<model::StatusMessageEntry>(vocab::StatusMessage()),
          s.oneKey.S_Content);
  AddRows(out, "OneKey.OneKeys", Form<model::OneKeyEntry>(vocab::OneKeyEntry()), s.oneKey.OneKeys);
  AddRows(out, "ToneTip.S", ToneTipForm(), s.toneTip.S);
  AddRows(out, "ToneTip.E", ToneTipForm(), s.toneTip.E);
  AddRows(out, "ToneTip.O", ToneTipForm(), s.toneTip.O);
  out["GpsExampleText"]["GpsExampleText"] =
      std::string(sistermodels::RTrimAtNullBytes(std::string_view(s.gpsText, 32)));
  return out;
}

// The opened options, power-on settings and auto-repeater limits, as the
// tree's "Option" group carries them.
OpenedValues OptionValues(const model::DataSet& o) {
  OpenedValues values = ValuesOf(Form<model::OptionData>(vocab::Option()), &o.Header.Option, o);
  AddValues(values, Form<model::PowerOnChannel>(vocab::OptionPowerOn()), &o.PowerOn, o);
  AddValues(values, AutoRepLimitsForm(), o.AutoRepFreq.data(), o);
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

// The stored form of each list's records, by the key of its group in the
// tree: the check's own list, so a list group of the tree without one fails.
const StoredLayout* ListForm(std::string_view group) {
  static const std::pair<std::string_view, const StoredLayout*> kForms[] = {
      {"Channel", &FormOf<model::CHData>()},
      {"Person", &FormOf<model::PCData>()},
      {"Zones", &FormOf<model::ZoneData>()},
      {"Scans", &FormOf<model::ScanData>()},
      {"CBs", &FormOf<model::CBData>()},
      {"Contacts", &FormOf<model::ContactData>()},
      {"RX_Contacts", &FormOf<model::ContactData>()},
      {"PreSMSs", &FormOf<model::PreSMSData>()},
      {"FMDadas", &FormOf<model::FMData>()},
      {"GCall_List", &FormOf<model::GCallData>()},
      {"EMG_Codes", &FormOf<model::EMGCodeData>()},
      {"Tone2_Decodes", &FormOf<model::Tone2DecodeData>()}};
  for (const auto& [key, form] : kForms)
    if (key == group) return form;
  return nullptr;
}

// A list of the source: whether the source has it, each row's use word and
// its values (an indexed value under "Value").
struct ListSource {
  bool held = false;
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
    if (!source.held) continue;
    const RecordPart part = sistermodels::PartOfTopKey(g.groupKey);
    const char* rows = static_cast<const char*>(g.records(set));
    const StoredLayout* form = g.fields ? ListForm(g.groupKey) : nullptr;
    if (g.fields && !form) return c.Fail(std::string("no field list for ") + g.groupKey);
    for (int32_t i = 0; i < g.count; ++i) {
      const auto r = static_cast<size_t>(i);
      const char* o = rows + r * g.stride;
      const std::string where = Row(g.groupKey, r);
      if (!g.fields) {
        // Indexed values: the auto-repeater offsets.
        if (!c.Record(
                where, {part, i + 1}, source.texts(r),
                {{"Value", StdForm::Double, 8, sistermodels::StdNumberText(LoadAs<double>(o))}}))
          return false;
        continue;
      }
      const Place place{part, i + 1, g.reset ? OffsetIn(opened, o + g.validOffset) : -1,
                        OffsetIn(opened, o), static_cast<int32_t>(g.stride)};
      const int16_t sourceValid = g.reset ? source.valid(r) : 1;
      const int16_t openedValid = g.reset ? LoadAs<int16_t>(o + g.validOffset) : 1;
      if (sourceValid <= 0 && openedValid <= 0) continue;
      OpenedValues values = ValuesOf({*form, *g.fields}, o, opened);
      Remove(values, "Valid");
      SourceTexts texts = source.texts(r);
      TidyMembers(g.groupKey, texts);
      if ((sourceValid > 0) != (openedValid > 0) &&
          !c.InUse(where, place, sourceValid, openedValid, texts, values))
        return false;
      if (sourceValid <= 0 || openedValid <= 0) continue;
      if (view) view(g.groupKey, r, values);
      if (!c.Record(where, place, texts, values)) return false;
    }
  }
  return true;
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
          [&rows](size_t r) {
            const auto at = rows.find(static_cast<int>(r));
            return at == rows.end() ? SourceTexts{} : at->second;
          }};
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

std::string EditionAImportDifference(const model::DataSet& source, const QByteArray& file,
                                     const model::DataSet& opened, const QStringList& shown) {
  Comparison c(shown, opened);
  const RecordForm tone5Form = Tone5Form();
  const RecordForm dtmfForm = DtmfForm();
  // 5-tone: the own code and its decode settings are own-ID entry 0; the
  // timings are taken as bytes; the own code's count is not taken.
  const model::Tone5OwnIdEntry& own5 = opened.Tone5OwnIds[0];
  OpenedValues tone5 = ValuesOf(tone5Form, &opened.Header.Tone5, opened);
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
  OpenedValues dtmf = ValuesOf(dtmfForm, &opened.Header.DTMF, opened);
  Replace(dtmf, "ID", StdForm::Text, sizeof ownDtmf.Code,
          ownDtmf.Valid > 0 ? FixedText(ownDtmf.Code, sizeof ownDtmf.Code) : std::string());
  Replace(dtmf, "UncodeAck", StdForm::Int16, 2, Number(ownDtmf.UncodeAck));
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
    // A full file holds no prompt tones and no example text: the open keeps
    // what the data held, as edition A's readers leave it.
    for (auto& [name, record] : SettingsTexts(SettingsOf(source)))
      fields.settings.emplace(name, record);
  }
  if (!SharedSettingsAlike(c, fields.settings, SettingsOf(opened), tone5, dtmf, opened))
    return c.Difference();

  // Options: the lock switches are bits of LockBits, BookOwnId is a power-on
  // setting, the auto-repeater limits are not taken.
  OpenedValues options = OptionValues(opened);
  for (const auto& [key, bit] : kLockBits)
    Replace(options, key, StdForm::Byte, 1, Number((opened.Header.Option.LockBits >> bit) & 1));
  Replace(options, "BookOwnId", StdForm::Byte, 1, Number(opened.PowerOn.BookOwnId));
  for (const char* key : {"AutoRepFreq0", "AutoRepFreq1", "AutoRepFreq2", "AutoRepFreq3"})
    Remove(options, key);
  const RecordForm aprsForm = Form<model::APRSData>(vocab::Aprs());
  // A full legacy file holds no APRS and no power-on settings: nothing of
  // them is compared.
  SourceTexts sourceOptions = std::move(fields.option);
  SourceTexts sourceAprs = std::move(fields.aprs);
  KeepRingBits(sourceOptions);
  if (!c.Record("Option", {model::kPartOptions}, sourceOptions, options,
                {"Knob_Lock", "Keyboard_Lock", "SideKey_Lock", "ForcedLock"}) ||
      !c.Record("APRS", {model::kPartAprs}, sourceAprs, ValuesOf(aprsForm, &opened.APRS, opened)))
    return c.Difference();

  // The lists, read from the file's bytes by the check's own layouts.
  ListsAlike(
      c, opened,
      [&fields](const sistermodels::StdListGroup& g) -> ListSource {
        if (std::string_view(g.groupKey) == "Channel") return FileList(fields.channels);
        const auto at = fields.lists.find(g.groupKey);
        return at == fields.lists.end() ? ListSource{} : FileList(at->second);
      },
      [&opened](std::string_view group, size_t row, OpenedValues& values) {
        // A channel's one scan list is the first position of its set.
        if (group == "Channel")
          Replace(values, "ScanList", StdForm::Byte, 1,
                  Number(opened.Channels[row].ChannelScanListSet[0]));
      });
  return c.Difference();
}

std::string LegacyRecordingsDifference(const QByteArray& file, const model::DataSet& opened) {
  const layouts::FileFields fields = layouts::EditionALegacyFields(file);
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
  Comparison c(shown, opened);
  // Every setting and list read from the file's bytes by the check's own
  // layout tables.
  const std::optional<layouts::Container> container = layouts::ReadContainer(file);
  if (!container) return "the opened file has no container";
  layouts::FileFields fields = layouts::SisterFileFields(*container, kCorvel);
  if (!fields.failure.empty()) return "the file read by its layout: " + fields.failure;
  if (!SharedSettingsAlike(c, fields.settings, SettingsOf(opened),
                           ValuesOf(Tone5Form(), &opened.Header.Tone5, opened),
                           ValuesOf(DtmfForm(), &opened.Header.DTMF, opened), opened))
    return c.Difference();

  SourceTexts options = std::move(fields.option);
  SourceTexts aprs = std::move(fields.aprs);
  // The program holds the first report slot.
  if constexpr (kCorvel) aprs["DigiAprsSlot"] = aprs["DigiAprsSlot0"];
  KeepRingBits(options);
  if (!c.Record("Option", {model::kPartOptions}, options, OptionValues(opened)) ||
      !c.Record("APRS", {model::kPartAprs}, aprs,
                ValuesOf(Form<model::APRSData>(vocab::Aprs()), &opened.APRS, opened)))
    return c.Difference();

  ListsAlike(c, opened,
             [&fields](const sistermodels::StdListGroup& g) -> ListSource {
               if (std::string_view(g.groupKey) == "Channel") return FileList(fields.channels);
               const auto at = fields.lists.find(g.groupKey);
               return at == fields.lists.end() ? ListSource{} : FileList(at->second);
             },
             {});
  return c.Difference();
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
