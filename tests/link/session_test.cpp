// Whole radio sessions against the simulated radio over the in-process port.
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <algorithm>
#include <cstring>
#include <functional>
#include <set>
#include <utility>
#include <vector>

#include "image/memory_map.h"
#include "image/transfer_map.h"
#include "link/comm_log.h"
#include "link/port_settings.h"
#include "link/protocol.h"
#include "model/band.h"
#include "model/model_globals.h"
#include "model/new_data.h"
#include "platform/ini_file.h"
#include "session_fixture.h"

namespace radiolink {
namespace {

QString Hex(const QByteArray& bytes) { return QString::fromLatin1(bytes.toHex()); }
QString ReadHex(int32_t address) { return Hex(ReadFrame(address)); }
const QString kProgram = Hex(HandshakeFrame());
const QString kQuery = Hex(IdentityQueryFrame());
const QString kEnd = Hex(EndFrame());

void PutLE32(uint8_t* p, uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}

// A radio with a few lists in use: channels 1-200, zone 1, contacts 1-3, one
// address-book entry, no preset message, and a DMR ID list of 64 bytes.
// Every byte outside the directories carries a pattern, so that a block read
// into the wrong place or not read at all shows.
void FillSmallCodeplug(testsupport::SimulatedRadio& radio) {
  uint8_t* m = radio.Memory();
  for (int32_t a = image::kChannelBase; a < image::kChannelBase + 0x200000; ++a)
    m[a] = static_cast<uint8_t>(a * 7 + 3);
  for (int32_t a = image::kIdentityBlock; a < image::kIdentityBlock + 256; ++a)
    m[a] = static_cast<uint8_t>(a);
  std::memset(m + image::kPasswordBlock + 8, 0xFF, 4);  // no password
  std::memset(m + image::kChannelBitmap, 0, image::kChannelBitmapSize);
  std::memset(m + image::kChannelBitmap, 0xFF, 25);  // channels 0..199
  m[image::kZoneBitmap] = 0x01;
  std::memset(m + image::kContactBitmap, 0xFF, image::kContactBitmapSize);
  m[image::kContactBitmap] = 0xF8;  // positions 0, 1, 2 in use
  for (uint32_t i = 0; i < 3; ++i)
    PutLE32(m + image::kContactDirectory + 4 * static_cast<int32_t>(i), i);
  std::memset(m + image::kAddressBookSlotFree, 0xFF, 128);
  m[image::kAddressBookSlotFree] = 0;
  std::memset(m + image::kPresetUsedFlags, 0xFF, 100);
  PutLE32(m + image::kDmrIdHeader, 3);
  PutLE32(m + image::kDmrIdEndAddress, image::kDmrIdStream + 63);
  std::memset(m + image::kDmrIdStream, 0x5A, 64);
}

std::vector<int32_t> MarkedBlocks() {
  std::vector<int32_t> blocks;
  const uint8_t* map = image::State().TransferBlockMap.get();
  for (int32_t b = 0; b < image::kBlockCount; ++b)
    if (map[b]) blocks.push_back(b * image::kBlockSize);
  return blocks;
}

std::vector<int32_t> ReadAddresses(const QList<QByteArray>& frames) {
  std::vector<int32_t> out;
  for (const QByteArray& f : frames)
    if (f.size() == kReadFrameLength && f[0] == 'R') out.push_back(BigEndian32(Bytes(f), 1));
  return out;
}

TEST_F(SessionTest, ReadTakesEveryMarkedBlockOncePassByPass) {
  FillSmallCodeplug(radio);
  radio.band = 1;
  image::State().TransferSelection[image::kSelDigitalContactList] = 1;
  RecordingProgress progress;
  image::State().progressWindow = &progress;

  ASSERT_TRUE(RunDataSession(kReadSession));

  EXPECT_EQ(Shown(), QStringList{Text(2004)});
  const QStringList frames = FramesHex();
  ASSERT_GE(frames.size(), 4);
  EXPECT_EQ(frames.first(), kProgram);
  EXPECT_EQ(frames[1], kQuery);
  EXPECT_EQ(frames.last(), kEnd);

  // Pass 3 first (bitmap, password block, DMR ID list header), each pass in
  // ascending order, every marked block exactly once and nothing else.
  const std::vector<int32_t> reads = ReadAddresses(radio.frames);
  ASSERT_GE(reads.size(), 3u);
  EXPECT_EQ(reads[0], image::kContactBitmap);
  EXPECT_EQ(std::count(reads.begin(), reads.end(), image::kPasswordBlock), 1);
  std::vector<int32_t> sorted = reads;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, MarkedBlocks());
  EXPECT_EQ(static_cast<int64_t>(frames.size()), 3 + static_cast<int64_t>(reads.size()));
  const uint8_t* map = image::State().TransferBlockMap.get();
  for (size_t i = 1; i < reads.size(); ++i) {
    const uint8_t passBefore = map[reads[i - 1] / 16], pass = map[reads[i] / 16];
    EXPECT_TRUE(pass < passBefore || (pass == passBefore && reads[i] > reads[i - 1]))
        << "block " << std::hex << reads[i] << " after " << reads[i - 1];
  }
  // Records in use are read; a channel not in use is not.
  EXPECT_NE(std::find(reads.begin(), reads.end(), image::ChannelAddress(199)), reads.end());
  EXPECT_EQ(std::find(reads.begin(), reads.end(), image::ChannelAddress(200)), reads.end());
  EXPECT_NE(std::find(reads.begin(), reads.end(), image::kDmrIdStream + 48), reads.end());

