// The first inputs of the link's and the boot picture's corpora: sessions of
// every kind against a radio that answers right, and some that it answers
// wrongly; picture files of the forms the window opens, and at the limits of
// the picture checks.
#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QString>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <utility>
#include <vector>

#include "link/boot_picture.h"
#include "model/list_kind.h"
#include "support/bmp_file.h"
#include "support/simulated_radio.h"

namespace fuzz {

namespace {

using testsupport::InfoHeaderBmp;
using testsupport::PutLittle;
using testsupport::RecordingFields;
using testsupport::RecordingInfoBytes;

bool Write(const QDir& folder, const QString& name, const QByteArray& bytes) {
  QFile file(folder.filePath(name));
  return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

QByteArray Bytes(std::initializer_list<uint8_t> bytes) {
  QByteArray out;
  for (const uint8_t b : bytes) out += static_cast<char>(b);
  return out;
}

// A session input: the kind (1 to 8), the set-up bits, the kind's choice, the
// cursor left by an earlier session, the cutting; then the actions.
QByteArray Session(int kind, uint8_t bits, uint8_t choice, std::initializer_list<uint8_t> actions,
                   uint8_t cursor = 0, uint8_t cutting = 0) {
  return Bytes({static_cast<uint8_t>(kind - 1), bits, choice, cursor, cutting}) + Bytes(actions);
}

// The actions (see Reply in fuzz_targets_link.cpp): the right reply, none,
// the right form with data of the input, a block reply for another block,
// a byte changed, cut short, lengthened.
constexpr uint8_t kRight = 0x00, kSilence = 0x01, kOwnData = 0x02, kOtherBlock = 0x03,
                  kChanged = 0x04, kShort = 0x05, kLonger = 0x06, kPassword = 0x0A;
// Answers to the Retry question and the password dialog, where they are asked.
constexpr uint8_t kRetry = 0x00, kCancel = 0x01, kTypesTheRadios = 0x01, kTypesAnother = 0x02;

// Recording k of a list, each byte of its info differing from the two on
// either side, so that a field read one or two bytes off or with its bytes
// swapped reads another value; its call ID holds the digit (k + p) % 10
// in place p, so that recordings 0 to 9 hold every digit in every place.
RecordingFields DistinctRecording(int k) {
  RecordingFields f;
  f.no = 0x40302010u + 0x01010101u * static_cast<uint32_t>(k);
  f.bytes5to8 = 0xD0C0B0A0u + 0x01010101u * static_cast<uint32_t>(k);
  f.bytes = 0x04030201u * static_cast<uint32_t>(k + 1) + 0x00500000u;
  f.seconds = static_cast<uint16_t>(0x8163 + 37 * k);
  f.year = static_cast<uint16_t>(2015 + k);
  f.month = static_cast<uint8_t>(k < 6 ? 1 + k : 2 + k);  // never 7, the year's high byte
  f.day = static_cast<uint8_t>(12 + k);
  f.hour = static_cast<uint8_t>(23 - k);
  f.minute = static_cast<uint8_t>(31 + 3 * k);
  f.dir = static_cast<uint8_t>(k % 2);
  f.callType = static_cast<uint8_t>(2 + k % 3);
  f.word36 = static_cast<uint16_t>(0xA55A + 0x0101 * k);
  for (int p = 0; p < 8; p += 2)
    f.callId[static_cast<size_t>(p / 2)] =
        static_cast<uint8_t>((k + p) % 10 << 4 | (k + p + 1) % 10);
  f.bytes29to32 = 0xF1E2D3C4u + 0x01010101u * static_cast<uint32_t>(k);
  return f;
}

// A list read of these recordings, each info reply carrying the input's bytes.
QByteArray RecordingListOf(const std::vector<RecordingFields>& recordings) {
  // The handshake, the identity and the count answered right.
  QByteArray s = Session(4, 0, static_cast<uint8_t>(recordings.size()), {kRight, kRight, kRight});
  for (const RecordingFields& f : recordings)
    s += static_cast<char>(kOwnData) + RecordingInfoBytes(f);
  return s;
}

void WriteRecordingListSeeds(const QDir& replies) {
  std::vector<RecordingFields> first, second;
  for (int k = 0; k < 8; ++k) first.push_back(DistinctRecording(k));
  for (int k = 8; k < 10; ++k) second.push_back(DistinctRecording(k));
  // A nibble of 10 last, one of 15 first: no call ID.
  second.push_back(DistinctRecording(3));
  second.back().callId = {0x98, 0x76, 0x54, 0x3A};
  second.push_back(DistinctRecording(4));
  second.back().callId = {0xF1, 0x23, 0x45, 0x67};
  // No call ID for a recording of direction 2, whatever its bytes.
  second.push_back(DistinctRecording(5));
  second.back().dir = 2;
  // A number or size whose top byte reaches 0x80 is 0; one of 0x7F is kept.
  second.push_back(DistinctRecording(6));
  second.back().no = 0x80123456u;
  second.back().bytes = 0x7F654321u;
  second.push_back(DistinctRecording(7));
  second.back().no = 0x7FEDCBA9u;
  second.back().bytes = 0x80ABCDEFu;
  Write(replies, QStringLiteral("recording_list_call_ids_01234567_to_78901234"),
        RecordingListOf(first));
  Write(replies, QStringLiteral("recording_list_call_ids_89012345_90123456_nibbles_over_9"),
        RecordingListOf(second));
}

void WriteReplySeeds(const QDir& replies) {
  // Identity reads: all right; the radio's password typed in the dialog or
  // not; a reply lost three times and Retry; a reply for another block; the
  // log on with a password.
  Write(replies, QStringLiteral("identity_read"), Session(3, 0, 0, {}));
  Write(replies, QStringLiteral("password_typed"),
        Session(3, 0x01, 0, {kRight, kRight, kRight, kTypesTheRadios}));
  Write(replies, QStringLiteral("password_wrong"),
        Session(3, 0x01, 0, {kRight, kRight, kRight, kTypesAnother}));
  Write(replies, QStringLiteral("password_held_logged"), Session(3, 0x85, 0, {}));
  Write(replies, QStringLiteral("lost_then_retry"),
        Session(3, 0, 0, {kRight, kRight, kSilence, kSilence, kSilence, kRetry}));
  Write(replies, QStringLiteral("lost_then_cancel"),
        Session(3, 0, 0, {kRight, kSilence, kSilence, kSilence, kCancel}));
  Write(replies, QStringLiteral("other_block"), Session(3, 0, 0, {kRight, kRight, kOtherBlock}));
  Write(replies, QStringLiteral("changed_short_longer"),
        Session(3, 0, 0, {kRight, kRight, kChanged | 0x50, 0x20, kShort, kLonger | 0x30}, 0, 7));
  Write(replies, QStringLiteral("own_data_in_pieces"),
        Session(3, 0, 0, {kRight, kRight, kRight, kOwnData, 1,  2,  3,  4,  5,  6,
                          7,      8,      9,      10,       11, 12, 13, 14, 15, 16},
                0, 33));
  Write(replies, QStringLiteral("password_of_the_input"),
        Session(3, 0x08, 0, {kRight, kRight, kPassword, '4', '3', '2', '1', kTypesTheRadios}));
  // Reads and writes: the DMR ID list only, a conversion that fails, the other data.
  Write(replies, QStringLiteral("read_dmr_id_list"), Session(1, 0x10, 0, {}));
  Write(replies, QStringLiteral("read_conversion_fails"), Session(1, 0x50, 0, {}));
  Write(replies, QStringLiteral("read_other_data"), Session(1, 0x20, 0, {}));
  Write(replies, QStringLiteral("write"), Session(2, 0x20, 0, {}));
  // Recordings: a list of three, the audio of 30 bytes.
  Write(replies, QStringLiteral("recording_list"), Session(4, 0, 3, {}));
  Write(replies, QStringLiteral("recording_audio"), Session(5, 0, 40, {}));
  WriteRecordingListSeeds(replies);
  // Playback: the mode on and off, a play while another plays, a play.
  for (uint8_t c = 0; c < 4; ++c)
    Write(replies, QStringLiteral("playback_%1").arg(c),
          Session(6, 0, static_cast<uint8_t>(4 | c), {}));
  // Pictures: the last three blocks read, with the cursor on the password
  // block; the last three written.
  Write(replies, QStringLiteral("picture_read"), Session(7, 0, 2, {}, 1));
  Write(replies, QStringLiteral("picture_write"), Session(8, 0, 2, {}));
}

// An input of the picture read's end: the window open or not, the preview's
// bytes per pixel, blocks left; the actions; the radio's picture.
QByteArray PictureReadEnd(uint8_t bits, std::initializer_list<uint8_t> actions,
                          const QByteArray& picture) {
  return Bytes({bits, static_cast<uint8_t>(actions.size())}) + Bytes(actions) + picture;
}

void WritePictureReadEndSeeds(const QDir& folder) {
  QByteArray pattern(radiolink::kPictureBytes, '\0');
  for (int i = 0; i < pattern.size(); ++i) pattern[i] = static_cast<char>(i * 7 + i / 256);
  Write(folder, QStringLiteral("window_open"), PictureReadEnd(0x01 | 2 << 2, {}, pattern));
  Write(folder, QStringLiteral("window_closed_four_bytes"), PictureReadEnd(0x02, {}, pattern));
  Write(folder, QStringLiteral("lost_then_retry"),
        PictureReadEnd(0x01 | 1 << 2, {kRight, kRight, kSilence, kSilence, kSilence, kRetry},
                       pattern));
  Write(folder, QStringLiteral("failed"),
        PictureReadEnd(0x01, {kRight, kRight, kSilence, kSilence, kSilence, kCancel}, pattern));
  Write(folder, QStringLiteral("short_picture"), PictureReadEnd(0x01, {}, pattern.left(1000)));
}

void WritePictureSeeds(const QDir& pictures) {
  QByteArray bin(radiolink::kPictureBytes, '\0');
  for (int i = 0; i < bin.size(); ++i) bin[i] = static_cast<char>(i * 7 + i / 256);
  Write(pictures, QStringLiteral("picture.bin"), bin);
  Write(pictures, QStringLiteral("longer.bin"), bin + "tail");
  Write(pictures, QStringLiteral("short.bin"), bin.left(100));
  // A small picture, and one of the boot picture's own size.
  for (const QSize size :
       {QSize(24, 16), QSize(radiolink::kPictureWidth, radiolink::kPictureHeight)}) {
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, qRgb(x * 10, y * 15, 128));
    for (const char* format : {"BMP", "JPG"}) {
      QBuffer buffer;
      buffer.open(QIODevice::WriteOnly);
      if (image.save(&buffer, format))
        Write(
            pictures,
            QStringLiteral("picture%1.").arg(size.width()) + QString::fromLatin1(format).toLower(),
            buffer.data());
    }
  }
}

// `count` grey levels for a colour table: index k is 37k in each of red,
// green and blue (kept to its low byte).
std::vector<QRgb> GreyLevels(int count) {
  std::vector<QRgb> colours;
  for (int k = 0; k < count; ++k) colours.push_back(qRgb(k * 37, k * 37, k * 37));
  return colours;
}

QByteArray Rle8(int32_t width, int32_t height, std::initializer_list<uint8_t> stream,
                int colours = 4) {
  return InfoHeaderBmp(width, height, 8, 1, GreyLevels(colours), Bytes(stream));
}

QByteArray Rle4(int32_t width, int32_t height, std::initializer_list<uint8_t> stream) {
  return InfoHeaderBmp(width, height, 4, 2, GreyLevels(16), Bytes(stream));
}

// A run-length stream of a picture of 160 x 128 pixels, mostly background,
// in fewer bytes than a row has pixels: on every sixteenth row a run, pixels
// one by one, a delta to the right and a run to the row's end; an end of line
// and a delta up over the rows between; the end of the picture after the last
// drawn row. In 4 bits each byte holds two pixels.
QByteArray MostlyBackgroundStream(bool fourBits) {
  const auto pixel = [fourBits](int v) { return static_cast<char>(fourBits ? v << 4 | v : v); };
  QByteArray s;
  for (int y = 0; y < 128; y += 16) {
    const int v = 1 + y / 16;
    s += Bytes({20});
    s += pixel(v);
    s += fourBits ? Bytes({0, 3, 0x12, 0x30}) : Bytes({0, 3, 1, 2, 3, 0});
    s += Bytes({0, 2, 100, 0, 37});
    s += pixel(v + 1);
    if (y + 16 < 128) s += Bytes({0, 0, 0, 2, 0, 15});
  }
  return s + Bytes({0, 1});
}

}  // namespace

std::vector<std::pair<QString, QByteArray>> PictureLimitSeeds() {
  const QByteArray tail(19, '\x7f');
  QByteArray cutTable = Rle8(8, 2, {8, 1, 0, 1});
  PutLittle(cutTable, 10, 54 + 4 * 4 - 1, 4);  // the stream starts in the colour table
  std::vector<std::pair<QString, QByteArray>> seeds = {
      // Headers whose rows' bytes pass 2^63; two of bit counts no BMP has.
      {"bmp_1206_bits_738197520_by_738201600",
       InfoHeaderBmp(738197520, 738201600, 1206, 0, {}, tail)},
      {"bmp_200_bits_844154930_by_minus_936216376",
       InfoHeaderBmp(844154930, -936216376, 200, 0, {}, tail)},
      {"bmp_32_bits_rows_past_2_to_63", InfoHeaderBmp(INT32_MAX, INT32_MIN, 32, 0, {}, tail)},
      {"bmp_33_bits", InfoHeaderBmp(2, 2, 33, 0, {}, QByteArray(32, '\x11'))},
      // Run-length pictures drawn with every escape.
      {"rle8_160_by_128_mostly_background",
       InfoHeaderBmp(160, 128, 8, 1, GreyLevels(8), MostlyBackgroundStream(false))},
      {"rle4_160_by_128_mostly_background",
       InfoHeaderBmp(160, 128, 4, 2, GreyLevels(16), MostlyBackgroundStream(true))},
      // The window's limit in the harnesses: 2097152 pixels.
      {"rle8_2048_by_1024_at_the_window_limit", Rle8(2048, 1024, {0, 1})},
      {"rle8_2048_by_1025_over_the_window_limit", Rle8(2048, 1025, {0, 1})},
      {"rle4_2049_by_minus_1024_over_the_window_limit", Rle4(2049, -1024, {0, 1})},
      // The stream's limits, each beside its neighbour just within.
      {"rle8_run_to_the_row_end", Rle8(8, 2, {8, 1, 0, 0, 3, 2, 0, 1})},
      {"rle8_run_one_past_the_row_end", Rle8(8, 2, {9, 1, 0, 0, 3, 2, 0, 1})},
      {"rle4_run_to_the_row_end", Rle4(7, 1, {7, 0x35, 0, 1})},
      {"rle4_run_one_past_the_row_end", Rle4(7, 1, {8, 0x35, 0, 1})},
      {"rle8_pixels_one_by_one_to_the_row_end", Rle8(3, 2, {0, 3, 1, 2, 3, 0, 0, 1})},
      {"rle8_pixels_one_by_one_past_the_row_end", Rle8(3, 2, {1, 1, 0, 3, 1, 2, 3, 0, 0, 1})},
      {"rle4_pixels_one_by_one_padded", Rle4(5, 1, {0, 5, 0x12, 0x34, 0x50, 0, 0, 1})},
      {"rle4_pixels_one_by_one_cut", Rle4(5, 1, {0, 5, 0x12, 0x34})},
      {"rle8_delta_to_the_last_row_and_column", Rle8(4, 3, {0, 2, 3, 2, 1, 3, 0, 1})},
      {"rle8_delta_past_the_last_row", Rle8(4, 3, {0, 2, 3, 3, 0, 1})},
      {"rle8_delta_to_the_row_end", Rle8(4, 3, {2, 1, 0, 2, 2, 0, 0, 1})},
      {"rle8_delta_past_the_row_end", Rle8(4, 3, {2, 1, 0, 2, 3, 0, 0, 1})},
      {"rle8_end_of_line_after_the_last_row", Rle8(2, 2, {2, 1, 0, 0, 2, 2, 0, 0, 0, 1})},
      {"rle8_run_after_the_last_row", Rle8(2, 2, {2, 1, 0, 0, 2, 2, 0, 0, 1, 1, 0, 1})},
      {"rle8_without_end_of_picture", Rle8(4, 2, {4, 1, 0, 0, 4, 2})},
      {"rle8_top_down", Rle8(4, -3, {4, 1, 0, 0, 0, 2, 1, 1, 3, 2, 0, 1})},
      {"rle8_256_colours", Rle8(4, 1, {2, 255, 0, 1}, 256)},
      {"rle8_257_colours", Rle8(4, 1, {2, 255, 0, 1}, 257)},
      {"rle8_index_beyond_the_colour_table", Rle8(4, 1, {2, 9, 2, 3, 0, 1})},
      {"rle8_stream_starts_in_the_colour_table", cutTable},
  };
  return seeds;
}

std::vector<std::pair<QString, QByteArray>> JpegDensitySeeds() {
  // One colour over the whole picture, every block coded in the fewest bits
  // the Huffman tables give: grey (one block a bit pair) and colour (six
  // blocks for 16 x 16 pixels), written with tables made for the picture.
  std::vector<std::pair<QString, QByteArray>> seeds;
  const struct {
    int width;
    int height;
    QImage::Format format;
  } pictures[] = {{1024, 512, QImage::Format_Grayscale8},
                  {2048, 1024, QImage::Format_Grayscale8},
                  {1024, 768, QImage::Format_RGB32},
                  {512, 256, QImage::Format_RGB32}};
  for (const auto& p : pictures) {
    QImage image(p.width, p.height, p.format);
    image.fill(QColor(96, 128, 160));
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(50);
    writer.setOptimizedWrite(true);
    if (!writer.write(image)) continue;
    const QByteArray bytes = buffer.data();
    const qint64 perByte = int64_t{p.width} * p.height / bytes.size();
    seeds.emplace_back(
        QStringLiteral("jpeg_%1_by_%2_%3_pixels_a_byte").arg(p.width).arg(p.height).arg(perByte),
        bytes);
  }
  return seeds;
}

// --- Boundary seeds --------------------------------------------------------------

// A recording's info fields as the list check reads them, each at its first
// value, its last and one past it: a count of 31 bits (a top byte of 0x80
// reads as 0), the time's words and bytes at their ends, the direction (2:
// no call), the call ID's eight digits (a digit above 9: no call ID).
struct InfoBound {
  const char* name;
  void (*lay)(RecordingFields& f, int level);
};
template <typename T>
T Pick(int level, T first, T last, T past) {
  return level == 0 ? first : level == 1 ? last : past;
}
const InfoBound kInfoBounds[] = {
    {"number", [](RecordingFields& f, int l) { f.no = Pick(l, 0u, 0x7FFFFFFFu, 0x80000000u); }},
    {"audio size",
     [](RecordingFields& f, int l) { f.bytes = Pick(l, 0u, 0x7FFFFFFFu, 0x80000000u); }},
    {"seconds",
     [](RecordingFields& f, int l) { f.seconds = Pick<uint16_t>(l, 0, 0xFFFF, 0xFFFF); }},
    {"year", [](RecordingFields& f, int l) { f.year = Pick<uint16_t>(l, 0, 0xFFFF, 0xFFFF); }},
    {"time bytes",
     [](RecordingFields& f, int l) {
       const auto b = Pick<uint8_t>(l, 0, 0xFF, 0xFF);
       f.month = f.day = f.hour = f.minute = f.callType = b;
     }},
    {"direction", [](RecordingFields& f, int l) { f.dir = Pick<uint8_t>(l, 0, 1, 2); }},
    {"word at byte 23",
     [](RecordingFields& f, int l) { f.word36 = Pick<uint16_t>(l, 0, 0xFFFF, 0xFFFF); }},
    {"call ID",
     [](RecordingFields& f, int l) {
       f.callId = l == 0   ? std::array<uint8_t, 4>{0x00, 0x00, 0x00, 0x00}
                  : l == 1 ? std::array<uint8_t, 4>{0x99, 0x99, 0x99, 0x99}
                           : std::array<uint8_t, 4>{0x99, 0x99, 0x99, 0x9A};
     }},
};

// Identity reads whose block replies carry the input's bytes: every text of
// the block as long as its field (no end byte), and each ended by 0xFF or 0
// after a blank, so that the radio type and area code end at 0xFF and the
// texts take it as a character.
QByteArray IdentityBlockRead(uint8_t filler, bool ended) {
  QByteArray block(256, static_cast<char>(filler));
  block.replace(0x28, 4, QByteArray(4, '\0'));  // no password
  if (ended) {
    const int ends[] = {0x10 + 3, 0x2C + 2, 0x30 + 15, 0x40 + 1,  0x50 + 7, 0x60 + 8,
                        0x70 + 0, 0x80 + 5, 0x90 + 9,  0xA0 + 14, 0xB0 + 40};
    for (size_t k = 0; k < std::size(ends); ++k) {
      block[ends[k] - 1] = ' ';
      block[ends[k]] = static_cast<char>(k % 2 ? 0x00 : 0xFF);
    }
  }
  // The handshake, the identity and the password block answered right; then
  // the block's sixteen reads, each carrying sixteen bytes of the block.
  QByteArray s = Session(3, 0, 0, {kRight, kRight, kRight});
  for (int b = 0; b < 16; ++b) s += static_cast<char>(kOwnData) + block.mid(16 * b, 16);
  return s;
}

void WriteLinkReplyBoundarySeeds(const QDir& replies) {
  // Recordings of every field at its first value, its last and one past it.
  std::vector<RecordingFields> levels(3);
  for (int level = 0; level < 3; ++level)
    for (const InfoBound& b : kInfoBounds) b.lay(levels[static_cast<size_t>(level)], level);
  Write(replies, QStringLiteral("bounds_recording_info_fields"), RecordingListOf(levels));
  // A count of recordings at the program's limit and one past it.
  for (const uint32_t count :
       {uint32_t(model::kRecordingCount), uint32_t(model::kRecordingCount + 1)})
    Write(replies, QStringLiteral("bounds_recording_count_%1").arg(count),
          Session(4, 0, 0,
                  {kRight, kRight, kOwnData, static_cast<uint8_t>(count >> 24),
                   static_cast<uint8_t>(count >> 16), static_cast<uint8_t>(count >> 8),
                   static_cast<uint8_t>(count)}));
  // A read from a radio of the last band the program knows and one past it.
  for (const uint8_t band : {uint8_t{12}, uint8_t{13}})
    Write(replies, QStringLiteral("bounds_read_band_%1").arg(band), Session(1, 0x20, band, {}));
  // The identity block's texts at their fields' widths, and ended.
  Write(replies, QStringLiteral("bounds_identity_texts_at_width"), IdentityBlockRead('A', false));
  Write(replies, QStringLiteral("bounds_identity_texts_ended"), IdentityBlockRead('b', true));
}

// The end of a picture read with the fewest and the most blocks left to
// read, over a picture of the radio's 16-bit colours at their ends: black,
// white, each colour alone at full, and one step below each.
void WritePictureReadEndBoundarySeeds(const QDir& folder) {
  const uint16_t colours[] = {0x0000, 0xFFFF, 0xF800, 0x07E0, 0x001F,
                              0xF7FF, 0xFFDF, 0xFFFE, 0x0001, 0x0800};
  QByteArray picture(radiolink::kPictureBytes, '\0');
  for (int i = 0; i < picture.size() / 2; ++i) {
    const uint16_t v = colours[static_cast<size_t>(i) % std::size(colours)];
    picture[2 * i] = static_cast<char>(v >> 8);
    picture[2 * i + 1] = static_cast<char>(v);
  }
  Write(folder, QStringLiteral("bounds_blocks_left_1_colour_ends"),
        PictureReadEnd(0x01 | 0 << 2, {}, picture));
  Write(folder, QStringLiteral("bounds_blocks_left_8_colour_ends"),
        PictureReadEnd(0x03 | 7 << 2, {}, picture));
}

// Picture files at the limits of the window's judgement: a ".bin" file one
// byte short of the boot picture and one byte longer; a JPEG and a PNG whose
// headers claim exactly their form's bound of pixels a byte (2048 bytes of
// JPEG for 1024 x 1024 pixels at 512 a byte, 128 bytes of PNG for 1032 x 1024
// at 8256 a byte) and the same a byte shorter.
QByteArray PaddedJpeg(int size) {
  // A grey JPEG of 8 x 8 pixels whose frame header claims 1024 x 1024: the
  // decoder fills what the data do not hold. A comment pads the file.
  QImage image(8, 8, QImage::Format_Grayscale8);
  image.fill(128);
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "JPG");
  QByteArray jpeg = buffer.data();
  for (qsizetype at = 2; at + 9 < jpeg.size();) {
    if (static_cast<uint8_t>(jpeg[at]) != 0xFF) break;
    const auto marker = static_cast<uint8_t>(jpeg[at + 1]);
    const int length = static_cast<uint8_t>(jpeg[at + 2]) << 8 | static_cast<uint8_t>(jpeg[at + 3]);
    if (marker == 0xC0 || marker == 0xC2) {
      for (const int field : {5, 7}) {
        jpeg[at + field] = 0x04;
        jpeg[at + field + 1] = 0x00;
      }
      break;
    }
    at += 2 + length;
  }
  const int pad = size - static_cast<int>(jpeg.size()) - 4;
  if (pad < 0) return {};
  QByteArray comment("\xFF\xFE", 2);
  comment += static_cast<char>((pad + 2) >> 8);
  comment += static_cast<char>(pad + 2);
  comment += QByteArray(pad, 'c');
  return jpeg.left(2) + comment + jpeg.mid(2);
}

