/*
 * Writes a whole data set into the standard tree as text. StdTreeFromDataSet empties the tree,
 * then adds the header texts, the settings groups, the lists and the closing groups in a fixed
 * order, which becomes the order of the top-level nodes. Records pass through AddStdFields, which
 * follows a vocabulary to find each field's bytes and their text form. A node that could not be
 * added is passed on as parent -1, under which nothing is added.
 */
#include "sistermodels/std_tree_writer.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "model/band.h"
#include "platform/codec.h"

namespace sistermodels {

namespace {

constexpr auto kChild = StdRelation::Child;

std::string FixedText(const char* field, size_t width) {
  return std::string(RTrimAtNullBytes(std::string_view(field, width)));
}

// Keys are the tables' texts, interned once for the run.
int32_t AddChild(StdTree& tree, int32_t parent, const char* key, std::string_view value) {
  // The id is looked up by the key's address, so the key must be a literal or a table's text, not
  // a temporary string.
  return tree.StdAddKeyed(StdLiteralKeyId(key), value, kChild, parent);
}

// A record node of its index, with the record's fields as children.
void AddRecord(StdTree& tree, int32_t parent, const char* key, int64_t index, const void* record,
               const StdVocabulary& fields) {
  AddStdFields(tree, AddChild(tree, parent, key, StdIntegerText(index)), record, fields);
}

template <typename R, size_t N>
void AddRecords(StdTree& tree, int32_t parent, const StdRecordRange& range,
                const std::array<R, N>& records, const StdVocabulary& fields) {
  // Node numbers start at range.first, array positions at 0: with first 1, node 5 reads
  // records[4]. The range may not span more than N numbers.
  for (int32_t n = range.first; n <= range.last; ++n)
    AddRecord(tree, parent, range.key, n, &records[static_cast<size_t>(n - range.first)], fields);
}

int32_t AddGroup(StdTree& tree, const char* key) {
  return tree.StdAddKeyed(StdLiteralKeyId(key), {}, StdRelation::Top, -1);
}

void AddIndexedValues(StdTree& tree, int32_t parent, const double* values, int32_t count) {
  // These keys are built on the spot, so they go through StdAdd, which interns by text; the
  // address of a temporary would be no use as a key.
  for (int32_t k = 0; k < count; ++k)
    tree.StdAdd(StdIntegerText(k), StdNumberText(values[k]), kChild, parent);
}

void AddSettings(StdTree& tree, const model::DataSet& set) {
  const model::FileHeader& h = set.Header;
  int32_t g = AddGroup(tree, "5Tone");
  AddStdFields(tree, g, &h.Tone5, vocab::Tone5());
  AddRecords(tree, g, kStd5ToneDecodes, h.Tone5.InfoCode, vocab::Tone5Decode());
  AddStdFields(tree, AddChild(tree, g, "InfoStart", {}), &h.Tone5.InfoStart, vocab::Tone5Code());
  AddStdFields(tree, AddChild(tree, g, "InfoEnd", {}), &h.Tone5.InfoEnd, vocab::Tone5Code());
  AddRecords(tree, g, kStd5ToneCodes, h.Tone5.Info, vocab::Tone5Code());
  const int32_t tones = AddChild(tree, g, "DefineTS", {});
  // Every tone has the same key "Code", so only its position among the siblings tells which tone
  // it is.
  for (const int16_t tone : h.Tone5.DefineTS) AddChild(tree, tones, "Code", StdIntegerText(tone));

  g = AddGroup(tree, "DTMF");
  AddRecords(tree, g, kStdDtmfCodes, h.DTMF.EncInfo, vocab::DtmfCode());
  AddStdFields(tree, AddChild(tree, g, "EncStart", {}), &h.DTMF.EncStart, vocab::DtmfCode());
  AddStdFields(tree, AddChild(tree, g, "EncEnd", {}), &h.DTMF.EncEnd, vocab::DtmfCode());
  AddStdFields(tree, AddChild(tree, g, "Kill", {}), &h.DTMF.Kill, vocab::DtmfCode());
  AddStdFields(tree, AddChild(tree, g, "Stun", {}), &h.DTMF.Stun, vocab::DtmfCode());
  AddStdFields(tree, g, &h.DTMF, vocab::Dtmf());

  g = AddGroup(tree, "2Tone");
  AddStdFields(tree, g, &h.Tone2, vocab::Tone2());
  AddRecords(tree, g, kStd2ToneCodes, h.Tone2.Inf, vocab::Tone2Code());

  g = AddGroup(tree, "Option");
  // One group gathers fields from three sources; each vocabulary's offsets count from the pointer
  // passed with it.
  AddStdFields(tree, g, &h.Option, vocab::Option());
  AddStdFields(tree, g, &set.PowerOn, vocab::OptionPowerOn());
  AddStdFields(tree, g, set.AutoRepFreq.data(), vocab::OptionAutoRepFreq());

  AddStdFields(tree, AddGroup(tree, "Alert"), &h.Alert, vocab::Alert());

  g = AddGroup(tree, "OneKey");
  AddRecords(tree, g, kStdQuickCalls, h.OneKey.Q_Call, vocab::QuickCall());
  AddRecords(tree, g, kStdStatusMessages, h.OneKey.S_Content, vocab::StatusMessage());
  AddRecords(tree, g, kStdOneKeys, h.OneKey.OneKeys, vocab::OneKeyEntry());
}

void AddLists(StdTree& tree, const model::DataSet& set) {
  // The list groups read their records through the data set's accessors,
  // which take a writable set; nothing here writes to it.
  auto& source = const_cast<model::DataSet&>(set);
  for (const StdListGroup& list : StdListGroups()) {
    const int32_t g = AddGroup(tree, list.groupKey);
    const char* records = static_cast<const char*>(list.records(source));
    // Without a record key the list is a plain array of doubles, written as index and value pairs.
    if (list.recordKey == nullptr) {
      AddIndexedValues(tree, g, reinterpret_cast<const double*>(records), list.count);
      continue;
    }
    for (int32_t n = 0; n < list.count; ++n) {
      const char* record = records + static_cast<size_t>(n) * list.stride;
      // Lists without a reset have all their records written. In the others a record counts as
      // used when its valid field is above 0, and it keeps its own index: with records 0 and 2 in
      // use, the nodes are 0 and 2.
      int16_t valid = 1;
      if (list.reset) std::memcpy(&valid, record + list.validOffset, sizeof valid);
      if (valid > 0) AddRecord(tree, g, list.recordKey, n, record, *list.fields);
    }
  }
}

void AddTail(StdTree& tree, const model::DataSet& set) {
  const int32_t g = AddGroup(tree, "Opt_ToneTip");
  const std::pair<const char*, const std::array<model::ToneTipEntry, 5>*> groups[] = {
      {"S", &set.ToneTip.S}, {"E", &set.ToneTip.E}, {"O", &set.ToneTip.O}};
  for (const auto& [key, entries] : groups)
    AddRecords(tree, g, StdRecordRange{key, 0, kStdToneTipLast}, *entries, vocab::ToneTip());

  tree.StdAdd("GpsExampleText", FixedText(set.GpsExampleText, sizeof set.GpsExampleText),
              StdRelation::Top, -1);
  AddStdFields(tree, AddGroup(tree, "APRS"), &set.APRS, vocab::Aprs());
  AddIndexedValues(tree, AddGroup(tree, "AutoRepFreq"), set.AutoRepFreq.data(),
                   static_cast<int32_t>(set.AutoRepFreq.size()));
}

}  // namespace

// Adds the fields as children of the parent in the vocabulary's order, and calls itself for nested
// blocks.
void AddStdFields(StdTree& tree, int32_t parent, const void* record, const StdVocabulary& fields) {
  if (parent < 0) return;
  const char* base = static_cast<const char*>(record);
  for (const StdField& f : fields.Fields()) {
    if (f.alias) continue;
    const char* at = base + f.offset;
    if (f.form == StdForm::Block) {
      // The block's start becomes the new base, so the nested vocabulary's offsets count from
      // there.
      AddStdFields(tree, AddChild(tree, parent, f.key, {}), at, *f.block);
      continue;
    }
    const std::string value = StdValueText(at, f.form, f.store, f.width);
    const int32_t node = AddChild(tree, parent, f.key, value);
    if (f.form != StdForm::Count) continue;
    int16_t count = 0;
    // The count is read again as a number because the node holds only its text. Zero or a negative
    // count adds no members.
    std::memcpy(&count, at, sizeof count);
    for (int32_t slot = 0; slot < count; ++slot) {
      for (const StdMembers& m : f.members) {
        // A count above an array's capacity must not read past the array: with count 5 and
        // capacity 3, slots 3 and 4 add nothing for that member.
        if (slot >= m.capacity) continue;
        // Member offsets count from the record, not from the count field. Slots are the outer
        // loop, so two members A and B with count 2 come out as A, B, A, B under the count's node.
        const char* member = base + m.offset + static_cast<size_t>(slot) * m.size;
        AddChild(tree, node, m.key, StdValueText(member, m.form, m.store, m.size));
      }
    }
  }
}

// Returns nothing: a caller learns from tree.Failed() whether memory ran out and the tree is
// incomplete.
void StdTreeFromDataSet(StdTree& tree, const model::DataSet& set) {
  tree.StdClear();
  const model::FileHeader& h = set.Header;
  tree.StdAdd("Model", FixedText(h.Model, sizeof h.Model), StdRelation::Top, -1);
  tree.StdAdd("Band", platform::ToAnsi(model::GetBandText(h.Band)).toStdString(), StdRelation::Top,
              -1);
  tree.StdAdd("Version", FixedText(h.Version, sizeof h.Version), StdRelation::Top, -1);
  AddSettings(tree, set);
  AddLists(tree, set);
  AddTail(tree, set);
}

}  // namespace sistermodels