  // The image holds the radio's bytes in every block read, and 0 elsewhere.
  for (int32_t a : reads)
    ASSERT_EQ(std::memcmp(image::CommData() + a, radio.Memory() + a, 16), 0) << std::hex << a;
  EXPECT_EQ(image::CommData()[image::ChannelAddress(200)], 0);

  // The read becomes the current data.
  EXPECT_EQ(Calls().getModel, 1);
  EXPECT_EQ(Calls().band, 1);
  EXPECT_EQ(Calls().bandText, model::GetBandText(1));
  EXPECT_EQ(Calls().parseCommData, 1);
  EXPECT_EQ(Calls().showList, 1);
  EXPECT_EQ(Calls().closeProgress, 1);
  EXPECT_EQ(model::DataState().CurFileName, "new.rdt");
  EXPECT_TRUE(model::DataState().IsUnsavedData);

  ASSERT_FALSE(progress.values.empty());
  EXPECT_EQ(progress.values.front(), 0);
  EXPECT_EQ(progress.values.back(), 100);

  EXPECT_EQ(Link().SessionKind, kNoSession);
  EXPECT_EQ(Link().CommStep, kStepIdle);
  EXPECT_FALSE(IsRadioPortOpen());
  EXPECT_EQ(ReadCommHandleSetting(), 0);
}

// The results that sessions report to the windows that wait for them.
std::vector<std::pair<int, bool>> EndedSessions(const std::function<void()>& run) {
  std::vector<std::pair<int, bool>> ended;
  const auto connection =
      QObject::connect(&Events(), &SessionEvents::SessionEnded,
                       [&ended](int kind, bool ok) { ended.emplace_back(kind, ok); });
  run();
  QObject::disconnect(connection);
  return ended;
}

TEST_F(SessionTest, ReadWhoseConversionFailsKeepsTheDataAndSaysSo) {
  FillSmallCodeplug(radio);
  Calls().failConversion = true;
  model::DataState().CurFileName = QStringLiteral("mine.rdt");

  const auto ended = EndedSessions([this] { ASSERT_TRUE(RunDataSession(kReadSession)); });

  // The read failed as a whole, and says so to whoever waits for it.
  EXPECT_EQ(ended, (std::vector<std::pair<int, bool>>{{kReadSession, false}}));
  EXPECT_EQ(Shown(), QStringList{Text(2006)});
  EXPECT_EQ(model::DataState().CurFileName, "mine.rdt");
  EXPECT_FALSE(model::DataState().IsUnsavedData);
  EXPECT_EQ(Calls().showList, 0);
  EXPECT_EQ(Link().SessionKind, kNoSession);
}

TEST_F(SessionTest, ReadWithACorruptDmrIdListHeaderSaysTheListWasNotRead) {
  FillSmallCodeplug(radio);
  PutLE32(radio.Memory() + image::kDmrIdEndAddress, 0x7FFFFFF0);
  image::State().TransferSelection[image::kSelDigitalContactList] = 1;

  const auto ended = EndedSessions([this] { ASSERT_TRUE(RunDataSession(kReadSession)); });

  // The other data were read; the closing message names what was not.
  EXPECT_EQ(ended, (std::vector<std::pair<int, bool>>{{kReadSession, true}}));
  EXPECT_EQ(Shown(), QStringList{Text(2004) + u'\n' + Text(98200)});
  EXPECT_EQ(Calls().parseCommData, 1);
  for (int32_t a : ReadAddresses(radio.frames)) EXPECT_LT(a, image::kDmrIdStream) << std::hex << a;

  // A sound header again: no such line.
  notifier.Clear();
  radio.frames.clear();
  PutLE32(radio.Memory() + image::kDmrIdEndAddress, image::kDmrIdStream + 63);
  ASSERT_TRUE(RunDataSession(kReadSession));
  EXPECT_EQ(Shown(), QStringList{Text(2004)});
}

// Stands in for the image build: writes a few areas and marks their blocks.
void BuildTestImage() {
  image::State().buildOk = true;
  uint8_t* m = image::CommData();
  for (int i = 0; i < 64; ++i) m[image::ChannelAddress(0) + i] = static_cast<uint8_t>(0xA0 + i);
  image::MarkWrittenBlocks(image::ChannelAddress(0), 64);
  std::memset(m + image::kZoneNameBase, 'Z', 32);
  image::MarkWrittenBlocks(image::kZoneNameBase, 32);
  std::memset(m + image::kGeneralSettings, 0x11, 208);
  image::MarkWrittenBlocks(image::kGeneralSettings, 208);
}

TEST_F(SessionTest, WriteSendsEveryBuiltBlockAcknowledgedInOrder) {
  image::Seams().BuildCommData = &BuildTestImage;
  std::memset(radio.Memory() + image::kIdentityBlock, 0x77, 256);
  std::memset(radio.Memory() + image::kPasswordBlock + 8, 0, 4);

  ASSERT_TRUE(RunDataSession(kWriteSession));

  EXPECT_EQ(Shown(), QStringList{Text(2005)});
  std::vector<int32_t> expected;
  for (int32_t a = 0; a < 64; a += 16) expected.push_back(image::ChannelAddress(0) + a);
  for (int32_t a = 0; a < 208; a += 16) expected.push_back(image::kGeneralSettings + a);
  for (int32_t a = 0; a < 32; a += 16) expected.push_back(image::kZoneNameBase + a);
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(radio.writtenBlocks, expected);
  for (int32_t a : expected)
    EXPECT_EQ(std::memcmp(radio.Memory() + a, image::CommData() + a, 16), 0) << std::hex << a;

  // Handshake, identity, the password block, the writes, the end frame.
  const QStringList frames = FramesHex();
  ASSERT_EQ(frames.size(), 4 + static_cast<qsizetype>(expected.size()));
  EXPECT_EQ(frames.mid(0, 3), (QStringList{kProgram, kQuery, ReadHex(image::kPasswordBlock)}));
  EXPECT_EQ(frames.last(), kEnd);
  // The identity block is read, never written.
  EXPECT_EQ(radio.Memory()[image::kIdentityBlock], 0x77);
  EXPECT_EQ(Link().SessionKind, kNoSession);
}

TEST_F(SessionTest, WriteWhoseBuildFailsSendsNoBlockAndEndsWithFailure) {
  image::Seams().BuildCommData = nullptr;  // no image can be built

  ASSERT_TRUE(RunDataSession(kWriteSession));

  EXPECT_TRUE(radio.writtenBlocks.empty());
  EXPECT_EQ(FramesHex(), (QStringList{kProgram, kQuery, ReadHex(image::kPasswordBlock), kEnd}));
  EXPECT_EQ(Shown(), (QStringList{Text(2007), Text(99005)}));
  EXPECT_EQ(Link().SessionKind, kNoSession);
}

TEST_F(SessionTest, IdentityReadTakesTheWholeIdentityBlock) {
  for (int i = 0; i < 256; ++i) radio.Memory()[image::kIdentityBlock + i] = static_cast<uint8_t>(i);
  std::memset(radio.Memory() + image::kPasswordBlock + 8, 0, 4);
  image::CommData()[image::kChannelBase] = 0x42;  // an identity read does not clear the image

  ASSERT_TRUE(RunIdentityRead());

  QStringList expected{kProgram, kQuery, ReadHex(image::kPasswordBlock)};
  for (int32_t a = image::kIdentityBlock; a < image::kIdentityBlock + 256; a += 16)
    expected << ReadHex(a);
  expected << kEnd;
  EXPECT_EQ(FramesHex(), expected);
  EXPECT_EQ(std::memcmp(image::CommData() + image::kIdentityBlock,
                        radio.Memory() + image::kIdentityBlock, 256),
            0);
  EXPECT_EQ(image::CommData()[image::kChannelBase], 0x42);
  EXPECT_EQ(Calls().parseIdentity, 1);
  EXPECT_EQ(Calls().showIdentity, 1);
  EXPECT_TRUE(Shown().isEmpty());
  EXPECT_EQ(Link().SessionKind, kNoSession);
}

TEST_F(SessionTest, RepliesInPiecesAreJoined) {
  radio.splitAt = 10;  // a block reply comes as 10 and then 14 bytes
  radio.splitDelayMs = 20;

  ASSERT_TRUE(RunIdentityRead());

  // Every frame went once: nothing was taken for a missing reply.
  EXPECT_EQ(radio.frames.size(), 3 + 16 + 1);
  EXPECT_EQ(Calls().showIdentity, 1);
  EXPECT_TRUE(Shown().isEmpty());
}

// Loses the replies to the first `count` frames equal to `frame`.
std::function<bool(const QByteArray&)> LoseFirst(const QByteArray& frame, int count) {
  auto left = std::make_shared<int>(count);
  return [frame, left](const QByteArray& f) { return f == frame && (*left)-- > 0; };
}

TEST_F(SessionTest, LostReplyIsSentThreeTimesThenRetryStartsOver) {
  ShortTimeouts();
  const QByteArray lost = ReadFrame(image::kIdentityBlock + 0x40);
  radio.loseReplyTo = LoseFirst(lost, 3);
  notifier.QueueAnswers({platform::Answer::Retry});

  ASSERT_TRUE(RunIdentityRead());

  // The question names the port the session tried.
  EXPECT_EQ(Shown(), QStringList{Text(2003) + u'\n' + Text(98243).arg(QStringLiteral("sim0"))});
  EXPECT_TRUE(Shown().front().contains(QStringLiteral("sim0")));
  EXPECT_EQ(notifier.Messages().front().buttons, platform::Buttons::RetryCancel);
  const QStringList frames = FramesHex();
  const qsizetype firstLost = frames.indexOf(Hex(lost));
  ASSERT_GE(firstLost, 0);
  // Three sends of the same frame, then the session from "PROGRAM" again;
  // blocks read before are read once more.
  EXPECT_EQ(frames.mid(firstLost, 5),
            (QStringList{Hex(lost), Hex(lost), Hex(lost), kProgram, kQuery}));
  EXPECT_EQ(frames.count(ReadHex(image::kIdentityBlock)), 2);
  EXPECT_EQ(frames.count(Hex(lost)), 4);
  EXPECT_EQ(Calls().showIdentity, 1);
  EXPECT_EQ(Link().SessionKind, kNoSession);
}

TEST_F(SessionTest, LostReplyAfterTwoResendsAndCancelEndsWithFailure) {
  struct Case {
    int16_t kind;
    int failureText;
  } cases[] = {{kReadSession, 2006}, {kWriteSession, 2007}, {kIdentitySession, 2008}};
  ShortTimeouts(5);  // nine waits of 16 bytes each
  image::Seams().BuildCommData = &BuildTestImage;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    notifier.Clear();
    radio.frames.clear();
    // No reply to the identity query at all.
    radio.loseReplyTo = [](const QByteArray& f) { return f == IdentityQueryFrame(); };
    notifier.QueueAnswers({platform::Answer::Cancel});

    ASSERT_TRUE(c.kind == kIdentitySession ? RunIdentityRead() : RunDataSession(c.kind));

    EXPECT_EQ(FramesHex(), (QStringList{kProgram, kQuery, kQuery, kQuery}));
    EXPECT_EQ(Shown(), (QStringList{NoAnswerText(), Text(c.failureText)}));
    EXPECT_EQ(Link().SessionKind, kNoSession);
    EXPECT_FALSE(IsRadioPortOpen());
  }
}

