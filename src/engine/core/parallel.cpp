#include "engine/core/parallel.h"

#include <algorithm>
#include <atomic>
#include <thread>

namespace tambrel {
namespace {

/// Waking more takes longer than they would save in a frame's work.
constexpr unsigned MAX_THREADS = 5;

/// The caller works too, and waits only for calls that have begun, so a helper that wakes late holds nobody
/// up.
class Helpers {
public:
    Helpers() {
        for (unsigned i = 1; i < std::min(std::thread::hardware_concurrency(), MAX_THREADS); ++i)
            std::thread([this] { serve(); }).detach();
    }

    void share(int count, const std::function<void(std::size_t)>& work) {
        work_ = &work;
        count_ = count;
        unfinished_ = count;
        unclaimed_ = count;
        unclaimed_.notify_all();
        help();
        for (int left; (left = unfinished_) > 0;) unfinished_.wait(left);
    }

private:
    [[noreturn]] void serve() {
        for (;;) {
            unclaimed_.wait(0);
            help();
        }
    }

    void help() {
        for (int left; (left = unclaimed_) > 0;) {
            if (!unclaimed_.compare_exchange_weak(left, left - 1)) continue;
            (*work_)(count_ - left);
            if (--unfinished_ == 0) unfinished_.notify_one();
        }
    }

    const std::function<void(std::size_t)>* work_ = nullptr;
    int count_ = 0;
    std::atomic<int> unclaimed_ = 0;
    std::atomic<int> unfinished_ = 0;
};

}  // namespace

void inParallel(std::size_t count, const std::function<void(std::size_t)>& work) {
    if (count == 1) return work(0);
    // Never destroyed, since its threads sleep on until the process ends.
    static Helpers& helpers = *new Helpers;
    helpers.share(static_cast<int>(count), work);
}

}  // namespace tambrel
