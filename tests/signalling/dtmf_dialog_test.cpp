// The rules of the DTMF dialog and of its special-call insert, driven
// without widgets.
#include "signalling/dtmf_dialog.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "image/image_fixture.h"
#include "image/tone2_dtmf_image.h"
#include "model/lang_text.h"
#include "signalling/dtmf_call_insert.h"
#include "signalling_fixture.h"

namespace {

using model::DTMFCodeEntry;
using model::DTMFData;
using signalling::DtmfDialog;
using signalling::DtmfSpecialCall;

// Drives DtmfDialog the way its window would: Load fills the boxes and lists from the record,
// focus and text calls edit them, and Ok followed by the timer tick stores them and closes the
// dialog. The record stays untouched until then, so most tests compare it before and after. This
// reference leads straight into the working data and must be set up before the dialog loads. The
// special-call insert works on an open dialog and writes into its boxes, not into the record. The
// last test swaps the seam functions that the load, the texts, the show and the store go through.
DTMFData& Record() { return model::Working().Header.DTMF; }

// `stored` is in the record's form, with E for * and F for #. Length is kept apart from the
// characters, so a case can afterwards set one that does not fit them.
void SetCode(DTMFCodeEntry& entry, const QString& stored) {
  platform::SetFixedText(entry.Code, stored);
  entry.Length = static_cast<int16_t>(stored.size());
}

// Reads the whole field, which has no terminator, so comparisons also cover the blanks behind the
// code.
QString StoredCode(const DTMFCodeEntry& entry) {
  return QString::fromLatin1(entry.Code, sizeof entry.Code);
}

class DtmfDialogTest : public signallingtest::SignallingTest {
 protected:
  // Load copies the record at this moment; a change to the record after Open does not show in the
  // dialog.
  std::unique_ptr<DtmfDialog> Open() {
    auto dialog = std::make_unique<DtmfDialog>();
    dialog->Load();
    return dialog;
  }
  // OK accepted and the timer fired.
  static void OkAndStore(DtmfDialog& d) {
    // A refusal ends the helper here, before the tick.
    ASSERT_TRUE(d.Ok());
    // Ok only enables the timer; the dialog closes with the tick.
    d.OkTimerTick();
    EXPECT_TRUE(d.Closed());
  }
  // A full visit to a box. Leaving matters for the own ID, which is padded and carried into the
  // codes only then.
  static void Type(DtmfDialog& d, int box, const QString& text) {
    d.GotFocus(box);
    d.TextChanged(box, text);
    d.LostFocus(box);
  }
  static QString Shown(const DtmfDialog& d, int list) { return d.Combo1[list].Text(); }
};

TEST_F(DtmfDialogTest, NewDataShowsItsDefaultsAndOkStoresWhatIsShown) {
  auto d = Open();
  EXPECT_EQ(d->Title, QStringLiteral("DTMF"));
  EXPECT_EQ(d->Captions.at(QStringLiteral("Label1_0")), QStringLiteral("M1"));
  EXPECT_EQ(d->Captions.at(QStringLiteral("Label1_18")),
            model::LangText(60069, QStringLiteral("OPTION")));
  EXPECT_EQ(Shown(*d, signalling::kSeparatorList), QStringLiteral("*"));
  EXPECT_EQ(Shown(*d, signalling::kGroupCodeList), QStringLiteral("A"));
  EXPECT_EQ(Shown(*d, signalling::kSpeedList), QStringLiteral("100") + model::LangText(1780));
  // The record counts delays in steps of 10, so the shown 200 is the 20 stored below.
  EXPECT_EQ(Shown(*d, signalling::kFirstDelayList), QStringLiteral("200"));
  EXPECT_EQ(Shown(*d, signalling::kDelayBeforeList), QStringLiteral("200"));
  EXPECT_EQ(Shown(*d, signalling::kDelayAfterList), QStringLiteral("200"));
  EXPECT_EQ(Shown(*d, signalling::kResetTimeList), QStringLiteral("0.0"));
  // A reset time of 0.0 leaves off as the only pause entry, although the record holds 10.
  EXPECT_EQ(d->Combo1[signalling::kPauseList].entries.size(), 1u);
  EXPECT_EQ(Shown(*d, signalling::kPauseList), model::LangText(1755));
  EXPECT_EQ(Shown(*d, signalling::kDCodeList), QStringLiteral("10") + model::LangText(1781));
  EXPECT_FALSE(d->Check1[1]);
  EXPECT_EQ(d->Text3.text, QStringLiteral("000"));
  // Box 0, M1, counts as the one being edited before any box has had the focus.
  EXPECT_EQ(d->CurDTMFEditID, 0);

  RememberWorkingSet();
  OkAndStore(*d);
  EXPECT_EQ(Record().PTTID, 0);
  // The list showed off, so OK replaces the record's 10 by 0.
  EXPECT_EQ(Record().LOCKOUTTM, 0);
  // Values above 9 are the DTMF signs: 10 is A, 14 is * and 15 is #.
  EXPECT_EQ(Record().GroupCode, 10);
  EXPECT_EQ(Record().InterCode, 14);
  EXPECT_EQ(Record().TM, 20);
  EXPECT_EQ(Record().ENDTM, 20);
  EXPECT_EQ(Record().EncodeDelay, 20);
  EXPECT_EQ(Record().Speed, 1);
  EXPECT_EQ(Record().D_Code, 10);
  EXPECT_EQ(QByteArray(Record().ID, 3), QByteArray("000"));
}

// Each stored value out of range shows corrected; the correction reaches the
// record only through OK, and a dialog closed without OK changes nothing.
TEST_F(DtmfDialogTest, CorrectionsLiveInTheDialogUntilOk) {
  // `set` spoils one value of a fresh record, `shown` checks the dialog right after loading, and
  // `stored` checks the record after OK.
  struct Case {
    const char* what;
    std::function<void(DTMFData&)> set;
    std::function<void(const DtmfDialog&)> shown;
    std::function<void(const DTMFData&)> stored;
  };
  // The fallback differs by field: a bad speed goes to entry 0, a bad separator to 14 and a delay
  // before sending of 0 to 1. Group code 255 means off, selects entry 0 and must be stored as 255
  // again, not as 0.
  const Case cases[] = {
      {"speed above 4", [](DTMFData& r) { r.Speed = 7; },
       [](const DtmfDialog& d) { EXPECT_EQ(d.Combo1[signalling::kSpeedList].selected, 0); },
       [](const DTMFData& r) { EXPECT_EQ(r.Speed, 0); }},
      {"negative speed", [](DTMFData& r) { r.Speed = -1; },
       [](const DtmfDialog& d) { EXPECT_EQ(d.Combo1[signalling::kSpeedList].selected, 0); },
       [](const DTMFData& r) { EXPECT_EQ(r.Speed, 0); }},
      {"separator outside 10..15", [](DTMFData& r) { r.InterCode = 3; },
       [](const DtmfDialog& d) { EXPECT_EQ(d.SeparatorText(), QStringLiteral("*")); },
       [](const DTMFData& r) { EXPECT_EQ(r.InterCode, 14); }},
      {"decode response above 2", [](DTMFData& r) { r.UncodeAck = 5; },
       [](const DtmfDialog& d) { EXPECT_EQ(d.Combo1[signalling::kResponseList].selected, 0); },
       [](const DTMFData& r) { EXPECT_EQ(r.UncodeAck, 0); }},
      {"first-digit delay above 250", [](DTMFData& r) { r.EncodeDelay = 300; },
       [](const DtmfDialog& d) {
         // 0 is a valid first-digit delay, so 300 falls back to it.
         EXPECT_EQ(d.Combo1[signalling::kFirstDelayList].Text(), QStringLiteral("0"));
       },
       [](const DTMFData& r) { EXPECT_EQ(r.EncodeDelay, 0); }},
      {"delay before sending outside 1..250", [](DTMFData& r) { r.TM = 0; },
       [](const DtmfDialog& d) {
         // The smallest value here is 1, shown as 10.
         EXPECT_EQ(d.Combo1[signalling::kDelayBeforeList].Text(), QStringLiteral("10"));
       },
       [](const DTMFData& r) { EXPECT_EQ(r.TM, 1); }},
      {"side tone and PTT ID of 2",
       [](DTMFData& r) {
         r.Beep = 2;
         r.PTTID = 2;
       },
       [](const DtmfDialog& d) { EXPECT_FALSE(d.Check1[0] || d.Check1[1]); },
       [](const DTMFData& r) { EXPECT_EQ(r.Beep + r.PTTID, 0); }},
      {"code length 20",
       [](DTMFData& r) {
         SetCode(r.EncInfo[2], "1234567890ABCDEF");
         // Longer than the field of 16 characters, so the length is cut to 16 and all of them are
         // shown.
         r.EncInfo[2].Length = 20;
       },
       [](const DtmfDialog& d) { EXPECT_EQ(d.Codes[2].text, QStringLiteral("1234567890ABCD*#")); },
       [](const DTMFData& r) { EXPECT_EQ(r.EncInfo[2].Length, 16); }},
      {"negative code length",
       [](DTMFData& r) {
         SetCode(r.EncInfo[3], "123");
         // The characters are still in the field, but a length below 0 shows an empty box and is
         // stored as 0.
         r.EncInfo[3].Length = -1;
       },
       [](const DtmfDialog& d) { EXPECT_EQ(d.Codes[3].text, QString()); },
       [](const DTMFData& r) { EXPECT_EQ(r.EncInfo[3].Length, 0); }},
      {"a kill code of 16 characters in its 14-character box",
       [](DTMFData& r) { SetCode(r.Kill, "1234567890123456"); },
       [](const DtmfDialog& d) {
         // Two characters are cut off for the box, and OK stores the shortened length 14.
         EXPECT_EQ(d.Codes[signalling::kKillBox].text, QStringLiteral("12345678901234"));
       },
       [](const DTMFData& r) { EXPECT_EQ(r.Kill.Length, 14); }},
      {"a code with characters outside the DTMF alphabet",
       [](DTMFData& r) { SetCode(r.EncStart, "1G2 x"); },
       [](const DtmfDialog& d) {
         // G, the blank and x are dropped, the two digits close up.
         EXPECT_EQ(d.Codes[signalling::kPttIdBeginBox].text, QStringLiteral("12"));
       },
       [](const DTMFData& r) {
         EXPECT_EQ(r.EncStart.Length, 2);
         // The dropped characters must not remain behind the new end, so the rest of the field is
         // blank.
         EXPECT_EQ(StoredCode(r.EncStart), QStringLiteral("12              "));
       }},
      {"own ID 7", [](DTMFData& r) { platform::SetFixedText(r.ID, u"7"); },
       [](const DtmfDialog& d) { EXPECT_EQ(d.Text3.text, QStringLiteral("700")); },
       [](const DTMFData& r) { EXPECT_EQ(QByteArray(r.ID, 3), QByteArray("700")); }},
      {"own ID -12", [](DTMFData& r) { platform::SetFixedText(r.ID, u"-12"); },
       [](const DtmfDialog& d) { EXPECT_EQ(d.Text3.text, QStringLiteral("000")); },
       [](const DTMFData& r) { EXPECT_EQ(QByteArray(r.ID, 3), QByteArray("000")); }},
      {"own ID 1.5", [](DTMFData& r) { platform::SetFixedText(r.ID, u"1.5"); },
       [](const DtmfDialog& d) { EXPECT_EQ(d.Text3.text, QStringLiteral("000")); },
       [](const DTMFData& r) { EXPECT_EQ(QByteArray(r.ID, 3), QByteArray("000")); }},
      {"own ID 1234 cut to its field", [](DTMFData& r) { platform::SetFixedText(r.ID, u"1234"); },
       [](const DtmfDialog& d) { EXPECT_EQ(d.Text3.text, QStringLiteral("123")); },
       [](const DTMFData& r) { EXPECT_EQ(QByteArray(r.ID, 3), QByteArray("123")); }},
      {"own ID of a NUL and blanks", [](DTMFData& r) { std::memcpy(r.ID, "\0  ", 3); },
       [](const DtmfDialog& d) { EXPECT_EQ(d.Text3.text, QStringLiteral("000")); },
       [](const DTMFData& r) { EXPECT_EQ(QByteArray(r.ID, 3), QByteArray("000")); }},
      {"group code off", [](DTMFData& r) { r.GroupCode = 255; },
       [](const DtmfDialog& d) { EXPECT_EQ(d.Combo1[signalling::kGroupCodeList].selected, 0); },
       [](const DTMFData& r) { EXPECT_EQ(r.GroupCode, 255); }},
      {"group code #", [](DTMFData& r) { r.GroupCode = 15; },
       [](const DtmfDialog& d) {
         EXPECT_EQ(d.Combo1[signalling::kGroupCodeList].Text(), QStringLiteral("#"));
       },
       [](const DTMFData& r) { EXPECT_EQ(r.GroupCode, 15); }},
      {"pause time not in the list",
       [](DTMFData& r) {
         // A reset time of 100 is 10.0 s, which ends the pause list at 10; 30 is not in it and
         // becomes off.
         r.DECTM = 100;
         r.LOCKOUTTM = 30;
       },
       [](const DtmfDialog& d) { EXPECT_EQ(d.Combo1[signalling::kPauseList].selected, 0); },
       [](const DTMFData& r) { EXPECT_EQ(r.LOCKOUTTM, 0); }},
      {"pause time in the list",
       [](DTMFData& r) {
         // The same reset time, but 7 lies between 5 and 10 and is kept.
         r.DECTM = 100;
         r.LOCKOUTTM = 7;
       },
       [](const DtmfDialog& d) {
         EXPECT_EQ(d.Combo1[signalling::kPauseList].Text(), QStringLiteral("7"));
       },
       [](const DTMFData& r) { EXPECT_EQ(r.LOCKOUTTM, 7); }},
      {"reset time above 250", [](DTMFData& r) { r.DECTM = 300; },
       [](const DtmfDialog& d) {
         EXPECT_EQ(d.Combo1[signalling::kResetTimeList].Text(), QStringLiteral("0.0"));
       },
       [](const DTMFData& r) { EXPECT_EQ(r.DECTM, 0); }},
      {"D-code pause outside 0..16", [](DTMFData& r) { r.D_Code = 17; },
       [](const DtmfDialog& d) { EXPECT_EQ(d.Combo1[signalling::kDCodeList].selected, 0); },
       [](const DTMFData& r) { EXPECT_EQ(r.D_Code, 0); }},
  };
  // A copy by value, taken before any case has changed the record.
  const DTMFData newData = Record();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Record() = newData;
    c.set(Record());
    // Remembered with the bad value in place, so a correction written while loading would count as
    // a change.
    RememberWorkingSet();
    {
      auto d = Open();
      c.shown(*d);
      // Closed without OK, and OK refused (a kill/stun clash) then closed.
      d->Codes[signalling::kKillBox].text = QStringLiteral("9");
      // Equal kill and stun codes make Ok refuse, and the tick that follows must not store
      // anything.
      d->Codes[signalling::kStunBox].text = QStringLiteral("9");
      EXPECT_FALSE(d->Ok());
      d->OkTimerTick();
    }
    EXPECT_TRUE(WorkingSetUnchanged());
    // A second dialog loads the same uncorrected record, this time to be accepted.
    auto d = Open();
    OkAndStore(*d);
    c.stored(Record());
  }
}

