#pragma once

// What the write image can take of a data set. One walk visits every value
// that the converters write, in the order they write them, and finds each one
// that a converter refuses, that would reach into the bits of another field
// (a channel's power of 7 in its two bits), or that a read of the image would
// not give back (a lock flag of 11 in its one bit). The same walk serves both ends:
// the readers of files and of the radio bring every such value into range, so
// that data that opens can also be written; and a write whose build fails
// names the first such value instead of one box per converter.
//
// A value is brought into range as the readers of the data file do it: the
// field takes its default (the channel template, the settings' new-data
// value; 0 when the default does not fit either), and a record whose key
// cannot be held (a frequency, an ID, an address-book number) is no longer in
// use. Members the image cannot hold leave their list; a count beyond what the
// image holds is cut to it; a character a single-byte text cannot hold becomes
// "?", a digit a code cannot hold "0" (a DTMF own ID, one number, becomes new
// data's), a DTMF code takes its stored form ("*" the digit E, "#" F, a
// lower-case digit its capital), and a code's count stops before its first
// character that is no digit of the code.
// Values in range never change.

#include <QByteArrayView>
#include <QString>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <span>

#include "model/data_set.h"
#include "model/record_parts.h"
#include "model/settings_defaults.h"

namespace image {

// One value that the image cannot take as the data hold it.
struct ImageMisfit {
  model::RecordPart part;
  int32_t record;  // 1-based number of the record in its list; 0 for a settings record
  const char* field;
  QString value;
};

// The misfit as a message names it: "Channels 5: Power 7", "DTMF settings: TM 300".
QString MisfitText(const ImageMisfit& misfit);

// Called at each value the image cannot take: true brings it into range and
// goes on, false stops the walk there without changing it.
using MisfitHandler = std::function<bool(const ImageMisfit&)>;

// The lists a walk is limited to: only their records (numbered from 1) are
// taken, never a settings record. Empty: the walk takes everything.
using WalkedLists = std::span<const model::RecordPart>;

// One walk over a data set, with what the checks of both editions share.
class LimitWalk {
 public:
  LimitWalk(model::DataSet& set, MisfitHandler handler, WalkedLists lists = {});
  LimitWalk(const LimitWalk&) = delete;
  LimitWalk& operator=(const LimitWalk&) = delete;

  model::DataSet& set;
  // Reports a value that does not fit; true when the caller is to fit it.
  bool Misfit(model::RecordPart part, int32_t record, const char* field, const QString& value);
  bool Stopped() const { return stopped_; }
  // Whether the walk takes the records of a list, and the settings records.
  bool Walks(model::RecordPart list) const;
  bool WalksSettings() const { return lists_.empty(); }
  // The settings records of new data, made on first use.
  model::SettingsDefaults& Defaults();

  // Fits a decimal code held as text: within its first `count` characters
  // (padded with "0" to the count when `pad`), each character that is not a
  // decimal digit becomes "0". False when the walk stopped.
  template <size_t N>
  bool DigitCode(char (&code)[N], int count, bool pad, model::RecordPart part, int32_t record,
                 const char* field) {
    return DigitCode(code, N, count, pad, part, record, field);
  }
  bool DigitCode(char* code, size_t width, int count, bool pad, model::RecordPart part,
                 int32_t record, const char* field);
  // Fits a code of decimal digits that is one number, such as a DTMF own ID:
  // a character that is no decimal digit makes the whole code the N bytes
  // `fallback()` gives (asked only then).
  template <size_t N, typename Fallback>
  bool WholeDigitCode(char (&code)[N], Fallback fallback, model::RecordPart part, int32_t record,
                      const char* field) {
    if (DigitsOnly(code, N)) return true;
    if (!Misfit(part, record, field, CodeText(code, N))) return false;
    std::memcpy(code, fallback(), N);
    return true;
  }
  // A byte field of a record: a value outside 0 to 255 becomes `fallback`.
  bool ByteValue(int16_t& value, int16_t fallback, model::RecordPart part, int32_t record,
                 const char* field);

 private:
  static bool DigitsOnly(const char* code, size_t width);
  static QString CodeText(const char* code, size_t width);

  MisfitHandler handler_;
  WalkedLists lists_;
  bool stopped_ = false;
  std::unique_ptr<model::SettingsDefaults> defaults_;
};

// Walks what the write image takes of the set, through the seams (so that
// each edition's image applies). True when it reached the end.
bool WalkImageLimits(model::DataSet& set, const MisfitHandler& handler);

// Edition A's part of the walk that edition B replaces: the 5-tone own code.
void WalkEditionLimitsEditionA(LimitWalk& walk);

// Brings every value of the set that the image cannot take into range, each
// one reported to `noted` (nullptr: none).
void FitImageLimits(model::DataSet& set, const std::function<void(const ImageMisfit&)>& noted);
// The same for the records of some lists only (what a list import stored):
// settings records and the other lists are left as they are.
void FitImageLimitsOf(model::DataSet& set, WalkedLists lists,
                      const std::function<void(const ImageMisfit&)>& noted);

// How many characters at the start of a text are hexadecimal digits: a code
// of such digits (a 5-tone code) ends before the first that is none.
int LeadingHexDigits(QByteArrayView text);

// A DTMF code in its stored form: "*" is the digit E, "#" the digit F and a
// lower-case a to f its capital. Returns how many of the first `length`
// characters (at most the width) are digits of the code: the code ends before
// the first that is none. `code` keeps its width; the characters after the
// code are left alone.
int DtmfStoredForm(char* code, size_t width, int length);

// Brings the values of one channel record that the image cannot take to
// those of `defaults` (0 where the default does not fit either), its receive
// frequency too, each one reported to `noted` (nullptr: none). For a record
// that stands for channels yet to be made (the channel template).
void FitChannelRecord(model::CHData& ch, const model::CHData& defaults,
                      const std::function<void(const ImageMisfit&)>& noted);

// The first value of the working data that the image cannot take.
std::optional<ImageMisfit> FirstImageMisfit();

}  // namespace image
