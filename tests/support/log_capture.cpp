/*
 * Copies each logged message into the capture's lists through a listener, and keeps the log's echo
 * off until the capture is destroyed.
 */
#include "support/log_capture.h"

namespace tambrel {

LogCapture::LogCapture()
    : listener_([this](const LogMessage& message) {
          lines.push_back(message.text);
          if (message.type != LogType::Log) problems.push_back(message.text);
      }) {
    Log::setEcho(Log::Echo::Nothing);
}

LogCapture::~LogCapture() {
    Log::setEcho(Log::Echo::Problems);
}

}  // namespace tambrel
