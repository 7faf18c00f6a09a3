/*
 * Builds the frames sent to the radio and tests and takes apart its replies, without sending
 * anything or keeping state. The builders append fields in link order, so a checksum is computed
 * over the part already built and must be added right after the bytes it covers. The reply tests
 * check the exact length first and only then index into the reply, so the order of their
 * conditions matters.
 */
#include "link/protocol.h"

#include <algorithm>

#include "platform/codec.h"

namespace radiolink {

void PutBigEndian32(QByteArray& frame, int32_t value) {
  const auto v = static_cast<uint32_t>(value);
  // The cast to char keeps the low 8 bits of each shift: 0x02FA0020 goes out as 02 FA 00 20.
  for (int shift = 24; shift >= 0; shift -= 8) frame.append(static_cast<char>(v >> shift));
}

namespace {

// The characters of a reply's text bytes. A byte the code page shows as no
// character (a lead byte with nothing after it) is not dropped: the text
// then ends with U+FFFD, so that it never reads as a word the radio did not send.
QString ReplyText(const QByteArray& bytes) {
  QString text = platform::FromAnsi(bytes);
  // Encoding the text back and comparing reveals a byte that the decoding lost or changed anywhere
  // in it, not just at the end.
  if (platform::ToAnsi(text) != bytes) text += QChar(QChar::ReplacementCharacter);
  return text;
}

// Characters of bytes [first, last] up to the first 0x00 or 0xFF byte.
QString TextUpToEnd(std::span<const uint8_t> bytes, int first, int last) {
  QByteArray text;
  for (int i = first; i <= last; ++i) {
    if (bytes[i] == 0x00 || bytes[i] == 0xFF) break;
    text.append(static_cast<char>(bytes[i]));
  }
  return ReplyText(text);
}

}  // namespace

QByteArray HandshakeFrame() { return QByteArrayLiteral("PROGRAM"); }
QByteArray IdentityQueryFrame() { return QByteArray(1, static_cast<char>(kIdentityQueryByte)); }
QByteArray EndFrame() { return QByteArrayLiteral("END"); }

QByteArray ReadFrame(int32_t address) {
  QByteArray frame;
  frame.reserve(kReadFrameLength);
  frame.append(static_cast<char>(kReadCommand));
  PutBigEndian32(frame, address);
  frame.append(static_cast<char>(kBlockLength));
  return frame;
}

QByteArray WriteFrame(int32_t address, std::span<const uint8_t, 16> data) {
  QByteArray frame;
  frame.reserve(kBlockFrameLength);
  frame.append(static_cast<char>(kWriteCommand));
  PutBigEndian32(frame, address);
  frame.append(static_cast<char>(kBlockLength));
  frame.append(reinterpret_cast<const char*>(data.data()), static_cast<qsizetype>(data.size()));
  // The frame holds 22 bytes here, so 1 to 21 covers address, length and data but not the command
  // byte. The last index must be given, since 0 would be worked out from the unfinished frame.
  frame.append(static_cast<char>(ByteSum8(Bytes(frame), 1, 21)));
  frame.append(static_cast<char>(kAck));
  return frame;
}

QByteArray PlayFrame(int32_t index, uint8_t mode) {
  QByteArray frame;
  frame.reserve(kPlayFrameLength);
  frame.append(static_cast<char>(kPlayCommand));
  PutBigEndian32(frame, index);
  frame.append(static_cast<char>(mode));
  // Unlike in the write frame, the command byte counts: index 3 with mode 1 gives 0x5A + 3 + 1 =
  // 0x5E.
  frame.append(static_cast<char>(ByteSum8(Bytes(frame), 0, 5)));
  frame.append(static_cast<char>(kAck));
  return frame;
}

uint8_t ByteSum8(std::span<const uint8_t> frame, int first, int last) {
  // For a finished 24-byte frame this gives 21, the byte before the checksum at 22. A range ending
  // at byte 0 can therefore not be asked for.
  if (last == 0) last = static_cast<int>(frame.size()) - 3;
  unsigned sum = 0;
  for (int i = std::max(first, 0); i <= last && i < static_cast<int>(frame.size()); ++i)
    sum += frame[i];
  return static_cast<uint8_t>(sum);
}

bool CheckByteSum8(std::span<const uint8_t> frame, int first, int last, int checksumIndex) {
  const int size = static_cast<int>(frame.size());
  if (last == 0) last = size - 3;
  if (checksumIndex == 0) checksumIndex = size - 2;
  // ByteSum8 quietly clips its range to the frame, so an index past the end has to be refused
  // here, or a partial sum would be compared.
  if (first < 0 || last >= size || checksumIndex < 0 || checksumIndex >= size) return false;
  return ByteSum8(frame, first, last) == frame[checksumIndex];
}

int32_t BigEndian32(std::span<const uint8_t> bytes, int offset) {
  // 0 is also a valid number, so callers that must tell the two apart test the length beforehand.
  if (offset < 0 || static_cast<size_t>(offset) + 4 > bytes.size()) return 0;
  return static_cast<int32_t>(uint32_t{bytes[offset]} << 24 | uint32_t{bytes[offset + 1]} << 16 |
                              uint32_t{bytes[offset + 2]} << 8 | uint32_t{bytes[offset + 3]});
}

bool IsHandshakeReply(std::span<const uint8_t> reply) {
  return reply.size() == kHandshakeReplyLength && reply[0] == kHandshakeMakerBytes[0] &&
         reply[1] == kHandshakeMakerBytes[1] && reply[2] == kAck;
}

bool IsAckReply(std::span<const uint8_t> reply) {
  return reply.size() == kAckLength && reply[0] == kAck;
}

bool ParseIdentityReply(std::span<const uint8_t> reply, IdentityReply& out) {
  if (reply.size() != kIdentityReplyLength || reply[0] != kIdentityReplyByte || reply[15] != kAck)
    return false;
  out.model = TextUpToEnd(reply, 1, 7);
  out.band = reply[8];
  // The version skips every 0x00 and 0xFF byte instead of stopping at one.
  QByteArray version;
  // Bytes 31 00 32 FF give "12".
  for (int i = 9; i <= 12; ++i)
    if (reply[i] != 0x00 && reply[i] != 0xFF) version.append(static_cast<char>(reply[i]));
  out.version = ReplyText(version);
  return true;
}

bool IsBlockReply(std::span<const uint8_t> reply, int32_t requested) {
  if (reply.size() != kBlockFrameLength || reply[0] != kWriteCommand) return false;
  if (BigEndian32(reply, 1) != requested || reply[5] != kBlockLength) return false;
  // Byte 0 lies outside the sum and is tested on its own above. The address test before this
  // refuses an intact reply that belongs to another block.
  return CheckByteSum8(reply, 1, 21, 22) && reply[23] == kAck;
}

QByteArray PasswordOfBlockReply(std::span<const uint8_t> reply) {
  QByteArray password;
  if (reply.size() <= kPasswordReplyLast) return password;
  // Data bytes 41 20 20 FF give "A": the loop stops at FF, then the blanks are removed.
  for (int i = kPasswordReplyFirst; i <= kPasswordReplyLast; ++i) {
    if (reply[i] == 0x00 || reply[i] == 0xFF) break;
    password.append(static_cast<char>(reply[i]));
  }
  while (password.endsWith(' ')) password.chop(1);
  return password;
}

bool IsReadFrameOf(std::span<const uint8_t> frame, int32_t address) {
  return frame.size() == kReadFrameLength && frame[0] == kReadCommand &&
         BigEndian32(frame, 1) == address && frame[5] == kBlockLength;
}

}  // namespace radiolink
