// The port layer: the settings kept in "mysetup.ini", the port dialog's rules
// and window, and the serial port over a pseudo-terminal.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSerialPort>
#include <QTimer>

#include "link/com_port_choice.h"
#include "link/link_state.h"
#include "link/port_settings.h"
#include "link/serial_radio_port.h"
#include "link/ui/frm_com_set.h"
#include "model/lang_text.h"
#include "platform/ini_file.h"
#include "platform/program_paths.h"
#include "support/simulated_radio.h"
#include "support/test_env.h"

namespace radiolink {
namespace {

class PortTest : public ::testing::Test {
 protected:
  void SetUp() override { Link() = LinkState(); }
  void TearDown() override { Link() = LinkState(); }

  QString Setting(const char* key) {
    return platform::IniRead(platform::ProgramPaths::MySetupPath(), QStringLiteral("language"), QLatin1String(key));
  }
  testsupport::ScopedProgramFolders folders;
};

TEST_F(PortTest, StartUpKeepsThePresentPortOrTakesTheFirst) {
  struct Case {
    QString stored;
    QStringList present;
    QString chosen;
  } cases[] = {
      {"ttyUSB1", {"ttyS0", "ttyUSB1"}, "ttyUSB1"},
      {"ttyUSB3", {"ttyS0", "ttyUSB1"}, "ttyS0"},
      {"", {"ttyUSB0"}, "ttyUSB0"},
      {"ttyUSB3", {}, ""},
  };
  for (const Case& c : cases) {
    WriteComPortSetting(c.stored);
    InitComPortAtStartup(c.present);
    EXPECT_EQ(Link().comPort, c.chosen) << c.stored.toStdString();
    EXPECT_EQ(Setting("comPort"), c.chosen);
  }
}

TEST_F(PortTest, StartUpDropsAHandleLeftByAnEarlierRun) {
  WriteCommHandleSetting(1234);
  InitComPortAtStartup({});
  EXPECT_EQ(Setting("CommHandle"), "0");
}

// A list of present ports that the test changes.
struct FakePorts {
  QStringList ports;
  ComPortChoice::Lister Lister() {
    return [this] { return ports; };
  }
};

TEST_F(PortTest, ChoiceSelectsTheCurrentPortOrTheFirst) {
  FakePorts present{{"ttyS0", "ttyUSB0", "ttyUSB1"}};
  ComPortChoice choice(present.Lister());
  choice.Load(QStringLiteral("ttyUSB1"));
  EXPECT_EQ(choice.Items(), present.ports);
  EXPECT_EQ(choice.Selected(), 2);
  EXPECT_EQ(choice.PortID(), "ttyUSB1");

  choice.Load(QStringLiteral("ttyACM7"));
  EXPECT_EQ(choice.Selected(), 0);
  EXPECT_EQ(choice.PortID(), "ttyS0");
}

TEST_F(PortTest, RefreshFollowsPortsThatComeAndGo) {
  FakePorts present{{"ttyS0", "ttyUSB0"}};
  ComPortChoice choice(present.Lister());
  choice.Load(QStringLiteral("ttyS0"));
  choice.Choose(1);
  EXPECT_EQ(choice.PortID(), "ttyUSB0");

  present.ports = {"ttyACM0", "ttyS0", "ttyUSB0"};  // a port appears before the chosen one
  choice.Refresh();
  EXPECT_EQ(choice.Selected(), 2);
  EXPECT_EQ(choice.PortID(), "ttyUSB0");

  present.ports = {"ttyACM0", "ttyS0"};  // the chosen port is unplugged
  choice.Refresh();
  EXPECT_EQ(choice.Selected(), 0);
  EXPECT_EQ(choice.PortID(), "ttyACM0");

  present.ports.clear();
  choice.Refresh();
  EXPECT_TRUE(choice.Items().isEmpty());
  EXPECT_EQ(choice.Selected(), -1);
  EXPECT_EQ(choice.PortID(), "");
}

TEST_F(PortTest, OkStoresTheChosenPortOnly) {
  FakePorts present{{"ttyS0", "ttyUSB0"}};
  ComPortChoice choice(present.Lister());
  choice.Load(QString());
  choice.Choose(1);
  EXPECT_EQ(choice.Accept(), "ttyUSB0");
  EXPECT_EQ(Link().comPort, "ttyUSB0");
  EXPECT_EQ(Setting("comPort"), "ttyUSB0");

  // Nothing selected: no port for the sessions, and the file keeps its value.
  present.ports.clear();
  choice.Refresh();
  EXPECT_EQ(choice.Accept(), "");
  EXPECT_EQ(Link().comPort, "");
  EXPECT_EQ(Setting("comPort"), "ttyUSB0");
}

TEST_F(PortTest, DialogShowsTheChoiceAndRefreshesOnItsTimer) {
  FakePorts present{{"ttyS0", "ttyUSB0"}};
  Link().comPort = QStringLiteral("ttyUSB0");
  FrmComSet dialog(present.Lister());
  EXPECT_EQ(dialog.windowTitle(), model::LangText(1401));
  EXPECT_EQ(dialog.findChild<QLabel*>("Label1")->text(), model::LangText(1402));
  EXPECT_EQ(dialog.findChild<QPushButton*>("CommandOK")->text(), model::LangText(90000));
  EXPECT_EQ(dialog.findChild<QPushButton*>("CommandCancel")->text(), model::LangText(90001));
  auto* combo = dialog.findChild<QComboBox*>("Combo1");
  EXPECT_EQ(combo->count(), 2);
  EXPECT_EQ(combo->currentText(), "ttyUSB0");
  auto* timer = dialog.findChild<QTimer*>("ReShowComPortTimer");
  ASSERT_NE(timer, nullptr);
  EXPECT_TRUE(timer->isActive());
  EXPECT_EQ(timer->interval(), 3000);

  present.ports = {"ttyS0"};
  dialog.ReShowComPortTimer_Timer();
  EXPECT_EQ(combo->count(), 1);
  EXPECT_EQ(combo->currentText(), "ttyS0");

  // Cancel changes nothing; OK takes the selection.
  dialog.findChild<QPushButton*>("CommandCancel")->click();
  EXPECT_EQ(Link().comPort, "ttyUSB0");
  dialog.findChild<QPushButton*>("CommandOK")->click();
  EXPECT_EQ(Link().comPort, "ttyS0");
  EXPECT_EQ(Setting("comPort"), "ttyS0");
}

TEST_F(PortTest, SerialPortOverAPseudoTerminal) {
  testsupport::SimulatedRadio radio;
  if (!radio.OpenPty()) GTEST_SKIP() << "no pseudo-terminal";
  SerialRadioPort port;
  QString reason;
  ASSERT_TRUE(port.Open(radio.PtyName(), &reason)) << reason.toStdString();
  EXPECT_TRUE(port.Configure(921600, &reason)) << reason.toStdString();
  EXPECT_GT(port.Handle(), 0);
  // A terminal has no low-latency switch; asking for it is not an error.
  EXPECT_FALSE(SetLowLatency(static_cast<int>(port.Handle())));

  // The port is held exclusively: a second open is refused with a reason.
  SerialRadioPort second;
  EXPECT_FALSE(second.Open(radio.PtyName(), &reason));
  EXPECT_FALSE(reason.isEmpty());

  int ready = 0;
  QObject::connect(&port, &RadioPort::ReadyRead, [&ready] { ++ready; });
  EXPECT_EQ(port.Write("PROGRAM"), 7);
  ASSERT_TRUE(testsupport::RunEventsUntil([&] { return port.BytesAvailable() >= 3; }, 10000));
  EXPECT_GE(ready, 1);
  EXPECT_EQ(port.Read(2).size(), 2);
  EXPECT_EQ(port.Read(10), QByteArray(1, '\x06'));
  port.Close();
  EXPECT_EQ(port.Handle(), 0);
}

TEST_F(PortTest, SerialPortThatIsAbsentGivesTheSystemsReason) {
  SerialRadioPort port;
  QString reason;
  EXPECT_FALSE(port.Open(QStringLiteral("/dev/ttyNoSuchPort9"), &reason));
  EXPECT_FALSE(reason.isEmpty());
  EXPECT_FALSE(port.IsOpen());
}

}  // namespace
}  // namespace radiolink
