/*
 * Find normalises its argument through StoredName before the hash lookup, because the map's keys
 * are cleaned field text and raw bytes could miss them.
 */
#include "lists/merge/name_index.h"

#include "platform/codec.h"

namespace lists {

std::string_view StoredName(QByteArrayView name, size_t width) {
  const qsizetype n =
      platform::AnsiFitLength(name.data(), name.size(), static_cast<qsizetype>(width));
  return model::CleanedField(name.data(), static_cast<size_t>(n));
}

int32_t NameIndex::Find(QByteArrayView name) const {
  const auto it = byName_.find(StoredName(name, width_));
  return it == byName_.end() ? -1 : it->second;
}

}  // namespace lists
