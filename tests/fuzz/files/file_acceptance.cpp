#include "fuzz/files/file_acceptance.h"

#include <QStringList>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "fuzz/common/shown_bytes.h"
#include "fuzz/files/file_layouts.h"
#include "fuzz/files/import_keys.h"
#include "fuzz/files/value_texts.h"
#include "model/lang_text.h"

namespace fuzz::acceptance {

namespace {

// The container: a tag of five bytes, the payload's length in four, the
// payload, the tag again; the payload starts with the header's model word
// (8 bytes), band code (2) and radio version (4).
constexpr int kTagSize = 5;
constexpr int kPayloadAt = 9;
constexpr int kHeaderSize = 14;

// A model's data files: its model word, the versions they carry and the
// newest, which its refusal names.
struct Model {
  const char* word;
  int oldest;
  int newest;
  const char* named;  // the version the refusal names as the software's
};
constexpr Model kEditionA{"VendraE", 1231, 1243, "V1243"};
constexpr Model kCorvel{"Corvel", 1231, 1255, "V1255"};
constexpr Model kPallax{"Pallax", 1231, 1238, "V1238"};
constexpr Model kBrenlow{"Brenla", 1231, 1244, "V1244"};

// The text of fixed-width bytes as the program cleans it: trailing blanks
// removed, then cut before the first 0 byte.
std::string Cleaned(const QByteArray& bytes) {
  std::string_view text(bytes.constData(), static_cast<size_t>(bytes.size()));
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return std::string(text.substr(0, text.find('\0')));
}

uint32_t Little(const QByteArray& file, int at, int n) {
  uint32_t v = 0;
  for (int i = n; i-- > 0;) v = v << 8 | static_cast<uint8_t>(file[at + i]);
  return v;
}

// Whether a tag is a version tag: "V" and a text that reads as a number.
bool IsVersionTag(const QByteArray& tag) {
  return tag.startsWith('V') && valuetexts::ReadNumber(tag.mid(1).toStdString()).has_value();
}

// Whether the header names the model with one of the radio versions.
bool HeaderOf(const QByteArray& header, const char* word) {
  const std::string version = Cleaned(header.mid(10, 4));
  return Cleaned(header.left(8)) == word &&
         (version == "V100" || version == "V101" || version == "V102");
}

Verdict Refused(std::string why, QString message = {}) { return {std::move(why), message}; }

QString FileError() { return model::LangText(99113); }

// The version tag's refusal by a model's check.
Verdict VersionRefused(const Model& m, const QByteArray& tag) {
  return Refused("the version " + QuotedBytes(tag) + " is not one of " + m.word + "'s",
                 QStringLiteral("IsFileData_Ver_Error!\r\nSoft FileVersion:") +
                     QLatin1String(m.named) + QStringLiteral("\r\nOpen FileVersion:") +
                     QString::fromLatin1(tag));
}

bool Accepted(const Model& m, const QByteArray& tag) {
  for (int v = m.oldest; v <= m.newest; ++v)
    if (tag == "V" + QByteArray::number(v)) return true;
  return false;
}

// Edition A's band codes: 0 to 12 have a band text.
bool BandKnown(const QByteArray& header) {
  const auto band = static_cast<int16_t>(Little(header, 8, 2));
  return band >= 0 && band <= 12;
}

// Edition A's legacy file.
Verdict LegacyFile(const QByteArray& file, bool bands) {
  if (file.size() < kHeaderSize) return Refused("the file is shorter than a header", FileError());
  if (!HeaderOf(file.left(kHeaderSize), kEditionA.word))
    return Refused("the legacy header names another model or radio version", FileError());
  const layouts::FileFields& fields = layouts::EditionALegacyFields(file);
  if (!fields.failure.empty()) return Refused("its layout: " + fields.failure, FileError());
  if (bands && !BandKnown(file.left(kHeaderSize)))
    return Refused("an unknown band code", FileError());
  return {};
}

// The container's frame around a payload: the length within the file and
// the tag again after the payload. Empty when it holds.
std::string FrameFault(const QByteArray& file, const QByteArray& tag) {
  if (file.size() < kPayloadAt + kHeaderSize) return "the file is shorter than its header";
  const auto length = static_cast<int32_t>(Little(file, kTagSize, 4));
  if (length < 1 || int64_t{length} + kPayloadAt + kTagSize > file.size())
    return "the payload's length " + std::to_string(length) + " does not fit the file";
  if (file.mid(kPayloadAt + length, kTagSize) != tag) return "the closing tag differs";
  return {};
}

// A model's own container: its tag among the model's versions and its
// payload walked whole (`walk`); the reader's refusal names no more.
Verdict PayloadWalked(const Model& m, const QByteArray& file, const QByteArray& tag,
                      const layouts::FileFields& (*walk)(const layouts::Container&)) {
  if (!Accepted(m, tag)) return VersionRefused(m, tag);
  const std::optional<layouts::Container> container = layouts::ReadContainer(file);
  if (!container) return Refused("no container", FileError());
  const layouts::FileFields& fields = walk(*container);
  if (!fields.failure.empty())
    return Refused("its layout: " + fields.failure, QStringLiteral("Get_FileData_Ver_Error"));
  return {};
}

// Edition A's container, after the probe found its model word.
Verdict EditionAContainer(const QByteArray& file, const QByteArray& tag, bool bands) {
  if (Verdict walked = PayloadWalked(kEditionA, file, tag, &layouts::EditionAFileFields);
      !walked.refusal.empty())
    return walked;
  if (bands && !BandKnown(file.mid(kPayloadAt, kHeaderSize)))
    return Refused("an unknown band code", FileError());
  return {};
}

// Whether every value the tree carries reads by its key's conversion: the
// settings records, the options, APRS, and the rows in use of every list.
std::string TreeMisfit(const layouts::FileFields& f) {
  const auto record = [](std::string_view name, const layouts::FieldTexts& values) {
    // "Tone5.Info[3]" is a row of "Tone5.Info".
    const std::string_view base = name.substr(0, name.find('['));
    for (const auto& [key, text] : values) {
      const std::string_view field = std::string_view(key).substr(0, key.find('['));
      const importkeys::Key* k = importkeys::FindKey(base, field);
      if (k && !importkeys::Readable(*k, text))
        return std::string(name) + "." + key + " " + QuotedBytes(text);
    }
    return std::string();
  };
  for (const auto& [name, values] : f.settings)
    if (std::string m = record(name, values); !m.empty()) return m;
  if (std::string m = record("Option", f.option); !m.empty()) return m;
  if (std::string m = record("APRS", f.aprs); !m.empty()) return m;
  const auto rows = [&record](const char* list, const layouts::Rows& table) {
    for (const auto& [i, values] : table) {
      const auto valid = values.find("Valid");
      if (valid != values.end() && std::atoi(valid->second.c_str()) <= 0) continue;
      if (std::string m = record(list, values); !m.empty()) return m;
    }
    return std::string();
  };
  if (std::string m = rows("Channel", f.channels); !m.empty()) return m;
  for (const auto& [group, table] : f.lists)
    if (std::string m = rows(group.c_str(), table); !m.empty()) return m;
  return {};
}

// A sister model's container: its version, payload and every value the tree
// carries. The reader's own refusal is shown in words the check does not
// name; one the tree cannot carry is OTHER 99113.
Verdict SisterContainer(const QByteArray& file, const QByteArray& tag, const Model& m) {
  if (!Accepted(m, tag)) return VersionRefused(m, tag);
  const std::optional<layouts::Container> container = layouts::ReadContainer(file);
  if (!container) return Refused("no container", FileError());
  const layouts::FileFields& fields =
      layouts::SisterFileFields(*container, std::string_view(m.word) == kCorvel.word);
  if (!fields.failure.empty()) return Refused("its layout: " + fields.failure);
  if (const std::string misfit = TreeMisfit(fields); !misfit.empty())
    return Refused("the tree cannot carry " + misfit, FileError());
  return {};
}

// A file through the probe of File/Open: a file without a version tag goes
// to the legacy reader, one with a tag to the model its header names.
Verdict Probed(const QByteArray& file, bool sisters, bool bands) {
  if (file.size() < kTagSize) return Refused("the file is shorter than a tag", FileError());
  const QByteArray tag = file.left(kTagSize);
  if (!IsVersionTag(tag)) return LegacyFile(file, bands);
  if (const std::string fault = FrameFault(file, tag); !fault.empty())
    return Refused(fault, FileError());
  const QByteArray header = file.mid(kPayloadAt, kHeaderSize);
  if (HeaderOf(header, kEditionA.word)) return EditionAContainer(file, tag, bands);
  if (!sisters) return Refused("the header names another model");
  for (const Model* m : {&kCorvel, &kPallax})
    if (HeaderOf(header, m->word)) return SisterContainer(file, tag, *m);
  return Refused("the header names no model VendraE opens");
}

}  // namespace

Verdict EditionAFile(const QByteArray& file, bool legacyOnly, bool bands) {
  return legacyOnly ? LegacyFile(file, bands) : Probed(file, false, bands);
}

Verdict SisterOrEditionAFile(const QByteArray& file) { return Probed(file, true, true); }

bool NamesBrenlow(const QByteArray& file) {
  if (file.size() < kTagSize) return false;
  if (!IsVersionTag(file.left(kTagSize)))
    return file.size() >= kHeaderSize && Cleaned(file.left(8)) == kBrenlow.word;
  return file.size() >= kPayloadAt + kHeaderSize &&
         Cleaned(file.mid(kPayloadAt, 8)) == kBrenlow.word;
}

Verdict BrenlowFile(const QByteArray& file) {
  const QByteArray tag = file.left(kTagSize);
  // A legacy file: its header names Brenlow with one of its radio versions,
  // its layout walks whole, its band is known; else the one file error.
  if (!IsVersionTag(tag)) {
    if (!HeaderOf(file.left(kHeaderSize), kBrenlow.word))
      return Refused("Brenlow's legacy header with another radio version", FileError());
    const layouts::FileFields& fields = layouts::BrenlowLegacyFields(file);
    if (!fields.failure.empty())
      return Refused("its legacy layout: " + fields.failure, FileError());
    if (!BandKnown(file.left(kHeaderSize))) return Refused("an unknown band code", FileError());
    return {};
  }
  if (const std::string fault = FrameFault(file, tag); !fault.empty())
    return Refused(fault, FileError());
  const QByteArray header = file.mid(kPayloadAt, kHeaderSize);
  if (!HeaderOf(header, kBrenlow.word))
    return Refused("Brenlow's model word with another radio version", FileError());
  if (Verdict walked = PayloadWalked(kBrenlow, file, tag, &layouts::BrenlowFileFields);
      !walked.refusal.empty())
    return walked;
  if (!BandKnown(header)) return Refused("an unknown band code", FileError());
  return {};
}

bool NamesEditionA(const QByteArray& file) {
  if (file.size() < kTagSize) return false;
  return IsVersionTag(file.left(kTagSize)) ? HeaderOf(file.mid(kPayloadAt, kHeaderSize), "VendraE")
                                           : HeaderOf(file.left(kHeaderSize), "VendraE");
}

}  // namespace fuzz::acceptance
