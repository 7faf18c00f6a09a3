/*
 * Supplies a constant-initialised vocabulary of two alarm fields, the call code ahead of the call
 * type, ready before dynamic initialisation runs.
 */
#include "sistermodels/std_shared_parts.h"

namespace sistermodels::sharedparts {

namespace {

constexpr StdField kAlarmCall[] = {
    STD_FIELD_AS("CallCode", model::AlertData, AlarmCall.Code, Int32),
    STD_FIELD_AS("CallType", model::AlertData, AlarmCall.Call_Type, Int16),
};
constinit StdVocabulary kAlarmCallVocabulary{kAlarmCall};

}  // namespace

const StdVocabulary& AlarmCallFields() { return kAlarmCallVocabulary; }

}  // namespace sistermodels::sharedparts
