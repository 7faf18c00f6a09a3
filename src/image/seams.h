#pragma once

#include <cstdint>

#include "image/channel_image.h"
#include "image/channel_layout.h"
#include "image/person_zone_image.h"
#include "image/settings_image.h"
#include "image/tone2_dtmf_image.h"
#include "image/tone5_image.h"

namespace image {

class LimitWalk;
void WalkEditionLimitsEditionA(LimitWalk& walk);

// Procedures of the memory image that edition B replaces. Callers use the
// procedures of the same name, which forward through this table; it holds
// edition A's procedures until editionb::Install() repoints it.
struct ImageSeams {
  // Marks the blocks of a read's pass 2 (and an identity read's pass 1).
  void (*MarkFixedBlocks)(int16_t kind);
  // Marks the records of a read's pass 1 from the directories read so far;
  // false when the DMR ID list header was corrupt.
  bool (*MarkUsedRecordBlocks)();
  // Builds the image from the working tables at the start of a write's pass 1.
  // A test may set it to nullptr: a write then fails its build instead of
  // sending an empty image.
  void (*BuildCommData)();
  // The general-settings, 5-tone and DTMF converters (edition A's by default).
  bool (*SetCommDataByOption)() = &SetCommDataByOptionEditionA;
  bool (*GetOptionFromCommData)() = &GetOptionFromCommDataEditionA;
  bool (*SetCommDataBy5Tone)() = &SetCommDataBy5ToneEditionA;
  bool (*Get5ToneFromCommData)() = &Get5ToneFromCommDataEditionA;
  bool (*SetCommDataByDTMF)() = &SetCommDataByDTMFEditionA;
  bool (*GetDTMFFromCommData)() = &GetDTMFFromCommDataEditionA;
  // The channel and radio-ID converters (edition A's by default).
  bool (*SetCommDataByChannel)() = &SetCommDataByChannelEditionA;
  bool (*GetFreFromCommData)() = &GetFreFromCommDataEditionA;
  bool (*SetCommDataByPerson)() = &SetCommDataByPersonEditionA;
  bool (*GetPersonFromCommData)() = &GetPersonFromCommDataEditionA;
  // One channel record to and from its 64 bytes, which the channel converters call.
  bool (*EncodeChannel)(const model::CHData& record, int32_t address) = &EncodeChannelEditionA;
  ChannelDecode (*DecodeChannel)(model::CHData& record, int32_t address,
                                 const TraceLog& trace) = &DecodeChannelEditionA;
  // What the walk of the image's limits (image_limits.h) checks: the channel
  // record's steps, the general-settings rows, and the walk's own part of
  // each edition (edition A's by default).
  std::span<const ChannelStep> (*ChannelLayout)() = &ChannelLayoutEditionA;
  std::span<const Row> (*OptionRows)() = &image::OptionRows;
  void (*WalkEditionLimits)(LimitWalk& walk) = &WalkEditionLimitsEditionA;
};

ImageSeams& Seams();

}  // namespace image
