/*
 * Checks how the memory account sorts a process's resident memory by what holds it. The first test
 * gives residenceOf a fixed smaps text, so its sums are exact. The second measures the running
 * process against the kernel's own VmRSS and a block of known size, so it allows some slack.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "dev/memory_account.h"

namespace tambrel::dev {
namespace {

// Anonymous mappings end their first line in spaces; a name may hold spaces too.
constexpr std::string_view SMAPS = R"(55d4c0a00000-55d4c0b00000 r-xp 00000000 08:01 1234    /opt/game/tambrel
Size:               1024 kB
Rss:                 512 kB
Pss:                 512 kB
VmFlags: rd ex mr mw me dw
55d4c1000000-55d4c3000000 rw-p 00000000 00:00 0                          [heap]
Rss:                8192 kB
Pss_Anon:           8192 kB
7f0000000000-7f0000400000 rw-p 00000000 00:00 0 
Rss:                2048 kB
7f0000400000-7f0002400000 r-xp 00000000 08:01 99    /usr/lib/x86_64-linux-gnu/libLLVM-15.so.1
Rss:               20480 kB
7f0002400000-7f0002800000 r-xp 00000000 08:01 98    /usr/lib/x86_64-linux-gnu/dri/swrast_dri.so
Rss:                4096 kB
7f0002800000-7f0002900000 r--p 00000000 08:01 97    /usr/lib/x86_64-linux-gnu/libdrm.so.2.4.0
Rss:                 256 kB
7f0002900000-7f0002a00000 rw-s 00000000 00:01 5     /SYSV00000000 (deleted)
Rss:                1024 kB
7f0002a00000-7f0002b00000 r--p 00000000 08:01 96    /home/a player/.cache/mesa_shader_cache/index
Rss:                 512 kB
7ffd00000000-7ffd00021000 rw-p 00000000 00:00 0                          [stack]
Rss:                 128 kB
)";

// The sums take the Rss lines alone, in kB over 1024. The Pss lines in the text would count the
// heap twice.
TEST(MemoryAccount, SortsEachMappingByWhatHoldsIt) {
    const Residence residence = residenceOf(SMAPS);
    EXPECT_DOUBLE_EQ(residence.otherFiles, 0.75);
    // LLVM, the swrast driver and the Mesa shader cache: 20480 + 4096 + 512 = 25088 kB. libdrm
    // counts among the other files.
    EXPECT_DOUBLE_EQ(residence.driverFiles, 24.5);
    EXPECT_DOUBLE_EQ(residence.shared, 1);
    // Heap, unnamed mapping and stack: 8192 + 2048 + 128 = 10368 kB.
    EXPECT_DOUBLE_EQ(residence.anonymous, 10.125);
    EXPECT_DOUBLE_EQ(residence.total(), 36.375);
}

double residentMebibytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The figure is in kB; stod skips the blanks before it and stops at the unit.
        if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024;
    }
    // Without the line or the file the answer is 0, which the comparison with the account's total
    // then fails on.
    return 0;
}

TEST(MemoryAccount, ThisProcessAddsUpAndItsHeapCountsLargeBlocks) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer keeps a heap of its own, which the C library's figures do not see";
#endif
    constexpr std::size_t MEBIBYTES = 16;
    const Heap before = heap();
    // The block has to outlive the second heap() call, or the difference would not show it.
    const auto block = std::make_unique<char[]>(MEBIBYTES << 20);
    const Heap after = heap();
    EXPECT_NEAR(after.inUse - before.inUse, MEBIBYTES, 0.1);
    EXPECT_GE(after.held, after.inUse);

    const double resident = residentMebibytes();
    // The two figures are read one after the other, hence the leeway of a twentieth.
    EXPECT_NEAR(residence().total(), resident, resident / 20);
    EXPECT_GE(peakMebibytes(), resident * 0.95);
}

}  // namespace
}  // namespace tambrel::dev
