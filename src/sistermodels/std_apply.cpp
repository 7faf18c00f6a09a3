/*
 * Writes the nodes of a standard tree into a DataSet, the opposite direction to the converters.
 * ApplyStandardTree walks the top-level nodes in tree order; DispatchStandardNode finds the action
 * for a key, and the action works down to setters that use StdApplier::SetFields and Store. A
 * setter returns false to stop the walk, and the applier keeps the first error with its node for
 * Result. In Fit mode a number that was refused is noted as a correction and the walk goes on. The
 * dispatch table is shared by the whole process and can be changed at run time.
 */
#include "sistermodels/std_apply.h"

#include <QStringList>
#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <utility>

#include "datafile/range_corrections.h"
#include "model/band.h"
#include "model/edition.h"
#include "model/field_captions.h"
#include "platform/codec.h"
#include "platform/numbers.h"

namespace sistermodels {

namespace {

// Ids of the keys the setters test themselves, interned once.
struct ApplyKeys {
  // Keys that head a record range are taken from the range's own definition, so the id tested here
  // and the range passed to ApplyRecord cannot drift apart.
  uint32_t InfoCode = StdKeyId(kStd5ToneDecodes.key);
  uint32_t Info = StdKeyId(kStd5ToneCodes.key);
  uint32_t InfoStart = StdKeyId("InfoStart");
  uint32_t InfoEnd = StdKeyId("InfoEnd");
  uint32_t DefineTS = StdKeyId("DefineTS");
  uint32_t Code = StdKeyId("Code");
  uint32_t EncInfo = StdKeyId(kStdDtmfCodes.key);
  uint32_t EncStart = StdKeyId("EncStart");
  uint32_t EncEnd = StdKeyId("EncEnd");
  uint32_t Kill = StdKeyId("Kill");
  uint32_t Stun = StdKeyId("Stun");
  uint32_t Inf = StdKeyId(kStd2ToneCodes.key);
  uint32_t QCall = StdKeyId(kStdQuickCalls.key);
  uint32_t SContent = StdKeyId(kStdStatusMessages.key);
  uint32_t OneKeys = StdKeyId(kStdOneKeys.key);
  uint32_t S = StdKeyId("S");
  uint32_t E = StdKeyId("E");
  uint32_t O = StdKeyId("O");
};

// Built on the first call, not at program start, so it does not depend on the order in which
// statics are initialized. Later calls return the same object.
const ApplyKeys& Keys() {
  static const ApplyKeys keys;
  return keys;
}

// The length is passed along because a string_view need not end in a zero.
QString AnsiText(std::string_view bytes) {
  return platform::FromAnsi(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

}  // namespace

// The list or record a top-level key carries, as the open's corrections name it.
model::RecordPart PartOfTopKey(std::string_view key) {
  // Whole keys are compared, so "AutoRepFreqs" and "AutoRepFreq" stay apart despite their common
  // beginning.
  static constexpr std::pair<std::string_view, model::RecordPart> kParts[] = {
      {"5Tone", model::kPartTone5},
      {"DTMF", model::kPartDtmf},
      {"2Tone", model::kPartTone2},
      {"Alert", model::kPartAlarm},
      {"OneKey", model::kPartOneTouch},
      {"Channel", model::kPartChannels},
      {"Person", model::kPartRadioIds},
      {"Zones", model::kPartZones},
      {"Scans", model::kPartScanLists},
      {"CBs", model::kPartAddressBook},
      {"Contacts", model::kPartContacts},
      {"RX_Contacts", model::kPartDmrIds},
      {"PreSMSs", model::kPartPresetMessages},
      {"FMDadas", model::kPartFmChannels},
      {"GCall_List", model::kPartGroupLists},
      {"EMG_Codes", model::kPartEncryptionKeys},
      {"AutoRepFreqs", model::kPartAutoRepOffsets},
      {"Tone2_Decodes", model::kPartTone2Decodes},
      {"Opt_ToneTip", model::kPartPromptTones},
      {"APRS", model::kPartAprs},
      {"AutoRepFreq", model::kPartAutoRepRange},
  };
  for (const auto& [top, part] : kParts)
    if (top == key) return part;
  // Keys without an entry count as options: "Option" itself, but also "GpsExampleText".
  return model::kPartOptions;
}

// Decides about a value that the store refused. In Fit mode a value that parses as a number is
// noted in the corrections and accepted, so the caller goes on. Text that is no number, and a
// refusal outside Fit mode, become BadValue.
bool StdApplier::FitOrFail(int32_t node) {
  if (values_ != StdValues::Fit || !platform::ParseNumber(tree.Value(node)))
    return Fail(node, StdError::BadValue);
  // Corrections are noted per top-level part, so climb to the node that has no parent.
  int32_t top = node;
  while (tree.Node(top).Parent >= 0) top = tree.Node(top).Parent;
  const model::RecordPart part = PartOfTopKey(tree.Key(top));
  // A member that two records of the part share under captions of their own
  // is named with its record's key ("Q_Call.Kind").
  std::string field(tree.Key(node));
  // Tried only for a field inside a record: in OneKey/Q_Call/Kind the parent is Q_Call, not the
  // top node. If the qualified name has no caption, the plain key stays.
  if (const int32_t parent = tree.Node(node).Parent; parent >= 0 && parent != top) {
    std::string qualified = std::string(tree.Key(parent)) + '.' + field;
    if (model::FindFieldCaption(part, qualified)) field = std::move(qualified);
  }
  datafile::Corrections().Note(part, field);
  return true;
}

// Keeps the first error only, so the node reported is the one that stopped the walk. The constant
// false lets callers write the failure and their own return in one statement.
bool StdApplier::Fail(int32_t node, StdError error) {
  if (error_ == StdError::None) {
    error_ = error;
    errorNode_ = node;
  }
  return false;
}

// Rebuilds the way to the failing node from the bottom up. A bad RX_Fre in channel record 5 gives
// the path "Channel/CH[5]/RX_Fre": nodes above show their value in brackets, while the failing
// node's own value goes to r.value.
StdApplyResult StdApplier::Result() const {
  StdApplyResult r;
  r.error = error_;
  r.node = errorNode_;
  // An incomplete tree is reported with node -1, which has no path to follow.
  if (error_ == StdError::None || errorNode_ < 0) return r;
  QStringList parts;
  for (int32_t n = errorNode_; n >= 0; n = tree.Node(n).Parent) {
    QString part = AnsiText(tree.Key(n));
    const std::string_view value = tree.Value(n);
    if (n != errorNode_ && !value.empty()) part += u'[' + AnsiText(value) + u']';
    parts.prepend(part);
  }
  r.keyPath = parts.join(u'/');
  r.value = AnsiText(tree.Value(errorNode_));
  return r;
}

// Takes the number from the node's value and checks no range; the caller has to do that before
// indexing.
bool StdApplier::ReadIndex(int32_t node, int32_t& n) {
  const std::optional<int64_t> v = ReadStdInteger(tree.Value(node), StdForm::Index);
  if (!v) return Fail(node, StdError::BadValue);
  n = static_cast<int32_t>(*v);
  return true;
}

// Takes the number from the node's key instead. last is included: with last 3 the keys 0 to 3
// pass, while 4, or a key that is no number, fails with BadIndex.
bool StdApplier::ReadKeyIndex(int32_t node, int32_t last, int32_t& n) {
  const std::optional<int64_t> v = ReadStdInteger(tree.Key(node), StdForm::Index);
  if (!v || *v < 0 || *v > last) return Fail(node, StdError::BadIndex);
  n = static_cast<int32_t>(*v);
  return true;
}

// True means stored or, in Fit mode, noted as a correction; callers treat the two alike.
bool StdApplier::Store(int32_t node, void* at, StdForm form, StdStore store, uint16_t width) {
  return StoreStdValue(at, form, store, width, tree.Value(node)) || FitOrFail(node);
}

// Finds the field by the node's key and writes at its offset in record. An unknown key counts as
// success, so a tree may carry settings this vocabulary does not have. The address is untyped:
// record must be of the struct the vocabulary was written for.
bool StdApplier::SetFields(void* record, const StdVocabulary& fields, int32_t node) {
  const StdField* f = fields.Find(tree.Node(node).Key);
  if (f == nullptr) return true;
  char* at = static_cast<char*>(record) + f->offset;
  switch (f->form) {
    // A block has a vocabulary of its own with offsets from the block's start, hence the new base.
    case StdForm::Block:
      return EachChild(node, [&](int32_t c) { return SetFields(at, *f->block, c); });
    // Member offsets count from the start of the whole record, so record is passed here and not
    // the field's address.
    case StdForm::Count:
      return SetMembers(record, *f, node);
    default:
      return Store(node, at, f->form, f->store, f->width);
  }
}

// The count takes the node's value as it is, whatever the number of member
// children; each member list fills its slots from 0 in the order of its own
// children, and slots after the last one filled keep their values.
bool StdApplier::SetMembers(void* record, const StdField& count, int32_t node) {
  char* base = static_cast<char*>(record);
  if (!Store(node, base + count.offset, StdForm::Int16, count.store)) return false;
  std::array<uint32_t, 4> ids{};
  std::array<uint16_t, 4> used{};
  const size_t lists = std::min(count.members.size(), ids.size());
  // The ids are looked up once per count node, not again for each child. Up to four member lists
  // are served.
  for (size_t j = 0; j < lists; ++j) ids[j] = StdKeyId(count.members[j].key);
  return EachChild(node, [&](int32_t c) {
    const uint32_t key = tree.Node(c).Key;
    for (size_t j = 0; j < lists; ++j) {
      if (ids[j] != key) continue;
      const StdMembers& m = count.members[j];
      // Tested before the slot is used: with a capacity of 16, the seventeenth child fails and
      // nothing is written past the array.
      if (used[j] >= m.capacity) return Fail(c, StdError::TooManyMembers);
      char* slot = base + m.offset + static_cast<size_t>(used[j]) * m.size;
      if (!Store(c, slot, m.form, m.store)) return false;
      // A number noted in Fit mode uses up its slot too, so the members after it keep their
      // positions.
      ++used[j];
      return true;
    }
    return true;
  });
}

// ---- Settings groups ----

namespace {

// A record node of a settings group: its value names entry n of the range,
// records[n - first]; outside the range the node is passed over.
template <typename R, size_t N>
bool ApplyRecord(StdApplier& a, int32_t node, const StdRecordRange& range,
                 std::array<R, N>& records, bool (*setter)(StdApplier&, R&, int32_t)) {
  // Entry numbers need not begin at 0: with range.first 1, node value 1 goes to records[0] and 16
  // to records[15]. The range must not span more than N entries.
  return a.EachRecordChild(node, range.first, range.last, [&](int32_t n, int32_t c) {
    return setter(a, records[static_cast<size_t>(n - range.first)], c);
  });
}

}  // namespace

// Receives one child of a record at a time; ApplyRecord has already picked the entry.
bool SetStd5ToneDecode(StdApplier& a, model::Tone5InfoCode& code, int32_t node) {
  return a.SetFields(&code, vocab::Tone5Decode(), node);
}

bool SetStd5ToneCode(StdApplier& a, model::Tone5Entry& entry, int32_t node) {
  return a.SetFields(&entry, vocab::Tone5Code(), node);
}

// Keys with children below them are tested first; what remains is a single setting for the
// vocabulary.
bool SetStd5Tone(StdApplier& a, int32_t node) {
  model::Tone5Data& t = a.set.Header.Tone5;
  const ApplyKeys& k = Keys();
  const uint32_t key = a.tree.Node(node).Key;
  if (key == k.InfoCode) {
    return ApplyRecord(a, node, kStd5ToneDecodes, t.InfoCode, &SetStd5ToneDecode);
  }
  // These two are single records without a number, so their children are fields at once.
  if (key == k.InfoStart || key == k.InfoEnd) {
    model::Tone5Entry& entry = key == k.InfoStart ? t.InfoStart : t.InfoEnd;
    return a.EachChild(node, [&](int32_t c) { return SetStd5ToneCode(a, entry, c); });
  }
  if (key == k.Info) {
    return ApplyRecord(a, node, kStd5ToneCodes, t.Info, &SetStd5ToneCode);
  }
  if (key == k.DefineTS) {
    // Each "Code" child fills the next user tone; other children, and codes
    // after the sixteenth, use no slot. Slots after the last filled keep theirs.
    int32_t slot = 0;
    return a.EachChild(node, [&](int32_t c) {
      if (slot >= kStdDefineTsSlots || a.tree.Node(c).Key != k.Code) return true;
      return a.Store(c, &t.DefineTS[static_cast<size_t>(slot++)], StdForm::Int16, StdStore::I16);
    });
  }
  return a.SetFields(&t, vocab::Tone5(), node);
}

bool SetStdDTMFCode(StdApplier& a, model::DTMFCodeEntry& code, int32_t node) {
  return a.SetFields(&code, vocab::DtmfCode(), node);
}

bool SetStdDTMF(StdApplier& a, int32_t node) {
  model::DTMFData& d = a.set.Header.DTMF;
  const ApplyKeys& k = Keys();
  const uint32_t key = a.tree.Node(node).Key;
  if (key == k.EncInfo) {
    return ApplyRecord(a, node, kStdDtmfCodes, d.EncInfo, &SetStdDTMFCode);
  }
  // The four single codes share one path; nullptr means a plain DTMF setting or an unknown key.
  model::DTMFCodeEntry* code = key == k.EncStart ? &d.EncStart
                               : key == k.EncEnd ? &d.EncEnd
                               : key == k.Kill   ? &d.Kill
                               : key == k.Stun   ? &d.Stun
                                                 : nullptr;
  if (code != nullptr)
    return a.EachChild(node, [&](int32_t c) { return SetStdDTMFCode(a, *code, c); });
  return a.SetFields(&d, vocab::Dtmf(), node);
}

bool SetStd2ToneCode(StdApplier& a, model::Tone2Entry& entry, int32_t node) {
  return a.SetFields(&entry, vocab::Tone2Code(), node);
}

bool SetStd2Tone(StdApplier& a, int32_t node) {
  model::Tone2Data& t = a.set.Header.Tone2;
  if (a.tree.Node(node).Key == Keys().Inf) {
    return ApplyRecord(a, node, kStd2ToneCodes, t.Inf, &SetStd2ToneCode);
  }
  return a.SetFields(&t, vocab::Tone2(), node);
}

// Option keys go to three places in the set. SetFields returns true for an unknown key as well as
// for a stored one, so its result cannot tell which table owns a key; Find settles that
// beforehand.
bool SetStdOption(StdApplier& a, int32_t node) {
  const uint32_t key = a.tree.Node(node).Key;
  if (vocab::OptionPowerOn().Find(key) != nullptr)
    return a.SetFields(&a.set.PowerOn, vocab::OptionPowerOn(), node);
  if (vocab::OptionAutoRepFreq().Find(key) != nullptr)
    return a.SetFields(a.set.AutoRepFreq.data(), vocab::OptionAutoRepFreq(), node);
  return a.SetFields(&a.set.Header.Option, vocab::Option(), node);
}

bool SetStdAlert(StdApplier& a, int32_t node) {
  return a.SetFields(&a.set.Header.Alert, vocab::Alert(), node);
}

bool SetStdQCall(StdApplier& a, model::QuickCallEntry& entry, int32_t node) {
  return a.SetFields(&entry, vocab::QuickCall(), node);
}

bool SetStdSContent(StdApplier& a, model::StatusMessageEntry& entry, int32_t node) {
  return a.SetFields(&entry, vocab::StatusMessage(), node);
}

bool SetStdOneKeysEntry(StdApplier& a, model::OneKeyEntry& entry, int32_t node) {
  return a.SetFields(&entry, vocab::OneKeyEntry(), node);
}

// Only the three record lists are applied in this group; other keys are passed over.
bool SetStdOneKey(StdApplier& a, int32_t node) {
  model::OneKeyData& o = a.set.Header.OneKey;
  const ApplyKeys& k = Keys();
  const uint32_t key = a.tree.Node(node).Key;
  if (key == k.QCall) {
    return ApplyRecord(a, node, kStdQuickCalls, o.Q_Call, &SetStdQCall);
  }
  if (key == k.SContent) {
    return ApplyRecord(a, node, kStdStatusMessages, o.S_Content, &SetStdSContent);
  }
  if (key == k.OneKeys) {
    return ApplyRecord(a, node, kStdOneKeys, o.OneKeys, &SetStdOneKeysEntry);
  }
  return true;
}

bool SetStdAPRS(StdApplier& a, int32_t node) {
  return a.SetFields(&a.set.APRS, vocab::Aprs(), node);
}

bool SetStdToneTip(StdApplier& a, model::ToneTipEntry& entry, int32_t node) {
  return a.SetFields(&entry, vocab::ToneTip(), node);
}

// The band travels as text and is turned back into a code here. This node cannot end the walk,
// since the result is true whatever the text.
bool ApplyStdBand(StdApplier& a, int32_t node) {
  a.set.Header.Band = model::GetBandCode(AnsiText(a.tree.Value(node)));
  return true;
}

bool ApplyStdToneTips(StdApplier& a, int32_t node) {
  model::ToneTipData& tips = a.set.ToneTip;
  const ApplyKeys& k = Keys();
  return a.EachChild(node, [&](int32_t c) {
    int32_t n = 0;
    // Read ahead of the key test, so a child without a readable number fails even under a key that
    // is not used here.
    if (!a.ReadIndex(c, n)) return false;
    const uint32_t key = a.tree.Node(c).Key;
    std::array<model::ToneTipEntry, 5>* group = key == k.S   ? &tips.S
                                                : key == k.E ? &tips.E
                                                : key == k.O ? &tips.O
                                                             : nullptr;
    if (group == nullptr) return true;
    // An index out of range is an error here, while ApplyRecord passes over such a node. Each
    // group has five entries, so kStdToneTipLast must not exceed 4.
    if (n < 0 || n > kStdToneTipLast) return a.Fail(c, StdError::BadIndex);
    model::ToneTipEntry& entry = (*group)[static_cast<size_t>(n)];
    return a.EachChild(c, [&](int32_t f) { return SetStdToneTip(a, entry, f); });
  });
}

bool ApplyStdGpsText(StdApplier& a, int32_t node) {
  ReadStdText(a.tree.Value(node), a.set.GpsExampleText, sizeof a.set.GpsExampleText);
  return true;
}

// Each child's key is its index and its value the number. Indexes missing from the tree leave
// their entries as they were.
bool ApplyStdIndexedValues(StdApplier& a, int32_t node, double* values, int32_t count) {
  return a.EachChild(node, [&](int32_t c) {
    int32_t k = 0;
    if (!a.ReadKeyIndex(c, count - 1, k)) return false;
    return a.Store(c, &values[k], StdForm::Double, StdStore::F64);
  });
}

// ---- List groups ----

bool ApplyStdListGroup(StdApplier& a, int32_t node, const StdListGroup& list,
                       StdRecordSetter setter) {
  char* records = static_cast<char*>(list.records(a.set));
  // A list without a record key is a bare array of doubles, not an array of records.
  if (list.recordKey == nullptr)
    return ApplyStdIndexedValues(a, node, reinterpret_cast<double*>(records), list.count);
  // Clears the in-use word of all records first, so a record the tree leaves out does not stay in
  // use from earlier data. The other bytes are kept. memcpy writes the word because the records
  // are reached as untyped bytes.
  if (list.reset) {
    const int16_t notInUse = 0;
    for (int32_t i = 0; i < list.count; ++i)
      std::memcpy(records + static_cast<size_t>(i) * list.stride + list.validOffset, &notInUse,
                  sizeof notInUse);
  }
  const uint32_t recordKey = StdKeyId(list.recordKey);
  return a.EachChild(node, [&](int32_t c) {
    if (a.tree.Node(c).Key != recordKey) return true;
    return a.EachRecordChild(c, 0, list.count - 1, [&](int32_t n, int32_t f) {
      void* record = records + static_cast<size_t>(n) * list.stride;
      // A setter passed by the caller takes precedence; otherwise the list's own vocabulary
      // handles the field.
      return setter != nullptr ? setter(a, record, f) : a.SetFields(record, *list.fields, f);
    });
  });
}

// ---- Dispatch ----

namespace {

// Gives a setter for one child the shape of a node action. Since the setter is a template
// argument, nothing has to be stored and the result is a plain function pointer fit for the table.
template <bool (*Setter)(StdApplier&, int32_t)>
bool EachChildTo(StdApplier& a, int32_t node) {
  return a.EachChild(node, [&a](int32_t c) { return Setter(a, c); });
}

// An action is given just the node, so the list is found by the node's key.
bool ApplyListGroupNode(StdApplier& a, int32_t node) {
  const StdListGroup* list = FindStdListGroup(a.tree.Node(node).Key);
  return list == nullptr || ApplyStdListGroup(a, node, *list);
}

bool ApplyAutoRepFreqNode(StdApplier& a, int32_t node) {
  return ApplyStdIndexedValues(a, node, a.set.AutoRepFreq.data(),
                               static_cast<int32_t>(a.set.AutoRepFreq.size()));
}

// The one table in use, which starts as a copy of the edition's own. Changing it must not overlap
// with an apply on another thread.
std::vector<StdDispatchEntry>& LiveTable() {
  static std::vector<StdDispatchEntry> table = EditionAStdDispatchTable();
  return table;
}

}  // namespace

// A null action marks a key as known but not applied, as for "Model" and "Version". The order of
// entries does not set the order of applying, which follows the tree.
std::vector<StdDispatchEntry> EditionAStdDispatchTable() {
  return {
      {"Model", nullptr},
      {"Band", &ApplyStdBand},
      {"Version", nullptr},
      {"5Tone", &EachChildTo<SetStd5Tone>},
      {"DTMF", &EachChildTo<SetStdDTMF>},
      {"2Tone", &EachChildTo<SetStd2Tone>},
      {"Option", &EachChildTo<SetStdOption>},
      {"Alert", &EachChildTo<SetStdAlert>},
      {"OneKey", &EachChildTo<SetStdOneKey>},
      {"Channel", &ApplyListGroupNode},
      {"Person", &ApplyListGroupNode},
      {"Zones", &ApplyListGroupNode},
      {"Scans", &ApplyListGroupNode},
      {"CBs", &ApplyListGroupNode},
      {"Contacts", &ApplyListGroupNode},
      {"RX_Contacts", &ApplyListGroupNode},
      {"PreSMSs", &ApplyListGroupNode},
      {"FMDadas", &ApplyListGroupNode},
      {"GCall_List", &ApplyListGroupNode},
      {"EMG_Codes", &ApplyListGroupNode},
      {"AutoRepFreqs", &ApplyListGroupNode},
      {"Tone2_Decodes", &ApplyListGroupNode},
      {"Opt_ToneTip", &ApplyStdToneTips},
      {"GpsExampleText", &ApplyStdGpsText},
      {"APRS", &EachChildTo<SetStdAPRS>},
      {"AutoRepFreq", &ApplyAutoRepFreqNode},
  };
}

const std::vector<StdDispatchEntry>& StdDispatchTable() { return LiveTable(); }

// Swaps the action of an existing key; a key not in the table gives false and is not added. The
// change lasts until it is set again or RestoreStdDispatchTable is called.
bool SetStdDispatchAction(std::string_view key, StdNodeAction action) {
  for (StdDispatchEntry& e : LiveTable()) {
    if (key == e.key) {
      e.action = action;
      return true;
    }
  }
  return false;
}

void RestoreStdDispatchTable() { LiveTable() = EditionAStdDispatchTable(); }

// A null action and an unknown key both succeed, so groups this model has no use for do not stop
// the walk.
bool DispatchStandardNode(StdApplier& a, int32_t node) {
  const std::string_view key = a.tree.Key(node);
  for (const StdDispatchEntry& e : LiveTable()) {
    if (key == e.key) return e.action == nullptr || e.action(a, node);
  }
  return true;
}

StdApplyResult ApplyStandardTree(const StdTree& tree, model::DataSet& set, StdValues values) {
  StdApplier a(tree, set, values);
  // An incomplete tree is refused before the set is touched.
  if (tree.Failed()) {
    a.Fail(-1, StdError::TreeIncomplete);
    return a.Result();
  }
  // Starts at node 0 and follows the siblings; for an empty tree the start is -1 and the loop does
  // not run. The first failure ends it, and what earlier nodes wrote stays in the set, so look at
  // the result before using the data.
  for (int32_t i = tree.Count() > 0 ? 0 : -1; i >= 0; i = tree.Node(i).Next)
    if (!DispatchStandardNode(a, i)) break;
  return a.Result();
}

// Applies only when the target is this edition's own model; for another name it returns a default
// result and writes nothing.
StdApplyResult DataFromStandard(const QString& targetModel, StdValues values) {
  if (targetModel != model::Edition().productWord) return {};
  return ApplyStandardTree(TheStdTree(), model::FileImage(), values);
}

}  // namespace sistermodels
