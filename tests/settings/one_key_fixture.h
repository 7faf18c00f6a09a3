#pragma once

// The one-touch keys tests start from new data in English; small helpers put
// contacts, signalling codes, preset and status messages in use and read the
// editor's lists.

#include <QString>
#include <QStringList>

#include "model/lang_text.h"
#include "model/list_kind.h"
#include "options_fixture.h"
#include "platform/codec.h"
#include "settings/one_key_editor.h"

namespace settingstest {

class OneKeyTest : public OptionsTest {
 protected:
  using Editor = settings::OneKeyEditor;
  static constexpr int kContactLast = model::kContactCount - 1;

  static model::OneKeyData& Keys() { return W().Header.OneKey; }
  static QString T(int id) { return model::LangText(id); }

  // Contact position p in use: call type 0 private, 1 group, 2 all call.
  static void UseContact(int p, const QString& name, int16_t callType, int32_t code) {
    model::ContactData& c = W().Contacts[static_cast<size_t>(p)];
    c.Valid = 1;
    c.Call_Type = callType;
    c.Code = code;
    platform::SetFixedText(c.Name, name);
  }
  // DTMF memory code n (1-based) in use.
  static void UseDtmf(int n) { W().Header.DTMF.EncInfo[static_cast<size_t>(n - 1)].Length = 3; }
  static void UseTwoTone(int n) { W().Header.Tone2.Inf[static_cast<size_t>(n - 1)].Valid = 1; }
  // Status message n (1-based) in use with a text.
  static void UseStatus(int n, const QString& text) {
    model::StatusMessageEntry& s = Keys().S_Content[static_cast<size_t>(n - 1)];
    s.Valid = 1;
    platform::SetFixedText(s.Content, text);
  }
  static void UsePreset(int n, const QString& text) {
    model::PreSMSData& m = W().PresetSms()[static_cast<size_t>(n - 1)];
    m.Valid = 1;
    m.ID = static_cast<int16_t>(n);
    platform::SetFixedText(m.Context, text);
  }
  // Key k (0-based) as a call.
  static void SetKey(int k, int16_t kind, int16_t callAttr, int32_t callList, int16_t callKind,
                     int16_t contentId = 0) {
    model::OneKeyEntry& e = Keys().OneKeys[static_cast<size_t>(k)];
    e.Kind = kind;
    e.CallAttr = callAttr;
    e.CallList = callList;
    e.CallKind = callKind;
    e.Content_ID = contentId;
  }

  static QStringList Entries(const model::ComboBoxState& list) {
    QStringList texts;
    for (const model::ComboEntry& entry : list.entries) texts << entry.text;
    return texts;
  }
  // The editable flags of columns 2 to 6 of key k's row, as "x" editable, "-" greyed.
  static QString States(const Editor& editor, int k) {
    QString states;
    for (int c = 2; c <= 6; ++c)
      states += editor.Grids[Editor::kKeyGrid].Editable(k + 1, c) ? u'x' : u'-';
    return states;
  }
  static QString KeyCell(const Editor& editor, int k, int col) {
    return editor.Grids[Editor::kKeyGrid].Cell(k + 1, col);
  }
  // Opens the cell's editor, chooses the entry of this text and commits.
  static void ChooseAndCommit(Editor& editor, int grid, int row, int col, const QString& text) {
    ASSERT_TRUE(editor.OpenEditor(grid, row, col)) << grid << ' ' << row << ' ' << col;
    const model::ComboBoxState& list = editor.Shown() == Editor::kCombo2
                                           ? editor.Combo2
                                           : editor.Combo1[static_cast<size_t>(editor.Shown())];
    const int position = static_cast<int>(Entries(list).indexOf(text));
    ASSERT_GE(position, 0) << text.toStdString();
    editor.Choose(editor.Shown(), position);
    editor.CommitOneKeyCell();
  }
};

}  // namespace settingstest
