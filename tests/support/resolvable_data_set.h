#pragma once

#include <QStringList>
#include <cstdint>
#include <memory>

#include "model/data_set.h"

namespace testsupport {

// Rewrites the names and references of a data set (a rich one, filled by
// FillRichDataSet) so that they follow the rules by which a list import finds
// references again: names of channels, contacts, radio IDs, zones, scan and
// group lists are not empty and never a text that stands for "none"; every
// reference names a record in use (or none, where "none" exists); members are
// distinct and none lies beyond its count; members of zones and scan lists are
// memory channels, as the radio holds them; zone A and B are members; a scan
// member's zone is the first zone in use that holds its channel (in scan lists
// not in use too, as the zone fix-up leaves them); a channel's 2-tone decode
// group names an entry in use or none; the digital
// alarm channel is of odd type; channels in use have RX and TX above 0. Names hold double-byte
// characters, quotes and commas, never "|" or leading blanks. Without sameName every name is
// unique. With it, channels and contacts share their names in pairs, told apart by RX, TX, slot and
// colour code (channels) and by call type and radio ID (contacts).
void MakeReferencesResolvable(model::DataSet& set, uint32_t seed, bool sameName);

// A full data set for the merge benchmarks: a rich set with every channel,
// zone, scan list, contact and group list in use and every member list full,
// then its references made resolvable.
std::unique_ptr<model::DataSet> FullResolvableDataSet(uint32_t seed, bool sameName);

// The references that differ between two sets, one line each (at most `most`):
// the channels' contact, radio ID, code references, scan and group list; the
// members, A and B of zones; the members, zones and priority channels of scan
// lists; the members of group lists; quick-call codes, one-key targets, alarm
// channels, work zones and the DMR ID list's friend marks; and every in-use flag.
QStringList ReferenceDiffs(const model::DataSet& a, const model::DataSet& b, int most = 10);

}  // namespace testsupport
