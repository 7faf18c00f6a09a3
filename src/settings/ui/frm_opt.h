#pragma once

// The general settings dialog: sixteen pages under two rows of eight tabs,
// each page built from the settings table in force (its settings and boxes in
// one or two columns, labels right-aligned beside their controls). The dialog
// holds no rules: it shows the options editor's state after every event and
// hands the user's choices, texts and focus changes to it. Only the current
// tab's controls are enabled. OK writes the records back; Cancel, Esc and the
// close box leave the working set as it was.
//
// A tone group's play button plays the group as its boxes hold it, on the
// tone output, while the dialog stays responsive; the play buttons are
// disabled until the group has played, and closing the dialog stops it.

#include <QDialog>
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "model/combo_list.h"
#include "platform/tone_output.h"
#include "settings/options_editor.h"
#include "settings/tone_preview.h"

class QComboBox;
class QGroupBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTabBar;

namespace settings::ui {

// Makes the tone output the dialog plays on, at its first play: the default
// sound output; tests put a recording one in.
using ToneOutputMaker = std::function<std::unique_ptr<platform::ToneOutput>()>;
ToneOutputMaker& ToneOutputFactory();

class Frm_Opt : public QDialog {
  Q_OBJECT

 public:
  explicit Frm_Opt(QWidget* parent = nullptr);
  ~Frm_Opt() override;

  OptionsEditor& Rules() { return rules_; }
  int CurrentTab() const { return rules_.CurrentTab(); }
  // Shows tab t's page and enables its controls.
  void SetCurrentTab(int tab);
  // Setting n's list (nullptr for a hidden setting), a text box of the
  // rules (nullptr for the hidden APRS frequency), a tone group's play button.
  QComboBox* Combo1(int n) const { return combos_.at(static_cast<size_t>(n)); }
  QLineEdit* TextBox(int box) const { return boxes_.at(static_cast<size_t>(box)); }
  QPushButton* Command_Play(int group) const { return playButtons_.at(static_cast<size_t>(group)); }
  // The tab captions' two rows.
  QTabBar* TabRow(int row) const { return tabRows_.at(static_cast<size_t>(row)); }
  // Whether a tone group is playing.
  bool Previewing() const { return player_ && player_->Playing(); }

  QPushButton* CommandOK = nullptr;
  QPushButton* CommandCancel = nullptr;

  void done(int result) override;

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Column {
    QGridLayout* grid;
    int row = 0;
  };

  void BuildTabs();
  QWidget* BuildPage(int tab, QList<QWidget*>& chain);
  void AddItem(Column& column, const PageItem& item, QList<QWidget*>& chain);
  QLabel* AddLabel(const char* name, int index);
  QLineEdit* MakeBox(int box, const char* name, int index);
  QGroupBox* MakeToneGroup(int group, QList<QWidget*>& chain);
  void FitSize();
  void ShowCaptions();
  void ShowControls();
  void ShowBox(int box);
  void Choose(int n, int index);
  void BoxEntered(int box);
  void BoxLeft(int box);
  // The focus leaves power-on cell `cell` for the next cell or the setting after the text.
  void MoveOnFromCell(int cell);
  void Play(int group);

  OptionsEditor rules_;
  std::array<QTabBar*, 2> tabRows_{};
  QStackedWidget* pages_ = nullptr;
  std::vector<QComboBox*> combos_;
  std::vector<std::vector<model::ComboEntry>> shownEntries_;
  std::vector<QLabel*> settingLabels_;
  std::vector<QLineEdit*> boxes_;
  std::array<QLabel*, 8> limitLabels_{};
  std::array<QGroupBox*, 3> toneGroups_{};
  std::array<QPushButton*, 3> playButtons_{};
  std::array<QLabel*, 6> toneHeaders_{};
  std::array<QLabel*, 15> toneRowLabels_{};
  QLabel* powerOnLabel_ = nullptr;
  QLabel* passwordLabel_ = nullptr;
  bool closing_ = false;
  // The preview: the output, made at the first play, and its player.
  std::unique_ptr<platform::ToneOutput> toneOutput_;
  std::unique_ptr<TonePlayer> player_;
  bool toldNoOutput_ = false;
};

// Opens the dialog modally over the parent.
void ShowOptionsDialog(QWidget* parent);

}  // namespace settings::ui
