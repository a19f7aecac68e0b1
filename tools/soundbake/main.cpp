/*
 * Bakes one named sound from a Lua source into a WAV file, exiting with 2 for wrong usage and 1
 * for a reported fault.
 */
#include <iostream>

#include "soundbake/source.h"

int main(int argc, char** argv) {
    if (argc != 5) {
        std::cerr << "usage: tambrel-soundbake <library folder> <source.lua> <sound> <output.wav>\n";
        return 2;
    }
    try {
        tambrel::synth::renderSound(argv[1], argv[2], argv[3]).save(argv[4]);
    } catch (const std::exception& fault) {
        std::cerr << argv[3] << ": " << fault.what() << '\n';
        return 1;
    }
}
