// A zone's or scan list's members in the name-and-frequency mode, found by
// the names and the companions each row gives (member_companions_check.h).
#include "fuzz/lists/member_companions_check.h"

#include <QByteArray>
#include <QByteArrayView>
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <span>
#include <vector>

#include "fuzz/common/shown_bytes.h"
#include "fuzz/lists/column_rule.h"
#include "fuzz/lists/list_column_rules.h"
#include "fuzz/lists/stored_cells.h"
#include "model/data_set.h"
#include "model/list_options.h"
#include "platform/codec.h"

namespace fuzz::listcheck {

namespace {

// The memory channels come first; the two VFOs, last, are no members.
constexpr size_t kMemoryChannels = 4000;
constexpr qsizetype kNameWidth = 16;

// A member as a row gives it: its name and the companions given (a frequency
// as its five-place text, a slot 0 or 1, a colour code).
struct Member {
  QByteArray name;
  std::optional<QByteArray> rx, tx;
  std::optional<int> slot, cc;
};

// A channel's transmit frequency: the receive one moved by the offset its
// duplex direction gives.
double TransmitMhz(const model::CHData& ch) {
  return ch.Dup == 1   ? ch.RX_Fre + ch.Offset_Fre
         : ch.Dup == 2 ? ch.RX_Fre - ch.Offset_Fre
                       : ch.RX_Fre;
}

// A channel's name as a lookup compares it: cut before its first 0 byte,
// blanks at its end dropped.
QByteArrayView LookedUp(const model::CHData& ch) {
  QByteArrayView name(ch.Name, sizeof ch.Name);
  if (const qsizetype nul = name.indexOf('\0'); nul >= 0) name = name.first(nul);
  while (name.endsWith(' ')) name.chop(1);
  return name;
}

// Whether a frequency lies a hair from a half of the fifth place, where the
// five-place text and the lookup's rounding may part.
bool NearHalf(double mhz) {
  const double steps = mhz * 1e5;
  return std::abs(steps - std::floor(steps) - 0.5) < 1e-4;
}

bool Matches(const model::CHData& ch, const Member& m) {
  return ch.Valid > 0 && LookedUp(ch) == m.name &&
         (!m.rx || listrules::FixedPlaces(ch.RX_Fre, 5) == *m.rx) &&
         (!m.tx || listrules::FixedPlaces(TransmitMhz(ch), 5) == *m.tx) &&
         (!m.slot || ch.Slot == *m.slot) && (!m.cc || ch.CC == *m.cc);
}

// The parts of a cell, none of them empty; nullopt for a cell with an empty
// part or a 0 byte.
std::optional<std::vector<QByteArrayView>> WholeParts(QByteArrayView cell) {
  if (cell.contains('\0')) return std::nullopt;
  std::vector<QByteArrayView> parts = Parts(cell);
  if (std::any_of(parts.begin(), parts.end(), [](QByteArrayView p) { return p.isEmpty(); }))
    return std::nullopt;
  return parts;
}

// A frequency part: above 0 it is given, as its five-place text; nullopt
// (not given) for no number or one not above 0; `unsure` for a value too
// large for the five-place comparison.
std::optional<QByteArray> FrequencyPart(QByteArrayView part, bool& unsure) {
  const std::optional<double> mhz = listrules::NumberOf(part);
  if (!mhz || !(*mhz > 0)) return std::nullopt;
  if (*mhz > 1e6 || NearHalf(*mhz)) unsure = true;
  return listrules::FixedPlaces(*mhz, 5);
}

}  // namespace

std::string MemberCompanionsByTheirRule(int kind, const std::map<int32_t, FileRow>& rows) {
  if ((kind != kCsvZones && kind != kCsvScanLists) || !model::SameNameMode()) return {};
  const model::DataSet& w = model::Working();
  const int membersText = kind == kCsvZones ? 20202 : 20303;
  const QString nameCaption =
      platform::FromAnsi(listrules::CaptionText({kind == kCsvZones ? 20211 : 20301}));
  const QString membersCaption = platform::FromAnsi(listrules::CaptionText({membersText}));
  constexpr std::array<int, 4> kCompanions = {99014, 99015, 99027, 99028};
  const QByteArray slotTexts[] = {listrules::Text(20077), listrules::Text(20078)};
  const auto capacity = static_cast<size_t>(listrules::MemberCapacity(kind));
  for (const auto& [r, row] : rows) {
    // Rows of two lines are exempt (FileRow::lines).
    if (row.lines > 1 || r < 1 || r > listrules::Capacity(kind)) continue;
    const FileCell* members = nullptr;
    bool named = false;
    std::array<const FileCell*, 4> companions{};
    for (const auto& [id, cell] : row.cells) {
      if (!cell.inLine || !Read(kind, cell)) continue;
      if (cell.caption == membersCaption) members = &cell;
      if (cell.caption == nameCaption) named = !Bare(cell.cell).isEmpty();
      for (size_t c = 0; c < kCompanions.size(); ++c)
        if (cell.caption ==
            platform::FromAnsi(listrules::CaptionText({membersText, kCompanions[c]})))
          companions[c] = &cell;
    }
    if (!members) continue;
    const std::optional<std::vector<QByteArrayView>> names = WholeParts(members->cell);
    if (!names) continue;
    std::array<std::vector<QByteArrayView>, 4> given;
    bool unsure = false;
    for (size_t c = 0; c < kCompanions.size(); ++c)
      if (companions[c]) {
        const std::optional<std::vector<QByteArrayView>> parts = WholeParts(companions[c]->cell);
        if (!parts) unsure = true;
        if (parts) given[c] = *parts;
      }
    // The members the row gives, each found by what it gives.
    std::vector<int16_t> expected;
    for (size_t m = 0; m < names->size() && m < capacity && !unsure; ++m) {
      Member member{(*names)[m].toByteArray(), {}, {}, {}, {}};
      if (member.name.size() > kNameWidth) unsure = true;
      if (m < given[0].size()) member.rx = FrequencyPart(given[0][m], unsure);
      if (m < given[1].size()) member.tx = FrequencyPart(given[1][m], unsure);
      if (m < given[2].size()) {
        const QByteArrayView slot = given[2][m];
        if (slot == slotTexts[0] || slot == slotTexts[1])
          member.slot = slot == slotTexts[0] ? 0 : 1;
        else
          unsure = true;
      }
      if (m < given[3].size()) {
        const std::optional<double> cc = listrules::NumberOf(given[3][m]);
        if (cc && *cc >= 0 && *cc <= 15 && *cc == std::floor(*cc))
          member.cc = static_cast<int>(*cc);
        else
          unsure = true;
      }
      const Member byName{member.name, {}, {}, {}, {}};
      for (const model::CHData& ch : w.Channels)
        if (Matches(ch, byName) &&
            (NearHalf(ch.RX_Fre) || NearHalf(TransmitMhz(ch)) || std::abs(ch.RX_Fre) > 1e6))
          unsure = true;
      const auto found = std::find_if(w.Channels.begin(), w.Channels.end(),
                                      [&](const model::CHData& ch) { return Matches(ch, member); });
      if (found == w.Channels.end()) {
        // A channel of the name whose frequencies differ may be found by the
        // band rule, which this rule does not model.
        if (std::any_of(w.Channels.begin(), w.Channels.end(),
                        [&](const model::CHData& ch) { return Matches(ch, byName); }))
          unsure = true;
        continue;
      }
      const auto channel = static_cast<size_t>(found - w.Channels.begin());
      if (channel >= kMemoryChannels) continue;
      if (kind == kCsvScanLists &&
          std::none_of(w.Zones.begin(), w.Zones.end(), [channel](const model::ZoneData& z) {
            const auto held = std::span(z.CH_Index)
                                  .first(static_cast<size_t>(std::clamp<int>(
                                      z.CHs, 0, static_cast<int>(z.CH_Index.size()))));
            return z.Valid > 0 &&
                   std::find(held.begin(), held.end(), static_cast<int16_t>(channel)) != held.end();
          }))
        continue;
      if (std::find(expected.begin(), expected.end(), static_cast<int16_t>(channel)) ==
          expected.end())
        expected.push_back(static_cast<int16_t>(channel));
    }
    if (unsure) continue;
    const auto index = static_cast<size_t>(r - 1);
    const bool inUse = kind == kCsvZones ? w.Zones[index].Valid > 0 : w.ScanLists[index].Valid > 0;
    std::vector<int16_t> stored;
    if (inUse) {
      const int16_t count = kind == kCsvZones ? w.Zones[index].CHs : w.ScanLists[index].CHs;
      const auto held = kind == kCsvZones ? std::span<const int16_t>(w.Zones[index].CH_Index)
                                          : std::span<const int16_t>(w.ScanLists[index].CH_Index);
      stored.assign(held.begin(),
                    held.begin() + std::clamp<int>(count, 0, static_cast<int>(held.size())));
    } else if (!named) {
      // A row whose name is blank is left out, whatever its members.
      continue;
    }
    if (stored == expected) continue;
    const auto text = [](const std::vector<int16_t>& channels) {
      std::string t;
      for (const int16_t c : channels) t += (t.empty() ? "" : ", ") + std::to_string(c + 1);
      return "[" + t + "]";
    };
    std::string companionCells;
    for (size_t c = 0; c < kCompanions.size(); ++c)
      companionCells += ", " + std::string(companions[c] ? QuotedBytes(companions[c]->cell)
                                                         : std::string("not given"));
    return KindName(kind).toStdString() + " row " + std::to_string(r) + ": the members " +
           QuotedBytes(members->cell) + " with companions" + companionCells.substr(1) +
           " are stored as channels " + (inUse ? text(stored) : std::string("(list not in use)")) +
           " where their names and the companions given find " + text(expected);
  }
  return {};
}

}  // namespace fuzz::listcheck
