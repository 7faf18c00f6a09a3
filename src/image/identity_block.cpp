#include "image/identity_block.h"

#include <QByteArray>
#include <algorithm>
#include <cstddef>
#include <cstring>

#include "image/comm_data.h"
#include "model/edition.h"
#include "platform/codec.h"

namespace image {

namespace {

// A text field of the block and the identity field it fills.
struct IdentityText {
  int32_t offset;
  int32_t size;
  size_t member;  // offsetof in IdentityInfo
  size_t width;   // bytes of that field
};

using model::IdentityInfo;

// In the order they are read.
constexpr IdentityText kIdentityTexts[] = {
    {0x30, 16, offsetof(IdentityInfo, Serial_No), sizeof(IdentityInfo::Serial_No)},
    {0x40, 16, offsetof(IdentityInfo, Product_Date), sizeof(IdentityInfo::Product_Date)},
    {0x50, 8, offsetof(IdentityInfo, Batch_No), sizeof(IdentityInfo::Batch_No)},
    {0x60, 16, offsetof(IdentityInfo, Repair_Date), sizeof(IdentityInfo::Repair_Date)},
    {0x70, 16, offsetof(IdentityInfo, Dealer_Code), sizeof(IdentityInfo::Dealer_Code)},
    {0x80, 16, offsetof(IdentityInfo, Stock_Date), sizeof(IdentityInfo::Stock_Date)},
    {0x90, 16, offsetof(IdentityInfo, Sell_Date), sizeof(IdentityInfo::Sell_Date)},
    {0xA0, 16, offsetof(IdentityInfo, Seller), sizeof(IdentityInfo::Seller)},
    {0xB0, 80, offsetof(IdentityInfo, Repair_Reason), sizeof(IdentityInfo::Repair_Reason)},
};

constexpr int32_t kRadioTypeOffset = 0x10;
constexpr int32_t kRadioTypeSize = 7;
constexpr int32_t kAreaCodeOffset = 0x2C;
constexpr int32_t kAreaCodeSize = 4;

// Stores the bytes without their trailing blanks into a blank-padded field.
void StoreBytes(QByteArray bytes, char* field, size_t width) {
  while (!bytes.isEmpty() && bytes.back() == ' ') bytes.chop(1);
  const size_t n = std::min(static_cast<size_t>(bytes.size()), width);
  std::memcpy(field, bytes.constData(), n);
  std::memset(field + n, ' ', width - n);
}

// The bytes of a field up to the first end byte, at most `size` of them. The
// texts are kept as the code-page bytes the records hold, so a byte the code
// page cannot show on its own (0xFF in a text field) survives unchanged.
QByteArray FieldBytes(int32_t offset, int32_t size, bool ffEnds) {
  const uint8_t* p = CommData() + kIdentityBlock + offset;
  int32_t n = 0;
  while (n < size && p[n] != 0x00 && !(ffEnds && p[n] == 0xFF)) ++n;
  return QByteArray(reinterpret_cast<const char*>(p), n);
}

template <size_t N>
void StoreText(char (&field)[N], const QString& text) {
  platform::SetFixedText(field, text);
}

}  // namespace

model::IdentityInfo& Identity() {
  static model::IdentityInfo info{};
  return info;
}

void ParseIdentityBlock() {
  model::IdentityInfo& info = Identity();
  StoreBytes(FieldBytes(kRadioTypeOffset, kRadioTypeSize, true), info.Radio_Type,
             sizeof info.Radio_Type);
  StoreBytes(FieldBytes(kAreaCodeOffset, kAreaCodeSize, true), info.Area_Code,
             sizeof info.Area_Code);
  auto* base = reinterpret_cast<char*>(&info);
  for (const IdentityText& t : kIdentityTexts)
    StoreBytes(FieldBytes(t.offset, t.size, false), base + t.member, t.width);
}

void InitIdentityDefaults() { InitIdentityDefaults(QDate::currentDate()); }

void InitIdentityDefaults(const QDate& today) {
  model::IdentityInfo& info = Identity();
  info.Band_Index = 0;
  const QString date = today.toString(QStringLiteral("yyyy-MM-dd"));
  StoreText(info.Serial_No,
            today.toString(QStringLiteral("yyyyMMdd")) + QStringLiteral("00000001"));
  StoreText(info.Product_Date, date);
  StoreText(info.Repair_Date, date);
  StoreText(info.Stock_Date, date);
  StoreText(info.Sell_Date, date);
  StoreText(info.Batch_No, today.toString(QStringLiteral("MM")) + QStringLiteral("-1-E-1"));
  StoreText(info.Dealer_Code, QString());
  StoreText(info.Seller, QString());
  StoreText(info.Repair_Reason, QString());
  StoreText(info.Area_Code, QString());
  StoreText(info.Radio_Type, model::Edition().productWord);
}

}  // namespace image
