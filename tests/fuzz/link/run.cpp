// A session's replies shaped as the input asks, and the session set up, run
// and cleaned up on the simulated clock.
#include <QByteArray>
#include <QCoreApplication>
#include <QPointer>
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "fuzz/link/session.h"
#include "image/comm_data.h"
#include "image/identity_block.h"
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

namespace fuzz::linkcheck {

// One input byte decides the reply: its low four bits pick the kind of change, its high four bits
// become p, which tunes it. Once the input has run out, each further frame gets the right reply,
// so a session can still reach its end. Some kinds take more input bytes for their content.
QByteArray SessionRun::Shape(const QByteArray& frame, const QByteArray& right) {
  const std::optional<uint8_t> action = input_.Next();
  if (!action) return right;
  // The remainder keeps the value below kCount, so the kCount label in the switch stands for no
  // real change.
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
      // The kind of reply is told by its length and first byte together. The form stays intact and
      // just the content is replaced, so the model must still accept most of these and follow the
      // new data.
      if (r.size() == 24 && At(r, 0) == 'W') {
        r = BlockReply(BigEndianAt(r, 1), input_.Take(16));
      } else if (r.size() == 34 && At(r, 0) == 'V') {
        r.replace(1, 32, input_.Take(32).leftJustified(32, '\0'));
      } else if (r.size() == 28 && At(r, 0) == 'M') {
        r.replace(10, 16, input_.Take(16).leftJustified(16, '\0'));
        // Accepts compares byte 26 with the sum of bytes 1 to 25, so the sum is made again after
        // the audio bytes change.
        r[26] = static_cast<char>(Sum8(r, 1, 25));
      } else if (r.size() == 6 && At(r, 0) == 'X') {
        // The four bytes are the recording count; a count above kMaxRecordingCount turns this into
        // a reply the model refuses.
        r.replace(1, 4, input_.Take(4).leftJustified(4, '\0'));
      }
      break;
    case Reply::OtherBlock: {
      const int32_t asked =
          IsReadFrame(frame) ? FrameAddress(frame) : image::State().CurrentBlockAddress;
      // p from 0 to 3 gives one to four blocks after the asked one, 4 to 7 one to four blocks
      // before it (p = 5 gives 3 - 5 = -2), and 8 to 15 an address from the table.
      const int32_t other = p < 8 ? asked + kBlock * (p < 4 ? p + 1 : 3 - p)
                                  : kOtherBlocks[p % std::size(kOtherBlocks)];
      r = BlockReply(other, r.size() == 24 ? r.mid(6, 16) : QByteArray(16, '\x5A'));
      break;
    }
    case Reply::ByteChanged:
      // The guard keeps the remainder below from dividing by zero.
      if (!r.isEmpty()) {
        const qsizetype at = p % r.size();
        // Setting the lowest bit makes the mask nonzero, so the byte really changes even when the
        // input is used up: an Ack of 0x06 then becomes 0x07.
        r[at] = static_cast<char>(At(r, at) ^ (input_.Next().value_or(0) | 1));
      }
      break;
    case Reply::Short:
      // Between 1 and 16 bytes go, at most the whole reply. An Ack is one byte long, so it becomes
      // an empty reply, which Judge treats as a missing one.
      r.chop(std::min<qsizetype>(1 + p, r.size()));
      break;
    case Reply::Longer:
      // Odd p appends one to eight Acks, even p up to 15 bytes of input. Accepts looks no further
      // than the expected length, so a right reply stays right with this tail.
      r += p % 2 ? Ack().repeated(1 + p / 2) : input_.Take(1 + p);
      break;
    case Reply::Raw:
      // At most 45 bytes; p = 0 gives an empty reply, the same as silence.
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
          // OnFrame stores the new right reply after Shape has returned, so this is still the
          // earlier one, as the radio gave it and before any change made to it.
          return lastRight_;  // the reply to the frame before
      }
    case Reply::OtherRadio:
      // Each bit of p changes one part of the identity reply, and they combine: p = 5 alters the
      // model word and the band. The 0xFF in byte 3 ends the model word early, since the word is
      // read up to the first end byte. With p = 0 the reply stays right.
      if (r.size() == 16 && At(r, 0) == 'I') {
        if (p & 1) r[1] = 'X';
        if (p & 2) r[12] = '3';
        if (p & 4) r[8] = static_cast<char>(At(r, 8) + 1);
        if (p & 8) r[3] = '\xFF';
      }
      break;
    case Reply::Password:
      if (IsBlockReplyFor(r, radio_map::kPasswordBlock)) {
        QByteArray data = r.mid(6, 16);
        // Data bytes 8 to 11 are reply bytes 14 to 17, where Accept reads the password. Missing
        // characters become spaces, which Accept trims from the end, so with no input left the
        // radio has no password and no dialog is due.
        data.replace(8, 4, input_.Take(4).leftJustified(4, ' '));
        r = BlockReply(radio_map::kPasswordBlock, data);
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
  // Nothing is scheduled for an empty reply, so the program's read has to time out; Judge checks
  // the exact time that took.
  if (reply.isEmpty()) return;
  // A piece may come due after the port is gone, so the callback holds a guarded pointer that
  // turns null on deletion. The generation is read now, so Receive is given the one under which
  // the frame was sent.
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
  // There are never more pieces than bytes. A one-byte reply gives a count of 1, which skips the
  // cut loop and its remainder by size - 1, here zero.
  const auto count = static_cast<qsizetype>(1 + Random() % std::min<qsizetype>(4, reply.size()));
  std::vector<qsizetype> cuts = {0, reply.size()};
  for (qsizetype i = 1; i < count; ++i)
    cuts.push_back(1 + static_cast<qsizetype>(Random() % static_cast<uint32_t>(reply.size() - 1)));
  // Equal cuts leave an empty piece, skipped below: 24 bytes cut at 7, 7 and 15 arrive as 7, 8 and
  // 9 bytes.
  std::sort(cuts.begin(), cuts.end());
  int64_t at = 0;
  for (size_t i = 0; i + 1 < cuts.size(); ++i) {
    const QByteArray piece = reply.mid(cuts[i], cuts[i + 1] - cuts[i]);
    if (piece.isEmpty()) continue;
    if (i == 0 && Random() % 8 == 0) {
      port->Receive(piece, generation);  // before the read has started
      continue;
    }
    // The delays add up, so no piece is scheduled earlier than the one before it.
    at += static_cast<int64_t>(Random() % static_cast<uint32_t>(2 * readMs));
    clock_->CallLater(at, arrive(piece));
  }
}

namespace {

// Bytes of a pattern that differs with the seed.
QByteArray Pattern(int size, uint32_t seed) {
  QByteArray out(size, '\0');
  // i * 7 alone repeats every 256 bytes; the i / 256 term shifts each further 256 by one, so data
  // taken from the wrong page does not match.
  for (int i = 0; i < size; ++i) out[i] = static_cast<char>(i * 7 + i / 256 + seed);
  return out;
}

}  // namespace

// Puts the program, the image and the simulated radio into the state the setup describes, then
// starts the session through the program's own entry points. What the model expects is set before
// each start call, because the first frame may go out during that call and is checked against
// expect_.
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
  // A write keeps this band, since Accept demands the data's band of the radio for a write.
  radio.band = static_cast<uint8_t>(model::Globals().CurBandCode);
  // A read or an identity read may meet a radio of any band: the choice,
  // which those sessions use for nothing else, is its distance from the
  // data's band.
  if (setup_.kind == rl::kReadSession || setup_.kind == rl::kIdentitySession)
    radio.band = static_cast<uint8_t>((radio.band + setup_.choice) % 16);
  std::memset(static_cast<void*>(&image::Identity()), kIdentityBefore, sizeof(model::IdentityInfo));
  radio.recordings.clear();
  radio.reportedCount.reset();
  // The setup must name a radio password by now, as it is dereferenced here.
  radio.SetPassword(setup_.radioPassword->bytes);
  rl::SetLogEnabled(setup_.log);
  rl::ClearCommLog();
  fileNameBefore_ = model::DataState().CurFileName;
  const uint8_t c = setup_.choice;
  // This holds for the sessions that open with a handshake; the play mode cases replace it before
  // they send.
  expect_ = wire::HandshakeFrame();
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
      // The program's list starts with old entries, more than this radio holds, so the read has to
      // deal with a list that is not empty.
      for (int32_t k = 0; k < kHeldRecordings; ++k)
        model::Working().Recordings[k] = HeldRecording(k);
      if (rl::StartRecordingListRead()) rl::SendProgramCommand();
      break;
    }
    case rl::kRecordingAudioSession: {
      // The choice gives index 0 to 3 and a size of 0 to 189 bytes that is often no whole number
      // of blocks. A choice of 45 means index 1 and 11 * 3 = 33 bytes: queries at 0, 16 and 32,
      // the last adding a single byte.
      recordingIndex_ = c % 4;
      audioSize_ = (c >> 2) * 3;
      audio_ = QByteArray(audioSize_, '\0');
      radio.recordings.resize(static_cast<size_t>(recordingIndex_ + 1));
      // The radio holds 16 bytes more than the recording's stated size, so the last reply carries
      // pattern bytes past the end, which must not count as audio.
      radio.recordings.back().audio = Pattern(audioSize_ + 16, setup_.seed);
      rl::RecordingSessionState& r = rl::RecordingState();
      r = rl::RecordingSessionState();
      // Rows count from 1, indexes from 0.
      r.CurrentRecordingRow = recordingIndex_ + 1;
      r.DialogInfo = HeldRecording(recordingIndex_);
      r.DialogInfo.Rec_Bytes = audioSize_;
      r.DialogAudio = {1, QByteArrayLiteral("the audio the dialog holds")};
      rl::StartAudioRead();
      break;
    }
    // Bits 0 and 1 of the choice pick the action, bit 2 the mode the radio is already in, and the
    // higher bits the row. A choice of 22 stops a playing recording first, with the radio in
    // playback mode, and asks for row 1 + 2 % 3 = 3.
    case rl::kPlayModeSession: {
      radio.playbackMode = c & 4;
      rl::ResetPlayback();
      const int32_t row = 1 + (c >> 3) % 3;
      model::Working().Recordings[row - 1].Rec_Seconds = 30;
      if (!rl::ClaimSession(rl::kPlayModeSession) || !rl::OpenRadioPort()) break;
      switch (c & 3) {
        case 0:
          rl::Playback().PlaybackState = rl::kPlaybackSwitching;
          expect_ = wire::RecordingModeFrame();
          rl::SendRecordingModeFrame();
          break;
        case 1:
          rl::Playback().PlaybackState = rl::kPlaybackSwitching;
          expect_ = wire::EndFrame();
          rl::SendPlaybackEndFrame();
          break;
        case 2:
          // The recording of index 4 still plays: it is stopped first.
          rl::Playback().PlayingIndex = 4;
          rl::Playback().PlayEnd = playClock_.addSecs(60);
          // The stop comes first; once it is acknowledged, Accept expects the start frame for the
          // waiting row, with index row - 1.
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
      pictureStart_ = radio_map::kBootPictureSize - kBlock * (1 + c % 24);
      next_ = pictureStart_;
      // A given picture is cut to size, and a shorter or absent one is filled up with the pattern,
      // so picture_ has its full length from here on and the copies below can rely on it.
      picture_ = setup_.picture.value_or(QByteArray()).left(radio_map::kBootPictureSize);
      picture_ += Pattern(radio_map::kBootPictureSize, setup_.seed).mid(picture_.size());
      rl::PictureState& p = rl::Picture();
      p = rl::PictureState();
      p.view = setup_.window ? &pictureWindow_ : nullptr;
      p.Preview.bytesPerPixel = setup_.previewBytesPerPixel;
      p.Preview.pixels.assign(
          static_cast<size_t>(rl::kPictureWidth * rl::kPictureHeight * setup_.previewBytesPerPixel),
          0x5A);
      uint8_t* inRadio = radio.Memory() + radio_map::kBootPicture;
      if (read) {
        std::memcpy(inRadio, picture_.constData(), radio_map::kBootPictureSize);
        // Just the part before pictureStart_ is placed in the image; ModelBlock answers with the
        // same bytes for blocks this session has not read.
        std::memcpy(image::CommData() + radio_map::kBootPicture, picture_.constData(),
                    pictureStart_);
        p.BootPicture.fill(0xA5);
      } else {
        std::memset(inRadio, 0, radio_map::kBootPictureSize);
        std::memcpy(p.BootPicture.data(), picture_.constData(), radio_map::kBootPictureSize);
        p.PictureLoaded = true;
      }
      // The offset is one block short of the start because the first block due after the identity
      // reply is the one at next_. It is set after the command has succeeded, so that the
      // command's own setup does not replace it.
      if (read ? rl::PictureReadCommand() : rl::PictureWriteCommand())
        p.PictureOffset = pictureStart_ - kBlock;
      break;
    }
  }
}

