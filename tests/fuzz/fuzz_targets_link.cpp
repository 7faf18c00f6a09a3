// The harnesses of the radio link. A session of every kind runs against a
// radio whose replies the input shapes (the right reply, none, one for another
// block, a changed, shortened or lengthened one, one of another form, bytes of
// its own), through the serial port's byte gathering on a simulated clock. A
// model of the session says what each reply must do: the frames are asked in
// their order, a reply the frame did not ask for is refused and the frame sent
// again, a radio password the program does not hold opens the password
// dialog, and what a session read (blocks, recordings, audio, picture) becomes
// the program's exactly as the radio sent it, and only when the session ends
// well. The same replies cut into pieces with delays must give the same
// session as whole replies. The last harness is the end of a picture read.

#include <QByteArray>
#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QPointer>
#include <QTimeZone>
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "fuzz/fuzz_shared.h"
#include "fuzz/fuzz_support.h"
#include "fuzz/fuzz_targets.h"
#include "image/comm_data.h"
#include "image/identity_block.h"
#include "image/memory_map.h"
#include "link/boot_picture.h"
#include "link/comm_log.h"
#include "link/link_state.h"
#include "link/playback.h"
#include "link/protocol.h"
#include "link/radio_port.h"
#include "link/recordings.h"
#include "link/transfer.h"
#include "link/transfer_hooks.h"
#include "model/data_file_hooks.h"
#include "model/data_set.h"
#include "model/edition.h"
#include "model/lang_text.h"
#include "model/model_globals.h"
#include "model/new_data.h"
#include "platform/notifier.h"
#include "support/simulated_link_clock.h"
#include "support/simulated_radio.h"

namespace fuzz {

namespace {

namespace rl = radiolink;

// A session that has not ended after this many frames is given up (a read of
// every record of a full radio takes many thousands).
constexpr int kFrameCap = 600;
constexpr int32_t kBlock = image::kBlockSize;

// --- Bytes ----------------------------------------------------------------------

uint8_t At(const QByteArray& bytes, qsizetype i) { return static_cast<uint8_t>(bytes[i]); }

uint8_t Sum8(const QByteArray& bytes, int first, int last) {
  unsigned sum = 0;
  for (int i = first; i <= last; ++i) sum += At(bytes, i);
  return static_cast<uint8_t>(sum);
}

int32_t BigEndianAt(const QByteArray& bytes, int at) {
  return static_cast<int32_t>(uint32_t{At(bytes, at)} << 24 | uint32_t{At(bytes, at + 1)} << 16 |
                              uint32_t{At(bytes, at + 2)} << 8 | uint32_t{At(bytes, at + 3)});
}

uint32_t LittleEndianAt(const QByteArray& bytes, int at, int count) {
  uint32_t v = 0;
  for (int i = count - 1; i >= 0; --i) v = v << 8 | At(bytes, at + i);
  return v;
}

void PutBigEndianAt(QByteArray& bytes, int at, int32_t value) {
  for (int i = 0; i < 4; ++i)
    bytes[at + i] = static_cast<char>(static_cast<uint32_t>(value) >> (24 - 8 * i));
}

QByteArray Hex(const QByteArray& bytes) { return bytes.toHex(); }

const QByteArray& Ack() {
  static const QByteArray ack(1, static_cast<char>(rl::kAck));
  return ack;
}

const QByteArray& HandshakeReply() {
  static const QByteArray reply =
      QByteArray(reinterpret_cast<const char*>(rl::kHandshakeMakerBytes.data()), 2) + Ack();
  return reply;
}

// A block reply as the protocol has it: 'W', the address, 0x10, the data, the
// sum of bytes 1 to 21 and 0x06.
QByteArray BlockReply(int32_t address, const QByteArray& data) {
  QByteArray r(6, '\0');
  r[0] = 'W';
  PutBigEndianAt(r, 1, address);
  r[5] = 0x10;
  r += data.leftJustified(16, '\0', true);
  r += static_cast<char>(Sum8(r, 1, 21));
  r += Ack();
  return r;
}

bool IsBlockReplyFor(const QByteArray& r, int32_t address) {
  return r.size() == 24 && At(r, 0) == 'W' && BigEndianAt(r, 1) == address && At(r, 5) == 0x10 &&
         At(r, 22) == Sum8(r, 1, 21) && At(r, 23) == rl::kAck;
}

// The frames by their first byte.
bool IsReadFrame(const QByteArray& f) { return f.size() == 6 && At(f, 0) == rl::kReadCommand; }
bool IsWriteFrame(const QByteArray& f) { return f.size() == 24 && At(f, 0) == rl::kWriteCommand; }
int32_t FrameAddress(const QByteArray& f) { return BigEndianAt(f, 1); }

// --- The input -------------------------------------------------------------------

// Bytes taken in order from a part of the input; nothing once it is used up.
class InputBytes {
 public:
  InputBytes(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  bool AtEnd() const { return at_ >= size_; }
  std::optional<uint8_t> Next() {
    if (AtEnd()) return std::nullopt;
    return data_[at_++];
  }
  QByteArray Take(size_t n) {
    n = std::min(n, size_ - at_);
    const QByteArray out(reinterpret_cast<const char*>(data_ + at_), static_cast<qsizetype>(n));
    at_ += n;
    return out;
  }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t at_ = 0;
};

// What the radio does with one frame (the low 4 bits of an action byte; the
// high 4 bits are the action's parameter).
enum class Reply : uint8_t {
  Right,        // the reply a radio gives
  Silence,      // none at all
  OwnData,      // the right form carrying bytes of the input as its data
  OtherBlock,   // a block reply, its sum right, for another block
  ByteChanged,  // one byte of the right reply changed
  Short,        // the right reply cut short
  Longer,       // the right reply and more bytes after it
  Raw,          // bytes of the input
  OtherForm,    // a reply of another form, or the reply to the frame before
  OtherRadio,   // an identity reply of another model, version or band
  Password,     // the password block carrying a password of the input
  kCount
};

// The radio's programming password (data bytes 8 to 11 of the password
// block) and what the program then compares: none (0xFF or 0x00 bytes), four
// characters, and two characters and two blanks.
struct PasswordForm {
  QByteArray bytes;
  QString text;
};
const PasswordForm kRadioPasswords[] = {{QByteArray(4, '\xFF'), QString()},
                                        {QByteArrayLiteral("1234"), QStringLiteral("1234")},
                                        {QByteArrayLiteral("12  "), QStringLiteral("12")},
                                        {QByteArray(4, '\0'), QString()}};

// Blocks a session may have left as the transfer cursor, and that replies of
// another block name.
const int32_t kOtherBlocks[] = {-kBlock,
                                image::kPasswordBlock,
                                image::kIdentityBlock,
                                image::kIdentityBlock + 0xF0,
                                image::kBootPicture,
                                0};

// How the input sets the session up. Byte 0: the kind. Byte 1: bits 0-1 the
// radio's password, bits 2-3 the one the program holds (none, the radio's,
// another), bit 4 the DMR ID list and bit 5 the other data of a read or
// write, bit 6 a read whose conversion fails, bit 7 the log on. Byte 2: the
// kind's own choice (recordings, audio size, playback exchange, picture
// blocks left). Byte 3: the transfer cursor an earlier session left. Byte 4:
// how the replies are cut into pieces. Then one action byte per frame, with
// the bytes some actions take, and the answers to questions as they come.
struct Setup {
  int16_t kind = 0;
  const PasswordForm* radioPassword = nullptr;
  QString heldPassword;
  bool dmrIdList = false;
  bool otherData = false;
  bool conversionFails = false;
  bool log = false;
  uint8_t choice = 0;
  int32_t cursor = 0;
  uint32_t seed = 0;
  // The end of a picture read: the picture the radio holds (else a pattern),
  // whether the picture window is open, the preview's bytes per pixel before.
  std::optional<QByteArray> picture;
  bool window = true;
  int previewBytesPerPixel = 3;
};
constexpr size_t kSetupBytes = 5;

Setup ReadSetup(const uint8_t* d) {
  Setup s;
  s.kind = static_cast<int16_t>(1 + d[0] % 8);
  s.radioPassword = &kRadioPasswords[d[1] & 3];
  switch ((d[1] >> 2) & 3) {
    case 1:
      s.heldPassword = s.radioPassword->text;
      break;
    case 2:
      s.heldPassword = QStringLiteral("9999");
      break;
    default:
      break;
  }
  s.dmrIdList = d[1] & 0x10;
  s.otherData = d[1] & 0x20;
  s.conversionFails = d[1] & 0x40;
  s.log = d[1] & 0x80;
  s.choice = d[2];
  s.cursor = kOtherBlocks[d[3] % std::size(kOtherBlocks)];
  s.seed = 0x9E3779B9u * (d[4] + 1u);
  return s;
}

// --- The radio and its port --------------------------------------------------

// The radio every run talks to, made once (its memory is 128 MiB of pages
// allocated as written); each run puts it back as switched on.
testsupport::SimulatedRadio& Radio() {
  static auto* radio = [] {
    auto* r = new testsupport::SimulatedRadio;
    r->recordFrames = false;
    return r;
  }();
  return *radio;
}

class SessionRun;

// The port a session opens: frames go to the run, whose replies it receives
// at the times the run gives.
class ScriptedPort : public testsupport::BufferedPort {
 public:
  explicit ScriptedPort(SessionRun* run) : run_(run) {}
  qint64 Write(const QByteArray& bytes) override;
  void Close() override;

