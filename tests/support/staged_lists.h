#pragma once

// Edition A's staging lists for tests, by the names of their lists. Each
// kind's file holds its own staging list; this gathers them.

#include "lists/kinds/csv_channels.h"
#include "lists/kinds/csv_contacts.h"
#include "lists/kinds/csv_group_lists.h"
#include "lists/kinds/csv_one_keys.h"
#include "lists/kinds/csv_scan_lists.h"
#include "lists/kinds/csv_signalling.h"
#include "lists/kinds/csv_simple_lists.h"
#include "lists/kinds/csv_zones.h"

namespace testsupport {

// The staging lists of edition A's sixteen kinds and the reference names
// beside them (numbered as the kinds' files number them), taken for writing
// for as long as this lives: a list counts as written until it ends, so a
// reset in between never leaves what a test stores after it in place. Take
// one for each use (Stage() in the fixtures); it cannot be copied.
struct StagedLists {
  lists::StagingWrite<lists::ChannelStaging> channels = lists::StagedChannels();
  lists::StagingWrite<lists::RadioIdStaging> radioIds = lists::StagedRadioIds();
  lists::StagingWrite<lists::ZoneStaging> zones = lists::StagedZones();
  lists::StagingWrite<lists::ScanListStaging> scanLists = lists::StagedScanLists();
  lists::StagingWrite<lists::AddressBookStaging> addressBook = lists::StagedAddressBook();
  lists::StagingWrite<lists::ContactStaging> contacts = lists::StagedContacts();
  lists::StagingWrite<lists::PresetMessageStaging> presetSms = lists::StagedPresetMessages();
  lists::StagingWrite<lists::FmChannelStaging> fmChannels = lists::StagedFmChannels();
  lists::StagingWrite<lists::GroupListStaging> groupLists = lists::StagedGroupLists();
  lists::StagingWrite<lists::FiveToneStaging> fiveToneCodes = lists::StagedFiveToneCodes();
  lists::StagingWrite<lists::TwoToneStaging> twoToneCodes = lists::StagedTwoToneCodes();
  lists::StagingWrite<lists::DtmfStaging> dtmfCodes = lists::StagedDtmfCodes();
  lists::StagingWrite<lists::QuickCallStaging> quickCalls = lists::StagedQuickCalls();
  lists::StagingWrite<lists::StatusMessageStaging> statusMessages = lists::StagedStatusMessages();
  lists::StagingWrite<lists::OneKeyStaging> oneKeys = lists::StagedOneKeys();
  lists::StagingWrite<lists::DmrIdStaging> dmrIds = lists::StagedDmrIds();

  decltype(lists::ChannelStaging::Channels)& Channels = channels->Channels;
  decltype(lists::ChannelStaging::ChannelRefs)& ChannelRefs = channels->ChannelRefs;
  decltype(lists::RadioIdStaging::RadioIds)& RadioIds = radioIds->RadioIds;
  decltype(lists::ZoneStaging::Zones)& Zones = zones->Zones;
  decltype(lists::ZoneStaging::ZoneRefs)& ZoneRefs = zones->ZoneRefs;
  decltype(lists::ScanListStaging::ScanLists)& ScanLists = scanLists->ScanLists;
  decltype(lists::ScanListStaging::ScanRefs)& ScanRefs = scanLists->ScanRefs;
  decltype(lists::AddressBookStaging::AddressBook)& AddressBook = addressBook->AddressBook;
  decltype(lists::ContactStaging::Contacts)& Contacts = contacts->Contacts;
  decltype(lists::PresetMessageStaging::PresetSms)& PresetSms = presetSms->PresetSms;
  decltype(lists::FmChannelStaging::FmChannels)& FmChannels = fmChannels->FmChannels;
  decltype(lists::GroupListStaging::GroupLists)& GroupLists = groupLists->GroupLists;
  decltype(lists::GroupListStaging::GroupRefs)& GroupRefs = groupLists->GroupRefs;
  decltype(lists::FiveToneStaging::FiveToneCodes)& FiveToneCodes = fiveToneCodes->FiveToneCodes;
  decltype(lists::TwoToneStaging::TwoToneCodes)& TwoToneCodes = twoToneCodes->TwoToneCodes;
  decltype(lists::DtmfStaging::DtmfCodes)& DtmfCodes = dtmfCodes->DtmfCodes;
  decltype(lists::QuickCallStaging::QuickCalls)& QuickCalls = quickCalls->QuickCalls;
  decltype(lists::StatusMessageStaging::StatusMessages)& StatusMessages =
      statusMessages->StatusMessages;
  decltype(lists::OneKeyStaging::OneKeys)& OneKeys = oneKeys->OneKeys;
  decltype(lists::OneKeyStaging::OneKeyRefs)& OneKeyRefs = oneKeys->OneKeyRefs;
  decltype(lists::DmrIdStaging::DmrIds)& DmrIds = dmrIds->DmrIds;
};

// Stages edition A's sixteen lists as the working set holds them, with their
// references as names: what files written from the working set would stage.
void StageWorkingLists();

}  // namespace testsupport
