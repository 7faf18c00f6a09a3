#include "fuzz/seeds/bound_seeds.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>

#include "fuzz/files/file_layouts.h"
#include "fuzz/files/import_keys.h"
#include "fuzz/files/radio_limits.h"

namespace fuzz::bounds {

namespace {

using layouts::Ask;
using layouts::Form;
using layouts::Role;

// Which end of its range each value of a file takes.
enum class Bound : uint8_t {
  kFirst,       // every value its first valid one, every list one entry at its first index
  kLast,        // every value its last valid one, lists with their first and last index,
                // records with as many members as they take
  kMixed,       // values alternating between first and last, from the first
  kMixedOther,  // the same, from the last
  kPast,        // every value that is no record's key one past what the radio holds
  kPastKeys,    // every key value one past what the radio holds
  kFull,        // every list filled to its capacity, values at their first
};

struct BoundName {
  Bound bound;
  const char* name;
};
constexpr BoundName kBoundNames[] = {
    {Bound::kFirst, "first"}, {Bound::kLast, "last"},
    {Bound::kMixed, "mixed"}, {Bound::kMixedOther, "mixed_other"},
    {Bound::kPast, "past"},   {Bound::kPastKeys, "past_keys"},
    {Bound::kFull, "full"},
};

// What a file is refused for: a list's one entry with an index one past the
// list's last, a record's one member more than it takes, or a field of a
// record one past what its form holds (an I2 whose high byte is 128, a
// number of four bytes beyond 2^31 - 1).
struct Refusal {
  Role role;
  std::string record;
  std::string key;    // the field's
  bool tree = false;  // a field one past the tree's conversion of its key
  bool operator<(const Refusal& o) const {
    return std::tie(role, record, key, tree) < std::tie(o.role, o.record, o.key, o.tree);
  }
};

// Whether a reader refuses a value one past the form's range.
bool FormRefuses(const Ask& a) {
  return a.form == Form::I2 || a.form == Form::S4 ||
         ((a.form == Form::L || a.form == Form::D) && a.width >= 4);
}

// The radio's limit of a number field, when the table has one.
const limits::Limit* NumberLimit(const Ask& a) {
  const std::string_view field = limits::FieldOfKey(a.key);
  for (const limits::Limit& l : limits::Limits())
    if (l.part == a.part && !l.digits && l.Key() == field && std::string_view(l.field) == field)
      return &l;
  return nullptr;
}

// The radio's limit of a code: the characters it takes.
const limits::Limit* CodeLimit(const Ask& a) {
  const std::string_view field = limits::FieldOfKey(a.key);
  for (const limits::Limit& l : limits::Limits())
    if (l.part == a.part && l.digits && l.Key() == field) return &l;
  return nullptr;
}

// The range of whole numbers the tree's conversion of the value's key reads
// (a byte, a 16-bit or a 32-bit integer); none for a real, a text or a value
// the tree does not carry.
std::optional<std::pair<int64_t, int64_t>> TreeRange(const Ask& a) {
  const importkeys::Key* k = importkeys::FindKey(a.record, a.key);
  if (!k) return std::nullopt;
  switch (k->read) {
    case importkeys::Read::Byte:
      return std::pair<int64_t, int64_t>{0, 255};
    case importkeys::Read::Integer:
      return std::pair<int64_t, int64_t>{-32768, 32767};
    case importkeys::Read::Long:
      return std::pair<int64_t, int64_t>{INT32_MIN, INT32_MAX};
    default:
      return std::nullopt;
  }
}

// Lists filled to capacity whose whole would make a file of a megabyte or
// more: filled as far as a kept input may be long.
int64_t FullCount(std::string_view record, int64_t capacity) {
  if (record == "RX_Contacts") return 20000;
  if (record == "MyFriend") return 2;
  if (record == "Recordings") return std::min<int64_t>(capacity, 19000);
  return capacity;
}

class BoundChooser : public layouts::Chooser {
 public:
  // `tree`: the file is imported through the tree, whose conversions refuse
  // a value beyond their range: such values count as one past.
  BoundChooser(Bound bound, const char* model, bool tree,
               std::optional<Refusal> refusal = std::nullopt)
      : bound_(bound), model_(model), tree_(tree), refusal_(std::move(refusal)) {}