TEST_F(SessionTest, AReplyWaitLastsItsWholeTimeOut) {
  // A coarse timer ends some waits up to 5% early; every resend must come
  // no earlier than the read time-out for the reply asked for.
  constexpr int kReadMs = 40;
  ShortTimeouts(kReadMs);
  QElapsedTimer clock;
  clock.start();
  std::vector<qint64> sent;
  radio.loseReplyTo = [&](const QByteArray& f) {
    sent.push_back(clock.elapsed());
    return f == HandshakeFrame();
  };
  notifier.QueueAnswers({platform::Answer::Retry, platform::Answer::Cancel});

  ASSERT_TRUE(RunIdentityRead());

  ASSERT_EQ(sent.size(), 6u);
  for (size_t i = 1; i < sent.size(); ++i)
    EXPECT_GE(sent[i] - sent[i - 1], kReadMs * (1 + kHandshakeReplyLength)) << i;
}

TEST_F(SessionTest, HandshakeOfAnotherMakerIsNotAccepted) {
  ShortTimeouts();
  radio.makerBytes = QByteArray("\x12\x34", 2);
  notifier.QueueAnswers({platform::Answer::Cancel});

  ASSERT_TRUE(RunIdentityRead());

  EXPECT_EQ(FramesHex(), (QStringList{kProgram, kProgram, kProgram}));
  EXPECT_EQ(Shown(), (QStringList{NoAnswerText(), Text(2008)}));
}

