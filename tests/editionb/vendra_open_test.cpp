// Edition A's files opened in Brenlow, the whole road through File/Open: a
// rich edition-A set written by edition A's writers as a V1243 file and as a
// counted legacy file gives back every field both editions' records share
// and the file carries (compared over the records' field tables), with the
// edition-B mappings checked beside them; the messages, the change test and
// a later save in Brenlow's format; and every failure, which shows one
// message and leaves the data, the file-image set and the file name as they
// were.
#include <gtest/gtest.h>

#include <QFile>
#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>

#include "datafile/change_test.h"
#include "datafile/data_set_copies.h"
#include "datafile/dcf_file.h"
#include "datafile/payload_reader.h"
#include "datafile/payload_writer.h"
#include "datafile/stored_records.h"
#include "editionb/std_to_b.h"
#include "editionb/stored_forms_b.h"
#include "editionb/vendra_import_set.h"
#include "model/lang_text.h"
#include "model/member_tidy.h"
#include "model/new_data.h"
#include "model/record_layout.h"
#include "platform/codec.h"
#include "sistermodels/std_apply.h"
#include "support/data_set_pool.h"
#include "vendra_import_fixture.h"

namespace {

using datafile::RdtContainer;
using model::DataSet;
using model::StoredField;
using model::StoredLayout;

// --- Comparing over the records' field tables --------------------------------

// The fields of edition A's stored form of a record that Brenlow's form names
// too, compared between the opened data and what edition A's reader makes of
// the file. A field counts as carried by the file when edition A's reader
// gives it the same value over two different starting sets (the data before
// the open and the empty import set); only those are compared. Reserved bytes
// are no fields; arrays kept up to a member count are compared up to it.
class SharedFields {
 public:
  SharedFields(const DataSet& opened, const DataSet& fromFile, const DataSet& fromEmpty,
               std::set<std::string> mapped)
      : opened_(opened), fromFile_(fromFile), fromEmpty_(fromEmpty), mapped_(std::move(mapped)) {}

  // Record `T` at byte offset `at` of the sets, named `path`.
  template <typename T>
  void Record(size_t at, const std::string& path) {
    Fields(at, datafile::StoredForm<T>::Layout(), editionb::StoredFormB<T>::Layout(), path,
           path.substr(0, path.find('[')));
  }
  // Every record of a list: those in use in the file field by field, the
  // others only not in use.
  template <typename T, size_t N>
  void List(std::array<T, N> DataSet::*table, const std::string& name) {
    const auto base = reinterpret_cast<const char*>(&(fromFile_.*table)) -
                      reinterpret_cast<const char*>(&fromFile_);
    for (size_t i = 0; i < N; ++i) {
      const size_t at = static_cast<size_t>(base) + i * sizeof(T);
      const std::string path = name + "[" + std::to_string(i) + "]";
      if ((fromFile_.*table)[i].Valid > 0)
        Record<T>(at, path);
      else if ((opened_.*table)[i].Valid > 0)
        Note(path + ".Valid", name + ".Valid");
    }
  }
  // Plain values compared whole: numbers, or a text when `text`.
  void Value(size_t at, size_t size, const std::string& path, bool text = false) {
    Compare(at, size, path, text, path);
  }

  // One line per field that differs: its first place and how many differ.
  std::vector<std::string> Differences() const {
    std::vector<std::string> lines;
    for (const auto& [field, d] : differences_)
      lines.push_back(d.first + " (" + std::to_string(d.count) + ")");
    return lines;
  }
  int Compared() const { return compared_; }

