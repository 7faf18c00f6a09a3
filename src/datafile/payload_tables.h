#pragma once

// Which entries of each table a payload stores, counted and collected by one
// test per table, and the defaults of the entries a payload leaves out. The
// writer stores a table as its count followed by exactly the entries the same
// test picks, in ascending index; the reader resets a table to these
// defaults before it reads the stored entries over them.

#include <cstdint>
#include <span>
#include <vector>

#include "model/data_set.h"

namespace datafile {

// --- what is stored ---
// A 5-tone decode code is stored when any number is not 0 or a text is not empty.
bool Is5ToneDecodeStored(const model::Tone5InfoCode& entry);
// A one-touch key is stored when one of its six fields differs from its default.
bool IsOneKeyStored(const model::OneKeyEntry& entry, int index);
// An encryption key is stored unless both words are 0xFFFF (not in use).
bool IsEmgCodeStored(const model::EMGCodeData& entry);
// An auto-repeater offset is stored from 0.001 MHz on.
bool IsAutoRepFreqStored(double mhz);
// The members a receive group list keeps: those before the first negative
// one, all G_Count of them when there is none.
int TrimmedMemberCount(const model::GCallData& record);
// A receive group list is stored when it is in use and keeps a member.
bool IsGroupListStored(const model::GCallData& record);

// --- the default of an entry that is not stored ---
model::OneKeyEntry DefaultOneKey(int index);

// --- counters, and collectors of the stored entries' indexes (ascending) ---
std::vector<int> Collect5ToneDecodes(const model::DataSet& set);
std::vector<int> CollectOneKeys(const model::DataSet& set);
std::vector<int> CollectEmgCodes(const model::DataSet& set);
std::vector<int> CollectAutoRepFreqs(const model::DataSet& set);
int32_t Count5ToneCodes(const model::DataSet& set);
int32_t CountDtmfCodes(const model::DataSet& set);
int32_t Count2ToneCodes(const model::DataSet& set);
int32_t CountOneKeyTexts(const model::DataSet& set);
int32_t CountChannels(const model::DataSet& set);
int32_t CountRadioIds(const model::DataSet& set);
int32_t CountZones(const model::DataSet& set);
int32_t CountScanLists(const model::DataSet& set);
int32_t CountCbEntries(const model::DataSet& set);
int32_t CountPreSms(const model::DataSet& set);
int32_t CountFmChannels(const model::DataSet& set);
int32_t CountTone2Decodes(const model::DataSet& set);
// Trims every receive group list of the set (TrimGroupListMembers), then
// counts those in use.
int32_t CountGroupLists(model::DataSet& set);

// --- defaults the reader applies before it reads a table ---
// Each works on a table of any data set or image, or on the set's own table.
void Default5ToneDecodes(std::span<model::Tone5InfoCode> codes);
void DefaultOneKeys(std::span<model::OneKeyEntry> keys);
void DefaultEmgCodes(std::span<model::EMGCodeData> keys);
void DefaultAutoRepFreqs(std::span<double> offsets);
void Default5ToneDecodes(model::DataSet& set);
void DefaultOneKeys(model::DataSet& set);
void DefaultEmgCodes(model::DataSet& set);
void DefaultAutoRepFreqs(model::DataSet& set);

}  // namespace datafile
