#include "link/boot_picture.h"

#include <QFile>
#include <QSaveFile>
#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

#include "image/comm_data.h"
#include "link/link_clock.h"
#include "link/link_state.h"
#include "link/protocol.h"
#include "link/recordings.h"
#include "link/session_watch.h"
#include "link/transfer.h"
#include "link/transfer_hooks.h"
#include "model/lang_text.h"
#include "platform/file_chooser.h"
#include "platform/notifier.h"
#include "platform/numbers.h"

namespace radiolink {

namespace {

constexpr int32_t kBlock = image::kBlockSize;
// Bytes per pixel a source may have (blue, green, red and what is carried along).
constexpr int32_t kMaxBytesPerPixel = 16;
// Pause between the question and "PROGRAM".
constexpr int kStartDelayMs = 100;

size_t PictureIndex(int32_t x, int32_t y) {
  return static_cast<size_t>((x * kPictureHeight + y) * 2);
}

void StorePixel(int32_t x, int32_t y, uint16_t v) {
  uint8_t* p = Picture().BootPicture.data() + PictureIndex(x, y);
  p[0] = static_cast<uint8_t>(v >> 8);
  p[1] = static_cast<uint8_t>(v & 0xFF);
}

void SizePreview(PicturePreview& preview, int32_t bytesPerPixel) {
  preview.bytesPerPixel = bytesPerPixel;
  preview.pixels.assign(static_cast<size_t>(kPictureWidth * kPictureHeight * bytesPerPixel), 0);
}

bool FitsItsBytes(const PixelRows& s) {
  if (s.width <= 0 || s.height <= 0 || s.bytesPerPixel < 3 || s.bytesPerPixel > kMaxBytesPerPixel)
    return false;
  const int64_t row = int64_t{s.width} * s.bytesPerPixel;
  if (s.stride < row) return false;
  return int64_t{s.height - 1} * s.stride + row <= static_cast<int64_t>(s.bytes.size());
}

// Truncation toward zero, as the resampler's source ranges take it.
int64_t Fix(double v) { return static_cast<int64_t>(v); }

}  // namespace

PictureState& Picture() {
  static PictureState state;
  return state;
}

// --- Pictures -------------------------------------------------------------

double PixelOverlap(int32_t i, int32_t j, double x0, double x1, double y0, double y1) {
  if (i - 0.5 >= x1 || i + 0.5 <= x0 || j - 0.5 >= y1 || j + 0.5 <= y0) return 0;
  return (std::min(i + 0.5, x1) - std::max(i - 0.5, x0)) *
         (std::min(j + 0.5, y1) - std::max(j - 0.5, y0));
}

namespace {

// The source pixels under the footprints of the output pixels along one
// axis: for each output position, the first source index and the overlap of
// each source pixel from there with its footprint [(o - 0.5) * scale,
// (o + 0.5) * scale]. The overlap of pixel (i, j) with an output pixel's
// footprint is the product of the two axes' overlaps.
struct AxisWeights {
  std::vector<int64_t> first;
  std::vector<std::vector<double>> weights;
  std::vector<double> sum;
};

AxisWeights WeightsAlong(int32_t outputs, int32_t sourceSize, double scale) {
  AxisWeights a;
  a.first.resize(static_cast<size_t>(outputs));
  a.weights.resize(static_cast<size_t>(outputs));
  a.sum.assign(static_cast<size_t>(outputs), 0.0);
  for (int32_t o = 0; o < outputs; ++o) {
    const double lo = (o - 0.5) * scale, hi = (o + 0.5) * scale;
    const int64_t from = std::max<int64_t>(Fix(lo), 0);
    const int64_t to = std::min<int64_t>(Fix(hi) + 1, int64_t{sourceSize} - 1);
    a.first[static_cast<size_t>(o)] = from;
    auto& w = a.weights[static_cast<size_t>(o)];
    for (int64_t i = from; i <= to; ++i) {
      const double v =
          i - 0.5 >= hi || i + 0.5 <= lo ? 0 : std::min(i + 0.5, hi) - std::max(i - 0.5, lo);
      w.push_back(v);
      a.sum[static_cast<size_t>(o)] += v;
    }
  }
  return a;
}

// For each source index, the output positions whose footprints it lies under
// with their weights: the transpose of WeightsAlong.
std::vector<std::vector<std::pair<int32_t, double>>> CoveredBy(const AxisWeights& a,
                                                               int32_t sourceSize) {
  std::vector<std::vector<std::pair<int32_t, double>>> by(static_cast<size_t>(sourceSize));
  for (size_t o = 0; o < a.first.size(); ++o)
    for (size_t k = 0; k < a.weights[o].size(); ++k)
      if (a.weights[o][k] > 0)
        by[static_cast<size_t>(a.first[o]) + k].emplace_back(static_cast<int32_t>(o),
                                                             a.weights[o][k]);
  return by;
}

}  // namespace

bool ScalePicture(const PixelRows& source, PicturePreview& preview) {
  if (!FitsItsBytes(source)) return false;
  const int32_t w = source.width, h = source.height, bpp = source.bytesPerPixel;
  const double sx = static_cast<double>(w) / kPictureWidth;
  const double sy = static_cast<double>(h) / kPictureHeight;
  const AxisWeights xs = WeightsAlong(kPictureWidth, w, sx);
  const AxisWeights ys = WeightsAlong(kPictureHeight, h, sy);
  const uint8_t* src = source.bytes.data();
  // The weighted sums of every output pixel, row after row. The weights are
  // products of the two axes', so one axis is summed first for each source
  // line and the line then added to the output pixels across the other axis:
  // every source pixel is read once. The axis summed first is the one whose
  // lines are the longer, so that the part added per line stays small.
  const auto px = static_cast<size_t>(bpp);
  std::vector<double> acc(static_cast<size_t>(kPictureWidth) * kPictureHeight * px, 0.0);
  const auto accAt = [&](int32_t x, int32_t y) {
    return acc.data() + (static_cast<size_t>(y) * kPictureWidth + static_cast<size_t>(x)) * px;
  };
  if (int64_t{kPictureWidth} * h <= int64_t{kPictureHeight} * w) {
    const auto rowsOf = CoveredBy(ys, h);
    std::vector<double> line(static_cast<size_t>(kPictureWidth) * px);
    for (int32_t j = 0; j < h; ++j) {
      if (rowsOf[static_cast<size_t>(j)].empty()) continue;
      const uint8_t* row = src + int64_t{j} * source.stride;
      std::fill(line.begin(), line.end(), 0.0);
      for (int32_t x = 0; x < kPictureWidth; ++x) {
        double* l = line.data() + static_cast<size_t>(x) * px;
        const auto& wx = xs.weights[static_cast<size_t>(x)];
        const uint8_t* p = row + xs.first[static_cast<size_t>(x)] * bpp;
        for (size_t k = 0; k < wx.size(); ++k, p += bpp)
          if (wx[k] > 0)
            for (int32_t c = 0; c < bpp; ++c) l[c] += p[c] * wx[k];
      }
      for (const auto& [y, wy] : rowsOf[static_cast<size_t>(j)])
        for (int32_t x = 0; x < kPictureWidth; ++x) {
          double* a = accAt(x, y);
          const double* l = line.data() + static_cast<size_t>(x) * px;
          for (int32_t c = 0; c < bpp; ++c) a[c] += l[c] * wy;
        }
    }
  } else {
    const auto columnsOf = CoveredBy(xs, w);
    std::vector<double> column(static_cast<size_t>(kPictureHeight) * px);
    for (int32_t i = 0; i < w; ++i) {
      if (columnsOf[static_cast<size_t>(i)].empty()) continue;
      std::fill(column.begin(), column.end(), 0.0);
      for (int32_t y = 0; y < kPictureHeight; ++y) {
        double* l = column.data() + static_cast<size_t>(y) * px;
        const auto& wy = ys.weights[static_cast<size_t>(y)];
        const int64_t j0 = ys.first[static_cast<size_t>(y)];
        for (size_t k = 0; k < wy.size(); ++k) {
          if (wy[k] <= 0) continue;
          const uint8_t* p =
              src + (j0 + static_cast<int64_t>(k)) * source.stride + int64_t{i} * bpp;
          for (int32_t c = 0; c < bpp; ++c) l[c] += p[c] * wy[k];
        }
      }
      for (const auto& [x, wx] : columnsOf[static_cast<size_t>(i)])
        for (int32_t y = 0; y < kPictureHeight; ++y) {
          double* a = accAt(x, y);
          const double* l = column.data() + static_cast<size_t>(y) * px;
          for (int32_t c = 0; c < bpp; ++c) a[c] += l[c] * wx;
        }
    }
  }
  SizePreview(preview, bpp);
  uint8_t c[kMaxBytesPerPixel];
  for (int32_t x = 0; x < kPictureWidth; ++x) {
    for (int32_t y = 0; y < kPictureHeight; ++y) {
      const double wsum = xs.sum[static_cast<size_t>(x)] * ys.sum[static_cast<size_t>(y)];
      if (wsum > 0) {
        const double* a = accAt(x, y);
        for (int32_t k = 0; k < bpp; ++k)
          c[k] = static_cast<uint8_t>(
              std::clamp<int64_t>(platform::RoundHalfEven(a[k] / wsum), 0, 255));
      } else {
        // The footprint lies beyond the last column or row of a small source
        // (its pixel centres spread wider than the source): that pixel's colour.
        const int64_t i = std::clamp<int64_t>(Fix(x * sx + 0.5), 0, w - 1);
        const int64_t j = std::clamp<int64_t>(Fix(y * sy + 0.5), 0, h - 1);
        std::memcpy(c, src + j * source.stride + i * bpp, static_cast<size_t>(bpp));
      }
      std::memcpy(preview.pixels.data() + (static_cast<size_t>(y) * kPictureWidth + x) * bpp, c,
                  static_cast<size_t>(bpp));
      StorePixel(x, y, static_cast<uint16_t>(c[0] / 8 + (c[1] / 4) * 32 + (c[2] / 8) * 2048));
    }
  }
  Picture().PictureLoaded = true;
  return true;
}

uint16_t PicturePixel(int32_t x, int32_t y) {
  const uint8_t* p = Picture().BootPicture.data() + PictureIndex(x, y);
  return static_cast<uint16_t>(p[0] << 8 | p[1]);
}

void RenderPicture(PicturePreview& preview) {
  const int32_t bpp = std::clamp<int32_t>(preview.bytesPerPixel, 3, kMaxBytesPerPixel);
  SizePreview(preview, bpp);
  for (int32_t x = 0; x < kPictureWidth; ++x)
    for (int32_t y = 0; y < kPictureHeight; ++y) {
      const uint16_t v = PicturePixel(x, y);
      uint8_t* p = preview.pixels.data() + (static_cast<size_t>(y) * kPictureWidth + x) * bpp;
      p[0] = static_cast<uint8_t>((v % 32) * 8);
      p[1] = static_cast<uint8_t>(((v / 32) % 64) * 4);
      p[2] = static_cast<uint8_t>((v / 2048) * 8);
    }
  Picture().PictureLoaded = true;
}

// --- ".bin" files -----------------------------------------------------------

bool LoadPictureBin(const QString& fileName) {
  QFile file(fileName);
  QByteArray bytes;
  if (file.open(QIODevice::ReadOnly)) bytes = file.read(kPictureBytes);
  if (bytes.size() < kPictureBytes) {
    platform::MsgBox(model::LangText(99113));
    return false;
  }
  std::memcpy(Picture().BootPicture.data(), bytes.constData(), kPictureBytes);
  return true;
}

bool SavePictureBin(const QString& fileName) {
  const auto fail = [] {
    platform::MsgBox(model::LangText(99113));
    return false;
  };
  if (fileName.isEmpty()) return fail();
  // A longer file keeps its bytes after the picture: they are copied after it.
  QFile old(fileName);
  const bool hasTail = old.exists() && old.size() > kPictureBytes;
  if (hasTail && (!old.open(QIODevice::ReadOnly) || !old.seek(kPictureBytes))) return fail();
  QSaveFile out(fileName);
  if (!out.open(QIODevice::WriteOnly)) return fail();
  const auto& picture = Picture().BootPicture;
  if (out.write(reinterpret_cast<const char*>(picture.data()), kPictureBytes) != kPictureBytes)
    return fail();
  while (hasTail && !old.atEnd()) {
    const QByteArray chunk = old.read(1 << 20);
    if (chunk.isEmpty() || out.write(chunk) != chunk.size()) return fail();
  }
  if (!out.commit()) return fail();
  return true;
}

// --- The window's buttons ------------------------------------------------

bool OpenPictureCommand(const PictureDecoder& decode) {
  const std::optional<QString> name = platform::CurrentFileChooser().ChooseOpen(
      {QString(), {{model::LangText(30510), QStringLiteral("*.bmp *.jpg")}}});
  if (!name || !decode) return false;
  // A file that does not decode ends the action without a word (the decoder
  // names a file whose header claims more pixels than it holds).
  std::vector<uint8_t> storage;
  PixelRows rows;
  if (!decode(*name, storage, rows) || !ScalePicture(rows, Picture().Preview)) return false;
  platform::MsgBox(QStringLiteral("Open Pictrue OK"));
  return true;
}

bool OpenBinCommand() {
  const std::optional<QString> name = platform::CurrentFileChooser().ChooseOpen(
      {QString(), {{model::LangText(30511), QStringLiteral("*.bin")}}});
  if (!name || !LoadPictureBin(*name)) return false;
  RenderPicture(Picture().Preview);
  platform::MsgBox(QStringLiteral("Open Bin OK"));
  return true;
}

bool SaveBinCommand() {
  const std::optional<QString> name = platform::CurrentFileChooser().ChooseSave(
      {QString(), {{model::LangText(30512), QStringLiteral("*.bin")}}});
  if (!name || !SavePictureBin(*name)) return false;
  platform::MsgBox(QStringLiteral("Save Bin OK"));
  return true;
}

namespace {

// The window's progress bar := 0, and the percentage later ones are compared with.
void ProgressToZero() {
  PictureState& p = Picture();
  p.LastPicturePercent = 0;
  if (p.view) p.view->SetProgressValue(0);
}

bool StartPictureSession(int16_t kind, const QString& question) {
  if (RefuseWhileSessionRuns() || !ClaimSession(kind)) return false;
  ProgressToZero();
  if (platform::MsgBox(question, platform::Buttons::OkCancel, platform::Icon::Question) !=
          platform::Answer::Ok ||
      !OpenRadioPort()) {
    ReleaseSession();
    return false;
  }
  ResetPictureOffset();
  CurrentLinkClock().CallLater(kStartDelayMs, [kind] {
    const LinkState& s = Link();
    if (s.SessionKind == kind && s.CommStep == kStepIdle && IsRadioPortOpen()) SendProgramCommand();
  });
  return true;
}

}  // namespace

bool PictureReadCommand() {
  return StartPictureSession(kPictureReadSession, model::LangText(30513));
}

bool PictureWriteCommand() {
  if (!Picture().PictureLoaded) {
    platform::MsgBox(model::LangText(30515));
    return false;
  }
  return StartPictureSession(kPictureWriteSession, model::LangText(30514));
}

// --- The sessions -----------------------------------------------------------

bool IsPictureSession(int16_t kind) {
  return kind == kPictureReadSession || kind == kPictureWriteSession;
}

void ResetPictureOffset() { Picture().PictureOffset = -kBlock; }

namespace {

// Moves to the next block and shows the progress; after the last block the
// session ends with success and false is returned.
bool NextPictureBlock() {
  PictureState& p = Picture();
  p.PictureOffset += kBlock;
  if (p.PictureOffset >= kPictureBytes) {
    FinishComm(true);
    return false;
  }
  ShowPictureProgress();
  return true;
}

}  // namespace

void SendPictureReadFrame() {
  if (!NextPictureBlock()) return;
  SendPacket(ReadFrame(image::kBootPicture + Picture().PictureOffset), kBlockFrameLength, false);
}

void SendPictureWriteFrame() {
  if (!NextPictureBlock()) return;
  const PictureState& p = Picture();
  const std::span<const uint8_t, kBlock> data(p.BootPicture.data() + p.PictureOffset, kBlock);
  SendPacket(WriteFrame(image::kBootPicture + p.PictureOffset, data), kAckLength, false);
}

void SendNextPictureFrame() {
  if (Link().SessionKind == kPictureReadSession)
    SendPictureReadFrame();
  else if (Link().SessionKind == kPictureWriteSession)
    SendPictureWriteFrame();
}

bool CheckPictureReply(std::span<const uint8_t> reply) {
  return IsBlockReply(reply, image::kBootPicture + Picture().PictureOffset);
}

void ShowPictureProgress() {
  PictureState& p = Picture();
  const auto percent = static_cast<int32_t>(std::min<int64_t>(
      platform::RoundHalfEven(p.PictureOffset / double{kPictureBytes} * 100), 100));
  if (percent == p.LastPicturePercent) return;
  p.LastPicturePercent = percent;
  if (p.view) p.view->SetProgressValue(percent);
}

void TakeReadPicture() {
  std::memcpy(Picture().BootPicture.data(), image::CommData() + image::kBootPicture, kPictureBytes);
}

void RewindPictureOffsetForRetry() {
  PictureState& p = Picture();
  const int16_t kind = Link().SessionKind;
  if (!IsPictureSession(kind) || p.PictureOffset < 0 || p.PictureOffset >= kPictureBytes) return;
  // The kept frame is the one that went unanswered.
  const std::span<const uint8_t> kept = Bytes(Link().KeptPacket);
  const int32_t address = image::kBootPicture + p.PictureOffset;
  const bool blockFrame = kind == kPictureReadSession
                              ? IsReadFrameOf(kept, address)
                              : kept.size() == static_cast<size_t>(kBlockFrameLength) &&
                                    kept[0] == kWriteCommand && BigEndian32(kept, 1) == address;
  if (blockFrame) p.PictureOffset -= kBlock;
}

void TakeOverPictureSession(int16_t kind) {
  if (kind != kPictureReadSession) return;
  TakeReadPicture();
  PictureState& p = Picture();
  if (p.view)
    p.view->ReShowBin_Pic();
  else
    RenderPicture(p.Preview);
}

void TakeOverToolSessions(int16_t kind) {
  // Each take-over passes over the kinds of the others.
  TakeOverRecordingSession(kind);
  TakeOverPictureSession(kind);
}

void InstallPictureSessionEnd() { Hooks().TakeOverToolSession = &TakeOverToolSessions; }

}  // namespace radiolink
