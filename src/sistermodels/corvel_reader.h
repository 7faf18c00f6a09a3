#pragma once

// The reader of Corvel payloads, versions V1231 to V1255.

#include <QString>

#include "datafile/file_data.h"
#include "sistermodels/corvel_image.h"
#include "sistermodels/sister_sections.h"

namespace sistermodels {

// Decodes the shared payload (datafile::SharedPayload(), tag
// datafile::FileVersion()) into the shared Corvel image. True when every
// section decoded and the cursor ended at the payload's end; otherwise the box
// "Get_FileData_Ver_Error" and false.
bool GetCorvelFileData();
// The same for any payload, tag and image.
bool GetCorvelFileDataOf(datafile::FileData& payload, const QString& tag, CorvelImage& image);

// The sections only Corvel payloads have, or that differ from Pallax's.
void ReadContactsPackedSection(datafile::FileData& p, CorvelImage& im, SisterReadState& s);
void ReadOptionSection(datafile::FileData& p, CorvelImage& im, SisterReadState& s);
// A DigiAprsUpDate above 1 is stored as 1.
void ReadChannelSection(datafile::FileData& p, CorvelImage& im, SisterReadState& s);
void ReadRomaZonesSection(datafile::FileData& p, CorvelImage& im, SisterReadState& s);
void ReadDigitalAprsSection(datafile::FileData& p, CorvelImage& im, SisterReadState& s);
// Files of v <= 1240 take the auto-repeater limits from the band limits in force.
void ReadOptionSecondSection(datafile::FileData& p, CorvelImage& im, SisterReadState& s);

}  // namespace sistermodels
