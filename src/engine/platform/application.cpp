#include "engine/platform/application.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <fstream>
#include <optional>

#include "engine/platform/display.h"

namespace tambrel::Application {
namespace {

bool editor = false;

struct State {
    bool quitting = false;
    int frameRate = 60;
    std::vector<std::string> urls;
    std::optional<SystemLanguage> language;
} state;

/// The rest of the file's first line that begins with `key`, without the punctuation around it.
std::string lookUp(const char* path, std::string_view key = {}) {
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);) {
        if (!line.starts_with(key)) continue;
        const auto first = line.find_first_not_of(" \t:=\"", key.size());
        if (first != line.npos) return line.substr(first, line.find_last_not_of(" \"") + 1 - first);
    }
    return "Unknown";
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
    utsname kernel{};
    ::uname(&kernel);
    DeviceInfo info;
    info.model = lookUp("/sys/class/dmi/id/product_name");
    info.operatingSystem = lookUp("/etc/os-release", "PRETTY_NAME") + ", " + kernel.sysname + " " +
                           kernel.release + " " + kernel.machine;
    info.processor = lookUp("/proc/cpuinfo", "model name");
    info.memory = static_cast<int>(::sysconf(_SC_PHYS_PAGES) * ::sysconf(_SC_PAGESIZE) >> 20);
    Display::current().describeGraphics(info);
    return info;
}

void reset() {
    state = {};
}

}  // namespace tambrel::Application
