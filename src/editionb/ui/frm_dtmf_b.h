#pragma once

// Brenlow's DTMF dialog: edition A's form with the own-ID and decode-response
// rows hidden (still filled and stored), and the frame Frame2 on the right,
// beside the memory codes, holding the own-ID grid MSFlexGrid1 (251 rows,
// 4 columns) with its three in-cell editors: the code box Text1_0, the
// decode-response list Combo2 and the name box Text1_1. A double click opens
// an editor over its cell; the editor is committed when it loses the focus,
// when the grid gets it and by OK; Enter in an editor moves the focus on.

namespace signalling::ui {
class FrmDTMF;
}

namespace editionb::ui {

// The form's arranging step (signalling::ui::DtmfFormSeams).
void ArrangeDTMFFormB(signalling::ui::FrmDTMF& form);

}  // namespace editionb::ui
