#pragma once

// What both programs' tests of the import's unsaid changes build: the
// closing message of a completed run, the line of a cell stored otherwise,
// an export with columns of the user's own, and the zones read back from a
// write image.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <memory>
#include <vector>

#include "image/comm_data.h"
#include "image/person_zone_image.h"
#include "image/whole_image.h"
#include "lists/runs/list_runs.h"
#include "model/data_set.h"
#include "model/lang_text.h"

namespace liststest {

// "Import Complete!" and, when there are any, the heading and these lines.
inline QString EndedWith(const QStringList& lines) {
  QString text = QStringLiteral("Import Complete!");
  if (lines.isEmpty()) return text;
  text += QStringLiteral("\r\n\r\n") + model::LangText(98910);
  for (const QString& line : lines) text += QStringLiteral("\r\n") + line;
  return text;
}

// The line of a cell of a file read: given, and stored otherwise.
inline QString StoredLine(const QString& file, int32_t row, const char* column, const char* given,
                          const char* stored) {
  return QStringLiteral("%1, row %2, %3: \"%4\" was stored as \"%5\"")
      .arg(file)
      .arg(row)
      .arg(QString::fromUtf8(column), QString::fromUtf8(given), QString::fromUtf8(stored));
}

// Exports a kind to `path` and puts `extra` cells of the user's own after
// each line's row number; whether it could.
inline bool ExportWithColumns(int kind, const QString& path, int extra) {
  if (!lists::ExportListFile(kind, path)) return false;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  const QList<QByteArray> lines = file.readAll().split('\n');
  file.close();
  QByteArray out;
  bool header = true;
  for (const QByteArray& line : lines) {
    if (line.isEmpty()) continue;
    QByteArray cells = line;
    const qsizetype comma = cells.indexOf(',');
    for (int i = 0; i < extra; ++i)
      cells.insert(comma, header ? QByteArray(",\"Note") + QByteArray::number(i) + '"'
                                 : QByteArray(",\"mine\""));
    out += cells + '\n';
    header = false;
  }
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  return file.write(out) == out.size();
}

// Every setting that names a record points at one no file of a run holds
// (or names none), so that each case moves only the settings it is about.
inline void PointSettingsAway() {
  model::DataSet& d = model::Working();
  d.Header.Option.Work_Zone1 = 9;
  d.Header.Option.Work_Zone2 = 9;
  d.PowerOn.StartZone1 = 9;
  d.PowerOn.StartZone2 = 9;
  d.Header.Alert.AnaChan = 9;
  d.Header.Alert.DigiChan = 9;
}

// The working set's zones written to a write image and read back: the first
// zone holds the same members and the same channels A and B. The working
// set is left as it was.
inline void ExpectFirstZoneReadsBack(const std::vector<int16_t>& members, int16_t a, int16_t b) {
  model::DataSet& data = model::Working();
  const auto kept = std::make_unique<model::DataSet>(data);
  image::BuildCommData();
  ASSERT_TRUE(image::State().buildOk);
  for (model::ZoneData& each : data.Zones) each = model::ZoneData{};
  image::State().readOk = true;  // as the end of a read
  ASSERT_TRUE(image::GetZoneFromCommData());
  const model::ZoneData& zone = data.Zones[0];
  const auto count = static_cast<size_t>(std::clamp<int>(zone.CHs, 0, zone.CH_Index.size()));
  EXPECT_EQ(std::vector<int16_t>(zone.CH_Index.begin(), zone.CH_Index.begin() + count), members);
  EXPECT_EQ(zone.CurWorkCH, a);
  EXPECT_EQ(zone.CurWorkCH_Sub, b);
  data = *kept;
}

}  // namespace liststest
