// A new user's first round with the radio, through the main window as the
// program shows it: open a data file, delete a row, save, choose the port,
// write to the radio, make new data, read the radio back, read its identity.
#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QTextEdit>

#include "datafile/rdt_container.h"
#include "link/link_state.h"
#include "link/radio_port.h"
#include "link/transfer.h"
#include "link/transfer_hooks.h"
#include "link/ui/frm_com_set.h"
#include "link/ui/frm_emg.h"
#include "main_window_fixture.h"
#include "model/band.h"
#include "shell/ui/grid_view.h"
#include "support/gui_helpers.h"
#include "support/simulated_radio.h"

namespace {

using platform::Answer;

constexpr char kRadioPortName[] = "simradio0";

// The simulated radio behind a port of one name: opening any other name
// fails as an absent device does. Remembers the names asked for.
class NamedPort : public radiolink::RadioPort {
 public:
  NamedPort(std::unique_ptr<radiolink::RadioPort> inner, QStringList* opened)
      : inner_(std::move(inner)), opened_(opened) {
    connect(inner_.get(), &RadioPort::ReadyRead, this, &RadioPort::ReadyRead);
  }
  bool Open(const QString& name, QString* reason) override {
    opened_->append(name);
    if (name == QLatin1String(kRadioPortName)) return inner_->Open(name, reason);
    if (reason) *reason = QStringLiteral("No such device");
    return false;
  }
  bool Configure(int32_t baud, QString* reason) override { return inner_->Configure(baud, reason); }
  void SetTimeouts(const radiolink::PortTimeouts& t) override {
    RadioPort::SetTimeouts(t);
    inner_->SetTimeouts(t);
  }
  void Purge() override { inner_->Purge(); }
  qint64 Write(const QByteArray& bytes) override { return inner_->Write(bytes); }
  qint64 BytesAvailable() const override { return inner_->BytesAvailable(); }
  QByteArray Read(qint64 maxBytes) override { return inner_->Read(maxBytes); }
  void Close() override { inner_->Close(); }
  bool IsOpen() const override { return inner_->IsOpen(); }
  qint64 Handle() const override { return inner_->Handle(); }

 private:
  std::unique_ptr<radiolink::RadioPort> inner_;
  QStringList* opened_;
};

class NewUserTest : public shelltest::MainWindowFixture {
 protected:
  void SetUp() override {
    MainWindowFixture::SetUp();
    shell::ui::RegisterDialogs();
    shell::Startup().ShowFirstRunDialog = {};
    radiolink::SetPortFactory(
        [this] { return std::make_unique<NamedPort>(radio_.MakeInProcessPort(), &opened_); });
    // The port dialog lists the radio's port among others.
    shell::ui::Dialogs().portDialog = [](QWidget* parent) {
      radiolink::FrmComSet dialog(
          [] {
            return QStringList{QStringLiteral("ttyS0"), QLatin1String(kRadioPortName)};
          },
          parent);
      dialog.exec();
    };
  }
  void TearDown() override {
    radiolink::SetPortFactory({});
    radiolink::Hooks() = radiolink::NoTransferHooks();
    radiolink::Link() = radiolink::LinkState();
    MainWindowFixture::TearDown();
  }

  void Trigger(const char* name) { Window().ActionNamed(QLatin1String(name))->trigger(); }
  // Every cell text of a list grid, row by row.
  QStringList GridTexts(int16_t kind) {
    const QAbstractItemModel* grid = Window().GridView(kind)->model();
    QStringList rows;
    for (int r = 0; r < grid->rowCount(); ++r) {
      QStringList cells;
      for (int c = 0; c < grid->columnCount(); ++c)
        cells << grid->data(grid->index(r, c)).toString();
      rows << cells.join(u'|');
    }
    return rows;
  }
  // Runs a radio command from the window; its transfer choice is answered OK.
  bool RunRadioCommand(const char* name) {
    testsupport::AnswerModalNamed(QStringLiteral("Frm_Comm_Obj"), [](QWidget* w) {
      EXPECT_TRUE(testsupport::ClickButton(w, QStringLiteral("OK")));
    });
    notifier_.Clear();
    notifier_.QueueAnswers({Answer::Ok});
    Trigger(name);
    return testsupport::RunEventsUntil([] { return !radiolink::IsSessionRunning(); }, 60000);
  }

