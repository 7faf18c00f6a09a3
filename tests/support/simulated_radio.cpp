/*
 * Plays the radio's side of the protocol: bytes go in, whole frames are cut out of them, and
 * replies go back through a callback. The in-process Port and the pseudo-terminal both call Feed,
 * which gathers bytes in inbox_, asks Answer for each reply and hands it to Deliver, which may
 * split it. The handshake flag and the playback mode decide which frames Answer replies to. Port
 * replies and late pieces need a running event loop, and BufferedPort uses a generation number to
 * drop those that come after a purge or close.
 */
#include "support/simulated_radio.h"

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QPointer>
#include <QSocketNotifier>
#include <QTimer>
#include <cstdlib>
#include <cstring>

#include "image/memory_map.h"
#include "link/protocol.h"
#include "model/edition.h"

namespace testsupport {

namespace {

// Frame lengths by first byte; 0 for a byte that opens no frame.
int FrameLength(uint8_t first) {
  switch (first) {
    case 'P':
      return 7;  // PROGRAM
    case radiolink::kIdentityQueryByte:
      return 1;
    case radiolink::kReadCommand:
      return radiolink::kReadFrameLength;
    case radiolink::kWriteCommand:
      return radiolink::kBlockFrameLength;
    case 'E':
      return 3;  // END
    case 'r':
      return 9;  // recording
    case 'X':    // recording count query
    case 'V':    // recording info query
      return 6;
    case 'M':  // recording audio query
      return 10;
    case radiolink::kPlayCommand:
      return radiolink::kPlayFrameLength;
    default:
      return 0;
  }
}

// Adds the bytes from first to last, both included, and keeps the low eight bits: a total of 0x1F0
// gives 0xF0.
uint8_t Sum(const QByteArray& bytes, int first, int last) {
  unsigned sum = 0;
  for (int i = first; i <= last; ++i) sum += static_cast<uint8_t>(bytes[i]);
  return static_cast<uint8_t>(sum);
}

// Each byte is widened to unsigned 32 bits before the shift, so a high top byte does not overflow
// a signed int. The bytes 02 FA 00 28 give 0x2FA0028. The frame must hold four bytes from `at` on.
int32_t BigEndianAt(const QByteArray& frame, int at) {
  const auto* p = reinterpret_cast<const uint8_t*>(frame.constData()) + at;
  return static_cast<int32_t>(uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 |
                              uint32_t{p[3]});
}

int32_t AddressOf(const QByteArray& frame) { return BigEndianAt(frame, 1); }

void PutBigEndian32(QByteArray& out, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.append(static_cast<char>(v >> shift));
}

void PutLittleEndian(QByteArray& out, uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.append(static_cast<char>(v >> (8 * i)));
}

// Frames spelled out in letters, whose first letter alone does not make them.
bool IsWordFrameStart(const QByteArray& inbox) {
  // Only the bytes received so far are compared, so "PRO" still passes while "PRX" fails and makes
  // Feed drop its first byte. Other first letters pass, since FrameLength alone settles those. The
  // inbox must not be empty.
  for (const char* word : {"PROGRAM", "END", "recording"}) {
    const QByteArray w(word);
    if (inbox[0] == w[0]) return w.startsWith(inbox.left(w.size()));
  }
  return true;
}

}  // namespace

// Raising the generation matters as much as clearing the buffer: replies already queued carry the
// old number, and Receive ignores them.
void BufferedPort::Purge() {
  rx_.clear();
  ++generation_;
}

QByteArray BufferedPort::Read(qint64 maxBytes) {
  const QByteArray out = rx_.left(maxBytes);
  rx_.remove(0, out.size());
  return out;
}

void BufferedPort::Close() {
  open_ = false;
  rx_.clear();
  ++generation_;
}

void BufferedPort::Receive(const QByteArray& bytes, uint32_t generation) {
  if (!open_ || generation != generation_) return;
  rx_ += bytes;
  emit ReadyRead();
}

// The in-process port: frames go straight to the radio; replies are queued and
// handed over on later turns of the event loop. Purge drops replies not read yet.
class SimulatedRadio::Port : public BufferedPort {
 public:
  explicit Port(SimulatedRadio* radio) : radio_(radio) {}

