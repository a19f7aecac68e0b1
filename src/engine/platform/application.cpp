/*
 * Holds what the program has asked of the system and forwards the rest to the current display. The
 * quit flag, frame rate, opened addresses and chosen language live in one `state`, which `reset`
 * replaces as a whole. Device details come from Linux system files, the kernel and the display.
 */
#include "engine/platform/application.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <optional>

#include "engine/core/log.h"
#include "engine/platform/display.h"

namespace tambrel::Application {
namespace {

// Kept out of `state` so that `reset` does not touch it.
bool editor = false;

struct State {
    bool quitting = false;
    int frameRate = 60;
    std::vector<std::string> urls;
    // Empty until one is set; until then the display is asked.
    std::optional<SystemLanguage> language;
} state;

/// The rest of the file's first line that begins with `key`, without the punctuation around it.
std::string lookUp(const char* path, std::string_view key = {}) {
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);) {
        if (!line.starts_with(key)) continue;
        // A line with nothing after the key is passed over and the search goes on. For
        // `PRETTY_NAME="Abc"` the value starts at 13, after the quote, and the closing quote is
        // cut off, which leaves `Abc`. A file that cannot be opened yields no lines and so
        // "Unknown".
        const auto first = line.find_first_not_of(" \t:=\"", key.size());
        if (first != line.npos) return line.substr(first, line.find_last_not_of(" \"") + 1 - first);
    }
    return "Unknown";
}

/// What comes before the first colon, in lower case, if it has the form of a scheme; else empty.
std::string schemeOf(std::string_view url) {
    const auto colon = url.find(':');
    // A colon at the very start is refused here, so `scheme[0]` below exists.
    if (colon == 0 || colon == url.npos) return {};
    std::string scheme(url.substr(0, colon));
    // Takes an unsigned char because the character functions are undefined for negative values.
    const auto isSchemeCharacter = [](unsigned char c) {
        return std::isalnum(c) || c == '+' || c == '-' || c == '.';
    };
    if (!std::isalpha(static_cast<unsigned char>(scheme[0])) ||
        !std::ranges::all_of(scheme, isSchemeCharacter))
        return {};
    std::ranges::transform(scheme, scheme.begin(), [](unsigned char c) { return std::tolower(c); });
    return scheme;
}

}  // namespace

void quit() {
    state.quitting = true;
}

bool isQuitting() {
    return state.quitting;
}

bool hasFocus() {
    return Display::current().focused;
}

bool isEditor() {
    return editor;
}

void setEditor(bool isEditor) {
    editor = isEditor;
}

void openUrl(const std::string& url) {
    // The browser's opener would as readily open a file, run a program or call another application's
    // handler, so only web pages go to it.
    const std::string scheme = schemeOf(url);
    const bool isWeb = scheme == "http" || scheme == "https";
    // Lower case does not change the length, so the scheme's size also fits the address as it was
    // given.
    const std::string_view rest = std::string_view(url).substr(scheme.size());
    // Something must follow the two slashes, and not a third one: a rest of `://` or `:///x` names
    // no host. The size is tested first, so `rest[3]` is in range.
    if (!isWeb || !rest.starts_with("://") || rest.size() == 3 || rest[3] == '/') {
        // Only the scheme is put in the log, not the address.
        const std::string named = scheme.empty() || isWeb ? "" : " (its scheme is \"" + scheme + "\")";
        return Log::warning("Not opening a link that is no http or https address" + named);
    }
    state.urls.push_back(url);
    Display::current().openUrl(url);
}

const std::vector<std::string>& openedUrls() {
    return state.urls;
}

void setClipboard(const std::string& text) {
    Display::current().setClipboard(text);
}

std::string clipboard() {
    return Display::current().clipboard();
}

void setTargetFrameRate(int framesPerSecond) {
    state.frameRate = framesPerSecond;
}

int targetFrameRate() {
    return state.frameRate;
}

void setNeverSleep(bool never) {
    Display::current().setNeverSleep(never);
}

void setCursor(const Texture* image) {
    Display::current().setCursor(image);
}

SystemLanguage systemLanguage() {
    return state.language ? *state.language : Display::current().language();
}

void setSystemLanguage(SystemLanguage language) {
    state.language = language;
}

DeviceInfo deviceInfo() {
    // Zeroed, so the names are empty strings should the call fail.
    utsname kernel{};
    ::uname(&kernel);
    DeviceInfo info;
    info.model = lookUp("/sys/class/dmi/id/product_name");
    info.operatingSystem = lookUp("/etc/os-release", "PRETTY_NAME") + ", " + kernel.sysname + " " +
                           kernel.release + " " + kernel.machine;
    info.processor = lookUp("/proc/cpuinfo", "model name");
    // The shift comes after the product, which is in bytes: 4194304 pages of 4096 bytes give
    // 16384.
    info.memory = static_cast<int>(::sysconf(_SC_PHYS_PAGES) * ::sysconf(_SC_PAGESIZE) >> 20);
    Display::current().describeGraphics(info);
    return info;
}

void reset() {
    state = {};
}

}  // namespace tambrel::Application
