#include "model/unique_names.h"

#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "model/channel_template.h"
#include "model/list_kind.h"
#include "model/list_positions.h"
#include "model/record_names.h"
#include "model/text_trim.h"
#include "model/uniqueness.h"
#include "platform/codec.h"
#include "platform/numbers.h"

namespace model {

namespace {

// The names taken in a list kind, collected once so that each counter step
// is a set look-up rather than a pass over the table.
class TakenNames {
 public:
  TakenNames(int16_t kind, int32_t skip) {
    if (kind == kListAddressBook) return;  // the address book is never searched
    ForEachUsedName(kind, skip, [this](int32_t, std::string_view name) {
      names_.emplace(name);
      return true;
    });
  }
  bool Contains(const QString& name) const {
    const NameKey key(name);
    return names_.count(std::string(key.View())) > 0;
  }

 private:
  std::unordered_set<std::string> names_;
};

// One step of the counter rule: the next candidate after `name`.
struct CounterState {
  QString name;
  int counter = 0;
  qsizetype digits = 1;

  void Next(int width) {
    const QString pad = digits == 1 ? QStringLiteral("1") : QStringLiteral("0");
    if (name.size() < digits) name += pad;
    if (!platform::IsNumeric(name.right(digits))) name += pad;
    while (platform::AnsiLength(name) > width && !name.isEmpty()) name.remove(0, 1);
    ++counter;
    const QString number = QString::number(counter);
    digits = std::max(digits, number.size());
    name = name.left(std::max<qsizetype>(0, name.size() - digits)) + number;
  }
};

// The open batch: how many records of the kind hold each name, the name each
// record held when last looked at, and per starting name the counter state of
// the last answer (every candidate before it was taken then).
struct NameBatchState {
  int16_t kind = -1;
  std::unordered_map<std::string, int> counts;
  std::vector<std::optional<std::string>> names;
  int32_t lastSkip = -1;
  int32_t refreshedUpTo = -1;
  std::unordered_map<std::string, CounterState> resume;

  void Load(int16_t k) {
    kind = k;
    counts.clear();
    names.assign(static_cast<size_t>(ListRecordCount(k)), std::nullopt);
    resume.clear();
    lastSkip = -1;
    refreshedUpTo = -1;
    ForEachUsedName(k, -1, [this](int32_t index, std::string_view name) {
      if (index < static_cast<int32_t>(names.size())) names[index] = std::string(name);
      ++counts[std::string(name)];
      return true;
    });
  }

  // Takes the current name of one record into the counts.
  void Refresh(int32_t index) {
    if (index < 0 || index >= static_cast<int32_t>(names.size())) return;
    std::optional<std::string> now;
    if (auto view = UsedNameAt(kind, index)) now = std::string(*view);
    std::optional<std::string>& was = names[static_cast<size_t>(index)];
    if (was == now) return;
    if (was && --counts[*was] == 0) resume.clear();  // a name fell free
    if (now) ++counts[*now];
    was = std::move(now);
  }

  bool Taken(const std::string& key, const std::optional<std::string>& own) const {
    auto it = counts.find(key);
    const int n = it == counts.end() ? 0 : it->second;
    return n - (own && *own == key ? 1 : 0) > 0;
  }

