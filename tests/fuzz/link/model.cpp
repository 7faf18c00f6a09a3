// What each reply must do by the protocol (the model), and each exchange
// judged by it.
#include <QByteArray>
#include <algorithm>
#include <string>

#include "fuzz/common/shown_bytes.h"
#include "fuzz/link/session.h"
#include "image/comm_data.h"
#include "link/boot_picture.h"
#include "link/link_state.h"
#include "link/playback.h"
#include "link/protocol.h"
#include "link/recordings.h"
#include "link/transfer.h"
#include "link/transfer_hooks.h"
#include "model/edition.h"
#include "model/model_globals.h"
#include "platform/notifier.h"
#include "support/simulated_link_clock.h"
#include "support/simulated_radio.h"

namespace fuzz::linkcheck {

int SessionRun::ReplyLength(const QByteArray& frame) const {
  if (frame == wire::HandshakeFrame() || frame == wire::RecordingModeFrame())
    return wire::kHandshakeReplyLength;
  if (frame == wire::EndFrame())
    return setup_.kind == rl::kPlayModeSession ? wire::kHandshakeReplyLength : wire::kAckLength;
  switch (At(frame, 0)) {
    case wire::kIdentityQueryByte:
      return wire::kIdentityReplyLength;
    case wire::kReadCommand:
      return wire::kBlockFrameLength;
    case wire::kRecordCountCommand:
      return wire::kRecordCountReplyLength;
    case wire::kRecordInfoCommand:
      return wire::kRecordInfoReplyLength;
    case wire::kRecordAudioCommand:
      return wire::kRecordAudioReplyLength;
    default:
      return wire::kAckLength;  // write and play frames
  }
}

// Whether the reply is the one the frame asks for. The program reads as many
// bytes as that reply has; what comes after them is not part of it.
bool SessionRun::Accepts(const QByteArray& frame, const QByteArray& whole) const {
  const int n = ReplyLength(frame);
  if (whole.size() < n) return false;
  const QByteArray r = whole.left(n);
  if (frame == wire::HandshakeFrame() || frame == wire::RecordingModeFrame() ||
      (frame == wire::EndFrame() && setup_.kind == rl::kPlayModeSession))
    return r == HandshakeReply();
  switch (At(frame, 0)) {
    case wire::kIdentityQueryByte:
      return At(r, 0) == wire::kIdentityReplyByte && At(r, 15) == wire::kAck;
    case wire::kReadCommand:
      return IsBlockReplyFor(r, FrameAddress(frame));
    case wire::kRecordCountCommand:
      return At(r, 0) == 'X' && At(r, 5) == wire::kAck &&
             BigEndianAt(r, 1) <= wire::kMaxRecordingCount;
    case wire::kRecordInfoCommand:
      return At(r, 0) == 'V' && At(r, 33) == wire::kAck;
    case wire::kRecordAudioCommand:
      return At(r, 0) == 'M' && At(r, 27) == wire::kAck && At(r, 26) == Sum8(r, 1, 25);
    default:
      return r == Ack();
  }
}

namespace {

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

}  // namespace

// The effect of an accepted reply on the model, and what comes next.
Then SessionRun::Accept(const Exchange& x) {
  const QByteArray& f = x.frame;
  const QByteArray r = x.reply.left(ReplyLength(f));
  const int16_t kind = setup_.kind;
  expect_.reset();
  if (f == wire::HandshakeFrame()) {
    expect_ = QByteArray(1, static_cast<char>(wire::kIdentityQueryByte));
    return Then::NewFrame;
  }
  if (f == wire::RecordingModeFrame() || (f == wire::EndFrame() && kind == rl::kPlayModeSession)) {
    ending_ = "mode switched";
    return Then::End;
  }
  if (f == wire::EndFrame()) {
    ending_ = x.step == rl::kStepEndAfterSuccess ? "success" : "ended after a failure";
    return Then::End;
  }
  const auto nextOrEnd = [this](bool more, QByteArray frame) {
    expect_ = more ? std::move(frame) : wire::EndFrame();
  };
  switch (At(f, 0)) {
    case wire::kIdentityQueryByte: {
      // The program keeps the reply's model word (bytes 1 to 7 up to an end
      // byte), its version (bytes 9 to 12 but the end bytes) and its band
      // (byte 8); texts of single-byte characters are compared.
      const QString word = TextOf(r, 1, 7, false);
      const QString versionWord = TextOf(r, 9, 12, true);
      const auto plain = [](const QString& t) {
        return std::all_of(t.begin(), t.end(), [](QChar c) { return c.unicode() < 0x80; });
      };
      if (plain(word) && model::Globals().CurModelWord != word)
        Fail("the identity reply's model word is kept as " +
             QuotedBytes(model::Globals().CurModelWord.toUtf8()) + " where the reply says " +
             QuotedBytes(word.toLatin1()));
      if (plain(versionWord) && model::Globals().CurModelVersion != versionWord)
        Fail("the identity reply's version is kept as " +
             QuotedBytes(model::Globals().CurModelVersion.toUtf8()) + " where the reply says " +
             QuotedBytes(versionWord.toLatin1()));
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
      if (kind == rl::kIdentitySession) expect_ = ReadFrameOf(radio_map::kPasswordBlock);
      if (kind == rl::kRecordingListSession) expect_ = CountQuery();
      if (kind == rl::kRecordingAudioSession)
        nextOrEnd(next_ < audioSize_, AudioQuery(recordingIndex_, next_));
      if (kind == rl::kPictureReadSession)
        nextOrEnd(next_ < radio_map::kBootPictureSize,
                  ReadFrameOf(radio_map::kBootPicture + next_));
      if (kind == rl::kPictureWriteSession)
        nextOrEnd(next_ < radio_map::kBootPictureSize,
                  WriteFrameOf(radio_map::kBootPicture + next_, picture_.mid(next_, kBlock)));
      return Then::NewFrame;
    }
    case wire::kReadCommand: {
      const int32_t address = FrameAddress(f);
      blocks_[address] = r.mid(6, 16);
      if (address == radio_map::kPasswordBlock && ReadsPasswordBlock(kind)) {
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
        const int32_t block = x.pass == 3 ? radio_map::kIdentityBlock : address + kBlock;
        nextOrEnd(block < radio_map::kIdentityBlock + radio_map::kIdentityBlockSize,
                  ReadFrameOf(block));
      }
      if (kind == rl::kPictureReadSession) {
        next_ += kBlock;
        nextOrEnd(next_ < radio_map::kBootPictureSize,
                  ReadFrameOf(radio_map::kBootPicture + next_));
      }
      return Then::NewFrame;
    }
    case wire::kRecordCountCommand:
      count_ = BigEndianAt(r, 1);
      infos_.clear();
      next_ = 0;
      nextOrEnd(count_ > 0, InfoQuery(0));
      return Then::NewFrame;
    case wire::kRecordInfoCommand:
      infos_[next_] = r;
      ++next_;
      nextOrEnd(next_ < count_, InfoQuery(next_));
      return Then::NewFrame;
    case wire::kRecordAudioCommand: {
      const int32_t n = std::min<int32_t>(kBlock, audioSize_ - next_);
      if (n > 0) audio_.replace(next_, n, r.mid(10, n));
      next_ += kBlock;
      nextOrEnd(next_ < audioSize_, AudioQuery(recordingIndex_, next_));
      return Then::NewFrame;
    }
    case wire::kPlayCommand: {
      // A stop plays the row that waits, when there is one.
      const int32_t row = rl::Playback().PendingRow;
      if (At(f, 5) == rl::kPlayStop && row >= 1 && row <= wire::kMaxRecordingCount) {
        expect_ = PlayFrameOf(row - 1, rl::kPlayStart);
        return Then::NewFrame;
      }
      ending_ = "played";
      return Then::End;
    }
    default:
      if (kind == rl::kPictureWriteSession) {
        next_ += kBlock;
        nextOrEnd(next_ < radio_map::kBootPictureSize,
                  WriteFrameOf(radio_map::kBootPicture + next_, picture_.mid(next_, kBlock)));
      }
      return Then::NewFrame;
  }
}

namespace {

std::string HexOf(int32_t value) { return QByteArray::number(value, 16).toStdString(); }

QByteArray ImageBlock(int32_t address) {
  return QByteArray(reinterpret_cast<const char*>(image::CommData() + address), kBlock);
}

}  // namespace

// What the image must hold at a block: what the last accepted reply for it
// carried, else what it held when the session started (the blocks of the
// picture read before, or nothing).
QByteArray SessionRun::ModelBlock(int32_t address) const {
  if (const auto it = blocks_.find(address); it != blocks_.end()) return it->second;
  const int32_t offset = address - radio_map::kBootPicture;
  if (setup_.kind == rl::kPictureReadSession && offset >= 0 && offset < pictureStart_)
    return picture_.mid(offset, kBlock);
  return QByteArray(kBlock, '\0');
}

void SessionRun::CheckBlock(int32_t address, const char* when) {
  // A write builds its whole image from the data, so only the other sessions are followed.
  if (setup_.kind == rl::kWriteSession || address < 0 ||
      address > radio_map::kCommDataSize - kBlock)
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
    const bool endOfData = frame == wire::EndFrame() && setup_.kind != rl::kPlayModeSession;
    if (endOfData && step != rl::kStepEndAfterSuccess)
      Fail("the end frame after every block was not sent as a success");
    expect_.reset();
    return;
  }
  if (frame == wire::EndFrame()) return;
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
  if (x.reply.size() >= 6 && At(x.reply, 0) == wire::kWriteCommand) {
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
    if (!next || *next != wire::HandshakeFrame() || nextResends != 0)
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

}  // namespace fuzz::linkcheck
