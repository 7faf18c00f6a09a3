#include "fuzz/common/differences.h"

#include <cstddef>
#include <cstring>
#include <span>
#include <string_view>

#include "datafile/change_test.h"
#include "datafile/payload_fields.h"
#include "datafile/stored_records.h"
#include "editionb/change_test_b.h"
#include "editionb/stored_forms_b.h"
#include "fuzz/common/shown_bytes.h"
#include "lists/merge/import_merge.h"
#include "model/data_set.h"
#include "model/seams.h"
#include "sistermodels/std_vocabulary.h"
#include "support/data_set_fields.h"

namespace fuzz {
namespace {

// --- Comparing two data sets ---------------------------------------------

// The first field of a record pair that the change test sees as different,
// down to the field of a nested record, with both values ("Power 2 -> 0",
// "Inf[3].ToneShow \"A\" -> \"B\""); "?" when there is none.
std::string FieldDifference(const char* a, const char* b,
                            std::span<const model::StoredField> fields, uint8_t context) {
  for (const model::StoredField& f : fields) {
    if (model::StoredFieldsEqual(a, b, std::span<const model::StoredField>(&f, 1), context))
      continue;
    if (f.kind == model::StoredField::Kind::Record) {
      for (int i = 0; i < f.count; ++i) {
        const size_t at = f.memberOffset + static_cast<size_t>(i) * f.memberStride;
        const std::string inner =
            FieldDifference(a + at, b + at, f.layout->fields, f.compareAs ? f.compareAs : context);
        if (inner != "?") return std::string(f.name) + "[" + std::to_string(i) + "]." + inner;
      }
    }
    const std::string d = testsupport::StoredFieldDifference(f, a, b);
    return d.empty() ? std::string(f.name) : d;
  }
  return "?";
}

template <typename T>
std::string FieldDifference(const T& a, const T& b, uint8_t context) {
  return FieldDifference(reinterpret_cast<const char*>(&a), reinterpret_cast<const char*>(&b),
                         datafile::StoredForm<T>::Layout().fields, context);
}

template <typename Table>
std::string TableDifference(const char* name, const Table& a, const Table& b,
                            uint8_t context = datafile::kCompareRecord) {
  for (size_t i = 0; i < a.size(); ++i) {
    if (std::memcmp(&a[i], &b[i], sizeof a[i]) == 0) continue;
    if (a[i].Valid != b[i].Valid)
      return std::string(name) + "[" + std::to_string(i) + "].Valid " + std::to_string(a[i].Valid) +
             " -> " + std::to_string(b[i].Valid);
    if (a[i].Valid < 1) continue;
    const std::string field = FieldDifference(a[i], b[i], context);
    if (field != "?") return std::string(name) + "[" + std::to_string(i) + "]." + field;
  }
  return {};
}

template <typename T>
std::string RecordDifference(const char* name, const T& a, const T& b) {
  const std::string field = FieldDifference(a, b, datafile::kCompareRecord);
  return field == "?" ? std::string() : std::string(name) + "." + field;
}

}  // namespace

// Where two sets' lists differ for the change test: the records in use, the
// in-use words, the encryption keys and the auto-repeater offsets.
std::string ListsDifference(const model::DataSet& a, const model::DataSet& b) {
  for (const std::string& d :
       {TableDifference("Channels", a.Channels, b.Channels),
        TableDifference("RadioIds", a.RadioIds, b.RadioIds),
        TableDifference("Zones", a.Zones, b.Zones),
        TableDifference("ScanLists", a.ScanLists, b.ScanLists),
        TableDifference("AddressBook", a.AddressBook, b.AddressBook),
        TableDifference("Contacts", a.Contacts, b.Contacts),
        TableDifference("RX_Contacts", a.RX_Contacts, b.RX_Contacts, datafile::kCompareDmrIdList),
        TableDifference("PresetSms", a.PresetSms(), b.PresetSms()),
        TableDifference("FmChannels", a.FmChannels, b.FmChannels),
        TableDifference("GroupLists", a.GroupLists, b.GroupLists),
        TableDifference("Tone2Decode", a.Tone2Decode, b.Tone2Decode)}) {
    if (!d.empty()) return d;
  }
  for (size_t i = 0; i < a.EncryptionKeys.size(); ++i) {
    const std::string d =
        RecordDifference("EncryptionKeys", a.EncryptionKeys[i], b.EncryptionKeys[i]);
    if (!d.empty()) return d + " of key " + std::to_string(i);
  }
  for (size_t i = 0; i < a.AutoRepFreqs.size(); ++i)
    if (!(a.AutoRepFreqs[i] == b.AutoRepFreqs[i]))
      return "AutoRepFreqs[" + std::to_string(i) + "] " + std::to_string(a.AutoRepFreqs[i]) +
             " -> " + std::to_string(b.AutoRepFreqs[i]);
  return {};
}

// Where the change test sees two sets differ; empty when it sees none.
std::string Difference(const model::DataSet& a, const model::DataSet& b) {
  if (datafile::RecordsEqualEditionA(a, b) && datafile::SettingsEqualEditionA(a, b)) return {};
  if (std::string d = ListsDifference(a, b); !d.empty()) return d;
  if (std::string d = SettingsDifference(a, b); !d.empty()) return d;
  return "another part of the lists or settings";
}

std::string SettingsDifference(const model::DataSet& a, const model::DataSet& b) {
  for (const std::string& d :
       {RecordDifference("Option", a.Header.Option, b.Header.Option),
        RecordDifference("Tone5", a.Header.Tone5, b.Header.Tone5),
        RecordDifference("DTMF", a.Header.DTMF, b.Header.DTMF),
        RecordDifference("Tone2", a.Header.Tone2, b.Header.Tone2),
        RecordDifference("Alert", a.Header.Alert, b.Header.Alert),
        RecordDifference("OneKey", a.Header.OneKey, b.Header.OneKey),
        RecordDifference("ToneTip", a.ToneTip, b.ToneTip), RecordDifference("APRS", a.APRS, b.APRS),
        RecordDifference("PowerOn", a.PowerOn, b.PowerOn)}) {
    if (!d.empty()) return d;
  }
  return {};
}

namespace {

// A text field as the change test compares it, by this check's own rule:
// trailing blanks removed first, then cut before its first 0 byte.
std::string_view ComparedText(const char* field, size_t width) {
  std::string_view text(field, width);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text.substr(0, text.find('\0'));
}

// One field of an own-ID entry: its name and how it reads as text.
template <typename Entry>
struct OwnIdField {
  const char* name;
  std::string (*text)(const Entry&);
};

// A number field's text, and a text field's as the change test compares it.
template <typename Entry, auto Member>
std::string NumberField(const Entry& e) {
  return std::to_string(e.*Member);
}
template <typename Entry, auto Member>
std::string TextField(const Entry& e) {
  const auto& text = e.*Member;
  return QuotedBytes(ComparedText(text, sizeof text));
}

// The fields of Brenlow's own-ID entries that the data hold: the code, the
// in-use word, the decode response and the name; of a 5-tone own ID also its
// standard and tone length.
using DtmfOwnId = model::DTMFOwnIdEntry;
using Tone5OwnId = model::Tone5OwnIdEntry;
const OwnIdField<DtmfOwnId> kDtmfOwnIdFields[] = {
    {"Code", &TextField<DtmfOwnId, &DtmfOwnId::Code>},
    {"Valid", &NumberField<DtmfOwnId, &DtmfOwnId::Valid>},
    {"UncodeAck", &NumberField<DtmfOwnId, &DtmfOwnId::UncodeAck>},
    {"Name", &TextField<DtmfOwnId, &DtmfOwnId::Name>}};
const OwnIdField<Tone5OwnId> kTone5OwnIdFields[] = {
    {"Code", &TextField<Tone5OwnId, &Tone5OwnId::Code>},
    {"Valid", &NumberField<Tone5OwnId, &Tone5OwnId::Valid>},
    {"ToneSet", &NumberField<Tone5OwnId, &Tone5OwnId::ToneSet>},
    {"ToneLong", &NumberField<Tone5OwnId, &Tone5OwnId::ToneLong>},
    {"UncodeAck", &NumberField<Tone5OwnId, &Tone5OwnId::UncodeAck>},
    {"Name", &TextField<Tone5OwnId, &Tone5OwnId::Name>}};

// The first entry of an own-ID list whose fields differ ("Tone5OwnIds[3].ToneLong
// 70 -> 0"); entries out of use on both sides are equal whatever they hold.
template <typename Table, typename Field, size_t N>
std::string OwnIdDifference(const char* list, const Table& x, const Table& y,
                            const Field (&fields)[N]) {
  for (size_t i = 0; i < x.size(); ++i) {
    if (x[i].Valid <= 0 && y[i].Valid <= 0) continue;
    for (const Field& f : fields) {
      const std::string was = f.text(x[i]);
      const std::string is = f.text(y[i]);
      if (was != is)
        return std::string(list) + "[" + std::to_string(i) + "]." + f.name + " " + was + " -> " +
               is;
    }
  }
  return {};
}

// Where Brenlow's own-ID lists differ, by this check's own rule.
std::string OwnIdListsDifference(const model::DataSet& a, const model::DataSet& b) {
  if (std::string d = OwnIdDifference("DTMFOwnIds", a.DTMFOwnIds, b.DTMFOwnIds, kDtmfOwnIdFields);
      !d.empty())
    return d;
  return OwnIdDifference("Tone5OwnIds", a.Tone5OwnIds, b.Tone5OwnIds, kTone5OwnIdFields);
}

}  // namespace

std::string DifferenceB(const model::DataSet& a, const model::DataSet& b) {
  // The own-ID lists by this check's own rule first: the change test's
  // verdict stands only for what the check has no rule of its own for.
  if (std::string d = OwnIdListsDifference(a, b); !d.empty()) return d;
  if (editionb::RecordsEqual(a, b) && editionb::SettingsEqual(a, b)) return {};
  if (std::string d = ListsDifferenceB(a, b); !d.empty()) return d;
  if (std::string d = SettingsDifference(a, b); !d.empty()) return d;
  return "another part of Brenlow's lists or settings";
}

std::string ListsDifferenceB(const model::DataSet& a, const model::DataSet& b) {
  if (std::string d = ListsDifference(a, b); !d.empty()) return d;
  // What Brenlow holds besides: the own-ID lists, field by field by this
  // check's own rule, and the channels' own IDs and scan-list sets.
  if (std::string d = OwnIdListsDifference(a, b); !d.empty()) return d;
  for (size_t i = 0; i < a.Channels.size(); ++i) {
    const model::CHData& x = a.Channels[i];
    const model::CHData& y = b.Channels[i];
    if (x.Valid <= 0) continue;
    const std::string row = "Channels[" + std::to_string(i) + "].";
    if (x.DtmfOwnId != y.DtmfOwnId)
      return row + "DtmfOwnId " + std::to_string(x.DtmfOwnId) + " -> " +
             std::to_string(y.DtmfOwnId);
    if (x.R5toneOwnId != y.R5toneOwnId)
      return row + "R5toneOwnId " + std::to_string(x.R5toneOwnId) + " -> " +
             std::to_string(y.R5toneOwnId);
    for (size_t k = 0; k < x.ChannelScanListSet.size(); ++k)
      if (x.ChannelScanListSet[k] != y.ChannelScanListSet[k])
        return row + "ChannelScanListSet[" + std::to_string(k) + "] " +
               std::to_string(x.ChannelScanListSet[k]) + " -> " +
               std::to_string(y.ChannelScanListSet[k]);
  }
  return {};
}

}  // namespace fuzz
