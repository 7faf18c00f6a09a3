/*
 * Fills a data set with seeded random values and lists where two data sets differ, both from the
 * same tables of record kinds. Each table row joins a vocabulary, which gives the offset, form and
 * width of the fields, to a function that finds a record by index, so filling and comparing walk
 * the same bytes. One random engine runs through a whole fill, so the values depend on the order
 * of rows and fields as well as on the seed. When comparing, the expected set decides which list
 * records and how many members count.
 */
#include "rich_std_data.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <random>

#include "model/record_layout.h"
#include "sistermodels/std_values.h"
#include "sistermodels/std_vocabulary.h"

namespace sistermodelstest {

using sistermodels::StdField;
using sistermodels::StdForm;
using sistermodels::StdMembers;
using sistermodels::StdStore;
using sistermodels::StdVocabulary;
namespace vocab = sistermodels::vocab;

namespace {

// One kind of record: where its records lie in a data set.
struct RecordKind {
  // Starts the names of reported differences. FillRichStdData also looks for "RX_Contacts" here,
  // so renaming that row changes how many of its records are filled.
  std::string name;
  // Held by reference: the vocabulary must outlive the table.
  const StdVocabulary& fields;
  // Indexes passed to `at` run from 0 to count - 1. A count of 1 leaves the index out of
  // difference names.
  int count;
  // Takes the data set as an argument, so one row serves both sides of a comparison.
  std::function<void*(model::DataSet&, int)> at;
  // False makes every record of the row count as in use.
  bool hasValid;
};

// Records without a Valid flag of their own in these tables. Nested codes such as Tone5.Info have
// rows of their own beside the record that holds them. Rows with a count of 1 ignore the index,
// and AutoRepFreq hands out the start of its array as one record.
std::vector<RecordKind> SettingsKinds() {
  using S = model::DataSet;
  return {
      {"Tone5", vocab::Tone5(), 1, [](S& s, int) { return &s.Header.Tone5; }, false},
      {"Tone5.InfoCode", vocab::Tone5Decode(), 16,
       [](S& s, int i) { return &s.Header.Tone5.InfoCode[i]; }, false},
      {"Tone5.InfoStart", vocab::Tone5Code(), 1,
       [](S& s, int) { return &s.Header.Tone5.InfoStart; }, false},
      {"Tone5.InfoEnd", vocab::Tone5Code(), 1, [](S& s, int) { return &s.Header.Tone5.InfoEnd; },
       false},
      {"Tone5.Info", vocab::Tone5Code(), 100, [](S& s, int i) { return &s.Header.Tone5.Info[i]; },
       false},
      {"DTMF", vocab::Dtmf(), 1, [](S& s, int) { return &s.Header.DTMF; }, false},
      {"DTMF.EncInfo", vocab::DtmfCode(), 16, [](S& s, int i) { return &s.Header.DTMF.EncInfo[i]; },
       false},
      {"DTMF.EncStart", vocab::DtmfCode(), 1, [](S& s, int) { return &s.Header.DTMF.EncStart; },
       false},
      {"DTMF.EncEnd", vocab::DtmfCode(), 1, [](S& s, int) { return &s.Header.DTMF.EncEnd; }, false},
      {"DTMF.Kill", vocab::DtmfCode(), 1, [](S& s, int) { return &s.Header.DTMF.Kill; }, false},
      {"DTMF.Stun", vocab::DtmfCode(), 1, [](S& s, int) { return &s.Header.DTMF.Stun; }, false},
      {"Tone2", vocab::Tone2(), 1, [](S& s, int) { return &s.Header.Tone2; }, false},
      {"Tone2.Inf", vocab::Tone2Code(), 24, [](S& s, int i) { return &s.Header.Tone2.Inf[i]; },
       false},
      {"Option", vocab::Option(), 1, [](S& s, int) { return &s.Header.Option; }, false},
      {"PowerOn", vocab::OptionPowerOn(), 1, [](S& s, int) { return &s.PowerOn; }, false},
      {"AutoRepFreq", vocab::OptionAutoRepFreq(), 1, [](S& s, int) { return s.AutoRepFreq.data(); },
       false},
      {"Alert", vocab::Alert(), 1, [](S& s, int) { return &s.Header.Alert; }, false},
      {"Q_Call", vocab::QuickCall(), 4, [](S& s, int i) { return &s.Header.OneKey.Q_Call[i]; },
       false},
      {"S_Content", vocab::StatusMessage(), 32,
       [](S& s, int i) { return &s.Header.OneKey.S_Content[i]; }, false},
      {"OneKeys", vocab::OneKeyEntry(), 18, [](S& s, int i) { return &s.Header.OneKey.OneKeys[i]; },
       false},
      {"APRS", vocab::Aprs(), 1, [](S& s, int) { return &s.APRS; }, false},
      {"ToneTip.S", vocab::ToneTip(), 5, [](S& s, int i) { return &s.ToneTip.S[i]; }, false},
      {"ToneTip.E", vocab::ToneTip(), 5, [](S& s, int i) { return &s.ToneTip.E[i]; }, false},
      {"ToneTip.O", vocab::ToneTip(), 5, [](S& s, int i) { return &s.ToneTip.O[i]; }, false},
  };
}

// The numbered lists. EncryptionKeys is the one row without a Valid flag here, so all its keys are
// filled and compared whatever the chance of use.
std::vector<RecordKind> ListKinds() {
  using S = model::DataSet;
  return {
      {"Channels", vocab::Channel(), model::kChannelCount,
       [](S& s, int i) { return &s.Channels[i]; }, true},
      {"RadioIds", vocab::RadioId(), model::kRadioIdCount,
       [](S& s, int i) { return &s.RadioIds[i]; }, true},
      {"Zones", vocab::Zone(), model::kZoneCount, [](S& s, int i) { return &s.Zones[i]; }, true},
      {"ScanLists", vocab::Scan(), model::kScanListCount,
       [](S& s, int i) { return &s.ScanLists[i]; }, true},
      {"AddressBook", vocab::AddressBook(), model::kAddressBookCount,
       [](S& s, int i) { return &s.AddressBook[i]; }, true},
      {"Contacts", vocab::Contact(), model::kContactCount,
       [](S& s, int i) { return &s.Contacts[i]; }, true},
      {"RX_Contacts", vocab::Contact(), model::kDmrIdCount,
       [](S& s, int i) { return &s.RX_Contacts[i]; }, true},
      {"PresetSms", vocab::PresetSms(), model::kSmsListSize,
       [](S& s, int i) { return &s.PresetSms()[i]; }, true},
      {"FmChannels", vocab::Fm(), model::kFmCount, [](S& s, int i) { return &s.FmChannels[i]; },
       true},
      {"GroupLists", vocab::GroupList(), model::kGroupListCount,
       [](S& s, int i) { return &s.GroupLists[i]; }, true},
      {"EncryptionKeys", vocab::EncryptionKey(), model::kEncryptionKeyCount,
       [](S& s, int i) { return &s.EncryptionKeys[i]; }, false},
      {"Tone2Decode", vocab::Tone2Decode(), model::kTone2DecodeCount,
       [](S& s, int i) { return &s.Tone2Decode[i]; }, true},
  };
}

// Every draw advances the same engine, so an added or removed draw changes all values after it.
// The standard leaves the algorithms of the distributions open, so a seed repeats its values with
// the same standard library, not necessarily with another.
class Random {
 public:
  explicit Random(uint32_t seed) : engine_(seed) {}
  // Both ends can be drawn; low must not exceed high.
  int64_t Int(int64_t low, int64_t high) {
    return std::uniform_int_distribution<int64_t>(low, high)(engine_);
  }
  // The %lld conversions need exactly long long, while int64_t is plain long on some platforms.
  long long Ll(int64_t low, int64_t high) { return static_cast<long long>(Int(low, high)); }
  bool Chance(double p) { return std::bernoulli_distribution(p)(engine_); }

