/*
 * Writes one broken sound after another into a scratch Lua file, renders it, and expects a
 * std::runtime_error whose message names the mistake.
 */
#include "soundbake/source.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/folders.h"

namespace tambrel {
namespace {

TEST(SoundSource, MistakesAreRefusedByName) {
    const auto tune = [](const std::string& line) {
        return "require 'score' { tempo = 90, steps = 4, chords = 'C G', { 'harp', '" + line +
               "', gain = 1 } }";
    };
    // With steps = 4, 'C4 - - ' is one step short, so its bar is refused; the next case has three
    // bars for the two chords.
    const std::pair<std::string, std::string> cases[] = {
        {"nil", "has no sound 'it'"},
        {"function() end", "silent"},
        {"function() pluck { pitch = 440 } end", "source.lua:1: 'length' needs a number"},
        {"function() play(7) end", "not a clip"},
        {"function() play(pluck { pitch = 440, length = 1 }, -1) end", "starts before its sound"},
        {tune("C4 - - | D4 - - -"), "the bar 'C4 - - ' has the wrong length"},
        {tune("C4 - - - | D4 - - - | E4 - - -"), "does not fit its bars"},
        {tune("H4 - - -"), "'H4' is no note"},
    };
    const ScratchFolders scratch;
    const auto source = scratch.root() / "source.lua";
    for (const auto& [sound, complaint] : cases) {
        // The temporary stream closes at the end of this statement, so the script is whole on disk
        // before it is rendered, and each case truncates the one before.
        std::ofstream(source) << "return { it = " << sound << " }";
        EXPECT_THAT([&] { synth::renderSound(SOUND_LIBRARY, source, "it"); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(complaint)));
    }
}

}  // namespace
}  // namespace tambrel
