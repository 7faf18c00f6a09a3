#pragma once

// The radio's voice recordings: reading their list (session kind 4), reading
// one recording's audio (kind 5) and exporting a recording to a file.
//
// A list read asks for the number of recordings ('X'), then for the info of
// each one in turn ('V'); an audio read asks for the audio 16 bytes at a time
// ('M'). Both run on the session machine of transfer.h after the handshake and
// the identity check, without the progress window. What the radio answers is
// collected in RecordingSessionList and made the program's RecordingList (the
// working data set's recording table) only when the session succeeds.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <span>
#include <vector>

#include "image/memory_map.h"
#include "model/list_kind.h"
#include "model/list_records.h"

namespace radiolink {

// The most recordings the radio may report, and the rows the window shows.
inline constexpr int32_t kMaxRecordingCount = model::kRecordingCount;
inline constexpr int32_t kRecordingRows = 20000;
inline constexpr int kRecordingColumns = 10;
// Audio comes in blocks of 16 bytes.
inline constexpr int32_t kAudioBlockSize = 16;
// The largest audio the program reads: the size of the radio's memory. The
// radio may name up to 2 GiB, and the read holds the whole audio at once.
inline constexpr int32_t kMaxAudioReadSize = image::kCommDataSize;

inline constexpr uint8_t kRecordCountCommand = 0x58;  // 'X'
inline constexpr uint8_t kRecordInfoCommand = 0x56;   // 'V'
inline constexpr uint8_t kRecordAudioCommand = 0x4D;  // 'M'
inline constexpr int kRecordCountReplyLength = 6;
inline constexpr int kRecordInfoReplyLength = 34;
inline constexpr int kRecordAudioReplyLength = 28;

// --- Frames and replies ---------------------------------------------------

// 'X', 0, 0, 0, 0, 0x06.
QByteArray RecordCountQueryFrame();
// 'V', the index (4 bytes, most significant first), 0x06.
QByteArray RecordInfoQueryFrame(int32_t index);
// 'M', the index, the byte offset (4 bytes each, most significant first), 0x10.
QByteArray RecordAudioQueryFrame(int32_t index, int32_t offset);

// A recording-list reply: at least 6 bytes, 'X' first, 0x06 at byte 5 and a
// count (bytes 1-4, signed, most significant first) of at most 50000.
bool ParseRecordCountReply(std::span<const uint8_t> reply, int32_t& count);
// A recording-info reply: at least 34 bytes, 'V' first and 0x06 at byte 33.
// Sets the fields the reply carries (Rec_No to Rec_CallID); leaves ID, Valid
// and Rec_Reserve. False leaves `info` unchanged.
bool ParseRecordInfoReply(std::span<const uint8_t> reply, model::RecordingInfo& info);
// A recording-audio reply: at least 28 bytes, 'M' first, 0x06 at byte 27 and
// the sum of bytes 1-25 at byte 26. Its audio bytes are bytes 10-25.
bool IsRecordAudioReply(std::span<const uint8_t> reply);
inline constexpr int kAudioReplyDataOffset = 10;

// Four bytes as eight decimal digits, one a nibble (00 12 34 56 gives
// 123456); -1 when a nibble is above 9.
int32_t PackedDecimal32(std::span<const uint8_t> bytes);

// --- Session state --------------------------------------------------------

// The recordings as the radio reported them in the running session.
struct RecordingTable {
  std::vector<model::RecordingInfo> info;
  std::vector<model::RecordingAudio> audio;
};

struct RecordingSessionState {
  // 0-based index of the recording the session works on.
  int32_t RecordingIndex = -1;
  // Number of recordings the radio reported.
  int32_t RecordingCount = 0;
  // Byte offset of the audio block asked for last; -16 before the first.
  int32_t AudioOffset = -kAudioBlockSize;
  // Audio size of the recording being read.
  int32_t AudioSize = 0;
  // The grid row (1-based) of the recording the recording dialog shows.
  int32_t CurrentRecordingRow = 0;
  // The recording dialog's copy of its recording: what it shows, and what
  // goes back into RecordingList on OK.
  model::RecordingInfo DialogInfo{};
  model::RecordingAudio DialogAudio{0, {}};
};

RecordingSessionState& RecordingState();
// The table the replies fill; 50000 entries numbered 1 on, made on first use.
RecordingTable& RecordingSessionList();

// --- Steps of the sessions --------------------------------------------------

void SendRecordCountQuery();
// The info of the next recording, or the end of the list read.
void SendNextRecordInfoQuery();
// The next audio block, or the end of the audio read.
void SendNextAudioQuery();
// After the identity reply of an audio read: the block asked for last was
// not stored (none yet, or a Retry followed its loss), so it is asked again.
void ResumeAudioRead();

// The reply checks. Each accepts only the reply to its own query (the frame
// kept for resends) and stores what the reply carries.
bool CheckRecordCountReply(std::span<const uint8_t> reply);
bool CheckRecordInfoReply(std::span<const uint8_t> reply);
bool CheckAudioReply(std::span<const uint8_t> reply);

// Puts the dialog's recording into the session list and sizes its audio.
void PrepareAudioRead();
// The session list becomes RecordingList.
void StoreRecordingList();
// The audio read becomes the dialog's audio.
void TakeReadAudio();

// The end of a successful session of kind 4 or 5: what was read is taken
// over and the window that shows it is redrawn.
void TakeOverRecordingSession(int16_t kind);

// --- Starting the sessions --------------------------------------------------

// The list read up to its open port: claims kind 4, asks 98004, opens the
// port. The caller sends the handshake after a short pause. False when refused,
// cancelled or the port failed; then no session is left.
bool StartRecordingListRead();
// The audio read of the dialog's recording: refused with a message when its
// size is above kMaxAudioReadSize, before anything else; otherwise claims
// kind 5, asks 98005, opens the port, prepares the read and sends the
// handshake at once. False when nothing was started.
bool StartAudioRead();

// --- Windows ---------------------------------------------------------------

// A window that shows what a session read. The recordings window registers
// for the list, the recording dialog for the audio; each unregisters (nullptr)
// when it closes.
class RecordingView {
 public:
  virtual ~RecordingView() = default;
  virtual void ShowDataByComm() = 0;
};
void SetRecordingListView(RecordingView* view);
void SetRecordingDialogView(RecordingView* view);

// The cells of recordings-grid row `row` (1 to 20000; column 0 the row label,
// 9 the empty filler): empty but the label when the entry is not in use.
// Empty for a row outside the grid.
QStringList ShowRecordRow(int32_t row);
// Rows of the grid whose entry is in use.
int32_t CountRecordRows();

// --- Export ------------------------------------------------------------------

// The bytes of a recording's export file: the info record (46 bytes), the
// loaded flag, then 1, the audio size, 0 and the audio; or 0 and nothing more
// when the recording has no audio. Numbers little-endian.
QByteArray RecordingExportBytes(const model::RecordingInfo& info,
                                const model::RecordingAudio& audio);
// Writes the export file over the file's first bytes; a longer file keeps
// the bytes after them. The file is replaced only once complete; on failure
// text 99113 is shown and the file stays as it was.
bool ExportRecording(const QString& fileName, const model::RecordingInfo& info,
                     const model::RecordingAudio& audio);

}  // namespace radiolink
