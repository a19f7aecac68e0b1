#pragma once

#include <string>
#include <vector>

#include "engine/platform/system_language.h"

namespace tambrel {

class Texture;

struct DeviceInfo {
    std::string model;
    std::string operatingSystem;
    std::string processor;
    /// In megabytes, like `graphicsMemory`; 0 when the system does not tell.
    int memory = 0;
    std::string graphicsApi;
    std::string graphicsDevice;
    int graphicsMemory = 0;
    std::string graphicsVendor;
};

/// What the game asks of the system around it. Without a window nothing leaves the process.
namespace Application {

/// The main loop ends after this frame.
void quit();
bool isQuitting();
bool hasFocus();

/// Whether this is a development tool rather than the game that players get.
bool isEditor();
void setEditor(bool editor);

/// In the browser, if the address is http or https; any other is refused with a warning.
void openUrl(const std::string& url);
/// Every address of this run that went to the browser, in order.
const std::vector<std::string>& openedUrls();

void setClipboard(const std::string& text);
std::string clipboard();

/// 60 at first; 0 or less for the display's own rate.
void setTargetFrameRate(int framesPerSecond);
int targetFrameRate();

/// Keeps the screen from dimming and sleeping.
void setNeverSleep(bool never);

/// The system's arrow for none.
void setCursor(const Texture* image);

/// The player's preferred language; English without a window.
SystemLanguage systemLanguage();
void setSystemLanguage(SystemLanguage language);

DeviceInfo deviceInfo();

/// Back to the start of a run; `isEditor` stays.
void reset();

}  // namespace Application
}  // namespace tambrel
