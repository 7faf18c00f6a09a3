// The link check's session: the input's bytes and set-up, the radio and its
// port, the frames the model expects, and the hooks a session runs through.
#include "fuzz/link/session.h"

#include <QByteArray>
#include <algorithm>
#include <optional>
#include <string>

#include "image/identity_block.h"
#include "link/boot_picture.h"
#include "link/link_state.h"
#include "link/protocol.h"
#include "link/radio_port.h"
#include "link/transfer_hooks.h"
#include "model/edition.h"
#include "model/lang_text.h"
#include "model/model_globals.h"
#include "platform/notifier.h"
#include "support/simulated_radio.h"

namespace fuzz::linkcheck {

// Builds and takes apart the link's byte frames, turns the set-up bytes into a Setup, and passes
// port, hook and question calls on to the running SessionRun. The frame builders write addresses
// and indexes high byte first and share Sum8, while a recording's info is read low byte first. The
// byte readers do not check lengths, so a caller must know the array is long enough. The hooks
// find their run through `current`, which must point at a live run before one of them fires; a
// port carries its own run pointer.
uint8_t At(const QByteArray& bytes, qsizetype i) { return static_cast<uint8_t>(bytes[i]); }

// Both ends are included and the sum is kept modulo 256: 0xFF and 0x02 add to 0x101 and give 0x01.
uint8_t Sum8(const QByteArray& bytes, int first, int last) {
  unsigned sum = 0;
  for (int i = first; i <= last; ++i) sum += At(bytes, i);
  return static_cast<uint8_t>(sum);
}

// Each byte is widened to unsigned before its shift, so a high byte of 0x80 or more never shifts
// into a signed int's sign bit. FF FF FF F0 reads as -16.
int32_t BigEndianAt(const QByteArray& bytes, int at) {
  return static_cast<int32_t>(uint32_t{At(bytes, at)} << 24 | uint32_t{At(bytes, at + 1)} << 16 |
                              uint32_t{At(bytes, at + 2)} << 8 | uint32_t{At(bytes, at + 3)});
}

namespace {

// Goes from the last byte down, so 34 12 with a count of 2 gives 0x1234. More than four bytes
// would push the highest ones out.
uint32_t LittleEndianAt(const QByteArray& bytes, int at, int count) {
  uint32_t v = 0;
  for (int i = count - 1; i >= 0; --i) v = v << 8 | At(bytes, at + i);
  return v;
}

// Overwrites four bytes that must already exist; callers size the array first.
void PutBigEndianAt(QByteArray& bytes, int at, int32_t value) {
  for (int i = 0; i < 4; ++i)
    bytes[at + i] = static_cast<char>(static_cast<uint32_t>(value) >> (24 - 8 * i));
}

}  // namespace

QByteArray Hex(const QByteArray& bytes) { return bytes.toHex(); }

const QByteArray& Ack() {
  static const QByteArray ack(1, static_cast<char>(wire::kAck));
  return ack;
}

const QByteArray& HandshakeReply() {
  static const QByteArray reply =
      QByteArray(reinterpret_cast<const char*>(rl::kHandshakeMakerBytes.data()), 2) + Ack();
  return reply;
}

QByteArray BlockReply(int32_t address, const QByteArray& data) {
  QByteArray r(6, '\0');
  r[0] = 'W';
  PutBigEndianAt(r, 1, address);
  r[5] = 0x10;
  // Short data are filled with zeros and long data cut, so the reply is 24 bytes whatever the
  // caller passes.
  r += data.leftJustified(16, '\0', true);
  // The sum must be taken before it is appended; it leaves out the 'W' at byte 0.
  r += static_cast<char>(Sum8(r, 1, 21));
  r += Ack();
  return r;
}

// The size is tested first, which keeps the indexed reads after it in range for a short or empty
// reply.
bool IsBlockReplyFor(const QByteArray& r, int32_t address) {
  return r.size() == 24 && At(r, 0) == 'W' && BigEndianAt(r, 1) == address && At(r, 5) == 0x10 &&
         At(r, 22) == Sum8(r, 1, 21) && At(r, 23) == wire::kAck;
}

bool IsReadFrame(const QByteArray& f) { return f.size() == 6 && At(f, 0) == wire::kReadCommand; }

bool IsWriteFrame(const QByteArray& f) { return f.size() == 24 && At(f, 0) == wire::kWriteCommand; }

int32_t FrameAddress(const QByteArray& f) { return BigEndianAt(f, 1); }

// Reads d[0] to d[4] unchecked, so kSetupBytes bytes must be there.
Setup ReadSetup(const uint8_t* d) {
  Setup s;
  s.kind = static_cast<int16_t>(1 + d[0] % 8);
  s.radioPassword = &kRadioPasswords[d[1] & 3];
  // With d[1] = 0x06 the radio has entry 2 ("12" and two blanks) and the value here is 1, so the
  // program holds "12". Values 0 and 3 leave the held password empty.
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
  // Adding 1 keeps a zero byte from giving a zero seed.
  s.seed = 0x9E3779B9u * (d[4] + 1u);
  return s;
}

// The radio is never freed, so the reference stays valid until the process ends.
testsupport::SimulatedRadio& Radio() {
  static auto* radio = [] {
    auto* r = new testsupport::SimulatedRadio;
    r->recordFrames = false;
    return r;
  }();
  return *radio;
}

QByteArray ReadFrameOf(int32_t address) {
  QByteArray f(6, '\0');
  f[0] = 'R';
  PutBigEndianAt(f, 1, address);
  f[5] = 0x10;
  return f;
}

QByteArray WriteFrameOf(int32_t address, const QByteArray& data) {
  return BlockReply(address, data);
}

namespace {

QByteArray IndexFrame(char command, int32_t index, const QByteArray& tail) {
  QByteArray f(5, '\0');
  f[0] = command;
  PutBigEndianAt(f, 1, index);
  return f + tail;
}

}  // namespace

QByteArray CountQuery() { return IndexFrame('X', 0, Ack()); }

QByteArray InfoQuery(int32_t index) { return IndexFrame('V', index, Ack()); }

// Ten bytes: the five-byte head, the offset, also high byte first, and 0x10.
QByteArray AudioQuery(int32_t index, int32_t offset) {
  QByteArray offsetBytes(4, '\0');
  PutBigEndianAt(offsetBytes, 0, offset);
  return IndexFrame('M', index, offsetBytes + '\x10');
}

QByteArray PlayFrameOf(int32_t index, uint8_t mode) {
  QByteArray f = IndexFrame('Z', index, QByteArray(1, static_cast<char>(mode)));
  // Unlike a block frame's, this sum includes the command byte: index 0 with mode 1 gives 0x5A + 1
  // = 0x5B.
  f += static_cast<char>(Sum8(f, 0, 5));
  return f + Ack();
}

bool ReadsPasswordBlock(int16_t kind) {
  return kind == rl::kReadSession || kind == rl::kWriteSession || kind == rl::kIdentitySession;
}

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

// Needs at least 29 bytes in `r`. `index` counts from 0, the ID from 1.
model::RecordingInfo InfoOf(const QByteArray& r, int32_t index) {
  // A top byte of 0x80 or more would make the value negative, so it is taken as 0.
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
  // 12 34 56 78 gives 12345678. A nibble above 9 turns the number to -1, which sticks and ends as
  // 0 below; eight digits cannot overflow.
  for (int i = 25; i <= 28 && id >= 0; ++i)
    for (const int digit : {At(r, i) >> 4, At(r, i) & 0x0F})
      id = digit > 9 || id < 0 ? -1 : id * 10 + digit;
  info.Rec_CallID = info.Rec_Dir == 2 ? 0 : std::max(id, 0);
  return info;
}

namespace {

// The fields a recording's info holds, by name, for comparing and naming the
// first that differs.
struct InfoField {
  const char* name;
  int32_t (*of)(const model::RecordingInfo&);
};

// The order decides which difference is reported when several fields differ.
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

}  // namespace

std::string InfoDifference(const model::RecordingInfo& held, const model::RecordingInfo& want) {
  for (const InfoField& field : kInfoFields)
    if (field.of(held) != field.of(want))
      return std::string(field.name) + " " + std::to_string(field.of(held)) + " instead of " +
             std::to_string(field.of(want));
  return {};
}

// The number differs for each k, so an entry moved to another place shows up in InfoDifference.
model::RecordingInfo HeldRecording(int32_t k) {
  model::RecordingInfo info{};
  info.ID = k + 1;
  info.Valid = 1;
  info.Rec_No = 7000 + k;
  info.Rec_Seconds = 30;
  return info;
}

SessionRun* current = nullptr;

// The run handles the frame before this returns, and the write is always reported as complete.
qint64 ScriptedPort::Write(const QByteArray& bytes) {
  run_->OnFrame(this, bytes);
  return bytes.size();
}

void ScriptedPort::Close() {
  // Read before the base class closes, so closing a port that is not open tells the run nothing.
  const bool wasOpen = open_;
  BufferedPort::Close();
  if (wasOpen) run_->OnClose();
}

// Hooks not set here keep what NoTransferHooks gives. The lambdas look up `current` when called,
// not when the table is made.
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

// The text is recorded before anything else because CheckShown judges the last one. Only a retry
// question takes a byte of input.
platform::Answer SessionRun::Ask(const QString& text, platform::Buttons buttons) {
  shown_ << text;
  if (buttons != platform::Buttons::RetryCancel) return platform::Answer::Ok;
  ++retryQuestions_;
  // Retry while the input lasts and says so; Cancel once it is used up.
  const std::optional<uint8_t> b = input_.Next();
  // An even byte retries and an odd one cancels; cancelling on empty input keeps a session from
  // retrying without end.
  retryAnswer_ = b && *b % 2 == 0 ? platform::Answer::Retry : platform::Answer::Cancel;
  return *retryAnswer_;
}

void SessionRun::PasswordDialog() {
  ++dialogs_;
  // Used-up input counts as 0, which is Cancel and leaves EnteredPassword untouched; a byte of 7
  // gives 1, the radio's password.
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

}  // namespace fuzz::linkcheck
