#include "datafile/dcf_file.h"

#include <QFile>
#include <QSaveFile>
#include <QtEndian>
#include <cstring>
#include <vector>

#include "datafile/file_data.h"
#include "datafile/file_version.h"
#include "datafile/friend_marks.h"
#include "datafile/legacy_fit.h"
#include "datafile/packed_contacts.h"
#include "datafile/range_corrections.h"
#include "datafile/rdt_container.h"
#include "datafile/text_loss.h"
#include "model/data_set.h"
#include "model/lang_text.h"
#include "model/new_data.h"
#include "model/progress.h"
#include "platform/codec.h"
#include "platform/notifier.h"

namespace datafile {

namespace {

// Calls f(count table entry, table) for each of the 17 counted lists, in
// count table order.
template <typename Set, typename F>
void ForEachList(Set& set, F&& f) {
  f(kDcfChannels, set.Channels);
  f(kDcfRadioIds, set.RadioIds);
  f(kDcfZones, set.Zones);
  f(kDcfScanLists, set.ScanLists);
  f(kDcfAddressBook, set.AddressBook);
  f(kDcfContacts, set.Contacts);
  f(kDcfRxContacts, set.RX_Contacts);
  for (int i = 0; i < model::kSpareListCount; ++i) f(kDcfSpareLists + i, set.SpareLists[i]);
  for (int i = 0; i < model::kSmsListCount; ++i) f(kDcfSmsLists + i, set.SmsLists[i]);
  f(kDcfFmChannels, set.FmChannels);
  f(kDcfRecordings, set.Recordings);
  f(kDcfGroupLists, set.GroupLists);
}

// The form of a record in an edition's file: the description's where the
// editions differ, edition A's for every other record.
template <typename T>
const model::StoredLayout& FormOf(const DcfDescription&, const T*) {
  return StoredForm<T>::Layout();
}
const model::StoredLayout& FormOf(const DcfDescription& forms, const model::FileHeader*) {
  return *forms.header;
}
const model::StoredLayout& FormOf(const DcfDescription& forms, const model::CHData*) {
  return *forms.channel;
}
const model::StoredLayout& FormOf(const DcfDescription& forms, const model::PowerOnChannel*) {
  return *forms.powerOn;
}
const model::StoredLayout& FormOf(const DcfDescription& forms, const model::Tone5OwnIdEntry*) {
  return *forms.tone5OwnId;
}
const model::StoredLayout& FormOf(const DcfDescription& forms, const model::DTMFOwnIdEntry*) {
  return *forms.dtmfOwnId;
}

// Reads stored records from the file's bytes. The first read past the end
// marks the reader failed; later reads do nothing.
class DcfReader {
 public:
  DcfReader(const DcfDescription& forms, const QByteArray& bytes, model::ProgressCounter* progress)
      : forms_(forms),
        data_(reinterpret_cast<const uint8_t*>(bytes.constData())),
        size_(bytes.size()),
        progress_(progress) {}

  bool Failed() const { return failed_; }
  // The display a counted read steps; nullptr when it shows none.
  model::ProgressCounter* Progress() const { return progress_; }
  void Step() {
    if (progress_) progress_->NextProgressStep();
  }
  void Fail() { failed_ = true; }
  qint64 Remaining() const { return size_ - position_; }

  const uint8_t* Take(qint64 n) {
    if (failed_ || n < 0 || n > Remaining()) {
      failed_ = true;
      return nullptr;
    }
    const uint8_t* at = data_ + position_;
    position_ += n;
    return at;
  }
  int32_t Int32() {
    const uint8_t* at = Take(4);
    return at ? qFromLittleEndian<int32_t>(at) : 0;
  }
  template <typename T>
  void Record(T& record) {
    const model::StoredLayout& form = FormOf(forms_, &record);
    if (const uint8_t* at = Take(form.size)) model::LoadFields(at, form.fields, &record);
  }
  // Rows 0 to n - 1, stepping the progress display once per record when asked.
  template <typename Table>
  void Rows(Table& table, int32_t n, bool step) {
    for (int32_t i = 0; i < n && !failed_; ++i) {
      Record(table[i]);
      if (step) Step();
    }
  }
  void MHz(std::span<double> values) {
    if (const uint8_t* at = Take(qint64{kStoredMHzSize} * static_cast<qint64>(values.size())))
      LoadMHz(at, values);
  }
  void Audio(model::RecordingAudio& audio) {
    if (failed_) return;
    const int taken =
        LoadRecordingAudio(data_ + position_, static_cast<size_t>(Remaining()), audio);
    if (taken < 0)
      failed_ = true;
    else
      position_ += taken;
  }

