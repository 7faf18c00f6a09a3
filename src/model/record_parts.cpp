/*
 * Gives each record part its name in the current language through one switch. The literal ids
 * equal the enumerators' own values, so a new part needs an enumerator, a case here and a language
 * text with the same number.
 */
#include "model/record_parts.h"

#include "model/lang_text.h"

namespace model {

QString RecordPartName(RecordPart part) {
  // Literal ids, so that the language test finds every one.
  switch (part) {
    case kPartChannels:
      return LangText(98210);
    case kPartRadioIds:
      return LangText(98211);
    case kPartZones:
      return LangText(98212);
    case kPartScanLists:
      return LangText(98213);
    case kPartAddressBook:
      return LangText(98214);
    case kPartContacts:
      return LangText(98215);
    case kPartDmrIds:
      return LangText(98216);
    case kPartPresetMessages:
      return LangText(98217);
    case kPartFmChannels:
      return LangText(98218);
    case kPartGroupLists:
      return LangText(98219);
    case kPartEncryptionKeys:
      return LangText(98220);
    case kPartAutoRepOffsets:
      return LangText(98221);
    case kPartTone2Decodes:
      return LangText(98222);
    case kPartOptions:
      return LangText(98223);
    case kPartAlarm:
      return LangText(98224);
    case kPartOneTouch:
      return LangText(98225);
    case kPartTone2:
      return LangText(98226);
    case kPartPromptTones:
      return LangText(98227);
    case kPartAprs:
      return LangText(98228);
    case kPartAutoRepRange:
      return LangText(98229);
    // The ids do not run on from here: kPartAutoRepRange is 98229 but kPartDtmf is 98963, so a
    // part cannot be found by counting up from the first id.
    case kPartDtmf:
      return LangText(98963);
    case kPartTone5:
      return LangText(98964);
    case kPartDtmfOwnIds:
      return LangText(98540);
    case kPartTone5OwnIds:
      return LangText(98541);
  }
  // Reached by a value that is no enumerator, such as one cast from an int; the caller then gets a
  // null string.
  return {};
}

}  // namespace model