  bool Open(const QString& name, QString* reason) override {
    if (radio_->portAbsent) {
      if (reason) *reason = QStringLiteral("No such file or directory");
      return false;
    }
    return BufferedPort::Open(name, reason);
  }
  qint64 Write(const QByteArray& bytes) override {
    if (!open_ || radio_->unplugged) return -1;
    // Replies to this frame are dropped once the port is purged or closed.
    const uint32_t generation = Generation();
    radio_->Feed(bytes, [self = QPointer<Port>(this), generation](const QByteArray& piece) {
      if (!self) return;
      // The zero timer lets Write return before any reply arrives. The guard is needed as well,
      // because the late piece of a split reply waits in the radio's own timer and may come after
      // the port is destroyed.
      QTimer::singleShot(0, self.data(), [self, generation, piece] {
        if (self) self->Receive(piece, generation);
      });
    });
    return bytes.size();
  }

 private:
  SimulatedRadio* radio_;
};

// The order and widths are the wire layout: 4+4+4+2+2+6+2+4+4 = 32 bytes, the length to which the
// info reply pads or cuts. Numbers go low byte first, unlike the addresses in frames.
QByteArray RecordingInfoBytes(const RecordingFields& f) {
  QByteArray out;
  PutLittleEndian(out, f.no, 4);
  PutLittleEndian(out, f.bytes5to8, 4);
  PutLittleEndian(out, f.bytes, 4);
  PutLittleEndian(out, f.seconds, 2);
  PutLittleEndian(out, f.year, 2);
  for (const uint8_t b : {f.month, f.day, f.hour, f.minute, f.dir, f.callType})
    out.append(static_cast<char>(b));
  PutLittleEndian(out, f.word36, 2);
  out.append(reinterpret_cast<const char*>(f.callId.data()), 4);
  PutLittleEndian(out, f.bytes29to32, 4);
  return out;
}

// The memory comes from calloc, so it must go back through free and not through delete.
void SimulatedRadio::MemoryDeleter::operator()(uint8_t* p) const { std::free(p); }

SimulatedRadio::SimulatedRadio()
    : makerBytes(reinterpret_cast<const char*>(radiolink::kHandshakeMakerBytes.data()),
                 static_cast<qsizetype>(radiolink::kHandshakeMakerBytes.size())),
      model(model::Edition().productWord.toLatin1()) {}

SimulatedRadio::~SimulatedRadio() {
  // The notifier goes before the descriptor it watches is closed.
  delete notifier_;
  if (slave_ >= 0) ::close(slave_);
  if (master_ >= 0) ::close(master_);
}

uint8_t* SimulatedRadio::Memory() {
  if (!memory_) memory_.reset(static_cast<uint8_t*>(std::calloc(image::kCommDataSize, 1)));
  return memory_.get();
}

void SimulatedRadio::SetPassword(const QByteArray& password) {
  // A password "AB" is stored as 'A', 'B', 0xFF, 0xFF; an empty one leaves four 0xFF bytes, and
  // anything past four characters is dropped.
  uint8_t* p = Memory() + image::kPasswordBlock + 8;
  for (int i = 0; i < 4; ++i) p[i] = i < password.size() ? static_cast<uint8_t>(password[i]) : 0xFF;
}

// The order of the checks carries the rules: the handshake and the playback frames are handled
// before the connected_ test, all others after it. The frame must be whole, as Feed cuts it,
// because fixed positions are read without a length check. An empty result means silence.
QByteArray SimulatedRadio::Answer(const QByteArray& frame) {
  const auto first = static_cast<uint8_t>(frame[0]);
  const QByteArray handshakeForm = makerBytes + char(radiolink::kAck);
  if (frame == "PROGRAM") {
    connected_ = true;
    return handshakeForm;
  }
  // The playback mode needs no handshake; its "END" is answered in the
  // handshake reply's form.
  if (frame == "recording") {
    playbackMode = true;
    return handshakeForm;
  }
  // Must come before the general "END" further down, which ends the programming session and
  // answers with the acknowledgement alone.
  if (playbackMode && frame == "END") {
    playbackMode = false;
    return handshakeForm;
  }
  if (first == radiolink::kPlayCommand) {
    if (!playbackMode || static_cast<uint8_t>(frame[6]) != Sum(frame, 0, 5) ||
        static_cast<uint8_t>(frame[7]) != radiolink::kAck)
      return {};
    return QByteArray(1, char(radiolink::kAck));
  }
  // Until the handshake the radio listens for nothing else.
  if (!connected_) return {};
  if (first == radiolink::kIdentityQueryByte) {
    // Sixteen bytes: the letter, seven of model, one of band, four of version, two left zero, and
    // the acknowledgement. Longer model or version texts are cut.
    QByteArray reply(16, '\0');
    reply[0] = 'I';
    for (int i = 0; i < 7 && i < model.size(); ++i) reply[1 + i] = model[i];
    reply[8] = static_cast<char>(band);
    for (int i = 0; i < 4 && i < version.size(); ++i) reply[9 + i] = version[i];
    reply[15] = char(radiolink::kAck);
    return reply;
  }
  if (first == radiolink::kReadCommand) {
    const int32_t address = AddressOf(frame);
    // The upper bound leaves room for a whole 16-byte block, and an address with its top bit set
    // comes out negative and is refused.
    if (address < 0 || address > image::kCommDataSize - 16 || frame[5] != 0x10) return {};
    ++blockReads;
    // The request's first six bytes are reused, so the reply repeats address and length. With 16
    // data bytes they fill positions 0 to 21; the sum leaves out the command byte and goes to
    // position 22, the acknowledgement to 23.
    QByteArray reply = frame.left(6);
    reply[0] = char(radiolink::kWriteCommand);
    reply.append(reinterpret_cast<const char*>(Memory() + address), 16);
    reply.append(static_cast<char>(Sum(reply, 1, 21)));
    reply.append(char(radiolink::kAck));
    return reply;
  }
  if (first == radiolink::kWriteCommand) {
    const int32_t address = AddressOf(frame);
    // A write with a wrong sum or ending gets no reply and leaves the memory and writtenBlocks
    // unchanged.
    if (address < 0 || address > image::kCommDataSize - 16 || frame[5] != 0x10 ||
        static_cast<uint8_t>(frame[22]) != Sum(frame, 1, 21) ||
        static_cast<uint8_t>(frame[23]) != radiolink::kAck)
      return {};
    std::memcpy(Memory() + address, frame.constData() + 6, 16);
    writtenBlocks.push_back(address);
    return QByteArray(1, char(radiolink::kAck));
  }
  if (frame == "END") {
    connected_ = false;
    return QByteArray(1, char(radiolink::kAck));
  }
  // The length is given because the text holds zero bytes, at which a plain C string would end.
  if (first == 'X' && frame == QByteArray("X\0\0\0\0\x06", 6)) {
    QByteArray reply(1, 'X');
    PutBigEndian32(reply, static_cast<uint32_t>(
                              reportedCount.value_or(static_cast<int32_t>(recordings.size()))));
    reply.append(char(radiolink::kAck));
    return reply;
  }
  // Frames too short to hold an index get -1, so `known` is false for them as well as for an index
  // past the table.
  const int32_t index = frame.size() >= 5 ? BigEndianAt(frame, 1) : -1;
  const bool known = index >= 0 && static_cast<size_t>(index) < recordings.size();
  if (first == 'V' && known && static_cast<uint8_t>(frame[5]) == radiolink::kAck) {
    QByteArray reply =
        'V' + recordings[static_cast<size_t>(index)].info.leftJustified(32, '\0', true);
    reply.append(char(radiolink::kAck));
    return reply;
  }
  if (first == 'M' && known && static_cast<uint8_t>(frame[9]) == 0x10) {
    const QByteArray& audio = recordings[static_cast<size_t>(index)].audio;
    const int32_t offset = BigEndianAt(frame, 5);
    QByteArray reply = frame.left(10);
    // Audio past its end reads as zeros: with 20 bytes of audio, offset 16 gives the last four and
    // twelve zeros. The sum then covers positions 1 to 25.
    reply.append(offset >= 0 ? audio.mid(offset, 16).leftJustified(16, '\0')
                             : QByteArray(16, '\0'));
    reply.append(static_cast<char>(Sum(reply, 1, 25)));
    reply.append(char(radiolink::kAck));
    return reply;
  }
  return {};
}

void SimulatedRadio::SwitchOn() {
  connected_ = false;
  playbackMode = false;
  inbox_.clear();
}

// One call may bring several frames, which are answered in turn, or a part of one, which waits in
// inbox_ for the next call.
void SimulatedRadio::Feed(const QByteArray& bytes,
                          const std::function<void(const QByteArray&)>& deliver) {
  inbox_ += bytes;
  while (!inbox_.isEmpty()) {
    const int length = FrameLength(static_cast<uint8_t>(inbox_[0]));
    if (length == 0 || !IsWordFrameStart(inbox_)) {
      // Dropping a single byte lets the search find a frame that begins right after stray bytes.
      inbox_.remove(0, 1);  // not the start of a frame
      continue;
    }
    if (inbox_.size() < length) return;
    const QByteArray frame = inbox_.left(length);
    inbox_.remove(0, length);
    if (recordFrames) frames << frame;
    QByteArray reply = Answer(frame);
    if (reply.isEmpty() || (loseReplyTo && loseReplyTo(frame))) continue;
    if (changeReply) changeReply(frame, reply);
    Deliver(reply, deliver);
  }
}

void SimulatedRadio::Deliver(const QByteArray& reply,
                             const std::function<void(const QByteArray&)>& deliver) {
  // A split point of 0, or one at or past the reply's end, sends it whole. With splitAt 6 a
  // 24-byte reply goes out as 6 and 18 bytes.
  if (splitAt <= 0 || splitAt >= reply.size()) {
    deliver(reply);
    return;
  }
  deliver(reply.left(splitAt));
  const QByteArray rest = reply.mid(splitAt);
  // With context_ as the timer's owner, a waiting piece is dropped when the radio is destroyed.
  QTimer::singleShot(splitDelayMs, &context_, [deliver, rest] { deliver(rest); });
}

std::unique_ptr<radiolink::RadioPort> SimulatedRadio::MakeInProcessPort() {
  return std::make_unique<Port>(this);
}

bool SimulatedRadio::OpenPty() {
  // Non-blocking, so that the read loop in OnPtyReadable ends when a read filled the buffer
  // exactly and nothing more is waiting.
  master_ = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
  if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0) return false;
  const char* name = ptsname(master_);
  if (!name) return false;
  ptyName_ = QString::fromLocal8Bit(name);
  // Holding the terminal side open keeps the pair up while the program
  // opens and closes it; raw mode, so bytes pass unchanged.
  slave_ = ::open(name, O_RDWR | O_NOCTTY);
  if (slave_ < 0) return false;
  termios tio{};
  if (tcgetattr(slave_, &tio) != 0) return false;
  cfmakeraw(&tio);
  tcsetattr(slave_, TCSANOW, &tio);
  notifier_ = new QSocketNotifier(master_, QSocketNotifier::Read);
  QObject::connect(notifier_, &QSocketNotifier::activated, &context_, [this] { OnPtyReadable(); });
  return true;
}

