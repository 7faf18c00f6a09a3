#pragma once

// The reader of Pallax payloads, versions V1231 to V1238.

#include <QString>

#include "datafile/file_data.h"
#include "sistermodels/pallax_image.h"
#include "sistermodels/sister_sections.h"

namespace sistermodels {

// Decodes the shared payload (datafile::SharedPayload(), tag
// datafile::FileVersion()) into the shared Pallax image. True when every
// section decoded and the cursor ended at the payload's end; otherwise the box
// "Get_FileData_Ver_Error" and false.
bool GetPallaxFileData();
// The same for any payload, tag and image.
bool GetPallaxFileDataOf(datafile::FileData& payload, const QString& tag, PallaxImage& image);

// The sections that differ from Corvel's.
void ReadOptionSection(datafile::FileData& p, PallaxImage& im, SisterReadState& s);
void ReadChannelSection(datafile::FileData& p, PallaxImage& im, SisterReadState& s);
// Files of v <= 1236 take the auto-repeater limits from the band limits in force.
void ReadOptionSecondSection(datafile::FileData& p, PallaxImage& im, SisterReadState& s);

}  // namespace sistermodels
