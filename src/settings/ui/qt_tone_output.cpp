/*
 * Plays one tone at a time on the default sound output: Start renders the whole tone into memory
 * and the audio sink reads it through a buffer. The sink is opened once and kept, while each new
 * tone first stops the one before it.
 */
#include "settings/ui/qt_tone_output.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QMediaDevices>

#include "settings/tone_preview.h"

namespace settings::ui {

QtToneOutput::QtToneOutput(Device device) : device_(device) {}

QtToneOutput::~QtToneOutput() { Stop(); }

bool QtToneOutput::Available() {
  if (device_ == Device::NoDevice) return false;
  return !QMediaDevices::defaultAudioOutput().isNull();
}

bool QtToneOutput::OpenSink() {
  if (sink_) return true;
  if (sinkFailed_) return false;
  const QAudioDevice device = QMediaDevices::defaultAudioOutput();
  QAudioFormat format;
  format.setChannelCount(1);
  format.setSampleFormat(QAudioFormat::Int16);
  format.setSampleRate(kToneSampleRate);
  // Falls back to the device's preferred rate, still mono Int16. ToneSamples then has to work with
  // rate_, as samples made for another rate would sound at the wrong pitch and length.
  if (!device.isFormatSupported(format))
    format.setSampleRate(device.preferredFormat().sampleRate());
  if (device.isNull() || !device.isFormatSupported(format)) {
    sinkFailed_ = true;
    return false;
  }
  rate_ = format.sampleRate();
  sink_ = std::make_unique<QAudioSink>(device, format);
  return true;
}

void QtToneOutput::Start(int32_t hz, int32_t ms) {
  // An output that cannot play stays silent; the preview keeps its timing.
  if (!Available() || !OpenSink()) return;
  // Also closes the buffer, which must come first: QBuffer takes no new data while it is open.
  Stop();
  const std::vector<int16_t> samples = ToneSamples(hz, ms, rate_);
  if (samples.empty()) return;
  samples_ = QByteArray(reinterpret_cast<const char*>(samples.data()),
                        static_cast<qsizetype>(samples.size() * sizeof(int16_t)));
  buffer_.setData(samples_);
  buffer_.open(QIODevice::ReadOnly);
  sink_->start(&buffer_);
}

void QtToneOutput::Stop() {
  if (sink_) sink_->stop();
  buffer_.close();
}

}  // namespace settings::ui
