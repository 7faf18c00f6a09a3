#include "lists/import/import_conflicts.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "lists/csv/csv_cells.h"
#include "lists/files/given_rows.h"
#include "lists/import/import_message.h"
#include "lists/kinds/csv_fields.h"
#include "lists/kinds/kind_row.h"
#include "model/list_options.h"
#include "platform/codec.h"
#include "platform/notifier.h"

namespace lists {

namespace {

// The columns of a kind that the checks watch (DuplicateRole).
struct CheckedColumn {
  int16_t columnId;
  DuplicateRole role;
};

// A radio ID with the call type it is told apart by (0 where there is none).
int64_t IdKey(int64_t id, int16_t callType) {
  return static_cast<int64_t>(static_cast<uint64_t>(id) << 16 | static_cast<uint16_t>(callType));
}

std::string_view View(QByteArrayView bytes) {
  return {bytes.data(), static_cast<size_t>(bytes.size())};
}

struct NameHash {
  using is_transparent = void;
  size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

// Where a search for a unique variant stands: the text the next variant is
// made from, its counter and the number of characters the counter takes.
struct UniqueSearch {
  QByteArray from;
  int64_t counter = 1;
  qsizetype digits = 1;
};

// The sequence of variants a counter of `digits` characters after `base`
// makes: the names of one family ("CH1" ... "CH5000") share it.
std::string SequenceKey(QByteArrayView base, qsizetype digits) {
  return std::to_string(digits) + ':' + std::string(View(base));
}

// A text as a record of a name width stores it: cut to the width at a whole
// character, trailing blanks stripped.
QByteArrayView StoredNameOf(QByteArrayView text, int16_t width) {
  return RTrimCell(text.first(platform::AnsiFitLength(text.data(), text.size(), width)));
}

// The records in use of one kind's staging list by name and by radio ID, each
// key with its records in ascending order, so that the first of them is the
// record a search from the list's start finds. Rebuilt when a staging list
// was cleared, and told of every row the reader stores.
//
// Beside the records it holds the names a unique variant must not take
// either (reserved): every name the run's files of the kind give, rows not
// read yet included, the names of the live list's records (which the records
// the commit keeps, the lists the run keeps and the settings follow by name),
// and every variant given since the rebuild. They are gathered on the first
// search for a variant.
//
// It also keeps, for each sequence of variants, where the searches along it
// stand, so that the next duplicate whose search comes to that sequence goes
// on from there instead of trying again every variant taken since: a file of
// thousands of rows of one name, or of one family of names, is renamed in
// time linear in its rows. The variants passed over are taken, and stay so
// while no record leaves the index; a record that leaves it (a row given
// again, the list cleared) may free one, so every search then starts again
// from its name.
class StagedIndex {
 public:
  void Sync(const CsvKindRow& row, int kind, uint64_t clears) {
    if (built_ && kind_ == kind && clears_ == clears) return;
    kind_ = kind;
    clears_ = clears;
    built_ = true;
    keys_ = row.ops.StagedKeys;
    byName_.clear();
    byId_.clear();
    const int32_t count = row.capacity;
    names_.assign(static_cast<size_t>(count), std::string());
    ids_.assign(static_cast<size_t>(count), 0);
    indexed_.assign(static_cast<size_t>(count), 0);
    searches_.clear();
    reserved_.clear();
    reservedBuilt_ = false;
    for (int32_t i = 0; i < count; ++i) Add(i);
  }

  // A record was written: its old keys go, its new ones come.
  void Refresh(int kind, int32_t index, uint64_t clears) {
    if (!built_ || kind_ != kind || clears_ != clears) return;
    if (index < 0 || static_cast<size_t>(index) >= indexed_.size()) return;
    Remove(index);
    Add(index);
  }

  int32_t FirstByName(std::string_view name) const {
    const auto it = byName_.find(name);
    return it == byName_.end() ? -1 : it->second.first;
  }
  int32_t FirstById(int64_t key) const {
    const auto it = byId_.find(key);
    return it == byId_.end() ? -1 : it->second.first;
  }

  // Where the searches along a sequence stand (SequenceKey); nullptr for a
  // sequence no search has come to.
  const UniqueSearch* SearchOf(const std::string& sequence) const {
    const auto it = searches_.find(sequence);
    return it != searches_.end() ? &it->second : nullptr;
  }
  void KeepSearch(std::string sequence, UniqueSearch search) {
    searches_.insert_or_assign(std::move(sequence), std::move(search));
  }

  // The reserved names, gathered once after each rebuild.
  bool ReservedBuilt() const { return reservedBuilt_; }
  void ReservedDone() { reservedBuilt_ = true; }
  void Reserve(QByteArrayView name) { reserved_.emplace(View(name)); }
  bool Reserved(QByteArrayView name) const { return reserved_.find(View(name)) != reserved_.end(); }

