/*
 * Describes, as constant tables, the order, width and first version of the fields in the sister
 * payloads. A section reader passes a table, a record and the file's version to GetPayloadFields,
 * which walks the rows from top to bottom. Row order is thus file order, and moving, adding or
 * dropping a row shifts every later field. A row with a version condition takes no bytes from an
 * older file and gives the member its last argument instead. The macro below takes the last
 * version without the field: 1236 means the byte is first read in V1237.
 */
#include "sistermodels/sister_fields.h"

#include "sistermodels/sister_records.h"

namespace sistermodels::sister_runs {

// A B member read when the version is above v, with the value older files give it.
#define SISTER_B_ABOVE(S, m, v, older) PAYLOAD_FIELD(S, m, B, 1, 0, Above(v), older)

// The header has no version conditions, so its layout is the same for every version the two models
// accept.
std::span<const PayloadField> Header() {
  // The array is static because the function returns a view of it; a local array would be gone by
  // the time the caller reads the rows. The same holds for the other runs.
  static constexpr PayloadField kRun[] = {
      PAYLOAD_T(SisterHeader, Model, 8),
      PAYLOAD_I2(SisterHeader, Band),
      PAYLOAD_T(SisterHeader, Version, 4),
  };
  // The span takes its length from the array, so a new row becomes part of the run without a count
  // to update.
  return kRun;
}

// Both models read this run at the start of their option section, so a change here affects Corvel
// and Pallax files alike. A field that only one model has, or that the two gained in different
// versions, belongs in that model's own flag run.
std::span<const PayloadField> OptionFirst() {
  // The rows down to CallModeDisKind are in every file. After them a V1231 file has nothing more,
  // V1232 to V1234 add four bytes, V1235 adds MeasurePeriod as a fifth, and V1236 has all ten.
  // MeasurePeriod is the one conditional row whose value for older files is not 0: they get 5.
  static constexpr PayloadField kRun[] = {
      PAYLOAD_B(SisterOptionFirst, Beep),
      PAYLOAD_B(SisterOptionFirst, DSP),
      PAYLOAD_B(SisterOptionFirst, KeyLock),
      PAYLOAD_B(SisterOptionFirst, AutoPowerOff),
      PAYLOAD_B(SisterOptionFirst, TOT),
      PAYLOAD_B(SisterOptionFirst, Language),
      PAYLOAD_B(SisterOptionFirst, StartDspSet),
      PAYLOAD_B(SisterOptionFirst, Password),
      PAYLOAD_B(SisterOptionFirst, Step),
      PAYLOAD_B(SisterOptionFirst, SQL1),
      PAYLOAD_B(SisterOptionFirst, SQL2),
      PAYLOAD_B(SisterOptionFirst, PowerSave),
      PAYLOAD_B(SisterOptionFirst, VOX),
      PAYLOAD_B(SisterOptionFirst, VOX_Delay),
      PAYLOAD_B(SisterOptionFirst, ScanType),
      PAYLOAD_B(SisterOptionFirst, MicLevel),
      PAYLOAD_B(SisterOptionFirst, PfKeys[0]),
      PAYLOAD_B(SisterOptionFirst, PfKeys[1]),
      PAYLOAD_B(SisterOptionFirst, PfKeys[2]),
      PAYLOAD_B(SisterOptionFirst, PfKeys[3]),
      PAYLOAD_B(SisterOptionFirst, PfKeys[4]),
      PAYLOAD_B(SisterOptionFirst, PfKeys[5]),
      PAYLOAD_B(SisterOptionFirst, PfKeys[6]),
      PAYLOAD_B(SisterOptionFirst, PfKeys[7]),
      PAYLOAD_B(SisterOptionFirst, PfKeys[8]),
      PAYLOAD_B(SisterOptionFirst, PfKeys[9]),
      PAYLOAD_B(SisterOptionFirst, RMV1),
      PAYLOAD_B(SisterOptionFirst, RMV2),
      PAYLOAD_B(SisterOptionFirst, STE_Type),
      PAYLOAD_B(SisterOptionFirst, STE_Freq),
      PAYLOAD_B(SisterOptionFirst, GroupTalkHold),
      PAYLOAD_B(SisterOptionFirst, PersonTalkHold),
      PAYLOAD_B(SisterOptionFirst, PreWave),
      PAYLOAD_B(SisterOptionFirst, Preamble),
      PAYLOAD_B(SisterOptionFirst, Work_FMCH),
      PAYLOAD_B(SisterOptionFirst, FM_VFO),
      PAYLOAD_B(SisterOptionFirst, Work_Zone1),
      PAYLOAD_B(SisterOptionFirst, Work_Zone2),
      PAYLOAD_B(SisterOptionFirst, FM_En),
      PAYLOAD_B(SisterOptionFirst, Record_En),
      PAYLOAD_B(SisterOptionFirst, FailAlarm),
      PAYLOAD_B(SisterOptionFirst, MonType),
      PAYLOAD_B(SisterOptionFirst, Lightness),
      PAYLOAD_B(SisterOptionFirst, AutoBKLightTime),
      PAYLOAD_B(SisterOptionFirst, Gps),
      PAYLOAD_B(SisterOptionFirst, MsgRing),
      PAYLOAD_B(SisterOptionFirst, FreqDis),
      PAYLOAD_B(SisterOptionFirst, FmMon),
      PAYLOAD_B(SisterOptionFirst, MainState),
      PAYLOAD_B(SisterOptionFirst, SubMode),
      PAYLOAD_B(SisterOptionFirst, TBST),
      PAYLOAD_B(SisterOptionFirst, CallRing),
      PAYLOAD_B(SisterOptionFirst, TmZone),
      PAYLOAD_B(SisterOptionFirst, TalkTips),
      PAYLOAD_B(SisterOptionFirst, OverVoice),
      PAYLOAD_B(SisterOptionFirst, VoxHeadset),
      PAYLOAD_Z(SisterOptionFirst, Start_Char, 14),
      PAYLOAD_Z(SisterOptionFirst, Password_Char, 8),
      PAYLOAD_B(SisterOptionFirst, Voice_Note),
      PAYLOAD_B(SisterOptionFirst, SqOnVoice),
      PAYLOAD_B(SisterOptionFirst, IdleWait),
      PAYLOAD_B(SisterOptionFirst, MissCallFilter),
      PAYLOAD_B(SisterOptionFirst, Boot_Sound),
      PAYLOAD_B(SisterOptionFirst, TalkOverPoint),
      PAYLOAD_B(SisterOptionFirst, MaxVol),
      PAYLOAD_B(SisterOptionFirst, DigiStunKillEn),
      PAYLOAD_B(SisterOptionFirst, RemoteMoniEn),
      PAYLOAD_B(SisterOptionFirst, GpsReplyEn),
      PAYLOAD_B(SisterOptionFirst, ContactOutSetEn),
      PAYLOAD_Z(SisterOptionFirst, Start_Char2, 14),
      PAYLOAD_B(SisterOptionFirst, PfLongTime),
      PAYLOAD_B(SisterOptionFirst, VolNoteEn),
      PAYLOAD_B(SisterOptionFirst, AutoRepeater),
      PAYLOAD_B(SisterOptionFirst, DigiMoni),
      PAYLOAD_B(SisterOptionFirst, ManDownWait),
      PAYLOAD_B(SisterOptionFirst, AnaHoldTime),
      PAYLOAD_B(SisterOptionFirst, DateDisKind),
      PAYLOAD_D(SisterOptionFirst, VfoScanFreq[0], 4, 5),
      PAYLOAD_D(SisterOptionFirst, VfoScanFreq[1], 4, 5),
      PAYLOAD_D(SisterOptionFirst, VfoScanFreq[2], 4, 5),
      PAYLOAD_D(SisterOptionFirst, VfoScanFreq[3], 4, 5),
      PAYLOAD_B(SisterOptionFirst, UhfAutoRep),
      PAYLOAD_B(SisterOptionFirst, VhfAutoRep),
      PAYLOAD_B(SisterOptionFirst, CurTalkPathHold),
      PAYLOAD_B(SisterOptionFirst, PriZoneA),
      PAYLOAD_B(SisterOptionFirst, PriZoneB),
      PAYLOAD_B(SisterOptionFirst, EnSoundEffect),
      PAYLOAD_B(SisterOptionFirst, MsgOacsuSet),
      PAYLOAD_B(SisterOptionFirst, DigiMoniCc),
      PAYLOAD_B(SisterOptionFirst, DigiMoniId),
      PAYLOAD_B(SisterOptionFirst, DigiMoniSlot),
      PAYLOAD_B(SisterOptionFirst, LastCallDis),
      PAYLOAD_B(SisterOptionFirst, EarMaxVol),
      PAYLOAD_B(SisterOptionFirst, GpsTextUsed),
      PAYLOAD_B(SisterOptionFirst, RecordDelay),
      PAYLOAD_B(SisterOptionFirst, CallModeDisKind),
      SISTER_B_ABOVE(SisterOptionFirst, BlueToothOn, 1231, 0),
      SISTER_B_ABOVE(SisterOptionFirst, MicInBlueTooth, 1231, 0),
      SISTER_B_ABOVE(SisterOptionFirst, SpkInBlueTooth, 1231, 0),
      SISTER_B_ABOVE(SisterOptionFirst, WtRecordNote, 1231, 0),
      SISTER_B_ABOVE(SisterOptionFirst, MeasurePeriod, 1234, 5),
      SISTER_B_ABOVE(SisterOptionFirst, BhtMicGain, 1235, 0),
      SISTER_B_ABOVE(SisterOptionFirst, BhtSpkGain, 1235, 0),
      SISTER_B_ABOVE(SisterOptionFirst, ChanNumDisKind, 1235, 0),
      SISTER_B_ABOVE(SisterOptionFirst, MenuDisWorkContact, 1235, 0),
      SISTER_B_ABOVE(SisterOptionFirst, WanderPerod, 1235, 0),
  };
  return kRun;
}

// These bytes directly follow the shared option run. A V1236 file has none of them, V1237 has
// OptionBitsA and WanderEffectWait, and V1238 has all three.
std::span<const PayloadField> CorvelOptionFlags() {
  static constexpr PayloadField kRun[] = {
      SISTER_B_ABOVE(CorvelOptionRest, OptionBitsA, 1236, 0),
      SISTER_B_ABOVE(CorvelOptionRest, WanderEffectWait, 1236, 0),
      SISTER_B_ABOVE(CorvelOptionRest, OptionBitsB, 1237, 0),
  };
  return kRun;
}

// A V1237 file holds two flag bytes in either model, but the second is OptionBitsB here and
// WanderEffectWait in Corvel. Using the other model's table would keep the cursor right and still
// store the byte in the wrong field.
std::span<const PayloadField> PallaxOptionFlags() {
  static constexpr PayloadField kRun[] = {
      SISTER_B_ABOVE(PallaxOptionRest, OptionBitsA, 1236, 0),
      SISTER_B_ABOVE(PallaxOptionRest, OptionBitsB, 1236, 0),
  };
  return kRun;
}

// The block of v > 1254 comes before the talk-alias block of v > 1253.
std::span<const PayloadField> CorvelOptionSecond() {
  // A V1240 file has no bytes here, and V1241 has 17: AutoRepeaterB and four limits of four bytes.
  // The rows do not run in version order near the end. In a V1254 file SctTxTalkAliasEn comes
  // straight after LastHeardChanSet, while in V1255 five bytes, ChanNameColour to CurRoamZone, lie
  // between them. Sorting the rows by version would therefore misread V1255 files. StartCurChan1
  // and StartCurChan2 become 250, not 0, for files up to V1244. The zeros for the limits are
  // temporary, as ReadOptionSecondSection overwrites them.
  static constexpr PayloadField kRun[] = {
      SISTER_B_ABOVE(CorvelOptionRest, AutoRepeaterB, 1240, 0),
      PAYLOAD_FIELD(CorvelOptionRest, AutoRepFreq[0], D, 4, 5, Above(1240), 0),
      PAYLOAD_FIELD(CorvelOptionRest, AutoRepFreq[1], D, 4, 5, Above(1240), 0),
      PAYLOAD_FIELD(CorvelOptionRest, AutoRepFreq[2], D, 4, 5, Above(1240), 0),
      PAYLOAD_FIELD(CorvelOptionRest, AutoRepFreq[3], D, 4, 5, Above(1240), 0),
      SISTER_B_ABOVE(CorvelOptionRest, BookOwnId, 1241, 0),
      SISTER_B_ABOVE(CorvelOptionRest, AprsDistanceDis, 1242, 0),
      SISTER_B_ABOVE(CorvelOptionRest, StartChUse, 1244, 0),
      SISTER_B_ABOVE(CorvelOptionRest, StartZone1, 1244, 0),
      SISTER_B_ABOVE(CorvelOptionRest, StartZone2, 1244, 0),
      SISTER_B_ABOVE(CorvelOptionRest, StartCurChan1, 1244, 250),
      SISTER_B_ABOVE(CorvelOptionRest, StartCurChan2, 1244, 250),
      SISTER_B_ABOVE(CorvelOptionRest, MenuLowPower, 1244, 0),
      SISTER_B_ABOVE(CorvelOptionRest, BsModeCheck, 1246, 0),
      SISTER_B_ABOVE(CorvelOptionRest, TimeBsCheck, 1246, 0),
      SISTER_B_ABOVE(CorvelOptionRest, BsCheckTimes, 1247, 0),
      SISTER_B_ABOVE(CorvelOptionRest, FixRomanStartOp, 1247, 0),
      SISTER_B_ABOVE(CorvelOptionRest, TxDimWait, 1248, 0),
      SISTER_B_ABOVE(CorvelOptionRest, DiviDisEn, 1250, 0),
      SISTER_B_ABOVE(CorvelOptionRest, LastHeardChanSet, 1250, 0),
      SISTER_B_ABOVE(CorvelOptionRest, ChanNameColour, 1254, 0),
      SISTER_B_ABOVE(CorvelOptionRest, OutRepNote, 1254, 0),
      SISTER_B_ABOVE(CorvelOptionRest, RxDimWait, 1254, 0),
      SISTER_B_ABOVE(CorvelOptionRest, TimeRoamOn, 1254, 0),
      SISTER_B_ABOVE(CorvelOptionRest, CurRoamZone, 1254, 0),
      SISTER_B_ABOVE(CorvelOptionRest, SctTxTalkAliasEn, 1253, 0),
      SISTER_B_ABOVE(CorvelOptionRest, SctTxTalkAliasKind, 1253, 0),
      SISTER_B_ABOVE(CorvelOptionRest, SctRxTalkAliasDis, 1253, 0),
      SISTER_B_ABOVE(CorvelOptionRest, SctTalkAliasForm, 1253, 0),
      PAYLOAD_FIELD(CorvelOptionRest, ExTxTalkAliasName, Z, 27, 0, Above(1253), 0),
  };
  return kRun;
}

// The limits arrive four versions earlier than in Corvel and without an AutoRepeaterB byte before
// them. The section is thus empty in V1236, 16 bytes long in V1237 and 17 in V1238, where ResetEn
// is added. ReadOptionSecondSection replaces the zeros that older files get for the limits.
std::span<const PayloadField> PallaxOptionSecond() {
  static constexpr PayloadField kRun[] = {
      PAYLOAD_FIELD(PallaxOptionRest, AutoRepFreq[0], D, 4, 5, Above(1236), 0),
      PAYLOAD_FIELD(PallaxOptionRest, AutoRepFreq[1], D, 4, 5, Above(1236), 0),
      PAYLOAD_FIELD(PallaxOptionRest, AutoRepFreq[2], D, 4, 5, Above(1236), 0),
      PAYLOAD_FIELD(PallaxOptionRest, AutoRepFreq[3], D, 4, 5, Above(1236), 0),
      SISTER_B_ABOVE(PallaxOptionRest, ResetEn, 1237, 0),
  };
  return kRun;
}

// This is the part of a channel entry that both models store alike in all their versions, so no
// row has a condition. It is read once for each channel in the file, which means that a wrong
// width here moves not only the rest of that channel but every channel after it.
std::span<const PayloadField> ChannelHead() {
  // The Dec and Enc groups each hold two single bytes and then a two-byte DCS value, so the rows
  // cannot be regrouped by width.
  static constexpr PayloadField kRun[] = {
      PAYLOAD_D(SisterChannel, RX_Fre, 4, 5),
      PAYLOAD_B(SisterChannel, Dup),
      PAYLOAD_D(SisterChannel, Offset_Fre, 4, 5),
      PAYLOAD_B(SisterChannel, Type),
      PAYLOAD_B(SisterChannel, Power),
      PAYLOAD_B(SisterChannel, WN),
      PAYLOAD_B(SisterChannel, Invert),
      PAYLOAD_B(SisterChannel, OVIE),
      PAYLOAD_B(SisterChannel, OacsuSet),
      PAYLOAD_B(SisterChannel, TalkAround),
      PAYLOAD_B(SisterChannel, Dec_Type),
      PAYLOAD_B(SisterChannel, Dec_CTCSS),
      PAYLOAD_I2(SisterChannel, Dec_DCS),
      PAYLOAD_B(SisterChannel, Enc_Type),
      PAYLOAD_B(SisterChannel, Enc_CTCSS),
      PAYLOAD_I2(SisterChannel, Enc_DCS),
      PAYLOAD_I2(SisterChannel, Define_CTCSS),
      PAYLOAD_L(SisterChannel, Call_ID, 2),
      PAYLOAD_B(SisterChannel, Own_ID),
      PAYLOAD_B(SisterChannel, Ptt_ID),
      PAYLOAD_B(SisterChannel, RepLock),
      PAYLOAD_B(SisterChannel, SQLCON),
      PAYLOAD_B(SisterChannel, ScanList),
      PAYLOAD_B(SisterChannel, GroupID),
      PAYLOAD_B(SisterChannel, RPGA),
      PAYLOAD_B(SisterChannel, RPGRCODE_2T),
      PAYLOAD_B(SisterChannel, RPGRCODE_5T),
      PAYLOAD_B(SisterChannel, DTMFCode),
      PAYLOAD_B(SisterChannel, CC),
      PAYLOAD_B(SisterChannel, Slot),
      PAYLOAD_B(SisterChannel, TDMA),
      PAYLOAD_B(SisterChannel, TRUNK),
      PAYLOAD_B(SisterChannel, BS_Mode),
      PAYLOAD_B(SisterChannel, EMG_Key),
      PAYLOAD_B(SisterChannel, Alone),
      PAYLOAD_B(SisterChannel, EMG_Kind),
      PAYLOAD_Z(SisterChannel, Name, 16),
      PAYLOAD_B(SisterChannel, R2ToneDecGroup),
  };
  return kRun;
}

// The two bytes came in separate versions: a V1236 entry has neither, V1237 has link_measure
// alone, and V1238 has both. The simplex member is 0 when its byte is absent.
std::span<const PayloadField> CorvelChannelLinks() {
  static constexpr PayloadField kRun[] = {
      SISTER_B_ABOVE(SisterChannel, link_measure, 1236, 0),
      SISTER_B_ABOVE(SisterChannel, simplex, 1237, 0),
  };
  return kRun;
}

// Here both bytes appear together in V1237. With the Corvel table, the simplex byte of a V1237
// Pallax entry would stay unread and the next channel would begin one byte early.
std::span<const PayloadField> PallaxChannelLinks() {
  static constexpr PayloadField kRun[] = {
      SISTER_B_ABOVE(SisterChannel, link_measure, 1236, 0),
      SISTER_B_ABOVE(SisterChannel, simplex, 1236, 0),
  };
  return kRun;
}

// The extras close a Corvel channel entry, and their length grows with the version: no bytes up to
// V1241, four from V1242, six from V1245 with the two-byte Offset_Fre_Ex, seven from V1250 and
// eight from V1252. ReadChannelSection limits DigiAprsUpDate after this run, so the table itself
// passes the raw byte on.
std::span<const PayloadField> CorvelChannelTail() {
  static constexpr PayloadField kRun[] = {
      SISTER_B_ABOVE(CorvelChannelExtras, AprsUpDate, 1241, 0),
      SISTER_B_ABOVE(CorvelChannelExtras, DigiAprsUpDate, 1241, 0),
      SISTER_B_ABOVE(CorvelChannelExtras, AprsUpKind, 1241, 0),
      SISTER_B_ABOVE(CorvelChannelExtras, DigiAprsUpNum, 1241, 0),
      PAYLOAD_FIELD(CorvelChannelExtras, Offset_Fre_Ex, I2, 2, 0, Above(1244), 0),
      SISTER_B_ABOVE(CorvelChannelExtras, CurRoamZone, 1249, 0),
      SISTER_B_ABOVE(CorvelChannelExtras, Response, 1251, 0),
  };
  return kRun;
}

// No row depends on the version. The rows stand two to a line and are read left to right, then
// down: AprsUpDate, AprsTxFreq, AprsTxDelay and so on. Reading down the columns would give the
// wrong file order.
std::span<const PayloadField> AprsFirst() {
  static constexpr PayloadField kRun[] = {
      PAYLOAD_B(SisterAprs, AprsUpDate),    PAYLOAD_D(SisterAprs, AprsTxFreq, 4, 5),
      PAYLOAD_B(SisterAprs, AprsTxDelay),   PAYLOAD_B(SisterAprs, AprsTxCdt),
      PAYLOAD_B(SisterAprs, AprsCtc),       PAYLOAD_I2(SisterAprs, AprsDcs),
      PAYLOAD_B(SisterAprs, AprsTxSpace),   PAYLOAD_B(SisterAprs, AprsFixTime),
      PAYLOAD_B(SisterAprs, AprsBeep),      PAYLOAD_B(SisterAprs, FixPoinsion),
      PAYLOAD_B(SisterAprs, LatiDegree),    PAYLOAD_B(SisterAprs, LatiMinInt),
      PAYLOAD_B(SisterAprs, LatiMinMark),   PAYLOAD_B(SisterAprs, LatiKind),
      PAYLOAD_B(SisterAprs, LongtiDegree),  PAYLOAD_B(SisterAprs, LongtiMinInt),
      PAYLOAD_B(SisterAprs, LongtiMinMark), PAYLOAD_B(SisterAprs, LongtiKind),
      PAYLOAD_Z(SisterAprs, DestAdd, 6),    PAYLOAD_B(SisterAprs, DestId),
      PAYLOAD_Z(SisterAprs, SourceAdd, 6),  PAYLOAD_B(SisterAprs, SourceId),
      PAYLOAD_Z(SisterAprs, GateAdd, 20),   PAYLOAD_T(SisterAprs, GpsTable, 1),
      PAYLOAD_T(SisterAprs, GpsIcon, 1),    PAYLOAD_Z(SisterAprs, AprsTxText, 60),
  };
  return kRun;
}

// These two members belong to the same record as the run above but lie elsewhere in the file, so
// they need a table of their own. A V1232 file has neither byte and leaves both at 0; V1233 has
// both.
std::span<const PayloadField> AprsPowerPrewave() {
  static constexpr PayloadField kRun[] = {
      SISTER_B_ABOVE(SisterAprs, AprsTxPower, 1232, 0),
      SISTER_B_ABOVE(SisterAprs, AprsPrewave, 1232, 0),
  };
  return kRun;
}

// A V1245 file holds the first report slot only; newer files hold all eight.
std::span<const PayloadField> CorvelAprsTail() {
  // The first slot gives its version directly as 1245, while the others use the macro, which turns
  // 1245 into 1246. Writing the first row like the rest would leave the single slot byte of a
  // V1245 file unread. The run takes nothing from a V1239 file. V1240 has 23 bytes: four single
  // ones, a three-byte DigiUpId and eight two-byte channels. V1244 has 24, V1245 has 25, V1246 has
  // 32 and V1251 has 33. DigiUpNum and DigiUpId are 1 in files without them; the other members are
  // 0.
  static constexpr PayloadField kRun[] = {
      SISTER_B_ABOVE(CorvelAprsDigital, AprsUpKind, 1239, 0),
      SISTER_B_ABOVE(CorvelAprsDigital, DigiAprsUpDate, 1239, 0),
      SISTER_B_ABOVE(CorvelAprsDigital, DigiUpNum, 1239, 1),
      SISTER_B_ABOVE(CorvelAprsDigital, DigiUpAttr, 1239, 0),
      PAYLOAD_FIELD(CorvelAprsDigital, DigiUpId, L, 3, 0, Above(1239), 1),
      PAYLOAD_FIELD(CorvelAprsDigital, DigiUpChan[0], I2, 2, 0, Above(1239), 0),
      PAYLOAD_FIELD(CorvelAprsDigital, DigiUpChan[1], I2, 2, 0, Above(1239), 0),
      PAYLOAD_FIELD(CorvelAprsDigital, DigiUpChan[2], I2, 2, 0, Above(1239), 0),
      PAYLOAD_FIELD(CorvelAprsDigital, DigiUpChan[3], I2, 2, 0, Above(1239), 0),
      PAYLOAD_FIELD(CorvelAprsDigital, DigiUpChan[4], I2, 2, 0, Above(1239), 0),
      PAYLOAD_FIELD(CorvelAprsDigital, DigiUpChan[5], I2, 2, 0, Above(1239), 0),
      PAYLOAD_FIELD(CorvelAprsDigital, DigiUpChan[6], I2, 2, 0, Above(1239), 0),
      PAYLOAD_FIELD(CorvelAprsDigital, DigiUpChan[7], I2, 2, 0, Above(1239), 0),
      SISTER_B_ABOVE(CorvelAprsDigital, AprsRoamSet, 1243, 0),
      PAYLOAD_FIELD(CorvelAprsDigital, DigiAprsSlot[0], B, 1, 0, 1245, 0),
      SISTER_B_ABOVE(CorvelAprsDigital, DigiAprsSlot[1], 1245, 0),
      SISTER_B_ABOVE(CorvelAprsDigital, DigiAprsSlot[2], 1245, 0),
      SISTER_B_ABOVE(CorvelAprsDigital, DigiAprsSlot[3], 1245, 0),
      SISTER_B_ABOVE(CorvelAprsDigital, DigiAprsSlot[4], 1245, 0),
      SISTER_B_ABOVE(CorvelAprsDigital, DigiAprsSlot[5], 1245, 0),
      SISTER_B_ABOVE(CorvelAprsDigital, DigiAprsSlot[6], 1245, 0),
      SISTER_B_ABOVE(CorvelAprsDigital, DigiAprsSlot[7], 1245, 0),
      SISTER_B_ABOVE(CorvelAprsDigital, AprsBsEnWait, 1250, 0),
  };
  return kRun;
}

// Older files give CC 16 and slot 2; the name of older files is set empty by the reader.
std::span<const PayloadField> WanderChannelEntry() {
  // An entry grows in two steps: two four-byte frequencies up to V1233, ten bytes from V1234 with
  // CC and Slot, and 26 from V1236 with the 16-byte name. As entries follow one another, a wrong
  // version in one row would misplace all later channels.
  static constexpr PayloadField kRun[] = {
      PAYLOAD_D(WanderChannelData, RX_Freq, 4, 5),
      PAYLOAD_D(WanderChannelData, TX_Freq, 4, 5),
      SISTER_B_ABOVE(WanderChannelData, CC, 1233, 16),
      SISTER_B_ABOVE(WanderChannelData, Slot, 1233, 2),
      PAYLOAD_FIELD(WanderChannelData, WCName, Z, 16, 0, Above(1235), 0),
  };
  return kRun;
}

#undef SISTER_B_ABOVE

}  // namespace sistermodels::sister_runs
