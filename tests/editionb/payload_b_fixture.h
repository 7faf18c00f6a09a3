#pragma once

// Brenlow's data-file payload in tests: new Brenlow data in both sets with
// the data-file test's folder, recorder and saved seams, the payload of a set
// in any of its versions, and a rich Brenlow data set.

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <memory>
#include <string>

#include "datafile/file_data.h"
#include "datafile/file_fixture.h"
#include "editionb/install.h"
#include "editionb/payload_reader_b.h"
#include "editionb/payload_writer_b.h"
#include "model/data_set.h"
#include "support/data_set_pool.h"
#include "support/rich_data_set.h"

namespace editionbtest {

// Bytes from hexadecimal text; blanks and line breaks are skipped.
inline QByteArray Hex(const char* text) { return QByteArray::fromHex(text); }
inline QByteArray Zeros(int n) { return QByteArray(n, '\0'); }
// Bytes as spaced hexadecimal text, so that a failure shows where they differ.
inline std::string Spaced(const QByteArray& bytes) { return bytes.toHex(' ').toStdString(); }

class PayloadBTest : public datafiletest::DataFileTest {
 protected:
  void SetUp() override {
    DataFileTest::SetUp();
    editionb::Install();
    model::InitAllData();
    ASSERT_TRUE(datafile::GetCurAllData());
    rec_.Clear();
  }

  // The payload of a set in a version of Brenlow's; the build must succeed.
  static QByteArray PayloadOf(model::DataSet& set, int version = 1244, bool isV1230 = false) {
    datafile::FileData p;
    EXPECT_TRUE(editionb::BuildPayloadOfVersion(set, p, version, isV1230))
        << p.Error().toStdString();
    return p.Bytes();
  }

  static bool Read(const QByteArray& payload, const QString& tag, model::DataSet& set,
                   int16_t mode = 2) {
    datafile::FileData p(payload);
    return editionb::Get_FileData_Ver(p, tag, mode, set);
  }

  static QString Tag(int version) { return QStringLiteral("V%1").arg(version); }
};

// Edition A's rich data set with what Brenlow adds (support/rich_data_set.h).
using testsupport::FillRichDataSetB;
using testsupport::RichDataSetB;

// Whether two sets hold the same data by Brenlow's data-changed test.
bool SameDataB(const model::DataSet& a, const model::DataSet& b);

}  // namespace editionbtest
