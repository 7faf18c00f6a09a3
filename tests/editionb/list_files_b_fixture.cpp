/*
 * Puts edition B's kind table and merge in force around each list test and gives the tests short
 * ways to feed files through them. Both fixtures run their base class's step first and then a
 * shared one: set-up saves the channel template, installs edition B and clears its lists, and
 * tear-down puts the template back and installs edition B again. SyntheticLanguage works apart
 * from them, pointing the program folder at generated language files while it lives, so that a
 * text shows which file it came from.
 */
#include "list_files_b_fixture.h"

#include <gtest/gtest.h>

#include <QDir>

#include "editionb/list_kinds_b.h"
#include "lists/files/csv_reader.h"
#include "support/staged_lists.h"
#include "lists/merge/import_merge.h"
#include "lists/runs/csv_kind_table.h"
#include "model/channel_template.h"
#include "model/lang_text.h"
#include "model/progress.h"
#include "platform/codec.h"
#include "platform/ini_file.h"
#include "platform/program_paths.h"
#include "support/test_env.h"

namespace editionbtest {

namespace {

const char* const kLanguageFiles[] = {"english.ini", "chinese.ini", "Tchinese.ini"};
const char* const kSections[] = {"OTHER", "OPTION", "MSG"};

// The closing character marks where the id ends, so the text of id 12 is never the beginning of
// the text of id 123.
QString SyntheticText(const char* mark, int id) {
  return QString::fromUtf8(mark) + QString::number(id) + QStringLiteral("语");
}

// A language file holding every id of `ids` with its synthetic text.
bool WriteLanguageFile(const QString& path, const platform::IniFile& ids, const char* mark) {
  QByteArray text;
  for (const char* section : kSections) {
    text += QByteArray("[") + section + "]\n";
    for (const QString& key : ids.Keys(QLatin1String(section)))
      text += key.toUtf8() + '=' + SyntheticText(mark, key.toInt()).toUtf8() + '\n';
    text += '\n';
  }
  return testsupport::WriteFileBytes(path, text);
}

}  // namespace

void SetUpEditionBLists(model::CHData& savedTemplate) {
  // The copy must be taken before the factory template is set, or tear-down would restore that
  // one.
  savedTemplate = model::ChannelTemplate();
  // New channels start from Brenlow's factory template, as in the program,
  // whatever an earlier test left in force.
  model::FactoryDefaultChannel();
  editionb::InstallListImport();
  ClearListsB();
}

void TearDownEditionBLists(const model::CHData& savedTemplate) {
  model::ChannelTemplate() = savedTemplate;
  // Every test of this program runs with edition B installed.
  editionb::InstallListImport();
}

void ListFileBTest::SetUp() {
  liststest::ChannelListFileTest::SetUp();
  SetUpEditionBLists(savedTemplate_);
}

void ListFileBTest::TearDown() {
  liststest::ChannelListFileTest::TearDown();
  // Comes after the base tear-down, so that the template and edition B's table end as set here.
  TearDownEditionBLists(savedTemplate_);
}

void ListRunBTest::SetUp() {
  liststest::ListRunTest::SetUp();
  SetUpEditionBLists(savedTemplate_);
}

void ListRunBTest::TearDown() {
  liststest::ListRunTest::TearDown();
  TearDownEditionBLists(savedTemplate_);
}

QStringList ListRunBTest::PathsB(std::initializer_list<std::pair<int, QString>> files) {
  // One entry for each kind, indexed by its number, so a kind must be below Count(); a kind given
  // twice keeps its later path.
  QStringList paths(lists::CsvKinds().Count());
  for (const auto& [kind, path] : files) paths[kind] = path;
  return paths;
}

void ListFileBTest::ImportAll(const std::map<int, QByteArray>& files) {
  NewRun();
  for (int kind = 0; kind < lists::CsvKinds().Count(); ++kind) Reading().ClearStagingList(kind);
  model::Progress().ResetProgress();
  for (const auto& [kind, bytes] : files)
    model::Progress().AddProgressStage(lists::GetCsvListCapacity(kind));
  for (const auto& [kind, bytes] : files) {
    // A failed write returns here, before the merge; a failed read is only recorded, and the other
    // files and the merge still follow.
    ASSERT_TRUE(testsupport::WriteFileBytes(PathOf(kind), bytes));
    EXPECT_TRUE(Run().ImportListFile(kind, PathOf(kind))) << kind;
  }
  Run().Merge();
}

int16_t ListFileBTest::ColumnId(int kind, const QByteArray& cell) {
  const lists::CsvKindRow* row = lists::CsvKinds().Row(kind);
  row->ops.PrepareTexts(kind);
  return row->ops.GetHeaderColumnId(kind, cell);
}

SyntheticLanguage::SyntheticLanguage() {
  const QString source = testsupport::SourceResourcesFolder() + QStringLiteral("/language/");
  const QString folder = dir_.filePath(QStringLiteral("language"));
  QDir().mkpath(folder + QStringLiteral("/brenlow"));
  // Every language file holds the ids of the English files.
  const platform::IniFile base(source + QStringLiteral("english.ini"));
  const platform::IniFile overlay(source + QStringLiteral("brenlow/english.ini"));
  for (const char* name : kLanguageFiles) {
    const QString file = QLatin1String(name);
    // An id in both source files gets a different mark in each. ADD_FAILURE is used because a
    // constructor cannot hold the ASSERT macros.
    if (!WriteLanguageFile(folder + u'/' + file, base, "文") ||
        !WriteLanguageFile(folder + QStringLiteral("/brenlow/") + file, overlay, "乙"))
      ADD_FAILURE() << "cannot write " << name;
  }
  platform::ProgramPaths::SetProgramFolder(dir_.path());
  // Texts cached from the previous folder would otherwise still be served.
  model::ClearLanguageCache();
}

SyntheticLanguage::~SyntheticLanguage() {
  // This runs before dir_ is destroyed, so the program folder has left the temporary directory
  // when that is deleted.
  platform::ProgramPaths::SetProgramFolder(testsupport::SourceResourcesFolder());
  model::ClearLanguageCache();
}

QByteArray SyntheticLanguage::Base(int id) { return platform::ToAnsi(SyntheticText("文", id)); }

QByteArray SyntheticLanguage::Overlay(int id) { return platform::ToAnsi(SyntheticText("乙", id)); }

}  // namespace editionbtest
