// How a session gathers a reply from the bytes the port brings, on a
// simulated clock: pieces and pauses, bytes after the reply's end, and
// replies that are cut short or never come.
#include <QByteArray>
#include <memory>
#include <utility>
#include <vector>

#include "link/protocol.h"
#include "session_fixture.h"
#include "support/simulated_link_clock.h"

namespace radiolink {
namespace {

// A port that keeps every frame with the time it was written; the test hands
// it what it receives.
class HandPort : public testsupport::BufferedPort {
 public:
  struct Sent {
    QByteArray frame;
    int64_t atMs;
  };
  HandPort(std::vector<Sent>& sent, platform::Clock& clock) : sent_(sent), clock_(clock) {}
  qint64 Write(const QByteArray& bytes) override {
    sent_.push_back({bytes, clock_.NowMs()});
    return bytes.size();
  }

 private:
  std::vector<Sent>& sent_;
  platform::Clock& clock_;
};

class ReplyGatheringTest : public SessionTest {
 protected:
  void SetUp() override {
    SessionTest::SetUp();
    SetPortFactory([this] {
      auto port = std::make_unique<HandPort>(sent, clock);
      this->port = port.get();
      return port;
    });
  }
  void TearDown() override {
    SessionTest::TearDown();
    port = nullptr;
  }

  // Starts an identity read, whose first frame asks for the 3-byte handshake
  // reply, and hands the pieces in at their times (ms after the frame).
  void AnswerHandshake(const std::vector<std::pair<int64_t, QByteArray>>& pieces) {
    ASSERT_TRUE(StartIdentityRead());
    ASSERT_EQ(sent.size(), 1u);
    const int64_t start = clock.NowMs();
    for (const auto& [atMs, bytes] : pieces) {
      clock.Advance(start + atMs - clock.NowMs());
      port->Receive(QByteArray::fromHex(bytes));
    }
    while (sent.size() < 2 && clock.RunNext()) {
    }
  }

  // Ends the session where it is, so that the next case can start one.
  void GiveUpSession() {
    CloseRadioPort();
    Link() = LinkState();
    Link().comPort = QStringLiteral("hand");
  }

  testsupport::SimulatedLinkClock clock;
  testsupport::ScopedLinkClock scopedClock{&clock};
  std::vector<HandPort::Sent> sent;
  HandPort* port = nullptr;
};

TEST_F(ReplyGatheringTest, AReplyInPiecesIsTakenAsTheWholeReplyIs) {
  // The read time-out is 300 ms between two bytes; a pause longer than that
  // ends one read and the next one gathers the rest.
  const struct {
    const char* what;
    std::vector<std::pair<int64_t, QByteArray>> pieces;
  } cases[] = {
      {"whole", {{0, "000006"}}},
      {"two pieces 200 ms apart", {{0, "00"}, {200, "0006"}}},
      {"three pieces 500 ms apart", {{0, "00"}, {500, "00"}, {1000, "06"}}},
      {"whole, with bytes after its end", {{0, "0000060606"}}},
      {"two pieces 500 ms apart, with bytes after its end", {{0, "00"}, {500, "00060606"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    sent.clear();
    AnswerHandshake(c.pieces);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].frame, IdentityQueryFrame());
    EXPECT_EQ(Link().ResendCount, 0);
    GiveUpSession();
  }
}

TEST_F(ReplyGatheringTest, AMissingOrShortReplyIsNoticedAfterItsTimeOuts) {
  const struct {
    const char* what;
    std::vector<std::pair<int64_t, QByteArray>> pieces;
    int64_t resentAtMs;
  } cases[] = {
      // 300 ms and 300 ms for each of the 3 bytes asked.
      {"no reply", {}, 1200},
      // 300 ms after the last byte the read ends with two bytes; the next one
      // asks for the last byte: 300 ms and 300 ms for it.
      {"a reply one byte short", {{100, "0000"}}, 100 + 300 + 600},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    sent.clear();
    AnswerHandshake(c.pieces);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].frame, HandshakeFrame());
    EXPECT_EQ(Link().ResendCount, 1);
    EXPECT_EQ(sent[1].atMs - sent[0].atMs, c.resentAtMs);
    GiveUpSession();
  }
}

}  // namespace
}  // namespace radiolink