  testsupport::SimulatedRadio radio_;
  QStringList opened_;
};

TEST_F(NewUserTest, OpenEditSaveWriteThenReadBackAndReadTheRadiosIdentity) {
  // A data file of band 4 (code 3) with a few channels, a radio ID, a contact and a zone.
  const QString path = UserPath(QStringLiteral("my radio.rdt"));
  {
    model::ModelGlobals& g = model::Globals();
    g.CurBandCode = 3;
    g.BandText = model::GetBandText(3);
    ASSERT_TRUE(model::ParseBandLimits());
    model::InitAllData();
    for (int row = 1; row <= 6; ++row) NameChannel(row, QStringLiteral("Channel %1").arg(row));
    GiveListsAnEntry();
    model::ZoneData& zone = model::Working().Zones[0];
    zone.CHs = 3;
    zone.CH_Index[1] = 1;
    zone.CH_Index[2] = 2;
    model::DataState().CurFileName = path;
    ASSERT_TRUE(datafile::SaveData());
    model::InitModelGlobals();
  }
  radio_.band = 3;
  Start();
  ASSERT_EQ(model::Globals().CurBandCode, 0);

  // Open.
  chooser_.QueueAnswers({path});
  notifier_.Clear();
  Trigger("mnuFileOpen");
  EXPECT_EQ(notifier_.Texts(), QStringList{QStringLiteral("Load File OK")});
  EXPECT_EQ(model::Globals().CurBandCode, 3);

  // Delete channel 3 with the Delete key, then save over the file.
  shell::ui::ListGridView* channels = Window().GridView(model::kListChannels);
  channels->SetCurrentRow(3);
  QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
  QApplication::sendEvent(channels, &del);
  ASSERT_EQ(ChannelName(3), QString());
  notifier_.Clear();
  notifier_.QueueAnswers({Answer::Ok});
  Trigger("mnuFileSave");
  EXPECT_EQ(notifier_.Texts().last(), QStringLiteral("Save File OK"));
  const QStringList channelsBefore = GridTexts(model::kListChannels);
  const QStringList zonesBefore = GridTexts(model::kListZones);
  const QStringList idsBefore = GridTexts(model::kListRadioIds);

  // The port dialog: the radio's port chosen and kept.
  testsupport::AnswerModalNamed(QStringLiteral("FrmComSet"), [](QWidget* w) {
    auto* combo = w->findChild<QComboBox*>(QStringLiteral("Combo1"));
    const int index = combo->findText(QLatin1String(kRadioPortName));
    ASSERT_GE(index, 0);
    combo->setCurrentIndex(index);
    emit combo->activated(index);
    EXPECT_TRUE(testsupport::ClickButton(w, QStringLiteral("CommandOK")));
  });
  Trigger("MnuSetCom");
  EXPECT_EQ(radiolink::Link().comPort, QLatin1String(kRadioPortName));

  // Write from the toolbar.
  ASSERT_TRUE(RunRadioCommand("TCommWrite"));
  EXPECT_EQ(notifier_.Texts(), (QStringList{model::LangText(99106), model::LangText(2005)}));
  EXPECT_EQ(opened_, QStringList{kRadioPortName});

  // New data, then the radio read back from the menu.
  notifier_.Clear();
  notifier_.QueueAnswers({Answer::Ok});
  Trigger("mnuFileNew");
  ASSERT_NE(GridTexts(model::kListChannels), channelsBefore);
  ASSERT_TRUE(RunRadioCommand("mnuProRead"));
  EXPECT_EQ(notifier_.Texts(), (QStringList{model::LangText(99105), model::LangText(2004)}));
  EXPECT_EQ(ChannelName(3), QString());
  EXPECT_EQ(ChannelName(4), QStringLiteral("Channel 4"));
  EXPECT_EQ(GridTexts(model::kListChannels), channelsBefore);
  EXPECT_EQ(GridTexts(model::kListZones), zonesBefore);
  EXPECT_EQ(GridTexts(model::kListRadioIds), idsBefore);
  EXPECT_EQ(model::Globals().CurBandCode, 3);

  // The radio's identity from the tree: the band the radio reported.
  QString band, range;
  testsupport::AnswerModalNamed(QStringLiteral("FrmEMG"), [&](QWidget* w) {
    auto* window = static_cast<radiolink::FrmEMG*>(w);
    band = window->Combo1[1]->currentText();
    range = window->Text2->toPlainText();
    testsupport::SaveScreenshot(window, QStringLiteral("identity-after-read"));
    window->CommandClose->click();
  });
  Click(QStringLiteral("N27"));
  ASSERT_TRUE(testsupport::RunEventsUntil([] { return !radiolink::IsSessionRunning(); }, 30000));
  EXPECT_EQ(band, QStringLiteral("Band 4"));
  EXPECT_EQ(range, model::BandRangeText(3).replace("\r\n", "\n"));
  EXPECT_EQ(opened_.size(), 3);
}

}  // namespace
