#pragma once

// The tone table of a 5-tone standard as the 5-tone dialog's information box
// shows it: the name as given, the frequency heading, one line per tone digit
// 0 to F with its frequency, the tone period and the two notes on the digits
// A and E, every line ending in CR LF. A name that is not exactly one of the
// published standards shows the user-defined standard from the 16 stored
// frequencies (tenths of a hertz). The heading and note texts are looked up
// at each call.

#include <QString>
#include <array>
#include <cstdint>

namespace signalling {

QString ToneStandardTableText(const QString& name, const std::array<int16_t, 16>& defineTS);

// A user-defined frequency in tenths of a hertz as the table shows it: one
// decimal, no digit before the point below 1 Hz (2885 "288.5", 0 ".0", -5 "-.5").
QString UserToneText(int16_t tenths);

}  // namespace signalling
