// Sessions over a pseudo-terminal, through the real serial port.
#include <QComboBox>
#include <QPushButton>
#include <QSerialPort>
#include <cstring>

#include "image/memory_map.h"
#include "link/port_settings.h"
#include "link/protocol.h"
#include "link/ui/frm_com_set.h"
#include "model/lang_text.h"
#include "session_fixture.h"

namespace radiolink {
namespace {

class PtySessionTest : public SessionTest {
 protected:
  void SetUp() override {
    SessionTest::SetUp();
    SetPortFactory({});  // the serial port
    if (!radio.OpenPty()) GTEST_SKIP() << "no pseudo-terminal";
    Link().comPort = radio.PtyName();
  }
};

TEST_F(PtySessionTest, IdentityReadWithRepliesInPieces) {
  for (int i = 0; i < 256; ++i)
    radio.Memory()[image::kIdentityBlock + i] = static_cast<uint8_t>(255 - i);
  std::memset(radio.Memory() + image::kPasswordBlock + 8, 0, 4);
  radio.splitAt = 10;
  radio.splitDelayMs = 20;

  ASSERT_TRUE(RunIdentityRead());

  EXPECT_EQ(radio.frames.size(), 3 + 16 + 1);  // nothing sent twice
  EXPECT_EQ(std::memcmp(image::CommData() + image::kIdentityBlock,
                        radio.Memory() + image::kIdentityBlock, 256),
            0);
  EXPECT_EQ(Calls().showIdentity, 1);
  EXPECT_TRUE(Shown().isEmpty());
  EXPECT_FALSE(IsRadioPortOpen());
  EXPECT_EQ(ReadCommHandleSetting(), 0);
}

TEST_F(PtySessionTest, ReadOfTheDmrIdList) {
  uint8_t* m = radio.Memory();
  // The last byte of the list: the 100th of the second bank.
  const int32_t end = image::kDmrIdStream + image::kBankSize + 99;
  for (int i = 0; i < 4; ++i) m[image::kDmrIdEndAddress + i] = static_cast<uint8_t>(end >> (8 * i));
  for (int32_t a = image::kDmrIdStream; a < image::kDmrIdStream + 0x80000; ++a)
    m[a] = static_cast<uint8_t>(a ^ (a >> 8));
  image::State().TransferSelection[image::kSelDigitalContactList] = 1;
  image::State().TransferSelection[image::kSelOtherData] = 0;

  ASSERT_TRUE(RunDataSession(kReadSession));

  EXPECT_EQ(Shown(), QStringList{model::LangText(2004)});
  // 6250 blocks of the first bank, 7 of the second, the header and the password block.
  EXPECT_EQ(radio.blockReads, 6250 + 7 + 2);
  EXPECT_EQ(std::memcmp(image::CommData() + image::kDmrIdStream, m + image::kDmrIdStream, 100000),
            0);
  EXPECT_EQ(std::memcmp(image::CommData() + image::kDmrIdStream + image::kBankSize,
                        m + image::kDmrIdStream + image::kBankSize, 112),
            0);
  EXPECT_EQ(image::CommData()[image::kDmrIdStream + 100000], 0);  // the bank's tail is not read
}

TEST_F(PtySessionTest, ReadThroughAPortPathTypedInThePortDialog) {
  // The system lists no port; the user types the device path of the radio.
  Link().comPort.clear();
  FrmComSet dialog([] { return QStringList(); });
  dialog.findChild<QComboBox*>("Combo1")->setEditText(radio.PtyName());
  dialog.findChild<QPushButton*>("CommandOK")->click();
  ASSERT_EQ(dialog.result(), QDialog::Accepted) << Shown().join(u'|').toStdString();
  EXPECT_EQ(Link().comPort, radio.PtyName());
  EXPECT_EQ(ReadComPortSetting(), radio.PtyName());

  // A read through the real serial port on that path.
  std::memset(radio.Memory() + image::kPasswordBlock + 8, 0, 4);
  image::State().TransferSelection[image::kSelDigitalContactList] = 1;
  image::State().TransferSelection[image::kSelOtherData] = 0;
  ASSERT_TRUE(RunDataSession(kReadSession));
  EXPECT_EQ(Shown(), QStringList{model::LangText(2004)});
  EXPECT_EQ(radio.blockReads, 2);  // the password block and the DMR ID list header
  EXPECT_EQ(Calls().parseCommData, 1);
}

TEST_F(PtySessionTest, PortInUseOrAbsentGivesText2002WithTheReason) {
  QSerialPort holder(radio.PtyName());
  ASSERT_TRUE(holder.open(QIODevice::ReadWrite));
  EXPECT_FALSE(StartIdentityRead());
  holder.close();
  Link().comPort = QStringLiteral("/dev/ttyNoSuchPort9");
  EXPECT_FALSE(StartIdentityRead());

  ASSERT_EQ(Shown().size(), 2);
  for (const QString& text : Shown()) {
    EXPECT_TRUE(text.startsWith(model::LangText(2002) + u'\n')) << text.toStdString();
    EXPECT_GT(text.size(), model::LangText(2002).size() + 1);
  }
  EXPECT_EQ(Link().SessionKind, kNoSession);
  EXPECT_TRUE(radio.frames.isEmpty());
}

}  // namespace
}  // namespace radiolink
