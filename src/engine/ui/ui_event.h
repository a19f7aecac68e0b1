#pragma once

#include <functional>
#include <vector>

namespace tambrel {

/// A control's list of listeners. A copy of the control starts with none.
template <class... Arguments>
class UiEvent {
public:
    UiEvent() = default;
    UiEvent(const UiEvent&) {}

    void addListener(std::function<void(Arguments...)> listener) {
        listeners_.push_back(std::move(listener));
    }
    void removeAllListeners() { listeners_.clear(); }

    /// Calls the listeners in the order in which they were added. They may change the list.
    void invoke(Arguments... arguments) const {
        for (const auto& listener : std::vector(listeners_)) listener(arguments...);
    }

private:
    std::vector<std::function<void(Arguments...)>> listeners_;
};

}  // namespace tambrel
