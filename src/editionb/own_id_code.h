#pragma once

// The code an own-ID entry stores for a text typed in its editor or read from
// a list file.

#include <QByteArray>
#include <QByteArrayView>

namespace editionb {

struct OwnIdCode {
  QByteArray code;        // empty: the text makes no code (the entry is not in use)
  bool beyond32 = false;  // a number beyond 32 bits, which a list file cannot hold
  bool cut = false;       // the code keeps fewer digits than the text gave
};

// A 5-tone own ID (7 characters). A text of digits only keeps its digits, so
// that leading zeros survive: cut to 7, padded on the left to 3 ("0012345"
// stays, "12" gives "012"); digits that make a number beyond 32 bits are
// beyond32, as such a number is. Any other number is rounded to a whole number and
// written with at least three digits ("1.5" gives "002"); a negative one
// makes no code. Anything else makes no code. Blanks around the text do not count.
OwnIdCode Format5ToneOwnIdCode(QByteArrayView text);

// A DTMF own ID (3 characters): the number rounded to a whole number, written
// with at least three digits and cut to 3 ("7" gives "007"); a negative
// number or a text that is no number makes no code.
OwnIdCode FormatDtmfOwnIdCode(QByteArrayView text);

}  // namespace editionb