  // A decimal of up to 15 significant digits: frequencies, negatives, tiny
  // and huge values in exponent form, zero.
  double Double() {
    // Going through decimal text limits the significant digits, which drawing random bits for a
    // double would not.
    char text[64];
    switch (Int(0, 4)) {
      case 0:
        std::snprintf(text, sizeof text, "%lld.%05lld", Ll(0, 999), Ll(0, 99999));
        break;
      case 1:
        std::snprintf(text, sizeof text, "-%lld.%06lld", Ll(0, 99999999), Ll(0, 999999));
        break;
      case 2:
        // One digit before the point and 14 after it make 15: draws of 3, 5 and -7 give
        // 3.00000000000005E-7.
        std::snprintf(text, sizeof text, "%lld.%014lldE%lld", Ll(1, 9), Ll(0, 99999999999999),
                      Ll(-40, 40));
        break;
      case 3:
        std::snprintf(text, sizeof text, "%lld", Ll(-999999999999999, 999999999999999));
        break;
      default:
        std::snprintf(text, sizeof text, "0");
    }
    // Dereferenced without a test, so every text built above has to be one that ReadStdReal
    // accepts.
    return *sistermodels::ReadStdReal(text, StdForm::Double);
  }

  // A Single of up to 7 significant digits.
  float Single() {
    char digits[16];
    // Leading zeros keep the length at seven, so each point position from 0 to 7 lies within the
    // text; 0 puts the point in front, as in ".0012345".
    std::snprintf(digits, sizeof digits, "%07lld", Ll(0, 9999999));
    // The seven digits with a point among them ("0012.345", "1234567.").
    const auto point = static_cast<size_t>(Int(0, 7));
    std::string text(digits, 7);
    text.insert(text.begin() + static_cast<std::ptrdiff_t>(point), '.');
    return static_cast<float>(*sistermodels::ReadStdReal(text, StdForm::Single));
  }