TEST_F(SessionTest, UnansweredEndFrameEndsWithTheResultItWasSentFor) {
  ShortTimeouts();
  radio.loseReplyTo = [](const QByteArray& f) { return f == EndFrame(); };
  // A read of the DMR ID list only: the password block and the list header.
  image::State().TransferSelection[image::kSelDigitalContactList] = 1;
  image::State().TransferSelection[image::kSelOtherData] = 0;

  ASSERT_TRUE(RunDataSession(kReadSession));
  EXPECT_EQ(FramesHex().mid(FramesHex().size() - 3), (QStringList{kEnd, kEnd, kEnd}));
  EXPECT_EQ(Shown(), QStringList{Text(2004)});
  EXPECT_EQ(Link().SessionKind, kNoSession);

  // After a failed build the unanswered end frame still ends with failure.
  notifier.Clear();
  image::Seams().BuildCommData = nullptr;
  ASSERT_TRUE(RunDataSession(kWriteSession));
  EXPECT_EQ(Shown(), (QStringList{Text(2007), Text(99005)}));
  EXPECT_EQ(Link().SessionKind, kNoSession);
}

TEST_F(SessionTest, RadioOfAnotherModelVersionOrBandIsRefused) {
  struct Case {
    int16_t kind;
    QByteArray model;
    QByteArray version;
    uint8_t band;
    std::vector<int> texts;
  } cases[] = {
      {kReadSession, "Other", "V102", 0, {99107, 2006}},
      {kReadSession, "VendraE", "V103", 0, {99110, 2006}},
      {kIdentitySession, "VendraE", "V101", 0, {99110, 2008}},
      {kWriteSession, "VendraE", "V102", 1, {99111, 2007}},
      {kWriteSession, "Other", "V102", 1, {99107, 99111, 2007}},
      {kWriteSession, "vendrae", "V102", 0, {99107, 2007}},  // case-sensitive
  };
  image::Seams().BuildCommData = &BuildTestImage;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.model.toStdString() + " " + c.version.toStdString());
    notifier.Clear();
    radio.frames.clear();
    radio.model = c.model;
    radio.version = c.version;
    radio.band = c.band;

    ASSERT_TRUE(c.kind == kIdentitySession ? RunIdentityRead() : RunDataSession(c.kind));

    QStringList texts;
    for (int id : c.texts) texts << Text(id);
    EXPECT_EQ(Shown(), texts);
    // Refused right after the identity reply: no block is moved, no end frame sent.
    EXPECT_EQ(FramesHex(), (QStringList{kProgram, kQuery}));
    EXPECT_TRUE(radio.writtenBlocks.empty());
    EXPECT_EQ(Link().SessionKind, kNoSession);
  }
}

