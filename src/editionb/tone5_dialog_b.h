#pragma once

// Brenlow's 5-tone dialog rules over the shared ones (signalling::Frm5Tone):
// the own-ID settings (the own ID, its standard, response and decode tone
// length) are hidden, kept and never read back; a second tab holds the
// 5-tone own-ID list; the kill, stun and wake-up codes are checked against
// the settings' 6-character own ID; OK checks no own-ID length and stores the
// own-ID list before the record; code boxes keep their context menu.

#include <QString>

#include "editionb/tone5_own_id_grid.h"
#include "signalling/tone5_dialog.h"

namespace editionb {

// The grid of the dialog as wide as the own-ID and encode grids, in twips.
inline constexpr int kTone5GridTwips = 11055;

// Brenlow's state with a 5-tone dialog: the own-ID list's grid.
struct Tone5DialogB : signalling::Tone5DialogExtension {
  Tone5OwnIdGrid OwnIds;
};

// The own-ID grid of a dialog that Brenlow's seams set up.
Tone5OwnIdGrid& OwnIdGridOf(signalling::Frm5Tone& dialog);

signalling::Tone5DialogSeams Tone5SeamsEditionB();

void Init5ToneFormB(signalling::Frm5Tone& dialog);
void Fill5ToneListsB(signalling::Frm5Tone& dialog);
void Show5ToneDataB(signalling::Frm5Tone& dialog);
void Read5ToneControlsB(signalling::Frm5Tone& dialog);
// The settings' own ID (UncodeTones) up to its 0 byte, without trailing blanks.
QString OwnIdForCheckB(const signalling::Frm5Tone& dialog);
// Closes the own-ID editors and stores the own-ID list; always true.
bool StoreOwnIdsBeforeOk(signalling::Frm5Tone& dialog);

}  // namespace editionb
