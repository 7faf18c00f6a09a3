#include "shell/radio_commands.h"

#include "image/comm_data.h"
#include "link/link_state.h"
#include "link/session_watch.h"
#include "link/transfer.h"
#include "model/lang_text.h"
#include "model/member_tidy.h"
#include "platform/notifier.h"
#include "shell/file_commands.h"

namespace shell {

namespace {

using platform::Answer;
using platform::Buttons;
using platform::Icon;

// Claims the link for a read or write; a refusal says that a session runs.
bool Claim(int16_t kind) {
  if (radiolink::ClaimSession(kind)) return true;
  radiolink::RefuseWhileSessionRuns();
  return false;
}

// The confirmation and the transfer choice of a read or write. False (the
// link given back) when the user cancels or chooses nothing.
bool ConfirmAndChoose(int questionId) {
  if (platform::MsgBox(model::LangText(questionId), Buttons::OkCancel, Icon::Question) !=
      Answer::Ok) {
    radiolink::ReleaseSession();
    return false;
  }
  if (RadioSeams().ChooseTransfer) RadioSeams().ChooseTransfer();
  if (!image::IsDigitalContactListChosen() && !image::IsOtherDataChosen()) {
    platform::MsgBox(model::LangText(99022));
    radiolink::ReleaseSession();
    return false;
  }
  return true;
}

// Opens the port, prepares the image and runs the transfer in its window.
void RunTransfer() {
  if (!radiolink::PrepareDataTransfer()) return;
  if (RadioSeams().RunTransferWindow)
    RadioSeams().RunTransferWindow();
  else
    radiolink::BeginTransfer();
}

}  // namespace

RadioCommandSeams& RadioSeams() {
  static RadioCommandSeams seams;
  return seams;
}

void ReadCommand() {
  if (radiolink::RefuseWhileSessionRuns()) return;
  // The read replaces the data: unsaved changes are saved first or dropped
  // knowingly; Cancel, or a save that did not happen, ends the read.
  if (!AskToSaveChanges()) return;
  if (!Claim(radiolink::kReadSession)) return;
  if (!ConfirmAndChoose(99105)) return;
  RunTransfer();
}

void WriteCommand() {
  if (radiolink::RefuseWhileSessionRuns()) return;
  if (!Claim(radiolink::kWriteSession)) return;
  // The lists a write of "Other Data" needs are checked before anything is
  // asked, for the choice the transfer window holds: a refusal needs no
  // answer. A choice the window then adds "Other Data" to is checked after it.
  const bool otherData = image::IsOtherDataChosen();
  if (otherData && !model::CheckListsBeforeWrite()) {
    radiolink::ReleaseSession();
    return;
  }
  if (!ConfirmAndChoose(99106)) return;
  if (!otherData && image::IsOtherDataChosen() && !model::CheckListsBeforeWrite()) {
    radiolink::ReleaseSession();
    return;
  }
  RunTransfer();
}

void ReadRMGDataFromRadio() {
  if (radiolink::RefuseWhileSessionRuns()) return;
  // A port that fails has said so and given the link back.
  radiolink::StartIdentityRead();
}

}  // namespace shell
