/*
 * Sends each message to the standard error stream, as far as the echo setting lets it, and then to
 * the living listeners in the order they were made. A `LogListener` owns its callback and the list
 * here only watches it, so destroying the listener is enough to unsubscribe.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <vector>

namespace tambrel {
namespace {

std::vector<std::weak_ptr<LogListener::Callback>> listeners;
Log::Echo echoed = Log::Echo::Problems;

void echo(const LogMessage& message) {
    if (echoed == Log::Echo::Nothing) return;
    if (echoed == Log::Echo::Problems && message.type == LogType::Log) return;
    std::string line = std::string(nameOf(message.type)) + ": " + message.text + "\n";
    if (!message.stackTrace.empty()) line += "    " + message.stackTrace + "\n";
    std::fputs(line.c_str(), stderr);
}

}  // namespace

std::string_view nameOf(LogType type) {
    // Indexed by the enumerator's value, so the order must match `LogType`.
    constexpr std::string_view NAMES[]{"Error", "Assert", "Warning", "Log", "Exception"};
    return NAMES[static_cast<int>(type)];
}

LogListener::LogListener(Callback callback) : callback_(std::make_shared<Callback>(std::move(callback))) {
    // Dead entries are swept only here; until then `write` skips them.
    std::erase_if(listeners, [](const auto& listener) { return listener.expired(); });
    listeners.push_back(callback_);
}

void Log::write(const LogMessage& message) {
    echo(message);
    // Goes through a copy, since a callback may make a new listener and so change the list. The
    // lock keeps a callback alive while it runs.
    for (const auto& listener : std::vector(listeners)) {
        if (const auto callback = listener.lock()) (*callback)(message);
    }
}

void Log::info(std::string text) {
    write({LogType::Log, std::move(text)});
}

void Log::warning(std::string text) {
    write({LogType::Warning, std::move(text)});
}

void Log::error(std::string text) {
    write({LogType::Error, std::move(text)});
}

void Log::exception(std::string text, std::string stackTrace) {
    write({LogType::Exception, std::move(text), std::move(stackTrace)});
}

void Log::setEcho(Echo echo) {
    echoed = echo;
}

}  // namespace tambrel
