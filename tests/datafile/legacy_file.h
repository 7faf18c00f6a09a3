#pragma once

// A test-side writer of edition A's legacy files, independent of the
// exporter: records are written as held (their numbers included) and the
// flags of the set's options choose the forms, so that every layout the
// reader knows can be generated.

#include <QByteArray>
#include <QtEndian>
#include <cstring>
#include <span>
#include <vector>

#include "datafile/dcf_file.h"
#include "datafile/friend_marks.h"
#include "datafile/packed_contacts.h"
#include "datafile/stored_records.h"
#include "model/data_set.h"

namespace datafiletest {

class LegacyFile {
 public:
  template <typename T>
  LegacyFile& Put(const T& record) {
    datafile::Store(record, Room(datafile::StoredForm<T>::kSize));
    return *this;
  }
  LegacyFile& Put32(int32_t v) {
    qToLittleEndian(v, Room(4));
    return *this;
  }
  template <typename Table>
  void Rows(const Table& table, bool usedOnly) {
    for (const auto& r : table)
      if (!usedOnly || r.Valid > 0) Put(r);
  }
  template <typename Table>
  void All(const Table& table) {
    for (const auto& r : table) Put(r);
  }
  void MHz(std::span<const double> values) {
    datafile::StoreMHz(values, Room(8 * static_cast<qsizetype>(values.size())));
  }
  void OldGroups(const model::DataSet& s, bool usedOnly) {
    for (const model::GCallData& g : s.GroupLists) {
      if (usedOnly && g.Valid <= 0) continue;
      datafile::OldGCallData old{};
      old.ID = g.ID;
      old.Valid = g.Valid;
      std::memcpy(old.G_Name, g.G_Name, sizeof old.G_Name);
      old.G_Count = g.G_Count;
      for (int i = 0; i < 14; ++i) old.ContactID[i] = g.ContactID[i];
      Put(old);
    }
  }
  void Contacts(const std::array<model::ContactData, model::kContactCount>& t, bool packed) {
    ContactsOf(std::span<const model::ContactData>(t), packed);
  }
  void ContactsOf(std::span<const model::ContactData> t, bool packed) {
    if (!packed) return Rows(t, true);
    datafile::PackedContactStream& stream = datafile::ContactStream();
    datafile::PackContactTable(t, stream);
    Put32(stream.Length());
    bytes.append(reinterpret_cast<const char*>(stream.Data()), stream.Length());
  }
  void Audio(const model::RecordingAudio& a) {
    datafile::StoreRecordingAudio(a, Room(datafile::StoredAudioSize(a)));
  }

  // The counted layout of a set, with the set's own flags.
  static QByteArray Counted(model::DataSet& s) {
    const model::OptionData& o = s.Header.Option;
    s.Header.Option.DcfCounted = 1;
    datafile::DcfCountTable counts{};
    datafile::CountUsedRecords(s, counts);
    LegacyFile f;
    f.Put(s.Header);
    for (int32_t c : counts) f.Put32(c);
    f.Rows(s.Channels, true);
    f.Rows(s.RadioIds, true);
    f.Rows(s.Zones, true);
    f.Rows(s.ScanLists, true);
    f.Rows(s.AddressBook, true);
    f.Contacts(s.Contacts, o.DcfContactsPacked == 1);
    f.ContactsOf(s.RX_Contacts, o.DcfIdListPacked == 1);
    for (const auto& list : s.SpareLists) f.Rows(list, true);
    for (const auto& list : s.SmsLists) f.Rows(list, true);
    f.Rows(s.FmChannels, true);
    f.Rows(s.Recordings, true);
    for (int i = 0; i < model::kRecordingCount; ++i)
      if (s.Recordings[i].Valid > 0) f.Audio(s.RecordingAudios[i]);
    if (o.DcfGroupList332 == 1)
      f.Rows(s.GroupLists, true);
    else
      f.OldGroups(s, true);
    f.All(s.EncryptionKeys);
    f.MHz(s.AutoRepFreqs);
    f.Rows(s.Tone2Decode, false);
    f.Put(s.ToneTip);
    f.bytes.append(s.GpsExampleText, 32);
    std::vector<int32_t> friends;
    for (int32_t i = 0; i < model::kDmrIdCount; ++i)
      if (datafile::IsFriend(s.RX_Contacts[i])) friends.push_back(i);
    f.Put32(static_cast<int32_t>(friends.size()));
    for (int32_t i : friends) f.Put32(i);
    f.MHz(s.AutoRepFreq);
    f.Put(s.APRS);
    f.Put(s.PowerOn);
    return f.bytes;
  }

  // The full layout; the earliest form has the oldest header and ends after
  // the receive group lists.
  static QByteArray Full(model::DataSet& s, bool earliest) {
    s.Header.Option.DcfCounted = 0;
    LegacyFile f;
    f.bytes.reserve(datafile::kOldestFullFileSize + 3000);
    if (earliest)
      datafile::StoreOldestHeader(s.Header, f.Room(datafile::kStoredOldestHeaderSize));
    else
      f.Put(s.Header);
    f.Rows(s.Channels, false);
    f.Rows(s.RadioIds, false);
    f.Rows(s.Zones, false);
    f.Rows(s.ScanLists, false);
    f.Rows(s.AddressBook, false);
    f.Rows(s.Contacts, false);
    f.Rows(s.RX_Contacts, false);
    for (const auto& list : s.SpareLists) f.Rows(list, false);
    for (const auto& list : s.SmsLists) f.Rows(list, false);
    f.Rows(s.FmChannels, false);
    f.Rows(s.Recordings, false);
    for (const model::RecordingAudio& a : s.RecordingAudios) f.Audio(a);
    f.OldGroups(s, false);
    if (!earliest) {
      f.All(s.EncryptionKeys);
      f.MHz(s.AutoRepFreqs);
      f.Rows(s.Tone2Decode, false);
    }
    return f.bytes;
  }

  QByteArray bytes;

 private:
  uint8_t* Room(qsizetype n) {
    const qsizetype at = bytes.size();
    bytes.resize(at + n);
    return reinterpret_cast<uint8_t*>(bytes.data()) + at;
  }
};

// Entry k of a counted file's count table.
inline void SetCount(QByteArray& file, int entry, int32_t value) {
  qToLittleEndian(value, file.data() + datafile::StoredForm<model::FileHeader>::kSize + 4 * entry);
}

// Lists one friend, at the index given, in a counted file of edition A's form
// that lists none; the repeater limits, APRS and the power-on settings follow.
inline void SetOnlyFriend(QByteArray& file, int32_t index) {
  const qsizetype at = file.size() - (32 + 145 + 106) - 4;
  qToLittleEndian<int32_t>(1, file.data() + at);
  char bytes[4];
  qToLittleEndian<int32_t>(index, bytes);
  file.insert(at + 4, bytes, 4);
}

}  // namespace datafiletest
