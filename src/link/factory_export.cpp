/*
 * Gathers channel texts, a block map and a memory image from shared state and writes them as a
 * long text file with one entry per line. RunFactoryExport drives the export: it stores the box
 * values, asks for a file name, rebuilds the image and hands the name to the writer it was given.
 * WriteEpmFile takes a view of the resulting state and passes it down through the choice of file
 * or device to LineWriter, which does the buffering and progress.
 */
#include "link/factory_export.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cstring>
#include <memory>

#include "image/comm_data.h"
#include "image/whole_image.h"
#include "model/lang_text.h"
#include "model/list_records.h"
#include "model/value_format.h"
#include "platform/codec.h"
#include "platform/file_chooser.h"
#include "platform/notifier.h"

namespace radiolink {

// A row's position is the index of its category flag, so the rows must keep their order.
const std::array<EpmBox, kEpmBoxCount> kEpmBoxes = {{
    {u"信道", true, true},
    {u"个呼", false, true},
    {u"区域", false, true},
    {u"扫描", false, true},
    {u"整机功能", false, true},
    {u"联系人", false, true},
    {u"DTMF", false, true},
    {u"2Tone", false, true},
    {u"5Tone", false, true},
    {u"紧急报警", false, true},
    {u"通讯簿", false, true},
    {u"清空通话记录", false, false},
    {u"预制短信", false, true},
    {u"收音机", false, true},
    {u"清空录音,清空其它短信", false, false},
    {u"一键通", false, true},
    {u"组呼列表", false, true},
    {u"加密代码", false, true},
}};

std::vector<QString>& EpmTexts() {
  // The table gets its full size once and is not cleared between exports. Texts of an earlier,
  // longer export may remain behind the current ones; CurrentEpmContent cuts them off by the
  // channel count.
  static std::vector<QString> texts(kEpmTextCapacity);
  return texts;
}

void AddEpmText(int index, const QString& label, const QString& value) {
  // With three channels already stored, index 2 goes to slot 10 * 3 + 2 = 32. A slot outside the
  // table is ignored.
  const int slot = kEpmTextsPerChannel * image::State().EpmChannelCount + index;
  if (slot < 0 || slot >= kEpmTextCapacity) return;
  EpmTexts()[static_cast<size_t>(slot)] = label + u'|' + value;
}

bool AddEpmChannelTexts(const model::CHData& ch) {
  image::ImageState& s = image::State();
  if (s.WriteMarking) return true;
  // A full table is refused before any text is written, so the count and the stored channels stay
  // as they were.
  if (s.EpmChannelCount < 0 || s.EpmChannelCount >= image::kChannelRecordCount) return false;
  AddEpmText(0, QStringLiteral("显示信道ID"), QString::number(ch.ID));
  AddEpmText(1, QStringLiteral("通信信道ID"), QString::number(ch.ID - 1));
  AddEpmText(2, QStringLiteral("接收频率"), model::FormatFre5(ch.RX_Fre));
  AddEpmText(3, QStringLiteral("发射频率"), model::ChannelTxFreVar(ch));
  AddEpmText(4, QStringLiteral("解码"),
             model::ToneCodeText(ch.Dec_Type, ch.Dec_CTCSS, ch.Dec_DCS, ch.Define_CTCSS));
  AddEpmText(5, QStringLiteral("编码"),
             model::ToneCodeText(ch.Enc_Type, ch.Enc_CTCSS, ch.Enc_DCS, ch.Define_CTCSS));
  AddEpmText(6, QStringLiteral("功率"), model::ListValueText(10057, 4, ch.Power));
  AddEpmText(7, QStringLiteral("宽窄带"), model::ListValueText(10061, 2, ch.WN));
  AddEpmText(8, QStringLiteral("可选信令"),
             model::OptSignalText(ch.RPGA, ch.DTMFCode, ch.RPGRCODE_2T, ch.RPGRCODE_5T));
  AddEpmText(9, QStringLiteral("信道类型"), model::ListValueText(10053, 4, ch.Type));
  // Raised only after all ten texts, because AddEpmText derives the slot from this count; raising
  // it sooner would put the remaining texts in the next channel's slots.
  ++s.EpmChannelCount;
  return true;
}

void ReadEpmCategoryFlags(std::span<const int16_t, kEpmBoxCount> boxValues) {
  for (int i = 0; i < kEpmBoxCount; ++i) image::State().EpmCategoryFlags[i] = boxValues[i];
}

void BeginFactoryExportMode() {
  image::State().FactoryExportMode = true;
  image::State().WriteMarking = false;
}

void EndFactoryExportMode() {
  image::State().WriteMarking = true;
  image::State().FactoryExportMode = false;
}

EpmContent CurrentEpmContent() {
  const image::ImageState& s = image::State();
  const int16_t count = s.EpmChannelCount;
  // The product is formed in int, so 4000 channels give 40000 without wrapping at 16 bits. The
  // clamp keeps the span inside the table even for a negative or too large count.
  const size_t texts =
      static_cast<size_t>(std::clamp(count * kEpmTextsPerChannel, 0, kEpmTextCapacity));
  // The spans borrow the table and the image buffers without copying, so the content must be used
  // before another export changes them.
  return {count,
          std::span<const QString>(EpmTexts().data(), texts),
          {s.FactoryBlockMap.get(), static_cast<size_t>(image::kBlockCount)},
          {s.CommData.get(), static_cast<size_t>(image::kCommDataSize)}};
}

namespace {

// The line of every byte value: its decimal digits and CR LF.
struct NumberLines {
  // The longest line, "255" with CR LF, has five bytes. Numbers copies a fixed six and advances by
  // the true length, so the next line overwrites the surplus.
  char text[256][6];
  uint8_t length[256];
  NumberLines() {
    for (int v = 0; v < 256; ++v) {
      const QByteArray line = QByteArray::number(v) + "\r\n";
      std::memcpy(text[v], line.constData(), static_cast<size_t>(line.size()));
      length[v] = static_cast<uint8_t>(line.size());
    }
  }
};

// Eight lines of "0": most of an image is zero.
constexpr char kEightZeros[] = "0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n";
// Leaves out the terminating zero byte: eight lines of three bytes make 24.
constexpr size_t kEightZerosLength = sizeof kEightZeros - 1;

// Collects lines in a large buffer and hands it to the device when full. The
// file has about 143 million lines: the work per line is a copy of a few bytes.
class LineWriter {
 public:
  LineWriter(QIODevice& out, int64_t totalLines, platform::ProgressSink* progress)
      : out_(out), buffer_(new char[kBufferSize]), total_(totalLines), progress_(progress) {}

