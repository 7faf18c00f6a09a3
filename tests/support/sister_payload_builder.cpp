/*
 * Writes Corvel and Pallax images as payload bytes, with faults on request, and fills images with
 * seeded random content. Build walks an image once in the payload's fixed order; its Writer
 * appends each field to a FileData and, when the caller passes a SisterPayloadSections, records
 * where each one starts. FillRich first resets the image by reading back the payload of an empty
 * one, then lets a Filler set rows and fields to values the payload can hold. Both sides use
 * shared field runs, so a change of layout usually touches the two together.
 */
#include "support/sister_payload_builder.h"

#include <cstring>
#include <memory>
#include <random>
#include <span>
#include <type_traits>

#include "datafile/file_data.h"
#include "datafile/packed_contacts.h"
#include "datafile/payload_fields.h"
#include "datafile/payload_tables.h"
#include "sistermodels/corvel_reader.h"
#include "sistermodels/pallax_reader.h"
#include "sistermodels/sister_fields.h"

namespace testsupport {

namespace {

using datafile::FileData;
using datafile::PayloadField;
using datafile::PutPayloadFields;
using sistermodels::CorvelImage;
using sistermodels::PallaxImage;
namespace runs = datafile::payload_runs;
namespace sister_runs = sistermodels::sister_runs;

// Where the choice is made with if constexpr, the branch may name members that only one image type
// has. Under a plain if, the code must compile for both.
template <typename Image>
constexpr bool kIsCorvel = std::is_same_v<Image, CorvelImage>;

// --- the writer ---

class Writer {
 public:
  // The faults are kept by reference and must outlive the writer.
  Writer(int version, const SisterPayloadFaults& faults, SisterPayloadSections* marks)
      : version_{version, false}, f_(faults), marks_(marks) {
    p_.BeginWrite(1 << 20);
  }

  // Strictly greater: Above(1252) first holds for version 1253.
  bool Above(int n) const { return version_.number > n; }
  FileData& P() { return p_; }
  const SisterPayloadFaults& Faults() const { return f_; }

  // Where a section begins; what follows is its.
  void Section(const char* name) {
    // Also resets the entry prefix, so marks that follow read like "Zones.count" until Sparse
    // moves on to a row. Marks are appended, so a list passed to two builds holds both.
    section_ = name;
    entry_ = section_ + ".";
    if (marks_) marks_->marks.push_back({section_, p_.Cursor(), false});
  }
  // Where a field of the section or entry begins.
  void Mark(const std::string& name, bool exact) {
    // Notes the cursor as it stands, so this has to be called before the field is written.
    if (marks_) marks_->marks.push_back({entry_ + name, p_.Cursor(), exact});
  }

  void Run(const void* record, std::span<const PayloadField> run) {
    // Fields are put one at a time so that each gets its own mark. The flag is true for bytes,
    // integers, longs and decimals held as doubles, and false for texts and decimals held as
    // floats.
    for (const PayloadField& f : run) {
      Mark(f.name, f.form == PayloadField::Form::B || f.form == PayloadField::Form::I2 ||
                       f.form == PayloadField::Form::L ||
                       (f.form == PayloadField::Form::D && f.member == PayloadField::Member::F64));
      PutPayloadFields(p_, record, std::span<const PayloadField>(&f, 1), version_);
    }
  }
  void B(int value) { p_.FilePutByte(datafile::ToFileByte(value)); }
  void I2(int value) { p_.FilePutInteger(value, 2); }
  void L(int64_t value, int n) { p_.FilePutLong(value, n); }
  template <size_t N>
  void Z(const char (&field)[N], int m) {
    // Taking the array by reference passes on the field's full size; a bare pointer would not
    // compile here.
    p_.PutFieldText(field, N, 0, m);
  }

  // A sparse table: the count of the rows `stored` picks, then each row's
  // index (plus `base`) and `entry(row)`, whose fields are the entry's.
  template <typename Table, typename Stored, typename Entry>
  void Sparse(const Table& table, int countWidth, bool indexI2, int base, Stored stored,
              Entry entry) {
    // The rows are gathered first because their count comes before them. With rows 0 and 5 picked
    // and base 1, the payload gets the count 2, index 1 and its fields, then index 6 and its
    // fields.
    std::vector<int> rows;
    for (int i = 0; i < static_cast<int>(table.size()); ++i)
      if (stored(table[i], i)) rows.push_back(i);
    Mark("count", true);
    if (countWidth == 1)
      B(static_cast<int>(rows.size()));
    else
      L(static_cast<int64_t>(rows.size()), countWidth);
    for (int i : rows) {
      // Mark names use the row's place in the table, without the base, so a row written with index
      // 6 can be named "[5]".
      entry_ = section_ + "[" + std::to_string(i) + "].";
      Mark("index", true);
      if (indexI2)
        I2(i + base);
      else
        B(i + base);
      entry(table[i], i);
    }
    // Back to the plain section prefix, or later fields of the section would be marked as part of
    // the last row.
    entry_ = section_ + ".";
  }