 private:
  void Fields(size_t at, const StoredLayout& a, const StoredLayout& b, const std::string& path,
              const std::string& kind) {
    for (const StoredField& f : a.fields) {
      // Reserved bytes are no fields.
      if (f.kind == StoredField::Kind::Gap ||
          (f.kind == StoredField::Kind::Bytes && f.skipIn == model::kSkipAlways))
        continue;
      const std::string name = kind + "." + f.name;
      if (mapped_.count(name) != 0) continue;
      const auto shared = std::find_if(b.fields.begin(), b.fields.end(), [&](const StoredField& g) {
        return std::strcmp(g.name, f.name) == 0 && g.kind == f.kind;
      });
      if (shared == b.fields.end()) continue;
      const size_t field = at + f.memberOffset;
      if (f.kind == StoredField::Kind::Record) {
        for (int i = 0; i < f.count; ++i) {
          const std::string inner = f.count > 1 ? "[" + std::to_string(i) + "]" : "";
          Fields(field + static_cast<size_t>(i) * f.memberStride, *f.layout, *shared->layout,
                 path + "." + f.name + inner, name);
        }
        continue;
      }
      size_t size = f.size;
      if (f.countAt >= 0) {
        int16_t count = 0;
        std::memcpy(&count, Bytes(fromFile_) + at + static_cast<size_t>(f.countAt), sizeof count);
        const int width = model::StoredKindWidth(f.kind);
        size = static_cast<size_t>(std::clamp<int>(count, 0, f.count) * width);
      }
      Compare(field, size, path + "." + f.name, f.kind == StoredField::Kind::Text, name);
    }
  }
  void Compare(size_t at, size_t size, const std::string& path, bool text,
               const std::string& field) {
    const auto same = [&](const DataSet& x, const DataSet& y) {
      const char* p = Bytes(x) + at;
      const char* q = Bytes(y) + at;
      return text ? model::TextFieldsEqual(p, q, size) : std::memcmp(p, q, size) == 0;
    };
    if (!same(fromFile_, fromEmpty_)) return;  // the file does not decide it
    ++compared_;
    if (!same(opened_, fromFile_)) Note(path, field);
  }
  void Note(const std::string& path, const std::string& field) {
    Difference& d = differences_[field];
    if (d.count++ == 0) d.first = path;
  }
  static const char* Bytes(const DataSet& s) { return reinterpret_cast<const char*>(&s); }

  const DataSet& opened_;
  const DataSet& fromFile_;
  const DataSet& fromEmpty_;
  std::set<std::string> mapped_;
  struct Difference {
    std::string first;
    int count = 0;
  };
  std::map<std::string, Difference> differences_;
  int compared_ = 0;
};

// --- The fixture ----------------------------------------------------------------

class VendraOpenTest : public editionbtest::VendraImportTest {
 protected:
  // A rich edition-A set whose values Brenlow's readers of the tree take: the
  // lock switches 0 or 1, the one-touch targets within 16 bits, the ring
  // options 0 or 1 (an open keeps only their lowest bit), and a band.
  static testsupport::DataSetPtr EditionASet(uint32_t seed, int16_t band) {
    testsupport::DataSetPtr set = RichEditionASet(seed, 300);
    std::mt19937 random(seed);
    model::OptionData& o = set->Header.Option;
    for (uint8_t* lock : {&o.Knob_Lock, &o.Keyboard_Lock, &o.SideKey_Lock, &o.ForcedLock})
      *lock = static_cast<uint8_t>(random() % 2);
    o.MsgRing &= 1;
    o.CallRing &= 1;
    for (model::OneKeyEntry& k : set->Header.OneKey.OneKeys) k.CallList %= 32768;
    set->Header.Band = band;
    // Data as edition A holds them, within what its radio image takes, and
    // within Brenlow's too: how Brenlow fits the rest has a test of its own.
    FitToEditionAImage(*set);
    image::FitImageLimits(*set, nullptr);
    // Members tidied as an open tidies them and group lists cut at their
    // first empty member as a save cuts them, so that the file holds the data
    // as they are once opened and saved again.
    for (model::GCallData& g : set->GroupLists) model::TrimGroupListMembers(g);
    const auto working = CopyOfWorking();
    model::Working() = *set;
    model::TidyZoneScanMembers();
    *set = model::Working();
    model::Working() = *working;
    return set;
  }
  // A small edition-A set: nothing in use but one channel.
  static testsupport::DataSetPtr SmallEditionASet() {
    testsupport::DataSetPtr s = EmptyEditionASet();
    model::CHData& ch = s->Channels[2];
    ch.Valid = 1;
    ch.RX_Fre = 438.5;
    ch.ScanList = 4;
    platform::SetFixedText(ch.Name, u"Hill");
    return s;
  }

