#include "datafile/model_hooks.h"

#include <cstring>
#include <optional>

#include "datafile/data_set_copies.h"
#include "datafile/payload_fields.h"
#include "datafile/range_corrections.h"
#include "datafile/rdt_container.h"
#include "image/image_limits.h"
#include "model/data_file_hooks.h"

namespace datafile {

namespace {

// A whole number of a byte or 16-bit member; nothing for other members.
std::optional<int32_t> WholeMember(const void* record, const PayloadField& f) {
  const char* at = static_cast<const char*>(record) + f.offset;
  switch (f.member) {
    case PayloadField::Member::U8:
      return static_cast<uint8_t>(*at);
    case PayloadField::Member::I16: {
      int16_t v;
      std::memcpy(&v, at, sizeof v);
      return v;
    }
    case PayloadField::Member::I32: {
      int32_t v;
      std::memcpy(&v, at, sizeof v);
      return v;
    }
    default:
      return std::nullopt;
  }
}

void FitChannelTemplate(model::CHData& loaded, const model::CHData& factory) {
  // The template is no file being opened: its corrections are told nobody.
  const RangeCorrections kept = Corrections();
  const std::span<const PayloadField> run = payload_runs::ChannelEntry();
  FitPayloadRun(&loaded, &factory, run, kCorrectedChannels);
  // Every channel made from it saves as it is: a byte holds 0 to 255, and
  // the I2 form reads a negative number back as another.
  for (const PayloadField& f : run) {
    const std::optional<int32_t> v = WholeMember(&loaded, f);
    if (!v) continue;
    if ((f.form == PayloadField::Form::B && (*v < 0 || *v > 255)) ||
        (f.form == PayloadField::Form::I2 && *v < 0))
      CopyPayloadMember(&loaded, &factory, f);
  }
  image::FitChannelRecord(loaded, factory, nullptr);
  Corrections() = kept;
}

}  // namespace

void InstallModelHooks() {
  // The model's hook has no result: a failure has shown its box already.
  model::DataFileHooksTable().GetCurAllData = [] { GetCurAllData(); };
  model::DataFileHooksTable().LoadDefaultFile = &LoadDefaultFile;
  model::DataFileHooksTable().FitChannelTemplate = &FitChannelTemplate;
}

}  // namespace datafile
