// BMP files in every header form a picture file may take: each info-header
// size (those the image reader takes and some it does not), top down and
// bottom up, each bit depth, bit fields, and colour tables of none and of
// more entries than the depth has. Each picture is small and of few bytes, so
// that the kept corpora stay quick to replay.
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <utility>
#include <vector>

namespace fuzz {

namespace {

void Put(QByteArray& b, int at, int64_t v, int n) {
  for (int k = 0; k < n; ++k) b[at + k] = static_cast<char>((v >> (8 * k)) & 0xFF);
}

// One BMP's header form.
struct Form {
  int headerSize;  // the info header's bytes (12: the core header)
  int32_t width;
  int32_t height;  // negative: top down
  int bits;
  int compression;              // 0 plain, 3 bit fields
  int tableEntries;             // the colour table's entries the file holds
  int namedEntries;             // the entries the header names (0: all the depth has)
  std::vector<uint32_t> masks;  // red, green, blue (with compression 3)
};

// The file: the 14-byte file header, the info header, the masks after a
// 40-byte header, the colour table (3 bytes an entry after a core header, else
// 4), then rows of a pattern that gives each pixel its own bits.
QByteArray Bmp(const Form& f) {
  const bool core = f.headerSize == 12;
  const int masksAfter = f.compression == 3 && f.headerSize == 40 ? 12 : 0;
  const int table = f.tableEntries * (core ? 3 : 4);
  const int offset = 14 + f.headerSize + masksAfter + table;
  const int rows = f.height < 0 ? -f.height : f.height;
  const int rowBytes = (f.width * f.bits + 31) / 32 * 4;
  QByteArray b(offset + rowBytes * rows, '\0');
  b[0] = 'B';
  b[1] = 'M';
  Put(b, 2, b.size(), 4);
  Put(b, 10, offset, 4);
  Put(b, 14, f.headerSize, 4);
  if (core) {
    Put(b, 18, f.width, 2);
    Put(b, 20, f.height, 2);
    Put(b, 22, 1, 2);
    Put(b, 24, f.bits, 2);
  } else {
    Put(b, 18, f.width, 4);
    Put(b, 22, f.height, 4);
    Put(b, 26, 1, 2);
    Put(b, 28, f.bits, 2);
    if (f.headerSize >= 20) Put(b, 30, f.compression, 4);
    if (f.headerSize >= 24) Put(b, 34, rowBytes * rows, 4);
    if (f.headerSize >= 36) Put(b, 46, f.namedEntries, 4);
    // The masks follow a 40-byte header, or lie in a longer one, from byte 54.
    for (size_t k = 0; k < f.masks.size(); ++k) Put(b, 54 + 4 * static_cast<int>(k), f.masks[k], 4);
  }
  const int tableAt = 14 + f.headerSize + masksAfter;
  for (int e = 0; e < f.tableEntries; ++e) {
    const int at = tableAt + e * (core ? 3 : 4);
    b[at] = static_cast<char>(e * 37);       // blue
    b[at + 1] = static_cast<char>(e * 91);   // green
    b[at + 2] = static_cast<char>(255 - e);  // red
  }
  for (int i = offset; i < b.size(); ++i) b[i] = static_cast<char>((i - offset) * 29 + 7);
  return b;
}

QString Name(const char* what) { return QString::fromLatin1(what); }

// A run-length picture of 6 by 3 behind an info header of `headerSize` bytes:
// 8 bits a pixel (compression 1) or 4 (compression 2), a table of 4 entries
// the header names, then a stream that draws it: a whole row, pixels one by
// one, a run, a delta, a run and the end of the picture. `overflows`: the
// pixels one by one follow the whole row without an end of line, past the
// row's end, so that the stream does not draw the picture its header claims.
QByteArray RunLengthBmp(int headerSize, bool fourBits, bool overflows) {
  Form f{headerSize, 6, 3, fourBits ? 4 : 8, fourBits ? 2 : 1, 4, 4, {}};
  QByteArray b = Bmp(f);
  const int offset = 14 + headerSize + 4 * 4;
  b.resize(offset);
  b += QByteArray::fromHex(fourBits ? "0612" : "0601");
  if (!overflows) b += QByteArray::fromHex("0000");
  b += QByteArray::fromHex(fourBits ? "00041230000002110002010002230001"
                                    : "0004020301020000020100020100020200"
                                      "01");
  Put(b, 2, b.size(), 4);
  Put(b, 34, b.size() - offset, 4);
  return b;
}

}  // namespace

std::vector<std::pair<QString, QByteArray>> PictureFormSeeds() {
  const std::vector<uint32_t> masks565{0xF800, 0x07E0, 0x001F};
  const std::vector<uint32_t> masks888{0xFF0000, 0x00FF00, 0x0000FF};
  return {
      // Every info-header size at 8 bits: the core header (16-bit width and
      // height, three bytes a colour), the short and long second forms, the
      // common one, those with masks, and sizes no form has.
      {Name("bmp_header_12_core"), Bmp({12, 5, 3, 8, 0, 4, 0, {}})},
      {Name("bmp_header_16"), Bmp({16, 5, 3, 8, 0, 4, 0, {}})},
      {Name("bmp_header_40"), Bmp({40, 5, 3, 8, 0, 4, 4, {}})},
      {Name("bmp_header_52"), Bmp({52, 5, 3, 8, 0, 4, 4, {}})},
      {Name("bmp_header_56"), Bmp({56, 5, 3, 8, 0, 4, 4, {}})},
      {Name("bmp_header_64"), Bmp({64, 5, 3, 8, 0, 4, 4, {}})},
      {Name("bmp_header_108"), Bmp({108, 5, 3, 8, 0, 4, 4, {}})},
      {Name("bmp_header_124"), Bmp({124, 5, 3, 8, 0, 4, 4, {}})},
      {Name("bmp_header_20"), Bmp({20, 5, 3, 8, 0, 4, 0, {}})},
      {Name("bmp_header_200"), Bmp({200, 5, 3, 8, 0, 4, 4, {}})},
      // Top down and bottom up.
      {Name("bmp_24_bits_top_down"), Bmp({40, 6, -4, 24, 0, 0, 0, {}})},
      {Name("bmp_24_bits_bottom_up"), Bmp({40, 6, 4, 24, 0, 0, 0, {}})},
      {Name("bmp_core_24_bits"), Bmp({12, 6, 4, 24, 0, 0, 0, {}})},
      // Each depth, its table as long as the depth has (none above 8 bits).
      {Name("bmp_1_bit"), Bmp({40, 13, 3, 1, 0, 2, 0, {}})},
      {Name("bmp_4_bits"), Bmp({40, 7, 3, 4, 0, 16, 0, {}})},
      {Name("bmp_8_bits_whole_table"), Bmp({40, 5, 3, 8, 0, 256, 0, {}})},
      {Name("bmp_16_bits"), Bmp({40, 5, 3, 16, 0, 0, 0, {}})},
      {Name("bmp_32_bits"), Bmp({40, 5, 3, 32, 0, 0, 0, {}})},
      // Bit fields after a 40-byte header and within a 108-byte one.
      {Name("bmp_16_bits_fields_565"), Bmp({40, 5, 3, 16, 3, 0, 0, masks565})},
      {Name("bmp_32_bits_fields"), Bmp({40, 5, 3, 32, 3, 0, 0, masks888})},
      {Name("bmp_108_32_bits_fields"), Bmp({108, 5, -3, 32, 3, 0, 0, masks888})},
      // Colour tables: none at 8 bits (every index beyond it), fewer entries
      // than the depth has with indices beyond them, and more entries than
      // the depth has.
      {Name("bmp_8_bits_no_table"), Bmp({40, 5, 3, 8, 0, 0, 0, {}})},
      {Name("bmp_8_bits_table_of_2"), Bmp({40, 5, 3, 8, 0, 2, 2, {}})},
      {Name("bmp_4_bits_table_of_20"), Bmp({40, 7, 3, 4, 0, 20, 20, {}})},
      {Name("bmp_1_bit_table_of_3"), Bmp({40, 13, 3, 1, 0, 3, 3, {}})},
      {Name("bmp_8_bits_table_of_300"), Bmp({40, 5, 3, 8, 0, 300, 300, {}})},
  };
}

std::vector<std::pair<QString, QByteArray>> RunLengthHeaderSeeds() {
  // Each info-header size that carries a compression, in both run-length
  // forms, a stream that draws the picture and one that does not: the
  // stream's place follows from the header's own size.
  std::vector<std::pair<QString, QByteArray>> seeds;
  for (const int size : {40, 52, 56, 64, 108, 124})
    for (const bool fourBits : {false, true})
      for (const bool overflows : {false, true})
        seeds.push_back({QStringLiteral("rle%1_header_%2%3")
                             .arg(fourBits ? 4 : 8)
                             .arg(size)
                             .arg(overflows ? QStringLiteral("_row_overflows") : QString()),
                         RunLengthBmp(size, fourBits, overflows)});
  return seeds;
}

}  // namespace fuzz
