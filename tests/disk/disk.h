#pragma once

#include <cerrno>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace tambrel {

/// Stands between the game and the system calls of a save, in every program that links it.
struct Disk {
    /// How many calls have been made.
    std::size_t callCount = 0;
    /// Their names, while `namesCalls`. A long run, such as the one that watches the heap, would otherwise
    /// fill the heap with them.
    std::vector<std::string> calls;
    /// The index of the call that fails, and with which error.
    std::size_t failingCall = SIZE_MAX;
    int error = EIO;
    /// The most bytes that one write takes.
    std::size_t longestWrite = SIZE_MAX;
    bool syncs = true;
    bool namesCalls = false;
    /// What this does goes straight to the system.
    std::function<void()> beforeCall;
};

extern thread_local Disk disk;

}  // namespace tambrel
