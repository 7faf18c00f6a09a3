#include "model/unique_names.h"

#include <string>
#include <unordered_set>

#include "model/channel_template.h"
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

}  // namespace

QString UniqueNameCore(int16_t kind, QString name, int32_t skip, int width) {
  // Most names are free at once: one pass settles that without building the set.
  if (IsNameUnique(kind, name, skip)) return name;
  const TakenNames taken(kind, skip);
  int counter = 0;
  qsizetype digits = 1;
  while (taken.Contains(name)) {
    const QString pad = digits == 1 ? QStringLiteral("1") : QStringLiteral("0");
    if (name.size() < digits) name += pad;
    if (!platform::IsNumeric(name.right(digits))) name += pad;
    while (platform::AnsiLength(name) > width && !name.isEmpty()) name.remove(0, 1);
    ++counter;
    const QString number = QString::number(counter);
    digits = std::max(digits, number.size());
    name = name.left(std::max<qsizetype>(0, name.size() - digits)) + number;
  }
  return name;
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
  return DefaultName("Contact 1", Positions().CurListKind, skip, 16);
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

}  // namespace model
