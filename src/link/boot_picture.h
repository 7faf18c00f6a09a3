#pragma once

// The radio's boot picture: 160 x 128 pixels of 16-bit RGB565, stored column
// after column (pixel (x, y) at byte (x * 128 + y) * 2, high byte first), at
// 0x42C0000 in the radio and as a raw ".bin" file of the same 40960 bytes.
// A BMP or JPEG picture is scaled to that size by area-weighted resampling; the
// picture sessions (kinds 7 and 8) move it between the program and the radio
// in 2560 blocks of 16 bytes through the session machine.
//
// Everything here stays on Qt Core: the picture window decodes picture files
// into pixel rows and draws the preview from the pixels kept here.

#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "image/memory_map.h"

namespace radiolink {

inline constexpr int32_t kPictureWidth = 160;
inline constexpr int32_t kPictureHeight = 128;
inline constexpr int32_t kPictureBytes = image::kBootPictureSize;  // 40960
static_assert(kPictureBytes == kPictureWidth * kPictureHeight * 2);

// Pixels of a decoded picture: `height` rows of `width` pixels, rows `stride`
// bytes apart; each pixel `bytesPerPixel` bytes, the first three blue, green
// and red, any further byte carried along like them.
struct PixelRows {
  int32_t width = 0;
  int32_t height = 0;
  int32_t bytesPerPixel = 0;
  int32_t stride = 0;
  std::span<const uint8_t> bytes;
};

// The preview: 160 x 128 pixels, row after row, `bytesPerPixel` bytes each
// (blue, green, red first).
struct PicturePreview {
  int32_t bytesPerPixel = 3;
  std::vector<uint8_t> pixels;
};

// What the picture window does for the sessions while it exists.
class PictureView {
 public:
  virtual ~PictureView() = default;
  // The progress bar's value := percent.
  virtual void SetProgressValue(int percent) = 0;
  // RenderPicture into the preview, then the preview is repainted.
  virtual void ReShowBin_Pic() = 0;
};

struct PictureState {
  // The picture in the radio's format.
  std::array<uint8_t, kPictureBytes> BootPicture{};
  // BootPicture holds a picture (scaled, opened from a ".bin" file or read).
  bool PictureLoaded = false;
  // Offset in BootPicture of the block last transferred; -16 before the first.
  int32_t PictureOffset = -16;
  // The percentage last shown.
  int32_t LastPicturePercent = 0;
  // The preview's pixels; they outlive the window.
  PicturePreview Preview;
  // The picture window while it exists.
  PictureView* view = nullptr;
};

// The state for the whole run.
PictureState& Picture();

// --- Pictures -------------------------------------------------------------

// Area of the overlap of the unit square around pixel (i, j) with the
// rectangle [x0, x1] x [y0, y1].
double PixelOverlap(int32_t i, int32_t j, double x0, double x1, double y0, double y1);

// Resamples the source to 160 x 128: each output pixel averages the source
// pixels under its footprint, weighted by their overlap. Writes the preview
// (with the source's bytes per pixel) and BootPicture; PictureLoaded := True.
// An output pixel whose footprint lies beyond a source narrower than 54 or
// shorter than 43 pixels takes the nearest edge pixel. False, with nothing
// changed, for a source that is empty, has fewer than three bytes per pixel
// or whose rows do not fit its bytes.
bool ScalePicture(const PixelRows& source, PicturePreview& preview);

// Draws BootPicture into the preview (blue, green, red from the RGB565 bits,
// 0 in any further byte); PictureLoaded := True.
void RenderPicture(PicturePreview& preview);

// The RGB565 value of pixel (x, y) of BootPicture.
uint16_t PicturePixel(int32_t x, int32_t y);

// --- ".bin" files -----------------------------------------------------------

// A file of at least 40960 bytes: its first 40960 bytes become BootPicture.
// A shorter file or one that cannot be read: language text 99113, BootPicture
// as it was, false.
bool LoadPictureBin(const QString& fileName);
// Writes BootPicture over the first 40960 bytes of the file, keeping any
// longer file's bytes after them, through a temporary file renamed over the
// target. A failure: language text 99113, the old file as it was, false.
bool SavePictureBin(const QString& fileName);

// --- The window's buttons ------------------------------------------------

// Decodes a picture file into pixel rows (kept in `storage`); false when the
// file is no picture the decoder knows.
using PictureDecoder =
    std::function<bool(const QString& fileName, std::vector<uint8_t>& storage, PixelRows& out)>;

// Each returns true when the preview changed and must be repainted.
// Open picture: the open dialog (BMP and JPEG), the picture scaled, "Open Pictrue OK".
bool OpenPictureCommand(const PictureDecoder& decode);
// Open bin: the open dialog, LoadPictureBin, RenderPicture, "Open Bin OK".
bool OpenBinCommand();
// Save bin: the save dialog, SavePictureBin, "Save Bin OK".
bool SaveBinCommand();
// Read / write: the question, the port, then the session from "PROGRAM" after
// 100 ms. A write with no picture shows language text 30515 and opens no port.
// False when the session did not start.
bool PictureReadCommand();
bool PictureWriteCommand();

// --- The sessions -----------------------------------------------------------

bool IsPictureSession(int16_t kind);
// PictureOffset := -16.
void ResetPictureOffset();
// The next block frame of a picture read / write, or FinishComm(True) after
// the last block.
void SendPictureReadFrame();
void SendPictureWriteFrame();
// The one of the two the running session sends.
void SendNextPictureFrame();
// The reply to the read of the picture block at PictureOffset.
bool CheckPictureReply(std::span<const uint8_t> reply);
// The percentage of PictureOffset (ties to even, at most 100), shown through
// the window only when it changed.
void ShowPictureProgress();
// BootPicture := the 40960 bytes of the memory image at 0x42C0000.
void TakeReadPicture();
// A retry starts again with "PROGRAM": when the frame that went unanswered was
// a picture block, PictureOffset steps back so that the session resumes at
// that block.
void RewindPictureOffsetForRetry();
// The end of a successful picture session: a read becomes BootPicture and is
// drawn into the preview.
void TakeOverPictureSession(int16_t kind);
// The end of a successful radio-tool session: the recordings' and the
// picture's take-overs, each passing over the kinds of the other.
void TakeOverToolSessions(int16_t kind);
// Makes the end of every radio-tool session reach TakeOverToolSessions.
void InstallPictureSessionEnd();

}  // namespace radiolink