  // Printable single-byte characters and double-byte GBK characters, then blanks.
  void Text(char* field, size_t width) {
    // 0 leaves the field all blanks, and the full width leaves no padding and no terminator.
    const auto size = static_cast<size_t>(Int(0, static_cast<int64_t>(width)));
    size_t n = 0;
    while (n < size) {
      // A pair is started only with two bytes left, so no double-byte character is cut at the end.
      if (n + 2 <= size && Chance(0.2)) {
        field[n++] = static_cast<char>(Int(0xB0, 0xF7));
        field[n++] = static_cast<char>(Int(0xA1, 0xFE));
      } else {
        // Blanks are in this range, so a text can also end in blanks of its own.
        field[n++] = static_cast<char>(Int(0x20, 0x7E));
      }
    }
    std::memset(field + n, ' ', width - n);
  }

 private:
  std::mt19937_64 engine_;
};

// The type of v sets how many bytes are written, so callers cast to the stored type first. Copying
// bytes also works at addresses not aligned for T.
template <typename T>
void Put(char* at, T v) {
  std::memcpy(at, &v, sizeof v);
}

// The form sets the range of the draw and the store sets the bytes written: a Byte form in an I16
// store gets 0 to 255 in two bytes. The reals ignore the store.
void PutNumber(Random& r, char* at, StdForm form, StdStore store) {
  int64_t v = 0;
  switch (form) {
    case StdForm::Double:
      Put(at, r.Double());
      return;
    case StdForm::Single:
      Put(at, r.Single());
      return;
    case StdForm::Byte:
      v = r.Int(0, 255);
      break;
    case StdForm::Int16:
      v = r.Int(INT16_MIN, INT16_MAX);
      break;
    default:
      v = r.Int(INT32_MIN, INT32_MAX);
  }
  if (store == StdStore::U8) {
    Put(at, static_cast<uint8_t>(v));
  } else if (store == StdStore::I16) {
    Put(at, static_cast<int16_t>(v));
  } else {
    Put(at, static_cast<int32_t>(v));
  }
}

// Offsets inside a block count from the start of the block, so the recursion passes the block's
// address as the new record. Alias fields are written here too, although CompareFields skips them.
void FillFields(Random& r, void* record, const StdVocabulary& fields) {
  char* base = static_cast<char*>(record);
  for (const StdField& f : fields.Fields()) {
    char* at = base + f.offset;
    switch (f.form) {
      case StdForm::Text:
        r.Text(at, f.width);
        break;
      case StdForm::Block:
        FillFields(r, at, *f.block);
        break;
      case StdForm::Count: {
        // The count is bounded by the capacity of the last member array, and stays 0 where a field
        // has none. Member offsets count from the record, not from the count field.
        uint16_t capacity = 0;
        for (const StdMembers& m : f.members) {
          capacity = m.capacity;
          for (int i = 0; i < m.capacity; ++i)
            PutNumber(r, base + m.offset + i * m.size, m.form, m.store);
        }
        Put(at, static_cast<int16_t>(r.Int(0, capacity)));
        break;
      }
      default:
        PutNumber(r, at, f.form, f.store);
    }
  }
}

// Gives 0 for a vocabulary without a Valid field, which reads as not in use.
int16_t ValidOf(const void* record, const StdVocabulary& fields) {
  int16_t valid = 0;
  for (const StdField& f : fields.Fields())
    if (std::string_view(f.key) == "Valid")
      std::memcpy(&valid, static_cast<const char*>(record) + f.offset, sizeof valid);
  return valid;
}

void SetValid(void* record, const StdVocabulary& fields, int16_t valid) {
  for (const StdField& f : fields.Fields())
    if (std::string_view(f.key) == "Valid")
      std::memcpy(static_cast<char*>(record) + f.offset, &valid, sizeof valid);
}

// Appends to `out` without clearing it, and the recursion into blocks lengthens the dotted name.
// Numbers are compared as bytes, so 0.0 and -0.0 would differ.
void CompareFields(const std::string& name, const void* expected, const void* actual,
                   const StdVocabulary& fields, std::vector<std::string>& out) {
  const char* e = static_cast<const char*>(expected);
  const char* a = static_cast<const char*>(actual);
  for (const StdField& f : fields.Fields()) {
    if (f.alias) continue;
    const std::string at = name + "." + f.key;
    switch (f.form) {
      case StdForm::Text:
        if (!model::TextFieldsEqual(e + f.offset, a + f.offset, f.width)) out.push_back(at);
        break;
      case StdForm::Block:
        CompareFields(at, e + f.offset, a + f.offset, *f.block, out);
        break;
      case StdForm::Count: {
        if (std::memcmp(e + f.offset, a + f.offset, f.width) != 0) out.push_back(at);
        int16_t count = 0;
        std::memcpy(&count, e + f.offset, sizeof count);
        for (const StdMembers& m : f.members) {
          // Members are compared up to the expected count: 3 members of 2 bytes compare 6 bytes, a
          // negative count none, and one above the capacity the whole array.
          const size_t used = static_cast<size_t>(std::clamp<int>(count, 0, m.capacity)) * m.size;
          if (std::memcmp(e + m.offset, a + m.offset, used) != 0) out.push_back(at + "." + m.key);
        }
        break;
      }
      default:
        if (std::memcmp(e + f.offset, a + f.offset, f.width) != 0) out.push_back(at);
    }
  }
}

}  // namespace

void FillRichStdData(model::DataSet& set, uint32_t seed, double inUse, int dmrIdsInUse) {
  Random r(seed);
  for (const RecordKind& k : SettingsKinds())
    for (int i = 0; i < k.count; ++i) FillFields(r, k.at(set, i), k.fields);
  // These members are set outside the tables, so StdFieldDifferences has to compare them by hand
  // as well.
  set.Header.Band = static_cast<int16_t>(r.Int(0, 12));
  for (int16_t& tone : set.Header.Tone5.DefineTS)
    tone = static_cast<int16_t>(r.Int(INT16_MIN, INT16_MAX));
  r.Text(set.GpsExampleText, sizeof set.GpsExampleText);
  for (double& offset : set.AutoRepFreqs) offset = r.Double();

  for (const RecordKind& k : ListKinds()) {
    const bool dmrIds = k.name == "RX_Contacts";
    // The wanted rows become a chance: 50 of 1000 rows give 0.05, so the number in use is only
    // near the one asked for. It must not exceed the row count, as a probability cannot pass 1.
    const double chance = dmrIds ? static_cast<double>(dmrIdsInUse) / k.count : inUse;
    for (int i = 0; i < k.count; ++i) {
      void* record = k.at(set, i);
      const bool used = !k.hasValid || i == k.count - 1 || (i == 0 && !dmrIds) || r.Chance(chance);
      if (!used) {
        SetValid(record, k.fields, 0);
        continue;
      }
      FillFields(r, record, k.fields);
      // Must follow FillFields, which can leave 0 or a negative value in Valid.
      if (k.hasValid) SetValid(record, k.fields, static_cast<int16_t>(r.Int(1, INT16_MAX)));
    }
  }
}

std::vector<std::string> StdFieldDifferences(const model::DataSet& expected,
                                             const model::DataSet& actual) {
  // The table functions take a mutable set; nothing is written through these references.
  auto& e = const_cast<model::DataSet&>(expected);
  auto& a = const_cast<model::DataSet&>(actual);
  std::vector<std::string> out;
  const auto named = [](const RecordKind& k, int i) {
    return k.count == 1 ? k.name : k.name + "[" + std::to_string(i) + "]";
  };
  for (const RecordKind& k : SettingsKinds())
    for (int i = 0; i < k.count; ++i)
      CompareFields(named(k, i), k.at(e, i), k.at(a, i), k.fields, out);
  for (const RecordKind& k : ListKinds()) {
    for (int i = 0; i < k.count; ++i) {
      // Valid of 0 or below counts as not in use in the expected record, but the actual record
      // must then hold exactly 0, so -1 there is reported.
      if (k.hasValid && ValidOf(k.at(e, i), k.fields) <= 0) {
        if (ValidOf(k.at(a, i), k.fields) != 0) out.push_back(named(k, i) + ".Valid");
        continue;
      }
      CompareFields(named(k, i), k.at(e, i), k.at(a, i), k.fields, out);
    }
  }
  if (expected.Header.Band != actual.Header.Band) out.push_back("Band");
  if (expected.Header.Tone5.DefineTS != actual.Header.Tone5.DefineTS) out.push_back("DefineTS");
  if (!model::TextFieldsEqual(expected.GpsExampleText, actual.GpsExampleText, 32))
    out.push_back("GpsExampleText");
  for (int i = 0; i < model::kAutoRepOffsetCount; ++i)
    if (std::memcmp(&expected.AutoRepFreqs[i], &actual.AutoRepFreqs[i], sizeof(double)) != 0)
      out.push_back("AutoRepFreqs[" + std::to_string(i) + "]");
  return out;
}

}  // namespace sistermodelstest