// The two rules differ in reach. A new separator changes only codes that carry the own ID; a new
// own ID changes every code of the right shape. The kill code follows neither.
TEST_F(DtmfDialogTest, SeparatorAndOwnIdFollowSpecialCallCodes) {
  platform::SetFixedText(Record().ID, u"123");
  Record().InterCode = 10;  // A
  // The shapes are three digits, separator and ID, or separator and ID alone. 456A789 has the
  // shape with another ID, and 1234567 has no separator.
  SetCode(Record().EncInfo[0], "456A123");
  SetCode(Record().EncInfo[1], "A123");
  SetCode(Record().EncInfo[2], "456A789");
  SetCode(Record().EncInfo[3], "1234567");
  SetCode(Record().EncEnd, "456A123");
  SetCode(Record().Kill, "456A123");
  auto codes = [](const DtmfDialog& d) {
    return QStringList{d.Codes[0].text,
                       d.Codes[1].text,
                       d.Codes[2].text,
                       d.Codes[3].text,
                       d.Codes[signalling::kPttIdEndBox].text,
                       d.Codes[signalling::kKillBox].text};
  };
  {
    auto d = Open();
    // 456A123 becomes 456B123, while 456A789 stays because 789 is not the own ID.
    d->ComboChosen(signalling::kSeparatorList, 1);  // B
    EXPECT_EQ(codes(*d),
              (QStringList{"456B123", "B123", "456A789", "1234567", "456B123", "456A123"}));
  }
  {
    // A changed own ID is padded and replaces the last three digits of every
    // code of the called-party shape, whatever they were.
    auto d = Open();
    // 45 is padded to 450 on leaving the box, and even 456A789 becomes 456A450.
    Type(*d, signalling::kOwnIdBox, QStringLiteral("45"));
    EXPECT_EQ(d->Text3.text, QStringLiteral("450"));
    EXPECT_EQ(codes(*d),
              (QStringList{"456A450", "A450", "456A450", "1234567", "456A450", "456A123"}));
  }
  {
    // Passing through the ID box without a change touches nothing.
    auto d = Open();
    d->GotFocus(signalling::kOwnIdBox);
    d->LostFocus(signalling::kOwnIdBox);
    EXPECT_EQ(codes(*d),
              (QStringList{"456A123", "A123", "456A789", "1234567", "456A123", "456A123"}));
    // Typed and typed back is no change either.
    d->GotFocus(signalling::kOwnIdBox);
    d->TextChanged(signalling::kOwnIdBox, QStringLiteral("12"));
    // The comparison is made with the ID on entering the box, not after each key, so the detour
    // over 12 leaves 456A789 alone.
    d->TextChanged(signalling::kOwnIdBox, QStringLiteral("123"));
    d->LostFocus(signalling::kOwnIdBox);
    EXPECT_EQ(d->Codes[2].text, QStringLiteral("456A789"));
  }
  {
    // OK from the keyboard, the focus still in a changed ID box, runs the rule first.
    auto d = Open();
    d->GotFocus(signalling::kOwnIdBox);
    // No LostFocus follows, so Ok itself has to pad 9 to 900 and rewrite the codes.
    d->TextChanged(signalling::kOwnIdBox, QStringLiteral("9"));
    OkAndStore(*d);
    EXPECT_EQ(QByteArray(Record().ID, 3), QByteArray("900"));
    EXPECT_EQ(StoredCode(Record().EncInfo[2]), QStringLiteral("456A900         "));
  }
}