QByteArray PngChunk(const char* type, const QByteArray& data) {
  QByteArray chunk;
  for (int k = 3; k >= 0; --k) chunk += static_cast<char>(data.size() >> (8 * k));
  const QByteArray body = QByteArray(type) + data;
  chunk += body;
  uint32_t crc = 0xFFFFFFFFu;
  for (const char c : body) {
    crc ^= static_cast<uint8_t>(c);
    for (int k = 0; k < 8; ++k) crc = crc & 1 ? 0xEDB88320u ^ (crc >> 1) : crc >> 1;
  }
  crc ^= 0xFFFFFFFFu;
  for (int k = 3; k >= 0; --k) chunk += static_cast<char>(crc >> (8 * k));
  return chunk;
}

QByteArray PaddedPng(int size) {
  // One bit a pixel, 1032 x 1024, with a little deflate data and a text chunk
  // that pads the file.
  QByteArray header;
  for (const uint32_t v : {1032u, 1024u})
    for (int k = 3; k >= 0; --k) header += static_cast<char>(v >> (8 * k));
  header += QByteArray("\x01\x00\x00\x00\x00", 5);
  const QByteArray head = QByteArray("\x89PNG\r\n\x1A\n", 8) + PngChunk("IHDR", header);
  const QByteArray data = PngChunk("IDAT", QByteArray("\x78\x01\x01\x00\x00\xFF\xFF", 7));
  const QByteArray end = PngChunk("IEND", {});
  const int pad = size - static_cast<int>(head.size() + data.size() + end.size()) - 12;
  if (pad < 2) return {};
  return head + PngChunk("tEXt", QByteArray("c\0", 2) + QByteArray(pad - 2, 'p')) + data + end;
}

