// The harnesses of Brenlow's own readers: its data files through File/Open,
// and a radio read under Brenlow's procedures.
#include <QFile>

#include "editionb/read_passes_b.h"
#include "fuzz/fuzz_support.h"
#include "fuzz/fuzz_targets.h"
#include "fuzz/known_inputs.h"

namespace fuzz {

std::string BrenlowFileInput(const uint8_t* data, size_t size) {
  const QString input = Path("brenlow_input");
  if (!WriteAll(input,
                QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size))))
    return "the input could not be written";
  // Edition A's files are read by edition A's readers too, as their source.
  Notifier().Clear();
  const model::DataSet* source = nullptr;
  if (std::string failure = ReadEditionAFile("brenlow_file", input, data, size, source);
      !failure.empty())
    return failure;
  const std::optional<known::KnownInput> seed = known::Find("brenlow_file", data, size);
  return OpenInBrenlow(input, source, seed ? &*seed : nullptr);
}

ImageAreaTables BrenlowImageAreas() {
  return {editionb::ReadFixedAreasB(), editionb::UsedRecordWalksB(), &DifferenceB,
          &ListsDifferenceB};
}

std::string RadioReadBInput(const uint8_t* data, size_t size) {
  BrenlowScope brenlow;
  StartFromBrenlowNewData();
  return RadioReadOver(BrenlowImageAreas(), *BrenlowNew().data, true, data, size);
}

}  // namespace fuzz