TEST_F(DtmfDialogTest, ThePauseListNeverExceedsTheResetTime) {
  // 250 is a reset time of 25.0 s, long enough for a pause of 20.
  Record().DECTM = 250;
  Record().LOCKOUTTM = 20;
  auto d = Open();
  EXPECT_EQ(d->Combo1[signalling::kPauseList].Text(), QStringLiteral("20"));
  const auto& reset = d->Combo1[signalling::kResetTimeList].entries;
  const auto at = std::find_if(reset.begin(), reset.end(),
                               [](const model::ComboEntry& e) { return e.text == u"12.5"; });
  // The index below is computed from this position, which must therefore exist.
  ASSERT_NE(at, reset.end());
  // 12.5 s allows the whole seconds 5 to 12; the chosen 20 drops out of the list and the selection
  // falls back to off.
  d->ComboChosen(signalling::kResetTimeList, static_cast<int>(at - reset.begin()));
  const auto& pause = d->Combo1[signalling::kPauseList];
  QStringList texts;
  for (const auto& e : pause.entries) texts << e.text;
  EXPECT_EQ(texts, (QStringList{model::LangText(1755), "5", "6", "7", "8", "9", "10", "11", "12"}));
  EXPECT_EQ(pause.selected, 0);
  // A kept choice stays when the reset time grows again.
  d->ComboChosen(signalling::kPauseList, 3);
  // Entry 3 was "7", after off, 5 and 6. The choice is carried over by its value while the list is
  // rebuilt.
  d->ComboChosen(signalling::kResetTimeList, 200);
  EXPECT_EQ(d->Combo1[signalling::kPauseList].Text(), QStringLiteral("7"));
  // Below 5 s only off is left.
  d->ComboChosen(signalling::kResetTimeList, 49);
  EXPECT_EQ(d->Combo1[signalling::kPauseList].entries.size(), 1u);
}

