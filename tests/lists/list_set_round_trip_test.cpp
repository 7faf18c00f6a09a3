// The whole program's round trip through a list set: a rich working set
// exported as a list set, its lists changed, and the list set imported back
// with the duplicate checks, gives back every field the files carry and every
// reference, in both name modes, whichever way the merge's order breaks ties.
#include <gtest/gtest.h>

#include <QDir>
#include <QString>
#include <QStringList>
#include <cstring>
#include <memory>

#include "carried_fields.h"
#include "datafile/change_test.h"
#include "list_run_fixture.h"
#include "lists/runs/list_runs.h"
#include "model/lang_text.h"
#include "model/list_options.h"
#include "support/data_set_pool.h"
#include "support/resolvable_data_set.h"
#include "support/rich_data_set.h"
#include "support/test_env.h"

namespace liststest {
namespace {

constexpr uint32_t kSeed = 30;
constexpr int kDmrIdRows = 3000;

// A cell carries no leading blanks, and the import finds its friends again by
// name, ID and call sign exactly: the DMR ID list's texts start without one.
template <size_t N>
void NoLeadingBlanks(char (&field)[N]) {
  size_t blanks = 0;
  while (blanks < N && field[blanks] == ' ') ++blanks;
  std::memmove(field, field + blanks, N - blanks);
  std::memset(field + N - blanks, ' ', blanks);
}

class ListSetRoundTripTest : public ListRunTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ListSetRoundTripTest, EveryListComesBackWithEveryReference) {
  const bool sameName = GetParam();
  SetSameName(sameName);
  for (size_t i = 0; i < 5; ++i) model::ListOpts().ExtendedColumnFlags[i] = 1;
  testsupport::FillRichDataSet(Data(), kSeed, kDmrIdRows);
  testsupport::MakeReferencesResolvable(Data(), kSeed, sameName);
  MakeChannelListsCarriable(Data());
  MakeListsCarriable(Data());
  for (model::ContactData& c : Data().RX_Contacts) {
    NoLeadingBlanks(c.Name);
    NoLeadingBlanks(c.CallSign);
  }
  const auto expected = testsupport::CopyOfSet(Data());
  TakeUncarriedFields(*expected, ChannelScanLists::Single);

  ASSERT_TRUE(QDir(dir_.path()).mkpath(QStringLiteral("first")));
  const QString first = dir_.filePath(QStringLiteral("first/all.LST"));
  const lists::ListRunResult exported = lists::RunListSetExport(first);
  ASSERT_EQ(exported.end, lists::ListRunEnd::Completed);
  ASSERT_TRUE(exported.failedFiles.isEmpty());

  // Other lists in their place.
  const testsupport::DataSetPtr other = testsupport::RichDataSet(Data(), kSeed + 1, kDmrIdRows);
  ReplaceChannelLists(Data(), *other);
  CopyCarriedLists(*other, Data());
  // Friend marks are the working DMR ID list's, kept across an import by each
  // friend's name, ID and call sign: the list keeps its friends.
  Data().RX_Contacts = expected->RX_Contacts;
  ClearMessages();

  // Once with the ties of the merge's order broken the other way too: the
  // same data and message come of it.
  const lists::ListRunResult imported = ImportListSetBothWays(first);
  EXPECT_EQ(imported.end, lists::ListRunEnd::Completed);
  EXPECT_TRUE(imported.failedFiles.isEmpty());
  // The settings keep their stored places, which named records of the other
  // lists before the run: a settings window may now show another record, and
  // the message may say so. Nothing else is named.
  const QStringList messages = Messages();
  ASSERT_EQ(messages.size(), 1);
  QStringList lines = messages[0].split(QStringLiteral("\r\n"));
  EXPECT_EQ(lines.takeFirst(), QStringLiteral("Import Complete!"));
  if (!lines.isEmpty()) {
    EXPECT_EQ(lines.takeFirst(), QString());
    EXPECT_EQ(lines.takeFirst(), model::LangText(98910));
  }
  for (const QString& line : lines) {
    const bool setting = line.startsWith(model::LangText(12021) + QStringLiteral(", ")) ||
                         line.startsWith(model::LangText(12026) + QStringLiteral(", ")) ||
                         line.startsWith(model::LangText(12030) + QStringLiteral(", "));
    EXPECT_TRUE(setting) << line.toStdString();
  }

  QStringList diffs = testsupport::ReferenceDiffs(*expected, Data());
  EXPECT_TRUE(diffs.isEmpty()) << diffs.join(u'\n').toStdString();
  diffs = CarriedListDiffs(*expected, Data(), true);
  EXPECT_TRUE(diffs.isEmpty()) << diffs.join(u'\n').toStdString();
  const auto channelLists = testsupport::CopyOfSet(*expected);
  channelLists->Channels = Data().Channels;
  channelLists->Zones = Data().Zones;
  channelLists->ScanLists = Data().ScanLists;
  EXPECT_TRUE(datafile::RecordsEqualEditionA(*expected, *channelLists));
}

INSTANTIATE_TEST_SUITE_P(NameModes, ListSetRoundTripTest, ::testing::Bool(), [](const auto& info) {
  return std::string(info.param ? "SameName" : "UniqueNames");
});

}  // namespace
}  // namespace liststest