  // Texts other than codes as their first character and blanks up to their
  // width, without a 0 byte: the readers that clean a text take the blanks off.
  void EndTextsWithBlanks() { blanks_ = true; }

  // Fills the list `record` to its capacity (as far as a kept input may be
  // long), its members too, and every other list with one record.
  void FillToCapacity(std::string record) { fullList_ = std::move(record); }

  // The lists and records a file of the version could refuse, as the walk
  // asked for their indexes and members.
  const std::set<Refusal>& Refusable() const { return refusable_; }

  int64_t Number(const Ask& a) override {
    switch (a.role) {
      case Role::kEntries: {
        entry_[std::string(a.record)] = 0;
        // A legacy file's count table: a count beyond the list refuses it.
        if (a.form == Form::S4) {
          refusable_.insert({Role::kEntries, std::string(a.record), {}, false});
          if (Refused(a)) return a.high + 1;
        }
        if (refusal_ && refusal_->role != Role::kField && refusal_->record == a.record) return 1;
        if (!fullList_.empty())
          return a.record == fullList_ ? FullCount(a.record, a.high) : std::min<int64_t>(1, a.high);
        if (bound_ == Bound::kFull) return FullCount(a.record, a.high);
        if (bound_ == Bound::kFirst) return std::min<int64_t>(1, a.high);
        return std::min<int64_t>(2, a.high);
      }
      case Role::kIndex: {
        refusable_.insert({Role::kIndex, std::string(a.record), {}, false});
        const int64_t k = entry_[std::string(a.record)]++;
        if (Refused(a)) return OnePast(a);
        if (bound_ == Bound::kFull || a.record == fullList_) return a.low + k;
        return k == 0 ? a.low : a.high;
      }
      case Role::kMembers:
        refusable_.insert({Role::kMembers, std::string(a.record), {}, false});
        if (Refused(a)) return OnePast(a);
        if (a.record == fullList_) return a.high;
        return bound_ == Bound::kFirst || bound_ == Bound::kFull ? a.low : a.high;
      case Role::kField:
        break;
    }
    const std::optional<std::pair<int64_t, int64_t>> tree = tree_ ? TreeRange(a) : std::nullopt;
    const bool fieldRefused = refusal_ && refusal_->role == Role::kField &&
                              refusal_->record == a.record && refusal_->key == a.key;
    if (tree && tree->second < a.high) {
      refusable_.insert({Role::kField, std::string(a.record), std::string(a.key), true});
      if (fieldRefused && refusal_->tree) return tree->second + 1;
    }
    if (FormRefuses(a)) {
      refusable_.insert({Role::kField, std::string(a.record), std::string(a.key), false});
      if (fieldRefused && !refusal_->tree) return a.high + 1;
    }
    if (a.key == "Band") return 0;
    // A record's in-use word: in use, or one past (a legacy file's word
    // above 1, which its reader brings to 1).
    if (a.key == "Valid") return bound_ == Bound::kPast ? 2 : 1;
    if (a.key == "ContactsPacked") {
      switch (bound_) {
        case Bound::kFirst:
        case Bound::kMixedOther:
          return 0;
        case Bound::kPast:
          return 2;
        default:
          return 1;
      }
    }
    int64_t low = tree ? std::max(a.low, tree->first) : a.low;
    int64_t high = tree ? std::min(a.high, tree->second) : a.high;
    std::optional<int64_t> past;
    const limits::Limit* limit = NumberLimit(a);
    if (limit) {
      const double scale = std::pow(10.0, a.decimals);
      const auto limitLow = static_cast<int64_t>(std::llround(limit->low * scale));
      const auto limitHigh = static_cast<int64_t>(std::llround(limit->high * scale));
      if (limitHigh < high)
        past = limitHigh + 1;
      else if (limitLow > low)
        past = limitLow - 1;
      low = std::max(low, limitLow);
      high = std::min(high, limitHigh);
    }
    const bool key = limit && limit->leavesUse;
    switch (bound_) {
      case Bound::kFirst:
      case Bound::kFull:
        return low;
      case Bound::kLast:
        return high;
      case Bound::kMixed:
      case Bound::kMixedOther:
        return FirstSide() ? low : high;
      case Bound::kPast:
        return past && !key ? *past : high;
      case Bound::kPastKeys:
        return past && key ? *past : high;
    }
    return low;
  }

