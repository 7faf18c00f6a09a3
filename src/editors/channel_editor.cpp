/*
 * Edits one channel, or the template for new channels, in a private copy, edited_. FillLists
 * builds the choices and sets loading_; ShowRecord then copies the record, selects its values and
 * clears loading_, so the two have to run in that order. After that, choices and ticks go straight
 * into edited_ through ComboChanged and CheckClicked, and frequencies and the user tone when their
 * box loses focus. Name and contact are taken over in StoreEntries, which writes the whole copy
 * back; until then the stored record is unchanged.
 */
#include "editors/channel_editor.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "editors/contact_picker.h"
#include "model/channel_template.h"
#include "model/conversions.h"
#include "model/data_set.h"
#include "model/integrity.h"
#include "model/lang_text.h"
#include "model/list_fillers.h"
#include "model/list_kind.h"
#include "model/list_options.h"
#include "model/lookups.h"
#include "model/new_data.h"
#include "model/text_helpers.h"
#include "model/text_trim.h"
#include "model/unique_names.h"
#include "model/uniqueness.h"
#include "model/value_format.h"
#include "platform/codec.h"
#include "platform/numbers.h"

namespace editors {

namespace {

constexpr int kNameBytes = 16;
// Three octal digits, 000 to 777, make 512 codes. The DCS list holds each of them twice, once per
// ending.
constexpr int kDcsCodes = 512;
constexpr int kColourCodes = 16;
constexpr int kEncryptionKeys = 32;
constexpr int kAprsChannels = 8;
// The user-defined tone's range in Hz, and what a text that is no number gives.
constexpr double kLowestUserTone = 50.0;
constexpr double kHighestUserTone = 260.0;
constexpr auto kUserToneOfNoNumber = u"251.1";

// The index counts from 0 while Row() counts from 1, hence the Row() - 1 at the callers.
model::CHData& ChannelOf(int32_t index) {
  return model::Working().Channels[static_cast<size_t>(index)];
}

void SetItems(model::ComboBoxState& list, std::initializer_list<QString> texts) {
  list.Clear();
  for (const QString& text : texts) list.Add(text);
}

void AddNumbers(model::ComboBoxState& list, int first, int last) {
  for (int n = first; n <= last; ++n) list.Add(QString::number(n));
}

// The CTCSS list: the standard tones, then "Define" for the user-defined tone.
const std::vector<model::ComboEntry>& CtcssEntries() {
  // Built on the first call and kept; the receive and transmit lists each take a copy, so their
  // selections stay independent.
  static const std::vector<model::ComboEntry> entries = [] {
    std::vector<model::ComboEntry> list;
    for (const QString& tone : model::CtcssToneTexts()) list.push_back({tone});
    list.push_back({QStringLiteral("Define")});
    return list;
  }();
  return entries;
}

const std::vector<model::ComboEntry>& DcsEntries() {
  static const std::vector<model::ComboEntry> entries = [] {
    std::vector<model::ComboEntry> list;
    // Indexes 0 to 511 are the codes ending in N, 512 to 1023 the same codes ending in I. The
    // index is what the channel stores, so this order is part of the data.
    for (int i = 0; i < 2 * kDcsCodes; ++i) list.push_back({DcsCodeText(i)});
    return list;
  }();
  return entries;
}

// A number list's choice: its number, or 0 when the text is no number.
int16_t NumberOf(const QString& text) {
  // Rounds halves to the even neighbour before narrowing, so "2.5" gives 2.
  return static_cast<int16_t>(platform::RoundHalfEven(platform::NumberOr(text, 0)));
}

}  // namespace

// Turns a code number, which the lists show from 1, into the stored index from 0: "5" gives 4. A
// text that is no number gives 0, the first code.
int16_t ChannelEditor::CodeOf(const QString& text) {
  return platform::IsNumeric(text) ? static_cast<int16_t>(NumberOf(text) - 1) : int16_t{0};
}

// Set this before an editor is constructed: the constructor copies it into defaultMode_, so a
// later change does not reach an editor that already exists.
bool& DefaultChannelMode() {
  static bool mode = false;
  return mode;
}

QString Check_DefindCTCSS(const QString& text) {
  // A number outside the range is moved to the nearer limit, so 300 becomes 260.0 and 10 becomes
  // 50.0. Only a text that does not parse gets the fixed substitute.
  const std::optional<double> tone = platform::ParseNumber(text);
  if (!tone) return QString::fromUtf16(kUserToneOfNoNumber);
  return platform::FormatNumber(std::clamp(*tone, kLowestUserTone, kHighestUserTone), u"#0.0");
}

QString DcsCodeText(int index) {
  // Index 19 is octal 023 and gives "D023N"; index 531 is 512 + 19 and gives "D023I".
  return u'D' + model::OctPadLong(index % kDcsCodes, 3) +
         (index < kDcsCodes ? QStringLiteral("N") : QStringLiteral("I"));
}

ChannelEditor::ChannelEditor()
    : RecordEditor(model::kListChannels, 20000), defaultMode_(DefaultChannelMode()) {
  // Boxes are addressed by position, so these calls have to follow the order of the box constants:
  // name, receive frequency, transmit frequency, user tone. Nine characters hold a frequency with
  // five decimals, such as 145.50000.
  AddBox({.maxLength = kNameBytes,
          .keys = KeyClass::Name,
          .byteLimit = kNameBytes,
          .defaultName = &model::DefaultChannelName});
  AddBox({.maxLength = 9, .keys = KeyClass::Frequency});
  AddBox({.maxLength = 9, .keys = KeyClass::Frequency});
  AddBox({.maxLength = 5, .keys = KeyClass::Frequency});
  // The loop ends at kSquelchModes, so a combo constant placed after it would have no combo. That
  // list stays hidden: it holds every squelch mode as a lookup for kSquelch, which offers only
  // those that fit the current settings.
  for (int combo = 0; combo <= kSquelchModes; ++combo) AddCombo({});
  ComboAt(kUnused).visible = false;
  ComboAt(kSquelchModes).visible = false;
  checks_[kRepeater].visible = false;
  checks_[5].visible = false;
}

QString ChannelEditor::Title() const {
  return defaultMode_ ? ChannelLabel() : RecordEditor::Title();
}

QString ChannelEditor::ChannelLabel() const {
  if (!defaultMode_) return model::RowLabelText(model::kListChannels, Row(), 0);
  // The menu item's caption without its access key and ellipsis.
  QString name = model::WithoutAccessKey(model::LangText(29008));
  if (name.endsWith(QStringLiteral("..."))) name.chop(3);
  return name;
}

bool ChannelEditor::OpensOn(int32_t row) const {
  // The template is no row: the editor opens whatever row the grid holds.
  return defaultMode_ || RecordEditor::OpensOn(row);
}

// Row() counts from 1, so row kMemoryChannelCount is still a memory channel and the VFO rows start
// one above it. The template is never a VFO row, whatever row the grid holds.
bool ChannelEditor::IsVfoRow() const { return !defaultMode_ && Row() > model::kMemoryChannelCount; }

void ChannelEditor::FillLists() {
  // Stays set on return. ShowRecord clears it at its end, so selections made while the lists and
  // the record load do not overwrite fields of edited_, the tone code lists apart.
  loading_ = true;
  using model::LangText;
  const QString none = LangText(20050);
  // For this list and the fixed ones below, the position of a text is the value stored in the
  // channel. Reordering the texts would change the meaning of stored channels.
  SetItems(ComboAt(kType).list,
           {LangText(20053), LangText(20054), LangText(20055), LangText(20056)});
  SetItems(ComboAt(kPower).list,
           {LangText(20057), LangText(20058), LangText(20059), LangText(20060)});
  SetItems(ComboAt(kBandwidth).list, {LangText(20061), LangText(20062)});
  SetItems(ComboAt(kDecType).list, {none, LangText(20079), LangText(20080)});
  SetItems(ComboAt(kEncType).list, {none, LangText(20079), LangText(20080)});
  SetItems(ComboAt(kOptSignal).list, {none, LangText(20063), LangText(20064), LangText(20065)});
  SetItems(ComboAt(kPttId).list, {none, LangText(20073), LangText(20074), LangText(20075)});
  SetItems(ComboAt(kSlot).list, {LangText(20077), LangText(20078)});
  SetItems(ComboAt(kEncryptionType).list, {LangText(20086), LangText(20087)});
  SetItems(ComboAt(kAprsReport).list, {none, LangText(20085)});
  SetItems(ComboAt(kSquelchModes).list,
           {LangText(20068), LangText(20069), LangText(20070), LangText(20071), LangText(20072)});
  for (int code : {kDecCtcss, kEncCtcss}) {
    ComboAt(code).list.entries = CtcssEntries();
    // Set directly, because SelectIndex would go through ComboChanged, which writes the tone code
    // fields even while loading.
    ComboAt(code).list.selected = -1;
  }
  for (int code : {kDecDcs, kEncDcs}) {
    ComboAt(code).list.entries = DcsEntries();
    ComboAt(code).list.selected = -1;
  }
  model::ComboBoxState& colour = ComboAt(kColourCode).list;
  colour.Clear();
  AddNumbers(colour, 0, kColourCodes - 1);
  model::ComboBoxState& keys = ComboAt(kEncryption).list;
  // With "none" at index 0, key n stands at index n, and the index is what EMG_Key stores. The
  // APRS channels below have no such entry, so there "3" is stored as 2.
  SetItems(keys, {none});
  AddNumbers(keys, 1, kEncryptionKeys);
  model::ComboBoxState& aprs = ComboAt(kAprsChannel).list;
  aprs.Clear();
  AddNumbers(aprs, 1, kAprsChannels);
  model::Fill2ToneDecodeCombo(ComboAt(kTwoToneDecode).list);
  model::FillRadioIdCombo(ComboAt(kRadioId).list);
  model::FillScanListCombo(ComboAt(kScanList).list);
  model::FillGroupListCombo(ComboAt(kGroupList).list);
  model::FillDTMFCodeCombo(ComboAt(kDtmfId).list);
  model::Fill2ToneCodeCombo(ComboAt(kTwoToneId).list);
  model::Fill5ToneCodeCombo(ComboAt(kFiveToneId).list);
}

void ChannelEditor::ShowRecord() {
  const int32_t row = Row();
  // A copy, not a reference: leaving the editor without saving loses the edits and nothing else.
  edited_ = defaultMode_ ? model::ChannelTemplate() : ChannelOf(row - 1);
  frameEnabled_ = edited_.Valid > 0;
  // A row not in use starts from the template's values under its own number. It is not in use
  // until StoreEntries sets Valid.
  if (edited_.Valid <= 0) edited_ = model::NewChannelFromTemplate(static_cast<int16_t>(row));

  TextBox& name = BoxAt(kName);
  name.text = platform::FixedText(edited_.Name);
  name.enabled = !IsVfoRow();
  if (!defaultMode_) {
    // A VFO row without a name shows its row label, a memory channel the default name.
    // DefaultChannelName counts from 0, hence row - 1. The template may show an empty name.
    if (IsVfoRow() && name.text.isEmpty())
      name.text = model::RowLabelText(model::kListChannels, row, 0);
    if (name.text.isEmpty()) name.text = model::DefaultChannelName(row - 1);
  }
  NameChanged();

  Text(kRxFre) = model::FormatFre5(edited_.RX_Fre);
  // The transmit frequency is worked out from receive frequency, direction and offset.
  // CheckChannelFreqs splits it into direction and offset again.
  Text(kTxFre) = model::TxFreByOffset(edited_.RX_Fre, edited_.Dup, edited_.Offset_Fre);
  // The texts as loaded are the baseline by which CheckChannelFreqs tells a user's entry from a
  // stored value.
  shownRx_ = Text(kRxFre);
  shownTx_ = Text(kTxFre);

  // The enabling follows the type the list shows: a type it cannot show
  // loads as the first and stays stored until the user picks one.
  SelectIndex(kType, edited_.Type);
  EnableChannelControls(Combo(kType).list.selected);

  // Has to follow EnableChannelControls, which fills this list with the items that belong to the
  // type.
  SelectIndex(kBusyLock, edited_.RepLock);
  SelectIndex(kPower, edited_.Power);
  SelectIndex(kBandwidth, edited_.WN);
  SelectIndex(kDecType, edited_.Dec_Type);
  // The four code lists write back even during loading, so a stored index outside its list becomes
  // 0 in edited_ here, not just on the screen.
  SelectIndex(kDecCtcss, edited_.Dec_CTCSS);
  SelectIndex(kDecDcs, edited_.Dec_DCS);
  SelectIndex(kEncType, edited_.Enc_Type);
  SelectIndex(kEncCtcss, edited_.Enc_CTCSS);
  SelectIndex(kEncDcs, edited_.Enc_DCS);
  // Called explicitly, because ComboChanged returns early while loading and does not react to the
  // two tone types selected above.
  ShowToneCombos();

  contactCaption_ = model::ContactNameByIndex(edited_.Call_ID);
  // This text is data as well as a tip: PrepareContactPick and ResolveContact take the ID and call
  // type apart again, so the form "ID, blank, call type" has to stay the same here and in
  // TakeContactPick.
  contactToolTip_ = QString::number(model::ContactIdByIndex(edited_.Call_ID)) + u' ' +
                    model::ContactCallTypeText(edited_.Call_ID);

  SelectText(kRadioId, model::RadioIdNameByIndex(edited_.Own_ID));

  // The full mode list has to hold the stored mode before FillSquelchModeCombo runs below, which
  // looks for the selected text among the modes it offers.
  SelectIndex(kSquelchModes, edited_.SQLCON);
  SelectIndex(kOptSignal, edited_.RPGA);
  // The three codes are stored from 0 and shown from 1, so a stored 4 selects "5". CodeOf reverses
  // this.
  SelectText(kDtmfId, QString::number(edited_.DTMFCode + 1));
  SelectText(kTwoToneId, QString::number(edited_.RPGRCODE_2T + 1));
  SelectText(kFiveToneId, QString::number(edited_.RPGRCODE_5T + 1));
  // The code lists follow the signal just loaded only where the type allows signalling. Otherwise
  // they stay disabled, as EnableChannelControls left them.
  if (Combo(kOptSignal).enabled) EnableSignalIdCombo(Combo(kOptSignal).list.selected);

  SelectIndex(kPttId, edited_.Ptt_ID);
  SelectIndex(kColourCode, edited_.CC);
  SelectIndex(kSlot, edited_.Slot);
  SelectText(kGroupList, model::GroupListNameByNo(edited_.GroupID));
  SelectIndex(kEncryption, edited_.EMG_Key);
  SelectIndex(kEncryptionType, edited_.EMG_Kind);
  // 0 is no decode entry: the list's "none", which stores 0 again.
  SelectText(kTwoToneDecode, edited_.R2ToneDecGroup > 0 ? QString::number(edited_.R2ToneDecGroup)
                                                        : model::LangText(20089));
  ShowScanListAndAprs();

  Text(kUserTone) = platform::FormatNumber(edited_.Define_CTCSS / 10.0, u"#0.0");

  // As in a freshly opened dialog: every box clear, then ticked from its field.
  for (CheckBox& check : checks_) check.checked = false;
  // Each value is read inside the loop because a tick can change a later field. If a record has
  // both Reverse and Talkaround set, Reverse comes first and its click rule zeroes TalkAround, so
  // only Reverse ends up ticked.
  for (int box = 0; box < kCheckCount; ++box) {
    int value = 0;
    switch (box) {
      case kTxProhibited:
        value = edited_.OVIE;
        break;
      case kReverse:
        value = edited_.Invert;
        break;
      case kTdma:
        value = edited_.TDMA;
        break;
      case kTdmaAdaptive:
        value = edited_.TRUNK;
        break;
      case kRepeater:
        value = edited_.BS_Mode;
        break;
      case kCallConfirm:
        value = edited_.OacsuSet;
        break;
      case kTalkaround:
        value = edited_.TalkAround;
        break;
      case kWorkAlone:
        value = edited_.Alone;
        break;
      case kRanging:
        value = edited_.link_measure;
        break;
      case kDirect:
        value = edited_.simplex;
        break;
      default:
        continue;
    }
    SetCheck(box, value != 0);
  }

  // Comes after the tone types, the signal and the Reverse box, all of which decide the modes
  // offered. With loading_ still set, a stored mode that is not offered shows as the first one but
  // stays in edited_.
  FillSquelchModeCombo();
  loading_ = false;
}

void ChannelEditor::ShowScanListAndAprs() {
  // While loading a selection writes nothing, so the order among these
  // lists does not matter.
  SelectText(kScanList, model::ScanListNameByIndex(edited_.ScanList));
  SelectIndex(kAprsReport, edited_.DigiAprsUpDate);
  SelectIndex(kAprsChannel, edited_.DigiAprsUpNum);
}

void ChannelEditor::SelectIndex(int combo, int index) {
  model::ComboBoxState& list = ComboAt(combo).list;
  const int count = static_cast<int>(list.entries.size());
  // An index outside the list falls back to the first item, and an empty list gets -1.
  // ComboChanged runs even if the selection is the same as before.
  list.selected = index >= 0 && index < count ? index : (count > 0 ? 0 : -1);
  ComboChanged(combo);
}

void ChannelEditor::SelectText(int combo, const QString& text) {
  model::SetComboTextMatch(ComboAt(combo).list, text, QString());
  ComboChanged(combo);
}

void ChannelEditor::OnComboChosen(int combo) { ComboChanged(combo); }

void ChannelEditor::ComboChanged(int combo) {
  // The code lists write even while loading.
  if (combo >= kDecCtcss && combo <= kEncDcs) {
    const auto index = static_cast<int16_t>(Combo(combo).list.selected);
    switch (combo) {
      case kDecCtcss:
        edited_.Dec_CTCSS = index;
        break;
      case kEncCtcss:
        edited_.Enc_CTCSS = index;
        break;
      case kDecDcs:
        edited_.Dec_DCS = index;
        break;
      default:
        edited_.Enc_DCS = index;
        break;
    }
    return;
  }
  if (loading_ || combo == kSquelchModes || combo == kUnused) return;
  // The field is written before the dependent lists are refilled. Those refills select items
  // themselves and so come back here: a change to type 2, for instance, also sets the signal to 0
  // and stores that.
  WriteComboField(combo);
  switch (combo) {
    case kType:
      EnableChannelControls(Combo(kType).list.selected);
      break;
    case kDecType:
    case kEncType:
      ShowToneCombos();
      FillSquelchModeCombo();
      break;
    case kOptSignal:
      if (Combo(kOptSignal).enabled) EnableSignalIdCombo(Combo(kOptSignal).list.selected);
      FillSquelchModeCombo();
      break;
    default:
      break;
  }
}

void ChannelEditor::WriteComboField(int combo) {
  const model::ComboBoxState& list = Combo(combo).list;
  const auto index = static_cast<int16_t>(list.selected);
  const QString text = list.Text();
  model::CHData& ch = edited_;
  switch (combo) {
    case kType:
      ch.Type = index;
      break;
    case kPower:
      ch.Power = index;
      break;
    case kBandwidth:
      ch.WN = index;
      break;
    case kDecType:
      ch.Dec_Type = index;
      break;
    case kEncType:
      ch.Enc_Type = index;
      break;
    case kRadioId:
      ch.Own_ID = model::FindRadioIdByName(text, 0);
      break;
    case kBusyLock:
      ch.RepLock = index;
      break;
    case kSquelch: {
      // The mode offered names its place in the list of every mode.
      model::ComboBoxState& modes = ComboAt(kSquelchModes).list;
      model::SetComboTextMatch(modes, text, QString());
      // Without a receive tone but with signalling, kSquelch offers modes 0 and 2. Picking its
      // second item stores 2, the place in the full list, not 1.
      ch.SQLCON = static_cast<int16_t>(modes.selected);
      break;
    }
    case kOptSignal:
      ch.RPGA = index;
      break;
    case kDtmfId:
      ch.DTMFCode = CodeOf(text);
      break;
    case kTwoToneId:
      ch.RPGRCODE_2T = CodeOf(text);
      break;
    case kFiveToneId:
      ch.RPGRCODE_5T = CodeOf(text);
      break;
    case kPttId:
      ch.Ptt_ID = index;
      break;
    case kColourCode:
      ch.CC = index;
      break;
    case kSlot:
      ch.Slot = index;
      break;
    case kScanList:
      ch.ScanList = model::FindScanListByName(text, 255);
      break;
    case kGroupList:
      ch.GroupID = model::FindGroupListByName(text, 0);
      break;
    case kEncryption:
      ch.EMG_Key = index;
      break;
    case kEncryptionType:
      ch.EMG_Kind = index;
      break;
    case kTwoToneDecode:
      // Unlike the codes above, this number is stored as shown, without subtracting 1. The entry
      // for "none" is no number and so gives 0.
      ch.R2ToneDecGroup = NumberOf(text);
      break;
    case kAprsReport:
      ch.DigiAprsUpDate = static_cast<uint8_t>(index);
      break;
    case kAprsChannel:
      ch.DigiAprsUpNum = static_cast<uint8_t>(index);
      break;
    default:
      break;
  }
}

void ChannelEditor::EnableChannelControls(int type) {
  // Everything that depends on the type is enabled first and then cut back, so the result does not
  // depend on the type shown before. The three signal code lists are missing here because
  // EnableSignalIdCombo sets them.
  for (int combo :
       {kDecType, kEncType, kDecCtcss, kEncCtcss, kDecDcs, kEncDcs, kRadioId, kSquelch, kOptSignal,
        kPttId, kColourCode, kSlot, kGroupList, kEncryption, kEncryptionType, kTwoToneDecode})
    ComboAt(combo).enabled = true;
  EnableBandwidth(type);
  BoxAt(kUserTone).enabled = true;
  contactEnabled_ = true;
  EnableSignalIdCombo(Combo(kOptSignal).list.selected);
  // Relies on the order of the constants: every box from kReverse to kTalkaround is switched on.
  for (int box = kReverse; box <= kTalkaround; ++box) checks_[box].enabled = true;
  checks_[kRanging].enabled = true;

  auto disable = [this](std::initializer_list<int> combos) {
    for (int combo : combos) ComboAt(combo).enabled = false;
  };
  // Type 0 keeps tones and signalling but loses contact, radio ID, colour code, slot, group list
  // and encryption. Type 1 loses tones and signalling instead. Types 2 and 3 keep both groups
  // except for the signalling.
  switch (type) {
    case 0:
      contactEnabled_ = false;
      disable({kRadioId, kColourCode, kSlot, kGroupList, kEncryption, kEncryptionType});
      for (int box : {kRanging, kCallConfirm, kRepeater, kTdma, kTdmaAdaptive})
        checks_[box].enabled = false;
      break;
    case 1:
      disable({kDecType, kEncType, kDecCtcss, kEncCtcss, kDecDcs, kEncDcs, kSquelch, kOptSignal,
               kDtmfId, kTwoToneId, kTwoToneDecode, kFiveToneId, kPttId});
      BoxAt(kUserTone).enabled = false;
      checks_[kReverse].enabled = false;
      break;
    case 2:
    case 3:
      disable({kOptSignal});
      // Outside loading this also stores 0 as the signal and refills the squelch modes. During
      // loading it changes only the list, and ShowRecord selects the stored signal afterwards.
      SelectIndex(kOptSignal, 0);
      disable({kDtmfId, kTwoToneId, kTwoToneDecode, kFiveToneId, kPttId});
      checks_[type == 2 ? kRepeater : kReverse].enabled = false;
      break;
    default:
      break;
  }
  FillBusyLockCombo(type);
}

void ChannelEditor::ShowToneCombos() {
  // Hiding all four first leaves at most one code list per direction: CTCSS for tone type 1, DCS
  // for 2, neither for 0.
  for (int code : {kDecCtcss, kEncCtcss, kDecDcs, kEncDcs}) ComboAt(code).visible = false;
  const int decode = Combo(kDecType).list.selected;
  const int encode = Combo(kEncType).list.selected;
  if (decode == 1) ComboAt(kDecCtcss).visible = true;
  if (decode == 2) ComboAt(kDecDcs).visible = true;
  if (encode == 1) ComboAt(kEncCtcss).visible = true;
  if (encode == 2) ComboAt(kEncDcs).visible = true;
}

// The index is the selection of kOptSignal: 1 enables the DTMF list, 2 the 2-tone list and 3 the
// 5-tone list. At 0 all three are off.
void ChannelEditor::EnableSignalIdCombo(int index) {
  ComboAt(kDtmfId).enabled = index == 1;
  ComboAt(kTwoToneId).enabled = index == 2;
  ComboAt(kFiveToneId).enabled = index == 3;
}

void ChannelEditor::FillBusyLockCombo(int type) {
  using model::LangText;
  model::ComboBoxState& lock = ComboAt(kBusyLock).list;
  // Read before SetItems rebuilds the list, so that the choice can be carried over by position.
  const int before = lock.selected;
  // The odd types, 1 and 3, get four choices under one label; types 0 and 2 get three under
  // another.
  if (type & 1) {
    busyLockLabelId_ = 20081;
    SetItems(lock, {LangText(20082), LangText(20083), LangText(20084), LangText(20088)});
  } else {
    busyLockLabelId_ = 20027;
    SetItems(lock, {LangText(20050), LangText(20066), LangText(20067)});
  }
  // Going from four choices to three, position 3 no longer exists, so SelectIndex falls back to 0
  // and, outside loading, stores it.
  if (before >= 0) SelectIndex(kBusyLock, before);
}

void ChannelEditor::FillSquelchModeCombo() {
  const model::ComboBoxState& modes = Combo(kSquelchModes).list;
  model::ComboBoxState& offered = ComboAt(kSquelch).list;
  offered.Clear();
  // Items are copied by text from the full list. The text is the link back to the mode, both in
  // the search below and in WriteComboField.
  auto offer = [&](int mode) { offered.Add(model::ComboItemSafe(modes, mode)); };
  offer(0);
  // With Reverse ticked, the transmit tone type decides what can be received, so it takes the
  // place of the receive tone type.
  const int receiveTone = Combo(checks_[kReverse].checked ? kEncType : kDecType).list.selected;
  const bool signalling = Combo(kOptSignal).list.selected > 0;
  // A tone with signalling offers modes 0 to 4, a tone alone 0 and 1, signalling alone 0 and 2,
  // and neither only 0.
  if (receiveTone != 0) {
    offer(1);
    if (signalling)
      for (int mode : {2, 3, 4}) offer(mode);
  } else if (signalling) {
    offer(2);
  }
  // Keeps the current mode if it is still offered. If not, the first is selected and, outside
  // loading, stored: with mode 3 chosen, switching the signalling off sets the mode to 0.
  const QString mode = modes.Text();
  int shown = 0;
  for (size_t i = 0; i < offered.entries.size(); ++i)
    if (offered.entries[i].text == mode) {
      shown = static_cast<int>(i);
      break;
    }
  SelectIndex(kSquelch, shown);
}

void ChannelEditor::CheckChannelFreqs() {
  // Only a value the user gave is checked against the bands: a stored value
  // outside them stays as it is, without a warning, until the user changes
  // it. A value outside the bands becomes the nearest band edge (with the
  // warning that says so); a receive text that is no number, the receive
  // frequency before.
  if (Text(kRxFre) != shownRx_) {
    Text(kRxFre) = platform::ParseNumber(Text(kRxFre))
                       ? model::FormatBandFreq(Text(kRxFre), 0, true)
                       : model::FormatFre5(edited_.RX_Fre);
    // Updated only after a user's entry, so an untouched stored frequency does not pass through
    // its text form.
    edited_.RX_Fre = platform::NumberOr(Text(kRxFre), 0);
  }
  if (Text(kTxFre) != shownTx_) Text(kTxFre) = model::FormatBandFreq(Text(kTxFre), 0, false);
  // The corrected texts become the new baseline, so the next loss of focus does not take them for
  // a fresh entry.
  shownRx_ = Text(kRxFre);
  shownTx_ = Text(kTxFre);
  // Compared in the 10 Hz units the radio stores.
  const int64_t rx = std::llround(edited_.RX_Fre * 100000.0);
  const int64_t tx = std::llround(platform::NumberOr(Text(kTxFre), 0) * 100000.0);
  // Direction 1 is transmit above receive, 2 below, 0 equal. Receive 145.6 and transmit 145.0 are
  // 14560000 and 14500000 units, which gives direction 2 and an offset of 0.6. Whole units keep
  // rounding errors of doubles from showing up as a tiny offset.
  edited_.Dup = tx > rx ? 1 : (tx < rx ? 2 : 0);
  edited_.Offset_Fre = static_cast<double>(tx > rx ? tx - rx : rx - tx) / 100000.0;
  // Talkaround does not go together with a transmit offset, so a frequency pair that differs
  // switches it off.
  if (edited_.Dup > 0) ClearCheck(kTalkaround);
}

void ChannelEditor::SetCheck(int box, bool checked) {
  CheckBox& check = checks_.at(static_cast<size_t>(box));
  // CheckClicked, with its side effects on other boxes, runs only when the tick really changes.
  if (check.checked == checked) return;
  check.checked = checked;
  CheckClicked(box);
}

void ChannelEditor::ClearCheck(int box) {
  // The field is cleared whether or not the box was ticked.
  if (box == kReverse) edited_.Invert = 0;
  if (box == kTalkaround) edited_.TalkAround = 0;
  SetCheck(box, false);
}

void ChannelEditor::CheckChosen(int box, bool checked) { SetCheck(box, checked); }

void ChannelEditor::CheckClicked(int box) {
  const bool on = checks_[static_cast<size_t>(box)].checked;
  const auto value = static_cast<int16_t>(on ? 1 : 0);
  model::CHData& ch = edited_;
  switch (box) {
    case kTxProhibited:
      ch.OVIE = value;
      break;
    case kReverse:
      ch.Invert = value;
      // Reverse and Talkaround exclude each other, so ticking one clears the other. The nested
      // CheckClicked sees its box unticked and clears nothing in return, which ends the chain.
      if (on) ClearCheck(kTalkaround);
      // Reverse decides whether the receive or the transmit tone type counts, so the modes offered
      // can change with it, in both directions.
      FillSquelchModeCombo();
      break;
    case kTdma:
      ch.TDMA = value;
      break;
    case kTdmaAdaptive:
      ch.TRUNK = value;
      break;
    case kRepeater:
      ch.BS_Mode = value;
      break;
    case kCallConfirm:
      ch.OacsuSet = value;
      break;
    case kTalkaround:
      ch.TalkAround = value;
      if (on) ClearCheck(kReverse);
      break;
    case kWorkAlone:
      ch.Alone = value;
      break;
    case kRanging:
      ch.link_measure = static_cast<uint8_t>(value);
      break;
    case kDirect:
      ch.simplex = static_cast<uint8_t>(value);
      break;
    default:
      break;
  }
}

// A channel without a name counts as empty: its settings frame is switched off here, and
// KeyIsEmpty applies the same test on saving, except for the template.
void ChannelEditor::NameChanged() { frameEnabled_ = !model::RTrimAtNull(Text(kName)).isEmpty(); }

void ChannelEditor::OnTextChanged(int box) {
  if (box == kName) NameChanged();
}

void ChannelEditor::OnGotFocus(int box) {
  // The default name the focus may have filled in is a change of the name.
  if (box == kName) NameChanged();
}

void ChannelEditor::OnLostFocus(int box) {
  if (box == kRxFre || box == kTxFre) {
    CheckChannelFreqs();
  } else if (box == kUserTone) {
    Text(kUserTone) = Check_DefindCTCSS(Text(kUserTone));
    // Stored in tenths of a hertz: 123.4 becomes 1234. The upper limit of 260.0 gives 2600, well
    // within 16 bits.
    edited_.Define_CTCSS = static_cast<int16_t>(
        platform::RoundHalfEven(platform::NumberOr(Text(kUserTone), 0) * 10.0));
  }
}

void ChannelEditor::PrepareContactPick() const {
  // Hands the contact now shown to the picker through the shared pick values, taking ID and call
  // type from the tool tip.
  PickValues& pick = Pick();
  pick.PickWithNone = false;
  pick.PickName = contactCaption_;
  model::SplitIdAndText(contactToolTip_, pick.PickId, pick.PickCallTypeText);
}

void ChannelEditor::TakeContactPick() {
  const PickValues& pick = Pick();
  // Without a completed pick the shown contact stays. A completed one changes only caption and
  // tool tip; Call_ID follows in ResolveContact.
  if (!pick.PickDone) return;
  contactCaption_ = pick.PickName;
  contactToolTip_ = QString::number(pick.PickId) + u' ' + pick.PickCallTypeText;
}

void ChannelEditor::ResolveContact() {
  // The lookup gets ID and call type from the tool tip besides the name, so that contacts of the
  // same name can be told apart.
  int32_t id = -1;
  int16_t callType = -1;
  model::ParseContactRef(contactToolTip_, id, callType);
  edited_.Call_ID = model::FindContactByName(contactCaption_, 0, 1, id, callType);
}

void ChannelEditor::Press(SaveMode mode) {
  // Only notes the request; the save itself runs in TimerFired. A second press before that
  // replaces the mode, and one save follows.
  pendingMode_ = mode;
  savePending_ = true;
}

SaveResult ChannelEditor::TimerFired() {
  if (!savePending_) return SaveResult::Refused;
  // Cleared before saving, so a press leads to one attempt even if the save is refused. The
  // template is saved in Ok mode whichever button was pressed.
  savePending_ = false;
  return Save(defaultMode_ ? SaveMode::Ok : pendingMode_);
}

int16_t ChannelEditor::UseFlag() const {
  // Reads the stored record, not edited_, which for an unused row has been replaced by a new
  // channel's values.
  return defaultMode_ ? model::ChannelTemplate().Valid : ChannelOf(Row() - 1).Valid;
}

bool ChannelEditor::KeyIsEmpty() const {
  // The template is stored whatever its name.
  return !defaultMode_ && model::RTrimAtNull(Text(kName)).isEmpty();
}

bool ChannelEditor::KeepsRowWhenEmpty() const { return IsVfoRow(); }

void ChannelEditor::MarkNotInUse() { ChannelOf(Row() - 1).Valid = 0; }

bool ChannelEditor::CheckEntries() {
  if (defaultMode_) return true;
  const QString name = model::RTrimAtNull(Text(kName));
  const int32_t index = Row() - 1;
  // Where equal names are allowed, the channel is judged by more than its name, so edited_ goes
  // along. The name is passed separately because edited_.Name is not set until StoreEntries.
  if (model::SameNameMode()) {
    if (!model::IsChannelUnique(index, name, edited_)) return Refuse(model::LangText(99013));
  } else if (!model::IsNameFree(index, model::kListChannels, name)) {
    return Refuse(model::LangText(99000));
  }
  return true;
}

void ChannelEditor::StoreEntries() {
  // Name and contact are the parts not kept current while editing, so both must be brought into
  // edited_ before it is copied out below.
  StoreFieldText(edited_.Name, model::RTrimAtNull(Text(kName)));
  ResolveContact();
  if (defaultMode_) {
    // The template keeps the number and use flag it was loaded with.
    model::ChannelTemplate() = edited_;
    model::SaveDefaultChannel();
    return;
  }
  // Puts a formerly unused row into use; the assignment then replaces the whole stored record.
  edited_.Valid = 1;
  ChannelOf(Row() - 1) = edited_;
}

void ChannelEditor::FixReferences(int16_t oldUseFlag) {
  // The template is not a row of the channel table, so there is no row whose references would need
  // updating.
  if (!defaultMode_) model::UpdateChannelRefs(Row(), oldUseFlag);
}

}  // namespace editors