// Runs one session from start to cleanup and returns the first failure, or an empty text. The
// global current points at this run until Cleanup ends, so runs must not overlap.
std::string SessionRun::Run() {
  current = this;
  SessionNotifier notifier;
  // The notifier and clock scopes last until the function returns, so Cleanup still runs under
  // them.
  const platform::ScopedNotifier scopedNotifier(&notifier);
  const testsupport::ScopedLinkClock scopedClock(clock_.get());
  rl::Hooks() = RunHooks();
  // A read's end copies no data set: the harness's data sets stay new data.
  const model::DataFileHooks dataFileHooks = model::DataFileHooksTable();
  model::DataFileHooksTable() = {&model::NoGetCurAllData, &model::NoLoadDefaultFile};
  // The port factory must be in place before Start, which may open the port.
  rl::SetPortFactory([this] { return std::make_unique<ScriptedPort>(this); });
  rl::SetPlaybackClock([this] { return playClock_; });
  rl::SetPlayModeView(&playModeWindow_);
  Start();
  // Simulated time moves in this loop alone. It stops at a failure, past the frame cap, or when no
  // event is left; the last means that the session has ended or is stuck.
  while (failure_.empty() && frames_ <= kFrameCap && clock_->RunNext()) {
    const int16_t received = rl::Link().ReceivedCount;
    if (received < 0 || received > rl::kReceiveBufferSize)
      Fail("the receive count left the buffer: " + std::to_string(received));
  }
  // Read before Cleanup, which closes the port and would hide a session that did not end by
  // itself.
  const bool ended = !rl::IsRadioPortOpen() && !rl::IsSessionRunning();
  // A run past the frame cap is given up without a verdict on its end, as it was cut off midway.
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
  // Set first, so that OnClose returns at once if closing the port reports back, and no unfinished
  // exchange is judged.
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
  // The radio's memory outlives the run. Clearing the blocks that were written is enough to make
  // it blank again, and the list must be emptied after this loop, not before.
  for (const int32_t address : radio.writtenBlocks)
    std::memset(radio.Memory() + address, 0, kBlock);
  radio.writtenBlocks.clear();
  // Start copied the picture straight into the radio's memory, not by write frames, so the loop
  // above does not cover it.
  if (setup_.kind == rl::kPictureReadSession)
    std::memset(radio.Memory() + radio_map::kBootPicture, 0, radio_map::kBootPictureSize);
  // The closed ports are deleted later, on an event loop the harness has not.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // Cleared last, after the deferred deletions have run.
  current = nullptr;
}

}  // namespace fuzz::linkcheck
