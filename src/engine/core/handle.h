#pragma once

#include <memory>

namespace tambrel {

/// Something that a `Handle` can watch. A copy has a life of its own.
class Watchable {
public:
    Watchable() = default;
    Watchable(const Watchable&) {}
    Watchable& operator=(const Watchable&) { return *this; }

    std::weak_ptr<void> life() const {
        if (!life_) life_ = std::make_shared<char>();
        return life_;
    }

private:
    mutable std::shared_ptr<void> life_;
};

/// A pointer that turns null when its target is gone.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T* target) : target_(target), life_(target ? target->life() : std::weak_ptr<void>{}) {}

    T* get() const { return life_.expired() ? nullptr : target_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    T* target_ = nullptr;
    std::weak_ptr<void> life_;
};

}  // namespace tambrel