 private:
  const DcfDescription& forms_;
  const uint8_t* data_;
  qint64 size_;
  qint64 position_ = 0;
  model::ProgressCounter* progress_;
  bool failed_ = false;
};

// Appends stored records to a file's bytes.
class DcfWriter {
 public:
  DcfWriter(const DcfDescription& forms, QByteArray& out) : forms_(forms), out_(out) {}

  uint8_t* Room(qsizetype n) {
    const qsizetype at = out_.size();
    out_.resize(at + n);
    return reinterpret_cast<uint8_t*>(out_.data()) + at;
  }
  void Int32(int32_t value) { qToLittleEndian(value, Room(4)); }
  template <typename T>
  void Record(const T& record) {
    const model::StoredLayout& form = FormOf(forms_, &record);
    model::StoreFields(&record, form.fields, Room(form.size));
  }
  // The used records of a list in ascending index, each numbered by its row
  // so that the reader puts it back into the same row.
  template <typename Table>
  void UsedRows(const Table& table) {
    for (size_t i = 0; i < table.size(); ++i) {
      if (table[i].Valid <= 0) continue;
      auto record = table[i];
      record.ID = static_cast<decltype(record.ID)>(i + 1);
      Record(record);
    }
  }
  void MHz(std::span<const double> values) {
    StoreMHz(values, Room(kStoredMHzSize * static_cast<qsizetype>(values.size())));
  }
  void Bytes(const void* data, qsizetype n) { std::memcpy(Room(n), data, static_cast<size_t>(n)); }

