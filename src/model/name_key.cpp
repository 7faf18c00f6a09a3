/*
 * Reduces names to comparable bytes, so that a record field and a searched name can be matched
 * without decoding.
 */
#include "model/name_key.h"

#include <cstring>

#include "model/text_trim.h"
#include "platform/codec.h"

namespace model {

std::string_view CleanedField(const char* data, size_t width) {
  size_t end = width;
  while (end > 0 && data[end - 1] == ' ') --end;
  // An empty view may carry no data pointer at all.
  const void* zero = end > 0 ? std::memchr(data, 0, end) : nullptr;
  // The cut comes after the blank trim, so blanks before a 0 byte stay: "AB", blank, 0 gives "AB"
  // plus the blank.
  if (zero) end = static_cast<size_t>(static_cast<const char*>(zero) - data);
  return {data, end};
}

NameKey::NameKey(const QString& name) : bytes_(platform::ToAnsi(RTrimAtNull(name))) {}

NameKey NameKey::Unchanged(const QString& name) {
  NameKey key;
  key.bytes_ = platform::ToAnsi(name);
  return key;
}

}  // namespace model
