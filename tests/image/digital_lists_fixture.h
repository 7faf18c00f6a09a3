#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "image/list_image_fixture.h"
#include "model/data_set.h"
#include "model/key_text.h"
#include "platform/codec.h"

namespace imagetest {

// A converter test for the contact lists, messages, FM channels, one-touch
// keys, alarm settings, group lists, keys and offsets: those tables emptied
// too, "Other Data" chosen alone, and the key settings put back afterwards.
class DigitalListsTest : public ListImageTest {
 protected:
  void SetUp() override {
    ListImageTest::SetUp();
    savedKeys_ = model::KeySettings();
    ClearDigitalTables();
  }
  void TearDown() override {
    model::KeySettings() = savedKeys_;
    ListImageTest::TearDown();
  }

  static void ClearDigitalTables() {
    model::DataSet& d = model::Working();
    std::memset(d.Contacts.data(), 0, sizeof d.Contacts);
    std::memset(d.RX_Contacts.data(), 0, sizeof d.RX_Contacts);
    std::memset(d.SmsLists.data(), 0, sizeof d.SmsLists);
    std::memset(d.FmChannels.data(), 0, sizeof d.FmChannels);
    std::memset(d.GroupLists.data(), 0, sizeof d.GroupLists);
    std::memset(d.EncryptionKeys.data(), 0, sizeof d.EncryptionKeys);
    d.AutoRepFreqs.fill(0.0);
    std::memset(&d.Header.OneKey, 0, sizeof d.Header.OneKey);
    std::memset(&d.Header.Alert, 0, sizeof d.Header.Alert);
  }

  static void Choose(bool dmrIdList, bool otherData) {
    image::State().TransferSelection[image::kSelDigitalContactList] = dmrIdList ? 1 : 0;
    image::State().TransferSelection[image::kSelOtherData] = otherData ? 1 : 0;
  }

  static model::DataSet& Set() { return model::Working(); }

 private:
  model::KeyCodeSettings savedKeys_;
};

// A digital contact in use with a name; the other texts empty.
inline model::ContactData MakeContact(int32_t code, int16_t callType, const char16_t* name) {
  model::ContactData c{};
  c.Valid = 1;
  c.Code = code;
  c.Call_Type = callType;
  platform::SetFixedText(c.Name, name);
  return c;
}

// A text's bytes followed by 0x00 up to the width.
inline std::vector<uint8_t> Padded(const std::string& text, size_t width) {
  std::vector<uint8_t> bytes(text.begin(), text.end());
  bytes.resize(width, 0);
  return bytes;
}

inline void Append(std::vector<uint8_t>& to, const std::vector<uint8_t>& bytes) {
  to.insert(to.end(), bytes.begin(), bytes.end());
}

}  // namespace imagetest