  // Edition A's V1243 file and counted legacy file of a set.
  static QByteArray VersionedFile(DataSet& set) {
    datafile::FileData p;
    EXPECT_TRUE(datafile::BuildFileDataEditionA(set, p)) << p.Error().toStdString();
    return RdtContainer::Frame("V1243", p.Bytes());
  }
  static QByteArray LegacyFile(const DataSet& set) {
    const auto kept = testsupport::CopyOfSet(model::FileImage());
    model::FileImage() = set;
    QByteArray bytes;
    EXPECT_TRUE(datafile::BuildDcfFile(datafile::DcfDescriptionEditionA(), bytes));
    model::FileImage() = *kept;
    return bytes;
  }
  // What edition A's own reader makes of a file over a set.
  static bool ReadAsEditionA(const QByteArray& file, bool legacy, DataSet& set) {
    if (legacy)
      return datafile::ReadDcfFile(datafile::DcfDescriptionEditionA(), file, set,
                                   datafile::DcfProgress::kNone);
    datafile::FileData payload(
        file.mid(RdtContainer::kPayloadOffset).chopped(RdtContainer::kTagSize));
    return datafile::Get_FileData_VerEditionA(payload, QStringLiteral("V1243"), 2, set);
  }

  // Brenlow's rich data with an unsaved change, as the data before the open,
  // under the name of another file.
  void WorkingDataBefore(uint32_t seed) {
    editionbtest::FillRichDataSetB(model::Working(), seed, 300);
    ASSERT_TRUE(datafile::GetCurAllData());
    model::Working().RadioIds[0].Valid = model::Working().RadioIds[0].Valid > 0 ? 0 : 1;
    model::DataState().IsUnsavedData = true;
    model::DataState().CurFileName = Previous();
    working_ = CopyOfWorking();
    fileImage_ = testsupport::CopyOfSet(model::FileImage());
    rec_.Clear();
  }
  QString Previous() const { return Path(QStringLiteral("previous.rdt")); }