 private:
  SessionRun* run_;
};

// --- The frames the model expects -------------------------------------------

QByteArray ReadFrameOf(int32_t address) {
  QByteArray f(6, '\0');
  f[0] = 'R';
  PutBigEndianAt(f, 1, address);
  f[5] = 0x10;
  return f;
}

// A write frame has the form of a block reply.
QByteArray WriteFrameOf(int32_t address, const QByteArray& data) {
  return BlockReply(address, data);
}

QByteArray IndexFrame(char command, int32_t index, const QByteArray& tail) {
  QByteArray f(5, '\0');
  f[0] = command;
  PutBigEndianAt(f, 1, index);
  return f + tail;
}

QByteArray CountQuery() { return IndexFrame('X', 0, Ack()); }
QByteArray InfoQuery(int32_t index) { return IndexFrame('V', index, Ack()); }
QByteArray AudioQuery(int32_t index, int32_t offset) {
  QByteArray offsetBytes(4, '\0');
  PutBigEndianAt(offsetBytes, 0, offset);
  return IndexFrame('M', index, offsetBytes + '\x10');
}
QByteArray PlayFrameOf(int32_t index, uint8_t mode) {
  QByteArray f = IndexFrame('Z', index, QByteArray(1, static_cast<char>(mode)));
  f += static_cast<char>(Sum8(f, 0, 5));
  return f + Ack();
}

// --- One session -----------------------------------------------------------------

// The frame sent last and what the radio made of it.
struct Exchange {
  QByteArray frame;
  QByteArray reply;
  int16_t step = 0;
  int16_t resends = 0;
  int16_t pass = 0;
  int64_t sentAt = 0;
  int dialogs = 0;
  int retryQuestions = 0;
  QString heldPassword;
};

// What an accepted reply leads to: a new frame, or the end of the session.
enum class Then { NewFrame, End };

// The kinds whose session reads the password block first.
bool ReadsPasswordBlock(int16_t kind) {
  return kind == rl::kReadSession || kind == rl::kWriteSession || kind == rl::kIdentitySession;
}

// The message a failed session of the kind ends with.
int FailureText(int16_t kind) {
  switch (kind) {
    case rl::kWriteSession:
    case rl::kPictureWriteSession:
      return 2007;
    case rl::kIdentitySession:
      return 2008;
    default:
      return 2006;
  }
}

// A recording's info as its reply carries it (bytes 1 to 28).
model::RecordingInfo InfoOf(const QByteArray& r, int32_t index) {
  const auto nonNegative = [&r](int at) {
    return At(r, at + 3) >= 0x80 ? 0 : static_cast<int32_t>(LittleEndianAt(r, at, 4));
  };
  model::RecordingInfo info{};
  info.ID = index + 1;
  info.Valid = 1;
  info.Rec_No = nonNegative(1);
  info.Rec_Bytes = nonNegative(9);
  info.Rec_Seconds = static_cast<int32_t>(LittleEndianAt(r, 13, 2));
  info.Rec_Year = static_cast<int16_t>(LittleEndianAt(r, 15, 2));
  info.Rec_Month = At(r, 17);
  info.Rec_Day = At(r, 18);
  info.Rec_Hour = At(r, 19);
  info.Rec_Minute = At(r, 20);
  info.Rec_Dir = At(r, 21);
  info.Rec_CallType = At(r, 22);
  info.Rec_Word36 = static_cast<int32_t>(LittleEndianAt(r, 23, 2));
  // Eight decimal digits, one a nibble; none for a recording without a call (direction 2).
  int32_t id = 0;
  for (int i = 25; i <= 28 && id >= 0; ++i)
    for (const int digit : {At(r, i) >> 4, At(r, i) & 0x0F})
      id = digit > 9 || id < 0 ? -1 : id * 10 + digit;
  info.Rec_CallID = info.Rec_Dir == 2 ? 0 : std::max(id, 0);
  return info;
}

// The fields a recording's info holds, by name, for comparing and naming the
// first that differs.
struct InfoField {
  const char* name;
  int32_t (*of)(const model::RecordingInfo&);
};
const InfoField kInfoFields[] = {
    {"entry number", [](const model::RecordingInfo& i) -> int32_t { return i.ID; }},
    {"valid mark", [](const model::RecordingInfo& i) -> int32_t { return i.Valid; }},
    {"number", [](const model::RecordingInfo& i) { return i.Rec_No; }},
    {"audio size", [](const model::RecordingInfo& i) { return i.Rec_Bytes; }},
    {"seconds", [](const model::RecordingInfo& i) { return i.Rec_Seconds; }},
    {"year", [](const model::RecordingInfo& i) -> int32_t { return i.Rec_Year; }},
    {"month", [](const model::RecordingInfo& i) -> int32_t { return i.Rec_Month; }},
    {"day", [](const model::RecordingInfo& i) -> int32_t { return i.Rec_Day; }},
    {"hour", [](const model::RecordingInfo& i) -> int32_t { return i.Rec_Hour; }},
    {"minute", [](const model::RecordingInfo& i) -> int32_t { return i.Rec_Minute; }},
    {"direction", [](const model::RecordingInfo& i) -> int32_t { return i.Rec_Dir; }},
    {"call type", [](const model::RecordingInfo& i) -> int32_t { return i.Rec_CallType; }},
    {"word at byte 23", [](const model::RecordingInfo& i) { return i.Rec_Word36; }},
    {"call ID", [](const model::RecordingInfo& i) { return i.Rec_CallID; }},
};

// Empty when the program's info is the one wanted; else its first field that differs.
std::string InfoDifference(const model::RecordingInfo& held, const model::RecordingInfo& want) {
  for (const InfoField& field : kInfoFields)
    if (field.of(held) != field.of(want))
      return std::string(field.name) + " " + std::to_string(field.of(held)) + " instead of " +
             std::to_string(field.of(want));
  return {};
}

// A recording the program held before the session: a list read that fails
// leaves it, one that succeeds replaces it.
model::RecordingInfo HeldRecording(int32_t k) {
  model::RecordingInfo info{};
  info.ID = k + 1;
  info.Valid = 1;
  info.Rec_No = 7000 + k;
  info.Rec_Seconds = 30;
  return info;
}
constexpr int32_t kHeldRecordings = 12;

// The identity information a session starts with: a byte no field of a
// block leaves, so that a field the end of an identity read does not fill
// shows.
constexpr char kIdentityBefore = '~';

// The picture window while a picture session runs.
struct PictureWindow : rl::PictureView {
  int reShown = 0;
  void SetProgressValue(int) override {}
  void ReShowBin_Pic() override {
    ++reShown;
    rl::RenderPicture(rl::Picture().Preview);
  }
};

// The recordings window while a playback exchange runs.
struct PlayModeWindow : rl::PlayModeView {
  std::vector<bool> over;
  void Command_PlayMode_Over(bool error) override { over.push_back(error); }
};

class SessionRun {
 public:
  SessionRun(const Setup& setup, const uint8_t* actions, size_t size, bool pieces)
      : setup_(setup), input_(actions, size), pieces_(pieces), random_(setup.seed | 1) {}

  // Runs the session to its end; empty when every check held.
  std::string Run();
  // What the session did, for comparing two runs of the same input.
  const std::string& Trace() const { return trace_; }
  // How many of the program's recordings, from the first, the run changed.
  int32_t RecordingsChanged() const {
    if (setup_.kind == rl::kRecordingListSession)
      return ending_ == "success" ? rl::kMaxRecordingCount : kHeldRecordings;
    return setup_.kind == rl::kPlayModeSession ? 4 : 0;
  }

