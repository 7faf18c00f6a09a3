/*
 * Brings a data set within what the list files can say, copies the lists they carry between sets,
 * and reports the fields in which two sets differ. MakeListsCarriable edits a set in place, so it
 * has to run before that set is written or used as the reference. CarriedListDiffs then walks each
 * list by index and passes pairs of fields to one Diffs, which appends to the returned lines. The
 * comparison has a direction: the first set is the written side, which decides which entries count
 * as in use, and the second is the one read back.
 */
#include "carried_fields.h"

#include <QByteArrayView>
#include <algorithm>
#include <iterator>
#include <tuple>
#include <vector>

#include "lists/csv/csv_cells.h"
#include "model/value_format.h"
#include "platform/codec.h"

namespace liststest {

namespace {

// An entry in use with a text that makes it one.
template <size_t N>
void NotBlank(char (&field)[N]) {
  // One byte is enough to put the entry in use; whatever follows it in the field stays as it was.
  if (lists::TrimCell(QByteArrayView(field, N)).isEmpty()) field[0] = 'x';
}

// A text cut to what the radio holds of it, whole characters only.
template <size_t N>
void CutTo(char (&field)[N], qsizetype bytes) {
  const QByteArrayView text = lists::RTrimCell(QByteArrayView(field, N));
  // The length is taken from the text without its trailing blanks. A character that would straddle
  // the limit is dropped whole, so the kept length may be below the limit.
  const qsizetype kept = platform::AnsiFitLength(text.data(), text.size(), bytes);
  // Blanks run to the end of the field, so no byte of a dropped character is left to be read as
  // text.
  std::fill(field + kept, field + N, ' ');
}

// Collects the labels of fields that differ. It holds a reference to the caller's list, which must
// outlive it; a list still empty at the end means no difference was found.
class Diffs {
 public:
  explicit Diffs(QStringList& lines) : lines_(lines) {}
  template <typename T>
  void Same(const T& a, const T& b, const QString& what) {
    // Once twelve lines are in, later differences are dropped silently, so a full list may stand
    // for many more.
    if (!(a == b) && lines_.size() < 12) lines_ << what;
  }
  // A text as written (leading and trailing blanks are not carried) against
  // the text read back.
  template <size_t N>
  void SameText(const char (&written)[N], const char (&read)[N], const QString& what) {
    // The two sides are trimmed differently on purpose. " Ann " written and "Ann  " read are
    // equal, while " Ann" read back is reported, as a leading blank should not have survived.
    Same(lists::TrimCell(QByteArrayView(written, N)).toByteArray(),
         lists::RTrimCell(QByteArrayView(read, N)).toByteArray(), what);
  }

