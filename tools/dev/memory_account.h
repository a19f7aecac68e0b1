#pragma once

#include <string_view>

namespace tambrel::dev {

/// This process's memory in RAM, in MiB, by what holds it, as the kernel counts its pages.
struct Residence {
    /// The graphics driver's libraries and the shader compiler within it, and the driver's cache on disk.
    double driverFiles = 0;
    /// The program, its other libraries, fonts and locales.
    double otherFiles = 0;
    /// Shared with the display server: the pictures that a window shows.
    double shared = 0;
    /// Heaps, stacks and code compiled at run time.
    double anonymous = 0;

    double total() const { return driverFiles + otherFiles + shared + anonymous; }
};

/// Of a text in the form of `/proc/<pid>/smaps`.
Residence residenceOf(std::string_view smaps);
/// Of this process, now.
Residence residence();

/// The allocator's figures for every thread, in MiB.
struct Heap {
    /// Handed out and not yet freed.
    double inUse = 0;
    /// Taken from the system, freed blocks that it keeps included.
    double held = 0;
};
Heap heap();

/// The most that this process has had in RAM at once, in MiB.
double peakMebibytes();

}  // namespace tambrel::dev