  int16_t OpenFile(const QByteArray& bytes, const QString& name, int16_t quiet) {
    const QString path = Path(name);
    QFile::remove(path);
    EXPECT_TRUE(WriteFile(path, bytes));
    return datafile::OpenDataFileAt(path, quiet);
  }
};

// --- Every shared field, and the mappings ---------------------------------------

struct RoadCase {
  const char* name;
  bool legacy;
  int16_t quiet;
  int16_t band, bandAfter;
  QStringList messages;
};

class VendraRoadTest : public VendraOpenTest, public ::testing::WithParamInterface<RoadCase> {};

TEST_P(VendraRoadTest, AFileKeepsEverySharedFieldAndMapsTheRest) {
  const RoadCase& c = GetParam();
  const testsupport::DataSetPtr source = EditionASet(71, c.band);
  const QByteArray file = c.legacy ? LegacyFile(*source) : VersionedFile(*source);
  WorkingDataBefore(72);
  const DataSet& before = *working_;
  auto fromFile = testsupport::CopyOfSet(before);
  ASSERT_TRUE(ReadAsEditionA(file, c.legacy, *fromFile));
  rec_.Clear();

  const QString name = c.legacy ? QStringLiteral("vendra.dcf") : QStringLiteral("vendra.rdt");
  ASSERT_EQ(OpenFile(file, name, c.quiet), -1) << rec_.Texts().join(u'|').toStdString();
  EXPECT_EQ(rec_.Texts(), c.messages);
  EXPECT_EQ(roadCalls_, 1);
  const DataSet& w = model::Working();
  const DataSet& fromEmpty = editionb::VendraImportSet();

  // Every field both editions share that the file carries.
  std::set<std::string> mapped = {
      // The header's words and band, and edition A's own codes, which become
      // own-ID entry 0 (below).
      "FileHeader.Model", "FileHeader.Band", "FileHeader.Version", "FileHeader.Tone5.UncodeAck",
      "FileHeader.Tone5.UncodeToneSet", "FileHeader.Tone5.UncodeToneCount",
      "FileHeader.Tone5.UncodeToneLong", "FileHeader.Tone5.UncodeTones", "FileHeader.DTMF.ID",
      "FileHeader.DTMF.UncodeAck",
      // One scan list becomes a set of eight (below).
      "Channels.ScanList"};
  if (c.legacy) {
    // The tree carries no alarm texts, which only a legacy file holds, nor
    // the flags that say how the legacy file itself is laid out.
    for (const char* t : {"AlarmText1", "AlarmText2", "AlarmText3", "AlarmText4"})
      mapped.insert(std::string("FileHeader.Alert.") + t);
    for (const char* flag : {"DcfScanNumbering", "DcfGroupList332", "DcfContactsPacked",
                             "DcfIdListPacked", "DcfCounted"})
      mapped.insert(std::string("FileHeader.Option.") + flag);
  }
  SharedFields fields(w, *fromFile, fromEmpty, mapped);
  // Where a member lies in every set.
  const auto at = [&](const auto& member) {
    return static_cast<size_t>(reinterpret_cast<const char*>(&member) -
                               reinterpret_cast<const char*>(fromFile.get()));
  };
  const DataSet& f = *fromFile;
  fields.Record<model::FileHeader>(at(f.Header), "FileHeader");
  fields.List(&DataSet::Channels, "Channels");
  fields.List(&DataSet::RadioIds, "RadioIds");
  fields.List(&DataSet::Zones, "Zones");
  fields.List(&DataSet::ScanLists, "ScanLists");
  fields.List(&DataSet::AddressBook, "AddressBook");
  fields.List(&DataSet::Contacts, "Contacts");
  fields.List(&DataSet::RX_Contacts, "RX_Contacts");
  fields.List(&DataSet::FmChannels, "FmChannels");
  fields.List(&DataSet::GroupLists, "GroupLists");
  fields.List(&DataSet::Tone2Decode, "Tone2Decode");
  for (size_t i = 0; i < model::kSmsListSize; ++i)
    if (f.PresetSms()[i].Valid > 0)
      fields.Record<model::PreSMSData>(at(f.PresetSms()[i]),
                                       "PresetSms[" + std::to_string(i) + "]");
  for (size_t i = 0; i < model::kEncryptionKeyCount; ++i)
    fields.Record<model::EMGCodeData>(at(f.EncryptionKeys[i]),
                                      "EncryptionKeys[" + std::to_string(i) + "]");
  fields.Value(at(f.AutoRepFreqs), sizeof f.AutoRepFreqs, "AutoRepFreqs");
  fields.Record<model::ToneTipData>(at(f.ToneTip), "ToneTip");
  fields.Value(at(f.GpsExampleText), sizeof f.GpsExampleText, "GpsExampleText", true);
  fields.Value(at(f.AutoRepFreq), sizeof f.AutoRepFreq, "AutoRepFreq");
  fields.Record<model::APRSData>(at(f.APRS), "APRS");
  fields.Record<model::PowerOnChannel>(at(f.PowerOn), "PowerOn");
  EXPECT_EQ(fields.Differences(), std::vector<std::string>{});
  EXPECT_GT(fields.Compared(), 100000);

  // The mappings.
  EXPECT_EQ(w.Header.Band, c.bandAfter);
  const model::DTMFData& dtmf = fromFile->Header.DTMF;
  const model::DTMFOwnIdEntry& dtmf0 = w.DTMFOwnIds[0];
  EXPECT_EQ(dtmf0.Valid, platform::FixedText(dtmf.ID).isEmpty() ? 0 : 1);
  EXPECT_TRUE(model::TextFieldsEqual(dtmf0.Code, dtmf.ID, sizeof dtmf.ID));
  EXPECT_EQ(dtmf0.UncodeAck, dtmf.UncodeAck);
  const model::Tone5Data& tone5 = fromFile->Header.Tone5;
  const model::Tone5OwnIdEntry& tone0 = w.Tone5OwnIds[0];
  EXPECT_EQ(tone0.Valid, 1);
  EXPECT_TRUE(model::TextFieldsEqual(tone0.Code, tone5.UncodeTones2, sizeof tone0.Code));
  EXPECT_EQ(tone0.ToneSet, tone5.UncodeToneSet);
  EXPECT_EQ(tone0.ToneLong, tone5.UncodeToneLong);
  EXPECT_EQ(tone0.UncodeAck, tone5.UncodeAck);
  for (int i = 0; i < model::kOwnIdCount; ++i) {
    if (i > 0) {
      EXPECT_EQ(w.DTMFOwnIds[i].Valid, 0) << i;
      EXPECT_EQ(w.Tone5OwnIds[i].Valid, 0) << i;
    }
    // Names come from the data before the open.
    EXPECT_TRUE(model::TextFieldsEqual(w.DTMFOwnIds[i].Name, before.DTMFOwnIds[i].Name, 16));
    EXPECT_TRUE(model::TextFieldsEqual(w.Tone5OwnIds[i].Name, before.Tone5OwnIds[i].Name, 16));
  }
  int used = 0;
  for (size_t i = 0; i < w.Channels.size(); ++i) {
    const model::CHData& ch = w.Channels[i];
    if (ch.Valid <= 0) continue;
    ++used;
    std::array<uint8_t, 8> scanLists;
    scanLists.fill(255);
    scanLists[0] = static_cast<uint8_t>(fromFile->Channels[i].ScanList);
    ASSERT_EQ(ch.ChannelScanListSet, scanLists) << i;
    // The only own IDs in use are entries 0.
    ASSERT_EQ(ch.DtmfOwnId, 0) << i;
    ASSERT_EQ(ch.R5toneOwnId, 0) << i;
  }
  EXPECT_GT(used, 1000);
  const model::OptionData& o = fromFile->Header.Option;
  const int locks = o.Knob_Lock | o.Keyboard_Lock << 1 | o.SideKey_Lock << 3 | o.ForcedLock << 4;
  EXPECT_EQ(w.Header.Option.LockBits, (before.Header.Option.LockBits & ~0x1B) | locks);
  EXPECT_EQ(w.PowerOn.BookOwnId, o.BookOwnId);
  // What the tree does not carry keeps the values of before.
  EXPECT_EQ(w.Header.Option.SimpRepter, before.Header.Option.SimpRepter);
  EXPECT_EQ(w.Header.Option.SimpRepterSlot, before.Header.Option.SimpRepterSlot);
  EXPECT_EQ(w.Header.Option.SimpRepterVoiceEn, before.Header.Option.SimpRepterVoiceEn);
  EXPECT_EQ(w.PowerOn.RxBKLightDelay, before.PowerOn.RxBKLightDelay);

  // The opened data are unchanged, under a name of their own: the next Save
  // asks where to write them, and never over edition A's file.
  EXPECT_EQ(model::DataState().CurFileName, Path(QStringLiteral("vendra_Brenlow.rdt")));
  EXPECT_TRUE(model::DataState().IsUnsavedData);
  EXPECT_FALSE(datafile::IsDataChanged());

  // A save writes Brenlow's file, which opens as the same data.
  const auto opened = CopyOfWorking();
  rec_.Clear();
  model::DataState().CurFileName = Path(QStringLiteral("saved.rdt"));
  ASSERT_TRUE(datafile::SaveData());
  const QByteArray saved = ReadFile(Path(QStringLiteral("saved.rdt")));
  EXPECT_EQ(saved.left(5), QByteArray("V1244"));
  EXPECT_EQ(saved.mid(RdtContainer::kPayloadOffset, 8), QByteArray("Brenla\0\0", 8));
  int16_t quiet = -1;
  rec_.Clear();
  ASSERT_EQ(datafile::OpenDataFileAt(Path(QStringLiteral("saved.rdt")), quiet), -1);
  EXPECT_EQ(rec_.Texts(), QStringList{});
  // Group lists and 2-tone decode entries not in use keep their other fields
  // through an import, as the sister-model import leaves them; the file holds
  // only those in use.
  for (size_t i = 0; i < opened->GroupLists.size(); ++i)
    if (opened->GroupLists[i].Valid <= 0) opened->GroupLists[i] = model::Working().GroupLists[i];
  for (size_t i = 0; i < opened->Tone2Decode.size(); ++i)
    if (opened->Tone2Decode[i].Valid <= 0) opened->Tone2Decode[i] = model::Working().Tone2Decode[i];
  EXPECT_TRUE(editionbtest::SameDataB(model::Working(), *opened));
}

INSTANTIATE_TEST_SUITE_P(
    Roads, VendraRoadTest,
    ::testing::Values(RoadCase{"Versioned", false, 0, 1, 0, {}},
                      RoadCase{"VersionedQuiet", false, -1, 12, 12, {}},
                      RoadCase{"Legacy", true, 0, 12, 12, {QStringLiteral("Load File OK")}},
                      RoadCase{"LegacyQuiet", true, -1, 1, 0, {}}),
    [](const ::testing::TestParamInfo<RoadCase>& info) { return std::string(info.param.name); });

// --- Failures ------------------------------------------------------------------

TEST_F(VendraOpenTest, AFailedOpenShowsOneMessageAndChangesNothing) {
  const QString fileError = FileError();
  const QString versionMessage =
      QStringLiteral("IsFileData_Ver_Error!\r\nSoft FileVersion:V1243\r\nOpen FileVersion:V1244");
  const auto versioned = [](const std::function<void(DataSet&)>& change) {
    testsupport::DataSetPtr s = SmallEditionASet();
    change(*s);
    return VersionedFile(*s);
  };
  const auto legacy = [](const std::function<void(DataSet&)>& change) {
    testsupport::DataSetPtr s = SmallEditionASet();
    change(*s);
    return LegacyFile(*s);
  };
  const auto none = [](DataSet&) {};
  const QByteArray good = versioned(none);
  const QByteArray goodLegacy = legacy(none);
  QByteArray longer = good;
  longer.insert(RdtContainer::kPayloadOffset + 14, '\0');
  longer[RdtContainer::kLengthOffset] = static_cast<char>(longer[RdtContainer::kLengthOffset] + 1);
  QByteArray otherVersion = good;
  otherVersion.replace(RdtContainer::kPayloadOffset + 10, 4, "V103");
  QByteArray otherLegacyVersion = goodLegacy;
  otherLegacyVersion.replace(10, 4, "V103");
  QByteArray laterTag = good;
  laterTag.replace(0, 5, "V1244");
  laterTag.replace(laterTag.size() - 5, 5, "V1244");

  const struct {
    const char* name;
    QByteArray file;
    bool legacy;
    QStringList messages;
    bool refuseSetCurAllData = false;
  } cases[] = {
      {"edition A's model with another radio version", otherVersion, false, {fileError}},
      {"a version edition A does not write", laterTag, false, {versionMessage}},
      {"a payload longer than its sections",
       longer,
       false,
       {QStringLiteral("Get_FileData_Ver_Error")}},
      {"a legacy file cut short", goodLegacy.chopped(100), true, {fileError}},
      {"a legacy file of another radio version", otherLegacyVersion, true, {fileError}},
      {"a versioned file the data set refuses", good, false, {fileError}, true},
      {"a legacy file the data set refuses", goodLegacy, true, {fileError}, true},
  };
  WorkingDataBefore(81);
  const datafile::DataFileSeams seams = datafile::Seams();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    rec_.Clear();
    roadCalls_ = 0;
    if (c.refuseSetCurAllData) datafile::Seams().SetCurAllData = [] { return false; };
    const int16_t result = OpenFile(c.file, c.legacy ? "vendra.dcf" : "vendra.rdt", 0);
    datafile::Seams() = seams;
    EXPECT_EQ(result, 0);
    EXPECT_EQ(rec_.Texts(), c.messages);
    EXPECT_TRUE(SameBytes(model::Working(), *working_));
    EXPECT_TRUE(SameBytes(model::FileImage(), *fileImage_));
    EXPECT_EQ(model::DataState().CurFileName, Previous());
    EXPECT_TRUE(model::DataState().IsUnsavedData);
    EXPECT_TRUE(datafile::IsDataChanged());
  }

