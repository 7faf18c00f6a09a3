#pragma once

// A test-side writer of Brenlow's legacy file in the full layout, which the
// program reads but never writes.

#include <QByteArray>
#include <algorithm>
#include <cstring>
#include <type_traits>

#include "datafile/stored_records.h"
#include "editionb/stored_forms_b.h"
#include "model/data_set.h"

namespace editionbtest {

// A Brenlow set in the full layout: the header (the old 13043-byte form when
// oldest), every record of every list, the audio entries, the receive group
// lists in the old 82-byte form (members beyond 14 are not carried) and,
// unless oldest, the keys, the offsets and the 2-tone decode entries.
inline QByteArray FullLayoutB(model::DataSet& s, bool oldest = false) {
  s.Header.Option.DcfCounted = 0;
  QByteArray file;
  file.reserve(34'000'000);
  const auto room = [&file](qsizetype n) {
    file.resize(file.size() + n);
    return reinterpret_cast<uint8_t*>(file.data()) + file.size() - n;
  };
  const auto put = [&room](const auto& record) {
    editionb::Store(record, room(editionb::StoredFormB<std::decay_t<decltype(record)>>::kSize));
  };
  const auto all = [&put](const auto& table) {
    for (const auto& record : table) put(record);
  };
  if (oldest)
    editionb::StoreOldHeader(s.Header, room(editionb::kStoredOldHeaderSize));
  else
    put(s.Header);
  all(s.Channels);
  all(s.RadioIds);
  all(s.Zones);
  all(s.ScanLists);
  all(s.AddressBook);
  all(s.Contacts);
  all(s.RX_Contacts);
  for (const auto& list : s.SpareLists) all(list);
  for (const auto& list : s.SmsLists) all(list);
  all(s.FmChannels);
  all(s.Recordings);
  for (const model::RecordingAudio& audio : s.RecordingAudios)
    datafile::StoreRecordingAudio(audio, room(datafile::StoredAudioSize(audio)));
  for (const model::GCallData& g : s.GroupLists) {
    datafile::OldGCallData old{};
    old.ID = g.ID;
    old.Valid = g.Valid;
    std::memcpy(old.G_Name, g.G_Name, sizeof old.G_Name);
    old.G_Count = g.G_Count;
    std::copy_n(g.ContactID.begin(), old.ContactID.size(), old.ContactID.begin());
    put(old);
  }
  if (!oldest) {
    all(s.EncryptionKeys);
    datafile::StoreMHz(s.AutoRepFreqs, room(8 * model::kAutoRepOffsetCount));
    all(s.Tone2Decode);
  }
  return file;
}

}  // namespace editionbtest
