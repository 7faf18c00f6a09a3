#pragma once

#include <gtest/gtest.h>

#include <cstddef>

#include "model/channel_template.h"
#include "model/data_file_hooks.h"
#include "model/model_globals.h"
#include "model/seams.h"
#include "platform/program_paths.h"
#include "support/test_env.h"

namespace modeltest {

// True when the field is a 0 byte followed by blanks.
template <size_t N>
bool IsNulThenBlanks(const char (&f)[N]) {
  if (f[0] != '\0') return false;
  for (size_t i = 1; i < N; ++i)
    if (f[i] != ' ') return false;
  return true;
}

template <size_t N>
bool IsBlanks(const char (&f)[N]) {
  for (size_t i = 0; i < N; ++i)
    if (f[i] != ' ') return false;
  return true;
}

// Runs a test with fresh user and program folders, edition A's model seams,
// do-nothing data-file hooks and the start-up model globals, and puts the
// globals, seams, hooks and the channel template (which new data and every
// open fill) back afterwards.
class NewDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    savedGlobals_ = model::Globals();
    savedSeams_ = model::Seams();
    savedHooks_ = model::DataFileHooksTable();
    savedTemplate_ = model::ChannelTemplate();
    model::Globals() = model::ModelGlobals{};
    model::Seams() = model::EditionAModelSeams();
    model::DataFileHooksTable() = {&model::NoGetCurAllData, &model::NoLoadDefaultFile};
  }
  void TearDown() override {
    model::Globals() = savedGlobals_;
    model::Seams() = savedSeams_;
    model::DataFileHooksTable() = savedHooks_;
    model::ChannelTemplate() = savedTemplate_;
  }

 private:
  // The folders in force before the test, put back when it ends.
  struct SavedFolders {
    QString program = platform::ProgramPaths::ProgramFolder();
    QString user = platform::ProgramPaths::UserFolder();
    ~SavedFolders() {
      platform::ProgramPaths::SetProgramFolder(program);
      platform::ProgramPaths::SetUserFolder(user);
    }
  } savedFolders_;

 protected:
  testsupport::ScopedProgramFolders folders_;

 private:
  model::ModelGlobals savedGlobals_;
  model::ModelSeams savedSeams_{};
  model::DataFileHooks savedHooks_{};
  model::CHData savedTemplate_{};
};

}  // namespace modeltest