  // Each file above but the refused ones opens once nothing refuses it.
  rec_.Clear();
  EXPECT_EQ(OpenFile(good, "vendra.rdt", 0), -1);
  EXPECT_EQ(rec_.Texts(), QStringList{});
  EXPECT_EQ(OpenFile(goodLegacy, "vendra.dcf", -1), -1);
  EXPECT_EQ(rec_.Texts(), QStringList{});
  EXPECT_EQ(model::Working().Channels[2].ChannelScanListSet[0], 4);
}

// Values of an edition-A file that Brenlow's fields cannot hold are brought
// into range as edition A's readers do it, instead of refusing the file: the
// field keeps its value, and the one note of the open names it by the caption
// the user sees, never by the record's member.
TEST_F(VendraOpenTest, ValuesBrenlowCannotHoldAreFittedAndNamed) {
  const struct {
    const char* name;
    bool legacy;
    std::function<void(DataSet&)> change;
    const char* noted;
    // Of the opened data and the data before the open.
    std::function<bool(const DataSet&, const DataSet&)> fitted;
  } cases[] = {
      {"a contact index beyond 16 bits", false, [](DataSet& s) { s.Channels[2].Call_ID = 40000; },
       ": Contact (1)",
       [](const DataSet& w, const DataSet&) { return w.Channels[2].Call_ID != 40000; }},
      {"a one-touch target beyond 16 bits", false,
       [](DataSet& s) { s.Header.OneKey.OneKeys[17].CallList = 65535; }, ": Call Target (1)",
       [](const DataSet& w, const DataSet&) {
         return w.Header.OneKey.OneKeys[17].CallList != 65535;
       }},
      {"a lock switch that carries beyond the lock byte", false,
       [](DataSet& s) { s.Header.Option.SideKey_Lock = 32; }, ": Side Key Lock (1)",
       [](const DataSet& w, const DataSet& before) {
         return (w.Header.Option.LockBits & 8) == (before.Header.Option.LockBits & 8);
       }},
      {"a 5-tone delay beyond a byte", true, [](DataSet& s) { s.Header.Tone5.FirstDelay = 300; },
       ": First Digit Delay (ms) (1)",
       [](const DataSet& w, const DataSet&) { return w.Header.Tone5.FirstDelay <= 255; }},
      {"a scan list beyond a byte", true, [](DataSet& s) { s.Channels[2].ScanList = 300; },
       ": Scan List (1)",
       [](const DataSet& w, const DataSet&) {
         return std::all_of(w.Channels[2].ChannelScanListSet.begin(),
                            w.Channels[2].ChannelScanListSet.end(),
                            [](uint8_t p) { return p == 255; });
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto s = SmallEditionASet();
    c.change(*s);
    const QByteArray file = c.legacy ? LegacyFile(*s) : VersionedFile(*s);
    WorkingDataBefore(83);
    rec_.Clear();
    ASSERT_EQ(OpenFile(file, c.legacy ? "vendra.dcf" : "vendra.rdt", -1), -1)
        << rec_.Texts().join(u'|').toStdString();
    ASSERT_EQ(rec_.Texts().size(), 1);
    // The file by its name: nothing else on screen names it.
    EXPECT_TRUE(rec_.Texts()[0].startsWith(
        model::LangText(98543).arg(Path(c.legacy ? "vendra.dcf" : "vendra.rdt"))));
    EXPECT_TRUE(rec_.Texts()[0].contains(QLatin1String(c.noted))) << rec_.Texts()[0].toStdString();
    EXPECT_TRUE(c.fitted(model::Working(), *working_));
    EXPECT_FALSE(datafile::IsDataChanged());
  }
}

// An imported file's data open under a name of their own, so nothing on
// screen names the file: the box of what was corrected names it, in each
// language with that language's separators, on both roads.
TEST_F(VendraOpenTest, TheCorrectionsBoxOfAnImportedFileNamesIt) {
  const auto s = SmallEditionASet();
  s->Header.OneKey.OneKeys[17].CallList = 65535;
  const struct {
    int16_t language;
    const char* heading;
    const char* line;
  } languages[] = {
      {1,
       "Some values in the file %1 could not be kept as they were, because their fields cannot "
       "hold them, and were corrected (the field's default, or the record is no longer in use):",
       "One-touch keys: Call Target (1)"},
      {2,
       "文件 %1 "
       "中的某些数值超出其字段可容纳的范围，无法按原样保留，已被更正（改为该字段的默认值，或该记录"
       "不再使用）：",
       "一键通：呼叫对象（1）"},
      {3,
       "檔案 %1 "
       "中的某些數值超出其欄位可容納的範圍，無法按原樣保留，已被更正（改為該欄位的預設值，或該記錄"
       "不再使用）：",
       "一鍵通：呼叫對象（1）"},
  };
  for (const bool legacy : {false, true}) {
    const QByteArray file = legacy ? LegacyFile(*s) : VersionedFile(*s);
    const QString name = legacy ? QStringLiteral("vendra.dcf") : QStringLiteral("vendra.rdt");
    for (const auto& l : languages) {
      SCOPED_TRACE(testing::Message() << name.toStdString() << ", language " << l.language);
      model::SetLanguageIndex(l.language);
      WorkingDataBefore(85);
      rec_.Clear();
      EXPECT_EQ(OpenFile(file, name, -1), -1);
      EXPECT_EQ(rec_.Texts(), QStringList{QString::fromUtf8(l.heading).arg(Path(name)) +
                                          QStringLiteral("\r\n") + QString::fromUtf8(l.line)});
    }
  }
  model::SetLanguageIndex(1);
}

// A value the tree cannot take at all (no number where one must be) still
// refuses the file: the one message names where, by the tree's key path.
TEST_F(VendraOpenTest, AFileTrulyRefusedNamesTheKeyPath) {
  const QByteArray file = VersionedFile(*SmallEditionASet());
  WorkingDataBefore(84);
  sistermodels::SetStdDispatchAction("Alert", [](sistermodels::StdApplier& a, int32_t node) {
    return a.Fail(a.tree.Node(node).FirstChild, sistermodels::StdError::BadValue);
  });
  rec_.Clear();
  const int16_t result = OpenFile(file, "vendra.rdt", 0);
  sistermodels::RestoreStdDispatchTable();
  editionb::InstallStdDispatchB();
  EXPECT_EQ(result, 0);
  ASSERT_EQ(rec_.Texts().size(), 1);
  EXPECT_TRUE(rec_.Texts()[0].startsWith(FileError() + QStringLiteral("\r\n")));
  EXPECT_TRUE(rec_.Texts()[0].contains(QStringLiteral("Alert/"))) << rec_.Texts()[0].toStdString();
  EXPECT_TRUE(SameBytes(model::Working(), *working_));
  EXPECT_EQ(model::DataState().CurFileName, Previous());
}

// The edition-A readers bring values their fields cannot hold into range and
// say so once; the import shows that note, and only that, on success.
TEST_F(VendraOpenTest, WhatTheReaderCorrectedIsSaidOnceAfterTheOpen) {
  testsupport::DataSetPtr s = SmallEditionASet();
  s->Channels[2].Valid = 7;  // a legacy file holds the word whole; a save keeps 0 or 1
  const QByteArray file = LegacyFile(*s);
  WorkingDataBefore(82);
  ASSERT_EQ(OpenFile(file, "vendra.dcf", -1), -1);
  ASSERT_EQ(rec_.Texts().size(), 1);
  EXPECT_TRUE(rec_.Texts()[0].contains(model::LangText(98210) + QStringLiteral(": In use (1)")))
      << rec_.Texts()[0].toStdString();
  EXPECT_EQ(model::Working().Channels[2].Valid, 1);

  // A later open of a file without corrections says nothing more.
  rec_.Clear();
  ASSERT_EQ(OpenFile(LegacyFile(*SmallEditionASet()), "clean.dcf", -1), -1);
  EXPECT_EQ(rec_.Texts(), QStringList{});
}

}  // namespace
