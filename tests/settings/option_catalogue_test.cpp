// The general settings table: its settings, pages, captions, value lists and
// the texts they name in the three language files.
#include <gtest/gtest.h>

#include <QSet>
#include <map>
#include <set>

#include "options_fixture.h"
#include "platform/ini_file.h"

namespace settingstest {
namespace {

using settings::OptionCatalogue;
using settings::OptionCatalogueEditionA;
using settings::OptionsEditor;
using settings::PageItem;
using settings::SettingRecord;
using settings::StoreKind;

using CatalogueTest = OptionsTest;

// Counts how often each setting index occurs in the two columns of every page. An index that never
// occurs is hidden, and one that occurs twice fails. With 111 settings and ten hidden ones, 101
// must be placed. A setting added to the table changes the count here, and the hidden set too if
// it lies on no page.
TEST_F(CatalogueTest, EveryVisibleSettingLiesOnOnePageOnceAndTenAreHidden) {
  const OptionCatalogue& c = OptionCatalogueEditionA();
  ASSERT_EQ(c.Count(), 111);
  std::map<int, int> placed;
  for (const settings::OptionPage& page : c.pages)
    for (const auto* column : {&page.left, &page.right})
      for (const PageItem& item : *column)
        if (item.kind == PageItem::Kind::Setting) ++placed[item.index];
  std::set<int> hidden;
  for (int n = 0; n < c.Count(); ++n) {
    // This lookup must come before placed[n] below: operator[] inserts a zero count for an absent
    // index, and contains() would then find it.
    if (!placed.contains(n)) hidden.insert(n);
    EXPECT_LE(placed[n], 1) << "setting " << n;
  }
  EXPECT_EQ(hidden, (std::set<int>{7, 33, 34, 39, 56, 57, 65, 68, 73, 74}));
  EXPECT_EQ(c.TabOfSetting(0), 0);
  EXPECT_EQ(c.TabOfSetting(36), 10);
  EXPECT_EQ(c.TabOfSetting(110), 10);
  // TabOf also finds items that are not settings, by their kind and, for the tone groups and limit
  // boxes, an index.
  EXPECT_EQ(c.TabOf({PageItem::Kind::ToneGroup, 2}), 9);
  EXPECT_EQ(c.TabOf({PageItem::Kind::LimitBoxes, 4}), 13);
  EXPECT_EQ(c.TabOf({PageItem::Kind::PowerOnText}), 8);
  EXPECT_EQ(c.TabOf({PageItem::Kind::GpsText}), 11);
}

// Both id ranges have a break, and the checks sit on its two sides. Captions run as 30120 + n up
// to setting 79 (30199), then as 39100 + (n - 80), which gives 39130 for setting 110. Key
// functions run as 30049 + k up to 30 (30079), then as 39169 + k, so function 38 has 39207.
TEST_F(CatalogueTest, CaptionIdsFollowTheSettingNumber) {
  const OptionCatalogue& c = OptionCatalogueEditionA();
  EXPECT_EQ(c.settings[0].captionId, 30120);
  EXPECT_EQ(c.settings[79].captionId, 30199);
  EXPECT_EQ(c.settings[80].captionId, 39100);
  EXPECT_EQ(c.settings[110].captionId, 39130);
  EXPECT_EQ(settings::KeyFunctionTextId(1), 30050);
  EXPECT_EQ(settings::KeyFunctionTextId(30), 30079);
  EXPECT_EQ(settings::KeyFunctionTextId(31), 39200);
  EXPECT_EQ(settings::KeyFunctionTextId(38), 39207);
}

// Two settings storing into one field would overwrite each other.
TEST_F(CatalogueTest, EveryStoredSettingHasAFieldOfItsOwn) {
  const OptionCatalogue& c = OptionCatalogueEditionA();
  std::set<std::tuple<SettingRecord, int, int>> fields;
  for (int n = 0; n < c.Count(); ++n) {
    const settings::OptionSetting& s = c.settings[n];
    if (s.store == StoreKind::NotStored) {
      EXPECT_EQ(s.field.record, SettingRecord::None) << n;
      continue;
    }
    ASSERT_NE(s.field.record, SettingRecord::None) << n;
    // A field must end inside its own record, so the limit depends on which of the two records it
    // names.
    const size_t size = s.field.record == SettingRecord::Option ? sizeof(model::OptionData)
                                                                : sizeof(model::PowerOnChannel);
    EXPECT_LE(s.field.offset + s.field.width, size) << n;
    // The bit is part of the key, so settings may share a byte as long as each has a bit of its
    // own. The second member of insert()'s result is false when the key was already there.
    EXPECT_TRUE(fields.insert({s.field.record, s.field.offset, s.field.bit}).second) << n;
  }
  // 111 settings less the four that are not stored.
  EXPECT_EQ(fields.size(), 107u);
}

TEST_F(CatalogueTest, ListsHaveTheirLengths) {
  OptionsEditor editor;
  editor.FillOptionLists();
  struct Case {
    int setting;
    int length;
  };
  const Case cases[] = {
      {0, 2},   {3, 4},   {4, 26},  {5, 5},   {10, 5},   {14, 39}, {15, 39}, {16, 39}, {17, 37},
      {18, 37}, {19, 36}, {23, 36}, {24, 9},  {26, 9},   {30, 31}, {49, 31}, {31, 61}, {35, 51},
      {43, 4},  {50, 12}, {52, 26}, {53, 4},  {56, 0},   {59, 12}, {63, 9},  {69, 5},  {74, 256},
      {75, 31}, {87, 4},  {88, 9},  {90, 26}, {93, 251}, {95, 16}, {107, 0}, {109, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(editor.Setting(c.setting).list.entries.size(), c.length) << "setting " << c.setting;
  // Entry 0 and the 38 key functions. The shorter key lists lack some of them: two for setting 17
  // (37 entries), three for setting 19 (36).
  EXPECT_EQ(editor.MasterList().entries.size(), 39u);
  EXPECT_EQ(editor.MasterList().selected, -1);
  // Filling the lists selects nothing, not even in lists that have entries.
  for (int n = 0; n < editor.Catalogue().Count(); ++n) EXPECT_EQ(Selected(editor, n), -1) << n;
}

TEST_F(CatalogueTest, NumbersCarryTheirUnitsAndWholeSteps) {
  OptionsEditor editor;
  editor.FillOptionLists();
  const QString s = model::LangText(39005), ms = model::LangText(39022),
                min = model::LangText(39054), off = model::LangText(39006);
  struct Case {
    int setting;
    int position;
    QString text;
  };
  // The rows check the ends of a list and the places where its step or unit changes. Setting 4
  // counts 0.5 + 0.1 * position, so position 25 is 3.0. Setting 50 goes in steps of 5 s up to
  // position 6 (30 s), then in minutes as position - 6, so position 11 is 5.
  const Case cases[] = {
      {4, 0, "0.5" + s},
      {4, 10, "1.5" + s},
      {4, 24, "2.9" + s},
      {4, 25, "3.0" + s},
      {90, 0, "0.0" + s},
      {90, 3, "0.6" + s},
      {90, 25, "5.0" + s},
      {24, 0, off},
      {24, 1, "30" + s},
      {24, 8, "240" + s},
      {30, 0, "1" + s},
      {30, 30, model::LangText(39015)},
      {31, 60, "1200" + ms},
      {35, 50, "1000" + ms},
      {50, 0, model::LangText(39044)},
      {50, 6, "30" + s},
      {50, 7, "1" + min},
      {50, 11, "5" + min},
      {52, 0, model::LangText(39032) + "-12"},
      {52, 12, model::LangText(39032) + "0"},
      {52, 25, model::LangText(39032) + "13"},
      {59, 11, "60"},
      {93, 0, "5"},
      {93, 250, "255"},
      {95, 0, model::LangText(39065)},
      {95, 15, "15"},
      {74, 255, "255"},
      {3, 3, "3"},
  };
  // value() gives an empty string for a position past the end, so a list that is too short fails
  // the comparison instead of ending the run.
  for (const Case& c : cases)
    EXPECT_EQ(Entries(editor, c.setting).value(c.position), c.text)
        << "setting " << c.setting << " position " << c.position;
  EXPECT_EQ(Entries(editor, 26),
            (QStringList{"2.5K", "5K", "6.25K", "10K", "12.5K", "20K", "25K", "30K", "50K"}));
}

TEST_F(CatalogueTest, KeyListsLeaveOutTheirFunctions) {
  OptionsEditor editor;
  editor.FillOptionLists();
  auto function = [&](int k) { return model::LangText(settings::KeyFunctionTextId(k)); };
  // P1 short press without 6 and 9: position 6 is function 7, position 9 function 11.
  EXPECT_EQ(Entries(editor, 17)[0], model::LangText(39006));
  // Each function left out moves the later ones up by one place: with 6 gone, function 7 takes
  // position 6; with 9 gone too, function 11 takes position 9.
  EXPECT_EQ(Entries(editor, 17)[6], function(7));
  EXPECT_EQ(Entries(editor, 17)[9], function(11));
  // Long presses without 9, 12, 18: position 9 is function 10, the last function 38.
  EXPECT_EQ(Entries(editor, 19)[9], function(10));
  // Three functions lie before the end, so the last position is 38 - 3 = 35.
  EXPECT_EQ(Entries(editor, 19)[35], function(38));
  EXPECT_FALSE(Entries(editor, 19).contains(function(18)));
  EXPECT_EQ(Entries(editor, 14)[38], function(38));
  EXPECT_EQ(Entries(editor, 14), Entries(editor, 16));
}

// Every text the dialog shows by id, in each language; the key rule stores
// the first function with the chosen text, so function names differ.
TEST_F(CatalogueTest, EveryTextHasAWordingAndKeyFunctionsDiffer) {
  std::vector<int> ids = settings::CatalogueTextIds(OptionCatalogueEditionA());
  for (int id = 30100; id <= 30111; ++id) ids.push_back(id);
  for (int id : {39300, 39301, 39302}) ids.push_back(id);
  for (int id = 39310; id <= 39316; ++id) ids.push_back(id);
  for (int id = 39400; id <= 39415; ++id) ids.push_back(id);
  for (const char* name : {"english.ini", "chinese.ini", "Tchinese.ini"}) {
    const platform::IniFile file(testsupport::SourceResourcesFolder() + "/language/" + name);
    for (int id : ids)
      EXPECT_FALSE(file.Value("OTHER", QString::number(id)).isEmpty()) << name << " " << id;
    // A new set for each language, since only names within one language must differ.
    QSet<QString> functions;
    for (int k = 1; k <= 38; ++k) {
      const QString text = file.Value("OTHER", QString::number(settings::KeyFunctionTextId(k)));
      EXPECT_FALSE(functions.contains(text)) << name << " function " << k;
      functions.insert(text);
    }
  }
}

}  // namespace
}  // namespace settingstest
