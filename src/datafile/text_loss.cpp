#include "datafile/text_loss.h"

#include <algorithm>
#include <cstring>

#include "model/data_generation.h"
#include "model/lang_text.h"
#include "platform/notifier.h"

namespace datafile {

namespace {

// The length of a fixed-width text: up to its first 0 byte.
size_t TextLength(const char* field, size_t width) {
  const void* zero = std::memchr(field, 0, width);
  return zero ? static_cast<size_t>(static_cast<const char*>(zero) - field) : width;
}

// Whether a fixed-width text, cut at its first 0 byte, holds a byte outside
// 1 to 126. Trailing blanks, which RTrimAtNull also removes, are no such byte.
bool WideText(const char* field, size_t width) {
  const size_t length = TextLength(field, width);
  const auto* bytes = reinterpret_cast<const unsigned char*>(field);
  return std::any_of(bytes, bytes + length, [](unsigned char b) { return b >= 127; });
}

template <size_t N>
bool Wide(const char (&field)[N]) {
  return WideText(field, N);
}

// What the user was told about: the data set (0 before the first message)
// and the lists named for it.
struct Told {
  uint32_t generation = 0;
  std::vector<TextLoss::Part> parts;
};

Told& LastTold() {
  static Told told;
  return told;
}

}  // namespace

bool ContactHasWideText(const model::ContactData& c) {
  return Wide(c.Name) || Wide(c.City) || Wide(c.CallSign) || Wide(c.Prov) || Wide(c.Country) ||
         Wide(c.Remarks);
}

int32_t CountContactsWithWideTexts(std::span<const model::ContactData> table) {
  return static_cast<int32_t>(std::count_if(table.begin(), table.end(), [](const auto& c) {
    return c.Valid > 0 && ContactHasWideText(c);
  }));
}

bool AlarmCallHasUnstoredFields(const model::AlertData& alert) {
  const model::ContactData& call = alert.AlarmCall;
  const auto text = [](const char* field, size_t width) {
    return std::any_of(field, field + TextLength(field, width), [](char c) { return c != ' '; });
  };
  return call.Ring != 0 || text(call.Name, sizeof call.Name) || text(call.City, sizeof call.City);
}

void TextLoss::Note(Part part, int32_t count) {
  if (count <= 0) return;
  for (Entry& e : notes_) {
    if (e.part == part) {
      e.count += count;
      return;
    }
  }
  notes_.push_back({part, count});
}

QString TextLoss::Message() const {
  QString text = model::LangText(98960);
  for (const Entry& e : notes_)
    text += QStringLiteral("\r\n%1: %2").arg(model::LangText(e.part)).arg(e.count);
  return text;
}

TextLoss& WriteTextLoss() {
  static TextLoss loss;
  return loss;
}

bool TextLoss::NamesOtherThan(std::span<const Part> parts) const {
  return std::any_of(notes_.begin(), notes_.end(), [parts](const Entry& e) {
    return std::find(parts.begin(), parts.end(), e.part) == parts.end();
  });
}

void TextLoss::AddPartsTo(std::vector<Part>& parts) const {
  for (const Entry& e : notes_)
    if (std::find(parts.begin(), parts.end(), e.part) == parts.end()) parts.push_back(e.part);
}

void TellTextLoss() {
  TextLoss& loss = WriteTextLoss();
  Told& told = LastTold();
  const uint32_t generation = model::DataGeneration();
  if (told.generation != generation) told = {generation, {}};
  // A list already named for this data is not named again; a write that
  // loses texts of another list (a legacy export after a save) says so.
  if (loss.NamesOtherThan(told.parts)) {
    loss.AddPartsTo(told.parts);
    platform::MsgBox(loss.Message(), platform::Buttons::Ok, platform::Icon::Warning);
  }
  loss.Clear();
}

}  // namespace datafile