 private:
  // The records of one key in ascending order: the first apart, so that a
  // key of one record, the usual case, takes no allocation of its own.
  struct Records {
    int32_t first = -1;
    std::vector<int32_t> more;
  };
  static void Insert(Records& records, int32_t index) {
    if (records.first < 0) {
      records.first = index;
      return;
    }
    if (index < records.first) std::swap(index, records.first);
    std::vector<int32_t>& more = records.more;
    more.insert(std::lower_bound(more.begin(), more.end(), index), index);
  }
  template <typename Map, typename Key>
  static void Erase(Map& map, const Key& key, int32_t index) {
    const auto it = map.find(key);
    if (it == map.end()) return;
    Records& records = it->second;
    std::vector<int32_t>& more = records.more;
    if (records.first == index) {
      if (more.empty()) {
        map.erase(it);
        return;
      }
      records.first = more.front();
      more.erase(more.begin());
      return;
    }
    const auto at = std::lower_bound(more.begin(), more.end(), index);
    if (at != more.end() && *at == index) more.erase(at);
  }

  void Add(int32_t index) {
    const RecordKeys keys = keys_(index + 1);
    if (!keys.inUse) return;
    const auto i = static_cast<size_t>(index);
    names_[i].assign(View(RTrimCell(keys.name)));
    ids_[i] = IdKey(keys.id, keys.callType);
    indexed_[i] = 1;
    Insert(byName_[names_[i]], index);
    Insert(byId_[ids_[i]], index);
  }

  void Remove(int32_t index) {
    const auto i = static_cast<size_t>(index);
    if (!indexed_[i]) return;
    indexed_[i] = 0;
    searches_.clear();
    Erase(byName_, names_[i], index);
    Erase(byId_, ids_[i], index);
  }

  int kind_ = -1;
  uint64_t clears_ = 0;
  bool built_ = false;
  RecordKeys (*keys_)(int32_t row) = nullptr;
  std::vector<std::string> names_;  // the keys each record is indexed under
  std::vector<int64_t> ids_;
  std::vector<uint8_t> indexed_;
  std::unordered_map<std::string, Records, NameHash, std::equal_to<>> byName_;
  std::unordered_map<int64_t, Records> byId_;
  std::unordered_map<std::string, UniqueSearch> searches_;
  std::unordered_set<std::string, NameHash, std::equal_to<>> reserved_;
  bool reservedBuilt_ = false;
};

// The column of a kind that gives the call type a radio ID is checked with,
// and how the kind reads its cell; none for a kind without one.
struct CallTypeColumn {
  int16_t id = -1;
  decltype(CsvKindOps::CallTypeOfCell) ofCell = nullptr;
};

// The call type of the row being read: the cell of its call-type column as
// the kind reads it, 0 when it has none.
int16_t RowCallType(const CsvReadState& st, const CallTypeColumn& column) {
  if (!column.ofCell) return 0;
  const int count = std::min(st.cells.Count(), static_cast<int>(st.columnMap.size()));
  int16_t callType = 0;
  for (int i = 0; i < count; ++i)
    if (st.columnMap[static_cast<size_t>(i)].columnId == column.id)
      callType = column.ofCell(st.cells.Cell(i));
  return callType;
}

std::function<void(const QStringList&)>& ReportHook() {
  static std::function<void(const QStringList&)> hook;
  return hook;
}

}  // namespace

class ImportConflicts::Indexes {
 public:
  // Each kind's columns the checks watch, and the one giving the call type.
  explicit Indexes(const CsvListKindTable& kinds)
      : kinds_(kinds),
        indexes_(static_cast<size_t>(kinds.Count())),
        checked_(indexes_.size()),
        callTypeColumn_(indexes_.size()) {
    for (int k = 0; k < kinds.Count(); ++k) {
      const CsvKindRow& row = *kinds.Row(k);
      // The DMR ID list takes no part in the checks.
      if (row.dmrIdList) continue;
      for (const CsvColumn& column : row.ops.columns) {
        if (column.duplicates == DuplicateRole::CallType)
          callTypeColumn_[static_cast<size_t>(k)] = {column.id, row.ops.CallTypeOfCell};
        else if (column.duplicates != DuplicateRole::None)
          checked_[static_cast<size_t>(k)].push_back({column.id, column.duplicates});
      }
    }
  }

