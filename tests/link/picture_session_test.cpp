// The boot picture's read and write against the simulated radio.
#include <QByteArray>
#include <cstring>
#include <memory>
#include <vector>

#include "image/memory_map.h"
#include "link/boot_picture.h"
#include "link/protocol.h"
#include "link/session_watch.h"
#include "session_fixture.h"

namespace radiolink {
namespace {

// Runs whole boot picture transfers from the command, through the simulated radio's replies, to
// the closing message, then compares the radio's memory, the kept picture and the progress shown.
// A test fills one side with a pattern, queues the answers, starts a read or write command and
// runs until the session has ended. The answers must be queued first, because the command asks its
// question before it opens the port. The picture state, the link and the memory image are shared,
// so the fixture resets the picture state around each test.
constexpr int32_t kBase = image::kBootPicture;
// Each block frame carries 16 bytes, so the block addresses run from kBase to kBase + 40944.
constexpr int kBlocks = kPictureBytes / 16;  // 2560

// Records what the sessions show in the picture window.
struct RecordingView : PictureView {
  std::vector<int> progress;
  int reShown = 0;
  void SetProgressValue(int percent) override { progress.push_back(percent); }
  // Rendering as well as counting fills Preview without a real window, so a test can compare it
  // with the pixels read.
  void ReShowBin_Pic() override {
    ++reShown;
    RenderPicture(Picture().Preview);
  }
};

// i * 7 alone repeats every 256 bytes; adding i / 256 makes blocks 256 bytes apart differ, so such
// a mix-up shows. With seed 1, byte 0 is 1, byte 1 is 8 and byte 256 is 2. Different seeds keep
// the radio's picture and the kept one apart.
void FillPattern(uint8_t* bytes, int seed) {
  for (int i = 0; i < kPictureBytes; ++i) bytes[i] = static_cast<uint8_t>(i * 7 + i / 256 + seed);
}

// A frame has its command in byte 0 and the address in bytes 1 to 4, high byte first. Frames under
// six bytes are passed over before their address is read.
std::vector<int32_t> FrameAddresses(const QList<QByteArray>& frames, char command) {
  std::vector<int32_t> out;
  for (const QByteArray& f : frames)
    if (f.size() >= 6 && f[0] == command) out.push_back(BigEndian32(Bytes(f), 1));
  return out;
}

// In ascending order, so a comparison with it checks order and repeats as well as coverage.
std::vector<int32_t> EveryBlock() {
  std::vector<int32_t> out;
  for (int n = 0; n < kBlocks; ++n) out.push_back(kBase + 16 * n);
  return out;
}

class PictureSessionTest : public SessionTest {
 protected:
  void SetUp() override {
    SessionTest::SetUp();
    Picture() = PictureState();
    // Sessions report to the window through this pointer; teardown replaces the state while view
    // still exists.
    Picture().view = &view;
    InstallPictureSessionEnd();
    // Received blocks pass through the memory image, so bytes of an earlier test must be gone.
    image::ClearCommData();
  }
  void TearDown() override {
    Picture() = PictureState();
    SessionTest::TearDown();
  }

  bool Radio(const uint8_t* bytes) {
    return std::memcmp(radio.Memory() + kBase, bytes, kPictureBytes) == 0;
  }
  bool PictureIs(const uint8_t* bytes) const {
    return std::memcmp(Picture().BootPicture.data(), bytes, kPictureBytes) == 0;
  }

