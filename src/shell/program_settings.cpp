/*
 * Moves the installation's settings between three files and the program. The keyed values go
 * through platform::IniRead and IniWrite as text and become numbers in SettingNumber, while the
 * view menu words are raw bytes read and written at fixed offsets. The marker check compares file
 * bytes with the access text and leaves its result in the shared shell state.
 */
#include "shell/program_settings.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QtEndian>
#include <cstdint>

#include "model/text_trim.h"
#include "platform/ini_file.h"
#include "platform/numbers.h"
#include "platform/program_paths.h"
#include "shell/shell_state.h"

namespace shell {

namespace {

const QString kSection = QStringLiteral("language");
// The factory access text the program has always shipped with.
const QString kShippedFactoryAccessText = QStringLiteral("Rw4Tz9P_8163_Mills_CalibrationKey");
constexpr qint64 kMarkerBytes = 128;
constexpr qint64 kViewMenuBytes = 8;

QString ReadMySetupValue(const QString& key) {
  return platform::IniRead(platform::ProgramPaths::MySetupPath(), kSection, key);
}

}  // namespace

// The range is checked before the cast, so nothing wraps: "40000" lies above 32767 and gives def.
int16_t SettingNumber(const QString& text, int16_t def) {
  return static_cast<int16_t>(platform::WholeNumber(text, INT16_MIN, INT16_MAX).value_or(def));
}

MySetup ReadMySetup() {
  MySetup setup;
  // Any number other than 0 counts as a first run.
  setup.IsFirstRun = SettingNumber(ReadMySetupValue(QStringLiteral("IsFirstRun")), 0) != 0;
  setup.SameName = SettingNumber(ReadMySetupValue(QStringLiteral("SameName")), 0);
  setup.LastFile = ReadMySetupValue(QStringLiteral("LastFile"));
  return setup;
}

void WriteMySetupValue(const QString& key, const QString& value) {
  platform::IniWrite(platform::ProgramPaths::MySetupPath(), kSection, key, value);
}

void WriteLastFile(const QString& path) { WriteMySetupValue(QStringLiteral("LastFile"), path); }

QString FactoryAccessText() {
  return platform::IniRead(platform::ProgramPaths::MySetupPath(), kSection,
                           QStringLiteral("FactoryAccessText"), kShippedFactoryAccessText);
}

QString FactoryMarkerPath() {
  const QString name = QStringLiteral("TestData.ini");
  const QString user = platform::ProgramPaths::UserFolder() + u'/' + name;
  return QFileInfo::exists(user) ? user : platform::ProgramPaths::ShippedFile(name);
}

bool ReadFactoryModeMarker() {
  // A reference into the shared state, cleared first so that each early return below leaves the
  // mode off.
  bool& mode = State().FactoryTestMode;
  mode = false;
  const QString access = FactoryAccessText();
  QFile file(FactoryMarkerPath());
  if (access.isEmpty() || !file.open(QIODevice::ReadOnly)) return mode;
  // A shorter file reads as its bytes followed by 0 bytes.
  const QByteArray bytes = file.read(kMarkerBytes);
  if (bytes.isNull()) return mode;
  mode = model::RTrimAtNull(QString::fromLatin1(bytes)) == access;
  return mode;
}

QString SettingIniPath() {
  return platform::ProgramPaths::UserFolder() + QStringLiteral("/Setting.ini");
}

ViewMenuWords ReadViewMenuFlags() {
  constexpr ViewMenuWords kOnError = {1, 1, 1, 1};
  QFile file(SettingIniPath());
  if (!QFileInfo(file.fileName()).exists()) {
    // Created empty, as opening it for reading and writing does.
    if (!file.open(QIODevice::ReadWrite)) return kOnError;
    // The file just created holds no words, so all four are 0.
    return {};
  }
  if (!file.open(QIODevice::ReadOnly)) return kOnError;
  const QByteArray bytes = file.read(kViewMenuBytes);
  // An empty result alone does not tell an empty file from a failed read, so the file's error
  // decides. An empty file goes on and gives four zeros.
  if (bytes.isNull() && file.error() != QFileDevice::NoError) return kOnError;
  ViewMenuWords words{};
  // Takes whole words only: of 5 bytes, words 0 and 1 are read, and words 2 and 3 stay 0 because
  // word 2 would need 6.
  for (int i = 0; i < 4 && (i + 1) * 2 <= bytes.size(); ++i)
    words[i] = qFromLittleEndian<int16_t>(bytes.constData() + i * 2);
  return words;
}

void WriteViewMenuFlags(const ViewMenuWords& words) {
  const QString path = SettingIniPath();
  QByteArray bytes;
  if (QFile old(path); old.open(QIODevice::ReadOnly)) bytes = old.readAll();
  // Grows a short or new file to 8 bytes, so that the loop below writes inside the buffer.
  if (bytes.size() < kViewMenuBytes) bytes.resize(kViewMenuBytes, '\0');
  for (int i = 0; i < 4; ++i) qToLittleEndian<int16_t>(words[i], bytes.data() + i * 2);
  // QSaveFile replaces the target only at commit, so a write that fails part way leaves the old
  // file as it was.
  QSaveFile file(path);
  if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size()) file.commit();
}

}  // namespace shell
