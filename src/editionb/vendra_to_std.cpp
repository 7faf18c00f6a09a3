/*
 * Maps a DataSet onto the standard key/value tree through constant tables instead of conversion
 * code. A Group entry in kTop names a node, gives a function that finds its source inside the set,
 * and lists the parts written below it. VendraStdDescription hands out kTop, and
 * VendraSetToStdTree gives it to the converter engine together with the set's address. That
 * address travels as an untyped pointer, so the source functions here cast it back to DataSet and
 * depend on having been given a whole set. VendraDataToStandard is the same call with the import
 * set and the process tree as its two ends.
 */
#include "editionb/vendra_to_std.h"

#include "editionb/vendra_import_set.h"
#include "editionb/vendra_readers.h"
#include "sistermodels/std_shared_parts.h"

namespace editionb {

namespace {

using model::DataSet;
using sistermodels::PfKeyName;
using sistermodels::StdPart;
using sistermodels::StdVocabulary;
using namespace sistermodels::stdpart;
using namespace sistermodels::sharedparts;
namespace vocab = sistermodels::vocab;

// "Option" in the tree's order: the vocabulary's, but for "AutoRepeaterB"
// and "BookOwnId" after "AutoRepeater".
constexpr const char* kOptionKeys[] = {
    "Beep",
    "DSP",
    "KeyLock",
    "AutoPowerOff",
    "TOT",
    "Language",
    "StartDspSet",
    "Password",
    "Step",
    "SQL1",
    "SQL2",
    "PowerSave",
    "VOX",
    "VOX_Delay",
    "ScanType",
    "MicLevel",
    PfKeyName(0),
    PfKeyName(1),
    PfKeyName(2),
    PfKeyName(3),
    PfKeyName(4),
    PfKeyName(5),
    PfKeyName(6),
    PfKeyName(7),
    PfKeyName(8),
    PfKeyName(9),
    "RMV1",
    "RMV2",
    "STE_Type",
    "STE_Freq",
    "GroupTalkHold",
    "PersonTalkHold",
    "PreWave",
    "Preamble",
    "Work_FMCH",
    "FM_VFO",
    "Work_Zone1",
    "Work_Zone2",
    "FM_En",
    "Record_En",
    "FailAlarm",
    "MonType",
    "Lightness",
    "AutoBKLightTime",
    "Gps",
    "MsgRing",
    "FreqDis",
    "FmMon",
    "MainState",
    "SubMode",
    "TBST",
    "CallRing",
    "TmZone",
    "TalkTips",
    "OverVoice",
    "VoxHeadset",
    "Start_Char",
    "Password_Char",
    "Voice_Note",
    "SqOnVoice",
    "IdleWait",
    "MissCallFilter",
    "Boot_Sound",
    "TalkOverPoint",
    "MaxVol",
    "DigiStunKillEn",
    "RemoteMoniEn",
    "GpsReplyEn",
    "ContactOutSetEn",
    "Start_Char2",
    "PfLongTime",
    "VolNoteEn",
    "AutoRepeater",
    "AutoRepeaterB",
    "BookOwnId",
    "DigiMoni",
    "AprsUpDate",
    "AprsTxFreq",
    "ManDownWait",
    "AnaHoldTime",
    "DateDisKind",
    "VfoScanFreq0",
    "VfoScanFreq1",
    "VfoScanFreq2",
    "VfoScanFreq3",
    "UhfAutoRep",
    "VhfAutoRep",
    "CurTalkPathHold",
    "PriZoneA",
    "PriZoneB",
    "EnSoundEffect",
    "MsgOacsuSet",
    "DigiMoniCc",
    "DigiMoniId",
    "DigiMoniSlot",
    "LastCallDis",
    "EarMaxVol",
    "GpsTextUsed",
    "RecordDelay",
    "CallModeDisKind",
    "CallSignRedDis",
    "MeasurePeriod",
    "MenuDisWorkContact",
    "KeyVoiceSet",
    "DisUnitSet",
    "Knob_Lock",
    "Keyboard_Lock",
    "SideKey_Lock",
    "TxLastCallDis",
    "ForcedLock",
    "SmsFormat",
};

// "APRS" in the order of the data file, not of the record.
constexpr const char* kAprsKeys[] = {
    "AprsTxSpace", "AprsFixTime",  "AprsTxPower",  "FixPoinsion",  "LatiDegree",    "LatiMinInt",
    "LatiMinMark", "LatiKind",     "LongtiDegree", "LongtiMinInt", "LongtiMinMark", "LongtiKind",
    "DigiUpAttr",  "DigiAprsSlot", "DigiUpId",     "DigiUpChan0",  "DigiUpChan1",   "DigiUpChan2",
    "DigiUpChan3", "DigiUpChan4",  "DigiUpChan5",  "DigiUpChan6",  "DigiUpChan7",
};

// The key array is a template argument, which the language allows only for an object with static
// storage. That is why the arrays stand at namespace scope and cannot move into these functions.
const StdVocabulary& OptionFields() { return PickedFields<&vocab::Option, kOptionKeys>(); }
const StdVocabulary& AprsFields() { return PickedFields<&vocab::Aprs, kAprsKeys>(); }

// The cast is unchecked: source must be the address of a whole DataSet, as VendraSetToStdTree
// passes it. The address of one of its members would compile just as well and read the wrong
// memory.
const DataSet& SetOf(const void* source) { return *static_cast<const DataSet*>(source); }

// A settings record of the set's header.
template <typename T, T model::FileHeader::*M>
const void* HeaderPart(const void* source) {
  // Gives the address inside the set, not a copy, so it holds only as long as the set does. With
  // the member as a template argument, each instance is a plain function without state, which a
  // constexpr table can hold.
  return &(SetOf(source).Header.*M);
}
// Names the member once and derives both template arguments from it, so type and member pointer
// cannot disagree: HEADER_PART(DTMF) is the function that returns the address of Header.DTMF.
#define HEADER_PART(m) (&HeaderPart<decltype(model::FileHeader::m), &model::FileHeader::m>)

// The preset messages are reached through a member function, not a data member, so they need a
// source function of their own. It gives the address of the first element.
const void* PresetSmsOf(const void* source) { return SetOf(source).PresetSms().data(); }

// "Option" reaches into the header and the power-on settings of the set.
constexpr StdPart kOption[] = {
    FieldsAt(HEADER_PART(Option), &OptionFields),
    FieldsAt(STD_MEMBER_OF(DataSet, PowerOn), &vocab::OptionPowerOn),
};

// The count is the bound on the table being read, because a source function yields a bare address
// without a length. It must match the table that the "Channel" group points at.
constexpr StdPart kChannels[] = {
    UsedList<model::CHData, &vocab::Channel>::Parts("CH", model::kChannelCount)};
constexpr StdPart kRadioIds[] = {
    UsedList<model::PCData, &vocab::RadioId>::Parts("PC", model::kRadioIdCount)};
// The four auto-repeater frequencies, keyed "0" to "3".
constexpr StdPart kAutoRepFreq[] = {Elements<double>(nullptr, 0, 4, sistermodels::StdForm::Double)};
constexpr StdPart kAprs[] = {Fields(&AprsFields)};

// Entries stand in the tree's order, so moving one moves its node. "Option" has a null source
// because its two parts start at different places: the source stays the whole set, and each
// FieldsAt finds its own record. Part tables not defined above, such as kDtmf or kZones, come from
// the shared namespaces. HEADER_PART and PresetSmsOf return untyped addresses, so whoever edits a
// group must see to it that its parts describe the record its source points at.
constexpr StdPart kTop[] = {
    Value("Model", &ModelText<DataSet>),
    Value("Band", &BandOf<DataSet, &VendraBandText>),
    Value("Version", &VersionText<DataSet>),
    Group("5Tone", HEADER_PART(Tone5), kTone5),
    Group("DTMF", HEADER_PART(DTMF), kDtmf),
    Group("2Tone", HEADER_PART(Tone2), kTone2),
    Group("Option", nullptr, kOption),
    Group("Alert", HEADER_PART(Alert), kAlert),
    Group("OneKey", HEADER_PART(OneKey), kOneKey),
    Group("Channel", STD_MEMBER_OF(DataSet, Channels), kChannels),
    Group("Person", STD_MEMBER_OF(DataSet, RadioIds), kRadioIds),
    Group("Zones", STD_MEMBER_OF(DataSet, Zones), kZones),
    Group("Scans", STD_MEMBER_OF(DataSet, ScanLists), kScans),
    Group("CBs", STD_MEMBER_OF(DataSet, AddressBook), kCBs),
    Group("Contacts", STD_MEMBER_OF(DataSet, Contacts), kContacts),
    Group("RX_Contacts", STD_MEMBER_OF(DataSet, RX_Contacts), kRxContacts),
    Group("PreSMSs", &PresetSmsOf, kPreSMSs),
    Group("FMDadas", STD_MEMBER_OF(DataSet, FmChannels), kFMs),
    Group("GCall_List", STD_MEMBER_OF(DataSet, GroupLists), kGCalls),
    Group("EMG_Codes", STD_MEMBER_OF(DataSet, EncryptionKeys), kEmgCodes),
    Group("AutoRepFreqs", STD_MEMBER_OF(DataSet, AutoRepFreqs), kAutoRepFreqs),
    Group("Tone2_Decodes", STD_MEMBER_OF(DataSet, Tone2Decode), kTone2Decodes),
    Group("Opt_ToneTip", STD_MEMBER_OF(DataSet, ToneTip), kToneTips),
    Value("GpsExampleText", &GpsText<DataSet>),
    Group("AutoRepFreq", STD_MEMBER_OF(DataSet, AutoRepFreq), kAutoRepFreq),
    Group("APRS", STD_MEMBER_OF(DataSet, APRS), kAprs),
};

#undef HEADER_PART

}  // namespace

// The span refers to a constant with static storage, so it stays valid for the whole run and may
// be kept.
std::span<const StdPart> VendraStdDescription() { return kTop; }

// The engine's result is passed on unchanged, and the caller has to look at it before using the
// tree.
sistermodels::StdConvertResult VendraSetToStdTree(const DataSet& set, sistermodels::StdTree& tree) {
  return sistermodels::ConvertToStdTree(tree, VendraStdDescription(), &set);
}

// Converts what the import set holds at the moment of the call, so the set has to be filled first.
sistermodels::StdConvertResult VendraDataToStandard() {
  return VendraSetToStdTree(VendraImportSet(), sistermodels::TheStdTree());
}

}  // namespace editionb
