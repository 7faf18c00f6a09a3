#pragma once

// Brenlow's 5-tone repeat rules for codes that end in the radio's own ID. A
// special call's code is a 5-digit called code, an optional separator tone
// and the own ID (or the word "SelfID", which stands where the own ID goes).
// For such codes the two tones after the called code (positions 6 and 7,
// counted from 1) are left as they are; every other code takes the common
// repeat rule. Comparisons are exact: case counts.

#include <QString>

namespace editionb {

// The code with every repeat marker "E" resolved to the tone before it, cut
// to its last n characters (all of it when shorter). A leading "E" stays "E".
QString ExpandToneRepeatRight(const QString& code, int n);

// Whether the code ends with the own ID in one of these shapes (the own ID
// must be 5 characters or "SelfID"):
//   10 characters: called code + own ID, with repeat markers resolved;
//   11 characters: called code + separator + own ID or its repeat-encoded form;
//   11 characters: called code + "SelfID";
//   12 characters: called code + separator + "SelfID".
bool IsOwnIdCode(const QString& code, const QString& ownId);

// The repeat rule without the "E1" exception, leaving positions 6 and 7 as
// they are.
QString EncodeToneRepeatKeepJoin(const QString& code);

// EncodeToneRepeatKeepJoin for a code that ends in the own ID, else the
// common repeat rule (model::EncodeToneRepeatCore).
QString EncodeToneRepeatForCode(const QString& code, const QString& ownId);

}  // namespace editionb
