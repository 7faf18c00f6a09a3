// The end of a session judged: the log, the messages and the picture shown,
// and what the session read becoming the program's exactly when it ended well.
#include <QByteArray>
#include <QFile>
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

#include "fuzz/common/shared.h"
#include "fuzz/common/shown_bytes.h"
#include "fuzz/env/environment.h"
#include "fuzz/link/session.h"
#include "fuzz/picture/picture_checks.h"
#include "image/comm_data.h"
#include "image/identity_block.h"
#include "link/boot_picture.h"
#include "link/comm_log.h"
#include "link/link_state.h"
#include "link/playback.h"
#include "link/protocol.h"
#include "link/recordings.h"
#include "link/transfer_hooks.h"
#include "model/data_set.h"
#include "model/edition.h"
#include "model/lang_text.h"
#include "model/model_globals.h"
#include "model/new_data.h"
#include "support/simulated_radio.h"

namespace fuzz::linkcheck {

namespace {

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
  const uint8_t* block = image::CommData() + radio_map::kIdentityBlock;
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
      return std::string("the identity's ") + f.name + " is " + QuotedBytes(held) + " where " +
             (success ? "the radio's block gives " : "it was ") + QuotedBytes(want);
  }
  return {};
}

}  // namespace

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
      afterPasswordFrame = bytesOf(line) == ReadFrameOf(radio_map::kPasswordBlock);
    } else if (afterPasswordFrame && line.startsWith(QLatin1String("PC Rx:"))) {
      const QStringList bytes = line.mid(6).split(u' ', Qt::SkipEmptyParts);
      for (qsizetype k = wire::kPasswordReplyFirst;
           k <= wire::kPasswordReplyLast && k < bytes.size(); ++k)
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
      std::memcmp(p.BootPicture.data(), read.constData(), radio_map::kBootPictureSize) != 0)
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
      const bool modeFrame =
          lastFrame_ == wire::RecordingModeFrame() || lastFrame_ == wire::EndFrame();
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
      for (int32_t offset = 0; offset < radio_map::kBootPictureSize; offset += kBlock)
        read += ModelBlock(radio_map::kBootPicture + offset);
      const QByteArray want = success ? read : QByteArray(radio_map::kBootPictureSize, '\xA5');
      if (std::memcmp(rl::Picture().BootPicture.data(), want.constData(),
                      radio_map::kBootPictureSize) != 0)
        Fail(std::string("the boot picture is not what the radio ") +
             (success ? "sent" : "had before"));
      if (pictureWindow_.reShown != (success && setup_.window ? 1 : 0))
        Fail("the picture window was redrawn " + std::to_string(pictureWindow_.reShown) + " times");
      if (setup_.picture) CheckPictureShown(success, read);
      break;
    }
    case rl::kPictureWriteSession:
      if (success &&
          std::memcmp(Radio().Memory() + radio_map::kBootPicture + pictureStart_,
                      picture_.constData() + pictureStart_,
                      static_cast<size_t>(radio_map::kBootPictureSize - pictureStart_)) != 0)
        Fail("the radio does not hold the picture written");
      break;
    default:
      break;
  }
  if (setup_.log) CheckLog();
  trace_ += "audio " + rl::RecordingState().DialogAudio.Audio.toHex().toStdString() + "\n";
}

}  // namespace fuzz::linkcheck
