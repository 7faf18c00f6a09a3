#pragma once

// The state of the radio link: one instance for the whole run.

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>

#include "image/comm_data.h"

namespace radiolink {

// SessionKind: the kind of the running radio session, 0 when none.
inline constexpr int16_t kNoSession = 0;
inline constexpr int16_t kReadSession = image::kSessionRead;
inline constexpr int16_t kWriteSession = image::kSessionWrite;
inline constexpr int16_t kIdentitySession = image::kSessionIdentity;
inline constexpr int16_t kRecordingListSession = 4;
inline constexpr int16_t kRecordingAudioSession = 5;
inline constexpr int16_t kPlayModeSession = 6;
inline constexpr int16_t kPictureReadSession = 7;
inline constexpr int16_t kPictureWriteSession = 8;

// CommStep: the step of the running session.
inline constexpr int16_t kStepIdle = 0;
inline constexpr int16_t kStepHandshake = 1;
inline constexpr int16_t kStepIdentity = 2;
inline constexpr int16_t kStepReading = 3;
inline constexpr int16_t kStepWriting = 4;
inline constexpr int16_t kStepRecordingList = 21;
inline constexpr int16_t kStepEndAfterFailure = 68;
inline constexpr int16_t kStepEndAfterSuccess = 69;

inline constexpr int kReceiveBufferSize = 128;

struct LinkState {
  int16_t SessionKind = kNoSession;
  int16_t CommStep = kStepIdle;

  // The last packet sent as a new one; a resend sends it again.
  QByteArray KeptPacket;
  // Resends of KeptPacket since it was first sent.
  int16_t ResendCount = 0;
  // Reply bytes the sender of KeptPacket asked for.
  int16_t ExpectedReplyLength = 0;
  // Bytes of the current reply received so far, from ReceiveBuffer[0].
  int16_t ReceivedCount = 0;
  std::array<uint8_t, kReceiveBufferSize> ReceiveBuffer{};
  // A packet was sent and its reply has not been handled yet.
  bool DataDue = false;

  // The programming password the user typed last; kept for the run, never saved.
  QString EnteredPassword;
  // Band code and one-line band text of the radio's last identity reply.
  int16_t RadioBandCode = 0;
  QString RadioBandText;

  // System name of the port every session uses ("ttyUSB0"); "" for none.
  QString comPort;
  // The stored port that start-up found absent and replaced by comPort; ""
  // when start-up kept the stored port or the user has chosen one since.
  QString absentStoredPort;
  // Start-up found no port stored (a first start) and took comPort, the
  // first port present or none; false once the user has chosen one.
  bool noStoredPort = false;
};

LinkState& Link();

}  // namespace radiolink
