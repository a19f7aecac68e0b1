/*
 * Keeps a list of input locks, in which a mask is matched against one entry at a time: separate
 * entries for 1 and 2 do not together block 3.
 */
#include "zelm/input_block.h"

#include <algorithm>

namespace tambrel::ZelmUtils {
namespace {

// A mask of 0 is covered by any entry.
bool covers(const InputBlock& entry, std::uint32_t block) {
    return (entry.block & block) == block;
}

}  // namespace

void InputBlock::blockInput(std::vector<InputBlock>& inputBlocks, std::uint32_t block, std::string source) {
    inputBlocks.push_back({block, std::move(source)});
}

void InputBlock::unblockInput(std::vector<InputBlock>& inputBlocks, std::uint32_t block,
                              std::string_view source) {
    const auto latest = std::find_if(inputBlocks.rbegin(), inputBlocks.rend(), [&](const InputBlock& entry) {
        return covers(entry, block) && entry.source == source;
    });
    // `base()` points one past the found entry, hence the step back. The whole entry goes, with
    // any further bits it has.
    if (latest != inputBlocks.rend()) inputBlocks.erase(std::prev(latest.base()));
}

bool InputBlock::isInputBlocked(const std::vector<InputBlock>& inputBlocks, std::uint32_t block) {
    return std::ranges::any_of(inputBlocks, [&](const InputBlock& entry) { return covers(entry, block); });
}

}  // namespace tambrel::ZelmUtils
