#pragma once

// The boot picture's checks: the radio's 16-bit form of a pixel worked out
// here, the rules of a picture file's header and pixel data (BMP), a picture
// decoded and scaled compared pixel by pixel, and the preview against the
// boot picture.

#include <QByteArray>
#include <string>
#include <vector>

#include "link/boot_picture.h"
#include "link/ui/picture_decode.h"

namespace fuzz::picturecheck {

namespace rl = radiolink;

// The boot picture: 160 x 128 pixels of two bytes each.
constexpr int kWidth = 160;

constexpr int kHeight = 128;

constexpr int kPictureBytes = kWidth * kHeight * 2;

// Pixel (x, y) of the boot picture: 16 bits, high byte first, the picture
// stored column after column.
uint16_t BootPixel(int x, int y);

std::string At(int x, int y);

// Pictures the size of a screen at most, so that every input decodes fast.
constexpr int kAllocationMegabytes = 8;

// The window takes a picture whose pixels fit that limit at four bytes each:
// 2097152 pixels.
constexpr int64_t kWindowPixels = int64_t{kAllocationMegabytes} * 1024 * 1024 / 4;

// The most pixels a byte of a file can hold in the forms the window opens
// but the BMP's run-length ones: a JPEG codes a block of 8 x 8 pixels in one
// bit at best (512 a byte); any other form at most what deflate reaches at
// one bit a pixel (1032 bytes out of one in, 8256 pixels). A file that
// claims more than its form's bound claims more than it holds; one within
// it does not.
bool IsJpeg(const QByteArray& file);

bool IsPng(const QByteArray& file);

int64_t PixelsPerByteBound(const QByteArray& file);

// What a file claims, by the toolkit's reader of its form (not the
// program's), and (when `decode`) whether that reader decodes it whole.
struct Claimed {
  int64_t pixels = 0;
  bool decodes = false;
};

Claimed ClaimedPicture(const QByteArray& file, bool decode);

void LimitDecodedPictures();

bool IsWholePreview(const rl::PicturePreview& preview);

bool SameBootPicture(const uint8_t* bytes);

bool BootPictureIsAll(uint8_t value);

// The decoded rows hold the picture's colours as blue, green and red, on a
// grid of up to 17 x 17 pixels, corners included. A pixel the file does not
// hold (two reads over different fills disagree) is black.
std::string DecodedAsThePicture(const QByteArray& bytes, const rl::PixelRows& rows);

// What a BMP file's own layout says of it.
struct BmpRule {
  enum Verdict {
    kNotJudged,  // no BMP, or a header the image reader refuses itself
    kWhole,      // uncompressed rows that hold every pixel, within the window
    kDraws,      // a run-length picture whose stream draws it: opens as `bgr`
    kClaimsMore,
    kTooLarge,
  } verdict = kNotJudged;
  int32_t width = 0, height = 0;  // the picture's, kept with kWhole and kDraws
  std::vector<uint8_t> bgr;  // blue, green, red, row after row from the top
};

// A BMP file by its layout: a 14-byte file header (the pixels' offset at
// byte 10), then the info header (its size first): 12 bytes with 16-bit width
// and height and the bits per pixel at byte 24 of the file, or more with
// 32-bit width and height (a negative height: top down), the planes at 26,
// the bits at 28, the compression at 30 and the colour table's entries at 46.
// A bit count no BMP has (1, 4, 8, 16, 24 or 32) claims what the file cannot
// hold. Uncompressed rows (compression 0, 3 or 6) are padded to whole 32-bit
// words and the last row needs its pixels only: rows that end before the last
// pixel claim more. The window takes no picture of more than kWindowPixels,
// uncompressed or run-length (compression 1 at 8 bits, 2 at 4). The image
// reader takes run-length pictures of one plane with an info header of 40,
// 64, 108 or 124 bytes, whose colour table (4 bytes an entry, as many as the
// header names or all the bit count has, at most 256) lies before the
// pixels' offset; the stream from there must draw the picture (DrawRuns),
// each index in the table's colour (black beyond the table).
BmpRule JudgeBmp(const QByteArray& file);

// The decoded rows are the run-length picture as its stream draws it.
std::string DecodedAsDrawn(const BmpRule& drawn, const rl::PixelRows& rows);

// A picture decoded from fewer bytes than its form's bound allows was not
// held by its file (the BMP's run-length forms are judged by their stream).
bool HeldByItsBytes(const rl::PixelRows& rows, const QByteArray& file);

// The preview's pixels on a grid of 9 x 9, corners included, against the
// mean of the source pixels under each one's footprint, every source pixel
// weighted by the area of the unit square around its centre that the
// footprint [(x - 0.5) * w / 160, (x + 0.5) * w / 160] x (the same
// for y) covers; a footprint that covers none takes the pixel at
// (x * w / 160 + 0.5, y * h / 128 + 0.5), cut to the picture. The preview
// holds the mean rounded to the nearest step: it lies within half a step of
// the mean, give or take what the order of the sums changes.
std::string ScaledAsTheAreaMean(const rl::PixelRows& rows);

}  // namespace fuzz::picturecheck

namespace fuzz::shared {

// The boot picture's preview, just scaled, drawn and scaled again gives the
// same boot picture; empty when it does.
std::string DrawnAndScaledAgainAlike();
// Each pixel of the boot picture is its preview's pixel in 16 bits (a picture
// just scaled); empty when it is.
std::string BootPictureIsPreview();
// The preview, and the window's picture of it, show every pixel of the boot
// picture in its colours (a picture just drawn); empty when they do.
std::string PreviewShowsBootPicture();

}  // namespace fuzz::shared
