#pragma once

// The factory export: the memory image the current data would give, the map
// of the 16-byte blocks of the chosen categories and ten summary texts per
// channel, written without a radio into one "*.EPM" text file. While the
// export dialog is open the converters mark into the factory block map, only
// for the chosen categories, and the channel converter hands every channel it
// marks to AddEpmChannelTexts.

#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "image/memory_map.h"

class QIODevice;

namespace model {
struct CHData;
}
namespace platform {
class ProgressSink;
}

namespace radiolink {

inline constexpr int kEpmBoxCount = 18;
inline constexpr int kEpmTextsPerChannel = 10;
// Room for the texts of every channel slot.
inline constexpr int kEpmTextCapacity = image::kChannelRecordCount * kEpmTextsPerChannel;

// One check box of the export dialog as delivered: its caption, whether it is
// ticked and whether it is shown. Every box is disabled.
struct EpmBox {
  const char16_t* caption;
  bool on;
  bool shown;
};
extern const std::array<EpmBox, kEpmBoxCount> kEpmBoxes;

// The dialog's fixed texts.
inline constexpr char16_t kEpmCaption[] = u"电调生产频设置";
inline constexpr char16_t kEpmExportButton[] = u"导出";
inline constexpr char16_t kEpmCancelButton[] = u"取消";
inline constexpr char16_t kEpmFileFilter[] = u"电调生产频";
inline constexpr char16_t kEpmWriteError[] = u"错误！文件无法操作！";

// The channel texts of the last export: channel k (0-based) at 10k .. 10k + 9.
std::vector<QString>& EpmTexts();

// EpmTexts(10 * EpmChannelCount + index) := label & "|" & value.
void AddEpmText(int index, const QString& label, const QString& value);
// The converter hook: the ten texts of a channel in use, then EpmChannelCount
// + 1. Does nothing and answers true while WriteMarking is on (a radio
// write); false only when the table is full.
bool AddEpmChannelTexts(const model::CHData& channel);
// Category flag i := box i's value, i = 0 .. 17.
void ReadEpmCategoryFlags(std::span<const int16_t, kEpmBoxCount> boxValues);

// Opening the dialog: FactoryExportMode on, marks into the factory map.
// Closing it: WriteMarking and FactoryExportMode as a radio write needs them.
void BeginFactoryExportMode();
void EndFactoryExportMode();

// What an "*.EPM" file holds.
struct EpmContent {
  int16_t channelCount = 0;
  std::span<const QString> texts;     // 10 x channelCount texts
  std::span<const uint8_t> blockMap;  // one line per block
  std::span<const uint8_t> image;     // one line per byte
};
// The last export's texts, the whole factory map and the whole memory image.
EpmContent CurrentEpmContent();

// Writes the content to the device in the program's code page: "N,10", the
// texts in double quotes, then one decimal number per line for every map
// entry and every image byte, each line ended by CR LF. Reports the share of
// lines written. False when the device refused a write.
bool WriteEpmContent(QIODevice& out, const EpmContent& content,
                     platform::ProgressSink* progress = nullptr);
// Writes the content to the file through a temporary file renamed over it (a
// device such as /dev/null is written directly). False for an empty name or a
// failed write; the old file is then as it was and no partial file is left.
bool WriteEpmFileOf(const QString& fileName, const EpmContent& content,
                    platform::ProgressSink* progress = nullptr);
// The current content to the file.
bool WriteEpmFile(const QString& fileName, platform::ProgressSink* progress = nullptr);

enum class EpmExportResult {
  kCancelled,  // the save dialog was cancelled: nothing done, the dialog stays
  kWritten,    // the file was written: the dialog closes
  kFailed,     // the file could not be written (said so): the dialog closes
};
using EpmWriter = std::function<bool(const QString& fileName)>;
// The export button: flags from the boxes, the save dialog, "Other Data" only,
// a fresh image built from the working data with its factory map and channel
// texts, then the file through `write`.
EpmExportResult RunFactoryExport(std::span<const int16_t, kEpmBoxCount> boxValues,
                                 const EpmWriter& write);

}  // namespace radiolink
