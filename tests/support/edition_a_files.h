#pragma once

// Edition A's data files of every kind a program of either edition opens:
// a versioned file of each version V1231 to V1243, written by edition A's
// payload writer of that version, and the legacy layouts written record by
// record (datafile/legacy_file.h): the full layout of the earliest and of the
// later form, and the counted layout with the flags the exporter sets and
// with none of them.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <algorithm>
#include <memory>
#include <vector>

#include "datafile/file_data.h"
#include "datafile/legacy_file.h"
#include "datafile/payload_writer.h"
#include "datafile/rdt_container.h"
#include "model/data_set.h"
#include "model/model_globals.h"
#include "platform/codec.h"

namespace testsupport {

struct EditionAFileKind {
  enum Layout { kVersioned, kCounted, kCountedPlain, kFull, kFullEarliest };
  const char* name;
  Layout layout;
  int version = 0;  // kVersioned
};

inline std::vector<EditionAFileKind> EditionAFileKinds() {
  static const char* const kVersions[] = {"V1231", "V1232", "V1233", "V1234", "V1235",
                                          "V1236", "V1237", "V1238", "V1239", "V1240",
                                          "V1241", "V1242", "V1243"};
  std::vector<EditionAFileKind> kinds;
  for (int v = 1231; v <= 1243; ++v)
    kinds.push_back({kVersions[v - 1231], EditionAFileKind::kVersioned, v});
  kinds.push_back({"Counted", EditionAFileKind::kCounted});
  kinds.push_back({"CountedPlain", EditionAFileKind::kCountedPlain});
  kinds.push_back({"Full", EditionAFileKind::kFull});
  kinds.push_back({"FullEarliest", EditionAFileKind::kFullEarliest});
  return kinds;
}

// The file of the kind holding the set, under edition A's model word, radio
// version and the current band.
inline QByteArray EditionAFile(const model::DataSet& source, const EditionAFileKind& kind) {
  auto set = std::make_unique<model::DataSet>(source);
  platform::SetFixedText(set->Header.Model, u"VendraE", '\0');
  platform::SetFixedText(set->Header.Version, u"V102", '\0');
  set->Header.Band = model::Globals().CurBandCode;
  model::OptionData& o = set->Header.Option;
  // The older group-list form of these layouts holds 14 members.
  if (kind.layout == EditionAFileKind::kCountedPlain || kind.layout == EditionAFileKind::kFull ||
      kind.layout == EditionAFileKind::kFullEarliest)
    for (model::GCallData& g : set->GroupLists) g.G_Count = std::min<int16_t>(g.G_Count, 14);
  switch (kind.layout) {
    case EditionAFileKind::kVersioned: {
      datafile::FileData payload;
      if (!datafile::BuildPayloadOfVersion(*set, payload, {kind.version, false})) {
        ADD_FAILURE() << "edition A's writer refuses the data: " << payload.Error().toStdString();
        return {};
      }
      return datafile::RdtContainer::Frame(QByteArray(kind.name), payload.Bytes());
    }
    case EditionAFileKind::kCounted:
    case EditionAFileKind::kCountedPlain: {
      const uint8_t flag = kind.layout == EditionAFileKind::kCounted ? 1 : 0;
      o.DcfScanNumbering = o.DcfGroupList332 = o.DcfContactsPacked = o.DcfIdListPacked = flag;
      return datafiletest::LegacyFile::Counted(*set);
    }
    case EditionAFileKind::kFull:
    case EditionAFileKind::kFullEarliest:
      // A full layout is read by its length: recordings without audio.
      for (model::RecordingAudio& a : set->RecordingAudios) a = {};
      return datafiletest::LegacyFile::Full(*set, kind.layout == EditionAFileKind::kFullEarliest);
  }
  return {};
}

}  // namespace testsupport
