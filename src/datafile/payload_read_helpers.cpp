/*
 * Decodes small recurring pieces of a payload. Each reading call moves the payload's cursor on, so
 * callers must keep the calls in payload order; the other functions supply values a file does not
 * bring.
 */
#include "datafile/payload_read_helpers.h"

#include "model/model_globals.h"
#include "model/record_text.h"

namespace datafile {

int32_t GetNumber(FileData& p, CountForm form) {
  switch (form) {
    case CountForm::B:
      return p.FileGetByte();
    case CountForm::L2:
      return p.FileGetLong(2);
    case CountForm::L3:
      return p.FileGetLong(3);
    case CountForm::I2:
      return p.FileGetInteger(2);
  }
  return 0;
}

int GetMemberCount(FileData& p, int capacity) {
  const int count = p.FileGetByte();
  // Returning 0 keeps the caller's member loop off its array: with capacity 16, a count of 16
  // passes, while 17 fails the payload and no member is read.
  if (count > capacity) {
    p.Fail(QStringLiteral("member count %1 exceeds %2").arg(count).arg(capacity));
    return 0;
  }
  return count;
}

void GetOptional5Tone(FileData& p, model::Tone5Entry& e) {
  e.ToneCount = p.FileGetByte();
  if (e.ToneCount == 0) return;
  p.File_Get_Byte_Data_Str(e.Tones, 0, 40);
  e.ToneSet = p.FileGetByte();
  e.ToneLong = p.FileGetByte();
}

void GetOptionalDtmf(FileData& p, model::DTMFCodeEntry& e) {
  e.Length = p.FileGetByte();
  if (e.Length > 0) p.File_Get_Byte_Data_Str(e.Code, 0, 16);
}

void ResetContact(model::ContactData& c, int index) {
  c.ID = index + 1;
  c.Valid = 0;
  c.Call_Type = 0;
  c.Code = index + 1;
  c.Ring = 0;
  model::SetNulThenBlanks(c.Name);
  model::SetNulThenBlanks(c.City);
  model::SetNulThenBlanks(c.CallSign);
  model::SetNulThenBlanks(c.Prov);
  model::SetNulThenBlanks(c.Country);
  model::SetNulThenBlanks(c.Remarks);
}

std::array<double, 4> AutoRepFreqFromBandLimits() {
  const model::BandLimits& limits = model::Globals().Limits;
  // Element 1 holds the VHF limits and element 0 the UHF ones, so element 1 goes first.
  return {limits.rxLow[1], limits.rxHigh[1], limits.rxLow[0], limits.rxHigh[0]};
}

}  // namespace datafile
