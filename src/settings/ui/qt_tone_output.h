#pragma once

// The tone output on the computer's default sound output (Qt Multimedia):
// mono 16-bit samples at 48000 Hz, or at the device's preferred rate. The
// audio sink is made at the first tone, not before.

#include <QBuffer>
#include <QByteArray>
#include <memory>

#include "platform/tone_output.h"

class QAudioSink;

namespace settings::ui {

class QtToneOutput : public platform::ToneOutput {
 public:
  // NoDevice plays as a machine without a sound output does (nothing is
  // opened), whatever the machine has.
  enum class Device { Default, NoDevice };
  explicit QtToneOutput(Device device = Device::Default);
  ~QtToneOutput() override;

  bool Available() override;
  void Start(int32_t hz, int32_t ms) override;
  void Stop() override;

 private:
  bool OpenSink();

  Device device_;
  std::unique_ptr<QAudioSink> sink_;
  bool sinkFailed_ = false;
  int rate_ = 0;
  QByteArray samples_;
  QBuffer buffer_;
};

}  // namespace settings::ui
