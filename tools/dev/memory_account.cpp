#include "dev/memory_account.h"

#include <malloc.h>
#include <sys/resource.h>

#include <array>
#include <charconv>
#include <fstream>
#include <sstream>
#include <string>

namespace tambrel::dev {
namespace {

constexpr double KIB_PER_MIB = 1024;
constexpr double BYTES_PER_MIB = 1 << 20;

/// Parts of the names of the files that the graphics driver maps as it is set up: its own libraries, the
/// compiler that it builds shaders with and what they need, and its cache of shaders. The libraries of the
/// display that the program links itself are not among them.
constexpr std::array DRIVER_FILES{
    "/dri/",        "libLLVM",    "libgallium",     "_mesa.so",    "libglapi",         "libdrm_",
    "libxshmfence", "libz3.",     "libelf",         "libedit",     "libsensors",       "libpciaccess",
    "libxcb-dri",   "libxcb-glx", "libxcb-present", "libxcb-sync", "mesa_shader_cache"};

/// Memory that another process maps as well.
constexpr std::array SHARED_FILES{"/SYSV", "/dev/shm/", "/memfd:"};

bool nameHolds(std::string_view name, const auto& parts) {
    for (const std::string_view part : parts) {
        if (name.find(part) != std::string_view::npos) return true;
    }
    return false;
}

// The first line of a mapping: "start-end perms offset device inode name", the name perhaps absent.
bool isMappingLine(std::string_view line) {
    const auto dash = line.find('-');
    const auto space = line.find(' ');
    return dash != std::string_view::npos && dash < space && space != std::string_view::npos &&
           line.substr(0, dash).find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

std::string_view nameOf(std::string_view line) {
    for (int field = 0; field < 5; ++field) {
        const auto next = line.find_first_not_of(' ', line.find(' '));
        if (next == std::string_view::npos) return {};
        line = line.substr(next);
    }
    return line.substr(0, line.find_last_not_of(' ') + 1);
}

double* shareOf(Residence& residence, std::string_view name) {
    if (!name.starts_with('/')) return &residence.anonymous;
    if (nameHolds(name, SHARED_FILES)) return &residence.shared;
    if (nameHolds(name, DRIVER_FILES)) return &residence.driverFiles;
    return &residence.otherFiles;
}

}  // namespace

Residence residenceOf(std::string_view smaps) {
    constexpr std::string_view RESIDENT = "Rss:";
    Residence residence;
    double* share = &residence.anonymous;
    while (!smaps.empty()) {
        const auto end = smaps.find('\n');
        const std::string_view line = smaps.substr(0, end);
        smaps = end == std::string_view::npos ? std::string_view{} : smaps.substr(end + 1);
        if (isMappingLine(line)) {
            share = shareOf(residence, nameOf(line));
        } else if (line.starts_with(RESIDENT)) {
            const std::string_view figure = line.substr(line.find_first_not_of(' ', RESIDENT.size()));
            long kibibytes = 0;
            std::from_chars(figure.data(), figure.data() + figure.size(), kibibytes);
            *share += static_cast<double>(kibibytes) / KIB_PER_MIB;
        }
    }
    return residence;
}

Residence residence() {
    std::ostringstream text;
    text << std::ifstream("/proc/self/smaps").rdbuf();
    return residenceOf(text.str());
}

Heap heap() {
    const struct mallinfo2 figures = mallinfo2();
    return {.inUse = static_cast<double>(figures.uordblks + figures.hblkhd) / BYTES_PER_MIB,
            .held = static_cast<double>(figures.arena + figures.hblkhd) / BYTES_PER_MIB};
}

double peakMebibytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / KIB_PER_MIB;
}

}  // namespace tambrel::dev
