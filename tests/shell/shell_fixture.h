#pragma once

// A shell test runs with fresh program folders (the shipped files of the
// source tree, an empty user folder), a recorder for message boxes, a script
// for file dialogs, the subsystem hooks installed and new data; every piece
// of process state the shell touches is put back afterwards.

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <memory>

#include "datafile/change_test.h"
#include "datafile/rdt_container.h"
#include "model/band.h"
#include "model/data_set.h"
#include "model/lang_text.h"
#include "model/list_edit.h"
#include "model/list_options.h"
#include "model/list_positions.h"
#include "model/model_globals.h"
#include "model/new_data.h"
#include "platform/codec.h"
#include "platform/file_chooser.h"
#include "platform/ini_file.h"
#include "platform/notifier.h"
#include "platform/program_paths.h"
#include "shell/main_view.h"
#include "shell/shell_state.h"
#include "shell/startup.h"
#include "shell/subsystem_hooks.h"
#include "shell/window_tables.h"
#include "support/test_env.h"

namespace shelltest {

class ShellTest : public ::testing::Test {
 protected:
  void SetUp() override {
    model::SetLanguageIndex(1);
    model::InitModelGlobals();
    shell::InstallSubsystemHooks();
    model::ResetListPositions();
    model::ListOpts() = {};
    model::InitAllData();
  }

  void TearDown() override {
    shell::Startup() = saved_.startup;
    shell::Seams() = saved_.seams;
    shell::State() = saved_.state;
    model::ListOpts() = {};
    model::ResetListPositions();
    model::ClearListClipboardFlags();
    model::SetLanguageIndex(1);
    model::InitModelGlobals();
    // The next test starts from new data in both sets.
    model::InitAllData();
  }

  QString UserPath(const QString& name) const { return folders_.UserPath(name); }
  static QString MySetupValue(const QString& key) {
    return platform::IniRead(platform::ProgramPaths::MySetupPath(), QStringLiteral("language"),
                             key);
  }
  static void SetMySetupValue(const QString& key, const QString& value) {
    platform::IniWrite(platform::ProgramPaths::MySetupPath(), QStringLiteral("language"), key,
                       value);
  }
  static bool WriteFile(const QString& path, const QByteArray& bytes) {
    return testsupport::WriteFileBytes(path, bytes);
  }
  static QByteArray ReadFile(const QString& path) { return testsupport::ReadFileBytes(path); }
  // Gives channel `row` (1-based) a name and puts it in use: a change.
  static void NameChannel(int row, const QString& name) {
    model::CHData& ch = model::Working().Channels[row - 1];
    ch.Valid = 1;
    ch.RX_Fre = 438.5;
    platform::SetFixedText(ch.Name, name);
  }
  static QString ChannelName(int row) {
    const model::CHData& ch = model::Working().Channels[row - 1];
    return ch.Valid > 0 ? platform::FixedText(ch.Name) : QString();
  }

  struct Saved {
    shell::StartupSeams startup = shell::Startup();
    shell::ShellSeams seams = shell::Seams();
    shell::ShellState state = shell::State();
  } saved_;
  testsupport::ScopedProgramFolders folders_;
  platform::RecordingNotifier notifier_;
  platform::ScopedNotifier scopedNotifier_{&notifier_};
  platform::ScriptedFileChooser chooser_;
  platform::ScopedFileChooser scopedChooser_{&chooser_};
};

// Writes to files fail once they reach a few hundred bytes, for the lifetime
// of the object: a save that cannot be written, even for a test run as root.
class ScopedFailingWrites {
 public:
  ScopedFailingWrites() {
    getrlimit(RLIMIT_FSIZE, &previous_);
    handler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = previous_;
    small.rlim_cur = 300;
    setrlimit(RLIMIT_FSIZE, &small);
  }
  ~ScopedFailingWrites() {
    setrlimit(RLIMIT_FSIZE, &previous_);
    std::signal(SIGXFSZ, handler_);
  }
  ScopedFailingWrites(const ScopedFailingWrites&) = delete;
  ScopedFailingWrites& operator=(const ScopedFailingWrites&) = delete;

 private:
  rlimit previous_{};
  void (*handler_)(int) = nullptr;
};

}  // namespace shelltest