  bool ok() const { return ok_; }

  // Counts as one line for the progress, so the bytes must hold exactly one line with its ending.
  void Text(const QByteArray& bytes) {
    Append(bytes.constData(), static_cast<size_t>(bytes.size()));
    ++lines_;
  }

  // One line per value.
  void Numbers(std::span<const uint8_t> values) {
    static const NumberLines kLines;
    const uint8_t* p = values.data();
    const size_t n = values.size();
    size_t i = 0;
    for (; ok_ && i + 8 <= n; i += 8) {
      // Eight lines need at most 40 bytes, plus one surplus byte from the last six-byte copy, so
      // 64 free bytes are enough for a whole group.
      if (used_ > kBufferSize - 64) Flush();
      uint64_t eight;
      // Copying into an integer tests eight bytes at once and works at any alignment.
      std::memcpy(&eight, p + i, 8);
      if (eight == 0) {
        std::memcpy(buffer_.get() + used_, kEightZeros, kEightZerosLength);
        used_ += kEightZerosLength;
      } else {
        for (size_t k = i; k < i + 8; ++k) {
          std::memcpy(buffer_.get() + used_, kLines.text[p[k]], 6);
          used_ += kLines.length[p[k]];
        }
      }
      lines_ += 8;
    }
    // Handles the rest when the size is not a multiple of eight: of 21 values, the last five come
    // here.
    for (; ok_ && i < n; ++i) {
      if (used_ > kBufferSize - 64) Flush();
      std::memcpy(buffer_.get() + used_, kLines.text[p[i]], 6);
      used_ += kLines.length[p[i]];
      ++lines_;
    }
  }

  // Must be called at the end, since destroying the writer does not flush and the last partly
  // filled buffer would be lost.
  bool Finish() {
    Flush();
    return ok_;
  }

 private:
  static constexpr size_t kBufferSize = size_t{1} << 20;