  // The index of a kind with names, brought up to date; nullptr for other kinds.
  StagedIndex* Synced(int kind, uint64_t clears) {
    const CsvKindRow* row = kinds_.Row(kind);
    if (!row || !row->ops.StagedKeys || row->capacity <= 0) return nullptr;
    StagedIndex& index = indexes_[static_cast<size_t>(kind)];
    index.Sync(*row, kind, clears);
    return &index;
  }
  // The same, with the names a unique variant must not take gathered: every
  // name the reading's files of the kind give, and the live records' names.
  StagedIndex* ForVariants(int kind, const ListReading& reading) {
    StagedIndex* index = Synced(kind, reading.StagingClears());
    if (!index || index->ReservedBuilt()) return index;
    index->ReservedDone();
    const CsvKindRow& row = *kinds_.Row(kind);
    const auto reserve = [index, &row](QByteArrayView cell) {
      index->Reserve(StoredNameOf(TrimCell(cell), row.nameWidth));
    };
    for (const GivenFile& file : reading.GivenFiles()) {
      if (file.kind != kind) continue;
      for (const CheckedColumn& c : checked_[static_cast<size_t>(kind)])
        if (c.role == DuplicateRole::Name || c.role == DuplicateRole::NameUnlessSameName)
          ForEachGivenCell(file, row.capacity, c.columnId, reserve);
    }
    for (int32_t r = 1; row.LiveKeys && r <= row.capacity; ++r)
      if (const RecordKeys keys = row.LiveKeys(r); keys.inUse) index->Reserve(RTrimCell(keys.name));
    return index;
  }
  void RowStored(int kind, int32_t row, uint64_t clears) {
    if (kind >= 0 && static_cast<size_t>(kind) < indexes_.size())
      indexes_[static_cast<size_t>(kind)].Refresh(kind, row - 1, clears);
  }
  // What the checks watch a column of a kind for; None for a column not watched.
  DuplicateRole Role(int kind, int16_t columnId) const {
    if (kind < 0 || static_cast<size_t>(kind) >= checked_.size()) return DuplicateRole::None;
    for (const CheckedColumn& c : checked_[static_cast<size_t>(kind)])
      if (c.columnId == columnId) return c.role;
    return DuplicateRole::None;
  }
  CallTypeColumn CallTypeOf(int kind) const {
    return kind >= 0 && static_cast<size_t>(kind) < callTypeColumn_.size()
               ? callTypeColumn_[static_cast<size_t>(kind)]
               : CallTypeColumn{};
  }

