#include "payload_b_fixture.h"

#include <random>

#include "editionb/change_test_b.h"
#include "image/image_limits.h"
#include "platform/codec.h"
#include "support/data_set_pool.h"
#include "support/rich_data_set.h"

namespace editionbtest {

namespace {

// Random values from one engine: bytes, coin tosses, digit texts and names of
// up to a number of ANSI bytes, now and then with a double-byte character.
struct Draw {
  std::mt19937 engine;
  uint8_t Byte() { return static_cast<uint8_t>(engine() % 256); }
  bool Coin() { return engine() % 2 == 0; }
  int Upto(int n) { return static_cast<int>(engine() % (n + 1)); }
  QString Digits(int maxLength) {
    QString text;
    for (int n = Upto(maxLength); n > 0; --n) text += QChar(u'0' + Upto(9));
    return text;
  }
  QString Name(int maxBytes) {
    QString text;
    for (int room = Upto(maxBytes); room > 0;) {
      const bool wide = room >= 2 && Upto(4) == 0;
      text += wide ? QChar(0x4E2D + Upto(40)) : QChar(u'!' + Upto(93));
      room -= wide ? 2 : 1;
    }
    return text;
  }
};

}  // namespace

void FillRichDataSetB(model::DataSet& set, uint32_t seed, int dmrIdRows) {
  testsupport::FillRichDataSet(set, seed, dmrIdRows);
  Draw r{std::mt19937(seed ^ 0x5A5A5A5Au)};
  platform::SetFixedText(set.Header.Model, u"Brenla");
  platform::SetFixedText(set.Header.Tone5.UncodeTones, r.Digits(6));

  for (model::DTMFOwnIdEntry& e : set.DTMFOwnIds) {
    e.Valid = r.Coin() ? 1 : 0;
    e.UncodeAck = r.Byte();
    platform::SetFixedText(e.Code, r.Digits(3));
    platform::SetFixedText(e.Name, r.Name(16));
  }
  for (model::Tone5OwnIdEntry& e : set.Tone5OwnIds) {
    e.Valid = r.Coin() ? 1 : 0;
    e.ToneSet = r.Byte();
    e.ToneLong = r.Byte();
    e.UncodeAck = r.Byte();
    platform::SetFixedText(e.Code, r.Digits(7));
    platform::SetFixedText(e.Name, r.Name(16));
  }
  for (model::CHData& ch : set.Channels) {
    if (ch.Valid <= 0) continue;
    ch.DtmfOwnId = r.Byte();
    ch.R5toneOwnId = r.Byte();
    for (uint8_t& position : ch.ChannelScanListSet) position = r.Byte();
  }
  model::OptionData& o = set.Header.Option;
  for (uint8_t* f : {&o.SimpRepter, &o.SimpRepterVoiceEn, &o.SimpRepterSlot, &o.LockBits})
    *f = r.Byte();
  set.PowerOn.BookOwnId = r.Byte();
  set.PowerOn.RxBKLightDelay = r.Byte();
  // Data as the program holds them: what Brenlow's radio image cannot take
  // (a channel's bit fields beyond their bits, say) is brought into range, as
  // every open does.
  image::FitImageLimits(set, nullptr);
}

testsupport::DataSetPtr RichDataSetB(const model::DataSet& base, uint32_t seed, int dmrIdRows) {
  auto set = testsupport::CopyOfSet(base);
  FillRichDataSetB(*set, seed, dmrIdRows);
  return set;
}

bool SameDataB(const model::DataSet& a, const model::DataSet& b) {
  return editionb::RecordsEqual(a, b) && editionb::SettingsEqual(a, b);
}

}  // namespace editionbtest