TEST_F(DtmfDialogTest, EqualKillAndStunCodesAreRefused) {
  struct Case {
    const char* kill;
    const char* stun;
    bool accepted;
  };
  // Two empty codes are equal but accepted, since neither is in use. One equal character is enough
  // for a refusal, while 12 is only the beginning of 123 and passes.
  const Case cases[] = {{"123", "123", false},
                        {"", "123", true},
                        {"12", "123", true},
                        {"", "", true},
                        {"*", "*", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.kill) + "/" + c.stun);
    notifier_.Clear();
    auto d = Open();
    Type(*d, signalling::kKillBox, QLatin1String(c.kill));
    Type(*d, signalling::kStunBox, QLatin1String(c.stun));
    // Moves the focus away from both boxes, so that the return to the kill box below must come
    // from the refusal.
    d->GotFocus(3);
    EXPECT_EQ(d->Ok(), c.accepted);
    EXPECT_EQ(d->OkTimerEnabled(), c.accepted);
    if (c.accepted) {
      EXPECT_TRUE(Messages().isEmpty());
      continue;
    }
    EXPECT_EQ(Messages(), QStringList{model::LangText(3001)});
    // A refusal asks for the focus on the kill box and makes it the box being edited.
    EXPECT_EQ(d->TakeFocusRequest(), signalling::kKillBox);
    EXPECT_EQ(d->CurDTMFEditID, signalling::kKillBox);
    // A tick without an accepted Ok must not close the dialog.
    d->OkTimerTick();
    EXPECT_FALSE(d->Closed());
  }
}

