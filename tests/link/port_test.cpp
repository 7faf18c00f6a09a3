// The port layer: the settings kept in "mysetup.ini", the port dialog's rules
// and window, and the serial port over a pseudo-terminal.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QComboBox>
#include <QFile>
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
#include "platform/notifier.h"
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
    return platform::IniRead(platform::ProgramPaths::MySetupPath(), QStringLiteral("language"),
                             QLatin1String(key));
  }
  testsupport::ScopedProgramFolders folders;
};

// The port replaced is remembered, and a first run (no stored port) is
// marked, so that the window can say so.
TEST_F(PortTest, StartUpKeepsThePresentPortOrTakesTheFirst) {
  struct Case {
    QString stored;
    QStringList present;
    QString chosen;
    QString replaced;
    bool noneStored;
  } cases[] = {
      {"ttyUSB1", {"ttyS0", "ttyUSB1"}, "ttyUSB1", "", false},
      {"ttyUSB3", {"ttyS0", "ttyUSB1"}, "ttyS0", "ttyUSB3", false},
      {"", {"ttyUSB0"}, "ttyUSB0", "", true},
      {"", {}, "", "", true},
      {"ttyUSB3", {}, "", "ttyUSB3", false},
      {"ttyUSB1", {"ttyUSB1"}, "ttyUSB1", "", false},  // after a start that replaced one
  };
  for (const Case& c : cases) {
    WriteComPortSetting(c.stored);
    InitComPortAtStartup(c.present);
    EXPECT_EQ(Link().comPort, c.chosen) << c.stored.toStdString();
    EXPECT_EQ(Link().absentStoredPort, c.replaced) << c.stored.toStdString();
    EXPECT_EQ(Link().noStoredPort, c.noneStored) << c.stored.toStdString();
    EXPECT_EQ(Setting("comPort"), c.chosen);
  }
}

TEST_F(PortTest, StartUpKeepsAStoredPortWhoseDeviceStillExists) {
  // A device path the user typed, which the system does not list.
  const QString device = folders.UserPath(QStringLiteral("ttyVirtual0"));
  QFile file(device);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  WriteComPortSetting(device);
  InitComPortAtStartup({"ttyS0"});
  EXPECT_EQ(Link().comPort, device);
  EXPECT_EQ(Setting("comPort"), device);

  // Once the device is gone, the first port present takes its place.
  QFile::remove(device);
  InitComPortAtStartup({"ttyS0"});
  EXPECT_EQ(Link().comPort, "ttyS0");
}

TEST_F(PortTest, StartUpDropsAHandleLeftByAnEarlierRun) {
  WriteCommHandleSetting(1234);
  InitComPortAtStartup({});
  EXPECT_EQ(Setting("CommHandle"), "0");
}

