#include "lists/files/list_settings.h"

#include <QByteArray>
#include <QFile>
#include <tuple>

#include "lists/csv/safe_file_writer.h"
#include "model/lang_text.h"
#include "model/list_options.h"
#include "platform/ini_file.h"
#include "platform/notifier.h"
#include "platform/program_paths.h"

namespace lists {

namespace {

constexpr qsizetype kFlagBytes =
    std::tuple_size_v<decltype(model::ListOptions::ExtendedColumnFlags)>;

// A setting that could not be saved holds until the program ends; say so.
void ShowNotSaved(const QString& path) {
  platform::MsgBox(model::LangText(98900) + QStringLiteral("\r\n") + path, platform::Buttons::Ok,
                   platform::Icon::Warning);
}

}  // namespace

QString ExtendedFlagsPath() { return platform::ProgramPaths::UserFile(QStringLiteral("Init.EXT")); }

void LoadExtendedFlags() {
  auto& flags = model::ListOpts().ExtendedColumnFlags;
  flags.fill(0);
  QFile file(ExtendedFlagsPath());
  if (!file.open(QIODevice::ReadOnly)) return;
  const QByteArray bytes = file.read(kFlagBytes);
  if (bytes.size() != kFlagBytes) return;
  for (qsizetype i = 0; i < kFlagBytes; ++i)
    flags[static_cast<size_t>(i)] = static_cast<uint8_t>(bytes[i]);
}

bool SaveExtendedFlags() {
  SafeFileWriter writer;
  return SaveExtendedFlags(writer);
}

bool SaveExtendedFlags(SafeFileWriter& writer) {
  const auto& flags = model::ListOpts().ExtendedColumnFlags;
  const QString path = ExtendedFlagsPath();
  const QByteArrayView bytes(reinterpret_cast<const char*>(flags.data()), kFlagBytes);
  if (WriteFileWhole(path, bytes, writer)) return true;
  ShowNotSaved(path);
  return false;
}

bool ToolModeRules::Checked() { return model::SameNameMode(); }

bool ToolModeRules::CommandOK(bool checked) {
  model::ListOpts().SameName = checked ? 1 : 0;
  const QString path = platform::ProgramPaths::MySetupPath();
  if (platform::IniWrite(path, QStringLiteral("language"), QStringLiteral("SameName"),
                         checked ? QStringLiteral("1") : QStringLiteral("0")))
    return true;
  ShowNotSaved(path);
  return false;
}

namespace {

ExtendedColumnsRules::CaptionIds& CaptionTable() {
  static ExtendedColumnsRules::CaptionIds ids = ExtendedColumnsRules::kEditionACaptionIds;
  return ids;
}

}  // namespace

const ExtendedColumnsRules::CaptionIds& ExtendedColumnsRules::CaptionIdsInForce() {
  return CaptionTable();
}

void ExtendedColumnsRules::SetCaptionIds(const CaptionIds& ids) { CaptionTable() = ids; }

QString ExtendedColumnsRules::Caption(int i) {
  return model::LangText(CaptionTable()[static_cast<size_t>(i)]);
}

ExtendedColumnsRules::ExtendedColumnsRules() {
  const auto& flags = model::ListOpts().ExtendedColumnFlags;
  for (int i = 0; i < kColumns; ++i)
    checked_[static_cast<size_t>(i)] = flags[static_cast<size_t>(i)] != 0;
}

bool ExtendedColumnsRules::CommandOK() {
  auto& flags = model::ListOpts().ExtendedColumnFlags;
  // Bytes 0 to 4 follow the boxes; byte 5 and the rest stay as loaded.
  for (int i = 0; i < kColumns; ++i)
    flags[static_cast<size_t>(i)] = checked_[static_cast<size_t>(i)] ? 1 : 0;
  return SaveExtendedFlags();
}

}  // namespace lists
