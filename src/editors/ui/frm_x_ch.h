#pragma once

// The channel editor: every field of a channel (ChannelEditor) in one frame
// that the name enables, with a frame of the digital and one of the analogue
// fields inside it. OK, Previous and Next save through a 200 ms timer.

#include <QList>
#include <array>
#include <memory>
#include <span>
#include <vector>

#include "editors/channel_editor.h"
#include "editors/ui/record_editor_dialog.h"

class QCheckBox;
class QFrame;
class QGroupBox;
class QTimer;

namespace editors::ui {

class Frm_X_CH : public RecordEditorDialog {
  Q_OBJECT

 public:
  explicit Frm_X_CH(QWidget* parent = nullptr);

  editors::ChannelEditor& Channel() { return static_cast<editors::ChannelEditor&>(Rules()); }
  std::vector<int> CaptionIds() const override;
  void done(int result) override;

  QPushButton* Command_Contact = nullptr;
  std::array<QCheckBox*, editors::ChannelEditor::kCheckCount> Check1{};
  QFrame* FrameFields = nullptr;
  QGroupBox* FrameDigital = nullptr;
  QGroupBox* FrameAnalog = nullptr;
  QTimer* Timer_OK = nullptr;

 protected:
  // The form over an edition's own rules; the edition's constructor builds it
  // (BuildForm) with its field table and designed size, so that its own
  // layout step (ArrangeFields) is the one that runs.
  Frm_X_CH(std::unique_ptr<editors::ChannelEditor> rules, QWidget* parent);
  // Edition A's field table, for an edition that builds its own from it.
  static std::span<const FormField> ChannelFields();

  // Where the fields stand, by their object names: the common part's two
  // columns, the analogue frame's rows after the two tone rows, and a widget
  // of the edition's own above the digital frame (nullptr: none) with its
  // controls in Tab order. A field named nowhere is not placed.
  struct ChannelLayout {
    std::vector<const char*> commonLeft;
    std::vector<const char*> commonRight;
    std::vector<const char*> analogRows;
    QWidget* aboveDigital = nullptr;
    QList<QWidget*> aboveDigitalTabs;
  };
  QLayout* ArrangeChannelFields(const std::vector<BuiltField>& fields, QList<QWidget*>& tabChain,
                                const ChannelLayout& layout);
  QLayout* ArrangeFields(const std::vector<BuiltField>& fields, QList<QWidget*>& tabChain) override;
  void LoadOwnControls() override;
  void ShowOwnControls() override;
  void Step(editors::SaveMode mode) override;

 private:
  void PickContact();

  QLabel* contactLabel_ = nullptr;
  QLabel* busyLockLabel_ = nullptr;
};

// The Tools menu's default channel: the channel editor on the channel
// template, shown modally over the parent with DefaultChannelMode() set.
void ShowDefaultChannelDialog(QWidget* parent);

}  // namespace editors::ui