  // The cut comes before the padding: with cutBytes 3 and extraBytes 2 the last three bytes go and
  // two zeros are added. Marks keep their uncut offsets, so after a cut the last ones may lie past
  // the end.
  QByteArray Finish() {
    p_.EndWrite();
    QByteArray bytes = p_.Bytes();
    if (f_.cutBytes > 0) bytes.chop(f_.cutBytes);
    if (f_.extraBytes > 0) bytes.append(f_.extraBytes, '\0');
    return bytes;
  }

 private:
  datafile::PayloadVersion version_;
  const SisterPayloadFaults& f_;
  SisterPayloadSections* marks_;
  std::string section_;
  std::string entry_;
  FileData p_;
};

// The unused second parameter is there because Sparse calls its test with the row and its index.
auto InUse = [](const auto& row, int) { return row.Valid > 0; };

// Packs the used rows into one stream and writes its length in three bytes, then the stream. The
// buffer is shared by all calls, so only one build may run at a time.
void WriteContactStream(Writer& w, std::span<const model::ContactData> table, bool isDmrIds) {
  // One stream for the process, as the program keeps one: a fresh buffer of
  // some 14 MB per table costs its pages every time. Each record clears the
  // bytes it packs into, so what an earlier table left never shows.
  static const auto stream = std::make_unique<datafile::PackedContactStream>();
  int32_t position = 0;
  // The last used row is found beforehand so that the record number fault can be put on it. With
  // no row in use it stays -1, no record is packed, and the stream is the closing zero byte alone.
  int last = -1;
  for (int i = 0; i < static_cast<int>(table.size()); ++i)
    if (table[i].Valid > 0) last = i;
  const SisterPayloadFaults& f = w.Faults();
  for (int i = 0; i <= last; ++i) {
    if (table[i].Valid <= 0) continue;
    // A copy, since the table is const and the record takes its one-based row number as ID: row 0
    // becomes 1.
    model::ContactData record = table[i];
    record.ID = i + 1;
    if (isDmrIds && i == last && f.lastDmrIdRecordNumber) record.ID = *f.lastDmrIdRecordNumber;
    datafile::SetContacts_Compression(*stream, position, record);
  }
  // The closing zero normally counts in the length: records filling 120 bytes give 121. The fault
  // for the DMR ID list writes 120 and leaves that byte out.
  stream->Data()[position] = 0;
  const int32_t length = isDmrIds && f.dmrIdStreamWithoutExtraByte ? position : position + 1;
  w.Mark("stream length", true);
  w.L(length, 3);
  w.Mark("packed stream", false);
  w.P().FilePutBytes(stream->Data(), length);
}

template <typename Image>
QByteArray Build(const Image& im, int version, const SisterPayloadFaults& f,
                 SisterPayloadSections* sections) {
  Writer w(version, f, sections);
  const auto section = [&w](const char* name) { w.Section(name); };
  section("Header");
  // Run takes an untyped pointer, and a run's offsets count from the struct it describes. The cast
  // to that base must therefore happen here, before the type is lost; the later casts to base
  // types serve the same end.
  w.Run(&static_cast<const sistermodels::SisterHeader&>(im.Header), sister_runs::Header());
  // Pallax files and Corvel files up to version 1252 use the packed contact stream. From 1253 on
  // the Corvel header decides, and any value but 1 selects the counted table.
  bool packed = true;
  if constexpr (kIsCorvel<Image>) {
    section("ContactsPacked");
    if (w.Above(1252)) {
      w.Mark("ContactsPacked", true);
      w.B(im.Header.ContactsPacked);
      packed = im.Header.ContactsPacked == 1;
    }
  }

  // 5-tone settings and codes.
  section("5Tone");
  const model::Tone5Data& t = im.Tone5;
  w.Run(&t, runs::Tone5Head());
  // Just one of the two texts is written: the longer one for Corvel files from version 1239 on,
  // the shorter one otherwise.
  if (kIsCorvel<Image> && w.Above(1238)) {
    w.Mark("UncodeTones2", false);
    w.Z(t.UncodeTones2, 7);
  } else {
    w.Mark("UncodeTones", false);
    w.Z(t.UncodeTones, 6);
  }
  w.Run(&t, runs::Tone5Tail());
  w.Sparse(
      t.InfoCode, 1, false, 1, [](const auto& e, int) { return datafile::Is5ToneDecodeStored(e); },
      [&](const auto& e, int) { w.Run(&e, runs::Tone5InfoCodeEntry()); });
  section("5Tone codes");
  // A code without tones takes up its count alone; the three fields after it are left out, not
  // written as zeros.
  for (const model::Tone5Entry* e : {&t.InfoStart, &t.InfoEnd}) {
    const std::string code = e == &t.InfoStart ? "InfoStart." : "InfoEnd.";
    w.Mark(code + "ToneCount", true);
    w.B(e->ToneCount);
    if (e->ToneCount == 0) continue;
    w.Mark(code + "Tones", false);
    w.Z(e->Tones, 40);
    w.Mark(code + "ToneSet", true);
    w.B(e->ToneSet);
    w.Mark(code + "ToneLong", true);
    w.B(e->ToneLong);
  }
  w.Sparse(t.Info, 1, false, 1, InUse,
           [&](const auto& e, int) { w.Run(&e, runs::Tone5InfoEntry()); });

  // DTMF and 2-tone.
  section("DTMF and 2Tone");
  const model::DTMFData& d = im.DTMF;
  w.Sparse(
      d.EncInfo, 1, false, 0, [](const auto& e, int) { return e.Length > 0; },
      [&](const auto& e, int) { w.Run(&e, runs::DtmfCodeEntry()); });
  // The order of this list is the order in the payload. A length of 0 ends the entry, and no code
  // text follows.
  const std::pair<const char*, const model::DTMFCodeEntry*> codes[] = {
      {"EncStart.", &d.EncStart}, {"EncEnd.", &d.EncEnd}, {"Kill.", &d.Kill}, {"Stun.", &d.Stun}};
  for (const auto& [name, e] : codes) {
    w.Mark(std::string(name) + "Length", true);
    w.B(e->Length);
    if (e->Length == 0) continue;
    w.Mark(std::string(name) + "Code", false);
    w.Z(e->Code, 16);
  }
  w.Run(&d, runs::DtmfTail());
  w.Run(&im.Tone2, runs::Tone2Head());
  w.Sparse(im.Tone2.Inf, 1, false, 1, InUse,
           [&](const auto& e, int) { w.Run(&e, runs::Tone2Entry()); });

  // Options, alarm, one-touch keys.
  section("Option");
  // The options are written in separate parts: these runs here, and the second part as the last
  // section of the payload.
  w.Run(static_cast<const sistermodels::SisterOptionFirst*>(&im.Option),
        sister_runs::OptionFirst());
  if constexpr (kIsCorvel<Image>)
    w.Run(static_cast<const sistermodels::CorvelOptionRest*>(&im.Option),
          sister_runs::CorvelOptionFlags());
  else
    w.Run(static_cast<const sistermodels::PallaxOptionRest*>(&im.Option),
          sister_runs::PallaxOptionFlags());
  section("Alert");
  w.Run(&im.Alert, runs::Alert());
  section("OneKey");
  // This table has no count and no indexes: every key is written in order, and Call_ID follows
  // only when its kind is not 0.
  for (size_t k = 0; k < im.OneKey.Q_Call.size(); ++k) {
    const model::QuickCallEntry& q = im.OneKey.Q_Call[k];
    const std::string call = "Q_Call[" + std::to_string(k) + "].";
    w.Mark(call + "Kind", true);
    w.B(q.Kind);
    if (q.Kind == 0) continue;
    w.Mark(call + "Call_ID", true);
    w.I2(q.Call_ID);
  }
  w.Sparse(im.OneKey.S_Content, 1, false, 0, InUse,
           [&](const auto& e, int) { w.Run(&e, runs::StatusMessageEntry()); });
  w.Sparse(
      im.OneKey.OneKeys, 1, false, 0,
      [](const auto& e, int i) { return datafile::IsOneKeyStored(e, i); },
      [&](const auto& e, int) { w.Run(&e, runs::OneKeyEntry()); });

  // Channels.
  section("Channel");
  // Channels are written without Sparse because the faults can replace the index of the first one.
  // Their marks therefore look different: "Channel.[7].index" for the index, and no row number in
  // the names of the fields after it.
  bool firstChannel = true;
  std::vector<int> channels;
  for (int i = 0; i < model::kChannelCount; ++i)
    if (im.CH[i].Valid > 0) channels.push_back(i);
  w.Mark("count", true);
  w.L(static_cast<int64_t>(channels.size()), 2);
  for (int i : channels) {
    const auto& ch = im.CH[i];
    w.Mark("[" + std::to_string(i) + "].index", true);
    if (firstChannel && f.negativeFirstChannelIndex) {
      // Two 0xFF bytes are -1 as a signed 16-bit number. They are put as raw bytes and bypass I2,
      // and this fault wins over firstChannelIndex when both are set.
      const uint8_t ff[] = {0xFF, 0xFF};
      w.P().FilePutBytes(ff, 2);
    } else {
      w.I2(firstChannel && f.firstChannelIndex ? *f.firstChannelIndex : i);
    }
    firstChannel = false;
    const sistermodels::SisterChannel* head = &ch;
    w.Run(head, sister_runs::ChannelHead());
    if constexpr (kIsCorvel<Image>) {
      w.Run(head, sister_runs::CorvelChannelLinks());
      w.Run(static_cast<const sistermodels::CorvelChannelExtras*>(&ch),
            sister_runs::CorvelChannelTail());
    } else {
      w.Run(head, sister_runs::PallaxChannelLinks());
    }
  }

  // Radio IDs, zones, scan lists, address book.
  const int nameMax = kIsCorvel<Image> && w.Above(1254) ? 26 : 16;
  section("Person");
  w.Sparse(im.PC, 1, false, 0, InUse, [&](const auto& r, int) {
    w.Mark("Code", true);
    w.L(r.Code, 3);
    w.Mark("Name", false);
    w.P().PutFieldText(r.Name, sizeof r.Name, 0, nameMax);
  });
  section("Zones");
  w.Sparse(im.Zone, 1, false, 0, InUse, [&](const model::ZoneData& z, int) {
    w.Mark("CHs", true);
    w.B(z.CHs);
    // The stored count rules the loop, so CHs must not exceed the member array, and the two
    // current channels start right after the last member.
    for (int j = 0; j < z.CHs; ++j) {
      w.Mark("CH_Index[" + std::to_string(j) + "]", true);
      w.I2(z.CH_Index[j]);
    }
    w.Mark("CurWorkCH", true);
    w.I2(z.CurWorkCH);
    w.Mark("CurWorkCH_Sub", true);
    w.I2(z.CurWorkCH_Sub);
    w.Mark("ZoneName", false);
    w.Z(z.ZoneName, 16);
  });
  section("Scans");
  bool firstScan = true;
  w.Sparse(im.Scan, 1, false, 0, InUse, [&](const model::ScanData& l, int) {
    w.Run(&l, runs::ScanListHead());
    // The fault may announce more members than a list can hold. That many are then really written,
    // so the bytes after them stay in step with the count.
    const int members = firstScan && f.firstScanListMembers ? *f.firstScanListMembers : l.CHs;
    firstScan = false;
    w.Mark("CHs", true);
    w.B(members);
    for (int j = 0; j < members; ++j) {
      w.Mark("Zone_Index[" + std::to_string(j) + "]", true);
      // Members past the end of the arrays are written as 0 instead of being read from beyond
      // them.
      w.B(j < model::kScanMemberCount ? l.Zone_Index[j] : 0);
      w.Mark("CH_Index[" + std::to_string(j) + "]", true);
      w.I2(j < model::kScanMemberCount ? l.CH_Index[j] : 0);
    }
  });
  section("CBs");
  bool firstCb = true;
  w.Sparse(im.CB, 1, false, 0, InUse, [&](const model::CBData& e, int) {
    w.Mark("Num", true);
    // With the fault set, the number's length is written as 0 and the number itself is left out,
    // while the name still follows.
    if (firstCb && f.emptyNumberInFirstCbEntry) {
      w.B(0);
    } else {
      w.B(e.Num);
      w.Mark("CallID", false);
      w.P().PutFieldText(e.CallID, sizeof e.CallID, e.Num, 0);
    }
    firstCb = false;
    w.Mark("CBName", false);
    w.Z(e.CBName, 15);
  });

  // Contacts and the DMR ID list.
  section("Contacts");
  // The counted form has a two-byte count and two-byte row indexes, where most tables here use
  // single bytes.
  if (packed) {
    WriteContactStream(w, im.Contact, false);
  } else {
    w.Sparse(im.Contact, 2, true, 0, InUse,
             [&](const auto& c, int) { w.Run(&c, runs::CountedContactEntry()); });
  }
  section("RX_Contacts");
  WriteContactStream(w, im.RX_Contact, true);
  if (w.Above(1235)) {
    // Friends are picked by their flag alone and listed by zero-based row, unlike the packed
    // records, whose IDs start at 1.
    std::vector<int> friends;
    for (int i = 0; i < model::kDmrIdCount; ++i)
      if (im.RX_Contact[i].MyFriend != 0) friends.push_back(i);
    w.Mark("friends", true);
    w.L(static_cast<int64_t>(friends.size()), 2);
    for (int i : friends) {
      w.Mark("friend of row " + std::to_string(i), true);
      w.L(i, 3);
    }
  }

  // Preset texts, FM channels, group lists.
  section("PreSMSs");
  w.Sparse(im.PreSMS, 1, false, 0, InUse,
           [&](const auto& e, int) { w.Run(&e, runs::PresetSmsEntry()); });
  section("FMDadas");
  w.Sparse(im.FM, 1, false, 0, InUse, [&](const auto& e, int) { w.Run(&e, runs::FmEntry()); });
  section("GCall_List");
  w.Sparse(im.GCall, 1, false, 0, InUse, [&](const model::GCallData& g, int) {
    w.Mark("G_Name", false);
    w.Z(g.G_Name, 35);
    w.Mark("G_Count", true);
    w.B(g.G_Count);
    // Each contact takes two bytes, so its number must stay within 65535, the limit FillRich draws
    // to.
    for (int j = 0; j < g.G_Count; ++j) {
      w.Mark("ContactID[" + std::to_string(j) + "]", true);
      w.L(g.ContactID[j], 2);
    }
  });

  // Keys, offsets, 2-tone decode, prompt tones, GPS text.
  section("EMG_Codes");
  w.Sparse(
      im.EMG_Code, 1, false, 0, [](const auto& e, int) { return datafile::IsEmgCodeStored(e); },
      [&](const auto& e, int) { w.Run(&e, runs::EncryptionKeyEntry()); });
  section("AutoRepFreqs");
  w.Sparse(
      im.AutoRepFreqs, 1, false, 0,
      [](double mhz, int) { return datafile::IsAutoRepFreqStored(mhz); },
      [&](double mhz, int) {
        w.Mark("MHz", true);
        w.P().FilePutDecimal(mhz, 5, 3);
      });
  section("Tone2_Decodes");
  w.Sparse(im.Tone2_Decode, 1, false, 0, InUse,
           [&](const auto& e, int) { w.Run(&e, runs::Tone2DecodeEntry()); });
  section("Opt_ToneTip");
  // The tone tips have no count or index: every entry of the three groups is written, in the order
  // S, E, O.
  for (const auto* group : {&im.ToneTip.S, &im.ToneTip.E, &im.ToneTip.O})
    for (const model::ToneTipEntry& e : *group) w.Run(&e, runs::ToneTipEntry());
  section("GpsExampleText");
  w.Mark("GpsExampleText", false);
  w.Z(im.GpsExampleText, 32);

  // APRS and roaming.
  const sistermodels::SisterAprs* aprs = &im.APRS;
  section("APRS");
  w.Run(aprs, sister_runs::AprsFirst());
  section("Wander_CHs");
  // The section is marked for older versions too, so its name is found even when nothing was
  // written for it. The same holds for RomaZones before version 1248.
  if (w.Above(1232)) {
    w.Run(aprs, sister_runs::AprsPowerPrewave());
    w.Sparse(im.Wander_CH, 2, true, 0, InUse,
             [&](const auto& c, int) { w.Run(&c, sister_runs::WanderChannelEntry()); });
  }
  if constexpr (kIsCorvel<Image>) {
    section("RomaZones");
    if (w.Above(1247)) {
      w.Sparse(im.RomaZone, 2, true, 0, InUse, [&](const sistermodels::RomaZoneData& z, int) {
        w.Mark("Name", false);
        w.Z(z.Name, 16);
        w.Mark("RomaCH_Count", true);
        w.B(z.RomaCH_Count);
        // Member indexes take one byte each here, so they must not exceed 255.
        for (int j = 0; j < z.RomaCH_Count; ++j) {
          w.Mark("RomaCH_Index[" + std::to_string(j) + "]", true);
          w.B(z.RomaCH_Index[j]);
        }
      });
    }
    section("APRS digital");
    w.Run(static_cast<const sistermodels::CorvelAprsDigital*>(&im.APRS),
          sister_runs::CorvelAprsTail());
    section("Option second");
    w.Run(static_cast<const sistermodels::CorvelOptionRest*>(&im.Option),
          sister_runs::CorvelOptionSecond());
  } else {
    section("Option second");
    w.Run(static_cast<const sistermodels::PallaxOptionRest*>(&im.Option),
          sister_runs::PallaxOptionSecond());
  }
  return w.Finish();
}

// --- the rich image ---

class Filler {
 public:
  // One generator serves all draws, so the same seed and options give the same image. Adding or
  // moving a draw changes every random value after it. The distribution is left to the standard
  // library, so another library may give other values.
  Filler(const SisterRichFill& fill) : fill_(fill), rng_(fill.seed) {}

