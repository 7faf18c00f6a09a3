/*
 * Runs radio sessions in a test with no real radio and no user. SetUp resets the shared link,
 * model and time-out state and installs hooks that count or store their calls, and the port
 * factory hands each session the simulated radio's in-process port. The Run helpers start a
 * session and turn the event loop until it has ended, so a test can compare frames and recorded
 * calls afterwards. TearDown puts the global settings back, because they outlive the fixture.
 */
#include "session_fixture.h"

#include "link/comm_log.h"
#include "link/protocol.h"
#include "model/band.h"
#include "model/lang_text.h"
#include "model/model_globals.h"
#include "model/new_data.h"

namespace radiolink {

// The hooks are lambdas without captures, so they reach their record through this one static
// object; SetUp clears it by assignment.
HookCalls& Calls() {
  static HookCalls calls;
  return calls;
}

TransferHooks RecordingHooks() {
  TransferHooks h = NoTransferHooks();
  h.GetModel = [](int16_t band, const QString& text) {
    ++Calls().getModel;
    Calls().band = band;
    Calls().bandText = text;
  };
  h.ParseCommData = [] {
    ++Calls().parseCommData;
    if (Calls().failConversion) image::State().readOk = false;
  };
  h.ShowListByData = [] { ++Calls().showList; };
  h.ParseIdentityBlock = [] { ++Calls().parseIdentity; };
  h.ShowIdentityWindow = [] { ++Calls().showIdentity; };
  h.ShowPasswordDialog = [] {
    ++Calls().passwordDialogs;
    // With no typed password the stored one stays untouched, which is how Cancel looks to the
    // session.
    if (Calls().typedPassword) Link().EnteredPassword = *Calls().typedPassword;
  };
  h.CloseProgressWindow = [] { ++Calls().closeProgress; };
  return h;
}

void SessionTest::SetUp() {
  Calls() = HookCalls();
  Hooks() = RecordingHooks();
  model::InitModelGlobals();
  model::DataState() = model::DataSetState();
  Link() = LinkState();
  Link().comPort = QStringLiteral("sim0");
  SessionTimeouts() = PortTimeouts();
  image::State().TransferSelection[image::kSelDigitalContactList] = 0;
  image::State().TransferSelection[image::kSelOtherData] = 1;
  image::State().progressWindow = nullptr;
  UseInProcessPort();
}

void SessionTest::TearDown() {
  // A test that failed half-way must not leave a session to the next one.
  if (IsSessionRunning()) {
    CloseRadioPort();
    Link() = LinkState();
  }
  // The factory captures this fixture, so it must go before the fixture and its radio are
  // destroyed.
  SetPortFactory({});
  Hooks() = NoTransferHooks();
  SetLogEnabled(false);
  ClearCommLog();
  SessionTimeouts() = PortTimeouts();
  image::Seams() = savedImageSeams;
  image::State().progressWindow = nullptr;
}

void SessionTest::UseInProcessPort() {
  SetPortFactory([this] { return radio.MakeInProcessPort(); });
}

bool SessionTest::RunUntilEnded(int deadlineMs) {
  return testsupport::RunEventsUntil([] { return !IsSessionRunning(); }, deadlineMs);
}

bool SessionTest::RunDataSession(int16_t kind) {
  // False means that the session did not start or outlasted the deadline; one that ends with
  // failure still gives true.
  if (!ClaimSession(kind)) return false;
  if (!PrepareDataTransfer()) return false;
  BeginTransfer();
  return RunUntilEnded();
}

bool SessionTest::RunIdentityRead() {
  if (!StartIdentityRead()) return false;
  return RunUntilEnded();
}

QString SessionTest::Text(int id) { return model::LangText(id); }

QStringList SessionTest::FramesHex() const {
  QStringList out;
  for (const QByteArray& f : radio.frames) out << QString::fromLatin1(f.toHex());
  return out;
}

}  // namespace radiolink