  void OnFrame(ScriptedPort* port, const QByteArray& frame);
  void OnClose();
  // The password dialog: Cancel, or the radio's password or another typed.
  void PasswordDialog();
  platform::Answer Ask(const QString& text, platform::Buttons buttons);
  void Parsed() {
    ++parsed_;
    if (setup_.conversionFails) image::State().readOk = false;
  }
  void IdentityShown() { ++identityShown_; }
  // The band and band text the end of a read takes the radio's model from.
  void ModelTaken(int16_t band, const QString& text) {
    ++modelTaken_;
    takenBand_ = band;
    takenBandText_ = text;
  }

 private:
  void Fail(std::string what) {
    if (failure_.empty()) failure_ = std::move(what);
  }
  void Start();
  QByteArray Shape(const QByteArray& frame, const QByteArray& right);
  void Deliver(ScriptedPort* port, const QByteArray& reply);
  uint32_t Random() {
    random_ ^= random_ << 13;
    random_ ^= random_ >> 17;
    random_ ^= random_ << 5;
    return random_;
  }

  // The model.
  int ReplyLength(const QByteArray& frame) const;
  bool Accepts(const QByteArray& frame, const QByteArray& reply) const;
  Then Accept(const Exchange& x);
  void Judge(const QByteArray* next, int16_t nextResends, int16_t nextPass, int16_t nextStep);
  void CheckNewFrame(const QByteArray& frame, int16_t pass, int16_t step);
  QByteArray ModelBlock(int32_t address) const;
  void CheckBlock(int32_t address, const char* when);
  void CheckEnd();
  void CheckPictureShown(bool success, const QByteArray& read);
  void CheckShown(std::initializer_list<int> lastIds);
  void CheckLog();
  void Cleanup();

  Setup setup_;
  InputBytes input_;
  bool pieces_;
  uint32_t random_;
  std::string failure_;
  std::string trace_;
  std::unique_ptr<testsupport::SimulatedLinkClock> clock_ =
      std::make_unique<testsupport::SimulatedLinkClock>();
  bool stopping_ = false;

  std::optional<Exchange> last_;
  QByteArray lastRight_;
  QByteArray lastFrame_;
  int frames_ = 0;
  // How the session ended ("success", "cancelled", "radio refused", ...).
  std::string ending_;
  int dialogs_ = 0;
  int retryQuestions_ = 0;
  std::optional<platform::Answer> retryAnswer_;
  QStringList shown_;
  int parsed_ = 0;
  int identityShown_ = 0;
  int modelTaken_ = 0;
  int16_t takenBand_ = -1;
  QString takenBandText_;
  // The band code of the last identity reply the model accepted.
  int replyBand_ = -1;