TEST_F(SessionTest, RadioOfAnotherBandIsReadButNotWritten) {
  radio.band = 1;  // the open data is of band 0
  image::State().TransferSelection[image::kSelDigitalContactList] = 1;
  image::State().TransferSelection[image::kSelOtherData] = 0;
  ASSERT_TRUE(RunDataSession(kReadSession));
  EXPECT_EQ(Shown(), QStringList{Text(2004)});
  EXPECT_EQ(model::Globals().CurModelWord, "VendraE");
  EXPECT_EQ(model::Globals().CurModelVersion, "V102");
}

TEST_F(SessionTest, ProgrammingPassword) {
  struct Case {
    QByteArray radioPassword;      // 4 bytes at 0x2FA0028
    QString entered;               // typed earlier in the run
    std::optional<QString> typed;  // in the dialog; nullopt: Cancel
    int dialogs;
    bool ok;
  } cases[] = {
      {QByteArray(4, '\0'), "", std::nullopt, 0, true},
      {QByteArray(4, '\xFF'), "9999", std::nullopt, 0, true},
      {"1234", "1234", std::nullopt, 0, true},
      {"1234", "", QStringLiteral("1234"), 1, true},
      {"1234", "", std::nullopt, 1, false},
      {"1234", "1234", std::nullopt, 0, true},
      {"1234", "", QStringLiteral("4321"), 1, false},
      {"abcd", "", QStringLiteral("ABCD"), 1, false},  // case-sensitive
      // A password byte the code page shows as no character is still asked for.
      {QByteArray::fromHex("FE000000"), "", std::nullopt, 1, false},
      {QByteArray::fromHex("B4D20000"), "", QString::fromUtf8("\u4E2D"), 1, false},
      {QByteArray::fromHex("D6D00000"), "", QString::fromUtf8("\u4E2D"), 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.radioPassword.toStdString() + "/" + c.entered.toStdString());
    notifier.Clear();
    radio.frames.clear();
    std::memcpy(radio.Memory() + image::kPasswordBlock + 8, c.radioPassword.constData(), 4);
    Link().EnteredPassword = c.entered;
    Calls().passwordDialogs = 0;
    Calls().typedPassword = c.typed;
    Calls().showIdentity = 0;

    ASSERT_TRUE(RunIdentityRead());

    EXPECT_EQ(Calls().passwordDialogs, c.dialogs);
    EXPECT_EQ(Calls().showIdentity, c.ok ? 1 : 0);
    EXPECT_EQ(Shown(), c.ok ? QStringList() : QStringList{Text(2008)});
    // A refused password ends the session at once: nothing after the password block.
    if (!c.ok) {
      EXPECT_EQ(FramesHex().last(), ReadHex(image::kPasswordBlock));
    }
  }
}

