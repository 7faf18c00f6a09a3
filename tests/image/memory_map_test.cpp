/*
 * Checks the functions that turn a list index or a stream offset into an image address, using a
 * table of inputs and expected results run through one parameterized test. Banks start 0x40000
 * bytes apart, but a list fills only the first part of each, so the cases sit on both sides of the
 * step from one bank to the next.
 */
#include "image/memory_map.h"

#include <gtest/gtest.h>

namespace image {
namespace {

struct AddressCase {
  const char* what;
  int32_t actual;
  int32_t expected;
};

class AddressArithmetic : public ::testing::TestWithParam<AddressCase> {};

TEST_P(AddressArithmetic, GivesTheRadioAddress) {
  EXPECT_EQ(GetParam().actual, GetParam().expected) << GetParam().what;
}

// For the stream, a bank holds 100000 bytes, or 6250 blocks of 16, and the next starts 16384
// blocks on, so block 22634 = 16384 + 6250 moves to 32768. Channel 3999 is record 31 of bank 31:
// 0x800000 + 31 * 0x40000 + 31 * 64 = 0xFC07C0. The VFOs follow directly as records 32 and 33.
INSTANTIATE_TEST_SUITE_P(
    MemoryMap, AddressArithmetic,
    ::testing::Values(
        // The DMR ID list stream uses the first 100000 bytes of each bank.
        AddressCase{"stream byte 99999", BankedAddress(0x4500000, 99999), 0x451869F},
        AddressCase{"stream byte 100000", BankedAddress(0x4500000, 100000), 0x4540000},
        AddressCase{"stream byte 100005", BankedAddress(0x4500000, 100005), 0x4540005},
        AddressCase{"field crossing a bank end", BankedAddress(0x4500000 + 99998, 3), 0x4540001},
        AddressCase{"block 6249", BankedBlock(6249), 6249},
        AddressCase{"block 6250", BankedBlock(6250), 16384},
        AddressCase{"block 22634", BankedBlock(22634), 32768},
        AddressCase{"block at a bank start", BankedBlock(16384), 16384},
        AddressCase{"negative block keeps its sign", BankedBlock(-1), -1},
        // Channels: 128 per bank; 4000 and 4001 are the VFOs.
        AddressCase{"channel 0", ChannelAddress(0), 0x800000},
        AddressCase{"channel 127", ChannelAddress(127), 0x801FC0},
        AddressCase{"channel 128", ChannelAddress(128), 0x840000},
        AddressCase{"channel 3999", ChannelAddress(3999), 0xFC07C0},
        AddressCase{"VFO A", ChannelAddress(kVfoAChannel), 0xFC0800},
        AddressCase{"VFO B", ChannelAddress(kVfoBChannel), 0xFC0840},
        // Scan lists: 16 per bank.
        AddressCase{"scan list 15", ScanListAddress(15), 0x1081E00},
        AddressCase{"scan list 16", ScanListAddress(16), 0x10C0000},
        AddressCase{"preset text 8", PresetTextAddress(8), 0x2180000},
        AddressCase{"preset text 9", PresetTextAddress(9), 0x2180100},
        AddressCase{"contact 999", ContactAddress(999), 0x269863C},
        AddressCase{"contact 1000", ContactAddress(1000), 0x26C0000},
        AddressCase{"DMR ID key 15999", DmrIdKeyAddress(15999), 0x401F3F8},
        AddressCase{"DMR ID key 16000", DmrIdKeyAddress(16000), 0x4040000},
        AddressCase{"stream offset 150000", DmrIdStreamAddress(150000), 0x454C350},
        // 160000 records of 99 bytes end 40000 bytes into the 159th bank.
        AddressCase{"largest DMR ID list end", kDmrIdEndAddressMax, 0x6C89C40}));

}  // namespace
}  // namespace image
