#include "link/transfer.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <utility>

#include "image/comm_data.h"
#include "image/transfer_map.h"
#include "link/boot_picture.h"
#include "link/comm_log.h"
#include "link/link_clock.h"
#include "link/link_state.h"
#include "link/playback.h"
#include "link/port_settings.h"
#include "link/protocol.h"
#include "link/recordings.h"
#include "link/transfer_hooks.h"
#include "model/band.h"
#include "model/data_file_hooks.h"
#include "model/data_generation.h"
#include "model/edition.h"
#include "model/lang_text.h"
#include "model/model_globals.h"
#include "model/new_data.h"
#include "platform/codec.h"
#include "platform/notifier.h"

namespace radiolink {

namespace {

// The open port and the read in progress. A read asks for a number of bytes
// and ends when they have arrived, when the read time-out passes between two
// bytes, or when the total time-out (read time-out × (1 + bytes asked)) passes.
// Its time runs on the link's clock.
struct Engine {
  std::unique_ptr<RadioPort> port;
  bool reading = false;
  int readAsked = 0;
  int64_t readStartMs = 0;
  int64_t readTotalMs = 0;
  QByteArray readBytes;
  // Counts port openings, so that a delayed step of a closed session is dropped.
  uint32_t generation = 0;
  // Receives the port's signals.
  QObject context;
};

void EndRead();

// Lives for the whole run.
Engine& E() {
  static auto* engine = new Engine;
  return *engine;
}

int16_t Kind() { return Link().SessionKind; }
bool IsDataSession(int16_t kind) {
  return kind == kReadSession || kind == kWriteSession || kind == kIdentitySession;
}

// A message, with the system's reason on a line of its own when there is one.
void Say(QString text, const QString& detail = {}) {
  if (!detail.isEmpty()) text += u'\n' + detail;
  platform::MsgBox(text);
}

void Log(const QString& text) {
  if (LogEnabled()) AddLogText(text);
}

std::span<const uint8_t> Received() {
  const LinkState& s = Link();
  return {s.ReceiveBuffer.data(), static_cast<size_t>(std::max<int16_t>(s.ReceivedCount, 0))};
}

void OnReadyRead();

void StartRead() {
  Engine& e = E();
  if (!e.port) return;
  const PortTimeouts& t = e.port->Timeouts();
  e.reading = true;
  // A read asks for the rest of the reply only: bytes after the reply's end
  // are no part of it, whether they come with its last bytes or later.
  const LinkState& s = Link();
  e.readAsked = std::clamp<int>(s.ExpectedReplyLength - std::max<int16_t>(s.ReceivedCount, 0), 1,
                                kReceiveBufferSize);
  e.readBytes.clear();
  e.readTotalMs = static_cast<int64_t>(t.readMs) * (1 + e.readAsked);
  platform::Clock& clock = CurrentLinkClock();
  e.readStartMs = clock.NowMs();
  clock.StartWait(e.readTotalMs, &EndRead);
  // Bytes that came before this read started (even from inside Write) raise no
  // new signal: read them on the next turn of the event loop.
  if (e.port->BytesAvailable() > 0) clock.CallLater(0, &OnReadyRead);
}

void OnReadyRead() {
  Engine& e = E();
  if (!e.port || !e.reading) return;
  const qint64 wanted = e.readAsked - e.readBytes.size();
  const QByteArray bytes = e.port->Read(wanted);
  if (bytes.isEmpty()) return;
  e.readBytes += bytes;
  if (e.readBytes.size() >= e.readAsked) {
    EndRead();
    return;
  }
  // Part of the reply: wait for the rest, at most the time-out between two bytes.
  platform::Clock& clock = CurrentLinkClock();
  const int64_t left = e.readTotalMs - (clock.NowMs() - e.readStartMs);
  if (left <= 0) {
    EndRead();
    return;
  }
  clock.StartWait(std::min<int64_t>(e.port->Timeouts().readMs, left), &EndRead);
}

void EndRead() {
  Engine& e = E();
  if (!e.reading) return;
  e.reading = false;
  CurrentLinkClock().StopWait();
  DispatchReply(std::exchange(e.readBytes, QByteArray()));
}

// Ends a session whose link is gone or failed outside the step machine: the
// windows and the port are closed, the message shown, and the session is over.
void AbandonSession(const QString& text) {
  const int16_t kind = Kind();
  Hooks().CloseProgressWindow();
  CloseRadioPort();
  Say(text);
  Link().CommStep = kStepIdle;
  Link().SessionKind = kNoSession;
  emit Events().RunningChanged(false);
  emit Events().SessionEnded(kind, false);
}

void EndSession(bool ok, const QString& trailingText);
void FinishEndedSession(int16_t kind, bool ok);

void NoReply() {
  LinkState& s = Link();
  if (s.ResendCount < 2) {
    ResendPacket();
    return;
  }
  switch (s.CommStep) {
    case kStepHandshake:
    case kStepIdentity:
    case kStepReading:
    case kStepWriting:
      if (platform::MsgBox(NoAnswerText(), platform::Buttons::RetryCancel,
                           platform::Icon::Warning) == platform::Answer::Retry)
        RestartComm();
      else
        CommEnd(false);
      return;
    case kStepEndAfterSuccess:
      CommEnd(true);
      return;
    case kStepEndAfterFailure:
      EndSession(false, model::LangText(99005));
      return;
    default:
      // The link is lost at a step that cannot be retried. The session ends
      // here too, so that the next one is not refused. An unanswered playback
      // mode switch (kind 6) puts the recordings window back first.
      if (Kind() == kPlayModeSession) PlayModeSwitchLost();
      AbandonSession(model::LangText(99017));
      return;
  }
}

void PasswordTest(std::span<const uint8_t> reply) {
  if (CheckProgrammingPassword(reply)) {
    NextCommStep();
    return;
  }
  Hooks().ShowPasswordDialog();
  if (CheckProgrammingPassword(reply))
    NextCommStep();
  else
    CommEnd(false);
}

void SetProgressZero() {
  if (platform::ProgressSink* window = image::State().progressWindow)
    window->SetProgress(0, QString());
}

// Makes a finished read the current data. False when a conversion failed:
// the working data is then the one from before the read.
bool TakeOverRead() {
  image::ImageState& img = image::State();
  const LinkState& s = Link();
  img.readOk = true;
  Hooks().GetModel(s.RadioBandCode, s.RadioBandText);
  if (img.readOk) Hooks().ParseCommData();
  if (LogEnabled()) SaveCommLog();
  if (!img.readOk) {
    // The converter has said what failed; the program goes on.
    Say(model::LangText(2006));
    return false;
  }
  // Values the radio held that a save would refuse are brought into range
  // before the data becomes the file image, so the data can be saved.
  const QString corrections = Hooks().FitReadData();
  model::DataState().CurFileName = QStringLiteral("new.rdt");
  model::DataState().IsUnsavedData = true;
  model::DataState().Unnamed = false;
  model::NextDataGeneration();
  model::DataFileHooksTable().GetCurAllData();
  Hooks().ShowListByData();
  // A DMR ID list whose header was corrupt was not read and is now empty.
  if (img.dmrIdHeaderCorrupt && image::IsDigitalContactListChosen())
    Say(model::LangText(2004), model::LangText(98200));
  else
    Say(model::LangText(2004));
  if (!corrections.isEmpty()) Say(corrections);
  return true;
}

void EndSession(bool ok, const QString& trailingText) {
  const int16_t kind = Kind();
  const bool sent = ok;
  Hooks().CloseProgressWindow();
  CloseRadioPort();
  if (sent) {
    switch (kind) {
      case kReadSession:
        ok = TakeOverRead();
        break;
      case kWriteSession:
        if (LogEnabled()) SaveCommLog();
        Say(model::LangText(2005));
        break;
      case kIdentitySession:
        Hooks().ParseIdentityBlock();
        Hooks().ShowIdentityWindow();
        break;
      case kRecordingListSession:
      case kRecordingAudioSession:
      case kPictureReadSession:
        Hooks().TakeOverToolSession(kind);
        Say(model::LangText(2004));
        break;
      case kPictureWriteSession:
        Hooks().TakeOverToolSession(kind);
        Say(model::LangText(2005));
        break;
      default:
        break;
    }
  } else {
    // A write whose image could not be built ends in one box naming the value
    // at fault; nothing was sent.
    const QString buildFailure =
        kind == kWriteSession ? std::exchange(image::State().buildFailure, QString()) : QString();
    switch (kind) {
      case kReadSession:
      case kRecordingListSession:
      case kRecordingAudioSession:
      case kPictureReadSession:
        Say(model::LangText(2006));
        break;
      case kWriteSession:
        if (!buildFailure.isEmpty()) {
          Say(buildFailure);
          FinishEndedSession(kind, ok);
          return;
        }
        Say(model::LangText(2007));
        break;
      case kPictureWriteSession:
        Say(model::LangText(2007));
        break;
      case kIdentitySession:
        Say(model::LangText(2008));
        break;
      default:
        break;
    }
  }
  if (!trailingText.isEmpty()) Say(trailingText);
  FinishEndedSession(kind, ok);
}

void FinishEndedSession(int16_t kind, bool ok) {
  // Only now, with every message closed, may the next session start.
  Link().CommStep = kStepIdle;
  Link().SessionKind = kNoSession;
  emit Events().RunningChanged(false);
  emit Events().SessionEnded(kind, ok);
}

}  // namespace

// --- Sessions -----------------------------------------------------------

SessionEvents& Events() {
  static auto* events = new SessionEvents;
  return *events;
}

PortTimeouts& SessionTimeouts() {
  static PortTimeouts timeouts;
  return timeouts;
}

bool ClaimSession(int16_t kind) {
  if (Link().SessionKind != kNoSession || kind < kReadSession || kind > kPictureWriteSession)
    return false;
  Link().SessionKind = kind;
  emit Events().RunningChanged(true);
  return true;
}

void ReleaseSession() {
  if (E().port) return;
  const bool claimed = Link().SessionKind != kNoSession;
  Link().SessionKind = kNoSession;
  Link().CommStep = kStepIdle;
  if (claimed) emit Events().RunningChanged(false);
}

bool IsSessionRunning() { return Link().SessionKind != kNoSession; }

bool IsRadioPortOpen() { return E().port != nullptr; }

bool OpenRadioPort() {
  LinkState& s = Link();
  if (s.SessionKind < kReadSession || s.SessionKind > kPictureWriteSession) return false;
  s.CommStep = kStepIdle;
  if (LogEnabled()) {
    ClearCommLog();
    const image::ImageState& img = image::State();
    AddLogText(QStringLiteral("数字联系人：") +
               QString::number(img.TransferSelection[image::kSelDigitalContactList]));
    AddLogText(QStringLiteral("其他数据：") +
               QString::number(img.TransferSelection[image::kSelOtherData]));
    AddLogText(QStringLiteral("打开串口"));
  }
  CloseRadioPort();
  Engine& e = E();
  std::unique_ptr<RadioPort> port = CreateRadioPort();
  QString reason;
  const bool opened = port->Open(s.comPort, &reason);
  WriteCommHandleSetting(opened ? port->Handle() : 0);
  Log(QStringLiteral("打开串口完毕"));
  bool ok = false;
  if (opened) {
    Log(QStringLiteral("设置串口"));
    if (port->Configure(kLinkBaudRate, &reason)) {
      Log(QStringLiteral("设置串口完毕"));
      port->SetTimeouts(SessionTimeouts());
      QObject::connect(port.get(), &RadioPort::ReadyRead, &e.context, &OnReadyRead);
      e.port = std::move(port);
      ++e.generation;
      ok = true;
    } else {
      Log(QStringLiteral("关闭串口"));
      port->Close();
      WriteCommHandleSetting(0);
    }
  }
  if (!ok) Say(model::LangText(2002), reason);
  return ok;
}

QString NoAnswerText() {
  return model::LangText(2003) + u'\n' + model::LangText(98243).arg(Link().comPort);
}

void CloseRadioPort() {
  Engine& e = E();
  e.reading = false;
  CurrentLinkClock().StopWait();
  Link().DataDue = false;
  if (e.port) {
    e.port->Close();
    // The port may still be inside one of its own signals: delete it later.
    e.port.release()->deleteLater();
  }
  WriteCommHandleSetting(0);
}

bool PrepareDataTransfer() {
  const int16_t kind = Kind();
  if (kind != kReadSession && kind != kWriteSession) return false;
  if (!OpenRadioPort()) {
    ReleaseSession();
    return false;
  }
  const bool logRead = kind == kReadSession;
  if (logRead) Log(QStringLiteral("初始化读取数据"));
  image::ClearCommData();
  if (logRead) {
    Log(QStringLiteral("初始化读取数据完毕"));
    Log(QStringLiteral("初始化读取优化"));
  }
  image::StartTransferMap(kind);
  if (logRead) Log(QStringLiteral("初始化读取优化完毕"));
  return true;
}

void BeginTransfer() {
  Log(QStringLiteral("准备联机"));
  if (Kind() == kReadSession || Kind() == kWriteSession) SendProgramCommand();
}

bool StartIdentityRead() {
  if (!ClaimSession(kIdentitySession)) return false;
  if (!OpenRadioPort()) {
    ReleaseSession();
    return false;
  }
  image::StartTransferMap(kIdentitySession);
  SendProgramCommand();
  return true;
}

// --- Frames -------------------------------------------------------------

void SendPacket(const QByteArray& packet, int16_t expected, bool isResend) {
  LinkState& s = Link();
  Engine& e = E();
  if (!isResend) {
    s.ExpectedReplyLength = expected;
    s.ResendCount = 0;
    s.KeptPacket = packet;
  }
  s.ReceivedCount = 0;
  if (!e.port) return;
  e.port->Purge();
  if (LogEnabled()) AddLogBytes(Bytes(s.KeptPacket), LogDirection::Sent);
  if (e.port->Write(s.KeptPacket) < 0) {
    // The device failed (unplugged, for instance): the session cannot go on.
    AbandonSession(model::LangText(2002));
    return;
  }
  s.DataDue = true;
  StartRead();
}

void ResendPacket() {
  ++Link().ResendCount;
  SendPacket(Link().KeptPacket, Link().ExpectedReplyLength, true);
}

void SendProgramCommand() {
  Link().CommStep = kStepHandshake;
  Log(QStringLiteral("发送联机指令"));
  SendPacket(HandshakeFrame(), kHandshakeReplyLength, false);
}

void SendIdentityQuery() { SendPacket(IdentityQueryFrame(), kIdentityReplyLength, false); }

namespace {

// Moves the transfer cursor to the next block of the current pass and counts
// it in the progress; false when the pass has no block left.
bool NextBlockOfPass(int16_t kind) {
  image::ImageState& img = image::State();
  img.CurrentBlockAddress = image::NextMarkedBlock(img.CurrentBlockAddress + image::kBlockSize);
  if (img.CurrentBlockAddress < 0) return false;
  if (image::IsPassCounted(kind)) image::ShowTransferProgress();
  return true;
}

}  // namespace

void ReadNextBlock() {
  image::ImageState& img = image::State();
  const int16_t kind = Kind();
  if (NextBlockOfPass(kind)) {
    SendPacket(ReadFrame(img.CurrentBlockAddress), kBlockFrameLength, false);
    return;
  }
  if (!image::NextTransferPass(kind)) {
    FinishComm(true);
    return;
  }
  if (kind == kWriteSession && img.currentPass == 1) {
    // Leaving a write's empty pass 2 has built the image; a failed build ends here.
    if (!img.buildOk) {
      FinishComm(false);
      return;
    }
    ++Link().CommStep;
  }
  NextCommStep();
}

void WriteNextBlock() {
  const int16_t kind = Kind();
  if (NextBlockOfPass(kind)) {
    const int32_t address = image::State().CurrentBlockAddress;
    const std::span<const uint8_t, 16> data(image::CommData() + address, 16);
    SendPacket(WriteFrame(address, data), kAckLength, false);
    return;
  }
  if (image::NextTransferPass(kind))
    NextCommStep();
  else
    FinishComm(true);
}

void FinishComm(bool ok) {
  Link().CommStep = ok ? kStepEndAfterSuccess : kStepEndAfterFailure;
  SendEndCommand();
}

void SendEndCommand() {
  // A short pause before the end frame, taken on the event loop.
  const uint32_t generation = E().generation;
  CurrentLinkClock().CallLater(1, [generation] {
    if (E().port && E().generation == generation) SendPacket(EndFrame(), kAckLength, false);
  });
}

void RestartComm() {
  image::StartTransferMap(Kind());
  // Boot picture: resume at the block whose reply went missing.
  if (IsPictureSession(Kind())) RewindPictureOffsetForRetry();
  SendProgramCommand();
}

// --- Replies ------------------------------------------------------------

bool CheckHandshakeReply() { return IsHandshakeReply(Received()); }

bool CheckIdentityReply(std::span<const uint8_t> reply) {
  IdentityReply identity;
  if (!ParseIdentityReply(reply, identity)) return false;
  model::ModelGlobals& g = model::Globals();
  g.CurModelWord = identity.model;
  Link().RadioBandCode = identity.band;
  Link().RadioBandText = model::GetBandText(identity.band);
  g.CurModelVersion = identity.version;
  return true;
}

bool CheckReadReply(std::span<const uint8_t> reply) {
  return IsBlockReply(reply, image::State().CurrentBlockAddress);
}

void StoreReadBlock(std::span<const uint8_t> reply) {
  if (reply.size() < 6) return;
  const int64_t address = BigEndian32(reply, 1);
  const size_t length = std::min<size_t>(reply[5], reply.size() - 6);
  uint8_t* image = image::CommData();
  for (size_t i = 0; i < length; ++i) {
    const int64_t target = address + static_cast<int64_t>(i);
    if (target >= 0 && target < image::kCommDataSize) image[target] = reply[6 + i];
  }
}

bool CheckRadioModel() {
  const model::ModelGlobals& g = model::Globals();
  bool ok = true;
  if (g.CurModelWord != model::Edition().productWord) {
    Say(model::LangText(99107));
    ok = false;
  } else if (g.CurModelVersion != QLatin1String(model::kModelVersionWord)) {
    Say(model::LangText(99110));
    ok = false;
  }
  if (Kind() == kWriteSession && Link().RadioBandCode != g.CurBandCode) {
    Say(model::LangText(99111));
    ok = false;
  }
  return ok;
}

bool CheckProgrammingPassword(std::span<const uint8_t> reply) {
  const QByteArray password = PasswordOfBlockReply(reply);
  return password.isEmpty() || password == platform::ToAnsi(Link().EnteredPassword);
}

void DispatchReply(const QByteArray& bytes) {
  LinkState& s = Link();
  s.DataDue = false;
  if (bytes.isEmpty()) {
    NoReply();
    return;
  }
  if (s.ReceivedCount + bytes.size() > kReceiveBufferSize - 1) s.ReceivedCount = 0;
  const auto n = std::min<qsizetype>(bytes.size(), kReceiveBufferSize - s.ReceivedCount);
  std::memcpy(s.ReceiveBuffer.data() + s.ReceivedCount, bytes.constData(), static_cast<size_t>(n));
  s.ReceivedCount = static_cast<int16_t>(s.ReceivedCount + n);
  if (LogEnabled()) {
    // The reply to the read of the password block carries the radio's
    // programming password: the log never holds it in clear.
    if (IsReadFrameOf(Bytes(s.KeptPacket), image::kPasswordBlock))
      AddLogBytesMasked(Received(), LogDirection::Received, kPasswordReplyFirst,
                        kPasswordReplyLast);
    else
      AddLogBytes(Received(), LogDirection::Received);
  }
  if (s.ReceivedCount < s.ExpectedReplyLength) {
    s.DataDue = true;
    StartRead();
    return;
  }

  // --- Playback exchanges (kind 6): only the answer to the frame sent counts;
  // their "END" is never taken for the end frame of another session.
  if (s.SessionKind == kPlayModeSession) {
    if (!DispatchPlaybackReply(Received())) NoReply();
    return;
  }

  if (CheckHandshakeReply()) {
    NextCommStep();
    return;
  }
  // A copy: the handlers below send the next frame, which reuses the buffer.
  std::array<uint8_t, kReceiveBufferSize> copy;
  const size_t size = static_cast<size_t>(s.ReceivedCount);
  std::copy_n(s.ReceiveBuffer.begin(), size, copy.begin());
  const std::span<const uint8_t> reply(copy.data(), size);
  s.ReceivedCount = 0;

  const int16_t kind = s.SessionKind;
  if (IsAckReply(reply)) {
    NextCommStep();
  } else if (CheckIdentityReply(reply)) {
    if (CheckRadioModel())
      NextCommStep();
    else
      CommEnd(false);
  } else if (kind == kRecordingListSession &&
             (CheckRecordCountReply(reply) || CheckRecordInfoReply(reply))) {
    // --- Recording list read (kind 4): the count, then each recording's info.
    NextCommStep();
  } else if (kind == kRecordingAudioSession && CheckAudioReply(reply)) {
    // --- Recording audio read (kind 5): one audio block.
    NextCommStep();
  } else if (kind == kPictureReadSession && CheckPictureReply(reply)) {
    // --- Boot picture read (kind 7): the block just requested.
    StoreReadBlock(reply);
    NextCommStep();
  } else if (IsDataSession(kind) && CheckReadReply(reply)) {
    // The transfer cursor is a read's, a write's or an identity read's: in the
    // other sessions it is what an earlier one left, and names no block asked for.
    StoreReadBlock(reply);
    if (BigEndian32(reply, 1) == image::kPasswordBlock)
      PasswordTest(reply);
    else
      NextCommStep();
  } else {
    NoReply();
  }
}

void NextCommStep() {
  LinkState& s = Link();
  const int16_t kind = s.SessionKind;
  // Boot picture: after the identity reply and after every block, the next block.
  if (IsPictureSession(kind) && (s.CommStep == kStepIdentity || s.CommStep == kStepReading)) {
    s.CommStep = kStepReading;
    SendNextPictureFrame();
    return;
  }
  switch (s.CommStep) {
    case kStepHandshake:
      if (kind == kReadSession || kind == kWriteSession) SetProgressZero();
      if (kind == kPlayModeSession || kind == kNoSession) return;
      s.CommStep = kStepIdentity;
      SendIdentityQuery();
      return;
    case kStepIdentity:
      // --- Recording sessions: the list read asks for the count, the audio
      // read for its first block (after a Retry: the block that failed).
      if (kind == kRecordingListSession) {
        s.CommStep = kStepRecordingList;
        SendRecordCountQuery();
        return;
      }
      if (kind == kRecordingAudioSession) {
        s.CommStep = kStepReading;
        ResumeAudioRead();
        return;
      }
      if (!IsDataSession(kind)) return;
      s.CommStep = kStepReading;
      ReadNextBlock();
      return;
    case kStepReading:
      if (kind == kRecordingAudioSession)
        SendNextAudioQuery();
      else if (IsDataSession(kind))
        ReadNextBlock();
      return;
    case kStepRecordingList:
      if (kind == kRecordingListSession) SendNextRecordInfoQuery();
      return;
    case kStepWriting:
      if (kind == kWriteSession) WriteNextBlock();
      return;
    case kStepEndAfterFailure:
      EndSession(false, model::LangText(99005));
      return;
    case kStepEndAfterSuccess:
      CommEnd(true);
      return;
    default:
      return;
  }
}

void CommEnd(bool ok) { EndSession(ok, QString()); }

}  // namespace radiolink