 private:
  QStringList& lines_;
};

void ContactDiffs(Diffs& d, const model::ContactData& a, const model::ContactData& b, bool every,
                  const QString& at) {
  d.Same(a.Valid, b.Valid, at + QLatin1String("Valid"));
  // What an unused entry holds besides Valid is not compared; the written side decides.
  if (a.Valid <= 0) return;
  d.Same(a.Code, b.Code, at + QLatin1String("Code"));
  d.SameText(a.Name, b.Name, at + QLatin1String("Name"));
  d.Same(a.Call_Type, b.Call_Type, at + QLatin1String("Call_Type"));
  d.Same(a.Ring, b.Ring, at + QLatin1String("Ring"));
  // The remaining texts are compared only when the caller says the file had these columns.
  if (!every) return;
  d.SameText(a.CallSign, b.CallSign, at + QLatin1String("CallSign"));
  d.SameText(a.City, b.City, at + QLatin1String("City"));
  d.SameText(a.Prov, b.Prov, at + QLatin1String("Prov"));
  d.SameText(a.Country, b.Country, at + QLatin1String("Country"));
  d.SameText(a.Remarks, b.Remarks, at + QLatin1String("Remarks"));
}

}  // namespace

// Values a file carries as they stand: enumerations within their lists, a
// tone period and tones within their limits, a code count that is the code's
// length, an entry in use with a text that makes it one, a 5-tone name and
// a status message no longer than the radio holds.
void MakeListsCarriable(model::DataSet& d) {
  // The remainder brings a Ring of 0 or above into 0 to 2, so 7 becomes 1.
  for (model::ContactData& c : d.Contacts) c.Ring = static_cast<int16_t>(c.Ring % 3);
  for (model::ContactData& c : d.RX_Contacts) c.Ring = static_cast<int16_t>(c.Ring % 3);
  for (model::FMData& f : d.FmChannels) f.Scan = f.Scan != 0 ? 1 : 0;
  for (model::PreSMSData& m : d.PresetSms()) NotBlank(m.Context);
  model::FileHeader& h = d.Header;
  for (model::Tone5Entry& e : h.Tone5.Info) {
    if (e.Valid <= 0) continue;
    // Comes before the count is taken, so an entry in use has a code of at least one digit.
    NotBlank(e.Tones);
    // A code of hexadecimal digits, as the radio takes it.
    const qsizetype count = lists::RTrimCell(QByteArrayView(e.Tones, 40)).size();
    // The low four bits of each byte choose the digit: '5' (53) stays '5', 'A' (65) becomes '1',
    // and the 'x' of NotBlank (120) becomes '8'. A blank inside the code becomes '0', so trimming
    // cannot shorten the code afterwards. The cast to unsigned keeps bytes of 128 and above from
    // giving a negative index.
    for (qsizetype i = 0; i < count; ++i)
      e.Tones[i] = "0123456789ABCDEF"[static_cast<uint8_t>(e.Tones[i]) % 16];
    e.ToneCount = static_cast<uint8_t>(count);
    e.ToneSet = static_cast<uint8_t>(e.ToneSet % 16);
    // Compared as int and then narrowed: 10 becomes 30 and 250 becomes 100.
    e.ToneLong = static_cast<uint8_t>(std::clamp<int>(e.ToneLong, 30, 100));
    CutTo(e.ToneShow, 7);
  }
  for (model::Tone2Entry& e : h.Tone2.Inf) {
    e.FirstTone = std::clamp(e.FirstTone, 288.0, 3106.0);
    e.SecondTone = std::clamp(e.SecondTone, 288.0, 3106.0);
  }
  for (model::StatusMessageEntry& s : h.OneKey.S_Content) {
    // Cut first, then checked for blanks. A text with 31 leading blanks is left empty by the cut,
    // and the reverse order would miss that.
    CutTo(s.Content, 31);
    NotBlank(s.Content);
  }
  for (model::OneKeyEntry& k : h.OneKey.OneKeys) {
    k.Kind = k.Kind != 0 ? 1 : 0;
    k.MenuType = static_cast<int16_t>(k.MenuType % 14);
    k.CallAttr = static_cast<int16_t>(k.CallAttr % 3);
    k.CallKind = static_cast<int16_t>(k.CallKind % 7);
  }
}

// The lists the thirteen files carry, taken from another set.
void CopyCarriedLists(const model::DataSet& from, model::DataSet& to) {
  // Whole records are copied, including fields that CarriedListDiffs does not look at.
  to.RadioIds = from.RadioIds;
  to.AddressBook = from.AddressBook;
  to.Contacts = from.Contacts;
  to.PresetSms() = from.PresetSms();
  to.FmChannels = from.FmChannels;
  to.GroupLists = from.GroupLists;
  // Only the entry lists of the tone and DTMF parts are taken; their other settings stay those of
  // the target.
  to.Header.Tone5.Info = from.Header.Tone5.Info;
  to.Header.Tone2.Inf = from.Header.Tone2.Inf;
  to.Header.DTMF.EncInfo = from.Header.DTMF.EncInfo;
  // Brings three lists at once: quick calls, status messages and one-keys.
  to.Header.OneKey = from.Header.OneKey;
  to.RX_Contacts = from.RX_Contacts;
}

// What differs in the fields the files carry.
QStringList CarriedListDiffs(const model::DataSet& a, const model::DataSet& b,
                             bool optionalColumns) {
  QStringList lines;
  Diffs d(lines);
  // Gives the start of a label with the index counted from 0, as in "radio ID 3 ", ending in a
  // blank for the field name to follow.
  const auto at = [](const char* list, size_t i) {
    return QStringLiteral("%1 %2 ").arg(QLatin1String(list)).arg(i);
  };
  // As in the loops below, the bound comes from the first set and indexes both, so the second
  // set's lists must be at least as long.
  for (size_t i = 0; i < a.RadioIds.size(); ++i) {
    const model::PCData &x = a.RadioIds[i], &y = b.RadioIds[i];
    d.Same(x.Valid, y.Valid, at("radio ID", i) + QLatin1String("Valid"));
    if (x.Valid <= 0) continue;
    d.Same(x.Code, y.Code, at("radio ID", i) + QLatin1String("Code"));
    d.SameText(x.Name, y.Name, at("radio ID", i) + QLatin1String("Name"));
  }
  for (size_t i = 0; i < a.AddressBook.size(); ++i) {
    const model::CBData &x = a.AddressBook[i], &y = b.AddressBook[i];
    d.Same(x.Valid, y.Valid, at("book", i) + QLatin1String("Valid"));
    if (x.Valid <= 0) continue;
    d.SameText(x.CallID, y.CallID, at("book", i) + QLatin1String("CallID"));
    d.Same(x.Num, y.Num, at("book", i) + QLatin1String("Num"));
    d.SameText(x.CBName, y.CBName, at("book", i) + QLatin1String("CBName"));
  }
  for (size_t i = 0; i < a.Contacts.size(); ++i)
    ContactDiffs(d, a.Contacts[i], b.Contacts[i], optionalColumns, at("contact", i));
  // The optional columns are always compared here, whatever the caller passed.
  for (size_t i = 0; i < a.RX_Contacts.size(); ++i)
    ContactDiffs(d, a.RX_Contacts[i], b.RX_Contacts[i], true, at("DMR ID", i));
  for (size_t i = 0; i < a.PresetSms().size(); ++i) {
    const model::PreSMSData &x = a.PresetSms()[i], &y = b.PresetSms()[i];
    d.Same(x.Valid, y.Valid, at("message", i) + QLatin1String("Valid"));
    if (x.Valid > 0) d.SameText(x.Context, y.Context, at("message", i) + QLatin1String("Context"));
  }
  for (size_t i = 0; i < model::kFmMemoryCount; ++i) {
    const model::FMData &x = a.FmChannels[i], &y = b.FmChannels[i];
    d.Same(x.Valid, y.Valid, at("FM", i) + QLatin1String("Valid"));
    if (x.Valid <= 0) continue;
    d.Same(x.RxFre, y.RxFre, at("FM", i) + QLatin1String("RxFre"));
    d.Same(x.Scan, y.Scan, at("FM", i) + QLatin1String("Scan"));
  }
  for (size_t i = 0; i < a.GroupLists.size(); ++i) {
    const model::GCallData &x = a.GroupLists[i], &y = b.GroupLists[i];
    d.Same(x.Valid, y.Valid, at("group list", i) + QLatin1String("Valid"));
    if (x.Valid <= 0) continue;
    d.SameText(x.G_Name, y.G_Name, at("group list", i) + QLatin1String("G_Name"));
    d.Same(x.G_Count, y.G_Count, at("group list", i) + QLatin1String("G_Count"));
    // Both sides are cut to the first set's count, so leftovers past it do not matter and a
    // differing count is reported by its own line. The count must lie within the array.
    d.Same(std::vector<int32_t>(x.ContactID.begin(), x.ContactID.begin() + x.G_Count),
           std::vector<int32_t>(y.ContactID.begin(), y.ContactID.begin() + x.G_Count),
           at("group list", i) + QLatin1String("ContactID"));
  }
  const model::FileHeader &h = a.Header, &k = b.Header;
  for (size_t i = 0; i < h.Tone5.Info.size(); ++i) {
    const model::Tone5Entry &x = h.Tone5.Info[i], &y = k.Tone5.Info[i];
    d.Same(x.Valid, y.Valid, at("5-tone", i) + QLatin1String("Valid"));
    if (x.Valid <= 0) continue;
    d.SameText(x.Tones, y.Tones, at("5-tone", i) + QLatin1String("Tones"));
    d.Same(x.ToneCount, y.ToneCount, at("5-tone", i) + QLatin1String("ToneCount"));
    d.Same(x.ToneSet, y.ToneSet, at("5-tone", i) + QLatin1String("ToneSet"));
    d.Same(x.ToneLong, y.ToneLong, at("5-tone", i) + QLatin1String("ToneLong"));
    d.SameText(x.ToneShow, y.ToneShow, at("5-tone", i) + QLatin1String("ToneShow"));
  }
  for (size_t i = 0; i < h.Tone2.Inf.size(); ++i) {
    const model::Tone2Entry &x = h.Tone2.Inf[i], &y = k.Tone2.Inf[i];
    d.Same(x.Valid, y.Valid, at("2-tone", i) + QLatin1String("Valid"));
    if (x.Valid <= 0) continue;
    // Tones are compared exactly as doubles, with no tolerance.
    d.Same(x.FirstTone, y.FirstTone, at("2-tone", i) + QLatin1String("FirstTone"));
    d.Same(x.SecondTone, y.SecondTone, at("2-tone", i) + QLatin1String("SecondTone"));
    d.SameText(x.ToneShow, y.ToneShow, at("2-tone", i) + QLatin1String("ToneShow"));
  }
  for (size_t i = 0; i < h.DTMF.EncInfo.size(); ++i) {
    const model::DTMFCodeEntry &x = h.DTMF.EncInfo[i], &y = k.DTMF.EncInfo[i];
    // These entries are judged by Length instead of Valid: at 0 the code is not compared.
    d.Same(x.Length, y.Length, at("DTMF", i) + QLatin1String("Length"));
    if (x.Length > 0) d.SameText(x.Code, y.Code, at("DTMF", i) + QLatin1String("Code"));
  }
  for (size_t i = 0; i < h.OneKey.Q_Call.size(); ++i) {
    const model::QuickCallEntry &x = h.OneKey.Q_Call[i], &y = k.OneKey.Q_Call[i];
    // There is no in-use test here, so both fields count for each entry.
    d.Same(x.Kind, y.Kind, at("quick call", i) + QLatin1String("Kind"));
    d.Same(x.Call_ID, y.Call_ID, at("quick call", i) + QLatin1String("Call_ID"));
  }
  for (size_t i = 0; i < h.OneKey.S_Content.size(); ++i) {
    const model::StatusMessageEntry &x = h.OneKey.S_Content[i], &y = k.OneKey.S_Content[i];
    d.Same(x.Valid, y.Valid, at("status", i) + QLatin1String("Valid"));
    if (x.Valid > 0) d.SameText(x.Content, y.Content, at("status", i) + QLatin1String("Content"));
  }
  for (size_t i = 0; i < h.OneKey.OneKeys.size(); ++i) {
    const model::OneKeyEntry &x = h.OneKey.OneKeys[i], &y = k.OneKey.OneKeys[i];
    const QString key = at("one-key", i);
    // The six values are compared as one, so a differing key takes one of the twelve lines, not up
    // to six, and that line shows both sides in full. Chaining arg works because the inserted
    // values are numbers and bring in no new place markers.
    d.Same(std::tuple(x.Kind, x.MenuType, x.CallAttr, x.CallList, x.CallKind, x.Content_ID),
           std::tuple(y.Kind, y.MenuType, y.CallAttr, y.CallList, y.CallKind, y.Content_ID),
           key + QStringLiteral("(%1 %2 %3 %4 %5 %6) against (%7 %8 %9 %10 %11 %12)")
                     .arg(x.Kind)
                     .arg(x.MenuType)
                     .arg(x.CallAttr)
                     .arg(x.CallList)
                     .arg(x.CallKind)
                     .arg(x.Content_ID)
                     .arg(y.Kind)
                     .arg(y.MenuType)
                     .arg(y.CallAttr)
                     .arg(y.CallList)
                     .arg(y.CallKind)
                     .arg(y.Content_ID));
  }
  return lines;
}

}  // namespace liststest
