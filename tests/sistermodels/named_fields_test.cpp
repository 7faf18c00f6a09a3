// The note of a sister-model import names each field it passed over by the
// caption the user sees for it.
#include "support/named_fields.h"

#include <gtest/gtest.h>

#include "model/data_set.h"
#include "rich_std_data.h"
#include "sistermodels/std_tree_writer.h"
#include "support/data_set_pool.h"

namespace {

TEST(NamedFields, EveryFieldATreeCarriesHasACaption) {
  auto source = testsupport::NewDataSet();
  sistermodelstest::FillRichStdData(*source, 7, 0.5, 20);
  sistermodels::StdTree tree;
  sistermodels::StdTreeFromDataSet(tree, *source);
  const testsupport::NamedFields fields = testsupport::FieldsATreeApplicationNames(tree);
  EXPECT_GT(fields.size(), 150u);
  testsupport::ExpectEveryFieldCaptioned(fields);
}

}  // namespace
