#pragma once

// Names are compared as the records hold them: the stored ANSI bytes with
// trailing blanks dropped and cut at the first 0 byte, exactly and
// case-sensitive. Comparing bytes spares decoding every record's name, which
// matters over the 160000 entries of the DMR ID list.

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <string_view>

namespace model {

// The cleaned bytes of a fixed-width text field (a view into the field).
std::string_view CleanedField(const char* data, size_t width);

template <size_t N>
std::string_view CleanedField(const char (&field)[N]) {
  return CleanedField(field, N);
}

// A name to look for, in the stored form.
class NameKey {
 public:
  // The name cleaned as a record text is (RTrimAtNull), then encoded.
  explicit NameKey(const QString& name);
  // The name encoded as it is, without cleaning.
  static NameKey Unchanged(const QString& name);

  bool IsEmpty() const { return bytes_.isEmpty(); }
  std::string_view View() const { return {bytes_.constData(), static_cast<size_t>(bytes_.size())}; }
  bool Matches(std::string_view cleaned) const { return cleaned == View(); }
  template <size_t N>
  bool Matches(const char (&field)[N]) const {
    return Matches(CleanedField(field, N));
  }

 private:
  NameKey() = default;
  QByteArray bytes_;
};

}  // namespace model