  std::string Text(const Ask& a) override {
    if (a.key == "Model") return model_;
    if (a.key == "RadioVersion") return "V102";
    const auto width = static_cast<size_t>(a.high);
    const limits::Limit* code = CodeLimit(a);
    const std::string_view chars =
        code ? std::string_view(code->digits) : "ABCDEFGHJKLMNPRSTUVWXYZ";
    std::string full;
    for (size_t i = 0; i < width; ++i) full += chars[(i * 7 + 3) % chars.size()];
    if (blanks_ && !code && width > 0) return full.substr(0, 1) + std::string(width - 1, ' ');
    const bool key = code && code->leavesUse;
    // Texts of the packed contacts hold what the stream gives, cut by the reader.
    const bool packed = a.part == model::kPartContacts || a.part == model::kPartDmrIds;
    const auto past = [&]() -> std::string {
      if (code) return full.empty() ? full : full.substr(0, width - 1) + 'G';
      if (packed) return full + "Q";
      // A lead byte whose trail byte the field has no room for.
      return full.empty() ? full : full.substr(0, width - 1) + '\xB0';
    };
    switch (bound_) {
      case Bound::kFirst:
      case Bound::kFull:
        return {};
      case Bound::kLast:
        return full;
      case Bound::kMixed:
      case Bound::kMixedOther:
        return FirstSide() ? std::string() : full;
      case Bound::kPast:
        return key ? full : past();
      case Bound::kPastKeys:
        return key ? past() : full;
    }
    return {};
  }

 private:
  bool Refused(const Ask& a) const {
    return refusal_ && refusal_->role == a.role && refusal_->record == a.record;
  }
  // One past an index's or a count's range, within what its bytes hold.
  static int64_t OnePast(const Ask& a) {
    const int64_t most = (int64_t{1} << (8 * std::min(a.width, 4))) - 1;
    return a.high < most ? a.high + 1 : a.low - 1;
  }
  // Whether this value takes its first (else its last) in a mixed file.
  bool FirstSide() { return (count_++ % 2 == 0) == (bound_ == Bound::kMixed); }

