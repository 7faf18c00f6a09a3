/*
 * Stores the extended column flags as a binary file, one byte per flag, and the same-name switch
 * as "1" or "0" in an ini file. Loading fills the shared list options, and saving writes the flags
 * from there.
 */
#include "lists/files/list_settings.h"

#include <QByteArray>
#include <QFile>
#include <tuple>

#include "lists/csv/safe_file_writer.h"
#include "model/list_options.h"
#include "platform/ini_file.h"
#include "platform/program_paths.h"

namespace lists {

namespace {

constexpr qsizetype kFlagBytes =
    std::tuple_size_v<decltype(model::ListOptions::ExtendedColumnFlags)>;

}  // namespace

QString ExtendedFlagsPath() { return platform::ProgramPaths::UserFile(QStringLiteral("Init.EXT")); }

void LoadExtendedFlags() {
  auto& flags = model::ListOpts().ExtendedColumnFlags;
  // Zeroed before the file is opened, so a missing or short file leaves zeros instead of earlier
  // values.
  flags.fill(0);
  QFile file(ExtendedFlagsPath());
  if (!file.open(QIODevice::ReadOnly)) return;
  // Reads at most kFlagBytes: a longer file is accepted and its tail ignored.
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
  const QByteArrayView bytes(reinterpret_cast<const char*>(flags.data()), kFlagBytes);
  return WriteFileWhole(ExtendedFlagsPath(), bytes, writer);
}

QString SameNamePath() { return platform::ProgramPaths::MySetupPath(); }

bool SaveSameName(bool on) {
  return platform::IniWrite(SameNamePath(), QStringLiteral("language"), QStringLiteral("SameName"),
                            on ? QStringLiteral("1") : QStringLiteral("0"));
}

}  // namespace lists
