/*
 * Looks up a 1-based code number in a working-set table and hands it back, or 0 when it is out of
 * range or its entry is unused; each table brings its own in-use test as a lambda.
 */
#include "model/signal_code_refs.h"

#include "model/data_set.h"

namespace lists {

namespace {

template <typename Table, typename Used>
int16_t KeepIfUsed(const Table& table, int16_t number, Used&& used) {
  // The range is tested first, so short-circuiting keeps table[number - 1] inside the array.
  const bool ok =
      number >= 1 && number <= static_cast<int>(table.size()) && used(table[number - 1]);
  return ok ? number : int16_t{0};
}

}  // namespace

int16_t CheckDtmfRef(int16_t number) {
  return KeepIfUsed(model::Working().Header.DTMF.EncInfo, number,
                    [](const model::DTMFCodeEntry& e) { return e.Length > 0; });
}

int16_t CheckTwoToneRef(int16_t number) {
  return KeepIfUsed(model::Working().Header.Tone2.Inf, number,
                    [](const model::Tone2Entry& e) { return e.Valid > 0; });
}

int16_t CheckFiveToneRef(int16_t number) {
  return KeepIfUsed(model::Working().Header.Tone5.Info, number,
                    [](const model::Tone5Entry& e) { return e.Valid > 0; });
}

}  // namespace lists