TEST_F(SessionTest, PasswordTypedOnceServesTheNextSessions) {
  radio.SetPassword("4711");
  Calls().typedPassword = QStringLiteral("4711");
  ASSERT_TRUE(RunIdentityRead());
  ASSERT_TRUE(RunIdentityRead());
  EXPECT_EQ(Calls().passwordDialogs, 1);
  EXPECT_EQ(Calls().showIdentity, 2);
}

TEST_F(SessionTest, SecondSessionIsRefusedWhileOneRuns) {
  radio.splitAt = 5;
  radio.splitDelayMs = 10;
  ASSERT_TRUE(StartIdentityRead());
  EXPECT_NE(ReadCommHandleSetting(), 0);

  EXPECT_FALSE(StartIdentityRead());
  EXPECT_FALSE(ClaimSession(kReadSession));
  ReleaseSession();  // a starter giving up may not end a running session
  EXPECT_EQ(Link().SessionKind, kIdentitySession);
  EXPECT_TRUE(IsRadioPortOpen());

  ASSERT_TRUE(RunUntilEnded());
  EXPECT_EQ(Calls().showIdentity, 1);
  EXPECT_EQ(radio.frames.count(HandshakeFrame()), 1);
  EXPECT_TRUE(ClaimSession(kReadSession));
  ReleaseSession();
  EXPECT_EQ(Link().SessionKind, kNoSession);
}

TEST_F(SessionTest, UnansweredFrameOutsideTheRetryStepsEndsTheSession) {
  // The playback-mode frame and a play frame: the radio never answers them.
  const QByteArray frames[] = {QByteArrayLiteral("recording"), PlayFrame(4, 1)};
  radio.loseReplyTo = [](const QByteArray&) { return true; };
  ShortTimeouts();
  for (const QByteArray& frame : frames) {
    SCOPED_TRACE(frame.toHex().toStdString());
    notifier.Clear();
    int ended = 0;
    const auto connection =
        QObject::connect(&Events(), &SessionEvents::SessionEnded, [&ended](int kind, bool ok) {
          EXPECT_EQ(kind, kPlayModeSession);
          EXPECT_FALSE(ok);
          ++ended;
        });
    ASSERT_TRUE(ClaimSession(kPlayModeSession));
    ASSERT_TRUE(OpenRadioPort());
    SendPacket(frame, frame.size() == 9 ? 3 : 1, false);
    ASSERT_TRUE(RunUntilEnded());
    QObject::disconnect(connection);

    EXPECT_EQ(Shown(), QStringList{Text(99017)});
    EXPECT_EQ(Link().ResendCount, 2);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(IsRadioPortOpen());
    EXPECT_EQ(Link().CommStep, kStepIdle);
    EXPECT_TRUE(ClaimSession(kIdentitySession));  // the next session may start
    ReleaseSession();
  }
}