  QString Unique(QString name, int32_t skip, int width) {
    // Records up to this one may have been stored since the last call.
    Refresh(lastSkip);
    for (int32_t i = refreshedUpTo + 1; i <= skip; ++i) Refresh(i);
    refreshedUpTo = std::max(refreshedUpTo, skip);
    Refresh(skip);
    lastSkip = skip;
    const std::optional<std::string> own =
        skip >= 0 && skip < static_cast<int32_t>(names.size()) ? names[skip] : std::nullopt;
    const auto taken = [&](const QString& candidate) {
      return Taken(std::string(NameKey(candidate).View()), own);
    };
    if (!taken(name)) return name;
    // The record's own name is free for it: a resumed counter could pass it by.
    const bool ownFreesAName = own && counts[*own] == 1;
    const std::string start = std::string(NameKey(name).View()) + '\x01' + std::to_string(width);
    auto it = resume.find(start);
    CounterState state =
        (it != resume.end() && !ownFreesAName) ? it->second : CounterState{name, 0, 1};
    while (taken(state.name)) state.Next(width);
    resume[start] = state;
    return state.name;
  }
};

NameBatchState*& OpenBatch() {
  static NameBatchState* batch = nullptr;
  return batch;
}

}  // namespace

UniqueNameBatch::UniqueNameBatch(int16_t kind) {
  auto* state = new NameBatchState;
  state->Load(kind);
  delete OpenBatch();
  OpenBatch() = state;
}

UniqueNameBatch::~UniqueNameBatch() {
  delete OpenBatch();
  OpenBatch() = nullptr;
}

QString UniqueNameCore(int16_t kind, QString name, int32_t skip, int width) {
  if (NameBatchState* batch = OpenBatch(); batch && batch->kind == kind && kind != kListAddressBook)
    return batch->Unique(std::move(name), skip, width);
  // Most names are free at once: one pass settles that without building the set.
  if (IsNameUnique(kind, name, skip)) return name;
  const TakenNames taken(kind, skip);
  CounterState state{name, 0, 1};
  while (taken.Contains(state.name)) state.Next(width);
  return state.name;
}

QString MakeUniqueName(int16_t kind, QString& name, int32_t skip, int width) {
  name = UniqueNameCore(kind, RTrimAtNull(name), skip, width);
  return name;
}

namespace {

QString DefaultName(const char* start, int16_t kind, int32_t skip, int width) {
  QString name = QString::fromLatin1(start);
  return MakeUniqueName(kind, name, skip, width);
}

}  // namespace

QString DefaultChannelName(int32_t skip) {
  return DefaultName("Channel 1", kListChannels, skip, 16);
}
QString DefaultRadioIdName(int32_t skip) { return DefaultName("Radio 1", kListRadioIds, skip, 16); }
QString DefaultZoneName(int32_t skip) { return DefaultName("Zone 1", kListZones, skip, 16); }
QString DefaultScanListName(int32_t skip) {
  return DefaultName("Scan List 1", kListScanLists, skip, 16);
}
QString DefaultGroupListName(int32_t skip) {
  return DefaultName("Group List 1", kListGroupLists, skip, 35);
}
QString DefaultContactName(int32_t skip) {
  return DefaultContactNameIn(Positions().CurListKind, skip);
}
QString DefaultContactNameIn(int16_t kind, int32_t skip) {
  return DefaultName("Contact 1", kind, skip, 16);
}

CHData NewChannelFromTemplate(int16_t n) {
  CHData channel = ChannelTemplate();
  channel.ID = n;
  channel.Valid = 0;
  QString name = platform::FixedText(channel.Name);
  MakeUniqueName(kListChannels, name, n - 1, 16);
  platform::SetFixedText(channel.Name, name + QChar(u'\0'));
  return channel;
}

void NewChannelsFromTemplate(std::span<CHData> channels) {
  const CHData tmpl = ChannelTemplate();
  std::unordered_map<std::string, int> counts;
  ForEachUsedName(kListChannels, -1, [&counts](int32_t, std::string_view name) {
    ++counts[std::string(name)];
    return true;
  });
  const auto count = [&counts](const std::string& key) {
    const auto it = counts.find(key);
    return it == counts.end() ? 0 : it->second;
  };
  // The counter's candidates from the template's name up to the first one no
  // channel holds, and where each name first stands among them. For one
  // channel a candidate is free only when no other channel holds it: the first
  // that no channel holds, or an earlier one that the channel alone holds.
  std::vector<QString> taken;
  std::unordered_map<std::string, size_t> firstAt;
  CounterState state{RTrimAtNull(platform::FixedText(tmpl.Name)), 0, 1};
  for (std::string key(NameKey(state.name).View()); count(key) > 0;
       key = std::string(NameKey(state.name).View())) {
    firstAt.try_emplace(key, taken.size());
    taken.push_back(state.name);
    state.Next(16);
  }
  CHData named = tmpl;
  platform::SetFixedText(named.Name, state.name + QChar(u'\0'));
  for (size_t i = 0; i < channels.size(); ++i) {
    CHData& ch = channels[i];
    ch = named;
    ch.ID = static_cast<int16_t>(i + 1);
    ch.Valid = 0;
    const std::optional<std::string_view> own = UsedNameAt(kListChannels, static_cast<int32_t>(i));
    if (!own) continue;
    const std::string key(*own);
    const auto it = firstAt.find(key);
    if (it != firstAt.end() && count(key) == 1)
      platform::SetFixedText(ch.Name, taken[it->second] + QChar(u'\0'));
  }
}

}  // namespace model