  Bound bound_;
  std::string model_;
  bool tree_;
  std::optional<Refusal> refusal_;
  std::map<std::string, int64_t> entry_;
  std::set<Refusal> refusable_;
  int64_t count_ = 0;
  bool blanks_ = false;
  std::string fullList_;
};

// The name of a refusal's seed: "channel_index", "zone_members".
std::string RefusalName(const Refusal& r) {
  std::string name;
  for (const char c : r.record + (r.role == Role::kField ? "_" + r.key : std::string()))
    name += c == '.' ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return name + (r.role == Role::kIndex     ? "_index"
                 : r.role == Role::kMembers ? "_members"
                 : r.role == Role::kEntries ? "_count"
                 : r.tree                   ? "_key"
                                            : "_form");
}

// One form of data file: its corpus name, model word and versions, and its writer.
struct FileForm {
  const char* name;
  const char* model;
  int oldest;
  int newest;
  QByteArray (*write)(int version, layouts::Chooser& chooser);
  bool tree;  // VendraE imports it through the tree
};

QByteArray WriteCorvel(int version, layouts::Chooser& c) {
  return layouts::WriteSisterFile(true, version, c);
}
QByteArray WritePallax(int version, layouts::Chooser& c) {
  return layouts::WriteSisterFile(false, version, c);
}

constexpr FileForm kEditionA{"a", "VendraE", 1231, 1243, &layouts::WriteEditionAFile, false};
constexpr FileForm kBrenlow{"b", "Brenla", 1231, 1244, &layouts::WriteBrenlowFile, false};
constexpr FileForm kCorvel{"corvel", "Corvel", 1231, 1255, &WriteCorvel, true};
constexpr FileForm kPallax{"pallax", "Pallax", 1231, 1238, &WritePallax, true};

// Every version's files with every field at its first and at its last valid
// value (which fields a version holds, and what it gives those it does not,
// differ by version); the newest version's, which holds every field, also
// with values mixed, one past, one past the keys and lists filled, and one
// past for every list that indexes its entries, every record that counts its
// members and every number whose form a reader refuses beyond.
void AddFormSeeds(const FileForm& form, std::vector<std::pair<QString, QByteArray>>& out) {
  const auto name = [&form](int version, const std::string& what) {
    return QStringLiteral("bounds_%1_v%2_%3.rdt")
        .arg(QLatin1String(form.name))
        .arg(version)
        .arg(QString::fromStdString(what));
  };
  for (int version = form.oldest; version <= form.newest; ++version) {
    for (const BoundName& b : kBoundNames) {
      const bool newestOnly = b.bound != Bound::kFirst && b.bound != Bound::kLast;
      if (newestOnly && version != form.newest) continue;
      BoundChooser chooser(b.bound, form.model, form.tree);
      out.emplace_back(name(version, b.name), form.write(version, chooser));
    }
  }
  // The lists and records the newest version indexes and counts, in both
  // forms of its contacts (the first and the last bound write one each).
  std::map<Refusal, Bound> refusable;
  for (const Bound bound : {Bound::kLast, Bound::kFirst}) {
    BoundChooser probe(bound, form.model, form.tree);
    form.write(form.newest, probe);
    for (const Refusal& r : probe.Refusable()) refusable.emplace(r, bound);
  }
  for (const auto& [refusal, bound] : refusable) {
    BoundChooser chooser(bound, form.model, form.tree, refusal);
    out.emplace_back(name(form.newest, "one_past_" + RefusalName(refusal)),
                     form.write(form.newest, chooser));
  }
}

// A Brenlow file of 1235 to 1237 whose three lock switches are at their last
// but the side key's, one past what the others leave it: a lock byte beyond a
// byte, which the reader must refuse.
class LockByteChooser : public BoundChooser {
 public:
  LockByteChooser() : BoundChooser(Bound::kLast, kBrenlow.model, false) {}
  int64_t Number(const Ask& a) override {
    if (a.role == Role::kField && a.key == "SideKey_Lock") return a.high + 1;
    return BoundChooser::Number(a);
  }
};

// Brenlow's own-ID lists one entry past their capacity, values alternating
// between their first and last: index 0 twice, its second entry's values
// standing, then every other index once.
class OwnIdsRepeatedChooser : public BoundChooser {
 public:
  OwnIdsRepeatedChooser() : BoundChooser(Bound::kMixed, kBrenlow.model, false) {}
  int64_t Number(const Ask& a) override {
    if (a.record == "DTMFOwnIds" || a.record == "Tone5OwnIds") {
      if (a.role == Role::kEntries) {
        entry_ = 0;
        return a.high + 1;
      }
      if (a.role == Role::kIndex) return std::max<int64_t>(a.low, a.low + entry_++ - 1);
    }
    return BoundChooser::Number(a);
  }

 private:
  int64_t entry_ = 0;
};

// A Brenlow file whose header is one past what Brenlow takes: the band code
// after the last band, or a radio version after the last.
class HeaderChooser : public BoundChooser {
 public:
  HeaderChooser(int16_t band, const char* radioVersion)
      : BoundChooser(Bound::kLast, kBrenlow.model, false), band_(band), version_(radioVersion) {}
  int64_t Number(const Ask& a) override {
    return a.key == "Band" ? band_ : BoundChooser::Number(a);
  }
  std::string Text(const Ask& a) override {
    return a.key == "RadioVersion" ? version_ : BoundChooser::Text(a);
  }