 private:
  const DcfDescription& forms_;
  QByteArray& out_;
};

// Checks that the used rows among 0 to n - 1 that move name ascending slots
// within the table, each at or above its own row: a row numbered m goes to
// slot m - 1. Only then does moving from the last row down never overwrite a
// record that has not moved yet. A row numbered 0 or below stays where it is
// and takes no part in the test; so do rows not in use there (a packed stream
// that ended early), which hold no record.
template <typename Table>
bool SlotsAscend(const Table& table, int32_t n) {
  const auto rows = static_cast<int64_t>(table.size());
  if (n < 0 || n > rows) return false;
  int64_t last = -1;
  for (int32_t i = 0; i < n; ++i) {
    const int64_t m = table[i].ID;
    if (table[i].Valid <= 0 || m <= 0) continue;
    const int64_t slot = m - 1;
    if (slot < i || slot <= last || slot >= rows) return false;
    last = slot;
  }
  return true;
}

template <typename Table>
void MoveRowsToSlots(Table& table, int32_t n, model::RecordingAudio* audio) {
  const auto rows = static_cast<int32_t>(table.size());
  for (int32_t r = n; r < rows; ++r) table[r].Valid = 0;
  for (int32_t i = n - 1; i >= 0; --i) {
    const int64_t m = table[i].ID;
    if (table[i].Valid <= 0 || m <= 0 || m - 1 == i) continue;
    table[m - 1] = table[i];
    table[i].Valid = 0;
    if (audio) audio[m - 1] = audio[i];
  }
  for (int32_t r = 0; r < rows; ++r) table[r].ID = static_cast<decltype(table[r].ID)>(r + 1);
}

// A contact list of a counted file: a packed stream or the stored records.
void ReadContactList(DcfReader& r, bool packed, int32_t n, std::span<model::ContactData> table) {
  if (!packed) {
    r.Rows(table, n, true);
    return;
  }
  const int32_t length = r.Int32();
  if (length < 0 || length > kContactStreamCapacity) return r.Fail();
  const uint8_t* bytes = r.Take(length);
  if (!bytes) return;
  PackedContactStream& stream = ContactStream();
  std::memcpy(stream.Data(), bytes, static_cast<size_t>(length));
  stream.SetLength(length);
  UnpackContactTable(stream, n, table, r.Progress());
}

// Sections 21 to 25: encryption keys, auto-repeater offsets, 2-tone decode
// entries, prompt tones and position-report text.
void ReadKeysToText(DcfReader& r, model::DataSet& set) {
  r.Rows(set.EncryptionKeys, model::kEncryptionKeyCount, false);
  r.MHz(set.AutoRepFreqs);
  r.Rows(set.Tone2Decode, model::kTone2DecodeCount, false);
  r.Record(set.ToneTip);
  if (const uint8_t* at = r.Take(kStoredGpsTextSize))
    std::memcpy(set.GpsExampleText, at, kStoredGpsTextSize);
}

// The 5-tone own code of files older than its 7-character field: the old
// 6-character code, cleaned, then one 0 character.
void TakeOldOwnCode(model::Tone5Data& tone5) {
  if (FieldTextLength(tone5.UncodeTones2, sizeof tone5.UncodeTones2) != 0) return;
  AssignFieldText(tone5.UncodeTones2, sizeof tone5.UncodeTones2, tone5.UncodeTones,
                  FieldTextLength(tone5.UncodeTones, sizeof tone5.UncodeTones));
}

// The friends part: a count, then each friend's index in the DMR ID list.
bool ReadFriends(DcfReader& r, std::vector<int32_t>& friends) {
  const int32_t friendCount = r.Int32();
  if (friendCount < 0 || friendCount > model::kDmrIdCount) return false;
  friends.resize(static_cast<size_t>(friendCount));
  for (int32_t& index : friends) {
    index = r.Int32();
    if (index < 0 || index >= model::kDmrIdCount) return false;
  }
  return true;
}

bool ReadCounted(const DcfDescription& forms, DcfReader& r, model::DataSet& set) {
  DcfCountTable& counts = CountTable();
  model::ProgressCounter* progress = r.Progress();
  if (progress) progress->ResetProgress();
  for (int32_t& count : counts) {
    count = r.Int32();
    if (progress) progress->AddProgressStage(count);
  }
  if (r.Failed()) return false;
  bool countsFit = true;
  ForEachList(set, [&](int k, const auto& table) {
    if (counts[k] < 0 || counts[k] > static_cast<int32_t>(table.size())) countsFit = false;
  });
  if (!countsFit) return false;
  if (progress) progress->ShowProgress(model::LangText(30600));

  const model::OptionData& option = set.Header.Option;
  r.Rows(set.Channels, counts[kDcfChannels], true);
  r.Rows(set.RadioIds, counts[kDcfRadioIds], true);
  r.Rows(set.Zones, counts[kDcfZones], true);
  for (int32_t i = 0; i < counts[kDcfScanLists] && !r.Failed(); ++i) {
    model::ScanSetData& scan = set.ScanLists[i].ScanSet;
    r.Record(set.ScanLists[i]);
    // Older files number the priority channels one lower.
    if (option.DcfScanNumbering == 0) {
      if (scan.Scn_PriorityCH1 > 0) ++scan.Scn_PriorityCH1;
      if (scan.Scn_PriorityCH2 > 0) ++scan.Scn_PriorityCH2;
    }
    r.Step();
  }
  r.Rows(set.AddressBook, counts[kDcfAddressBook], true);
  ReadContactList(r, option.DcfContactsPacked == 1, counts[kDcfContacts], set.Contacts);
  ReadContactList(r, option.DcfIdListPacked == 1, counts[kDcfRxContacts], set.RX_Contacts);
  for (int i = 0; i < model::kSpareListCount; ++i)
    r.Rows(set.SpareLists[i], counts[kDcfSpareLists + i], true);
  for (int i = 0; i < model::kSmsListCount; ++i)
    r.Rows(set.SmsLists[i], counts[kDcfSmsLists + i], true);
  r.Rows(set.FmChannels, counts[kDcfFmChannels], true);
  r.Rows(set.Recordings, counts[kDcfRecordings], true);
  for (int32_t i = 0; i < counts[kDcfRecordings] && !r.Failed(); ++i) {
    r.Audio(set.RecordingAudios[i]);
    r.Step();
  }
  for (int32_t i = 0; i < counts[kDcfGroupLists] && !r.Failed(); ++i) {
    if (option.DcfGroupList332 == 1) {
      r.Record(set.GroupLists[i]);
    } else {
      OldGCallData old{};
      r.Record(old);
      if (!r.Failed() && !ConvertOldGroupList(old, set.GroupLists[i])) r.Fail();
    }
    r.Step();
  }
  ReadKeysToText(r, set);

  std::vector<int32_t> friends;
  for (DcfPart part : forms.tail) {
    switch (part) {
      case DcfPart::kTone5OwnIds:
        r.Rows(set.Tone5OwnIds, model::kOwnIdCount, false);
        break;
      case DcfPart::kDtmfOwnIds:
        r.Rows(set.DTMFOwnIds, model::kOwnIdCount, false);
        break;
      case DcfPart::kFriends:
        if (!ReadFriends(r, friends)) return false;
        break;
      case DcfPart::kAutoRepFreq:
        r.MHz(set.AutoRepFreq);
        break;
      case DcfPart::kAPRS:
        r.Record(set.APRS);
        break;
      case DcfPart::kPowerOn:
        r.Record(set.PowerOn);
        break;
    }
  }
  if (forms.takeOldOwnCode) TakeOldOwnCode(set.Header.Tone5);
  if (r.Failed() || !MoveRecordsToSlots(set, counts)) return false;
  // The packed stream does not carry the friend marks; this section does.
  for (int32_t index : friends) set.RX_Contacts[index].MyFriend = 1;
  return true;
}

bool ReadFull(DcfReader& r, model::DataSet& set) {
  ForEachList(set, [&](int k, auto& table) {
    if (k != kDcfGroupLists) r.Rows(table, static_cast<int32_t>(table.size()), false);
  });
  for (model::RecordingAudio& audio : set.RecordingAudios) r.Audio(audio);
  for (model::GCallData& group : set.GroupLists) {
    OldGCallData old{};
    r.Record(old);
    if (r.Failed() || !ConvertOldGroupList(old, group)) return false;
  }
  // Files of the earliest form end here; their keys, offsets and decode
  // entries keep what the set held.
  if (r.Remaining() > 0) {
    r.Rows(set.EncryptionKeys, model::kEncryptionKeyCount, false);
    r.MHz(set.AutoRepFreqs);
    r.Rows(set.Tone2Decode, model::kTone2DecodeCount, false);
  }
  set.Header.Option.ContactOutSetEn = 1;
  return !r.Failed();
}

// Writes bytes to path through a temporary file in the same folder.
bool WriteWholeFile(const QString& path, const QByteArray& bytes) {
  QSaveFile file(path);
  const bool written =
      file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
  if (written && file.commit()) return true;
  if (file.isOpen()) file.cancelWriting();
  return false;
}

}  // namespace

const DcfDescription& DcfDescriptionEditionA() {
  static constexpr DcfPart kTail[] = {DcfPart::kFriends, DcfPart::kAutoRepFreq, DcfPart::kAPRS,
                                      DcfPart::kPowerOn};
  static const DcfDescription forms{
      .header = &StoredForm<model::FileHeader>::Layout(),
      .oldestHeader = &OldestHeaderLayout(),
      .channel = &StoredForm<model::CHData>::Layout(),
      .powerOn = &StoredForm<model::PowerOnChannel>::Layout(),
      .tone5OwnId = nullptr,
      .dtmfOwnId = nullptr,
      .tail = kTail,
      .checkModel = &CheckModelVersionEditionA,
      .takeOldOwnCode = true,
  };
  return forms;
}

DcfCountTable& CountTable() {
  static DcfCountTable counts{};
  return counts;
}

void CountUsedRecords(const model::DataSet& set, DcfCountTable& counts) {
  counts.fill(0);
  ForEachList(set, [&](int k, const auto& table) {
    for (const auto& record : table)
      if (record.Valid > 0) ++counts[k];
  });
}

void CountUsedRecords() { CountUsedRecords(model::FileImage(), CountTable()); }

bool MoveRecordsToSlots(model::DataSet& set, const DcfCountTable& counts) {
  bool ascend = true;
  ForEachList(set,
              [&](int k, const auto& table) { ascend = ascend && SlotsAscend(table, counts[k]); });
  if (!ascend) return false;
  ForEachList(set, [&](int k, auto& table) {
    MoveRowsToSlots(table, counts[k], k == kDcfRecordings ? set.RecordingAudios.data() : nullptr);
  });
  return true;
}

void ConvertOldHeader(const uint8_t* oldHeader, model::FileHeader& header) {
  ConvertOldHeader(DcfDescriptionEditionA(), oldHeader, header);
}

void ConvertOldHeader(const DcfDescription& forms, const uint8_t* oldHeader,
                      model::FileHeader& header) {
  model::LoadFields(oldHeader, forms.oldestHeader->fields, &header);
}

bool ConvertOldGroupList(const OldGCallData& old, model::GCallData& group) {
  if (old.G_Count > static_cast<int16_t>(old.ContactID.size())) return false;
  group.ID = old.ID;
  group.Valid = old.Valid;
  AssignFieldText(group.G_Name, sizeof group.G_Name, old.G_Name,
                  FieldTextLength(old.G_Name, sizeof old.G_Name));
  group.G_Count = old.G_Count;
  for (int i = 0; i < model::kGroupMemberCount; ++i)
    group.ContactID[i] = i < old.G_Count ? old.ContactID[i] : -1;
  return true;
}

bool ReadDcfFile(const DcfDescription& forms, const QByteArray& file, model::DataSet& set,
                 DcfProgress progress) {
  Corrections().Clear();
  DcfReader r(forms, file, progress == DcfProgress::kShown ? &model::Progress() : nullptr);
  if (file.size() == kOldestFullFileSize) {
    if (const uint8_t* at = r.Take(forms.oldestHeader->size))
      ConvertOldHeader(forms, at, set.Header);
  } else {
    r.Record(set.Header);
  }
  if (r.Failed()) return false;
  const model::FileHeader& header = set.Header;
  if (forms.checkModel(platform::FromAnsi(header.Model, sizeof header.Model),
                       platform::FromAnsi(header.Version, sizeof header.Version)) != 0)
    return false;
  if (!(header.Option.DcfCounted == 1 ? ReadCounted(forms, r, set) : ReadFull(r, set)))
    return false;
  // Records come as they were held: what the data file cannot hold is brought into range.
  FitLegacyData(set);
  return true;
}

bool ReadDcfFile(const QByteArray& file, model::DataSet& set) {
  return ReadDcfFile(DcfDescriptionEditionA(), file, set);
}

int16_t LoadDcfFile(int16_t& quiet) { return Seams().LoadDcfFile(quiet); }

int16_t LoadDcfFileEditionA(int16_t& quiet) { return LoadDcfFile(DcfDescriptionEditionA(), quiet); }

int16_t LoadDcfFile(const DcfDescription& forms, int16_t quiet) {
  QFile file(model::DataState().CurFileName);
  if (!file.open(QIODevice::ReadOnly)) return UndoFailedLoad(true);
  const QByteArray bytes = file.readAll();
  const bool complete = bytes.size() == file.size();
  file.close();
  const bool read = complete && ReadDcfFile(forms, bytes, model::FileImage());
  // A counted read whose steps did not all come leaves the window open.
  model::Progress().EndShow_Progress();
  if (!read) return UndoFailedLoad(true);
  return MakeFileImageCurrent(quiet);
}

bool BuildDcfFile(QByteArray& out) { return BuildDcfFile(DcfDescriptionEditionA(), out); }

bool BuildDcfFile(const DcfDescription& forms, QByteArray& out) {
  model::DataSet& set = model::FileImage();
  model::OptionData& option = set.Header.Option;
  option.DcfScanNumbering = option.DcfGroupList332 = option.DcfContactsPacked = 1;
  option.DcfIdListPacked = option.DcfCounted = 1;
  CountUsedRecords();

  out.clear();
  // The packed contact tables keep character codes 1 to 126 only.
  WriteTextLoss().Clear();
  WriteTextLoss().Note(TextLoss::kContacts, CountContactsWithWideTexts(set.Contacts));
  WriteTextLoss().Note(TextLoss::kDmrIds, CountContactsWithWideTexts(set.RX_Contacts));
  DcfWriter w(forms, out);
  w.Record(set.Header);
  for (int32_t count : CountTable()) w.Int32(count);
  bool packed = true;
  ForEachList(set, [&](int k, const auto& table) {
    if (k == kDcfContacts || k == kDcfRxContacts) {
      // Both lists share the one stream buffer: each is packed and written in
      // turn. A contact left out would be missing from the file.
      const PackedContactStream& stream = ContactStream();
      if ((k == kDcfContacts ? PackContacts() : PackRxContacts()) != 0) packed = false;
      w.Int32(stream.Length());
      w.Bytes(stream.Data(), stream.Length());
      return;
    }
    w.UsedRows(table);
    if (k != kDcfRecordings) return;
    for (int i = 0; i < model::kRecordingCount; ++i) {
      if (set.Recordings[i].Valid <= 0) continue;
      const model::RecordingAudio& audio = set.RecordingAudios[i];
      StoreRecordingAudio(audio, w.Room(StoredAudioSize(audio)));
    }
  });
  if (!packed) return false;

  for (const model::EMGCodeData& key : set.EncryptionKeys) w.Record(key);
  w.MHz(set.AutoRepFreqs);
  for (const model::Tone2DecodeData& entry : set.Tone2Decode) w.Record(entry);
  w.Record(set.ToneTip);
  w.Bytes(set.GpsExampleText, kStoredGpsTextSize);
  for (DcfPart part : forms.tail) {
    switch (part) {
      case DcfPart::kTone5OwnIds:
        for (const model::Tone5OwnIdEntry& entry : set.Tone5OwnIds) w.Record(entry);
        break;
      case DcfPart::kDtmfOwnIds:
        for (const model::DTMFOwnIdEntry& entry : set.DTMFOwnIds) w.Record(entry);
        break;
      case DcfPart::kFriends: {
        const std::vector<int32_t> friends = FriendIndexes(set);
        w.Int32(static_cast<int32_t>(friends.size()));
        for (const int32_t i : friends) w.Int32(i);
        break;
      }
      case DcfPart::kAutoRepFreq:
        w.MHz(set.AutoRepFreq);
        break;
      case DcfPart::kAPRS:
        w.Record(set.APRS);
        break;
      case DcfPart::kPowerOn:
        w.Record(set.PowerOn);
        break;
    }
  }
  return true;
}

void ExportDcfFile(const QString& path) { Seams().ExportDcfFile(path); }

void ExportDcfFileEditionA(const QString& path) { ExportDcfFile(DcfDescriptionEditionA(), path); }

void ExportDcfFile(const DcfDescription& forms, const QString& path) {
  // The file is built from the file-image set, filled from the working data.
  // An export saves nothing to the current data file, so the set the last
  // save or open left is put back: edits not saved still count as changes.
  const model::KeptDataSet kept(model::FileImage());
  QByteArray bytes;
  const bool built = GetCurAllData() && BuildDcfFile(forms, bytes);
  model::FileImage() = *kept;
  if (!built) return;
  if (!WriteWholeFile(path, bytes)) {
    ShowFileError();
    return;
  }
  platform::MsgBox(QStringLiteral("Export File OK"));
  TellTextLoss();
}

}  // namespace datafile
