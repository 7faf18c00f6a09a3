#pragma once

// The link's frames and replies as the programming protocol gives them, by
// which the link check judges every exchange: the bytes that open each frame
// and reply, their lengths, the fixed frames, and the password's place in the
// password block's reply. None of them is the program's own.

#include <QByteArray>
#include <cstdint>

namespace fuzz::linkcheck::wire {

inline constexpr uint8_t kAck = 0x06;
inline constexpr uint8_t kIdentityQueryByte = 0x02;
inline constexpr uint8_t kReadCommand = 'R';
inline constexpr uint8_t kWriteCommand = 'W';  // also opens a block reply
inline constexpr uint8_t kIdentityReplyByte = 'I';
inline constexpr uint8_t kPlayCommand = 'Z';
inline constexpr uint8_t kRecordCountCommand = 'X';
inline constexpr uint8_t kRecordInfoCommand = 'V';
inline constexpr uint8_t kRecordAudioCommand = 'M';

inline constexpr int kHandshakeReplyLength = 3;
inline constexpr int kAckLength = 1;
inline constexpr int kIdentityReplyLength = 16;
inline constexpr int kBlockFrameLength = 24;  // a write frame and a block reply
inline constexpr int kRecordCountReplyLength = 6;
inline constexpr int kRecordInfoReplyLength = 34;
inline constexpr int kRecordAudioReplyLength = 28;
// The radio holds at most this many recordings.
inline constexpr int32_t kMaxRecordingCount = 50000;
// The password: bytes 14 to 17 of the password block's reply (its data bytes
// 8 to 11).
inline constexpr int kPasswordReplyFirst = 14;
inline constexpr int kPasswordReplyLast = 17;

inline QByteArray HandshakeFrame() { return QByteArrayLiteral("PROGRAM"); }
inline QByteArray EndFrame() { return QByteArrayLiteral("END"); }
// The playback mode's switch on, which the radio answers as a handshake.
inline QByteArray RecordingModeFrame() { return QByteArrayLiteral("recording"); }

}  // namespace fuzz::linkcheck::wire
