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
// beside them (numbered as the kinds' files number them).
struct StagedLists {
  decltype(lists::ChannelStaging::Channels)& Channels = lists::StagedChannels().Channels;
  decltype(lists::ChannelStaging::ChannelRefs)& ChannelRefs = lists::StagedChannels().ChannelRefs;
  decltype(lists::RadioIdStaging::RadioIds)& RadioIds = lists::StagedRadioIds().RadioIds;
  decltype(lists::ZoneStaging::Zones)& Zones = lists::StagedZones().Zones;
  decltype(lists::ZoneStaging::ZoneRefs)& ZoneRefs = lists::StagedZones().ZoneRefs;
  decltype(lists::ScanListStaging::ScanLists)& ScanLists = lists::StagedScanLists().ScanLists;
  decltype(lists::ScanListStaging::ScanRefs)& ScanRefs = lists::StagedScanLists().ScanRefs;
  decltype(lists::AddressBookStaging::AddressBook)& AddressBook =
      lists::StagedAddressBook().AddressBook;
  decltype(lists::ContactStaging::Contacts)& Contacts = lists::StagedContacts().Contacts;
  decltype(lists::PresetMessageStaging::PresetSms)& PresetSms =
      lists::StagedPresetMessages().PresetSms;
  decltype(lists::FmChannelStaging::FmChannels)& FmChannels = lists::StagedFmChannels().FmChannels;
  decltype(lists::GroupListStaging::GroupLists)& GroupLists = lists::StagedGroupLists().GroupLists;
  decltype(lists::GroupListStaging::GroupRefs)& GroupRefs = lists::StagedGroupLists().GroupRefs;
  decltype(lists::FiveToneStaging::FiveToneCodes)& FiveToneCodes =
      lists::StagedFiveToneCodes().FiveToneCodes;
  decltype(lists::TwoToneStaging::TwoToneCodes)& TwoToneCodes =
      lists::StagedTwoToneCodes().TwoToneCodes;
  decltype(lists::DtmfStaging::DtmfCodes)& DtmfCodes = lists::StagedDtmfCodes().DtmfCodes;
  decltype(lists::QuickCallStaging::QuickCalls)& QuickCalls = lists::StagedQuickCalls().QuickCalls;
  decltype(lists::StatusMessageStaging::StatusMessages)& StatusMessages =
      lists::StagedStatusMessages().StatusMessages;
  decltype(lists::OneKeyStaging::OneKeys)& OneKeys = lists::StagedOneKeys().OneKeys;
  decltype(lists::OneKeyStaging::OneKeyRefs)& OneKeyRefs = lists::StagedOneKeys().OneKeyRefs;
  decltype(lists::DmrIdStaging::DmrIds)& DmrIds = lists::StagedDmrIds().DmrIds;
};

// Stages edition A's sixteen lists as the working set holds them, with their
// references as names: what files written from the working set would stage.
void StageWorkingLists();

}  // namespace testsupport
