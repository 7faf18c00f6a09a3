/*
 * Writes and recognises 5-tone codes in which a tone that repeats its predecessor is replaced by
 * the marker E. EncodeToneRepeatForCode asks IsOwnIdCode about the code's ending and, on a match,
 * encodes with EncodeToneRepeatKeepJoin instead of the common rule. No function here keeps state.
 */
#include "editionb/tone_repeat_b.h"

#include "model/conversions.h"

namespace editionb {

namespace {

constexpr QChar kRepeat = u'E';
constexpr qsizetype kOwnIdLength = 5;
const QString kSelfId = QStringLiteral("SelfID");

}  // namespace

QString ExpandToneRepeatRight(const QString& code, int n) {
  if (n <= 0 || code.isEmpty()) return {};
  QString out = code.left(1);
  // prev holds the resolved tone, so a run of markers repeats it: 12EE5 becomes 12225.
  QChar prev = out.back();
  for (qsizetype i = 1; i < code.size(); ++i) {
    const QChar c = code[i] == kRepeat ? prev : code[i];
    out += c;
    prev = c;
  }
  return out.right(n);
}

bool IsOwnIdCode(const QString& code, const QString& ownId) {
  if (ownId != kSelfId && ownId.size() != kOwnIdLength) return false;
  const qsizetype length = code.size();
  const bool endsSelfId = code.endsWith(kSelfId);
  switch (length) {
    case 12:
      return endsSelfId;
    case 11: {
      if (endsSelfId) return true;
      const QString last = code.right(kOwnIdLength);
      return last == ownId || last == model::EncodeToneRepeatCore(ownId);
    }
    case 10:
      return ExpandToneRepeatRight(code, kOwnIdLength) == ownId;
    default:
      return false;
  }
}

QString EncodeToneRepeatKeepJoin(const QString& code) {
  QString out = code.left(1);
  // Each tone is compared with the encoded output, so 111 becomes 1E1: the third tone follows an
  // E, not a 1.
  for (qsizetype i = 1; i < code.size(); ++i) {
    const QChar c = code[i];
    // i is 0-based: positions 6 and 7 are the two tones after the called code.
    if (i == 5 || i == 6)
      out += c;
    else
      out += c == out.back() ? kRepeat : c;
  }
  return out;
}

QString EncodeToneRepeatForCode(const QString& code, const QString& ownId) {
  return IsOwnIdCode(code, ownId) ? EncodeToneRepeatKeepJoin(code)
                                  : model::EncodeToneRepeatCore(code);
}

}  // namespace editionb