  // Both ends are included.
  int Int(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng_); }
  // Whether row i of a table of n rows is in use.
  bool Used(int i, int n) { return fill_.full || i == 0 || i == n - 1 || Int(0, 7) == 0; }

  void Text(char* field, int width, int maxLength) {
    static constexpr char kLetters[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    // Room for 255 letters and the ending zero; a wider field would need a larger buffer.
    char text[256] = {};
    const int length = Int(0, std::min(maxLength, width));
    // The array's size counts its ending zero, so with 62 letters it is 63 and the last index
    // drawn is 61.
    for (int i = 0; i < length; ++i) text[i] = kLetters[Int(0, sizeof kLetters - 2)];
    SetSisterText(field, width, text);
  }
  template <size_t N>
  void Text(char (&field)[N], int maxLength = static_cast<int>(N)) {
    Text(field, static_cast<int>(N), maxLength);
  }

  // Random values for every member of a run that its form holds exactly.
  void Fields(void* record, std::span<const PayloadField> run) {
    char* base = static_cast<char*>(record);
    for (const PayloadField& f : run) {
      // Offsets count from the start of the struct the run was made for, so `record` must point to
      // exactly that base, as in Writer::Run.
      char* at = base + f.offset;
      switch (f.form) {
        case PayloadField::Form::B:
          Store(at, f.member, Int(0, 255));
          break;
        case PayloadField::Form::I2:
          // Stops at 32767 so that the value stays positive in a signed 16-bit member.
          Store(at, f.member, Int(0, 32767));
          break;
        case PayloadField::Form::L:
          // Width 1 draws up to 255 and width 2 up to 65535. From width 3 on the limit is 8388608,
          // which also keeps the shift within an int.
          Store(at, f.member, Int(0, f.width >= 3 ? (1 << 23) : (1 << (8 * f.width)) - 1));
          break;
        case PayloadField::Form::D:
          StoreDecimal(at, f);
          break;
        case PayloadField::Form::T:
        case PayloadField::Form::Z:
          Text(at, f.memberSize, f.width);
          break;
      }
    }
  }

  const SisterRichFill& Fill() const { return fill_; }

 private:
  // Copies bytes because the target is an untyped position inside a record. Member kinds other
  // than these three are left as they were.
  static void Store(char* at, PayloadField::Member member, int value) {
    switch (member) {
      case PayloadField::Member::U8: {
        const auto v = static_cast<uint8_t>(value);
        std::memcpy(at, &v, 1);
        break;
      }
      case PayloadField::Member::I16: {
        const auto v = static_cast<int16_t>(value);
        std::memcpy(at, &v, 2);
        break;
      }
      case PayloadField::Member::I32:
        std::memcpy(at, &value, 4);
        break;
      default:
        break;
    }
  }
  // Decimals are whole multiples of 1/8 (exact in single precision) or of
  // the form's step, within the form's range.
  void StoreDecimal(char* at, const PayloadField& f) {
    if (f.member == PayloadField::Member::F32) {
      // Gives 0 to 4000 in steps of 0.125, which a float holds without rounding.
      const float v = static_cast<float>(Int(0, 32000)) / 8.0f;
      std::memcpy(at, &v, sizeof v);
      return;
    }
    // Width 3 allows whole numbers up to 16777215 before the division. From width 4 on the limit
    // is a round number just under the largest int, since the shift would overflow.
    const int maxInteger = f.width >= 4 ? 2000000000 : (1 << (8 * f.width)) - 1;
    const double v = Int(0, maxInteger) / datafile::GetValid_Ddl(f.scale);
    std::memcpy(at, &v, sizeof v);
  }

  SisterRichFill fill_;
  std::mt19937 rng_;
};

// Contacts hold what a packed record keeps: two-bit kinds, 24-bit IDs, texts of 7-bit codes.
void FillContact(Filler& r, model::ContactData& c) {
  c.Valid = 1;
  c.Call_Type = static_cast<int16_t>(r.Int(0, 3));
  c.Ring = static_cast<int16_t>(r.Int(0, 3));
  c.Code = r.Int(1, (1 << 24) - 1);
  r.Text(c.Name);
  r.Text(c.City);
  r.Text(c.CallSign);
  r.Text(c.Prov);
  r.Text(c.Country);
  r.Text(c.Remarks);
}

template <typename Table, typename Fill>
void FillRows(Filler& r, Table& table, Fill fill) {
  // The first and the last row are filled every time, so both ends of a table are tested; of the
  // rows between, about one in eight is, or all when fill.full is set.
  const int n = static_cast<int>(table.size());
  for (int i = 0; i < n; ++i)
    if (r.Used(i, n)) fill(table[i], i);
}

template <typename Image>
void FillRich(Image& im, const SisterRichFill& fill) {
  // The image of an empty file of the newest version: every table reset.
  {
    // The inner braces free the empty image before the filling starts. Rows that are not filled
    // later keep what the reader gives for an empty file, which need not be zeros.
    auto empty = std::unique_ptr<Image>(new Image());
    if constexpr (kIsCorvel<Image>) {
      FileData p(BuildCorvelPayload(*empty, sistermodels::kCorvelVersionNewest));
      sistermodels::GetCorvelFileDataOf(p, QStringLiteral("V1255"), im);
    } else {
      FileData p(BuildPallaxPayload(*empty, sistermodels::kPallaxVersionNewest));
      sistermodels::GetPallaxFileDataOf(p, QStringLiteral("V1238"), im);
    }
  }
  Filler r(fill);
  SetSisterText(im.Header.Model, 8, kIsCorvel<Image> ? "Corvel" : "Pallax");
  im.Header.Band = static_cast<int16_t>(r.Int(0, 13));
  SetSisterText(im.Header.Version, 4, "V102");
  // Has to agree with Build, which takes the packed stream for the value 1 and the counted table
  // for 0.
  if constexpr (kIsCorvel<Image>) im.Header.ContactsPacked = fill.countedContacts ? 0 : 1;

  model::Tone5Data& t = im.Tone5;
  r.Fields(&t, runs::Tone5Head());
  r.Fields(&t, runs::Tone5Tail());
  r.Text(t.UncodeTones);
  if (kIsCorvel<Image>) r.Text(t.UncodeTones2);
  FillRows(r, t.InfoCode, [&](model::Tone5InfoCode& e, int) {
    r.Fields(&e, runs::Tone5InfoCodeEntry());
    // Drawn after Fields, so that a 0 from there cannot remain.
    e.CodeType = static_cast<uint8_t>(r.Int(1, 255));
  });
  // The start code carries its tones; the end code has none (count 0).
  t.InfoStart.ToneCount = static_cast<uint8_t>(r.Int(1, 255));
  r.Text(t.InfoStart.Tones);
  t.InfoStart.ToneSet = static_cast<uint8_t>(r.Int(0, 255));
  t.InfoStart.ToneLong = static_cast<uint8_t>(r.Int(0, 255));
  FillRows(r, t.Info, [&](model::Tone5Entry& e, int) {
    e.Valid = 1;
    r.Fields(&e, runs::Tone5InfoEntry());
  });

  model::DTMFData& d = im.DTMF;
  FillRows(r, d.EncInfo, [&](model::DTMFCodeEntry& e, int) {
    r.Fields(&e, runs::DtmfCodeEntry());
    // Must be above 0, because Build leaves out entries whose length is 0.
    e.Length = static_cast<int16_t>(r.Int(1, 255));
  });
  // Kill is not in this list and keeps what the empty file gave it.
  for (model::DTMFCodeEntry* e : {&d.EncStart, &d.EncEnd, &d.Stun}) {
    e->Length = static_cast<int16_t>(r.Int(1, 255));
    r.Text(e->Code);
  }
  r.Fields(&d, runs::DtmfTail());
  r.Fields(&im.Tone2, runs::Tone2Head());
  FillRows(r, im.Tone2.Inf, [&](model::Tone2Entry& e, int) {
    e.Valid = 1;
    r.Fields(&e, runs::Tone2Entry());
  });

  r.Fields(static_cast<sistermodels::SisterOptionFirst*>(&im.Option), sister_runs::OptionFirst());
  if constexpr (kIsCorvel<Image>) {
    auto* rest = static_cast<sistermodels::CorvelOptionRest*>(&im.Option);
    r.Fields(rest, sister_runs::CorvelOptionFlags());
    r.Fields(rest, sister_runs::CorvelOptionSecond());
  } else {
    auto* rest = static_cast<sistermodels::PallaxOptionRest*>(&im.Option);
    r.Fields(rest, sister_runs::PallaxOptionFlags());
    r.Fields(rest, sister_runs::PallaxOptionSecond());
  }
  r.Fields(&im.Alert, runs::Alert());
  for (model::QuickCallEntry& q : im.OneKey.Q_Call) {
    q.Kind = static_cast<int16_t>(r.Int(1, 255));
    q.Call_ID = static_cast<int16_t>(r.Int(0, 32767));
  }
  // One quick call of kind 0: its number is not in the payload.
  im.OneKey.Q_Call[2].Kind = 0;
  im.OneKey.Q_Call[2].Call_ID = 0;
  FillRows(r, im.OneKey.S_Content, [&](model::StatusMessageEntry& e, int) {
    e.Valid = 1;
    r.Fields(&e, runs::StatusMessageEntry());
  });
  FillRows(r, im.OneKey.OneKeys, [&](model::OneKeyEntry& e, int) {
    r.Fields(&e, runs::OneKeyEntry());
    // Set after the run so that this value stands, whatever Fields put there.
    e.Kind = static_cast<int16_t>(r.Int(2, 255));
  });

  FillRows(r, im.CH, [&](auto& ch, int) {
    ch.Valid = 1;
    sistermodels::SisterChannel* head = &ch;
    r.Fields(head, sister_runs::ChannelHead());
    r.Fields(head, sister_runs::CorvelChannelLinks());
    if constexpr (kIsCorvel<Image>) {
      r.Fields(static_cast<sistermodels::CorvelChannelExtras*>(&ch),
               sister_runs::CorvelChannelTail());
      // Narrowed to 0 or 1 after the run.
      ch.DigiAprsUpDate = static_cast<uint8_t>(r.Int(0, 1));
    }
  });
  FillRows(r, im.PC, [&](auto& pc, int) {
    pc.Valid = 1;
    // At most 16777215, as Build writes the code in three bytes.
    pc.Code = r.Int(0, (1 << 24) - 1);
    r.Text(pc.Name);
  });
  FillRows(r, im.Zone, [&](model::ZoneData& z, int) {
    z.Valid = 1;
    // About one filled zone in four is full, which tests the limit; the others hold 0 to 20
    // channels. Only the first CHs members are set, and Build writes no more than those.
    z.CHs = static_cast<int16_t>(r.Int(0, 3) == 0 ? model::kZoneMemberCount : r.Int(0, 20));
    for (int j = 0; j < z.CHs; ++j) z.CH_Index[j] = static_cast<int16_t>(r.Int(0, 4001));
    z.CurWorkCH = static_cast<int16_t>(r.Int(0, 4001));
    z.CurWorkCH_Sub = static_cast<int16_t>(r.Int(0, 4001));
    r.Text(z.ZoneName);
  });
  FillRows(r, im.Scan, [&](model::ScanData& l, int) {
    l.Valid = 1;
    r.Fields(&l, runs::ScanListHead());
    // Zero and the full count are both possible, so empty and full lists can occur.
    l.CHs = static_cast<int16_t>(r.Int(0, model::kScanMemberCount));
    for (int j = 0; j < l.CHs; ++j) {
      l.Zone_Index[j] = static_cast<int16_t>(r.Int(0, 255));
      l.CH_Index[j] = static_cast<int16_t>(r.Int(0, 4001));
    }
  });
  FillRows(r, im.CB, [&](model::CBData& e, int) {
    e.Valid = 1;
    // At most 14 digits, which leaves the 15-byte array its ending zero. Num must match the
    // digits, since Build writes it as their length.
    e.Num = static_cast<int16_t>(r.Int(1, 14));
    char digits[15] = {};
    for (int j = 0; j < e.Num; ++j) digits[j] = static_cast<char>('0' + r.Int(0, 9));
    SetSisterText(e.CallID, sizeof e.CallID, digits);
    r.Text(e.CBName);
  });
  FillRows(r, im.Contact, [&](model::ContactData& c, int) { FillContact(r, c); });
  const int dmrRows = std::min(fill.dmrIdRows, model::kDmrIdCount);
  for (int i = 0; i < model::kDmrIdCount; ++i) {
    // The table's very last row is filled whatever dmrIdRows says. With 1000 rows asked for, rows
    // 0 and 999 are filled, about one in eight between them unless full is set, and then the last
    // row, so high row numbers are covered without packing the whole table.
    if (i != model::kDmrIdCount - 1 && (i >= dmrRows || !r.Used(i, dmrRows))) continue;
    model::ContactData& c = im.RX_Contact[i];
    FillContact(r, c);
    c.MyFriend = r.Int(0, 3) == 0 ? 1 : 0;
  }
  FillRows(r, im.PreSMS, [&](model::PreSMSData& e, int) {
    e.Valid = 1;
    r.Fields(&e, runs::PresetSmsEntry());
  });
  FillRows(r, im.FM, [&](model::FMData& e, int) {
    e.Valid = 1;
    r.Fields(&e, runs::FmEntry());
  });
  FillRows(r, im.GCall, [&](model::GCallData& g, int) {
    g.Valid = 1;
    r.Text(g.G_Name);
    // Zero members and a full group are both possible; contacts past G_Count stay untouched.
    g.G_Count = static_cast<int16_t>(r.Int(0, model::kGroupMemberCount));
    for (int j = 0; j < g.G_Count; ++j) g.ContactID[j] = r.Int(0, 65535);
  });
  FillRows(r, im.EMG_Code, [&](model::EMGCodeData& e, int) {
    e.Code_N = r.Int(0, 65534);
    e.Code_E = r.Int(0, 65535);
  });
  // A whole number of 24 bits divided by 100000, so values run from 0.001 to 167.77215 and keep to
  // five decimals, as Build writes them.
  FillRows(r, im.AutoRepFreqs, [&](double& f, int) { f = r.Int(100, (1 << 24) - 1) / 1e5; });
  FillRows(r, im.Tone2_Decode, [&](model::Tone2DecodeData& e, int) {
    e.Valid = 1;
    r.Fields(&e, runs::Tone2DecodeEntry());
  });
  // Every entry is filled, without Used, because Build writes them all.
  for (auto* group : {&im.ToneTip.S, &im.ToneTip.E, &im.ToneTip.O})
    for (model::ToneTipEntry& e : *group) r.Fields(&e, runs::ToneTipEntry());
  r.Text(im.GpsExampleText);

  auto* aprs = static_cast<sistermodels::SisterAprs*>(&im.APRS);
  r.Fields(aprs, sister_runs::AprsFirst());
  r.Fields(aprs, sister_runs::AprsPowerPrewave());
  FillRows(r, im.Wander_CH, [&](sistermodels::WanderChannelData& c, int) {
    c.Valid = 1;
    r.Fields(&c, sister_runs::WanderChannelEntry());
  });
  if constexpr (kIsCorvel<Image>) {
    FillRows(r, im.RomaZone, [&](sistermodels::RomaZoneData& z, int) {
      z.Valid = 1;
      r.Text(z.Name);
      z.RomaCH_Count = static_cast<int16_t>(r.Int(0, sistermodels::kRomaZoneMemberCount));
      // Indexes stay within the single byte that Build gives each of them.
      for (int j = 0; j < z.RomaCH_Count; ++j)
        z.RomaCH_Index[j] = static_cast<int16_t>(r.Int(0, 255));
    });
    r.Fields(static_cast<sistermodels::CorvelAprsDigital*>(&im.APRS),
             sister_runs::CorvelAprsTail());
  }
}

}  // namespace

// The text must end in a zero, as its length is measured with strlen.
void SetSisterText(char* field, int width, const char* text) {
  datafile::AssignFieldText(field, width, text, static_cast<qsizetype>(std::strlen(text)));
}

// The public functions only fix the image type, which keeps the templates private to this file.
// Nothing checks that the version belongs to the model, so the caller must pass a matching one.
QByteArray BuildCorvelPayload(const CorvelImage& image, int version,
                              const SisterPayloadFaults& faults, SisterPayloadSections* sections) {
  return Build(image, version, faults, sections);
}

QByteArray BuildPallaxPayload(const PallaxImage& image, int version,
                              const SisterPayloadFaults& faults, SisterPayloadSections* sections) {
  return Build(image, version, faults, sections);
}

// Not for adding to an image: the tables are reset first, so set special rows after this call.
void FillRichCorvelImage(CorvelImage& image, const SisterRichFill& fill) { FillRich(image, fill); }

void FillRichPallaxImage(PallaxImage& image, const SisterRichFill& fill) { FillRich(image, fill); }

}  // namespace testsupport
