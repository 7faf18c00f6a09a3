// Brenlow's notes of an open, a radio read and an import of an edition-A file
// name each field by the caption Brenlow's windows show for it.
#include <gtest/gtest.h>

#include "editionb/vendra_to_std.h"
#include "model/data_set.h"
#include "model/new_data.h"
#include "support/named_fields.h"
#include "support/rich_data_set.h"

namespace {

TEST(NamedFieldsB, EveryFieldTheFittingsNameHasACaption) {
  model::InitAllData();
  const testsupport::NamedFields fields = testsupport::FieldsTheFittingsName();
  EXPECT_GT(fields.size(), 150u);
  testsupport::ExpectEveryFieldCaptioned(fields);
}

TEST(NamedFieldsB, EveryFieldAnEditionAFileCarriesHasACaption) {
  model::InitAllData();
  const testsupport::DataSetPtr source = testsupport::RichDataSet(model::Working(), 9, 20);
  sistermodels::StdTree tree;
  ASSERT_TRUE(editionb::VendraSetToStdTree(*source, tree).ok);
  const testsupport::NamedFields fields = testsupport::FieldsATreeApplicationNames(tree);
  EXPECT_GT(fields.size(), 150u);
  testsupport::ExpectEveryFieldCaptioned(fields);
}

}  // namespace