void WritePictureFileBoundarySeeds(const QDir& files, const QDir& byName) {
  QByteArray bin(radiolink::kPictureBytes + 1, '\0');
  for (int i = 0; i < bin.size(); ++i) bin[i] = static_cast<char>(i * 13 + i / 512);
  Write(files, QStringLiteral("bounds_bin_one_byte_short"), bin.left(radiolink::kPictureBytes - 1));
  Write(files, QStringLiteral("bounds_bin_one_byte_longer"), bin);
  const std::pair<QString, QByteArray> pictures[] = {
      {QStringLiteral("bounds_jpeg_at_512_pixels_a_byte"), PaddedJpeg(2048)},
      {QStringLiteral("bounds_jpeg_past_512_pixels_a_byte"), PaddedJpeg(2047)},
      {QStringLiteral("bounds_png_at_8256_pixels_a_byte"), PaddedPng(128)},
      {QStringLiteral("bounds_png_past_8256_pixels_a_byte"), PaddedPng(127)},
  };
  for (const auto& [name, bytes] : pictures) {
    if (bytes.isEmpty()) continue;
    Write(files, name, bytes);
    // By name: ".jpg" for the JPEG, ".png" for the PNG.
    Write(byName, name, QByteArray(1, name.contains(QLatin1String("jpeg")) ? '\1' : '\2') + bytes);
  }
}

void WriteLinkBoundarySeeds(const QDir& root) {
  const auto folder = [&root](const char* name) {
    return QDir(root.filePath(QLatin1String(name)));
  };
  WriteLinkReplyBoundarySeeds(folder("link_replies"));
  WriteLinkReplyBoundarySeeds(folder("link_replies_b"));
  WritePictureReadEndBoundarySeeds(folder("picture_read_end"));
  WritePictureFileBoundarySeeds(folder("picture_file"), folder("picture_by_name"));
}

void WriteLinkSeeds(const QDir& root) {
  const auto folder = [&root](const char* name) {
    return QDir(root.filePath(QLatin1String(name)));
  };
  WriteReplySeeds(folder("link_replies"));
  WriteReplySeeds(folder("link_replies_b"));
  WritePictureReadEndSeeds(folder("picture_read_end"));
  WritePictureSeeds(folder("picture_file"));
}

}  // namespace fuzz