TEST_F(DtmfDialogTest, CodesAreShownAndTypedInDisplayFormAndStoredInHexForm) {
  SetCode(Record().EncInfo[5], "12F");
  auto d = Open();
  EXPECT_EQ(d->Codes[5].text, QStringLiteral("12#"));
  Type(*d, 6, QStringLiteral("*"));
  Type(*d, 7, QStringLiteral("1a*x#"));  // pasted: kept to the DTMF alphabet
  // The small a becomes A and x is dropped; * and # are kept.
  EXPECT_EQ(d->Codes[7].text, QStringLiteral("1A*#"));
  Type(*d, 8, QStringLiteral("12345678901234567890"));
  EXPECT_EQ(d->Codes[8].text.size(), 16);
  OkAndStore(*d);
  EXPECT_EQ(Record().EncInfo[6].Length, 1);
  EXPECT_EQ(StoredCode(Record().EncInfo[6]), QStringLiteral("E               "));
  // Box 5 was not edited: the F shown as # must come back as F.
  EXPECT_EQ(StoredCode(Record().EncInfo[5]), QStringLiteral("12F             "));
  // Shown as 1A*#, stored as 1AEF.
  EXPECT_EQ(StoredCode(Record().EncInfo[7]), QStringLiteral("1AEF            "));
}