// A list of present ports that the test changes, devices that exist without
// being listed, and the ports that open.
struct FakePorts {
  QStringList ports;
  QStringList unlisted = {};
  QStringList opening = {};
  ComPortChoice::Lister Lister() {
    return [this] { return ports; };
  }
  ComPortChoice::Exists Exists() {
    return [this](const QString& name) { return unlisted.contains(name); };
  }
  ComPortChoice::Prober Prober() {
    return [this](const QString& name, QString* reason) {
      if (opening.contains(name)) return true;
      *reason = QStringLiteral("no such device");
      return false;
    };
  }
  ComPortChoice Choice() { return ComPortChoice(Lister(), Exists(), Prober()); }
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

// The port start-up replaced, or found none of, is forgotten once the user
// has chosen one.
TEST_F(PortTest, OkStoresTheChosenPortOnly) {
  Link().absentStoredPort = QStringLiteral("ttyUSB7");
  Link().noStoredPort = true;
  FakePorts present{{"ttyS0", "ttyUSB0"}};
  ComPortChoice choice = present.Choice();
  choice.Load(QString());
  choice.Choose(1);
  EXPECT_TRUE(choice.Accept());
  EXPECT_EQ(Link().comPort, "ttyUSB0");
  EXPECT_EQ(Setting("comPort"), "ttyUSB0");
  EXPECT_EQ(Link().absentStoredPort, "");
  EXPECT_FALSE(Link().noStoredPort);

  // Nothing selected: no port for the sessions, and the file keeps its value.
  present.ports.clear();
  choice.Refresh();
  EXPECT_TRUE(choice.Accept());
  EXPECT_EQ(Link().comPort, "");
  EXPECT_EQ(Setting("comPort"), "ttyUSB0");
}

TEST_F(PortTest, ATypedPortIsKeptWhenItOpens) {
  FakePorts present{{"ttyS0"}, {}, {"/dev/serial/by-id/usb-radio"}};
  ComPortChoice choice = present.Choice();
  choice.Load(QStringLiteral("ttyS0"));

  // One that does not open changes nothing and says why.
  choice.Type(QStringLiteral("/dev/ttyNoSuchPort9 "));
  EXPECT_EQ(choice.PortID(), "/dev/ttyNoSuchPort9");
  EXPECT_EQ(choice.Selected(), -1);
  QString reason;
  EXPECT_FALSE(choice.Accept(&reason));
  EXPECT_EQ(reason, "no such device");
  EXPECT_EQ(Link().comPort, "");
  EXPECT_EQ(Setting("comPort"), "");

  // Text being typed survives the refresh timer.
  choice.Type(QStringLiteral("/dev/serial/by-id/usb-radio"));
  choice.Refresh();
  EXPECT_EQ(choice.PortID(), "/dev/serial/by-id/usb-radio");

  EXPECT_TRUE(choice.Accept(&reason));
  EXPECT_EQ(Link().comPort, "/dev/serial/by-id/usb-radio");
  EXPECT_EQ(Setting("comPort"), "/dev/serial/by-id/usb-radio");
  EXPECT_EQ(choice.Items(), (QStringList{"ttyS0", "/dev/serial/by-id/usb-radio"}));

  // The dialog opened again shows it beside the listed ports while it exists.
  present.unlisted = {"/dev/serial/by-id/usb-radio"};
  ComPortChoice again = present.Choice();
  again.Load(Link().comPort);
  EXPECT_EQ(again.Items(), (QStringList{"ttyS0", "/dev/serial/by-id/usb-radio"}));
  EXPECT_EQ(again.Selected(), 1);
  present.unlisted.clear();
  again.Refresh();
  EXPECT_EQ(again.Items(), QStringList{"ttyS0"});
  EXPECT_EQ(again.PortID(), "ttyS0");
}

TEST_F(PortTest, DialogShowsTheChoiceAndRefreshesOnItsTimer) {
  FakePorts present{{"ttyS0", "ttyUSB0"}};
  Link().comPort = QStringLiteral("ttyUSB0");
  FrmComSet dialog(present.Lister(), nullptr, present.Exists(), present.Prober());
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

TEST_F(PortTest, DialogTakesATypedPortOnlyWhenItOpens) {
  platform::RecordingNotifier notifier;
  platform::ScopedNotifier scope(&notifier);
  FakePorts present{{"ttyS0"}, {}, {"/dev/rfcomm0"}};
  FrmComSet dialog(present.Lister(), nullptr, present.Exists(), present.Prober());
  auto* combo = dialog.findChild<QComboBox*>("Combo1");
  ASSERT_TRUE(combo->isEditable());
  auto* ok = dialog.findChild<QPushButton*>("CommandOK");

  combo->setEditText(QStringLiteral("/dev/ttyNoSuchPort9"));
  ok->click();
  EXPECT_EQ(notifier.Texts(),
            QStringList{model::LangText(2002) + QStringLiteral("\nno such device")});
  EXPECT_EQ(dialog.result(), QDialog::Rejected);  // still open, nothing taken
  EXPECT_EQ(Link().comPort, "");

  // The timer does not wipe out what is being typed.
  combo->setEditText(QStringLiteral("/dev/rfcomm0"));
  dialog.ReShowComPortTimer_Timer();
  EXPECT_EQ(combo->currentText(), "/dev/rfcomm0");
  ok->click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(Link().comPort, "/dev/rfcomm0");
  EXPECT_EQ(Setting("comPort"), "/dev/rfcomm0");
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

TEST_F(PortTest, APortThatDoesNotOpenSaysWhy) {
  SerialRadioPort port;
  QString reason;
  EXPECT_FALSE(port.Open(QStringLiteral("/dev/ttyNoSuchPort9"), &reason));
  EXPECT_EQ(reason, model::LangText(98201).arg("/dev/ttyNoSuchPort9"));
  EXPECT_FALSE(port.Open(QStringLiteral("ttyNoSuchPort9"), &reason));
  EXPECT_EQ(reason, model::LangText(98201).arg("/dev/ttyNoSuchPort9"));
  EXPECT_FALSE(port.IsOpen());

  // A port in use is no matter of the device's group: the system's reason.
  testsupport::SimulatedRadio radio;
  if (!radio.OpenPty()) GTEST_SKIP() << "no pseudo-terminal";
  SerialRadioPort holder;
  ASSERT_TRUE(holder.Open(radio.PtyName(), &reason));
  EXPECT_FALSE(port.Open(radio.PtyName(), &reason));
  EXPECT_FALSE(reason.isEmpty());
  EXPECT_FALSE(reason.contains(QStringLiteral("dialout")));
}

TEST_F(PortTest, ADeviceTheUserMayNotOpenNamesItsGroup) {
  if (::geteuid() == 0) GTEST_SKIP() << "every device opens for the superuser";
  // A file without read and write permission stands for such a device.
  const QString device = folders.UserPath(QStringLiteral("ttyLocked0"));
  QFile file(device);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  ASSERT_TRUE(file.setPermissions(QFileDevice::Permissions()));
  const QString reason =
      OpenFailureReason(device, QSerialPort::PermissionError, QStringLiteral("Permission denied"));
  EXPECT_TRUE(reason.startsWith(model::LangText(98202).section(u'%', 0, 0)));
  EXPECT_TRUE(reason.contains(device));
  EXPECT_TRUE(reason.contains(QStringLiteral("dialout")));
}

}  // namespace
}  // namespace radiolink
