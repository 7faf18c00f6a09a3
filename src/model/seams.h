#pragma once

#include <QStringList>
#include <cstdint>
#include <span>
#include <vector>

#include "model/row_render.h"

namespace model {

struct CHData;
struct FieldCaption;

// Procedures of the model that edition B replaces. Callers use the procedures
// of the same name, which forward through this table; it holds edition A's
// procedures until editionb::Install() repoints it.
struct ModelSeams {
  // The list initialisers (new data).
  void (*ClearChannels)();
  void (*InitRadioIds)();
  void (*InitZones)();
  void (*InitScanLists)();
  void (*InitAddressBook)();
  void (*InitContacts)();
  void (*InitSpareLists)();
  void (*InitSmsLists)();
  void (*InitFmChannels)();
  void (*InitRecordList)();
  void (*InitGroupLists)();
  void (*InitEncryptionKeys)();
  void (*InitAutoRepFreqs)();
  // The settings initialisers (new data).
  void (*SetHeaderModel)();
  void (*Init5ToneData)();
  void (*InitDTMFData)();
  void (*Init2ToneData)();
  void (*InitOptionData)();
  void (*InitAlertData)();
  void (*InitOneKeyData)();
  // The fixed fields of the channel template.
  void (*SetChannelTemplateDefaults)(CHData& record);
  // The fields the factory template sets beyond those (edition A: none).
  void (*SetFactoryChannelFields)(CHData& record);
  // The stored channel form (214 bytes) of "Default.ini" and the legacy data file.
  void (*StoreChannelRecord)(const CHData& channel, uint8_t* out);
  void (*LoadChannelRecord)(const uint8_t* bytes, CHData& channel);
  // The cell texts of one grid row.
  bool (*RenderListRow)(int16_t kind, int32_t row, QStringList& cells);
  // What each column of a grid can show, in the order of the row's cells.
  std::vector<ColumnTexts> (*GridColumnTexts)(int16_t kind);
  // Reference fix-ups after scan lists or signalling lists changed, and after a row swap.
  void (*UpdateChannelScanRefs)();
  void (*UpdateChannelSignalRefs)();
  void (*UpdateRefsAfterSwap)(int32_t i, int32_t j, int16_t kind);
  // The index of a zone by its name.
  int16_t (*FindZoneByName)(const QString& name, int16_t def);
  // The captions of the records' fields (field_captions.h).
  std::span<const FieldCaption> (*FieldCaptions)();
};

ModelSeams& Seams();
// Edition A's table (tests restore it with Seams() = EditionAModelSeams()).
ModelSeams EditionAModelSeams();

}  // namespace model
