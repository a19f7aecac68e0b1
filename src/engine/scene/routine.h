#pragma once

#include <coroutine>
#include <utility>

namespace tambrel {

/// What a routine waits for: `co_yield nextFrame();` or `co_yield seconds(2);`.
struct Wait {
    float seconds = 0;
};

constexpr Wait nextFrame() {
    return {};
}

constexpr Wait seconds(float seconds) {
    return {seconds};
}

/// A function that waits across frames. `Behaviour::startRoutine` runs it.
class Routine {
public:
    struct promise_type {
        Wait wait;

        Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always yield_value(Wait next) {
            wait = next;
            return {};
        }
        void return_void() {}
        void unhandled_exception() { throw; }
    };

    Routine(Routine&& other) noexcept : coroutine_(std::exchange(other.coroutine_, {})) {}
    ~Routine() {
        if (coroutine_) coroutine_.destroy();
    }

    bool isDone() const { return coroutine_.done(); }

    /// Lets time pass, and runs on to the next wait when this one is over.
    void advance(float deltaTime) {
        float& remaining = coroutine_.promise().wait.seconds;
        remaining -= deltaTime;
        if (remaining <= 0 && !isDone()) coroutine_.resume();
    }

private:
    using Coroutine = std::coroutine_handle<promise_type>;

    explicit Routine(Coroutine coroutine) : coroutine_(coroutine) {}

    Coroutine coroutine_;
};

}  // namespace tambrel
