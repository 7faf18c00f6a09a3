/*
 * Reads the recording list and the audio of one recording from the radio, then shows or exports
 * them. A Send step asks for an item, the matching Check step tests the reply against the kept
 * frame and fills the session tables, and the next Send step moves on until FinishComm.
 * TakeOverRecordingSession then copies the result to the working data set or the dialog and tells
 * the window. RecordingState() holds the position, which CheckRecordCountReply sets up for the
 * list and PrepareAudioRead for the audio. The rows shown come from the working data set, not from
 * the session tables.
 */
#include "link/recordings.h"

#include <QFile>
#include <QSaveFile>
#include <algorithm>
#include <cstring>

#include "link/link_state.h"
#include "link/protocol.h"
#include "link/transfer.h"
#include "model/conversions.h"
#include "model/data_set.h"
#include "model/lang_text.h"
#include "model/new_data.h"
#include "model/value_format.h"
#include "platform/notifier.h"

namespace radiolink {

namespace {

// Writes the low `bytes` bytes, lowest first: 0x1234 in 2 bytes becomes 34 12. A negative value
// keeps its two's complement form, so -1 in 2 bytes becomes FF FF.
void PutLittleEndian(QByteArray& out, int64_t value, int bytes) {
  const auto v = static_cast<uint64_t>(value);
  for (int i = 0; i < bytes; ++i) out.append(static_cast<char>(v >> (8 * i)));
}

// Does not check the range: the caller must have made sure that offset + 3 lies inside the bytes,
// as ParseRecordInfoReply does with its length test.
uint32_t LittleEndian32(std::span<const uint8_t> bytes, int offset) {
  return uint32_t{bytes[offset]} | uint32_t{bytes[offset + 1]} << 8 |
         uint32_t{bytes[offset + 2]} << 16 | uint32_t{bytes[offset + 3]} << 24;
}

uint16_t LittleEndian16(std::span<const uint8_t> bytes, int offset) {
  return static_cast<uint16_t>(bytes[offset] | bytes[offset + 1] << 8);
}

// A 32-bit field whose top byte must stay below 0x80; 0 otherwise.
int32_t NonNegative32(std::span<const uint8_t> bytes, int offset) {
  return bytes[offset + 3] >= 0x80 ? 0 : static_cast<int32_t>(LittleEndian32(bytes, offset));
}

// The first byte of the frame kept for resends: which query a reply answers.
uint8_t KeptCommand() {
  const QByteArray& kept = Link().KeptPacket;
  return kept.isEmpty() ? 0 : static_cast<uint8_t>(kept[0]);
}

bool IsEntryIndex(int32_t index) { return index >= 0 && index < kMaxRecordingCount; }

// A text of a block of ten ids (base + 0 to base + 9); empty for a value
// outside the block, so that an unknown value never shows another block's text.
QString BlockText(int base, int32_t value) {
  return value >= 0 && value <= 9 ? model::LangText(base + value) : QString();
}

// Returns a reference so that the setter can assign through it. The view is not owned here: a
// window must be unset with null before it is destroyed, or TakeOverRecordingSession would call
// into a dead object.
RecordingView*& ListView() {
  static RecordingView* view = nullptr;
  return view;
}

RecordingView*& DialogView() {
  static RecordingView* view = nullptr;
  return view;
}

}  // namespace

// --- Frames and replies ---------------------------------------------------

QByteArray RecordCountQueryFrame() {
  QByteArray frame(1, static_cast<char>(kRecordCountCommand));
  PutBigEndian32(frame, 0);
  frame.append(static_cast<char>(kAck));
  return frame;
}

QByteArray RecordInfoQueryFrame(int32_t index) {
  QByteArray frame(1, static_cast<char>(kRecordInfoCommand));
  PutBigEndian32(frame, index);
  frame.append(static_cast<char>(kAck));
  return frame;
}

QByteArray RecordAudioQueryFrame(int32_t index, int32_t offset) {
  QByteArray frame(1, static_cast<char>(kRecordAudioCommand));
  PutBigEndian32(frame, index);
  PutBigEndian32(frame, offset);
  frame.append(static_cast<char>(kBlockLength));
  return frame;
}

bool ParseRecordCountReply(std::span<const uint8_t> reply, int32_t& count) {
  if (reply.size() < static_cast<size_t>(kRecordCountReplyLength) ||
      reply[0] != kRecordCountCommand || reply[5] != kAck)
    return false;
  const int32_t value = BigEndian32(reply, 1);
  // RecordingIndex runs up to this count, so a larger one would lead past the end of the session
  // tables.
  if (value > kMaxRecordingCount) return false;
  count = value;
  return true;
}

// Each half byte is one decimal digit, high half first: 12 34 56 78 gives 12345678. Eight digits
// reach at most 99999999, which fits in 32 bits. A half byte above 9 makes the whole number
// invalid, reported as -1.
int32_t PackedDecimal32(std::span<const uint8_t> bytes) {
  if (bytes.size() < 4) return -1;
  int32_t value = 0;
  for (size_t i = 0; i < 4; ++i) {
    for (const int digit : {bytes[i] >> 4, bytes[i] & 0x0F}) {
      if (digit > 9) return -1;
      value = value * 10 + digit;
    }
  }
  return value;
}

bool ParseRecordInfoReply(std::span<const uint8_t> reply, model::RecordingInfo& info) {
  if (reply.size() < static_cast<size_t>(kRecordInfoReplyLength) ||
      reply[0] != kRecordInfoCommand || reply[33] != kAck)
    return false;
  // Numbers in this reply are little-endian, unlike the index in the query and the count in the
  // count reply. Bytes 5 to 8 and 29 to 32 are not taken over, and ID and Valid are left to the
  // caller.
  info.Rec_No = NonNegative32(reply, 1);
  info.Rec_Bytes = NonNegative32(reply, 9);
  info.Rec_Seconds = LittleEndian16(reply, 13);
  info.Rec_Year = static_cast<int16_t>(LittleEndian16(reply, 15));
  info.Rec_Month = reply[17];
  info.Rec_Day = reply[18];
  info.Rec_Hour = reply[19];
  info.Rec_Minute = reply[20];
  info.Rec_Dir = reply[21];
  info.Rec_CallType = reply[22];
  info.Rec_Word36 = LittleEndian16(reply, 23);
  // A recording without a call ID (direction 2) carries no number there.
  info.Rec_CallID = info.Rec_Dir == 2 ? 0 : std::max(PackedDecimal32(reply.subspan(25, 4)), 0);
  return true;
}

bool IsRecordAudioReply(std::span<const uint8_t> reply) {
  // Longer replies pass the length test, so the checksum positions are given outright; the
  // defaults of CheckByteSum8 would shift with the reply length.
  return reply.size() >= static_cast<size_t>(kRecordAudioReplyLength) &&
         reply[0] == kRecordAudioCommand && reply[27] == kAck && CheckByteSum8(reply, 1, 25, 26);
}

// --- Session state --------------------------------------------------------

RecordingSessionState& RecordingState() {
  static RecordingSessionState state;
  return state;
}

RecordingTable& RecordingSessionList() {
  // Built once at first use with all entries present, so the Check steps can write by index
  // without growing anything. IDs start at 1: index 0 has ID 1.
  static RecordingTable table = [] {
    RecordingTable t;
    t.info.resize(kMaxRecordingCount);
    t.audio.resize(kMaxRecordingCount, model::RecordingAudio{0, {}});
    for (int32_t k = 0; k < kMaxRecordingCount; ++k) t.info[k].ID = k + 1;
    return t;
  }();
  return table;
}

// --- Steps of the sessions --------------------------------------------------

void SendRecordCountQuery() { SendPacket(RecordCountQueryFrame(), kRecordCountReplyLength, false); }

// Moves on before it asks, so the index must start at -1, as CheckRecordCountReply leaves it. A
// count of 3 asks for 0, 1 and 2 and finishes on the fourth call; a count of 0 finishes on the
// first.
void SendNextRecordInfoQuery() {
  RecordingSessionState& r = RecordingState();
  ++r.RecordingIndex;
  if (r.RecordingIndex >= r.RecordingCount) {
    FinishComm(true);
    return;
  }
  SendPacket(RecordInfoQueryFrame(r.RecordingIndex), kRecordInfoReplyLength, false);
}

void SendNextAudioQuery() {
  RecordingSessionState& r = RecordingState();
  // PrepareAudioRead starts the offset one block below 0, so the first query asks for offset 0. A
  // size of two and a half blocks takes three queries, and a size of 0 finishes without any.
  r.AudioOffset += kAudioBlockSize;
  if (r.AudioOffset >= r.AudioSize) {
    FinishComm(true);
    return;
  }
  SendPacket(RecordAudioQueryFrame(r.RecordingIndex, r.AudioOffset), kRecordAudioReplyLength,
             false);
}

void ResumeAudioRead() {
  RecordingSessionState& r = RecordingState();
  // Stepping back one block cancels the advance in SendNextAudioQuery, so the same block is asked
  // for again. A negative offset means no block was asked for yet, and the read then starts at 0.
  if (r.AudioOffset >= 0) r.AudioOffset -= kAudioBlockSize;
  SendNextAudioQuery();
}

bool CheckRecordCountReply(std::span<const uint8_t> reply) {
  int32_t count = 0;
  // The reply is parsed into a local first, so a refused one leaves the position and the tables as
  // they were.
  if (KeptCommand() != kRecordCountCommand || !ParseRecordCountReply(reply, count)) return false;
  RecordingSessionState& r = RecordingState();
  r.RecordingIndex = -1;
  r.RecordingCount = count;
  RecordingTable& list = RecordingSessionList();
  // Clearing the flags is enough to retire an earlier list: when 5 entries are followed by a list
  // of 3, entries 4 and 5 stay invalid although their old fields remain.
  for (auto& info : list.info) info.Valid = 0;
  for (auto& audio : list.audio) audio.Loaded = 0;
  return true;
}

bool CheckRecordInfoReply(std::span<const uint8_t> reply) {
  const int32_t index = RecordingState().RecordingIndex;
  if (KeptCommand() != kRecordInfoCommand || !IsEntryIndex(index)) return false;
  model::RecordingInfo& info = RecordingSessionList().info[static_cast<size_t>(index)];
  // The parser tests the reply before it writes, so a refused reply leaves the entry alone. Valid
  // is set only once the fields are in place.
  if (!ParseRecordInfoReply(reply, info)) return false;
  info.Valid = 1;
  return true;
}

bool CheckAudioReply(std::span<const uint8_t> reply) {
  const RecordingSessionState& r = RecordingState();
  if (KeptCommand() != kRecordAudioCommand || !IsEntryIndex(r.RecordingIndex) ||
      !IsRecordAudioReply(reply))
    return false;
  QByteArray& audio = RecordingSessionList().audio[static_cast<size_t>(r.RecordingIndex)].Audio;
  // The buffer is sized separately from AudioSize, so the smaller of the two limits the copy.
  const int64_t end = std::min<int64_t>(r.AudioSize, audio.size());
  // A block outside the buffer still counts as a good reply; it is just not stored.
  if (r.AudioOffset < 0 || r.AudioOffset >= end) return true;
  // The last block may be only partly needed; its bytes beyond the recording's size are left out.
  const auto n = static_cast<size_t>(std::min<int64_t>(kAudioBlockSize, end - r.AudioOffset));
  std::memcpy(audio.data() + r.AudioOffset, reply.data() + kAudioReplyDataOffset, n);
  return true;
}

void PrepareAudioRead() {
  RecordingSessionState& r = RecordingState();
  // Rows count from 1 and entries from 0, so row 0 (nothing chosen) gives -1 and is turned away
  // below.
  r.RecordingIndex = r.CurrentRecordingRow - 1;
  if (!IsEntryIndex(r.RecordingIndex)) return;
  const auto k = static_cast<size_t>(r.RecordingIndex);
  RecordingTable& list = RecordingSessionList();
  // The dialog's entry replaces the one in the session table, so an audio read does not depend on
  // an earlier list read.
  list.info[k] = r.DialogInfo;
  r.AudioOffset = -kAudioBlockSize;
  r.AudioSize = r.DialogInfo.Rec_Bytes;
  model::RecordingAudio& audio = list.audio[k];
  if (r.AudioSize > 0) {
    audio.Loaded = 1;
    // The buffer gets its full length now because CheckAudioReply copies blocks to their offset
    // and does not enlarge it.
    audio.Audio = QByteArray(r.AudioSize, '\0');
  } else {
    // No audio to read: none is left from an earlier read of this entry.
    audio.Loaded = 0;
    audio.Audio.clear();
  }
}

// Copies all entries, not only those the radio reported, so that rows left from a longer list lose
// their Valid flag in the working data too.
void StoreRecordingList() {
  const RecordingTable& list = RecordingSessionList();
  model::DataSet& data = model::Working();
  for (size_t k = 0; k < static_cast<size_t>(kMaxRecordingCount); ++k) {
    data.Recordings[k] = list.info[k];
    data.RecordingAudios[k] = list.audio[k];
  }
}

void TakeReadAudio() {
  RecordingSessionState& r = RecordingState();
  if (!IsEntryIndex(r.RecordingIndex)) return;
  const model::RecordingAudio& read =
      RecordingSessionList().audio[static_cast<size_t>(r.RecordingIndex)];
  // Taken from AudioSize rather than from the buffer, so a recording of size 0 gives an empty
  // audio.
  r.DialogAudio.Audio = r.AudioSize > 0 ? read.Audio.left(r.AudioSize) : QByteArray();
  r.DialogAudio.Loaded = read.Loaded;
}

// Stores the data before telling the view, so a window that redraws in ShowDataByComm finds the
// new values. Another kind of session changes nothing here, and a window that is not set is
// skipped.
void TakeOverRecordingSession(int16_t kind) {
  if (kind == kRecordingListSession) {
    StoreRecordingList();
    if (ListView()) ListView()->ShowDataByComm();
  } else if (kind == kRecordingAudioSession) {
    TakeReadAudio();
    if (DialogView()) DialogView()->ShowDataByComm();
  }
}

// --- Starting the sessions --------------------------------------------------

namespace {

// Asks the read question (what the read brings: the recording list, 98004,
// or one recording's audio, 98005) and opens the port for a claimed session;
// gives the session up when either fails.
bool ConfirmAndOpen(int questionId) {
  // The port is opened only after the answer Ok. The caller has already claimed the session, so
  // both ways of failing must release it, or it would stay claimed.
  if (platform::MsgBox(model::LangText(questionId), platform::Buttons::OkCancel,
                       platform::Icon::Question) != platform::Answer::Ok ||
      !OpenRadioPort()) {
    ReleaseSession();
    return false;
  }
  return true;
}

}  // namespace

bool StartRecordingListRead() {
  // The claim comes first: when it fails, no question is asked and there is nothing to release.
  return ClaimSession(kRecordingListSession) && ConfirmAndOpen(98004);
}

bool StartAudioRead() {
  RecordingSessionState& r = RecordingState();
  // Both this test and the size limit come before the claim, so these returns have no session to
  // give back.
  if (!IsEntryIndex(r.CurrentRecordingRow - 1)) return false;
  if (r.DialogInfo.Rec_Bytes > kMaxAudioReadSize) {
    platform::MsgBox(model::LangText(98231)
                         .arg(r.DialogInfo.Rec_Bytes)
                         .arg(static_cast<int64_t>(kMaxAudioReadSize)),
                     platform::Buttons::Ok, platform::Icon::Warning);
    return false;
  }
  if (!ClaimSession(kRecordingAudioSession) || !ConfirmAndOpen(98005)) return false;
  // Must come before the program command, because the steps that follow rely on the index, offset
  // and buffer it sets.
  PrepareAudioRead();
  SendProgramCommand();
  return true;
}

// --- Windows ---------------------------------------------------------------

void SetRecordingListView(RecordingView* view) { ListView() = view; }
void SetRecordingDialogView(RecordingView* view) { DialogView() = view; }

// An invalid row number gives an empty list, while a row without a recording gives a full set of
// cells with only the label filled.
QStringList ShowRecordRow(int32_t row) {
  if (row < 1 || row > kRecordingRows) return {};
  QStringList cells(kRecordingColumns);
  cells[0] = model::RowLabelText(model::kListRecordings, row, 0);
  const auto k = static_cast<size_t>(row - 1);
  const model::RecordingInfo& info = model::Working().Recordings[k];
  if (info.Valid < 1) return cells;
  cells[1] = QString::number(info.Rec_No);
  cells[2] = QString::number(info.Rec_Bytes);
  cells[3] = model::DateTimeText(info.Rec_Year, info.Rec_Month, info.Rec_Day, info.Rec_Hour,
                                 info.Rec_Minute, 0);
  cells[4] = QString::number(info.Rec_Seconds);
  cells[5] = BlockText(11450, info.Rec_Dir);
  // The audio flag comes from the parallel audio table at the same index, so the two tables must
  // be kept in step.
  cells[6] = BlockText(91000, model::Working().RecordingAudios[k].Loaded);
  cells[7] = BlockText(11460, info.Rec_CallType);
  cells[8] = model::LongToTextOrEmpty(info.Rec_CallID);
  return cells;
}

int32_t CountRecordRows() {
  const auto& table = model::Working().Recordings;
  return static_cast<int32_t>(std::count_if(table.begin(), table.begin() + kRecordingRows,
                                            [](const auto& info) { return info.Valid >= 1; }));
}

// --- Export ------------------------------------------------------------------

QByteArray RecordingExportBytes(const model::RecordingInfo& info,
                                const model::RecordingAudio& audio) {
  // The order of these calls and the width passed with each field make up the file layout. Fields
  // follow one another without padding, whatever their type in memory, so changing either moves
  // everything after it.
  QByteArray out;
  out.reserve(58 + audio.Audio.size());
  PutLittleEndian(out, info.ID, 4);
  PutLittleEndian(out, info.Valid, 2);
  PutLittleEndian(out, info.Rec_No, 4);
  PutLittleEndian(out, info.Rec_Bytes, 4);
  PutLittleEndian(out, info.Rec_Seconds, 4);
  for (const int16_t part : {info.Rec_Year, info.Rec_Month, info.Rec_Day, info.Rec_Hour,
                             info.Rec_Minute, info.Rec_Dir, info.Rec_CallType})
    PutLittleEndian(out, part, 2);
  PutLittleEndian(out, info.Rec_Word36, 4);
  PutLittleEndian(out, info.Rec_CallID, 4);
  out.append(reinterpret_cast<const char*>(info.Rec_Reserve), sizeof info.Rec_Reserve);
  PutLittleEndian(out, audio.Loaded, 2);
  // The audio as an array: its dimension count, then its size, its first
  // index and its bytes; an empty array has no dimension.
  if (audio.Audio.isEmpty()) {
    PutLittleEndian(out, 0, 2);
    return out;
  }
  // Audio 0A 0B 0C is written as 01 00, 03 00 00 00, 00 00 00 00, 0A 0B 0C.
  PutLittleEndian(out, 1, 2);
  PutLittleEndian(out, audio.Audio.size(), 4);
  PutLittleEndian(out, 0, 4);
  out.append(audio.Audio);
  return out;
}

bool ExportRecording(const QString& fileName, const model::RecordingInfo& info,
                     const model::RecordingAudio& audio) {
  const QByteArray bytes = RecordingExportBytes(info, audio);
  // QSaveFile collects the output in a temporary file and replaces the target only at commit, so
  // the old content can still be read below and survives a failed export.
  QSaveFile out(fileName);
  bool ok = out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size();
  // The file is written over, not emptied: a longer file keeps its bytes
  // after the written part.
  QFile old(fileName);
  // With an old file of 100 bytes and 60 new ones, the last 40 old bytes are copied behind the new
  // ones and the result is again 100 bytes long.
  if (ok && old.exists() && old.size() > bytes.size()) {
    ok = old.open(QIODevice::ReadOnly) && old.seek(bytes.size());
    while (ok && !old.atEnd()) {
      const QByteArray chunk = old.read(1 << 20);
      // An empty chunk before the end means a read error; treating it as a failure also keeps the
      // loop from running forever.
      ok = !chunk.isEmpty() && out.write(chunk) == chunk.size();
    }
    // Closed before commit, since Windows can refuse to replace a file that is still open.
    old.close();
  }
  if (ok) {
    ok = out.commit();
  } else if (out.isOpen()) {
    out.cancelWriting();
  }
  // Comes after the commit because that step can fail too; one message covers every failure.
  if (!ok) platform::MsgBox(model::LangText(99113), platform::Buttons::Ok, platform::Icon::Warning);
  return ok;
}

}  // namespace radiolink
