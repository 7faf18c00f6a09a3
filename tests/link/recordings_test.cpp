// The voice recordings: their frames and replies against byte vectors, the
// list and audio reads against the simulated radio, and the export file.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstring>
#include <memory>

#include "link/comm_log.h"
#include "link/port_settings.h"
#include "link/protocol.h"
#include "model/data_set.h"
#include "model/lang_text.h"
#include "recording_fixture.h"
#include "support/file_size_limit.h"

namespace radiolink {
namespace {

using testsupport::RecordingFields;

QByteArray Hex(const char* text) { return QByteArray::fromHex(text); }
QString HexOf(const QByteArray& bytes) { return QString::fromLatin1(bytes.toHex()); }

// 32 info bytes between 'V' and 0x06 make 34, the last at index 33.
QByteArray InfoReply(const RecordingFields& fields) {
  return 'V' + testsupport::RecordingInfoBytes(fields) + '\x06';
}

// The query frame takes bytes 0 to 9 and the data 10 to 25; the checksum goes to 26 and 0x06 to
// 27. The argument must hold 16 bytes, because the end of the sum is fixed. The sum leaves out the
// 'M'.
QByteArray AudioReply(const QByteArray& sixteen, int32_t index = 0, int32_t offset = 0) {
  QByteArray reply = RecordAudioQueryFrame(index, offset) + sixteen;
  uint8_t sum = 0;
  for (int i = 1; i <= 25; ++i) sum = static_cast<uint8_t>(sum + static_cast<uint8_t>(reply[i]));
  reply.append(static_cast<char>(sum));
  reply.append('\x06');
  return reply;
}

// --- Frames and replies ---------------------------------------------------

TEST(RecordingFrames, QueriesCarryTheIndexAndOffsetMostSignificantFirst) {
  EXPECT_EQ(RecordCountQueryFrame(), Hex("580000000006"));
  EXPECT_EQ(RecordInfoQueryFrame(0), Hex("560000000006"));
  // 49999 is 0xC34F, the index of the last entry when the radio reports the full 50000.
  EXPECT_EQ(RecordInfoQueryFrame(49999), Hex("560000C34F06"));
  // Index 300 is 0x0000012C and the offset follows in four bytes of its own. This frame ends with
  // the block length 0x10, not with 0x06 like the other two queries.
  EXPECT_EQ(RecordAudioQueryFrame(300, 0x12345), Hex("4D0000012C0001234510"));
}

// The count is a signed number and only its upper limit is checked: 0xC350 (50000) passes, 0xC351
// does not, and FFFFFFFF passes as -1. The sixth byte must be 0x06, while a byte after it does no
// harm.
TEST(RecordingReplies, CountReply) {
  struct Case {
    const char* reply;
    bool accepted;
    int32_t count;
  } cases[] = {
      {"580000000006", true, 0},      {"58 0000C350 06", true, 50000},
      {"58 0000C351 06", false, 0},  // 50001
      {"58 FFFFFFFF 06", true, -1},  // negative: a read of nothing
      {"58 00000001 06 00", true, 1}, {"59 00000001 06", false, 0},
      {"58 00000001 07", false, 0},   {"58 00000001", false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reply);
    const QByteArray reply = Hex(QByteArray(c.reply).replace(' ', "").constData());
    // 77 is a marker: a refused reply must leave the caller's count alone.
    int32_t count = 77;
    EXPECT_EQ(ParseRecordCountReply(Bytes(reply), count), c.accepted);
    EXPECT_EQ(count, c.accepted ? c.count : 77);
  }
}

TEST(RecordingReplies, InfoReplyFields) {
  RecordingFields f;
  // Four different bytes make a swapped byte order show in the result.
  f.no = 0x01020304;
  f.bytes = 0x00ABCDEF;
  f.seconds = 0xFFFF;  // unsigned
  f.year = 2023;
  f.month = 12;
  f.day = 31;
  f.hour = 23;
  f.minute = 59;
  f.dir = 1;
  f.callType = 2;
  f.word36 = 0xBEEF;
  f.callId = {0x00, 0x12, 0x34, 0x56};
  model::RecordingInfo info{};
  info.ID = 9;
  // A parser that cleared the whole entry before filling it would wipe this pattern and the ID set
  // above.
  std::memset(info.Rec_Reserve, 0x5A, sizeof info.Rec_Reserve);
  ASSERT_TRUE(ParseRecordInfoReply(Bytes(InfoReply(f)), info));
  EXPECT_EQ(info.Rec_No, 0x01020304);
  EXPECT_EQ(info.Rec_Bytes, 0x00ABCDEF);
  EXPECT_EQ(info.Rec_Seconds, 65535);
  EXPECT_EQ(info.Rec_Year, 2023);
  EXPECT_EQ(info.Rec_Month, 12);
  EXPECT_EQ(info.Rec_Day, 31);
  EXPECT_EQ(info.Rec_Hour, 23);
  EXPECT_EQ(info.Rec_Minute, 59);
  EXPECT_EQ(info.Rec_Dir, 1);
  EXPECT_EQ(info.Rec_CallType, 2);
  EXPECT_EQ(info.Rec_Word36, 0xBEEF);
  // The call ID is packed decimal, two digits to a byte: 00 12 34 56 reads as 123456.
  EXPECT_EQ(info.Rec_CallID, 123456);
  // What the reply does not carry stays.
  EXPECT_EQ(info.ID, 9);
  EXPECT_EQ(info.Rec_Reserve[5], 0x5A);
}

// A number or size with its top bit set is stored as 0 and not as a negative value, so 0xFFFFFFF0
// gives 0. The call ID also falls back to 0, either because the direction is 2, even with readable
// digits, or because some nibble is above 9.
TEST(RecordingReplies, InfoReplyNumbersTopBitsAndCallId) {
  struct Case {
    const char* name;
    uint32_t no;
    uint32_t bytes;
    uint8_t dir;
    std::array<uint8_t, 4> callId;
    int32_t wantNo;
    int32_t wantBytes;
    int32_t wantCallId;
  } cases[] = {
      {"largest",
       0x7FFFFFFF,
       0x7FFFFFFF,
       0,
       {0x99, 0x99, 0x99, 0x99},
       0x7FFFFFFF,
       0x7FFFFFFF,
       99999999},
      {"top bit of the number", 0x80000000, 5, 0, {0, 0, 0, 0x01}, 0, 5, 1},
      {"top bit of the size", 5, 0xFFFFFFF0, 0, {0, 0, 0, 0x01}, 5, 0, 1},
      {"no call ID", 1, 1, 2, {0x00, 0x12, 0x34, 0x56}, 1, 1, 0},
      {"a byte that is no decimal", 1, 1, 0, {0x00, 0xAB, 0x34, 0x56}, 1, 1, 0},
      {"a low nibble above 9", 1, 1, 1, {0x0A, 0x00, 0x00, 0x00}, 1, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RecordingFields f;
    f.no = c.no;
    f.bytes = c.bytes;
    f.dir = c.dir;
    f.callId = c.callId;
    model::RecordingInfo info{};
    ASSERT_TRUE(ParseRecordInfoReply(Bytes(InfoReply(f)), info));
    EXPECT_EQ(info.Rec_No, c.wantNo);
    EXPECT_EQ(info.Rec_Bytes, c.wantBytes);
    EXPECT_EQ(info.Rec_CallID, c.wantCallId);
  }
}

TEST(RecordingReplies, RepliesOfTheWrongFormAreRefused) {
  // Default fields are enough here, since only the first byte, the last byte and the size are
  // spoiled.
  const QByteArray info = InfoReply({});
  QByteArray wrongFirst = info, wrongLast = info;
  wrongFirst[0] = 'W';
  wrongLast[33] = 0x07;
  model::RecordingInfo untouched{};
  // 42 shows whether a refused reply wrote into the entry.
  untouched.Rec_No = 42;
  for (const QByteArray& bad : {wrongFirst, wrongLast, info.left(33)}) {
    model::RecordingInfo out = untouched;
    EXPECT_FALSE(ParseRecordInfoReply(Bytes(bad), out)) << HexOf(bad).toStdString();
    EXPECT_EQ(out.Rec_No, 42);
  }

  // The reply is for recording 7 at offset 32, but the check is given neither number: it judges
  // the form alone.
  const QByteArray audio = AudioReply(Counting(16), 7, 32);
  EXPECT_TRUE(IsRecordAudioReply(Bytes(audio)));
  QByteArray badSum = audio, badFirst = audio, badLast = audio;
  // The checksum is at 26 and the end byte at 27, so each copy below has one fault and the last is
  // one byte short.
  badSum[26] = static_cast<char>(badSum[26] + 1);
  badFirst[0] = 'N';
  badLast[27] = 0x00;
  for (const QByteArray& bad : {badSum, badFirst, badLast, audio.left(27)})
    EXPECT_FALSE(IsRecordAudioReply(Bytes(bad))) << HexOf(bad).toStdString();
}

// Any nibble above 9 gives -1, whether it is the first (F0) or the last (0F), so -1 is told apart
// from a real 0. An empty span also gives -1.
TEST(RecordingReplies, PackedDecimal) {
  const struct {
    std::array<uint8_t, 4> bytes;
    int32_t value;
  } cases[] = {{{0x00, 0x12, 0x34, 0x56}, 123456},
               {{0x99, 0x99, 0x99, 0x99}, 99999999},
               {{0x00, 0x00, 0x00, 0x00}, 0},
               {{0xF0, 0x00, 0x00, 0x00}, -1},
               {{0x00, 0x00, 0x00, 0x0F}, -1}};
  for (const auto& c : cases) EXPECT_EQ(PackedDecimal32(c.bytes), c.value);
  EXPECT_EQ(PackedDecimal32(std::span<const uint8_t>()), -1);
}

// --- The list read --------------------------------------------------------

TEST_F(RecordingSessionTest, ListReadAsksEachRecordingOnceAndMakesItTheList) {
  RecordingFields first;
  first.no = 7;
  first.bytes = 4000;
  first.seconds = 12;
  first.year = 2024;
  first.month = 3;
  first.day = 9;
  first.hour = 8;
  first.minute = 5;
  first.dir = 0;
  first.callType = 1;
  first.callId = {0x00, 0x12, 0x34, 0x56};
  RecordingFields second;
  second.no = 8;
  // With direction 2 the call ID bytes 99 must be ignored; the second row then shows 0.
  second.dir = 2;  // no call ID
  second.callId = {0x00, 0x00, 0x00, 0x99};
  AddRadioRecording(first);
  AddRadioRecording(second);
  // An entry the radio no longer reports, with audio read earlier.
  PutListEntry(5, first);
  // Entry 5 gets audio as well, so the test sees both its use mark and its loaded mark go away.
  model::Working().RecordingAudios[5] = {1, Counting(8)};

  ASSERT_TRUE(RunListRead());

  EXPECT_EQ(Shown(), (QStringList{Text(98004), Text(2004)}));
  // The count query is followed by one info query for each index, 0 and 1, and then the end frame;
  // nothing is asked twice.
  EXPECT_EQ(FramesHex(),
            (QStringList{HexOf(HandshakeFrame()), HexOf(IdentityQueryFrame()), "580000000006",
                         "560000000006", "560000000106", HexOf(EndFrame())}));
  // The direction cell is text 11450 plus the direction and the call type cell 11460 plus the
  // type, so direction 0 and type 1 give 11450 and 11461.
  EXPECT_EQ(ShowRecordRow(1), (QStringList{"1", "7", "4000", "2024-03-09 08:05:00", "12",
                                           Text(11450), Text(91000), Text(11461), "123456", ""}));
  const QStringList second_row = ShowRecordRow(2);
  // Direction 2 gives 11450 + 2.
  EXPECT_EQ(second_row[5], Text(11452));
  EXPECT_EQ(second_row[8], "0");
  // Entries at and above the count are no longer in use, and have no audio loaded.
  EXPECT_EQ(ShowRecordRow(6), (QStringList{"6", "", "", "", "", "", "", "", "", ""}));
  EXPECT_EQ(model::Working().Recordings[5].Valid, 0);
  EXPECT_EQ(model::Working().RecordingAudios[5].Loaded, 0);
  // The ID belongs to the place in the list and survives: entry 5 keeps ID 6.
  EXPECT_EQ(model::Working().Recordings[5].ID, 6);
  EXPECT_EQ(CountRecordRows(), 2);
  EXPECT_EQ(Link().SessionKind, kNoSession);
  EXPECT_FALSE(IsRadioPortOpen());
}

TEST_F(RecordingSessionTest, ListReadByTheCountTheRadioReports) {
  // Two of the cases wait for replies that never count, three times each, so the waits are
  // shortened.
  ShortTimeouts();
  struct Case {
    int32_t count;
    QStringList frames;  // after the identity query
    QStringList said;
  } cases[] = {
      // Nothing recorded: the session ends after the count.
      {0, {"580000000006", HexOf(EndFrame())}, {Text(2004)}},
      {-3, {"580000000006", HexOf(EndFrame())}, {Text(2004)}},
      // The most there can be: the info queries begin (the radio then stops answering).
      {50000, {"580000000006", "560000000006", "560000000006", "560000000006"}, {Text(99017)}},
      // One more is no reply: sent three times, then the link is given up.
      {50001, {"580000000006", "580000000006", "580000000006"}, {Text(99017)}},
  };
  // One entry in use beforehand shows whether a case replaced the list.
  PutListEntry(0, {});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    notifier.Clear();
    radio.frames.clear();
    // The radio reports this count whatever its table holds; the table is empty here, so no info
    // query can be answered.
    radio.reportedCount = c.count;

    // A session given up after three tries has also ended, so this is true in every case; the text
    // shown tells success from failure.
    ASSERT_TRUE(RunListRead());

    // The first two frames are the handshake and the identity query, the same in each case.
    EXPECT_EQ(FramesHex().mid(2), c.frames);
    EXPECT_EQ(Said(), c.said);
    EXPECT_EQ(Link().SessionKind, kNoSession);
    // A failed read leaves the list as it was; a read of nothing empties it.
    EXPECT_EQ(model::Working().Recordings[0].Valid, c.said == QStringList{Text(2004)} ? 0 : 1);
    // A read of nothing has just cleared the mark, and the next case needs it set again.
    model::Working().Recordings[0].Valid = 1;
  }
}

TEST_F(RecordingSessionTest, EveryEntryIsStoredButOnlyTheFirst20000Show) {
  RecordingTable& session = RecordingSessionList();
  // The four entries lie on both sides of the limit of the grid: 19999 is the last one shown and
  // 20000 the first one hidden, while 0 and 49999 are the ends of the table.
  for (int32_t k : {0, 19999, 20000, 49999}) {
    session.info[static_cast<size_t>(k)].Valid = 1;
    session.info[static_cast<size_t>(k)].Rec_No = k;
  }
  session.audio[49999] = {1, Counting(3)};

  // Copies the session list, audio included, into the working list without a session.
  StoreRecordingList();

  EXPECT_EQ(model::Working().Recordings[49999].Rec_No, 49999);
  EXPECT_EQ(model::Working().RecordingAudios[49999].Audio, Counting(3));
  // Row 20000 is entry 19999, the last row there is. Rows 0 and 20001 give an empty list of cells,
  // not a row of empty cells.
  EXPECT_EQ(ShowRecordRow(20000)[1], "19999");
  EXPECT_TRUE(ShowRecordRow(20001).isEmpty());
  EXPECT_TRUE(ShowRecordRow(0).isEmpty());
  // Entries 20000 and 49999 are in use but not counted, which leaves entries 0 and 19999.
  EXPECT_EQ(CountRecordRows(), 2);
}

TEST_F(RecordingSessionTest, GridCellsOfValuesOutsideTheirListsStayEmpty) {
  RecordingFields f;
  // 11450 + 10 lands on a text that exists but belongs to another column, so the range has to be
  // checked before the text is looked up.
  f.dir = 10;        // 11460 would be a call type
  f.callType = 200;  // far outside its texts
  PutListEntry(0, f);
  // The loaded mark chooses the text of cell 6, and -1 is outside its list too.
  model::Working().RecordingAudios[0].Loaded = -1;
  const QStringList row = ShowRecordRow(1);
  EXPECT_EQ(row[5], "");
  EXPECT_EQ(row[6], "");
  EXPECT_EQ(row[7], "");
}

TEST_F(RecordingSessionTest, RepliesOfTheWrongFormAreNeverStored) {
  ShortTimeouts();
  AddRadioRecording({});
  AddRadioRecording({});
  // Entry 3 is beyond the two recordings the radio has, so a successful read would take it out of
  // use.
  PutListEntry(3, {});
  const struct {
    const char* name;
    char frameCommand;
    std::function<void(QByteArray&)> spoil;
  } cases[] = {
      {"count, first byte", 'X', [](QByteArray& r) { r[0] = 'Y'; }},
      {"info, first byte", 'V', [](QByteArray& r) { r[0] = 'W'; }},
      {"info, last byte", 'V', [](QByteArray& r) { r[33] = 0; }},
      {"info, cut short", 'V', [](QByteArray& r) { r.chop(1); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    notifier.Clear();
    radio.changeReply = [&c](const QByteArray& frame, QByteArray& reply) {
      // Byte 4 is the low byte of the index. Info replies are spoiled for index 1 only, so
      // recording 0 has already arrived intact when the read fails.
      if (frame[0] == c.frameCommand && (c.frameCommand != 'V' || frame[4] == 1)) c.spoil(reply);
    };
    ASSERT_TRUE(RunListRead());
    EXPECT_EQ(Said(), QStringList{Text(99017)});
    EXPECT_EQ(model::Working().Recordings[3].Valid, 1) << "the list was replaced";
    // The good reply for recording 0 went to the session list and must not reach the working list
    // from a read that failed.
    EXPECT_EQ(model::Working().Recordings[0].Valid, 0);
  }
}

// --- The audio read -------------------------------------------------------

class AudioReadTest : public RecordingSessionTest {
 protected:
  void SetUp() override {
    RecordingSessionTest::SetUp();
    // Recording 3 (row 4) of 40 bytes; the radio holds 8 bytes more.
    for (int i = 0; i < 4; ++i) {
      // Entries 0 to 2 have no bytes. Entry 3 states 40 while its audio has 48, so the last block
      // of 16 brings 8 bytes that do not belong to the recording.
      RecordingFields f;
      f.no = static_cast<uint32_t>(100 + i);
      f.bytes = i == 3 ? 40 : 0;
      AddRadioRecording(f, i == 3 ? Counting(48, 0x10) : QByteArray());
      PutListEntry(i, f);
    }
  }
  // Picks the audio queries out of all frames sent, in order and with repeats.
  QStringList AudioFrames() const {
    QStringList out;
    for (const QByteArray& f : radio.frames)
      if (f[0] == 'M') out << HexOf(f);
    return out;
  }
};

// Blocks are asked at 0, 16 and 32, the offsets below 40. The third brings bytes 32 to 47, of
// which 32 to 39 are kept, so the audio runs from 0x10 to 0x37.
TEST_F(AudioReadTest, BlocksAreAskedBelowTheSizeAndOnlyItsBytesKept) {
  ASSERT_TRUE(RunAudioRead(4));

  EXPECT_EQ(Shown(), (QStringList{Text(98005), Text(2004)}));
  EXPECT_EQ(AudioFrames(),
            (QStringList{"4d000000030000000010", "4d000000030000001010", "4d000000030000002010"}));
  EXPECT_EQ(FramesHex().last(), HexOf(EndFrame()));
  const RecordingSessionState& r = RecordingState();
  EXPECT_EQ(r.DialogAudio.Audio, Counting(40, 0x10));
  // The read fills the dialog's copy only. Storing it in the list is a separate step, so a dialog
  // that is cancelled leaves the list as it was.
  EXPECT_EQ(r.DialogAudio.Loaded, 1);
  // The list keeps no audio until the dialog's OK.
  EXPECT_TRUE(model::Working().RecordingAudios[3].Audio.isEmpty());
  EXPECT_EQ(model::Working().RecordingAudios[3].Loaded, 0);
}

TEST_F(AudioReadTest, ARecordingOfNoBytesEndsAfterTheIdentityCheck) {
  // Row 2 is entry 1, whose size is 0. Since no block is asked, nothing would overwrite these five
  // old bytes, and the read has to discard them itself.
  RecordingSessionList().audio[1] = {1, Counting(5)};  // left from an earlier read
  ASSERT_TRUE(RunAudioRead(2));
  EXPECT_EQ(FramesHex(),
            (QStringList{HexOf(HandshakeFrame()), HexOf(IdentityQueryFrame()), HexOf(EndFrame())}));
  EXPECT_EQ(Said(), QStringList{Text(2004)});
  EXPECT_TRUE(RecordingState().DialogAudio.Audio.isEmpty());
  EXPECT_EQ(RecordingState().DialogAudio.Loaded, 0);
}

// The query at offset 16 is lost three times, which uses up the tries and brings the question.
// Retry sends it a fourth time, so the list has it four times and the offsets 0 and 32 once each:
// the block already received is not asked again.
TEST_F(AudioReadTest, RetryResumesAtTheBlockThatFailed) {
  ShortTimeouts();
  const QByteArray second = RecordAudioQueryFrame(3, 16);
  // The count is held by pointer because a lambda that is not mutable cannot change what it
  // captured by value, and copies of the lambda must share one count.
  auto left = std::make_shared<int>(3);
  // The count goes down only for the matching frame, since the right side of && is not evaluated
  // for others.
  radio.loseReplyTo = [second, left](const QByteArray& f) { return f == second && (*left)-- > 0; };
  // The first answer is for the question before the read, the second for the message that the
  // radio does not answer.
  notifier.QueueAnswers({platform::Answer::Ok, platform::Answer::Retry});

  ASSERT_TRUE(RunAudioRead(4));

  EXPECT_EQ(Said(), (QStringList{radiolink::NoAnswerText(), Text(2004)}));
  EXPECT_EQ(AudioFrames(),
            (QStringList{"4d000000030000000010", "4d000000030000001010", "4d000000030000001010",
                         "4d000000030000001010", "4d000000030000001010", "4d000000030000002010"}));
  EXPECT_EQ(RecordingState().DialogAudio.Audio, Counting(40, 0x10));
}

// A damaged block is handled like a lost one: three tries, then the question. After Cancel the
// dialog has no audio at all, although the block at offset 0 had arrived.
TEST_F(AudioReadTest, ABadBlockIsAskedAgainAndCancelKeepsTheDialogAudio) {
  ShortTimeouts();
  radio.changeReply = [](const QByteArray& frame, QByteArray& reply) {
    // Byte 8 is the low byte of the offset and byte 26 of the reply the checksum, so one flipped
    // bit spoils only the block at 16.
    if (frame[0] == 'M' && frame[8] == 16) reply[26] = static_cast<char>(reply[26] ^ 1);
  };
  RecordingState().DialogAudio = {0, {}};
  notifier.QueueAnswers({platform::Answer::Ok, platform::Answer::Cancel});

  ASSERT_TRUE(RunAudioRead(4));

  EXPECT_EQ(Said(), (QStringList{radiolink::NoAnswerText(), Text(2006)}));
  EXPECT_EQ(AudioFrames().count("4d000000030000001010"), 3);
  EXPECT_TRUE(RecordingState().DialogAudio.Audio.isEmpty());
  EXPECT_EQ(Link().SessionKind, kNoSession);
}

// The size is checked before anything else is done: the only text shown is the refusal, without
// the question that comes before a read, and no frame is sent.
TEST_F(AudioReadTest, ASizeAboveTheLimitIsRefusedBeforeThePortOpens) {
  model::Working().Recordings[3].Rec_Bytes = kMaxAudioReadSize + 1;
  // Two bytes put here beforehand show that the session buffer is neither resized nor cleared by
  // the refused start.
  RecordingSessionList().audio[3] = {0, Counting(2)};
  const bool started = RunAudioRead(4);
  EXPECT_FALSE(started);
  EXPECT_EQ(
      Shown(),
      QStringList{
          Text(98231).arg(kMaxAudioReadSize + 1).arg(static_cast<int64_t>(kMaxAudioReadSize))});
  EXPECT_TRUE(radio.frames.isEmpty());
  EXPECT_EQ(ReadCommHandleSetting(), 0);
  EXPECT_EQ(Link().SessionKind, kNoSession);
  EXPECT_EQ(RecordingSessionList().audio[3].Audio, Counting(2));  // nothing allocated
}

// Both kinds of read are tried for each cause. The question is filtered out of the texts, so a
// cancelled read says nothing, while an absent port gives text 2002 with the system's reason on a
// second line.
TEST_F(AudioReadTest, CancelledQuestionOrAbsentPortStartsNothing) {
  struct Case {
    const char* name;
    bool portAbsent;
    platform::Answer answer;
    QStringList said;
  } cases[] = {
      {"cancelled", false, platform::Answer::Cancel, {}},
      {"no port", true, platform::Answer::Ok, {Text(2002) + "\nNo such file or directory"}},
  };
  PutListEntry(7, {});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    radio.portAbsent = c.portAbsent;
    for (const bool list : {true, false}) {
      notifier.Clear();
      // The last round may leave an answer unused, so each start queues its own.
      notifier.QueueAnswers({c.answer});
      EXPECT_FALSE(list ? RunListRead() : RunAudioRead(4));
      EXPECT_EQ(Said(), c.said);
      EXPECT_EQ(Link().SessionKind, kNoSession);
      EXPECT_TRUE(radio.frames.isEmpty());
      EXPECT_EQ(model::Working().Recordings[7].Valid, 1);
    }
  }
}

TEST_F(AudioReadTest, NoSecondSessionWhileOneRuns) {
  radio.splitAt = 3;
  radio.splitDelayMs = 10;
  // The dialog state is set by hand because RunAudioRead would run the session to its end, and the
  // second start has to come while the first is still open.
  RecordingState().CurrentRecordingRow = 4;
  RecordingState().DialogInfo = model::Working().Recordings[3];
  ASSERT_TRUE(StartAudioRead());
  notifier.Clear();
  EXPECT_FALSE(StartRecordingListRead());
  EXPECT_FALSE(StartAudioRead());
  EXPECT_TRUE(Shown().isEmpty()) << "no question for a refused session";
  // The refused starts must not change the kind of the running session, which then finishes with
  // its full 40 bytes.
  EXPECT_EQ(Link().SessionKind, kRecordingAudioSession);
  ASSERT_TRUE(RunUntilEnded());
  EXPECT_EQ(RecordingState().DialogAudio.Audio, Counting(40, 0x10));
}

// --- Export ------------------------------------------------------------------

class RecordingExportTest : public RecordingSessionTest {
 protected:
  QString Path(const QString& name) const { return dir.filePath(name); }
  // The folder and what was exported into it are deleted with the test object.
  QTemporaryDir dir;
};

// Most values have bytes that differ from one another, so the expected head shows both the offset
// and the byte order, least significant first: 2024 is 0x07E8 and is written E8 07, and the call
// ID 123456 is 0x0001E240, written 40 E2 01 00. The call type -1 shows a negative number in two
// bytes.
model::RecordingInfo SampleInfo() {
  model::RecordingInfo info{};
  info.ID = 0x01020304;
  info.Valid = 1;
  info.Rec_No = 0x11121314;
  info.Rec_Bytes = 3;
  info.Rec_Seconds = 0x21222324;
  info.Rec_Year = 2024;
  info.Rec_Month = 5;
  info.Rec_Day = 6;
  info.Rec_Hour = 7;
  info.Rec_Minute = 8;
  info.Rec_Dir = 2;
  info.Rec_CallType = -1;
  info.Rec_Word36 = 0xBEEF;
  info.Rec_CallID = 123456;
  for (int i = 0; i < 6; ++i) info.Rec_Reserve[i] = static_cast<uint8_t>(0xA0 + i);
  return info;
}

// The head of the file, field by field as laid out: offsets 0 to 45.
const char* const kSampleHead =
    "04030201"  // 0  ID
    "0100"      // 4  Valid
    "14131211"  // 6  Rec_No
    "03000000"  // 10 Rec_Bytes
    "24232221"  // 14 Rec_Seconds
    "E807"      // 18 Rec_Year
    "0500"
    "0600"  // 20 Rec_Month, 22 Rec_Day
    "0700"
    "0800"           // 24 Rec_Hour, 26 Rec_Minute
    "0200"           // 28 Rec_Dir
    "FFFF"           // 30 Rec_CallType
    "EFBE0000"       // 32 Rec_Word36
    "40E20100"       // 36 Rec_CallID
    "A0A1A2A3A4A5";  // 40 Rec_Reserve

// After the 46 bytes of the head come two bytes of the loaded mark and two that tell whether audio
// follows. Only if it does are there a four-byte length, four zero bytes and the audio. Three
// bytes of audio thus make 46 + 12 + 3 = 61 bytes, and none make 50. The third case shows that the
// two marks are independent.
TEST_F(RecordingExportTest, FileLayoutWithAndWithoutAudio) {
  const model::RecordingInfo info = SampleInfo();
  struct Case {
    const char* name;
    model::RecordingAudio audio;
    QByteArray tail;  // from offset 46
  } cases[] = {
      {"audio",
       {1, Hex("AABBCC")},
       Hex("0100"
           "0100"
           "03000000"
           "00000000"
           "AABBCC")},
      {"no audio",
       {0, {}},
       Hex("0000"
           "0000")},
      {"flag without bytes",
       {1, {}},
       Hex("0100"
           "0000")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QByteArray expected = Hex(kSampleHead) + c.tail;
    // A slip in the hex text of the head would shift every later offset, so its size is checked
    // first.
    ASSERT_EQ(Hex(kSampleHead).size(), 46);
    EXPECT_EQ(HexOf(RecordingExportBytes(info, c.audio)), HexOf(expected));
    const QString path = Path(QString::fromLatin1(c.name));
    ASSERT_TRUE(ExportRecording(path, info, c.audio));
    EXPECT_EQ(testsupport::ReadFileBytes(path), expected);
  }
  EXPECT_TRUE(Shown().isEmpty());
}

// The export replaces only the beginning of an existing file: the first 61 bytes are new and the
// old bytes from offset 61 on must still be there.
TEST_F(RecordingExportTest, ALongerFileKeepsItsBytesAfterTheWrittenPart) {
  const QString path = Path("old.bin");
  const QByteArray old(3 << 20, 'z');  // longer than one copied piece
  ASSERT_TRUE(testsupport::WriteFileBytes(path, old));
  const model::RecordingAudio audio{1, Hex("AABBCC")};
  ASSERT_TRUE(ExportRecording(path, SampleInfo(), audio));
  const QByteArray written = RecordingExportBytes(SampleInfo(), audio);
  EXPECT_EQ(testsupport::ReadFileBytes(path), written + old.mid(written.size()));
}

TEST_F(RecordingExportTest, AFailedWriteLeavesTheOldFileAndSaysSo) {
  const QString path = Path("kept.bin");
  const QByteArray old = Counting(20);
  ASSERT_TRUE(testsupport::WriteFileBytes(path, old));
  // With 46 + 12 bytes in front, the export needs 65594 bytes, far above the limit of 4096 set
  // below, so the write fails partway.
  const model::RecordingAudio big{1, QByteArray(64 * 1024, 'a')};
  bool ok = true;
  ASSERT_TRUE(
      testsupport::WithFileSizeLimit(4096, [&] { ok = ExportRecording(path, SampleInfo(), big); }));
  // The limit itself was applied, as asserted above; this is the separate result of the export.
  EXPECT_FALSE(ok);
  EXPECT_EQ(testsupport::ReadFileBytes(path), old);
  EXPECT_EQ(Shown(), QStringList{Text(99113)});
  // A folder cannot be written as a file either.
  notifier.Clear();
  EXPECT_FALSE(ExportRecording(dir.path(), SampleInfo(), big));
  EXPECT_EQ(Shown(), QStringList{Text(99113)});
  // After both failures the folder holds the old file alone, so no partly written file is left
  // beside it.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"kept.bin"});
}

}  // namespace
}  // namespace radiolink
