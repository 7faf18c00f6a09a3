#pragma once

// The byte level of the programming protocol: the frames a data session sends
// and the tests of every reply form. One frame is answered by one reply; the
// radio never speaks first. Numbers on the link are big-endian.

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>
#include <span>

namespace radiolink {

// The two bytes that open the radio's handshake reply and identify its maker.
// The program compares them byte for byte; the simulated radio of the tests
// answers with the same constant. They are neutral until the values of the
// real radio are known: with them a real radio's handshake is not recognised.
inline constexpr std::array<uint8_t, 2> kHandshakeMakerBytes = {0x00, 0x00};

inline constexpr uint8_t kAck = 0x06;
inline constexpr uint8_t kIdentityQueryByte = 0x02;
inline constexpr uint8_t kReadCommand = 0x52;        // 'R'
inline constexpr uint8_t kWriteCommand = 0x57;       // 'W', also opens a block reply
inline constexpr uint8_t kIdentityReplyByte = 0x49;  // 'I'
inline constexpr uint8_t kBlockLength = 0x10;
inline constexpr uint8_t kPlayCommand = 0x5A;  // 'Z'
inline constexpr int kPlayFrameLength = 8;

// Frame and reply lengths.
inline constexpr int kHandshakeReplyLength = 3;
inline constexpr int kAckLength = 1;
inline constexpr int kIdentityReplyLength = 16;
inline constexpr int kReadFrameLength = 6;
inline constexpr int kBlockFrameLength = 24;  // write frame and block reply

// The fixed frames.
QByteArray HandshakeFrame();      // "PROGRAM"
QByteArray IdentityQueryFrame();  // 0x02
QByteArray EndFrame();            // "END"
// 'R', the block address (4 bytes, most significant first), 0x10.
QByteArray ReadFrame(int32_t address);
// 'W', the address, 0x10, the 16 data bytes, the checksum of bytes 1-21, 0x06.
QByteArray WriteFrame(int32_t address, std::span<const uint8_t, 16> data);

// The play frame of the recording playback mode: 'Z', the recording index
// (4 bytes, most significant first), the mode (1 play, 0 stop), the checksum
// of bytes 0-5 and 0x06.
QByteArray PlayFrame(int32_t index, uint8_t mode);

// Sum modulo 256 of frame bytes first..last; a last index of 0 stands for the
// frame length minus 3.
uint8_t ByteSum8(std::span<const uint8_t> frame, int first, int last);
// ByteSum8 equals the byte at the checksum index; a checksum index of 0 stands
// for the frame length minus 2. False when an index is outside the frame.
bool CheckByteSum8(std::span<const uint8_t> frame, int first, int last, int checksumIndex);

// Appends the number as 4 bytes, most significant first.
void PutBigEndian32(QByteArray& frame, int32_t value);
// The 32-bit big-endian number at bytes offset..offset+3; 0 when they are
// not all inside the bytes.
int32_t BigEndian32(std::span<const uint8_t> bytes, int offset);

// Exactly 3 bytes: the two maker bytes followed by 0x06.
bool IsHandshakeReply(std::span<const uint8_t> reply);
// Exactly one byte 0x06.
bool IsAckReply(std::span<const uint8_t> reply);

// What an identity reply says about the radio.
struct IdentityReply {
  QString model;     // bytes 1-7 up to the first 0x00 or 0xFF
  uint8_t band = 0;  // byte 8
  QString version;   // bytes 9-12 without any 0x00 or 0xFF byte
};
// Exactly 16 bytes, 'I' first and 0x06 last; then the reply's fields are taken
// apart into `out`. False leaves `out` unchanged.
bool ParseIdentityReply(std::span<const uint8_t> reply, IdentityReply& out);

// A block reply to the read of the block at `requested`: 24 bytes, 'W' first,
// that address and length 0x10, a correct checksum and 0x06 last.
bool IsBlockReply(std::span<const uint8_t> reply, int32_t requested);

// The programming password that the block at 0x2FA0020 carries in its data
// bytes 8 to 11 (reply bytes 14 to 17): the bytes up to the first 0x00 or 0xFF
// byte, trailing blanks removed. Bytes, as the radio compares them: one that
// the code page cannot show as a character still counts.
QByteArray PasswordOfBlockReply(std::span<const uint8_t> reply);
// Reply bytes that carry the password: never written to the log in clear.
inline constexpr int kPasswordReplyFirst = 14;
inline constexpr int kPasswordReplyLast = 17;

// Whether a kept frame is the read frame of the block at `address`.
bool IsReadFrameOf(std::span<const uint8_t> frame, int32_t address);

inline std::span<const uint8_t> Bytes(const QByteArray& a) {
  return {reinterpret_cast<const uint8_t*>(a.constData()), static_cast<size_t>(a.size())};
}

}  // namespace radiolink