  void Append(const char* data, size_t size) {
    // Flushing first keeps the order of the output, also when a piece larger than the buffer then
    // goes straight to the device.
    if (used_ + size > kBufferSize) Flush();
    if (size > kBufferSize) {
      Write(data, size);
      return;
    }
    std::memcpy(buffer_.get() + used_, data, size);
    used_ += size;
  }

  void Flush() {
    if (used_ > 0) Write(buffer_.get(), used_);
    // Emptied even when the write failed, so that later pieces still fit; ok_ remembers the
    // failure.
    used_ = 0;
    if (progress_ && total_ > 0) {
      // Multiplying before dividing keeps the fraction, and 64 bits hold the product: 143 million
      // lines times 100 is 14.3 billion. The sink is called only when the whole percentage
      // changes.
      const int percent = static_cast<int>(lines_ * 100 / total_);
      if (percent != shownPercent_) {
        shownPercent_ = percent;
        progress_->SetProgress(percent, QString());
      }
    }
  }

  void Write(const char* data, size_t size) {
    // A short write counts as a failure. Once ok_ is false nothing more reaches the device, so no
    // later data can follow a gap.
    if (ok_ && out_.write(data, static_cast<qint64>(size)) != static_cast<qint64>(size))
      ok_ = false;
  }

  QIODevice& out_;
  std::unique_ptr<char[]> buffer_;
  size_t used_ = 0;
  bool ok_ = true;
  int64_t lines_ = 0;
  int64_t total_ = 0;
  int shownPercent_ = -1;
  platform::ProgressSink* progress_ = nullptr;
};

}  // namespace

bool WriteEpmContent(QIODevice& out, const EpmContent& content, platform::ProgressSink* progress) {
  // The leading 1 is the heading line; the sum must match the lines written below for the progress
  // to end at 100.
  const int64_t total = 1 + static_cast<int64_t>(content.texts.size()) +
                        static_cast<int64_t>(content.blockMap.size()) +
                        static_cast<int64_t>(content.image.size());
  LineWriter writer(out, total, progress);
  writer.Text(QByteArray::number(content.channelCount) + ",10\r\n");
  for (const QString& text : content.texts)
    if (writer.ok()) writer.Text('"' + platform::ToAnsi(text) + "\"\r\n");
  writer.Numbers(content.blockMap);
  writer.Numbers(content.image);
  return writer.Finish();
}

bool WriteEpmFileOf(const QString& fileName, const EpmContent& content,
                    platform::ProgressSink* progress) {
  if (fileName.isEmpty()) return false;
  const QFileInfo target(fileName);
  // A directory is left to QSaveFile, which refuses to open it.
  if (target.exists() && !target.isFile() && !target.isDir()) {
    // A device or a pipe cannot be replaced: it takes the lines as they come.
    QFile device(fileName);
    return device.open(QIODevice::WriteOnly) && WriteEpmContent(device, content, progress);
  }
  QSaveFile file(fileName);
  if (!file.open(QIODevice::WriteOnly)) return false;
  if (!WriteEpmContent(file, content, progress)) {
    file.cancelWriting();
    return false;
  }
  // The commit can still fail, so its result decides whether the export succeeded.
  return file.commit();
}

bool WriteEpmFile(const QString& fileName, platform::ProgressSink* progress) {
  return WriteEpmFileOf(fileName, CurrentEpmContent(), progress);
}

EpmExportResult RunFactoryExport(std::span<const int16_t, kEpmBoxCount> boxValues,
                                 const EpmWriter& write) {
  ReadEpmCategoryFlags(boxValues);
  const std::optional<QString> name = platform::CurrentFileChooser().ChooseSave(
      {QString(), {{QString::fromUtf16(kEpmFileFilter), QStringLiteral("*.EPM")}}});
  // Cancelling leaves the image and the transfer selection untouched, though the category flags
  // are already stored.
  if (!name) return EpmExportResult::kCancelled;
  image::ImageState& s = image::State();
  // These selections are set before the build and are not restored afterwards.
  s.TransferSelection[image::kSelDigitalContactList] = 0;
  s.TransferSelection[image::kSelOtherData] = 1;
  image::ClearCommData();
  image::BuildCommData();
  // A missing writer is treated like a failed write.
  if (!write || !write(*name)) {
    platform::MsgBox(QString::fromUtf16(kEpmWriteError));
    return EpmExportResult::kFailed;
  }
  return EpmExportResult::kWritten;
}

}  // namespace radiolink
