// Frames and reply tests of the programming protocol, against byte vectors.
#include "link/protocol.h"

#include <gtest/gtest.h>

#include <array>

namespace radiolink {
namespace {

// fromHex passes over characters that are not hex digits, so a mistyped vector comes out shorter
// instead of failing here.
QByteArray Hex(const char* text) { return QByteArray::fromHex(text); }

// The handshake bytes are the ASCII letters PROGRAM and the end frame is END; neither carries a
// length or a checksum.
TEST(ProtocolFrames, FixedFrames) {
  EXPECT_EQ(HandshakeFrame(), Hex("50524F4752414D"));
  EXPECT_EQ(IdentityQueryFrame(), Hex("02"));
  EXPECT_EQ(EndFrame(), Hex("454E44"));
}

// A read frame is 'R' (0x52), the address in four bytes with the most significant first, and the
// block length 0x10. Address 0x2FA0020 thus becomes 02 FA 00 20.
TEST(ProtocolFrames, ReadFrameOfPasswordBlock) {
  EXPECT_EQ(ReadFrame(0x2FA0020), Hex("5202FA002010"));
  EXPECT_EQ(ReadFrame(0x7FFFFF0), Hex("5207FFFFF010"));
}

// The 24 bytes are 'W', four address bytes, the length, 16 data bytes, the checksum at 22 and 0x06
// at 23. The sum leaves out the 'W': 02 + FA + 00 + 20 + 10 is 0x12C, sixteen times FF is 0xFF0,
// together 0x111C, of which the low byte 0x1C is sent.
TEST(ProtocolFrames, WriteFrameCarriesDataAndChecksum) {
  std::array<uint8_t, 16> ones;
  ones.fill(0xFF);
  const QByteArray frame = WriteFrame(0x2FA0020, ones);
  ASSERT_EQ(frame.size(), 24);
  EXPECT_EQ(frame.left(6), Hex("5702FA002010"));
  EXPECT_EQ(frame.mid(6, 16), QByteArray(16, '\xFF'));
  EXPECT_EQ(static_cast<uint8_t>(frame[22]), 0x1C);
  EXPECT_EQ(static_cast<uint8_t>(frame[23]), 0x06);

  std::array<uint8_t, 16> counting;
  for (int i = 0; i < 16; ++i) counting[i] = static_cast<uint8_t>(i);
  // 0x00 + 0x01 + ... + 0x0F = 0x78, plus 0x10 for the length.
  EXPECT_EQ(static_cast<uint8_t>(WriteFrame(0, counting)[22]), 0x88);
}

// Here the checksum does include the command byte: 5A + 01 + 2C + 01 = 0x88, where 300 is 0x012C.
// Summing from index 1, as the write frame does, would give 0x2E.
TEST(ProtocolFrames, PlayFrame) { EXPECT_EQ(PlayFrame(300, 1), Hex("5A0000012C018806")); }

// An index of 0 stands for a place counted from the end. In this 24-byte frame the last summed
// byte defaults to 21 and the checksum to 22, so the explicit pair 21, 22 must give the same
// answer.
TEST(ProtocolChecksum, DefaultIndexesCountFromTheEnd) {
  const QByteArray frame = Hex("5702FA002010") + QByteArray(16, '\xFF') + Hex("1C06");
  EXPECT_EQ(ByteSum8(Bytes(frame), 1, 0), 0x1C);      // last 0: length - 3
  EXPECT_TRUE(CheckByteSum8(Bytes(frame), 1, 0, 0));  // checksum 0: length - 2
  EXPECT_TRUE(CheckByteSum8(Bytes(frame), 1, 21, 22));
  // Leaving out byte 21, an FF, moves the low byte of the sum from 0x1C to 0x1D, which no longer
  // matches.
  EXPECT_FALSE(CheckByteSum8(Bytes(frame), 1, 20, 22));
  EXPECT_FALSE(CheckByteSum8(Bytes(frame), 1, 21, 30));  // outside the frame
}

// All four bytes must lie inside the data. Of the five bytes here only offsets 0 and 1 leave room:
// offset 2 has three bytes left, 5 is the end and -1 lies before the start.
TEST(ProtocolChecksum, BigEndianNumberOnlyFromBytesThatAreThere) {
  const QByteArray bytes = Hex("0012345678");
  EXPECT_EQ(BigEndian32(Bytes(bytes), 1), 0x12345678);
  // A reply too short for the number gives 0 and reads nothing outside it.
  for (int offset : {-1, 2, 5}) EXPECT_EQ(BigEndian32(Bytes(bytes), offset), 0) << offset;
  EXPECT_EQ(BigEndian32({}, 0), 0);
}

// A handshake reply is exactly two maker bytes and 0x06, and an acknowledgement exactly one 0x06.
// An extra byte is refused even when it is another 0x06.
TEST(ProtocolReplies, HandshakeAndAcknowledge) {
  const QByteArray maker(reinterpret_cast<const char*>(kHandshakeMakerBytes.data()), 2);
  EXPECT_TRUE(IsHandshakeReply(Bytes(maker + '\x06')));
  EXPECT_FALSE(IsHandshakeReply(Bytes(maker + '\x15')));
  EXPECT_FALSE(IsHandshakeReply(Bytes(maker + "\x06\x06")));
  QByteArray otherMaker = maker;
  // XOR with a value other than zero changes the byte whatever it holds, so this maker always
  // differs from the expected one.
  otherMaker[1] = static_cast<char>(otherMaker[1] ^ 0x5A);
  EXPECT_FALSE(IsHandshakeReply(Bytes(otherMaker + '\x06')));

  EXPECT_TRUE(IsAckReply(Bytes(Hex("06"))));
  EXPECT_FALSE(IsAckReply(Bytes(Hex("15"))));
  EXPECT_FALSE(IsAckReply(Bytes(Hex("0606"))));
}

// Lays out 16 bytes: 'I', the model at 1 to 7, the band at 8, the version at 9 to 12, and 0x06 at
// 15. A shorter model or version leaves zeros behind it. The model may have at most 7 bytes and
// the version 4, since the later writes cover what runs over.
QByteArray IdentityReplyBytes(const QByteArray& model, uint8_t band, const QByteArray& version) {
  QByteArray reply(16, '\0');
  reply[0] = 'I';
  reply.replace(1, model.size(), model);
  reply[8] = static_cast<char>(band);
  reply.replace(9, version.size(), version);
  reply[13] = '\x77';  // bytes 13 and 14 are not interpreted
  reply[14] = '\x88';
  reply[15] = '\x06';
  return reply;
}

TEST(ProtocolReplies, IdentityReplyFields) {
  IdentityReply id;
  ASSERT_TRUE(ParseIdentityReply(Bytes(IdentityReplyBytes("VendraE", 3, "V102")), id));
  EXPECT_EQ(id.model, "VendraE");
  EXPECT_EQ(id.band, 3);
  EXPECT_EQ(id.version, "V102");

  // The model stops at the first 0x00 or 0xFF; the version skips them.
  ASSERT_TRUE(ParseIdentityReply(
      Bytes(IdentityReplyBytes(QByteArray("ABC\0XYZ", 7), 0, Hex("56003130"))), id));
  // The length 7 given above keeps the zero inside the literal; without it the array would end at
  // "ABC" and the rule of the first zero would go untested.
  EXPECT_EQ(id.model, "ABC");
  EXPECT_EQ(id.version, "V10");
  ASSERT_TRUE(ParseIdentityReply(Bytes(IdentityReplyBytes("AB\xFFXYZW", 0, Hex("FF56FF31"))), id));
  EXPECT_EQ(id.model, "AB");
  EXPECT_EQ(id.version, "V1");

  // Two-byte characters are characters; a byte that makes none is not dropped.
  ASSERT_TRUE(ParseIdentityReply(Bytes(IdentityReplyBytes("AB\xD6\xD0", 0, "V102")), id));
  // D6 D0 is the GBK code of U+4E2D, so two reply bytes become one character.
  EXPECT_EQ(id.model, QStringLiteral("AB\u4E2D"));
  ASSERT_TRUE(ParseIdentityReply(Bytes(IdentityReplyBytes("Brenla\xFD", 0, "V10\xFD")), id));
  // The checks ask only that something follows the readable part, not which character stands for
  // the byte FD.
  EXPECT_NE(id.model, "Brenla");
  EXPECT_TRUE(id.model.startsWith(QLatin1String("Brenla")));
  EXPECT_NE(id.version, "V10");
}

// The replies are one byte short, one byte long, wrongly ended and wrongly begun. The result
// starts with marker values, so a parser that stored fields before finishing its checks would be
// caught.
TEST(ProtocolReplies, IdentityReplyOfWrongFormIsRefusedAndChangesNothing) {
  const QByteArray good = IdentityReplyBytes("VendraE", 1, "V102");
  QByteArray badEnd = good;
  badEnd[15] = '\x15';
  QByteArray badStart = good;
  badStart[0] = 'J';
  for (const QByteArray& reply : {good.left(15), good + '\x06', badEnd, badStart}) {
    IdentityReply id{QStringLiteral("kept"), 7, QStringLiteral("kept")};
    EXPECT_FALSE(ParseIdentityReply(Bytes(reply), id)) << reply.toHex().toStdString();
    EXPECT_EQ(id.model, "kept");
    EXPECT_EQ(id.band, 7);
  }
}

// Turns a read frame into its answer by changing the first byte to 'W' and appending data,
// checksum and 0x06. The length byte is set before the sum is taken, so a reply with a wrong
// length still has a correct checksum and can be refused only for its length.
QByteArray BlockReply(int32_t address, uint8_t length, uint8_t fill) {
  QByteArray reply = ReadFrame(address);
  reply[0] = 'W';
  reply[5] = static_cast<char>(length);
  reply += QByteArray(16, static_cast<char>(fill));
  // The reply has only 22 bytes at this point, so the last index is given as 21; the default would
  // stop at 19.
  reply += static_cast<char>(ByteSum8(Bytes(reply), 1, 21));
  reply += '\x06';
  return reply;
}

TEST(ProtocolReplies, BlockReplyMustAnswerTheBlockRequested) {
  EXPECT_TRUE(IsBlockReply(Bytes(BlockReply(0x2FA0020, 0x10, 0xAB)), 0x2FA0020));
  // Another address or length is not a block reply, even with a correct checksum.
  EXPECT_FALSE(IsBlockReply(Bytes(BlockReply(0x2FA0030, 0x10, 0xAB)), 0x2FA0020));
  // Only the length byte says 0x0F; 16 data bytes still follow, so the size of the reply stays 24.
  EXPECT_FALSE(IsBlockReply(Bytes(BlockReply(0x2FA0020, 0x0F, 0xAB)), 0x2FA0020));

  QByteArray badSum = BlockReply(0x100, 0x10, 0);
  badSum[22] = static_cast<char>(badSum[22] + 1);
  QByteArray badEnd = BlockReply(0x100, 0x10, 0);
  badEnd[23] = '\x15';
  QByteArray badStart = BlockReply(0x100, 0x10, 0);
  badStart[0] = 'R';
  for (const QByteArray& reply : {badSum, badEnd, badStart, BlockReply(0x100, 0x10, 0).left(23)})
    EXPECT_FALSE(IsBlockReply(Bytes(reply), 0x100)) << reply.toHex().toStdString();
}

// The password ends at the first 00 or FF, so 31 32 FF 34 gives "12" and not "124". Trailing
// spaces are dropped and leading ones kept.
TEST(ProtocolReplies, PasswordOfTheBlockReply) {
  struct Case {
    QByteArray bytes;  // data bytes 8 to 11
    const char* password;
  } cases[] = {
      {Hex("00000000"), ""},   {Hex("FFFFFFFF"), ""}, {"1234", "1234"}, {Hex("3132FF34"), "12"},
      {Hex("31320034"), "12"}, {"12  ", "12"},        {" 12 ", " 12"},
      // A byte no character of the code page stands for is still a password.
      {Hex("FE00FF00"), "\xFE"},
  };
  for (const Case& c : cases) {
    QByteArray reply = BlockReply(0x2FA0020, 0x10, 0);
    // Data byte 8 is reply byte 14, after the six bytes of the head. The checksum is not renewed,
    // so the password is taken here without regard to it.
    reply.replace(14, 4, c.bytes);
    EXPECT_EQ(PasswordOfBlockReply(Bytes(reply)), QByteArray(c.password))
        << c.bytes.toHex().toStdString();
  }
}

// Both the form and the address must match; the three-byte end frame is too short to be a read
// frame.
TEST(ProtocolFrames, ReadFrameRecognised) {
  EXPECT_TRUE(IsReadFrameOf(Bytes(ReadFrame(0x2FA0020)), 0x2FA0020));
  EXPECT_FALSE(IsReadFrameOf(Bytes(ReadFrame(0x2FA0030)), 0x2FA0020));
  EXPECT_FALSE(IsReadFrameOf(Bytes(EndFrame()), 0x2FA0020));
}

}  // namespace
}  // namespace radiolink