TEST_F(SessionTest, DeviceThatFailsDuringASessionEndsIt) {
  // The cable is pulled while the radio answers the identity query.
  radio.loseReplyTo = [this](const QByteArray& f) {
    if (f == IdentityQueryFrame()) radio.unplugged = true;
    return false;
  };
  ASSERT_TRUE(StartIdentityRead());
  ASSERT_TRUE(RunUntilEnded());
  EXPECT_EQ(Shown(), QStringList{Text(2002)});
  EXPECT_EQ(Calls().closeProgress, 1);
  EXPECT_FALSE(IsRadioPortOpen());
  EXPECT_EQ(ReadCommHandleSetting(), 0);
}

TEST_F(SessionTest, PortThatCannotBeOpenedEndsBeforeAnyFrame) {
  radio.portAbsent = true;
  EXPECT_FALSE(StartIdentityRead());
  EXPECT_FALSE(ClaimSession(kReadSession) && PrepareDataTransfer());
  EXPECT_EQ(Shown(), (QStringList{Text(2002) + "\nNo such file or directory",
                                  Text(2002) + "\nNo such file or directory"}));
  EXPECT_EQ(Link().SessionKind, kNoSession);
  EXPECT_TRUE(radio.frames.isEmpty());
  EXPECT_EQ(ReadCommHandleSetting(), 0);
}

TEST_F(SessionTest, OpenRefusesAnUnknownSessionKind) {
  EXPECT_FALSE(OpenRadioPort());  // no session claimed
  EXPECT_FALSE(ClaimSession(9));
  EXPECT_TRUE(Shown().isEmpty());
}

TEST_F(SessionTest, LogTracesTheSessionAndMasksThePassword) {
  SetLogEnabled(true);
  radio.SetPassword("1234");
  Link().EnteredPassword = QStringLiteral("1234");
  image::State().TransferSelection[image::kSelDigitalContactList] = 1;
  image::State().TransferSelection[image::kSelOtherData] = 0;

  ASSERT_TRUE(RunDataSession(kReadSession));
  ASSERT_EQ(Shown(), QStringList{Text(2004)});

  QFile file(CommLogPath());
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QStringList lines = QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"));
  ASSERT_GT(lines.size(), 10);
  EXPECT_TRUE(lines[0].startsWith(QStringLiteral("\"数字联系人：1:"))) << lines[0].toStdString();
  EXPECT_TRUE(lines[1].startsWith(QStringLiteral("\"其他数据：0:")));
  EXPECT_TRUE(lines.contains(QStringLiteral("\"PC Tx:50 52 4F 47 52 41 4D \"")));
  // The password block's reply: its four password bytes never appear in clear.
  const QString passwordRead = QStringLiteral("\"PC Tx:52 02 FA 00 20 10 \"");
  const qsizetype at = lines.indexOf(passwordRead);
  ASSERT_GE(at, 0);
  EXPECT_TRUE(lines[at + 1].startsWith(QStringLiteral("\"PC Rx:57 02 FA 00 20 10 ")));
  EXPECT_TRUE(lines[at + 1].contains(QStringLiteral("** ** ** **")));
  for (const QString& line : lines) EXPECT_FALSE(line.contains(QStringLiteral("31 32 33 34")));
  // Frame lines alternate between what was sent and what came back.
  QStringList frameLines = lines.filter(QRegularExpression(QStringLiteral("^\"PC (Tx|Rx):")));
  for (qsizetype i = 0; i < frameLines.size(); ++i)
    EXPECT_TRUE(frameLines[i].startsWith(i % 2 ? "\"PC Rx:" : "\"PC Tx:")) << i;
}

}  // namespace
}  // namespace radiolink