void SimulatedRadio::OnPtyReadable() {
  QElapsedTimer clock;
  clock.start();
  char buffer[4096];
  QByteArray bytes;
  // A full buffer means more may be waiting; otherwise one read took everything.
  for (;;) {
    const ssize_t n = ::read(master_, buffer, sizeof buffer);
    if (n > 0) bytes.append(buffer, n);
    // The cast keeps the comparison signed; otherwise a result of -1 would turn into a huge number
    // and the loop would not end on an error.
    if (n < static_cast<ssize_t>(sizeof buffer)) break;
  }
  if (bytes.isEmpty()) return;
  const int fd = master_;
  Feed(bytes, [fd](const QByteArray& piece) {
    qsizetype done = 0;
    while (done < piece.size()) {
      const ssize_t n =
          ::write(fd, piece.constData() + done, static_cast<size_t>(piece.size() - done));
      if (n <= 0) return;  // a reply of a few bytes always fits the terminal's buffer
      done += n;
    }
  });
  // Counts reading, answering and the writes made at once, but not the late piece of a split
  // reply, which a timer sends afterwards.
  handlerNanos += clock.nsecsElapsed();
}

bool RunEventsUntil(const std::function<bool()>& condition, int deadlineMs) {
  QDeadlineTimer deadline(deadlineMs);
  // Wakes the wait now and then, so that the deadline is seen without events.
  QTimer tick;
  tick.start(20);
  // The condition is tested before the deadline, so one that already holds succeeds without
  // handling events, and one that comes true during the last wait still counts.
  while (!condition()) {
    if (deadline.hasExpired()) return false;
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
  return true;
}

}  // namespace testsupport
