/*
 * Checks the text made from a key seed, the matrix scramble behind it and the seed mask. WalkCells
 * records the order in which the walk visits the bits, and Unscramble uses that order backwards to
 * turn hex text into the 15 bytes it came from, so the tests can look at characters and checksum
 * directly. The fixture saves the shared key settings before each test and puts them back
 * afterwards, and FixSecond replaces the clock so that the texts can be repeated.
 */
#include "model/key_text.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <array>
#include <set>
#include <utility>
#include <vector>

namespace {

// Sets the key settings and the clock for one test and restores them after it.
class KeyTextTest : public ::testing::Test {
 protected:
  void SetUp() override { saved_ = model::KeySettings(); }
  void TearDown() override {
    model::KeySettings() = saved_;
    model::SetKeySecondsClock({});
  }
  void FixSecond(int s) {
    model::SetKeySecondsClock([s] { return s; });
  }
  model::KeyCodeSettings saved_;
};

// The (byte, bit) cells of the walk over a 15 x 8 matrix, in walk order.
std::vector<std::pair<int, int>> WalkCells() {
  std::vector<std::pair<int, int>> cells;
  // The walk starts in the last cell, which is recorded before the first step; MatrixWalkNext then
  // moves both numbers in place. The size limit ends the loop if the walk does not report its end.
  int byte = 14, bit = 7;
  do {
    cells.emplace_back(byte, bit);
  } while (model::MatrixWalkNext(byte, bit, 14, 7) && cells.size() < 1000);
  return cells;
}

// Undoes the scramble of a 13-character text: the 15 input bytes.
std::array<uint8_t, 15> Unscramble(const QString& hex) {
  const auto cells = WalkCells();
  std::array<uint8_t, 15> in{};
  for (size_t n = 0; n < cells.size(); ++n) {
    // Cell n of the walk supplies output bit n, lowest bit first: cell 0 is bit 0 of output byte
    // 0, and cell 10 is bit 2 of byte 1.
    const int outByte = static_cast<int>(n / 8), outBit = static_cast<int>(n % 8);
    const int value = hex.mid(outByte * 2, 2).toInt(nullptr, 16);
    if ((value >> outBit) & 1) in[cells[n].first] |= static_cast<uint8_t>(1u << cells[n].second);
  }
  return in;
}

TEST_F(KeyTextTest, MaskIsItsOwnInverse) {
  EXPECT_EQ(model::KeySettings().KeyMask, 0) << "neutral until the real mask is set";
  for (uint16_t mask : {uint16_t{0}, uint16_t{0x5A3C}, uint16_t{0xFFFF}}) {
    model::KeySettings().KeyMask = mask;
    for (int32_t x = 0; x <= 0xFFFF; ++x) ASSERT_EQ(model::MaskKeySeed(model::MaskKeySeed(x)), x);
    EXPECT_EQ(model::MaskKeySeed(0xFFFF), 0xFFFF ^ mask);
  }
}

TEST_F(KeyTextTest, WalkVisitsEveryCellAlongTheAntiDiagonals) {
  const auto cells = WalkCells();
  ASSERT_EQ(cells.size(), 120u);
  // A set drops duplicates, so 120 entries from 120 steps mean that no cell is visited twice.
  EXPECT_EQ(std::set(cells.begin(), cells.end()).size(), 120u);
  // Byte plus bit is constant along a diagonal: 21, then 20 twice, then 19 three times, with the
  // byte rising and the bit falling.
  const std::vector<std::pair<int, int>> first = {{14, 7}, {13, 7}, {14, 6}, {12, 7},
                                                  {13, 6}, {14, 5}, {11, 7}};
  const std::vector<std::pair<int, int>> last = {{0, 2}, {1, 1}, {2, 0}, {0, 1}, {1, 0}, {0, 0}};
  EXPECT_EQ(std::vector(cells.begin(), cells.begin() + 7), first);
  EXPECT_EQ(std::vector(cells.end() - 6, cells.end()), last);
}

TEST_F(KeyTextTest, EnhancedKeyTextCarriesValueSecondWordsAndChecksum) {
  model::KeySettings().FixedWord4 = QStringLiteral("WXYZ");
  model::KeySettings().FixedWord3 = QStringLiteral("QRS");
  FixSecond(59);
  const QString text = model::EnhancedKeyText(0x12345);
  EXPECT_EQ(model::LastKeySecondText(), QStringLiteral("3B"));
  ASSERT_EQ(text.size(), 30);

  const auto in = Unscramble(text);
  // Characters 1 to 6 interleaved with 7 to 12, then 13; the sum's low and high byte.
  const QString plain = QStringLiteral("23453BWXYZQRS");
  const QString mixed = QStringLiteral("2W3X4Y5Z3QBRS");
  // For this text the sum is 923, or 0x39B, so byte 13 is 0x9B and byte 14 is 3.
  unsigned sum = 0;
  for (int i = 0; i < 13; ++i) {
    EXPECT_EQ(in[i], mixed[i].toLatin1()) << i;
    sum += in[i];
  }
  EXPECT_EQ(in[13], sum & 0xFF);
  EXPECT_EQ(in[14], sum >> 8);
  // The first output bit is the top bit of the high checksum byte.
  EXPECT_EQ(text.left(2).toInt(nullptr, 16) & 1, (in[14] >> 7) & 1);
  EXPECT_EQ(model::MatrixScrambleHex(plain, 13), text);
}

TEST_F(KeyTextTest, EnhancedKeyTextShape) {
  static const QRegularExpression hex30(QStringLiteral("^[0-9A-F]{30}$"));
  for (int second : {0, 7, 59}) {
    FixSecond(second);
    for (int32_t value : {0, 1, 0x1234, 0xFFFF, -1, 0x7FFFFFFF}) {
      const QString text = model::EnhancedKeyText(value);
      EXPECT_TRUE(hex30.match(text).hasMatch()) << text.toStdString();
      EXPECT_EQ(model::EnhancedKeyText(value), text) << "same second, same text";
    }
  }
  FixSecond(7);
  const QString at7 = model::EnhancedKeyText(0xFFFF);
  EXPECT_EQ(model::LastKeySecondText(), QStringLiteral("07"));
  FixSecond(8);
  EXPECT_NE(model::EnhancedKeyText(0xFFFF), at7);
  // Only the low 16 bits of the value count.
  EXPECT_EQ(model::EnhancedKeyText(0x1FFFF), model::EnhancedKeyText(0xFFFF));
}

TEST_F(KeyTextTest, ScrambleNeedsTheExactLength) {
  EXPECT_EQ(model::MatrixScrambleHex(QStringLiteral("123456789012"), 13), QString());
  EXPECT_EQ(model::MatrixScrambleHex(QStringLiteral("12345678901234"), 13), QString());
  EXPECT_EQ(model::MatrixScrambleHex(QString(), 13), QString());
  // Trailing blanks are trimmed before the length is tested.
  EXPECT_EQ(model::MatrixScrambleHex(QStringLiteral("1234567890123   "), 13),
            model::MatrixScrambleHex(QStringLiteral("1234567890123"), 13));
  // 13 characters and two checksum bytes make 15 bytes, with two digits each.
  EXPECT_EQ(model::MatrixScrambleHex(QStringLiteral("1234567890123"), 13).size(), 30);
}

}  // namespace
