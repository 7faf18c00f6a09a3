/*
 * Fits the shared 5-tone dialog to Brenlow by handing it a table of replacement functions. Each
 * replacement runs edition A's step or the shared display and read helpers, and adds the own-ID
 * grid, which hangs on the dialog as its extension. The grid is set up first, then given its
 * lists, then loaded from the working data set. Edits stay in the grid's own copy until OK stores
 * them.
 */
#include "editionb/tone5_dialog_b.h"

#include <memory>

#include "model/combo_list.h"
#include "model/data_set.h"
#include "model/text_trim.h"
#include "platform/codec.h"
#include "signalling/captions.h"

namespace editionb {

namespace {

using signalling::Frm5Tone;

// Brenlow's controls beside edition A's: the tabs, the labels of the PTT-ID
// frames' lists, the hidden special-call and standard-definition buttons.
const signalling::CaptionRow kCaptionsB[] = {
    {.control = "SSTab1_0", .labelId = 30801},  {.control = "SSTab1_1", .labelId = 30802},
    {.control = "SSTab1_2", .labelId = 30803},  {.control = "Label5_0", .labelId = 30810},
    {.control = "Label5_1", .labelId = 30810},  {.control = "Label6_0", .labelId = 30811},
    {.control = "Label6_1", .labelId = 30811},  {.control = "Command1", .optionId = 60062},
    {.control = "Command2", .optionId = 60062}, {.control = "Command3", .optionId = 60062},
    {.control = "Command4", .labelId = 3104},
};

}  // namespace

// Starts from edition A's table, so an entry not replaced here keeps edition A's behaviour. The
// first five column widths add up to 9400, which leaves 11055 - 9400 - 350 = 1305 twips for the
// last.
signalling::Tone5DialogSeams Tone5SeamsEditionB() {
  signalling::Tone5DialogSeams seams = signalling::EditionATone5Seams();
  seams.Init5ToneForm = &Init5ToneFormB;
  seams.Fill5ToneLists = &Fill5ToneListsB;
  // The last column takes the rest of the grid.
  seams.encodeColumnTwips = {400, 0, 5600, 1600, 1800, kTone5GridTwips - 9400 - 350};
  seams.Show5ToneData = &Show5ToneDataB;
  seams.Read5ToneControls = &Read5ToneControlsB;
  seams.OwnIdForCheck = &OwnIdForCheckB;
  seams.okChecksOwnIdLength = false;
  seams.BeforeOkCopy = &StoreOwnIdsBeforeOk;
  seams.codeBoxesWithoutContextMenu = false;
  return seams;
}

// Creates the extension on first use. The cast also gives null for an extension of another type,
// which is then replaced, so the static_cast below holds.
Tone5OwnIdGrid& OwnIdGridOf(Frm5Tone& d) {
  if (!dynamic_cast<Tone5DialogB*>(d.Extension.get()))
    d.Extension = std::make_unique<Tone5DialogB>();
  return static_cast<Tone5DialogB&>(*d.Extension).OwnIds;
}

// The callback keeps a reference to the dialog that owns the grid, so the dialog must stay at the
// same address while the grid is in use.
void Init5ToneFormB(Frm5Tone& d) {
  signalling::Init5ToneFormEditionA(d);
  signalling::LookUpCaptions(kCaptionsB, d.Captions);
  // The own-ID box is hidden: it takes no focus and nothing fills it.
  d.Boxes[Frm5Tone::kOwnIdBox].enabled = false;
  Tone5OwnIdGrid& grid = OwnIdGridOf(d);
  grid.SetUp(kTone5GridTwips);
  grid.showToneTable = [&d](const QString& name) { d.ShowToneStandardTable(name); };
}

// Edition A's step goes first because the grid copies the items of its two lists. Loading rows
// before this would leave responses and tone lengths unchecked, as an empty list corrects nothing.
void Fill5ToneListsB(Frm5Tone& d) {
  signalling::Fill5ToneListsEditionA(d);
  Tone5OwnIdGrid& grid = OwnIdGridOf(d);
  model::CopyComboItems(d.Combo1[Frm5Tone::kOwnIdResponseList],
                        grid.List(Tone5OwnIdGrid::kResponseCol));
  model::CopyComboItems(d.Combo1[Frm5Tone::kDecodeToneLengthList],
                        grid.List(Tone5OwnIdGrid::kToneLengthCol));
}

void Show5ToneDataB(Frm5Tone& d) {
  OwnIdGridOf(d).Load(model::Working().Tone5OwnIds);
  // The hidden own-ID lists: the decode tone length is corrected in the copy.
  signalling::ShowOwnIdLists(d);
  signalling::ShowTone5Timings(d);
  signalling::ShowEncodeRows(d);
  signalling::ShowPttIdCodes(d);
  signalling::ShowFirstDecodeCode(d);
}

void Read5ToneControlsB(Frm5Tone& d) {
  signalling::ReadTone5Timings(d);
  signalling::ReadPttIdCodes(d);
  signalling::ReadEncodeRows(d);
}

// Reads the working copy, since nothing fills the hidden box. The field's size bounds the read, so
// a code that fills it needs no 0 byte.
QString OwnIdForCheckB(const Frm5Tone& d) {
  const model::Tone5Data& t = d.WorkCopy;
  return model::RTrimAtNull(
      platform::FromAnsi(t.UncodeTones, static_cast<qsizetype>(sizeof t.UncodeTones)));
}

bool StoreOwnIdsBeforeOk(Frm5Tone& d) {
  OwnIdGridOf(d).Store(model::Working().Tone5OwnIds);
  return true;
}

}  // namespace editionb
