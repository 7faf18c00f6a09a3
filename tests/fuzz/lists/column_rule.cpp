#include "fuzz/lists/column_rule.h"

#include <algorithm>
#include <cstdlib>
#include <initializer_list>

#include "model/edition.h"
#include "model/lang_text.h"
#include "platform/codec.h"

namespace fuzz::listrules {

QByteArrayView Trimmed(QByteArrayView cell) {
  while (!cell.isEmpty() && cell.front() == ' ') cell = cell.sliced(1);
  while (!cell.isEmpty() && cell.back() == ' ') cell.chop(1);
  return cell;
}

QString ShownText(QByteArrayView bytes) { return platform::FromAnsi(bytes.data(), bytes.size()); }

QByteArray Text(int id, bool optionSection) {
  return platform::ToAnsi(optionSection ? model::LangText(id, QStringLiteral("OPTION"))
                                        : model::LangText(id));
}

std::optional<double> NumberOf(QByteArrayView cell) {
  QByteArrayView bare = cell;
  if (const qsizetype nul = bare.indexOf('\0'); nul >= 0) bare = bare.first(nul);
  // Blanks around a number are spaces and tabs.
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  while (!bare.isEmpty() && blank(bare.front())) bare = bare.sliced(1);
  while (!bare.isEmpty() && blank(bare.back())) bare.chop(1);
  const QByteArray t = bare.toByteArray();
  qsizetype i = 0;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
  qsizetype digits = 0;
  while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i, ++digits;
  if (i < t.size() && t[i] == '.') {
    ++i;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i, ++digits;
  }
  if (digits == 0) return std::nullopt;
  if (i < t.size() && (t[i] == 'E' || t[i] == 'e')) {
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    qsizetype exponent = 0;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i, ++exponent;
    if (exponent == 0) return std::nullopt;
  }
  if (i != t.size()) return std::nullopt;
  return std::strtod(t.constData(), nullptr);
}

// Whether a character of two bytes starts at `i`: the code page's lead byte
// (0x81 to 0xFE) followed by one of its trail bytes (0x40 to 0x7E, 0x80 to
// 0xFE). A lead byte with no trail byte after it is a character of its own.
bool DoubleByteAt(QByteArrayView text, qsizetype i) {
  if (i + 1 >= text.size()) return false;
  const auto lead = static_cast<uint8_t>(text[i]);
  const auto trail = static_cast<uint8_t>(text[i + 1]);
  return lead >= 0x81 && lead <= 0xFE &&
         ((trail >= 0x40 && trail <= 0x7E) || (trail >= 0x80 && trail <= 0xFE));
}

}  // namespace fuzz::listrules