TEST_F(DtmfDialogTest, TheSpecialCallInsertWritesIntoTheBoxBeingEdited) {
  platform::SetFixedText(Record().ID, u"123");
  Record().InterCode = 10;
  struct Case {
    const char* what;
    int form;
    const char* called;
    QString written;
  };
  // 45 is padded to 450 and joined with separator A and own ID 123 to 450A123. The ANI form leaves
  // the called code out and gives A123.
  const Case cases[] = {
      {"called party", DtmfSpecialCall::kCalledParty, "45", QStringLiteral("450A123")},
      {"empty called code", DtmfSpecialCall::kCalledParty, "", QStringLiteral("000A123")},
      {"untouched called code", DtmfSpecialCall::kCalledParty, nullptr, QStringLiteral("000A123")},
      {"ANI", DtmfSpecialCall::kAni, "45", QStringLiteral("A123")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto d = Open();
    // Box 4 stays the target after it has lost the focus; otherwise opening the insert would lose
    // track of where to write.
    d->GotFocus(4);
    d->LostFocus(4);  // the Special button took the focus
    ASSERT_TRUE(d->SpecialOpens());
    DtmfSpecialCall insert(*d);
    insert.Load();
    EXPECT_TRUE(insert.Frame1Visible);
    EXPECT_EQ(insert.Text1.text, QStringLiteral("000"));
    ASSERT_EQ(insert.Combo1.entries.size(), 2u);
    EXPECT_EQ(insert.Combo1.entries[0].text, model::LangText(60076, QStringLiteral("OPTION")));
    EXPECT_EQ(insert.Combo1.entries[1].text, QStringLiteral("ANI"));
    insert.ComboChosen(c.form);
    EXPECT_EQ(insert.Frame1Visible, c.form == DtmfSpecialCall::kCalledParty);
    // A null pointer leaves the called box untouched with its 000, whereas "" enters it and clears
    // it. Both must give 000.
    if (c.called) {
      insert.GotFocus();
      insert.TextChanged(QLatin1String(c.called));
    }
    // Called without leaving the box first, so Ok has to do the padding itself.
    insert.Ok();
    EXPECT_EQ(d->Codes[4].text, c.written);
    // M1 is the target only when no other box is being edited.
    EXPECT_EQ(d->Codes[0].text, QString());
  }
}

TEST_F(DtmfDialogTest, TheInsertGoesToM1FirstNeverToKillOrStunAndFollowsTheSeparator) {
  platform::SetFixedText(Record().ID, u"123");
  Record().InterCode = 10;
  // Opened before the record changes, so the dialog's M1 is empty while the record holds 777.
  auto d = Open();
  SetCode(Record().EncInfo[0], "777");  // the record is not what the insert writes
  {
    DtmfSpecialCall insert(*d);
    insert.Load();
    insert.TextChanged(QStringLiteral("9"));
    insert.LostFocus();
    // Padded on leaving, although nothing has been written to the dialog yet.
    EXPECT_EQ(insert.Text1.text, QStringLiteral("900"));
    // Cancel: the dialog is dropped without OK.
  }
  EXPECT_EQ(d->Codes[0].text, QString());
  {
    ASSERT_TRUE(d->SpecialOpens());
    DtmfSpecialCall insert(*d);
    insert.Load();
    insert.TextChanged(QStringLiteral("45"));
    insert.Ok();
  }
  // No box had the focus, so the code goes to M1.
  EXPECT_EQ(d->Codes[0].text, QStringLiteral("450A123"));
  // The insert's Ok changes the dialog alone; the record waits for the dialog's own OK.
  EXPECT_EQ(StoredCode(Record().EncInfo[0]).trimmed(), QStringLiteral("777"));
  // The inserted code carries the own ID 123 and so follows the separator like a loaded one.
  d->ComboChosen(signalling::kSeparatorList, 3);  // D
  EXPECT_EQ(d->Codes[0].text, QStringLiteral("450D123"));
  // The kill and stun boxes take no special call.
  d->GotFocus(signalling::kKillBox);
  EXPECT_FALSE(d->SpecialOpens());
  d->GotFocus(signalling::kStunBox);
  EXPECT_FALSE(d->SpecialOpens());
}

TEST_F(DtmfDialogTest, OkRepointsReferencesToAnEmptiedCode) {
  struct Case {
    const char* what;
    std::vector<int> otherCodes;  // memory codes in use besides M3
    int16_t repointed;            // where channel and alarm go
  };
  // The lowest code in use is taken, not the first one named: with codes 4 and 0 it is 0, with 4
  // alone it is 4. With none left the reference goes to 0.
  const Case cases[] = {
      {"the first code in use", {4, 0}, 0},
      {"a later code in use", {4}, 4},
      {"no code in use", {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The store of the case before has changed codes and references, so each case starts from new
    // data.
    model::InitAllData();
    imagetest::ResetImageState();
    model::DataSet& w = model::Working();
    for (int k : c.otherCodes) SetCode(Record().EncInfo[k], "55");
    SetCode(Record().EncInfo[2], "333");
    w.Channels[7].Valid = 1;
    // Channel and alarm count the codes from 0, so 2 is M3.
    w.Channels[7].DTMFCode = 2;
    w.Header.Alert.ToneType = 1;
    w.Header.Alert.Tone_ID = 2;
    w.Header.OneKey.Q_Call[1].Kind = 1;
    // The one-key call counts from 1, so 3 is the same M3. Its 0 means no code, and it is cleared
    // instead of repointed.
    w.Header.OneKey.Q_Call[1].Call_ID = 3;
    auto d = Open();
    Type(*d, 2, QString());
    OkAndStore(*d);
    EXPECT_EQ(Record().EncInfo[2].Length, 0);
    EXPECT_EQ(w.Channels[7].DTMFCode, c.repointed);
    EXPECT_EQ(w.Header.Alert.Tone_ID, c.repointed);
    EXPECT_EQ(w.Header.OneKey.Q_Call[1].Call_ID, 0);
    // The image must be accepted with the references as OK left them.
    EXPECT_TRUE(image::SetCommDataByDTMF());
    imagetest::ResetImageState();
  }
}

// An edition reaches the load, the texts, the show and the store through the
// seams, runs edition A's steps and adds its own, and keeps state with the dialog.
TEST_F(DtmfDialogTest, SeamsReachEveryStepAndAnEditionAddsItsOwn) {
  // State of the edition, owned by the dialog through Extension and destroyed with it.
  struct Log : signalling::DtmfDialogExtension {
    QStringList steps;
  };
  // Static, so that the lambdas reach it without a capture. It does not own the log and is valid
  // only while the dialog lives.
  static Log* log = nullptr;
  // The seams are shared by all dialogs, so the original set is kept and put back at the end.
  const signalling::DtmfDialogSeams saved = signalling::DtmfSeams();
  // The functions stand in the order load, texts, show, store. Each calls edition A's step and
  // adds its own entry before or after it.
  signalling::DtmfSeams() = {
      [](DtmfDialog& d) {
        auto own = std::make_unique<Log>();
        log = own.get();
        d.Extension = std::move(own);
        log->steps << "load";
        signalling::LoadDTMFDialogEditionA(d);
      },
      [](DtmfDialog& d) {
        signalling::ShowDTMFDialogTextsEditionA(d);
        log->steps << "texts";
      },
      [](DtmfDialog& d) {
        signalling::ShowDTMFDataEditionA(d);
        // Logged after edition A's step, because only then does the ID box hold its text.
        log->steps << "show " + d.Text3.text;
      },
      [](DtmfDialog& d) {
        log->steps << "store";
        signalling::StoreDTMFDataEditionA(d);
      },
  };
  platform::SetFixedText(Record().ID, u"42");
  {
    auto d = Open();
    // The load entry comes first as it is written before edition A's load, which runs the texts
    // and the show. 42 is already padded to 420.
    EXPECT_EQ(log->steps, (QStringList{"load", "texts", "show 420"}));
    d->Text3.text = QStringLiteral("777");
    OkAndStore(*d);
    // Read inside the block, while the dialog still owns the log.
    EXPECT_EQ(log->steps.last(), QStringLiteral("store"));
  }
  signalling::DtmfSeams() = saved;
  EXPECT_EQ(QByteArray(Record().ID, 3), QByteArray("777"));
}

}  // namespace
