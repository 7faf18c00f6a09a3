#pragma once

// The settings dialogs' rule tests start from new data with the shell's hooks
// and a recorder of message boxes (the shell fixture), with no channel in use
// until a test puts some in use.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>

#include "model/data_set.h"
#include "platform/codec.h"
#include "shell/shell_fixture.h"

namespace settingstest {

// The bytes of a record, for comparing records whole.
template <typename T>
QByteArray Bytes(const T& record) {
  return QByteArray(reinterpret_cast<const char*>(&record), sizeof record);
}

class SettingsTest : public shelltest::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    for (model::CHData& ch : model::Working().Channels) ch.Valid = 0;
  }

  // Puts the channel of 0-based index `index` in use with a type and a name.
  static void UseChannel(int index, int16_t type, const QString& name) {
    model::CHData& ch = model::Working().Channels[static_cast<size_t>(index)];
    ch.ID = static_cast<int16_t>(index + 1);
    ch.Valid = 1;
    ch.Type = type;
    platform::SetFixedText(ch.Name, name, '\0');
  }
};

}  // namespace settingstest
