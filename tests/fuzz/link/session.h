#pragma once

// The link check's session against a simulated radio whose replies an input
// shapes: the input's set-up, the radio and its port, the frames the model
// expects, and the session run (SessionRun), whose steps are in run.cpp
// (shaping the replies, setting up and running), model.cpp (what each reply
// must do, judging each exchange) and session_end.cpp (the end of a session).

#include <QByteArray>
#include <QDateTime>
#include <QTimeZone>
#include <algorithm>
#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "fuzz/common/shared.h"
#include "fuzz/env/environment.h"
#include "fuzz/image/image_addresses.h"
#include "fuzz/link/protocol_table.h"
#include "image/comm_data.h"
#include "link/boot_picture.h"
#include "link/link_state.h"
#include "link/playback.h"
#include "link/radio_port.h"
#include "link/recordings.h"
#include "link/transfer_hooks.h"
#include "model/edition.h"
#include "model/lang_text.h"
#include "model/model_globals.h"
#include "platform/notifier.h"
#include "support/simulated_link_clock.h"
#include "support/simulated_radio.h"

namespace fuzz::linkcheck {

namespace rl = radiolink;

// A session that has not ended after this many frames is given up (a read of
// every record of a full radio takes many thousands).
constexpr int kFrameCap = 600;

constexpr int32_t kBlock = radio_map::kBlockSize;

uint8_t At(const QByteArray& bytes, qsizetype i);

uint8_t Sum8(const QByteArray& bytes, int first, int last);

int32_t BigEndianAt(const QByteArray& bytes, int at);

QByteArray Hex(const QByteArray& bytes);

const QByteArray& Ack();

const QByteArray& HandshakeReply();

// A block reply as the protocol has it: 'W', the address, 0x10, the data, the
// sum of bytes 1 to 21 and 0x06.
QByteArray BlockReply(int32_t address, const QByteArray& data);

bool IsBlockReplyFor(const QByteArray& r, int32_t address);

// The frames by their first byte.
bool IsReadFrame(const QByteArray& f);

bool IsWriteFrame(const QByteArray& f);

int32_t FrameAddress(const QByteArray& f);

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
                                radio_map::kPasswordBlock,
                                radio_map::kIdentityBlock,
                                radio_map::kIdentityBlock + 0xF0,
                                radio_map::kBootPicture,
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

Setup ReadSetup(const uint8_t* d);

// The radio every run talks to, made once (its memory is 128 MiB of pages
// allocated as written); each run puts it back as switched on.
testsupport::SimulatedRadio& Radio();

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

QByteArray ReadFrameOf(int32_t address);

// A write frame has the form of a block reply.
QByteArray WriteFrameOf(int32_t address, const QByteArray& data);

QByteArray CountQuery();

QByteArray InfoQuery(int32_t index);

QByteArray AudioQuery(int32_t index, int32_t offset);

QByteArray PlayFrameOf(int32_t index, uint8_t mode);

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
bool ReadsPasswordBlock(int16_t kind);

// The message a failed session of the kind ends with.
int FailureText(int16_t kind);

// A recording's info as its reply carries it (bytes 1 to 28).
model::RecordingInfo InfoOf(const QByteArray& r, int32_t index);

// Empty when the program's info is the one wanted; else its first field that differs.
std::string InfoDifference(const model::RecordingInfo& held, const model::RecordingInfo& want);

// A recording the program held before the session: a list read that fails
// leaves it, one that succeeds replaces it.
model::RecordingInfo HeldRecording(int32_t k);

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
      return ending_ == "success" ? wire::kMaxRecordingCount : kHeldRecordings;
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

extern SessionRun* current;

// The hooks of the transfer, and the questions: the current run answers.
struct SessionNotifier : platform::Notifier {
  platform::Answer Ask(const QString& text, platform::Buttons buttons, platform::Icon,
                       const QString&) override {
    return current->Ask(text, buttons);
  }
};

rl::TransferHooks RunHooks();

}  // namespace fuzz::linkcheck
