#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tambrel::ZelmUtils {

/// A lock on the kinds of input in a bit mask. The caller owns the list of them.
struct InputBlock {
    std::uint32_t block = 0;
    /// Who set it.
    std::string source;

    /// Duplicates count, and each needs its own unblock.
    static void blockInput(std::vector<InputBlock>& inputBlocks, std::uint32_t block, std::string source);
    /// Removes the source's latest block that has every bit of `block`, if there is one.
    static void unblockInput(std::vector<InputBlock>& inputBlocks, std::uint32_t block,
                             std::string_view source);
    /// Whether some one block has every bit of `block`.
    static bool isInputBlocked(const std::vector<InputBlock>& inputBlocks, std::uint32_t block);
};

}  // namespace tambrel::ZelmUtils