 private:
  int16_t band_;
  std::string version_;
};

// Brenlow's own files beyond the bounds of AddFormSeeds: the versions just
// before and after Brenlow's and a header one past, which Brenlow refuses;
// the lock switches of the versions that hold them apart, one past; the
// own-ID lists with an index repeated.
void AddBrenlowSeeds(std::vector<std::pair<QString, QByteArray>>& out) {
  const auto name = [](int version, const char* what) {
    return QStringLiteral("bounds_b_v%1_%2.rdt").arg(version).arg(QLatin1String(what));
  };
  for (const int version : {kBrenlow.oldest - 1, kBrenlow.newest + 1}) {
    BoundChooser chooser(Bound::kLast, kBrenlow.model, false);
    out.emplace_back(name(version, "one_past_version"),
                     layouts::WriteBrenlowFile(version, chooser));
  }
  HeaderChooser band(13, "V102");
  out.emplace_back(name(kBrenlow.newest, "one_past_band"),
                   layouts::WriteBrenlowFile(kBrenlow.newest, band));
  HeaderChooser radio(0, "V103");
  out.emplace_back(name(kBrenlow.newest, "one_past_radio_version"),
                   layouts::WriteBrenlowFile(kBrenlow.newest, radio));
  for (int version = 1235; version <= 1237; ++version) {
    LockByteChooser chooser;
    out.emplace_back(name(version, "one_past_lock_byte"),
                     layouts::WriteBrenlowFile(version, chooser));
  }
  OwnIdsRepeatedChooser repeated;
  out.emplace_back(name(kBrenlow.newest, "own_ids_index_repeated"),
                   layouts::WriteBrenlowFile(kBrenlow.newest, repeated));
}

// Edition A's counted legacy files, in the newer and the older forms, at the
// bounds of their fields, and one past each list's count, each record's number
// and each record's members.
void AddLegacySeeds(std::vector<std::pair<QString, QByteArray>>& out) {
  for (const bool older : {false, true}) {
    const QString form = older ? QStringLiteral("legacy_older") : QStringLiteral("legacy");
    for (const BoundName& b : kBoundNames) {
      if (b.bound == Bound::kFull) continue;
      BoundChooser chooser(b.bound, "VendraE", false);
      out.emplace_back(QStringLiteral("bounds_a_%1_%2.dcf").arg(form, QLatin1String(b.name)),
                       layouts::WriteEditionALegacyFile(chooser, older));
    }
    BoundChooser blanks(Bound::kLast, "VendraE", false);
    blanks.EndTextsWithBlanks();
    out.emplace_back(QStringLiteral("bounds_a_%1_last_blanks.dcf").arg(form),
                     layouts::WriteEditionALegacyFile(blanks, older));
    BoundChooser probe(Bound::kLast, "VendraE", false);
    layouts::WriteEditionALegacyFile(probe, older);
    for (const Refusal& refusal : probe.Refusable()) {
      if (refusal.role == Role::kField) continue;
      BoundChooser chooser(Bound::kLast, "VendraE", false, refusal);
      out.emplace_back(QStringLiteral("bounds_a_%1_one_past_%2.dcf")
                           .arg(form, QString::fromStdString(RefusalName(refusal))),
                       layouts::WriteEditionALegacyFile(chooser, older));
    }
  }
}

// Brenlow's own-ID entries of a legacy file in use and not by turns: in use
// (1), not (0), in use with a word above 1 (7), not with a negative one (-1).
class OwnIdsUsedByTurnsChooser : public BoundChooser {
 public:
  OwnIdsUsedByTurnsChooser() : BoundChooser(Bound::kMixed, kBrenlow.model, false) {}
  int64_t Number(const Ask& a) override {
    if ((a.record == "DTMFOwnIds" || a.record == "Tone5OwnIds") && a.key == "Valid") {
      constexpr int64_t kWords[] = {1, 0, 7, -1};
      return kWords[turn_++ % 4];
    }
    return BoundChooser::Number(a);
  }

