#pragma once

// The default channel template: one channel record that every new channel
// copies. The user edits it in the channel dialog's default-channel mode; it
// is kept in "Default.ini" in the per-user folder, which despite its name
// holds the record's 214 stored bytes from its first byte (not an INI file).

#include <QString>
#include <cstdint>

#include "model/list_records.h"

namespace model {

// The template, held for the whole run.
CHData& ChannelTemplate();

// Path of "Default.ini" (per-user folder, seeded from a shipped copy if one exists).
QString DefaultChannelFilePath();

// Fills the template from "Default.ini"; a missing, short or unreadable file
// gives the factory template, without a message.
void LoadDefaultChannel();
// Writes the template over the first 214 bytes of "Default.ini" (a longer file
// keeps its tail), through a temporary file renamed over the old one. A
// failure is reported through the notifier and leaves the old file as it was;
// the template in memory keeps its values. Returns whether the file was written.
bool SaveDefaultChannel();
// The factory template: middle of the UHF receive range, no offset,
// "Channel 1", SetChannelTemplateDefaults, SetFactoryChannelFields, in use.
void FactoryDefaultChannel();
// Sets the template's fixed fields in a channel record (edition's procedure).
void SetChannelTemplateDefaults(CHData& record);
void SetChannelTemplateDefaultsEditionA(CHData& record);
// The fields only the factory template gets, beyond the fixed fields
// (edition's procedure). Edition A's sets none.
void SetFactoryChannelFields(CHData& record);
void SetFactoryChannelFieldsEditionA(CHData& record);

// Working channel n - 1 := the template, numbered n, at the given receive
// frequency (MHz), offset direction and offset, named "Channel " and the row
// label of n, in use.
void MakeDefaultChannel(int n, double rxFre, int16_t dup, double offset);

}  // namespace model