 private:
  const CsvListKindTable& kinds_;
  std::vector<StagedIndex> indexes_;
  std::vector<std::vector<CheckedColumn>> checked_;
  std::vector<CallTypeColumn> callTypeColumn_;
};

ImportConflicts::ImportConflicts(const ListReading& reading)
    : reading_(reading), indexes_(std::make_unique<Indexes>(reading.Kinds())) {}

ImportConflicts::~ImportConflicts() = default;

ImportConflictKind ImportConflicts::Check(int kind, int32_t row, int16_t columnId,
                                          QByteArrayView cell, int16_t callType) {
  int32_t earlier = -1;
  return Check(kind, row, columnId, cell, callType, earlier);
}

ImportConflictKind ImportConflicts::Check(int kind, int32_t row, int16_t columnId,
                                          QByteArrayView cell, int16_t callType, int32_t& earlier) {
  earlier = -1;
  const DuplicateRole role = indexes_->Role(kind, columnId);
  if (role == DuplicateRole::None ||
      (role == DuplicateRole::NameUnlessSameName && model::SameNameMode()))
    return kNoConflict;
  StagedIndex* index = indexes_->Synced(kind, reading_.StagingClears());
  if (!index) return kNoConflict;
  const QByteArrayView text = TrimCell(cell);
  const bool radioId = role == DuplicateRole::RadioId || role == DuplicateRole::RadioIdOfCallType;
  if (radioId) {
    const WholeCell id = ReadInt32Cell(text);
    if (!id.numeric || !id.fits) return kNoConflict;
    earlier = index->FirstById(
        IdKey(id.value, role == DuplicateRole::RadioIdOfCallType ? callType : int16_t{0}));
  } else {
    earlier = index->FirstByName(View(StoredName(kind, text)));
  }
  if (earlier < 0) return kNoConflict;
  const ImportConflictKind result = radioId ? kDuplicateRadioId : kDuplicateName;
  AddLine(ConflictLine(reading_.Kinds(), result, kind, row, earlier, CellText(text)));
  return result;
}

void ImportConflicts::AddLine(const QString& text) {
  QStringList& lines = state.ImportConflictList;
  if (lines.size() < kMaxConflictLines) lines.append(text);
}

QByteArray ImportConflicts::MakeUniqueName(int kind, QByteArrayView name) {
  const qsizetype width = NameWidth(kind);
  // The variant is made from the name as its record stores it (cut to the
  // width at a whole character) and is itself a name the record stores
  // unchanged: within the width, without blanks at either end. So the name
  // found free is the name stored, and every variant is unique as stored.
  StagedIndex* index = indexes_->ForVariants(kind, reading_);
  UniqueSearch search{StoredName(kind, TrimCell(name)).toByteArray()};
  for (;;) {
    QByteArray s = RTrimCell(search.from).toByteArray();
    const qsizetype digits = search.digits;
    // The counter takes the place of the last `digits` characters when they
    // are a number, else it is appended.
    const char* filler = digits == 1 ? "1" : "0";
    if (platform::AnsiCharCount(s) < digits) s += filler;
    if (!CellNumber(QByteArrayView(s).sliced(platform::AnsiTailStart(s, digits)))) s += filler;
    // Too wide: the first characters go, both bytes of a double-byte one,
    // and the blanks they leave in front, which the cell's trim would drop.
    while (s.size() > width && !s.isEmpty()) {
      s.remove(0, platform::AnsiTailStart(s, platform::AnsiCharCount(s) - 1));
      while (s.startsWith(' ')) s.remove(0, 1);
    }
    s.truncate(platform::AnsiTailStart(s, digits));
    // An earlier search went further along this sequence: every variant it
    // passed is taken.
    std::string sequence = SequenceKey(s, digits);
    if (const UniqueSearch* ahead = index ? index->SearchOf(sequence) : nullptr;
        ahead && ahead->counter > search.counter) {
      search = *ahead;
      continue;
    }
    const QByteArray variant = s + QByteArray::number(static_cast<qlonglong>(search.counter));
    const bool free = !NameExists(kind, variant) && !(index && index->Reserved(variant));
    UniqueSearch next{variant, search.counter + 1, digits};
    if (QByteArray::number(static_cast<qlonglong>(next.counter)).size() > digits) ++next.digits;
    // The sequence goes on from the next variant: the one given now is
    // reserved, and one taken stays taken.
    if (index && (free || next.digits != digits)) index->KeepSearch(std::move(sequence), next);
    if (free) {
      if (index) index->Reserve(variant);
      return variant;
    }
    search = std::move(next);
  }
}

bool ImportConflicts::NameExists(int kind, QByteArrayView name) {
  StagedIndex* index = indexes_->Synced(kind, reading_.StagingClears());
  return index && index->FirstByName(View(RTrimCell(name))) >= 0;
}

QByteArrayView ImportConflicts::StoredName(int kind, QByteArrayView text) const {
  return StoredNameOf(text, NameWidth(kind));
}

int16_t ImportConflicts::NameWidth(int kind) const {
  const CsvKindRow* row = reading_.Kinds().Row(kind);
  return row ? row->nameWidth : int16_t{0};
}

CellCheck ImportConflicts::CheckCell(const CsvReadState& file, int kind, int32_t row,
                                     int16_t columnId, QByteArrayView cell,
                                     QByteArray& replacement) {
  const int16_t callType = indexes_->Role(kind, columnId) == DuplicateRole::RadioIdOfCallType
                               ? RowCallType(file, indexes_->CallTypeOf(kind))
                               : int16_t{0};
  int32_t earlier = -1;
  const ImportConflictKind found = Check(kind, row, columnId, cell, callType, earlier);
  if (found == kDuplicateRadioId) {
    platform::MsgBox(ConflictPrompt(kDuplicateRadioId), platform::Buttons::Ok,
                     platform::Icon::Warning);
    state.ConflictStopFlag = true;
    return CellCheck::Refuse;
  }
  if (found != kDuplicateName) return CellCheck::Keep;
  if (!state.DuplicateNameAsked) {
    state.DuplicateNameAsked = true;
    const QString question = DuplicateNameQuestion(CellText(StoredName(kind, TrimCell(cell))),
                                                   file.path, earlier + 1, row);
    if (platform::MsgBox(question, platform::Buttons::YesNo, platform::Icon::Question) !=
        platform::Answer::Yes)
      return CellCheck::Refuse;
    state.ImportConflictMode =
        platform::MsgBox(ConflictPrompt(kRenameOrKeep), platform::Buttons::YesNo,
                         platform::Icon::Question) == platform::Answer::Yes
            ? 1
            : 2;
  }
  if (state.ImportConflictMode != 1) return CellCheck::Keep;
  replacement = MakeUniqueName(kind, TrimCell(cell));
  return CellCheck::Replace;
}

void ImportConflicts::RowStored(int kind, int32_t row) {
  indexes_->RowStored(kind, row, reading_.StagingClears());
}

void ImportConflicts::OfferReport() const {
  if (!state.ConflictStopFlag && !state.DuplicateNameAsked) return;
  if (platform::MsgBox(ConflictReportQuestion(), platform::Buttons::YesNo,
                       platform::Icon::Question) == platform::Answer::Yes &&
      ReportHook())
    ReportHook()(state.ImportConflictList);
}

void SetConflictReportHook(std::function<void(const QStringList&)> hook) {
  ReportHook() = std::move(hook);
}

}  // namespace lists