  // The frame due next, when the model knows it exactly; else (a read or a
  // write, whose blocks the transfer map chooses) the blocks of a pass ascend.
  std::optional<QByteArray> expect_;
  int16_t lastPass_ = 0;
  int32_t lastBlock_ = -1;
  // The blocks the image must hold where the session changed them.
  std::map<int32_t, QByteArray> blocks_;
  // The offset of the next picture or audio block, the next recording.
  int32_t next_ = 0;
  int32_t count_ = 0;
  // A picture session transfers the blocks from this offset on; the picture
  // is the radio's (a read) or the program's (a write).
  int32_t pictureStart_ = 0;
  QByteArray picture_;
  std::map<int32_t, QByteArray> infos_;
  QByteArray audio_;
  int32_t audioSize_ = 0;
  int32_t recordingIndex_ = 0;
  QString fileNameBefore_;
  PictureWindow pictureWindow_;
  PlayModeWindow playModeWindow_;
  QDateTime playClock_ = QDateTime(QDate(2024, 1, 1), QTime(12, 0), QTimeZone::utc());
};

SessionRun* current = nullptr;

qint64 ScriptedPort::Write(const QByteArray& bytes) {
  run_->OnFrame(this, bytes);
  return bytes.size();
}

void ScriptedPort::Close() {
  const bool wasOpen = open_;
  BufferedPort::Close();
  if (wasOpen) run_->OnClose();
}

// The hooks of the transfer, and the questions: the current run answers.
struct SessionNotifier : platform::Notifier {
  platform::Answer Ask(const QString& text, platform::Buttons buttons, platform::Icon,
                       const QString&) override {
    return current->Ask(text, buttons);
  }
};

rl::TransferHooks RunHooks() {
  rl::TransferHooks h = rl::NoTransferHooks();
  h.GetModel = [](int16_t band, const QString& text) { current->ModelTaken(band, text); };
  h.ParseCommData = [] { current->Parsed(); };
  h.ParseIdentityBlock = &image::ParseIdentityBlock;
  h.ShowIdentityWindow = [] { current->IdentityShown(); };
  h.ShowPasswordDialog = [] { current->PasswordDialog(); };
  h.TakeOverToolSession = &rl::TakeOverToolSessions;
  return h;
}

platform::Answer SessionRun::Ask(const QString& text, platform::Buttons buttons) {
  shown_ << text;
  if (buttons != platform::Buttons::RetryCancel) return platform::Answer::Ok;
  ++retryQuestions_;
  // Retry while the input lasts and says so; Cancel once it is used up.
  const std::optional<uint8_t> b = input_.Next();
  retryAnswer_ = b && *b % 2 == 0 ? platform::Answer::Retry : platform::Answer::Cancel;
  return *retryAnswer_;
}

void SessionRun::PasswordDialog() {
  ++dialogs_;
  switch (input_.Next().value_or(0) % 3) {
    case 1:
      rl::Link().EnteredPassword = setup_.radioPassword->text;
      break;
    case 2:
      rl::Link().EnteredPassword = QStringLiteral("0000");
      break;
    default:
      break;  // Cancel
  }
}

// --- Shaping the replies ---------------------------------------------------------

QByteArray SessionRun::Shape(const QByteArray& frame, const QByteArray& right) {
  const std::optional<uint8_t> action = input_.Next();
  if (!action) return right;
  const auto reply = static_cast<Reply>((*action & 0x0F) % static_cast<uint8_t>(Reply::kCount));
  const int p = *action >> 4;
  QByteArray r = right;
  switch (reply) {
    case Reply::Right:
    case Reply::kCount:
      break;
    case Reply::Silence:
      return {};
    case Reply::OwnData:
      if (r.size() == 24 && At(r, 0) == 'W') {
        r = BlockReply(BigEndianAt(r, 1), input_.Take(16));
      } else if (r.size() == 34 && At(r, 0) == 'V') {
        r.replace(1, 32, input_.Take(32).leftJustified(32, '\0'));
      } else if (r.size() == 28 && At(r, 0) == 'M') {
        r.replace(10, 16, input_.Take(16).leftJustified(16, '\0'));
        r[26] = static_cast<char>(Sum8(r, 1, 25));
      } else if (r.size() == 6 && At(r, 0) == 'X') {
        r.replace(1, 4, input_.Take(4).leftJustified(4, '\0'));
      }
      break;
    case Reply::OtherBlock: {
      const int32_t asked =
          IsReadFrame(frame) ? FrameAddress(frame) : image::State().CurrentBlockAddress;
      const int32_t other = p < 8 ? asked + kBlock * (p < 4 ? p + 1 : 3 - p)
                                  : kOtherBlocks[p % std::size(kOtherBlocks)];
      r = BlockReply(other, r.size() == 24 ? r.mid(6, 16) : QByteArray(16, '\x5A'));
      break;
    }
    case Reply::ByteChanged:
      if (!r.isEmpty()) {
        const qsizetype at = p % r.size();
        r[at] = static_cast<char>(At(r, at) ^ (input_.Next().value_or(0) | 1));
      }
      break;
    case Reply::Short:
      r.chop(std::min<qsizetype>(1 + p, r.size()));
      break;
    case Reply::Longer:
      r += p % 2 ? Ack().repeated(1 + p / 2) : input_.Take(1 + p);
      break;
    case Reply::Raw:
      return input_.Take(static_cast<size_t>(p) * 3);
    case Reply::OtherForm:
      switch (p % 6) {
        case 0:
          return Ack();
        case 1:
          return HandshakeReply();
        case 2:
          return BlockReply(image::State().CurrentBlockAddress, QByteArray(16, '\x33'));
        case 3:
          return QByteArray::fromHex("580000000306");
        case 4:
          return 'V' + QByteArray(32, '\x01') + Ack();
        default:
          return lastRight_;  // the reply to the frame before
      }
    case Reply::OtherRadio:
      if (r.size() == 16 && At(r, 0) == 'I') {
        if (p & 1) r[1] = 'X';
        if (p & 2) r[12] = '3';
        if (p & 4) r[8] = static_cast<char>(At(r, 8) + 1);
        if (p & 8) r[3] = '\xFF';
      }
      break;
    case Reply::Password:
      if (IsBlockReplyFor(r, image::kPasswordBlock)) {
        QByteArray data = r.mid(6, 16);
        data.replace(8, 4, input_.Take(4).leftJustified(4, ' '));
        r = BlockReply(image::kPasswordBlock, data);
      }
      break;
  }
  return r;
}

// The reply arrives whole right after the frame. In the run of pieces it comes
// in up to four pieces, each less than twice the read time-out after the one
// before (so within the total time-out of any read), the first perhaps while
// the frame is still being written.
void SessionRun::Deliver(ScriptedPort* port, const QByteArray& reply) {
  if (reply.isEmpty()) return;
  const QPointer<ScriptedPort> target(port);
  const uint32_t generation = port->Generation();
  const auto arrive = [target, generation](const QByteArray& piece) {
    return [target, generation, piece] {
      if (target) target->Receive(piece, generation);
    };
  };
  if (!pieces_) {
    clock_->CallLater(0, arrive(reply));
    return;
  }
  const int readMs = rl::SessionTimeouts().readMs;
  const auto count = static_cast<qsizetype>(1 + Random() % std::min<qsizetype>(4, reply.size()));
  std::vector<qsizetype> cuts = {0, reply.size()};
  for (qsizetype i = 1; i < count; ++i)
    cuts.push_back(1 + static_cast<qsizetype>(Random() % static_cast<uint32_t>(reply.size() - 1)));
  std::sort(cuts.begin(), cuts.end());
  int64_t at = 0;
  for (size_t i = 0; i + 1 < cuts.size(); ++i) {
    const QByteArray piece = reply.mid(cuts[i], cuts[i + 1] - cuts[i]);
    if (piece.isEmpty()) continue;
    if (i == 0 && Random() % 8 == 0) {
      port->Receive(piece, generation);  // before the read has started
      continue;
    }
    at += static_cast<int64_t>(Random() % static_cast<uint32_t>(2 * readMs));
    clock_->CallLater(at, arrive(piece));
  }
}

// --- The model ----------------------------------------------------------------------

int SessionRun::ReplyLength(const QByteArray& frame) const {
  if (frame == rl::HandshakeFrame() || frame == rl::RecordingModeFrame())
    return rl::kHandshakeReplyLength;
  if (frame == rl::EndFrame())
    return setup_.kind == rl::kPlayModeSession ? rl::kHandshakeReplyLength : rl::kAckLength;
  switch (At(frame, 0)) {
    case rl::kIdentityQueryByte:
      return rl::kIdentityReplyLength;
    case rl::kReadCommand:
      return rl::kBlockFrameLength;
    case rl::kRecordCountCommand:
      return rl::kRecordCountReplyLength;
    case rl::kRecordInfoCommand:
      return rl::kRecordInfoReplyLength;
    case rl::kRecordAudioCommand:
      return rl::kRecordAudioReplyLength;
    default:
      return rl::kAckLength;  // write and play frames
  }
}

// Whether the reply is the one the frame asks for. The program reads as many
// bytes as that reply has; what comes after them is not part of it.
bool SessionRun::Accepts(const QByteArray& frame, const QByteArray& whole) const {
  const int n = ReplyLength(frame);
  if (whole.size() < n) return false;
  const QByteArray r = whole.left(n);
  if (frame == rl::HandshakeFrame() || frame == rl::RecordingModeFrame() ||
      (frame == rl::EndFrame() && setup_.kind == rl::kPlayModeSession))
    return r == HandshakeReply();
  switch (At(frame, 0)) {
    case rl::kIdentityQueryByte:
      return At(r, 0) == rl::kIdentityReplyByte && At(r, 15) == rl::kAck;
    case rl::kReadCommand:
      return IsBlockReplyFor(r, FrameAddress(frame));
    case rl::kRecordCountCommand:
      return At(r, 0) == 'X' && At(r, 5) == rl::kAck && BigEndianAt(r, 1) <= rl::kMaxRecordingCount;
    case rl::kRecordInfoCommand:
      return At(r, 0) == 'V' && At(r, 33) == rl::kAck;
    case rl::kRecordAudioCommand:
      return At(r, 0) == 'M' && At(r, 27) == rl::kAck && At(r, 26) == Sum8(r, 1, 25);
    default:
      return r == Ack();
  }
}

// Characters of bytes first..last up to the first 0x00 or 0xFF; with `skip`
// those bytes are left out instead.
QString TextOf(const QByteArray& r, int first, int last, bool skip) {
  QByteArray text;
  for (int i = first; i <= last; ++i) {
    if (At(r, i) == 0x00 || At(r, i) == 0xFF) {
      if (skip) continue;
      break;
    }
    text += r[i];
  }
  return QString::fromLatin1(text);
}

// The effect of an accepted reply on the model, and what comes next.
Then SessionRun::Accept(const Exchange& x) {
  const QByteArray& f = x.frame;
  const QByteArray r = x.reply.left(ReplyLength(f));
  const int16_t kind = setup_.kind;
  expect_.reset();
  if (f == rl::HandshakeFrame()) {
    expect_ = QByteArray(1, static_cast<char>(rl::kIdentityQueryByte));
    return Then::NewFrame;
  }
  if (f == rl::RecordingModeFrame() || (f == rl::EndFrame() && kind == rl::kPlayModeSession)) {
    ending_ = "mode switched";
    return Then::End;
  }
  if (f == rl::EndFrame()) {
    ending_ = x.step == rl::kStepEndAfterSuccess ? "success" : "ended after a failure";
    return Then::End;
  }
  const auto nextOrEnd = [this](bool more, QByteArray frame) {
    expect_ = more ? std::move(frame) : rl::EndFrame();
  };
  switch (At(f, 0)) {
    case rl::kIdentityQueryByte: {
      // The program keeps the reply's model word (bytes 1 to 7 up to an end
      // byte), its version (bytes 9 to 12 but the end bytes) and its band
      // (byte 8); texts of single-byte characters are compared.
      const QString word = TextOf(r, 1, 7, false);
      const QString versionWord = TextOf(r, 9, 12, true);
      const auto plain = [](const QString& t) {
        return std::all_of(t.begin(), t.end(), [](QChar c) { return c.unicode() < 0x80; });
      };
      if (plain(word) && model::Globals().CurModelWord != word)
        Fail("the identity reply's model word is kept as \"" +
             model::Globals().CurModelWord.toStdString() + "\" where the reply says \"" +
             word.toStdString() + "\"");
      if (plain(versionWord) && model::Globals().CurModelVersion != versionWord)
        Fail("the identity reply's version is kept as \"" +
             model::Globals().CurModelVersion.toStdString() + "\" where the reply says \"" +
             versionWord.toStdString() + "\"");
      replyBand_ = At(r, 8);
      // This model and version; for a write, the band of the data too.
      const bool model = word == model::Edition().productWord;
      const bool version = versionWord == QLatin1String(model::kModelVersionWord);
      const bool band = kind != rl::kWriteSession || At(r, 8) == model::Globals().CurBandCode;
      if (!model || !version || !band) {
        ending_ = "radio refused";
        return Then::End;
      }
      // A data session starts its passes again; the others go on where they were.
      lastPass_ = 0;
      lastBlock_ = -1;
      if (kind == rl::kIdentitySession) expect_ = ReadFrameOf(image::kPasswordBlock);
      if (kind == rl::kRecordingListSession) expect_ = CountQuery();
      if (kind == rl::kRecordingAudioSession)
        nextOrEnd(next_ < audioSize_, AudioQuery(recordingIndex_, next_));
      if (kind == rl::kPictureReadSession)
        nextOrEnd(next_ < rl::kPictureBytes, ReadFrameOf(image::kBootPicture + next_));
      if (kind == rl::kPictureWriteSession)
        nextOrEnd(next_ < rl::kPictureBytes,
                  WriteFrameOf(image::kBootPicture + next_, picture_.mid(next_, kBlock)));
      return Then::NewFrame;
    }
    case rl::kReadCommand: {
      const int32_t address = FrameAddress(f);
      blocks_[address] = r.mid(6, 16);
      if (address == image::kPasswordBlock && ReadsPasswordBlock(kind)) {
        // A password the program does not hold opens the dialog once; the
        // session goes on only with the password held after it.
        QString password = TextOf(r, 14, 17, false);
        while (password.endsWith(u' ')) password.chop(1);
        const bool asks = !password.isEmpty() && password != x.heldPassword;
        if ((dialogs_ - x.dialogs) != (asks ? 1 : 0))
          Fail(asks ? "a password the program does not hold was not asked for"
                    : "the password dialog opened for a password the program holds");
        if (!password.isEmpty() && password != rl::Link().EnteredPassword) {
          ending_ = "password refused";
          return Then::End;
        }
      }
      if (kind == rl::kIdentitySession) {
        // The password block first (pass 3), then the whole identity block.
        const int32_t block = x.pass == 3 ? image::kIdentityBlock : address + kBlock;
        nextOrEnd(block < image::kIdentityBlock + image::kIdentityBlockSize, ReadFrameOf(block));
      }
      if (kind == rl::kPictureReadSession) {
        next_ += kBlock;
        nextOrEnd(next_ < rl::kPictureBytes, ReadFrameOf(image::kBootPicture + next_));
      }
      return Then::NewFrame;
    }
    case rl::kRecordCountCommand:
      count_ = BigEndianAt(r, 1);
      infos_.clear();
      next_ = 0;
      nextOrEnd(count_ > 0, InfoQuery(0));
      return Then::NewFrame;
    case rl::kRecordInfoCommand:
      infos_[next_] = r;
      ++next_;
      nextOrEnd(next_ < count_, InfoQuery(next_));
      return Then::NewFrame;
    case rl::kRecordAudioCommand: {
      const int32_t n = std::min<int32_t>(kBlock, audioSize_ - next_);
      if (n > 0) audio_.replace(next_, n, r.mid(10, n));
      next_ += kBlock;
      nextOrEnd(next_ < audioSize_, AudioQuery(recordingIndex_, next_));
      return Then::NewFrame;
    }
    case rl::kPlayCommand: {
      // A stop plays the row that waits, when there is one.
      const int32_t row = rl::Playback().PendingRow;
      if (At(f, 5) == rl::kPlayStop && row >= 1 && row <= rl::kMaxRecordingCount) {
        expect_ = PlayFrameOf(row - 1, rl::kPlayStart);
        return Then::NewFrame;
      }
      ending_ = "played";
      return Then::End;
    }
    default:
      if (kind == rl::kPictureWriteSession) {
        next_ += kBlock;
        nextOrEnd(next_ < rl::kPictureBytes,
                  WriteFrameOf(image::kBootPicture + next_, picture_.mid(next_, kBlock)));
      }
      return Then::NewFrame;
  }
}

// --- Judging each exchange ---------------------------------------------------------

std::string HexOf(int32_t value) { return QByteArray::number(value, 16).toStdString(); }

QByteArray ImageBlock(int32_t address) {
  return QByteArray(reinterpret_cast<const char*>(image::CommData() + address), kBlock);
}

// What the image must hold at a block: what the last accepted reply for it
// carried, else what it held when the session started (the blocks of the
// picture read before, or nothing).
QByteArray SessionRun::ModelBlock(int32_t address) const {
  if (const auto it = blocks_.find(address); it != blocks_.end()) return it->second;
  const int32_t offset = address - image::kBootPicture;
  if (setup_.kind == rl::kPictureReadSession && offset >= 0 && offset < pictureStart_)
    return picture_.mid(offset, kBlock);
  return QByteArray(kBlock, '\0');
}

void SessionRun::CheckBlock(int32_t address, const char* when) {
  // A write builds its whole image from the data, so only the other sessions are followed.
  if (setup_.kind == rl::kWriteSession || address < 0 || address > image::kCommDataSize - kBlock)
    return;
  address -= address % kBlock;
  if (ImageBlock(address) != ModelBlock(address))
    Fail("the image block at " + HexOf(address) + " is not what the radio sent " + when + ": " +
         ImageBlock(address).toHex().toStdString());
}

// A frame sent as a new one: the one the model expects; within a read or a
// write, the blocks of a pass in ascending order, each write frame carrying
// the image's block.
void SessionRun::CheckNewFrame(const QByteArray& frame, int16_t pass, int16_t step) {
  const std::string sent = Hex(frame).toStdString();
  if (expect_) {
    if (frame != *expect_)
      Fail("sent " + sent + " where " + Hex(*expect_).toStdString() + " was due");
    const bool endOfData = frame == rl::EndFrame() && setup_.kind != rl::kPlayModeSession;
    if (endOfData && step != rl::kStepEndAfterSuccess)
      Fail("the end frame after every block was not sent as a success");
    expect_.reset();
    return;
  }
  if (frame == rl::EndFrame()) return;
  if (!IsReadFrame(frame) && !IsWriteFrame(frame)) {
    Fail("sent " + sent + " among the blocks of a read or write");
    return;
  }
  const int32_t address = FrameAddress(frame);
  if (pass == lastPass_ && address <= lastBlock_)
    Fail("the block " + HexOf(address) + " was asked after " + HexOf(lastBlock_));
  lastPass_ = pass;
  lastBlock_ = address;
  if (IsWriteFrame(frame) && frame.mid(6, kBlock) != ImageBlock(address))
    Fail("the write frame " + sent + " does not carry the image's block");
}

// Called when the next frame is sent (or the port closed): what the program
// did with the reply to the frame before must be what the model says.
void SessionRun::Judge(const QByteArray* next, int16_t nextResends, int16_t nextPass,
                       int16_t nextStep) {
  if (!last_) return;
  const Exchange x = *last_;
  last_.reset();
  lastFrame_ = x.frame;
  const std::string sent = Hex(x.frame).toStdString();
  const std::string then = next ? "sent " + Hex(*next).toStdString() : std::string("ended");
  // No reply at all is noticed after exactly the read's total time-out.
  const int64_t waited = clock_->NowMs() - x.sentAt;
  const int64_t timeout = int64_t{rl::SessionTimeouts().readMs} * (1 + ReplyLength(x.frame));
  if (x.reply.isEmpty() && waited != timeout)
    Fail("the missing reply to " + sent + " was noticed after " + std::to_string(waited) +
         " ms, not " + std::to_string(timeout));
  if (Accepts(x.frame, x.reply)) {
    if (Accept(x) == Then::End) {
      if (next) Fail("the session went on after the reply to " + sent + ": " + then);
      return;
    }
    if (!next || nextResends != 0) {
      Fail("the right reply to " + sent + " was refused: " + then);
      return;
    }
    if (IsReadFrame(x.frame)) CheckBlock(FrameAddress(x.frame), "in its reply");
    CheckNewFrame(*next, nextPass, nextStep);
    return;
  }
  // A refused reply changes no block: neither the one asked for nor one it names.
  if (IsReadFrame(x.frame)) CheckBlock(FrameAddress(x.frame), "before a reply was accepted");
  if (x.reply.size() >= 6 && At(x.reply, 0) == rl::kWriteCommand) {
    const int32_t named = BigEndianAt(x.reply, 1);
    CheckBlock(named, "in a refused reply");
    if (named % kBlock && named <= INT32_MAX - kBlock)
      CheckBlock(named + kBlock, "in a refused reply");
  }
  if (next && *next == x.frame && nextResends == x.resends + 1) return;  // sent again
  if (x.resends < 2) {
    Fail("the reply " + x.reply.toHex().toStdString() + " to " + sent +
         ", which is not the frame's, was taken: " + then);
    return;
  }
  // Sent three times: the Retry question within the transfer's steps; else the end.
  const bool retrySteps = x.step >= rl::kStepHandshake && x.step <= rl::kStepWriting;
  if (retrySteps != (retryQuestions_ > x.retryQuestions))
    Fail("after three sends of " + sent + " at step " + std::to_string(x.step) +
         (retrySteps ? " Retry was not offered" : " Retry was offered"));
  if (retrySteps && retryAnswer_ == platform::Answer::Retry) {
    if (!next || *next != rl::HandshakeFrame() || nextResends != 0)
      Fail("Retry did not start again with the handshake: " + then);
    expect_.reset();
    return;
  }
  if (next) {
    Fail("a frame sent three times in vain was followed by more: " + then);
    return;
  }
  ending_ = retrySteps                           ? "cancelled"
            : x.step == rl::kStepEndAfterSuccess ? "success"
            : x.step == rl::kStepEndAfterFailure ? "ended after a failure"
                                                 : "lost";
}

void SessionRun::OnFrame(ScriptedPort* port, const QByteArray& frame) {
  if (stopping_) return;
  ++frames_;
  const rl::LinkState& s = rl::Link();
  const int16_t pass = image::State().currentPass;
  trace_ += "> " + Hex(frame).toStdString() + (s.ResendCount ? " again\n" : "\n");
  if (s.ExpectedReplyLength != ReplyLength(frame))
    Fail("the frame " + Hex(frame).toStdString() + " waits for " +
         std::to_string(s.ExpectedReplyLength) + " bytes");
  if (last_)
    Judge(&frame, s.ResendCount, pass, s.CommStep);
  else
    CheckNewFrame(frame, pass, s.CommStep);
  Exchange x;
  x.frame = frame;
  x.step = s.CommStep;
  x.resends = s.ResendCount;
  x.pass = pass;
  x.sentAt = clock_->NowMs();
  x.dialogs = dialogs_;
  x.retryQuestions = retryQuestions_;
  x.heldPassword = s.EnteredPassword;
  // The radio acts on every frame, whatever it then answers.
  const QByteArray right = Radio().Answer(frame);
  x.reply = Shape(frame, right);
  lastRight_ = right;
  trace_ += "< " + x.reply.toHex().toStdString() + "\n";
  last_ = x;
  Deliver(port, x.reply);
}

void SessionRun::OnClose() {
  if (stopping_) return;
  trace_ += "closed\n";
  Judge(nullptr, 0, 0, 0);
}

// --- Setting up and running a session -------------------------------------------

// Bytes of a pattern that differs with the seed.
QByteArray Pattern(int size, uint32_t seed) {
  QByteArray out(size, '\0');
  for (int i = 0; i < size; ++i) out[i] = static_cast<char>(i * 7 + i / 256 + seed);
  return out;
}

void SessionRun::Start() {
  rl::LinkState& s = rl::Link();
  s = rl::LinkState();
  s.comPort = QStringLiteral("fuzz");
  s.EnteredPassword = setup_.heldPassword;
  image::ClearCommData();
  image::ImageState& img = image::State();
  img.TransferSelection[image::kSelDigitalContactList] = setup_.dmrIdList;
  img.TransferSelection[image::kSelOtherData] = setup_.otherData;
  // The cursor an earlier session left; a picture or recording session keeps it.
  img.CurrentBlockAddress = setup_.cursor;
  testsupport::SimulatedRadio& radio = Radio();
  radio.SwitchOn();
  radio.model = model::Edition().productWord.toLatin1();
  radio.version = QByteArrayLiteral("V102");
  radio.band = static_cast<uint8_t>(model::Globals().CurBandCode);
  // A read or an identity read may meet a radio of any band: the choice,
  // which those sessions use for nothing else, is its distance from the
  // data's band.
  if (setup_.kind == rl::kReadSession || setup_.kind == rl::kIdentitySession)
    radio.band = static_cast<uint8_t>((radio.band + setup_.choice) % 16);
  std::memset(static_cast<void*>(&image::Identity()), kIdentityBefore, sizeof(model::IdentityInfo));
  radio.recordings.clear();
  radio.reportedCount.reset();
  radio.SetPassword(setup_.radioPassword->bytes);
  rl::SetLogEnabled(setup_.log);
  rl::ClearCommLog();
  fileNameBefore_ = model::DataState().CurFileName;
  const uint8_t c = setup_.choice;
  expect_ = rl::HandshakeFrame();
  switch (setup_.kind) {
    case rl::kReadSession:
    case rl::kWriteSession:
      if (rl::ClaimSession(setup_.kind) && rl::PrepareDataTransfer()) rl::BeginTransfer();
      break;
    case rl::kIdentitySession:
      rl::StartIdentityRead();
      break;
    case rl::kRecordingListSession: {
      // Up to eight recordings in the radio; twelve in the program.
      for (int32_t k = 0; k < c % 9; ++k) {
        testsupport::RecordingFields f;
        f.no = static_cast<uint32_t>(k + 1);
        f.bytes = static_cast<uint32_t>(16 * k + c);
        f.seconds = static_cast<uint16_t>(k * 3);
        f.dir = static_cast<uint8_t>(k % 3);
        f.callId = {0x00, 0x12, static_cast<uint8_t>(0x30 + k), 0x56};
        radio.recordings.push_back({testsupport::RecordingInfoBytes(f), {}});
      }
      for (int32_t k = 0; k < kHeldRecordings; ++k)
        model::Working().Recordings[k] = HeldRecording(k);
      if (rl::StartRecordingListRead()) rl::SendProgramCommand();
      break;
    }
    case rl::kRecordingAudioSession: {
      recordingIndex_ = c % 4;
      audioSize_ = (c >> 2) * 3;
      audio_ = QByteArray(audioSize_, '\0');
      radio.recordings.resize(static_cast<size_t>(recordingIndex_ + 1));
      radio.recordings.back().audio = Pattern(audioSize_ + 16, setup_.seed);
      rl::RecordingSessionState& r = rl::RecordingState();
      r = rl::RecordingSessionState();
      r.CurrentRecordingRow = recordingIndex_ + 1;
      r.DialogInfo = HeldRecording(recordingIndex_);
      r.DialogInfo.Rec_Bytes = audioSize_;
      r.DialogAudio = {1, QByteArrayLiteral("the audio the dialog holds")};
      rl::StartAudioRead();
      break;
    }
    case rl::kPlayModeSession: {
      radio.playbackMode = c & 4;
      rl::ResetPlayback();
      const int32_t row = 1 + (c >> 3) % 3;
      model::Working().Recordings[row - 1].Rec_Seconds = 30;
      if (!rl::ClaimSession(rl::kPlayModeSession) || !rl::OpenRadioPort()) break;
      switch (c & 3) {
        case 0:
          rl::Playback().PlaybackState = rl::kPlaybackSwitching;
          expect_ = rl::RecordingModeFrame();
          rl::SendRecordingModeFrame();
          break;
        case 1:
          rl::Playback().PlaybackState = rl::kPlaybackSwitching;
          expect_ = rl::EndFrame();
          rl::SendPlaybackEndFrame();
          break;
        case 2:
          // The recording of index 4 still plays: it is stopped first.
          rl::Playback().PlayingIndex = 4;
          rl::Playback().PlayEnd = playClock_.addSecs(60);
          expect_ = PlayFrameOf(4, rl::kPlayStop);
          rl::PlayRecording(row);
          break;
        default:
          expect_ = PlayFrameOf(row - 1, rl::kPlayStart);
          rl::PlayRecording(row);
          break;
      }
      break;
    }
    default: {
      // A picture session with its last 1 to 24 blocks still to go; a read
      // has the ones before in the image already.
      const bool read = setup_.kind == rl::kPictureReadSession;
      pictureStart_ = rl::kPictureBytes - kBlock * (1 + c % 24);
      next_ = pictureStart_;
      picture_ = setup_.picture.value_or(QByteArray()).left(rl::kPictureBytes);
      picture_ += Pattern(rl::kPictureBytes, setup_.seed).mid(picture_.size());
      rl::PictureState& p = rl::Picture();
      p = rl::PictureState();
      p.view = setup_.window ? &pictureWindow_ : nullptr;
      p.Preview.bytesPerPixel = setup_.previewBytesPerPixel;
      p.Preview.pixels.assign(
          static_cast<size_t>(rl::kPictureWidth * rl::kPictureHeight * setup_.previewBytesPerPixel),
          0x5A);
      uint8_t* inRadio = radio.Memory() + image::kBootPicture;
      if (read) {
        std::memcpy(inRadio, picture_.constData(), rl::kPictureBytes);
        std::memcpy(image::CommData() + image::kBootPicture, picture_.constData(), pictureStart_);
        p.BootPicture.fill(0xA5);
      } else {
        std::memset(inRadio, 0, rl::kPictureBytes);
        std::memcpy(p.BootPicture.data(), picture_.constData(), rl::kPictureBytes);
        p.PictureLoaded = true;
      }
      if (read ? rl::PictureReadCommand() : rl::PictureWriteCommand())
        p.PictureOffset = pictureStart_ - kBlock;
      break;
    }
  }
}

std::string SessionRun::Run() {
  current = this;
  SessionNotifier notifier;
  const platform::ScopedNotifier scopedNotifier(&notifier);
  const testsupport::ScopedLinkClock scopedClock(clock_.get());
  rl::Hooks() = RunHooks();
  // A read's end copies no data set: the harness's data sets stay new data.
  const model::DataFileHooks dataFileHooks = model::DataFileHooksTable();
  model::DataFileHooksTable() = {&model::NoGetCurAllData, &model::NoLoadDefaultFile};
  rl::SetPortFactory([this] { return std::make_unique<ScriptedPort>(this); });
  rl::SetPlaybackClock([this] { return playClock_; });
  rl::SetPlayModeView(&playModeWindow_);
  Start();
  while (failure_.empty() && frames_ <= kFrameCap && clock_->RunNext()) {
    const int16_t received = rl::Link().ReceivedCount;
    if (received < 0 || received > rl::kReceiveBufferSize)
      Fail("the receive count left the buffer: " + std::to_string(received));
  }
  const bool ended = !rl::IsRadioPortOpen() && !rl::IsSessionRunning();
  if (failure_.empty() && frames_ <= kFrameCap) {
    if (!ended)
      Fail("the session waits for nothing and has not ended");
    else
      CheckEnd();
  }
  trace_ += frames_ > kFrameCap ? "given up\n" : "ended: " + ending_ + "\n";
  trace_ += shown_.join(u'|').toStdString() + "\n";
  Cleanup();
  model::DataFileHooksTable() = dataFileHooks;
  return failure_;
}

// After the session: the state every run starts from again.
void SessionRun::Cleanup() {
  stopping_ = true;
  rl::CloseRadioPort();
  rl::Link() = rl::LinkState();
  rl::SetPortFactory({});
  rl::Hooks() = rl::NoTransferHooks();
  rl::SetPlaybackClock({});
  rl::SetPlayModeView(nullptr);
  rl::SetLogEnabled(false);
  rl::ClearCommLog();
  rl::Picture() = rl::PictureState();
  rl::RecordingState() = rl::RecordingSessionState();
  rl::ResetPlayback();
  image::State().TransferSelection[image::kSelDigitalContactList] = 0;
  image::State().TransferSelection[image::kSelOtherData] = 1;
  testsupport::SimulatedRadio& radio = Radio();
  for (const int32_t address : radio.writtenBlocks)
    std::memset(radio.Memory() + address, 0, kBlock);
  radio.writtenBlocks.clear();
  if (setup_.kind == rl::kPictureReadSession)
    std::memset(radio.Memory() + image::kBootPicture, 0, rl::kPictureBytes);
  // The closed ports are deleted later, on an event loop the harness has not.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  current = nullptr;
}

// --- The end of a session ------------------------------------------------------------

// The identity block's fields as this check reads them: the bytes from the
// offset up to the first 0x00 (or 0xFF too, where `ffEnds`), at most `size`,
// without trailing blanks, cut to the record's field and padded with blanks.
struct IdentityField {
  const char* name;
  int offset;
  int size;
  bool ffEnds;
  size_t member;
  size_t width;
};
#define IDENTITY_FIELD(name, offset, size, ffEnds, member)             \
  IdentityField {                                                      \
    name, offset, size, ffEnds, offsetof(model::IdentityInfo, member), \
        sizeof(model::IdentityInfo::member)                            \
  }
const IdentityField kIdentityFields[] = {
    IDENTITY_FIELD("radio type", 0x10, 7, true, Radio_Type),
    IDENTITY_FIELD("area code", 0x2C, 4, true, Area_Code),
    IDENTITY_FIELD("serial number", 0x30, 16, false, Serial_No),
    IDENTITY_FIELD("production date", 0x40, 16, false, Product_Date),
    IDENTITY_FIELD("batch", 0x50, 8, false, Batch_No),
    IDENTITY_FIELD("maintenance date", 0x60, 16, false, Repair_Date),
    IDENTITY_FIELD("dealer code", 0x70, 16, false, Dealer_Code),
    IDENTITY_FIELD("stock-in date", 0x80, 16, false, Stock_Date),
    IDENTITY_FIELD("sell date", 0x90, 16, false, Sell_Date),
    IDENTITY_FIELD("handled by", 0xA0, 16, false, Seller),
    IDENTITY_FIELD("maintenance reason", 0xB0, 80, false, Repair_Reason),
};
#undef IDENTITY_FIELD

// Where the identity information differs from the identity block the image
// holds (after an identity read that succeeded) or from what it held before
// (after one that failed); empty when it does not.
std::string IdentityDifference(bool success) {
  const auto* info = reinterpret_cast<const char*>(&image::Identity());
  const uint8_t* block = image::CommData() + image::kIdentityBlock;
  for (const IdentityField& f : kIdentityFields) {
    QByteArray want(static_cast<qsizetype>(f.width), success ? ' ' : kIdentityBefore);
    if (success) {
      int n = 0;
      while (n < f.size && block[f.offset + n] != 0x00 &&
             !(f.ffEnds && block[f.offset + n] == 0xFF))
        ++n;
      while (n > 0 && block[f.offset + n - 1] == ' ') --n;
      want.replace(0, std::min<qsizetype>(n, want.size()),
                   QByteArray(reinterpret_cast<const char*>(block + f.offset),
                              std::min<qsizetype>(n, want.size())));
    }
    const QByteArray held(info + f.member, static_cast<qsizetype>(f.width));
    if (held != want)
      return std::string("the identity's ") + f.name + " is \"" + held.toStdString() + "\" where " +
             (success ? "the radio's block gives \"" : "it was \"") + want.toStdString() + "\"";
  }
  return {};
}

// The password bytes of every reply to the password block's read are kept
// out of the log, also where the reply came in pieces.
void SessionRun::CheckLog() {
  const auto bytesOf = [](const QString& line) {
    return QByteArray::fromHex(line.mid(6).remove(u' ').toLatin1());
  };
  bool afterPasswordFrame = false;
  for (int32_t i = 0; i < rl::CommLogCount(); ++i) {
    const QString& line = rl::CommLogLine(i);
    if (line.startsWith(QLatin1String("PC Tx:"))) {
      afterPasswordFrame = bytesOf(line) == ReadFrameOf(image::kPasswordBlock);
    } else if (afterPasswordFrame && line.startsWith(QLatin1String("PC Rx:"))) {
      const QStringList bytes = line.mid(6).split(u' ', Qt::SkipEmptyParts);
      for (qsizetype k = rl::kPasswordReplyFirst; k <= rl::kPasswordReplyLast && k < bytes.size();
           ++k)
        if (bytes[k] != QLatin1String("**"))
          Fail("the log holds a password byte in clear: " + line.toStdString());
    }
  }
}

void SessionRun::CheckShown(std::initializer_list<int> lastIds) {
  const QString last = shown_.isEmpty() ? QString() : shown_.last();
  for (const int id : lastIds)
    if (last.startsWith(model::LangText(id))) return;
  Fail("a session " + ending_ + " ended saying: " + shown_.join(u'|').toStdString());
}

// The end of a picture read as the window shows it: a read that succeeded is
// drawn into the preview in its colours, saves to a ".bin" file and opens
// from it as it is, and scales back to itself; a read that failed leaves the
// preview as it was.
void SessionRun::CheckPictureShown(bool success, const QByteArray& read) {
  const rl::PictureState& p = rl::Picture();
  if (!success) {
    if (p.PictureLoaded || p.Preview.bytesPerPixel != setup_.previewBytesPerPixel ||
        std::any_of(p.Preview.pixels.begin(), p.Preview.pixels.end(),
                    [](uint8_t b) { return b != 0x5A; }))
      Fail("a picture read that failed changed the preview");
    return;
  }
  if (!p.PictureLoaded) Fail("the picture read is not the picture held");
  if (p.Preview.bytesPerPixel != setup_.previewBytesPerPixel) Fail("the preview changed its form");
  if (std::string failed = shared::PreviewShowsBootPicture(); !failed.empty()) return Fail(failed);
  const QString file = shared::Path("read.bin");
  QFile::remove(file);
  if (!rl::SavePictureBin(file) || shared::ReadAll(file) != read)
    return Fail("the picture read does not save as it is: " + shown_.join(u'|').toStdString());
  rl::Picture().BootPicture.fill(0);
  if (!rl::LoadPictureBin(file) ||
      std::memcmp(p.BootPicture.data(), read.constData(), rl::kPictureBytes) != 0)
    return Fail("the picture read does not open again as it is");
  if (std::string failed = shared::DrawnAndScaledAgainAlike(); !failed.empty()) Fail(failed);
}

// What the session's end leaves, by how it ended: what it read becomes the
// program's exactly and only when it succeeded, and it says so.
void SessionRun::CheckEnd() {
  const int16_t kind = setup_.kind;
  const bool success = ending_ == "success";
  for (const auto& block : blocks_) CheckBlock(block.first, "at the end");
  for (const QString& text : shown_)
    if (!success && (text.startsWith(model::LangText(2004)) || text == model::LangText(2005)))
      Fail("a session " + ending_ + " said it succeeded");
  if (ending_ == "cancelled" || ending_ == "radio refused" || ending_ == "password refused")
    CheckShown({FailureText(kind)});
  if (ending_ == "radio refused" && !shown_.contains(model::LangText(99107)) &&
      !shown_.contains(model::LangText(99110)) && !shown_.contains(model::LangText(99111)))
    Fail("a radio refused was not named");
  if (ending_ == "lost") CheckShown({99017});
  if ((ending_ == "mode switched" || ending_ == "played") && !shown_.isEmpty())
    Fail("a playback exchange said: " + shown_.join(u'|').toStdString());
  if (success && kind != rl::kIdentitySession)
    CheckShown({kind == rl::kReadSession && setup_.conversionFails              ? 2006
                : kind == rl::kWriteSession || kind == rl::kPictureWriteSession ? 2005
                                                                                : 2004});
  switch (kind) {
    case rl::kReadSession: {
      const bool taken = success && !setup_.conversionFails;
      if (parsed_ != (success ? 1 : 0) ||
          model::DataState().CurFileName != (taken ? QStringLiteral("new.rdt") : fileNameBefore_))
        Fail("the read's data were taken over " + std::to_string(parsed_) + " times, named " +
             model::DataState().CurFileName.toStdString());
      // The read takes the radio's band from its identity reply: the code of
      // byte 8, and a band text exactly when the code names one of the 13
      // bands (0 to 12).
      if (modelTaken_ != (success ? 1 : 0))
        Fail("the radio's band was taken " + std::to_string(modelTaken_) + " times");
      else if (success && (takenBand_ != replyBand_ ||
                           takenBandText_.isEmpty() != (replyBand_ < 0 || replyBand_ > 12)))
        Fail("the read took band " + std::to_string(takenBand_) + " (\"" +
             takenBandText_.toStdString() + "\") where the radio's reply says " +
             std::to_string(replyBand_));
      break;
    }
    case rl::kIdentitySession:
      if (identityShown_ != (success ? 1 : 0)) Fail("the identity window was shown wrongly");
      if (std::string d = IdentityDifference(success); !d.empty()) Fail(d);
      break;
    case rl::kRecordingListSession: {
      const auto& list = model::Working().Recordings;
      for (int32_t k = 0; k < kHeldRecordings || (success && k < std::min(count_, kFrameCap));
           ++k) {
        const model::RecordingInfo want = !success                        ? HeldRecording(k)
                                          : k < count_ && infos_.count(k) ? InfoOf(infos_[k], k)
                                                                          : model::RecordingInfo{};
        const std::string difference = success && k >= count_
                                           ? (list[k].Valid != 0 ? "a valid mark" : "")
                                           : InfoDifference(list[k], want);
        if (!difference.empty())
          Fail("recording " + std::to_string(k) + " is not what the radio " +
               (success ? "sent" : "had before") + ": " + difference);
      }
      break;
    }
    case rl::kRecordingAudioSession: {
      const model::RecordingAudio& a = rl::RecordingState().DialogAudio;
      if (success ? a.Audio != audio_ || a.Loaded != (audioSize_ > 0 ? 1 : 0)
                  : a.Audio != QByteArrayLiteral("the audio the dialog holds") || a.Loaded != 1)
        Fail("the dialog's audio is not what the radio " +
             std::string(success ? "sent" : "had before"));
      break;
    }
    case rl::kPlayModeSession: {
      // The window hears of a mode switch that ended, well or not; a play
      // request starts the playing time.
      const bool modeFrame = lastFrame_ == rl::RecordingModeFrame() || lastFrame_ == rl::EndFrame();
      const std::vector<bool> want = ending_ == "mode switched"       ? std::vector<bool>{false}
                                     : ending_ == "lost" && modeFrame ? std::vector<bool>{true}
                                                                      : std::vector<bool>{};
      if (playModeWindow_.over != want) Fail("the recordings window heard wrongly of the mode");
      if (ending_ == "played" && rl::Playback().PlayEnd != playClock_.addSecs(30))
        Fail("the playing time did not start with the play request's acknowledge");
      break;
    }
    case rl::kPictureReadSession: {
      // The picture the session read: the blocks read before and those it brought.
      QByteArray read;
      for (int32_t offset = 0; offset < rl::kPictureBytes; offset += kBlock)
        read += ModelBlock(image::kBootPicture + offset);
      const QByteArray want = success ? read : QByteArray(rl::kPictureBytes, '\xA5');
      if (std::memcmp(rl::Picture().BootPicture.data(), want.constData(), rl::kPictureBytes) != 0)
        Fail(std::string("the boot picture is not what the radio ") +
             (success ? "sent" : "had before"));
      if (pictureWindow_.reShown != (success && setup_.window ? 1 : 0))
        Fail("the picture window was redrawn " + std::to_string(pictureWindow_.reShown) + " times");
      if (setup_.picture) CheckPictureShown(success, read);
      break;
    }
    case rl::kPictureWriteSession:
      if (success && std::memcmp(Radio().Memory() + image::kBootPicture + pictureStart_,
                                 picture_.constData() + pictureStart_,
                                 static_cast<size_t>(rl::kPictureBytes - pictureStart_)) != 0)
        Fail("the radio does not hold the picture written");
      break;
    default:
      break;
  }
  if (setup_.log) CheckLog();
  trace_ += "audio " + rl::RecordingState().DialogAudio.Audio.toHex().toStdString() + "\n";
}

}  // namespace

// --- The harnesses -------------------------------------------------------------------

std::string RunLinkReplies(const model::DataSet& newData, const uint8_t* data, size_t size) {
  if (size < kSetupBytes) return {};
  const Setup setup = ReadSetup(data);
  const model::ModelGlobals globals = model::Globals();
  const model::DataSetState state = model::DataState();
  std::string traces[2];
  for (const bool pieces : {false, true}) {
    model::Globals() = globals;
    model::DataState() = state;
    SessionRun run(setup, data + kSetupBytes, size - kSetupBytes, pieces);
    const std::string failure = run.Run();
    // The recordings the session or the set-up changed are new data's again:
    // all of them after a list read that succeeded.
    auto& recordings = model::Working().Recordings;
    auto& audios = model::Working().RecordingAudios;
    const int32_t changed = run.RecordingsChanged();
    if (changed == rl::kMaxRecordingCount) {
      recordings = newData.Recordings;
      audios = newData.RecordingAudios;
    } else {
      std::copy_n(newData.Recordings.begin(), changed, recordings.begin());
      std::copy_n(newData.RecordingAudios.begin(), changed, audios.begin());
    }
    if (!failure.empty()) return (pieces ? "replies in pieces: " : "whole replies: ") + failure;
    traces[pieces] = run.Trace();
  }
  if (traces[0] != traces[1]) {
    size_t at = 0;
    while (at < traces[0].size() && at < traces[1].size() && traces[0][at] == traces[1][at]) ++at;
    const size_t line = traces[0].rfind('\n', at == 0 ? 0 : at - 1);
    const size_t from = line == std::string::npos ? 0 : line + 1;
    return "the replies in pieces gave another session: " + traces[1].substr(from, 120) +
           " instead of " + traces[0].substr(from, 120);
  }
  return {};
}

std::string PictureReadEndInput(const uint8_t* data, size_t size) {
  // Byte 0: bit 0 the picture window is open, bit 1 the preview had four bytes
  // a pixel, bits 2-4 the blocks still to read (1 to 8), bits 5-7 the cursor
  // an earlier session left. Byte 1: how many action bytes follow (0 to 31).
  // Then the actions, then the radio's picture.
  if (size < 2) return {};
  shared::StartFromNewData();
  Setup setup;
  setup.kind = rl::kPictureReadSession;
  setup.radioPassword = &kRadioPasswords[0];
  setup.window = data[0] & 1;
  setup.previewBytesPerPixel = 3 + (data[0] >> 1 & 1);
  setup.choice = (data[0] >> 2) & 7;
  setup.cursor = kOtherBlocks[(data[0] >> 5) % std::size(kOtherBlocks)];
  setup.seed = data[0];
  const size_t actions = std::min<size_t>(data[1] % 32, size - 2);
  setup.picture = QByteArray(reinterpret_cast<const char*>(data) + 2 + actions,
                             static_cast<qsizetype>(size - 2 - actions));
  SessionRun run(setup, data + 2, actions, false);
  return run.Run();
}

std::string LinkRepliesInput(const uint8_t* data, size_t size) {
  shared::StartFromNewData();
  return RunLinkReplies(shared::NewData(), data, size);
}

std::string LinkRepliesBInput(const uint8_t* data, size_t size) {
  BrenlowScope brenlow;
  StartFromBrenlowNewData();
  return RunLinkReplies(*BrenlowNew().data, data, size);
}

}  // namespace fuzz