 private:
  size_t turn_ = 0;
};

// Brenlow's counted legacy files, in the newer and the older forms, at the
// bounds of their fields; of the newer form besides one past each list's
// count, each record's number and each record's members, a header one past
// (band, radio version) or at the first radio version, the own-ID entries
// in use by turns, and the full layout's header alone, which the reader must
// refuse for the records it lacks.
void AddBrenlowLegacySeeds(std::vector<std::pair<QString, QByteArray>>& out) {
  const auto name = [](const QString& form, const std::string& what) {
    return QStringLiteral("bounds_b_%1_%2.dcf").arg(form, QString::fromStdString(what));
  };
  for (const bool older : {false, true}) {
    const QString form = older ? QStringLiteral("legacy_older") : QStringLiteral("legacy");
    for (const BoundName& b : kBoundNames) {
      if (b.bound == Bound::kFull) continue;
      BoundChooser chooser(b.bound, kBrenlow.model, false);
      out.emplace_back(name(form, b.name), layouts::WriteBrenlowLegacyFile(chooser, older));
    }
    BoundChooser blanks(Bound::kLast, kBrenlow.model, false);
    blanks.EndTextsWithBlanks();
    out.emplace_back(name(form, "last_blanks"), layouts::WriteBrenlowLegacyFile(blanks, older));
  }
  const QString form = QStringLiteral("legacy");
  BoundChooser probe(Bound::kLast, kBrenlow.model, false);
  layouts::WriteBrenlowLegacyFile(probe, false);
  for (const Refusal& refusal : probe.Refusable()) {
    if (refusal.role == Role::kField) continue;
    BoundChooser chooser(Bound::kLast, kBrenlow.model, false, refusal);
    out.emplace_back(name(form, "one_past_" + RefusalName(refusal)),
                     layouts::WriteBrenlowLegacyFile(chooser, false));
  }
  HeaderChooser band(13, "V102");
  out.emplace_back(name(form, "one_past_band"), layouts::WriteBrenlowLegacyFile(band, false));
  HeaderChooser radio(0, "V103");
  out.emplace_back(name(form, "one_past_radio_version"),
                   layouts::WriteBrenlowLegacyFile(radio, false));
  HeaderChooser firstRadio(0, "V100");
  out.emplace_back(name(form, "first_radio_version"),
                   layouts::WriteBrenlowLegacyFile(firstRadio, false));
  OwnIdsUsedByTurnsChooser byTurns;
  out.emplace_back(name(form, "own_ids_used_by_turns"),
                   layouts::WriteBrenlowLegacyFile(byTurns, false));
  // The header alone with the counted-layout flag, the options' last byte
  // (the header's byte 9938), at 0: a full layout without its records.
  BoundChooser full(Bound::kLast, kBrenlow.model, false);
  QByteArray header = layouts::WriteBrenlowLegacyFile(full, false).left(12643);
  header[9938] = 0;
  out.emplace_back(name(form, "full_header_alone"), header);
}

// A legacy file whose every counted list is filled to its capacity (as far
// as a kept input may be long), in the newer form, of edition A or Brenlow:
// the reader takes each list whole, its last record at its last number.
void AddFullLegacySeeds(bool brenlow, std::vector<std::pair<QString, QByteArray>>& out) {
  const char* model = brenlow ? kBrenlow.model : "VendraE";
  const auto write = [brenlow](BoundChooser& chooser) {
    return brenlow ? layouts::WriteBrenlowLegacyFile(chooser, false)
                   : layouts::WriteEditionALegacyFile(chooser, false);
  };
  BoundChooser probe(Bound::kFirst, model, false);
  write(probe);
  for (const Refusal& list : probe.Refusable()) {
    if (list.role != Role::kEntries) continue;
    // Brenlow's recordings filled are left out while their open is judged:
    // it shows the progress display's index box and corrects a 2-tone decode
    // entry's number.
    if (brenlow && list.record == "Recordings") continue;
    BoundChooser chooser(Bound::kFirst, model, false);
    chooser.FillToCapacity(list.record);
    out.emplace_back(
        QStringLiteral("bounds_%1_legacy_full_%2.dcf")
            .arg(QLatin1String(brenlow ? "b" : "a"), QString::fromStdString(list.record).toLower()),
        write(chooser));
  }
}

}  // namespace

std::vector<std::pair<QString, QByteArray>> Seeds(std::string_view target) {
  std::vector<std::pair<QString, QByteArray>> out;
  if (target == "open_data_file" || target == "vendra_import" || target == "brenlow_file" ||
      target == "dcf_file")
    AddLegacySeeds(out);
  if (target == "open_data_file" || target == "vendra_import" || target == "brenlow_file")
    AddFormSeeds(kEditionA, out);
  if (target == "dcf_file") AddFullLegacySeeds(false, out);
  if (target == "brenlow_file") {
    AddFullLegacySeeds(true, out);
    AddFormSeeds(kBrenlow, out);
    AddBrenlowSeeds(out);
    AddBrenlowLegacySeeds(out);
  }
  if (target == "sister_file") {
    AddFormSeeds(kCorvel, out);
    AddFormSeeds(kPallax, out);
  }
  return out;
}

}  // namespace fuzz::bounds
