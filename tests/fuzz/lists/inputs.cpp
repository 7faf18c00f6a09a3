// The named inputs of the list-import corpus that the program's export and
// the check's own column rules write: every kind as exported, and rows that
// reach each rule of the check.
#include "fuzz/lists/inputs.h"

#include <QByteArray>
#include <QList>
#include <algorithm>
#include <memory>
#include <optional>
#include <set>
#include <string_view>
#include <vector>

#include "fuzz/common/shared.h"
#include "fuzz/data/known_inputs.h"
#include "fuzz/data/list_sets.h"
#include "fuzz/env/brenlow.h"
#include "fuzz/env/environment.h"
#include "fuzz/lists/list_column_rules.h"
#include "fuzz/lists/list_file.h"
#include "fuzz/lists/stored_list.h"
#include "lists/import/import_message.h"
#include "lists/merge/import_merge.h"
#include "lists/runs/csv_kind_table.h"
#include "lists/runs/list_runs.h"
#include "model/data_set.h"
#include "model/list_kind.h"
#include "model/list_options.h"

namespace fuzz {

using namespace listcheck;

namespace {

// A list file's DTMF codes as a user writes them: in every cell below the
// captions that holds three or more hexadecimal digits with a letter among
// them, E becomes "*", F "#" and A to D their lower-case letters.
QByteArray CodesAsTyped(const QByteArray& file) {
  QList<QByteArray> lines = file.split('\n');
  for (qsizetype i = 1; i < lines.size(); ++i) {
    QList<QByteArray> cells = lines[i].split(',');
    for (QByteArray& cell : cells) {
      const QByteArray bare = cell.trimmed().replace('"', "");
      const bool code = bare.size() >= 3 && std::all_of(bare.begin(), bare.end(), [](char c) {
                          return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F');
                        });
      if (!code || std::all_of(bare.begin(), bare.end(), [](char c) { return c <= '9'; })) continue;
      for (char& c : cell) {
        if (c == 'E')
          c = '*';
        else if (c == 'F')
          c = '#';
        else if (c >= 'A' && c <= 'D')
          c = static_cast<char>(c - 'A' + 'a');
      }
    }
    lines[i] = cells.join(',');
  }
  return lines.join('\n');
}

}  // namespace

std::vector<std::string> ListImportSeeds() {
  std::vector<std::string> seeds;
  const auto exportKinds = [&seeds](uint8_t edition) {
    const QString path = Path("seed.csv");
    for (int kind = 0; kind < lists::CsvKinds().Count(); ++kind) {
      if (!lists::ExportListFile(kind, path)) continue;
      const QByteArray bytes = ReadAll(path);
      const std::string choice{static_cast<char>(edition), static_cast<char>(kind), '\x03'};
      seeds.push_back(choice + bytes.toStdString());
      if (const QByteArray typed = CodesAsTyped(bytes); typed != bytes)
        seeds.push_back(choice + typed.toStdString());
    }
  };
  // Over new data with lists that name its records: a channel file without
  // channel 2, a contact file whose contact has another name, and zone,
  // scan-list and group-list files whose members are not there (but for the
  // second group list's last).
  const auto keptListSeeds = [&seeds](uint8_t edition, const model::DataSet& data) {
    model::Working() = data;
    const QString path = Path("seed.csv");
    for (const int kind : {0, 2, 3, 5, 8}) {
      if (!lists::ExportListFile(kind, path)) continue;
      QList<QByteArray> lines = ReadAll(path).split('\n');
      if (kind == 0 && lines.size() > 2) lines.removeAt(2);
      if (kind == 5 && lines.size() > 1) lines[1].replace("Contact", "Renamed");
      if ((kind == 2 || kind == 3) && lines.size() > 1) lines[1].replace("Channel", "Gone");
      if (kind == 8 && lines.size() > 1) {
        // A second list names a contact that is gone before one that is
        // there, which it keeps.
        QByteArray second = lines[1];
        second.replace("\"1\",", "\"2\",")
            .replace("Group 1", "Group 2")
            .replace("\"Contact", "\"Gone 2|Contact");
        lines[1].replace("Contact", "Gone");
        lines.insert(2, second);
      }
      const std::string choice{static_cast<char>(edition | 8), static_cast<char>(kind), '\x03'};
      seeds.push_back(choice + lines.join('\n').toStdString());
      // Channel 1's frequencies given in more places than the field holds.
      if (kind == 0 && lines.size() > 1) {
        lines[1].replace("0000\",", "00001\",");
        seeds.push_back(choice + lines.join('\n').toStdString());
      }
    }
  };
  // A contact file over new data with one contact of each call type and ring
  // of a known set: imported data that save and come back show a ring or call
  // type the data file's contact stream takes otherwise.
  const auto everyRingSeed = [&seeds](uint8_t edition, const model::DataSet& base,
                                      std::string_view set) {
    const auto kept = std::make_unique<model::DataSet>(model::Working());
    model::Working() = base;
    std::set<std::pair<int16_t, int16_t>> taken;
    size_t row = 0;
    for (const model::ContactData& c : known::Data(set).Contacts) {
      if (c.Valid <= 0 || !taken.insert({c.Call_Type, c.Ring}).second) continue;
      model::ContactData& to = model::Working().Contacts[row];
      const int16_t id = to.ID;
      to = c;
      to.ID = id;
      ++row;
    }
    const QString path = Path("seed.csv");
    const bool exported = lists::ExportListFile(model::kListContacts, path);
    model::Working() = *kept;
    if (!exported) return;
    const std::string choice{static_cast<char>(edition), static_cast<char>(model::kListContacts),
                             '\x03'};
    seeds.push_back(choice + ReadAll(path).toStdString());
  };
  // A scan-list file whose settings all differ from a new scan list's (its
  // look-back time B just below those the editor offers, which the import
  // replaces), over the data whose channels 1 and 2 it names.
  const auto scanSettingsSeed = [&seeds](uint8_t edition, const model::DataSet& data) {
    const auto kept = std::make_unique<model::DataSet>(model::Working());
    model::Working() = data;
    model::ScanSetData& set = model::Working().ScanLists[0].ScanSet;
    set.Scn_Mode = 1;
    set.Scn_PriorityCh = 1;
    set.Scn_RevertCh = 5;
    set.Scn_LookBackTimeA = 7;
    set.Scn_LookBackTimeB = 4;
    set.Scn_DropoutDelay = 2;
    set.Scn_DwellTime = 50;
    const QString path = Path("seed.csv");
    if (lists::ExportListFile(model::kListScanLists, path)) {
      const std::string choice{static_cast<char>(edition | 8),
                               static_cast<char>(model::kListScanLists), '\x03'};
      seeds.push_back(choice + ReadAll(path).toStdString());
    }
    model::Working() = *kept;
  };
  exportKinds(0);
  keptListSeeds(0, WithListsNamingRecords(shared::NewData()));
  everyRingSeed(0, shared::NewData(), "a1");
  scanSettingsSeed(0, WithListsNamingRecords(shared::NewData()));
  {
    BrenlowScope brenlow;
    exportKinds(1);
    keptListSeeds(1, WithListsNamingRecords(*BrenlowNew().data));
    everyRingSeed(1, *BrenlowNew().data, "b1");
    scanSettingsSeed(1, WithListsNamingRecords(*BrenlowNew().data));
  }
  // A list-set file naming the CSV input, a missing file and itself.
  seeds.push_back(std::string("\x06\x00\x03", 3) +
                  "3\r\n5,\"list.csv\"\r\n6,\"none.CSV\"\r\n4,\"set.LST\"\r\n");
  return seeds;
}

namespace {

// A line of cells as the writer writes them.
QByteArray QuotedLine(const QList<QByteArray>& cells) {
  QByteArray line;
  for (const QByteArray& cell : cells) {
    if (!line.isEmpty()) line += ',';
    line += '"' + cell + '"';
  }
  return line + "\r\n";
}

// The export of a kind of the working data as lines of cells.
QList<QList<QByteArray>> ExportedCells(int kind) {
  QList<QList<QByteArray>> lines;
  const StoredList exported(kind);
  lines << QList<QByteArray>(exported.captions.begin(), exported.captions.end());
  for (const auto& [r, cells] : exported.rows) {
    QList<QByteArray> line{QByteArray::number(r)};
    line.append(QList<QByteArray>(cells.begin(), cells.end()));
    lines << line;
  }
  return lines;
}

QByteArray FileOf(const QList<QList<QByteArray>>& lines) {
  QByteArray file;
  for (const QList<QByteArray>& line : lines) file += QuotedLine(line);
  return file;
}

// Texts of a field's width: exactly as wide, ending in a character that is
// no blank; wider; with a double-byte character across the width; with
// blanks around it.
QList<QByteArray> WidthTexts(int width) {
  QByteArray full;
  for (int i = 0; i < width; ++i) full += static_cast<char>('A' + i % 26);
  full[width - 1] = 'z';
  return {full, full + "xyz", full.left(width - 1) + "\xD0\xC5" + "q", "  " + full.left(3) + "  "};
}

// Rows numbered from `first` after the header of `lines`, each a copy of the
// row `model` with its option cells set by turns: row j gives option j of a
// column, then a text no option has, then an empty cell; the cells of a
// column with seed cells of its own those by turns; and its text cells the
// texts of their width by turns.
void AddRuleRows(int kind, QList<QList<QByteArray>>& lines, const QList<QByteArray>& model,
                 int first, int count) {
  const QList<QByteArray> header = lines.front();
  for (int j = 0; j < count; ++j) {
    QList<QByteArray> row = model;
    row[0] = QByteArray::number(first + j);
    for (qsizetype c = 1; c < header.size() && c < row.size(); ++c) {
      const listrules::ColumnRule* rule = listrules::RuleNamed(kind, header[c]);
      if (!rule) continue;
      if (rule->form == listrules::Form::Option) {
        QList<QByteArray> texts;
        for (const listrules::Option& o : rule->options)
          if (o.reads || o.readsLiteral)
            texts << (o.readsLiteral ? QByteArray(o.readsLiteral)
                                     : listrules::CaptionText({o.reads}));
        if (rule->other.reads) texts << listrules::CaptionText({rule->other.reads});
        texts << "Nonesuch" << QByteArray();
        row[c] = texts[j % texts.size()];
      } else if (rule->seeds) {
        // Each column starts at another of its cells, so that a row mixes them.
        const QList<QByteArray> cells = rule->seeds();
        row[c] = cells[(j + c) % cells.size()];
      } else if (rule->form == listrules::Form::Text) {
        // A name column's texts differ in their first character.
        const QList<QByteArray> texts = WidthTexts(rule->width);
        row[c] = texts[j % texts.size()];
        if (rule->namesRow) row[c][row[c].startsWith(' ') ? 2 : 0] = static_cast<char>('0' + j);
      }
    }
    lines << row;
  }
}

}  // namespace

std::vector<std::pair<std::string, std::string>> ListRuleSeeds() {
  std::vector<std::pair<std::string, std::string>> seeds;
  const auto kept = std::make_unique<model::DataSet>(model::Working());
  for (const bool brenlow : {false, true}) {
    std::optional<BrenlowScope> scope;
    if (brenlow) scope.emplace();
    const std::string edition = brenlow ? "_b" : "_a";
    const model::DataSet& base = brenlow ? *BrenlowNew().data : shared::NewData();
    const model::DataSet& named = WithListsNamingRecords(base);
    const auto add = [&](const std::string& name, uint8_t flags, int kind, const QByteArray& file) {
      const std::string choice{static_cast<char>((brenlow ? 1 : 0) | flags),
                               static_cast<char>(kind), '\x03'};
      seeds.emplace_back(name + edition, choice + file.toStdString());
    };
    for (const uint8_t sameName : {uint8_t{0}, uint8_t{16}}) {
      model::ListOpts().SameName = sameName ? 1 : 0;
      const std::string mode = sameName ? "_samename" : "";
      model::Working() = named;
      // Channels over the data whose lists they name: rows 3 on of every
      // option and text width.
      QList<QList<QByteArray>> channels = ExportedCells(kCsvChannels);
      if (channels.size() > 1) {
        QList<QList<QByteArray>> rules = channels;
        AddRuleRows(kCsvChannels, rules, channels[1], 3, 10);
        // The contact's name, call type and radio ID by turns: the model
        // row's, another contact's, texts no contact has, empty cells.
        const QList<QByteArray>& header = channels.front();
        const qsizetype name = header.indexOf(listrules::CaptionText({20025}));
        const qsizetype type = header.indexOf(listrules::CaptionText({20025, 20521}));
        const qsizetype id = header.indexOf(listrules::CaptionText({20025, 20510}));
        for (qsizetype l = 2; l < rules.size(); ++l) {
          const QList<QByteArray>& model = channels[1];
          if (name > 0) {
            const QList<QByteArray> names{model[name], model[name], "Nonesuch", {}};
            rules[l][name] = names[l % names.size()];
          }
          if (type > 0) {
            const QList<QByteArray> types{
                model[type], listrules::Text(20550), listrules::Text(20551), "Nonesuch", {}};
            rules[l][type] = types[(l / 2) % types.size()];
          }
          if (id > 0) {
            const QList<QByteArray> ids{model[id], "3100002", "0", "-1", "Nonesuch", {}};
            rules[l][id] = ids[(l + 1) % ids.size()];
          }
        }
        add("rules_channels" + mode, sameName | 8, kCsvChannels, FileOf(rules));
        QList<QList<QByteArray>> twins = channels;
        for (const int r : {3, 4}) {
          QList<QByteArray> row = channels[1];
          row[0] = QByteArray::number(r);
          row[2] = r == 3 ? "145.12500" : "435.25000";
          row[3] = row[2];
          twins << row;
        }
        add("twin_channels" + mode, sameName | 8, kCsvChannels, FileOf(twins));
        // One to three columns no list has before the last three: those are
        // then beyond the column map, given values other than new data's.
        for (int extra = 1; extra <= 3; ++extra) {
          QList<QList<QByteArray>> wide = channels;
          const qsizetype at = wide.front().size() - 3;
          for (qsizetype l = 0; l < wide.size(); ++l) {
            for (qsizetype c = at; c < wide[l].size() && l > 0; ++c)
              wide[l][c] = c == wide[l].size() - 1 ? "3" : listrules::CaptionText({20085});
            for (int e = extra; e >= 1; --e)
              wide[l].insert(at, l == 0 ? "Extra " + QByteArray::number(e) : "x");
          }
          add("extra_columns_channels_" + std::to_string(extra) + mode, sameName | 8, kCsvChannels,
              FileOf(wide));
        }
      }
      // Zones: channel A the second member and B the first; one to three
      // columns no list has before channel A.
      QList<QList<QByteArray>> zones = ExportedCells(kCsvZones);
      const QByteArray captionA = listrules::CaptionText({20221});
      const QByteArray captionB = listrules::CaptionText({20222});
      if (zones.size() > 1) {
        const qsizetype a = zones.front().indexOf(captionA);
        const qsizetype b = zones.front().indexOf(captionB);
        if (a > 0 && b > 0) {
          std::swap(zones[1][a], zones[1][b]);
          add("zone_channels_ab" + mode, sameName | 8, kCsvZones, FileOf(zones));
          for (int extra = 1; extra <= 3; ++extra) {
            QList<QList<QByteArray>> wide = zones;
            for (qsizetype l = 0; l < wide.size(); ++l)
              for (int e = extra; e >= 1; --e)
                wide[l].insert(a, l == 0 ? "Extra " + QByteArray::number(e) : "x");
            add("extra_columns_zones_" + std::to_string(extra) + mode, sameName | 8, kCsvZones,
                FileOf(wide));
          }
        }
      }
      // Contacts: a second and third group contact of the first one's name.
      QList<QList<QByteArray>> contacts = ExportedCells(kCsvContacts);
      if (contacts.size() > 1) {
        for (const int r : {2, 3}) {
          QList<QByteArray> row = contacts[1];
          row[0] = QByteArray::number(r);
          row[1] = QByteArray::number(3100000 + r);
          contacts << row;
        }
        add("twin_contacts" + mode, sameName | 8, kCsvContacts, FileOf(contacts));
      }
    }
    model::ListOpts().SameName = 0;
    model::Working() = base;
    // Contacts and the DMR ID list with every optional column, rows of
    // every option and text width.
    for (const int kind : {int{kCsvContacts}, 15}) {
      QList<QByteArray> header{listrules::CaptionText({10500})};
      for (const listrules::ColumnRule* rule : listrules::RulesOf(kind))
        header << listrules::CaptionText(rule->caption);
      QList<QByteArray> model{"1", "3100001"};
      while (model.size() < header.size()) model << QByteArray();
      QList<QList<QByteArray>> lines{header};
      AddRuleRows(kind, lines, model, 1, 7);
      for (qsizetype r = 1; r < lines.size(); ++r) lines[r][1] = QByteArray::number(3100000 + r);
      add(kind == kCsvContacts ? "every_contact_column" : "every_dmr_id_column", 0, kind,
          FileOf(lines));
    }
    // FM channels and scan lists: every option.
    for (const int kind : {int{kCsvFmChannels}, int{kCsvScanLists}}) {
      model::Working() = named;
      QList<QList<QByteArray>> lines = ExportedCells(kind);
      if (lines.size() < 2) {
        // New data holds no FM channel: one of 88.1 MHz.
        lines << QList<QByteArray>{"1", "88.100", QByteArray()};
      }
      const QList<QByteArray> model = lines[1];
      AddRuleRows(kind, lines, model, 1, kind == kCsvScanLists ? 13 : 4);
      lines.removeAt(1);
      add(kind == kCsvFmChannels ? "rules_fm" : "rules_scan_lists", 8, kind, FileOf(lines));
    }
  }
  // The one-key operations in both modes, over new data: rows by key names
  // (the first by a number, the running row), every option by turns, the
  // targets quick calls, texts no target has, and the first contact by its
  // name, call type and radio ID.
  for (const bool brenlow : {false, true}) {
    std::optional<BrenlowScope> scope;
    if (brenlow) scope.emplace();
    model::Working() = brenlow ? *BrenlowNew().data : shared::NewData();
    const model::DataSet& w = model::Working();
    const auto contact = std::find_if(w.Contacts.begin(), w.Contacts.end(),
                                      [](const model::ContactData& c) { return c.Valid > 0; });
    for (const uint8_t sameName : {uint8_t{0}, uint8_t{16}}) {
      model::ListOpts().SameName = sameName ? 1 : 0;
      QList<QList<QByteArray>> lines = ExportedCells(kCsvKeyOperations);
      lines.resize(1);
      const QList<QByteArray> header = lines.front();
      AddRuleRows(kCsvKeyOperations, lines, QList<QByteArray>(header.size()), 1, 18);
      const qsizetype target = header.indexOf(listrules::CaptionText({30334}));
      const qsizetype attr = header.indexOf(listrules::CaptionText({30333}));
      const qsizetype type = header.indexOf(listrules::CaptionText({30334, 20521}));
      const qsizetype id = header.indexOf(listrules::CaptionText({30334, 20510}));
      for (qsizetype l = 1; l < lines.size(); ++l) {
        QList<QByteArray>& row = lines[l];
        row[0] = l == 1 ? QByteArray("1") : listrules::KeyName(20 - static_cast<int>(l));
        if (l % 3 != 0 || target < 1 || attr < 1 || contact == w.Contacts.end()) continue;
        row[attr] = listrules::Text(l % 2 ? 30356 : 30357);
        row[target] =
            QByteArray(contact->Name,
                       static_cast<qsizetype>(qstrnlen(contact->Name, sizeof contact->Name)))
                .trimmed();
        if (type > 0)
          row[type] =
              l % 4 == 0 ? QByteArray() : listrules::Text(20550 + (contact->Call_Type + l / 6) % 3);
        if (id > 0)
          row[id] = l % 4 == 1 ? QByteArray("3100009") : QByteArray::number(contact->Code);
      }
      const std::string choice{static_cast<char>((brenlow ? 1 : 0) | sameName),
                               static_cast<char>(kCsvKeyOperations), '\x03'};
      // A small file of the call kinds alone, unquoted, that a replay of the
      // corpus (smaller inputs first) reaches early.
      if (!sameName) {
        const QByteArray caption = listrules::CaptionText({30335});
        QByteArray file = header[0] + "," + caption + "\r\n";
        const QList<QByteArray> cells = listrules::RuleNamed(kCsvKeyOperations, caption)->seeds();
        for (qsizetype k = 0; k < cells.size(); ++k)
          file += listrules::KeyName(static_cast<int>(k) + 2) + "," + cells[k] + "\r\n";
        seeds.emplace_back(std::string("one_key_call_kinds") + (brenlow ? "_b" : "_a"),
                           choice + file.toStdString());
      }
      seeds.emplace_back(
          std::string("rules_one_keys") + (sameName ? "_samename" : "") + (brenlow ? "_b" : "_a"),
          choice + FileOf(lines).toStdString());
    }
    model::ListOpts().SameName = 0;
  }
  // The signalling lists: every option, number and text width, over new
  // data; a row's code (or first tone) is given where its column is not
  // the one set by turns.
  for (const bool brenlow : {false, true}) {
    std::optional<BrenlowScope> scope;
    if (brenlow) scope.emplace();
    model::Working() = brenlow ? *BrenlowNew().data : shared::NewData();
    const std::vector<int> kinds =
        brenlow ? std::vector<int>{9, 10, 12, 13, 16, 17, 18} : std::vector<int>{9, 10, 12, 13};
    for (const int kind : kinds) {
      QList<QList<QByteArray>> lines = ExportedCells(kind);
      lines.resize(1);
      const QList<QByteArray>& header = lines.front();
      QList<QByteArray> model{"1"};
      for (qsizetype c = 1; c < header.size(); ++c) {
        const QByteArray& caption = header[c];
        model << (caption == listrules::Text(60079, true)   ? QByteArray("12345")
                  : caption == listrules::Text(30821)       ? QByteArray("123")
                  : caption == listrules::Text(30711)       ? QByteArray("12")
                  : caption == listrules::Text(60054, true) ? QByteArray("1000")
                                                            : QByteArray());
      }
      AddRuleRows(kind, lines, model, 1, std::min(20, listrules::Capacity(kind)));
      // Quick calls: each signalling in turn, so that each checks its number.
      for (qsizetype r = 1; kind == kCsvQuickCalls && r < lines.size() && header.size() > 1; ++r)
        lines[r][1] = listrules::Text(30350 + static_cast<int>(r % 4));
      const std::string choice{static_cast<char>(brenlow ? 1 : 0), static_cast<char>(kind), '\x03'};
      seeds.emplace_back("rules_signalling_" + std::to_string(kind) + (brenlow ? "_b" : "_a"),
                         choice + FileOf(lines).toStdString());
      // Quick calls whose signalling is a text no signalling has, empty, the
      // text of none and a DTMF code's text with a blank in front, each
      // with code 1.
      if (kind == kCsvQuickCalls) {
        const QList<QByteArray> kinds{
            "Nonesuch", {}, listrules::Text(30350), " " + listrules::Text(30351)};
        QList<QList<QByteArray>> other{
            {listrules::Text(30310), listrules::Text(30311), listrules::Text(30312)}};
        for (qsizetype r = 0; r < kinds.size(); ++r)
          other << QList<QByteArray>{QByteArray::number(r + 1), kinds[r], "1"};
        seeds.emplace_back(std::string("rules_quick_call_kinds") + (brenlow ? "_b" : "_a"),
                           choice + FileOf(other).toStdString());
      }
    }
  }
  model::Working() = *kept;
  return seeds;
}

}  // namespace fuzz
