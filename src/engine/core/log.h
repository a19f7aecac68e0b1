#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace tambrel {

enum class LogType { Error, Assert, Warning, Log, Exception };

/// "Error", "Assert", "Warning", "Log" or "Exception".
std::string_view nameOf(LogType type);

struct LogMessage {
    LogType type;
    std::string text;
    /// Where an exception was caught; otherwise empty.
    std::string stackTrace;
};

/// Hears every message for as long as it lives.
class LogListener {
public:
    using Callback = std::function<void(const LogMessage&)>;

    explicit LogListener(Callback callback);

private:
    std::shared_ptr<Callback> callback_;
};

/// The engine log. Main thread only.
namespace Log {

void write(const LogMessage& message);
void info(std::string text);
void warning(std::string text);
void error(std::string text);
void exception(std::string text, std::string stackTrace = {});

enum class Echo { Nothing, Problems, Everything };
/// What also goes to the standard error stream; `Problems` at first.
void setEcho(Echo echo);

}  // namespace Log
}  // namespace tambrel
