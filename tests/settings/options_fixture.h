#pragma once

// The general settings tests start from new data in English, with edition A's
// settings table; small helpers put zones, channels, FM channels and
// repeater offsets in use.

#include <gtest/gtest.h>

#include <QString>
#include <cstring>
#include <initializer_list>

#include "datafile/model_hooks.h"
#include "model/band.h"
#include "model/data_set.h"
#include "model/lang_text.h"
#include "model/new_data.h"
#include "platform/codec.h"
#include "settings/option_catalogue.h"
#include "settings/options_editor.h"
#include "support/test_env.h"

namespace settingstest {

class OptionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    datafile::InstallModelHooks();
    model::SetLanguageIndex(1);
    model::InitModelGlobals();
    model::InitAllData();
  }
  void TearDown() override {
    settings::Seams() = saved_;
    model::SetLanguageIndex(1);
    model::InitAllData();
  }

  static model::DataSet& W() { return model::Working(); }

  // Channel index c in use with a name.
  static void UseChannel(int c, const QString& name) {
    model::CHData& ch = W().Channels[c];
    ch.Valid = 1;
    ch.RX_Fre = 438.5;
    platform::SetFixedText(ch.Name, name);
  }
  // Zone index z in use with a name and these member channel indexes.
  static void UseZone(int z, const QString& name, std::initializer_list<int16_t> members = {}) {
    model::ZoneData& zone = W().Zones[z];
    zone.Valid = 1;
    platform::SetFixedText(zone.ZoneName, name);
    zone.CHs = static_cast<int16_t>(members.size());
    int m = 0;
    for (int16_t c : members) zone.CH_Index[m++] = c;
  }
  // Channels Ch1 to Ch3 in zones Alpha (Ch1, Ch2; index 0), Beta (Ch3, Ch2;
  // index 3) and Gamma (Ch3; index 5); repeater offsets 5 (0.6 MHz) and 10 (5 MHz).
  static void UseZonesAndOffsets() {
    UseChannel(0, "Ch1");
    UseChannel(1, "Ch2");
    UseChannel(2, "Ch3");
    UseZone(0, "Alpha", {0, 1});
    UseZone(3, "Beta", {2, 1});
    UseZone(5, "Gamma", {2});
    W().AutoRepFreqs.fill(0);
    W().AutoRepFreqs[4] = 0.6;
    W().AutoRepFreqs[9] = 5.0;
  }
  static void NoZones() {
    for (model::ZoneData& zone : W().Zones) zone.Valid = 0;
  }
  static void NoFmChannels() {
    for (model::FMData& fm : W().FmChannels) fm.Valid = 0;
  }

  // The texts of a setting's list.
  static QStringList Entries(const settings::OptionsEditor& editor, int n) {
    QStringList texts;
    for (const model::ComboEntry& entry : editor.Setting(n).list.entries) texts << entry.text;
    return texts;
  }
  static int Selected(const settings::OptionsEditor& editor, int n) {
    return editor.Setting(n).list.selected;
  }

  testsupport::ScopedProgramFolders folders_;
  settings::SettingsSeams saved_ = settings::Seams();
};

// Whether two records hold the same bytes.
template <typename T>
bool SameBytes(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

}  // namespace settingstest
