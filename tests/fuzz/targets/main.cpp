/*
 * The libFuzzer entry points: the first picks one target from the command line before any input
 * arrives, and the second passes each input to it.
 */
#include <iostream>

#include "engine/core/log.h"
#include "fuzz/targets.h"

namespace {

using namespace tambrel;

fuzz::Target target;

// "level12" gives the target of level 12. An unknown name gives an empty one, which makes the
// caller list the choices and exit.
fuzz::Target targetNamed(const std::string& name) {
    constexpr std::string_view LEVEL = "level";
    if (name.starts_with(LEVEL)) return fuzz::levelTarget(std::stoi(name.substr(LEVEL.size())));
    return fuzz::readerTargets().contains(name) ? fuzz::readerTargets().at(name) : nullptr;
}

}  // namespace

// libFuzzer passes over arguments that begin with two dashes.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    constexpr std::string_view OPTION = "--target=";
    Log::setEcho(Log::Echo::Nothing);
    for (const std::string argument : std::span(*argv, *argc)) {
        // If the option is given twice, the last one counts.
        if (argument.starts_with(OPTION)) target = targetNamed(argument.substr(OPTION.size()));
    }
    if (target) return 0;

    std::cerr << "Give " << OPTION << "NAME, one of:";
    for (const auto& [name, reader] : fuzz::readerTargets()) std::cerr << ' ' << name;
    std::cerr << " level<id>\n";
    std::exit(EXIT_FAILURE);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    target({data, size});
    return 0;
}