  RecordingView view;
};

TEST_F(PictureSessionTest, ReadTakesEveryBlockInOrderAndShowsEachPercentageOnce) {
  FillPattern(radio.Memory() + kBase, 1);
  notifier.QueueAnswers({platform::Answer::Ok});

  ASSERT_TRUE(PictureReadCommand());
  ASSERT_TRUE(RunUntilEnded());

  EXPECT_EQ(Shown(), (QStringList{Text(30513), Text(2004)}));
  EXPECT_EQ(notifier.Messages().front().buttons, platform::Buttons::OkCancel);
  const QStringList frames = FramesHex();
  // Handshake, identity query, 2560 block requests and the end frame make 2563.
  ASSERT_EQ(frames.size(), 2 + kBlocks + 1);
  EXPECT_EQ(frames.first(), QString::fromLatin1(HandshakeFrame().toHex()));
  EXPECT_EQ(frames[1], QString::fromLatin1(IdentityQueryFrame().toHex()));
  EXPECT_EQ(frames.last(), QString::fromLatin1(EndFrame().toHex()));
  EXPECT_EQ(FrameAddresses(radio.frames, 'R'), EveryBlock());

  EXPECT_TRUE(PictureIs(radio.Memory() + kBase));
  EXPECT_TRUE(Picture().PictureLoaded);
  EXPECT_EQ(view.reShown, 1);
  // The preview shows what was read.
  const uint16_t first = PicturePixel(0, 0);
  // Byte 2 of a preview pixel is red. Red is the top five bits of the 16-bit pixel, and times 8
  // takes 0 to 31 up to 0 to 248.
  EXPECT_EQ(Picture().Preview.pixels[2], (first >> 11) * 8);

  // 0 when the button is pressed, then 1 to 100, each once.
  std::vector<int> expected;
  // About 26 blocks pass for each percent, so the session has to hold back repeats to show just
  // these 101 values.
  for (int p = 0; p <= 100; ++p) expected.push_back(p);
  EXPECT_EQ(view.progress, expected);
  EXPECT_EQ(Link().SessionKind, kNoSession);
  EXPECT_FALSE(IsRadioPortOpen());

  // A second read starts from 0 again, shown once.
  notifier.Clear();
  // If the last percentage shown were kept from the first read, the new run could not match the
  // same list from 0 to 100.
  view.progress.clear();
  notifier.QueueAnswers({platform::Answer::Ok});
  ASSERT_TRUE(PictureReadCommand());
  ASSERT_TRUE(RunUntilEnded());
  EXPECT_EQ(view.progress, expected);
}

TEST_F(PictureSessionTest, WritePutsThePictureIntoTheRadiosMemory) {
  FillPattern(Picture().BootPicture.data(), 2);
  // Filling the bytes is not enough: without this flag the write command refuses to start.
  Picture().PictureLoaded = true;
  notifier.QueueAnswers({platform::Answer::Ok});

  ASSERT_TRUE(PictureWriteCommand());
  ASSERT_TRUE(RunUntilEnded());

  EXPECT_EQ(Shown(), (QStringList{Text(30514), Text(2005)}));
  EXPECT_EQ(radio.writtenBlocks, EveryBlock());
  EXPECT_TRUE(Radio(Picture().BootPicture.data()));
  // Nothing outside the picture was written.
  EXPECT_EQ(radio.Memory()[kBase - 1], 0);
  EXPECT_EQ(radio.Memory()[kBase + kPictureBytes], 0);
  EXPECT_EQ(view.progress.front(), 0);
  EXPECT_EQ(view.progress.back(), 100);
  EXPECT_EQ(view.reShown, 0);
}

TEST_F(PictureSessionTest, ALostReplyAndRetryResumeAtTheBlockThatFailed) {
  ShortTimeouts(5);
  struct Case {
    bool read;
    int lostBlock;
  } cases[] = {{true, 0},  {true, 1000},  {true, kBlocks - 1},
               {false, 0}, {false, 1000}, {false, kBlocks - 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.read ? "read" : "write") << " block " << c.lostBlock);
    notifier.Clear();
    radio.frames.clear();
    radio.writtenBlocks.clear();
    image::ClearCommData();
    // Both ends are zeroed because the cases share one fixture; a match at the end then has to
    // come from this case's transfer.
    std::memset(radio.Memory() + kBase, 0, kPictureBytes);
    Picture().BootPicture.fill(0);
    const int32_t lost = kBase + 16 * c.lostBlock;
    // Shared, so that copies of the callback count down together.
    auto left = std::make_shared<int>(3);
    if (c.read) {
      FillPattern(radio.Memory() + kBase, 3);
      radio.loseReplyTo = [lost, left](const QByteArray& f) {
        // The countdown stands last in the condition, so frames for other blocks do not use up a
        // loss.
        return f.size() == kReadFrameLength && BigEndian32(Bytes(f), 1) == lost && (*left)-- > 0;
      };
    } else {
      FillPattern(Picture().BootPicture.data(), 4);
      Picture().PictureLoaded = true;
      // The radio takes the garbled frame for nothing: the block stays unwritten.
      radio.loseReplyTo = [this, lost, left](const QByteArray& f) {
        if (f.size() != kBlockFrameLength || BigEndian32(Bytes(f), 1) != lost || *left <= 0)
          return false;
        --*left;
        // With the 16 bytes zeroed, the final comparison holds only if the retry writes the block
        // again.
        std::memset(radio.Memory() + lost, 0, 16);
        return true;
      };
    }
    notifier.QueueAnswers({platform::Answer::Ok, platform::Answer::Retry});

    ASSERT_TRUE(c.read ? PictureReadCommand() : PictureWriteCommand());
    ASSERT_TRUE(RunUntilEnded());

    EXPECT_EQ(Shown(), (QStringList{Text(c.read ? 30513 : 30514), NoAnswerText(),
                                    Text(c.read ? 2004 : 2005)}));
    // After "PROGRAM" and the identity query, the failed block comes again.
    const QByteArray program = HandshakeFrame();
    // The last handshake belongs to the retry; index 0 would mean that the session never started
    // over. The identity query follows it, then the first block frame.
    const qsizetype restart = radio.frames.lastIndexOf(program);
    ASSERT_GT(restart, 0);
    ASSERT_GT(radio.frames.size(), restart + 2);
    EXPECT_EQ(BigEndian32(Bytes(radio.frames[restart + 2]), 1), lost);
    EXPECT_TRUE(Radio(Picture().BootPicture.data()));
    const std::vector<int32_t> blocks = FrameAddresses(radio.frames, c.read ? 'R' : 'W');
    EXPECT_EQ(std::count(blocks.begin(), blocks.end(), lost), 4);
    // The lost block goes out three times without an answer and once after the retry, the others
    // once: 2560 + 3 frames.
    EXPECT_EQ(blocks.size(), static_cast<size_t>(kBlocks + 3));
  }
}

TEST_F(PictureSessionTest, AReplyForTheBlockAnEarlierReadAskedLastIsNotTaken) {
  // A read that failed keeps its cursor on the block it asked for last; a
  // picture read refuses a reply for that block and asks for its own again.
  FillPattern(radio.Memory() + kBase, 7);
  for (const int32_t cursor : {image::kPasswordBlock, 0}) {
    SCOPED_TRACE(cursor);
    notifier.Clear();
    radio.frames.clear();
    image::ClearCommData();
    Picture().BootPicture.fill(0);
    image::State().CurrentBlockAddress = cursor;
    const QByteArray first = ReadFrame(kBase);
    auto left = std::make_shared<int>(1);
    // Replaces the first reply alone with a well-formed one for the cursor's block: the address
    // comes from ReadFrame(cursor), the 16 data bytes from the true reply, and the sum over bytes
    // 1 to 21 is computed anew. Only the address can give it away.
    radio.changeReply = [cursor, first, left](const QByteArray& frame, QByteArray& reply) {
      if (frame != first || (*left)-- <= 0) return;
      QByteArray other = ReadFrame(cursor);
      other[0] = char(kWriteCommand);
      other += reply.mid(6, 16);
      other += char(ByteSum8(Bytes(other), 1, 21));
      other += char(kAck);
      reply = other;
    };
    notifier.QueueAnswers({platform::Answer::Ok});

    ASSERT_TRUE(PictureReadCommand());
    ASSERT_TRUE(RunUntilEnded());

    EXPECT_EQ(Shown(), (QStringList{Text(30513), Text(2004)}));
    // Asked for twice: the first reply is refused, the second taken.
    EXPECT_EQ(radio.frames.count(first), 2);
    EXPECT_TRUE(PictureIs(radio.Memory() + kBase));
    // The refused data must not have reached the memory image at the cursor's address either.
    EXPECT_EQ(std::count(image::CommData() + cursor, image::CommData() + cursor + 16, 0), 16);
  }
}

TEST_F(PictureSessionTest, AFailedReadLeavesThePictureAsItWas) {
  ShortTimeouts(5);
  FillPattern(radio.Memory() + kBase, 5);
  // A seed other than the radio's, so a partly replaced picture would differ from the copy kept in
  // before.
  FillPattern(Picture().BootPicture.data(), 6);
  const auto before = Picture().BootPicture;
  constexpr int32_t lost = kBase + 16 * 2000;
  // No countdown here: this block is never answered, and the queued Cancel ends the session.
  radio.loseReplyTo = [](const QByteArray& f) {
    return f.size() == kReadFrameLength && BigEndian32(Bytes(f), 1) == lost;
  };
  notifier.QueueAnswers({platform::Answer::Ok, platform::Answer::Cancel});

  ASSERT_TRUE(PictureReadCommand());
  ASSERT_TRUE(RunUntilEnded());

  EXPECT_EQ(Shown(), (QStringList{Text(30513), NoAnswerText(), Text(2006)}));
  EXPECT_EQ(Picture().BootPicture, before);
  EXPECT_FALSE(Picture().PictureLoaded);
  EXPECT_EQ(view.reShown, 0);
  // The blocks received are in the memory image only.
  EXPECT_EQ(std::memcmp(image::CommData() + kBase, radio.Memory() + kBase, 16 * 2000), 0);
}

TEST_F(PictureSessionTest, ASessionThatDoesNotStartLeavesTheLinkFree) {
  int portsMade = 0;
  // The count tells a command that stopped before the port, 0, from one that found no port, 1.
  SetPortFactory([this, &portsMade] {
    ++portsMade;
    return radio.MakeInProcessPort();
  });
  struct Case {
    const char* what;
    bool write;
    bool loaded;
    bool portAbsent;
    platform::Answer answer;
    QStringList shown;
    int ports;
  } cases[] = {
      {"write with no picture", true, false, false, platform::Answer::Ok, {Text(30515)}, 0},
      {"read cancelled", false, false, false, platform::Answer::Cancel, {Text(30513)}, 0},
      {"write cancelled", true, true, false, platform::Answer::Cancel, {Text(30514)}, 0},
      {"no port", false, false, true, platform::Answer::Ok, {Text(30513), Text(2002)}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    notifier.Clear();
    portsMade = 0;
    radio.portAbsent = c.portAbsent;
    Picture().PictureLoaded = c.loaded;
    notifier.QueueAnswers({c.answer});
    EXPECT_FALSE(c.write ? PictureWriteCommand() : PictureReadCommand());
    ASSERT_FALSE(notifier.Texts().isEmpty());
    // The port's message carries the system's reason on a line of its own.
    QStringList shown = notifier.Texts();
    for (QString& text : shown) text = text.section(u'\n', 0, 0);
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(portsMade, c.ports);
    // This must hold after a failed port too, since a claim left behind would block later
    // sessions.
    EXPECT_EQ(Link().SessionKind, kNoSession);
    EXPECT_FALSE(IsRadioPortOpen());
  }
  // The frames are not cleared between the cases, so this covers all four.
  EXPECT_TRUE(radio.frames.isEmpty());
}

TEST_F(PictureSessionTest, NoOtherSessionStartsWhileAPictureSessionRuns) {
  FillPattern(radio.Memory() + kBase, 7);
  Picture().PictureLoaded = true;
  notifier.QueueAnswers({platform::Answer::Ok});
  // The command returns once the session has started, so the calls below meet a running read.
  ASSERT_TRUE(PictureReadCommand());

  EXPECT_FALSE(PictureWriteCommand());
  EXPECT_FALSE(PictureReadCommand());
  EXPECT_FALSE(ClaimSession(kWriteSession));
  EXPECT_FALSE(StartIdentityRead());
  EXPECT_EQ(Link().SessionKind, kPictureReadSession);

  ASSERT_TRUE(RunUntilEnded());
  // Four starts were refused, but only two messages were shown.
  EXPECT_EQ(Shown(), (QStringList{Text(30513), Text(98000), Text(98000), Text(2004)}));
  EXPECT_TRUE(PictureIs(radio.Memory() + kBase));
}

TEST_F(PictureSessionTest, ThePictureReplyMustNameTheBlockJustAskedFor) {
  Picture().PictureOffset = 32;
  QByteArray reply = ReadFrame(kBase + 32);
  reply[0] = char(kWriteCommand);
  // Six header bytes, 16 data bytes, the sum at index 22 and the acknowledge at 23 make a reply of
  // 24 bytes.
  reply.append(QByteArray(16, char(0x11)));
  reply.append(char(ByteSum8(Bytes(reply), 1, 21)));
  reply.append(char(kAck));
  EXPECT_TRUE(CheckPictureReply(Bytes(reply)));
  struct Case {
    const char* what;
    std::function<void(QByteArray&)> change;
  } cases[] = {
      {"another block", [](QByteArray& r) { r[4] = char(r[4] + 16); }},
      {"another length", [](QByteArray& r) { r[5] = 8; }},
      {"wrong checksum", [](QByteArray& r) { r[22] = char(r[22] + 1); }},
      {"no acknowledge", [](QByteArray& r) { r[23] = 0; }},
      {"one byte short", [](QByteArray& r) { r.chop(1); }},
      {"one byte long", [](QByteArray& r) { r.append(char(kAck)); }},
  };
  for (const Case& c : cases) {
    // A fresh copy for each case, so changes do not add up.
    QByteArray bad = reply;
    c.change(bad);
    EXPECT_FALSE(CheckPictureReply(Bytes(bad))) << c.what;
  }
}

}  // namespace
}  // namespace radiolink
