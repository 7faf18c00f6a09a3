#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <array>
#include <cstring>
#include <memory>
#include <string>
#include <type_traits>

#include "datafile/file_data.h"
#include "model/model_globals.h"
#include "platform/notifier.h"
#include "sistermodels/corvel_reader.h"
#include "sistermodels/pallax_reader.h"
#include "support/sister_payload_builder.h"

namespace sistertest {

// The model globals at their start-up values (the default band's limits) and
// a recorder for the message boxes.
class SisterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = model::Globals();
    model::Globals() = model::ModelGlobals{};
  }
  void TearDown() override { model::Globals() = saved_; }

  static QString Tag(int version) { return QStringLiteral("V%1").arg(version); }
  QString Boxes() const { return rec_.Texts().join(u'|'); }

  platform::RecordingNotifier rec_;
  platform::ScopedNotifier scope_{&rec_};

 private:
  model::ModelGlobals saved_;
};

inline bool DecodeInto(datafile::FileData& p, const QString& tag, sistermodels::CorvelImage& im) {
  return sistermodels::GetCorvelFileDataOf(p, tag, im);
}
inline bool DecodeInto(datafile::FileData& p, const QString& tag, sistermodels::PallaxImage& im) {
  return sistermodels::GetPallaxFileDataOf(p, tag, im);
}
inline void FillRich(sistermodels::CorvelImage& im, const testsupport::SisterRichFill& fill) {
  testsupport::FillRichCorvelImage(im, fill);
}
inline void FillRich(sistermodels::PallaxImage& im, const testsupport::SisterRichFill& fill) {
  testsupport::FillRichPallaxImage(im, fill);
}

// A reader test of one model: decoding into an image, and a rich image of
// the model filled once for the whole suite.
template <typename Image, uint32_t kSeed>
class ReaderTest : public SisterTest {
 protected:
  bool Decode(const QByteArray& bytes, int version, Image& image) {
    payload_ = datafile::FileData(bytes);
    return DecodeInto(payload_, Tag(version), image);
  }

  static const Image& Rich() {
    static const std::unique_ptr<Image> rich = [] {
      auto image = std::unique_ptr<Image>(new Image());
      FillRich(*image, {.seed = kSeed});
      return image;
    }();
    return *rich;
  }

  datafile::FileData payload_;
};

template <typename T>
struct IsStdArray : std::false_type {};
template <typename T, size_t N>
struct IsStdArray<std::array<T, N>> : std::true_type {};

// Names the first row (and byte) in which two parts of an image differ.
template <typename T>
void DiffPart(const char* name, const T& a, const T& b, QStringList& out) {
  auto firstByte = [](const void* x, const void* y, size_t n) -> int {
    const auto* p = static_cast<const unsigned char*>(x);
    const auto* q = static_cast<const unsigned char*>(y);
    for (size_t i = 0; i < n; ++i)
      if (p[i] != q[i]) return static_cast<int>(i);
    return -1;
  };
  // Most parts are equal: one comparison of the whole part says so.
  if (std::memcmp(&a, &b, sizeof a) == 0) return;
  if constexpr (IsStdArray<T>::value) {
    for (size_t i = 0; i < a.size(); ++i) {
      const int at = firstByte(&a[i], &b[i], sizeof a[i]);
      if (at >= 0) {
        out << QStringLiteral("%1[%2] byte %3").arg(QLatin1String(name)).arg(i).arg(at);
        return;
      }
    }
  } else {
    const int at = firstByte(&a, &b, sizeof a);
    if (at >= 0) out << QStringLiteral("%1 byte %2").arg(QLatin1String(name)).arg(at);
  }
}

#define SISTER_DIFF(part) DiffPart(#part, a.part, b.part, out)

// The parts in which two images differ, empty when they are the same.
template <typename Image>
std::string ImageDiff(const Image& a, const Image& b) {
  QStringList out;
  SISTER_DIFF(Header);
  SISTER_DIFF(Tone5);
  SISTER_DIFF(DTMF);
  SISTER_DIFF(Tone2);
  SISTER_DIFF(Option);
  SISTER_DIFF(Alert);
  SISTER_DIFF(OneKey);
  SISTER_DIFF(CH);
  SISTER_DIFF(PC);
  SISTER_DIFF(Zone);
  SISTER_DIFF(Scan);
  SISTER_DIFF(CB);
  SISTER_DIFF(Contact);
  SISTER_DIFF(RX_Contact);
  SISTER_DIFF(PreSMS);
  SISTER_DIFF(FM);
  SISTER_DIFF(GCall);
  SISTER_DIFF(EMG_Code);
  SISTER_DIFF(AutoRepFreqs);
  SISTER_DIFF(Tone2_Decode);
  SISTER_DIFF(ToneTip);
  SISTER_DIFF(GpsExampleText);
  SISTER_DIFF(APRS);
  SISTER_DIFF(Wander_CH);
  if constexpr (std::is_same_v<Image, sistermodels::CorvelImage>) SISTER_DIFF(RomaZone);
  return out.join(QStringLiteral(", ")).toStdString();
}

#undef SISTER_DIFF

// A copy of an image on the heap.
template <typename Image>
std::unique_ptr<Image> CopyOf(const Image& image) {
  auto copy = std::unique_ptr<Image>(new Image());
  std::memcpy(static_cast<void*>(copy.get()), &image, sizeof image);
  return copy;
}

// An image copied over another, in the memory the other has.
template <typename Image>
void CopyInto(Image& to, const Image& from) {
  std::memcpy(static_cast<void*>(&to), &from, sizeof from);
}

// The bytes a section reader is given, as a payload.
inline datafile::FileData PayloadOf(std::initializer_list<int> bytes) {
  QByteArray b;
  for (int x : bytes) b.append(static_cast<char>(x));
  return datafile::FileData(b);
}

}  // namespace sistertest
