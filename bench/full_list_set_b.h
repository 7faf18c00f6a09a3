#pragma once

// Brenlow's full data set for list-set runs: every channel, zone, scan list,
// contact, RX group list and DMR ID in use with unique names whose references
// an import finds again, and both own-ID lists full.

#include <QString>
#include <memory>

#include "editionb/import_b_data.h"
#include "model/data_set.h"
#include "platform/codec.h"
#include "support/resolvable_data_set.h"

namespace benchdata {

inline std::unique_ptr<model::DataSet> FullListSetDataB(uint32_t seed) {
  std::unique_ptr<model::DataSet> full = testsupport::FullResolvableDataSet(seed, false);
  testsupport::MakeEditionBReferencesResolvable(*full, seed, false);
  for (size_t i = 0; i < full->DTMFOwnIds.size(); ++i) {
    model::DTMFOwnIdEntry& d = full->DTMFOwnIds[i];
    d.Valid = 1;
    platform::SetFixedText(d.Code, QString::number(i % 1000).rightJustified(3, u'0'));
    platform::SetFixedText(d.Name, QStringLiteral("DTMF ID %1").arg(i));
    model::Tone5OwnIdEntry& f = full->Tone5OwnIds[i];
    f.Valid = 1;
    f.ToneLong = 70;
    platform::SetFixedText(f.Code, QString::number(1000000 + i));
    platform::SetFixedText(f.Name, QStringLiteral("5-tone ID %1").arg(i));
  }
  for (model::ContactData& c : full->RX_Contacts) c.Valid = 1;
  return full;
}

}  // namespace benchdata
