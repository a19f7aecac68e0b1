#include "live_heap.h"

#include <malloc.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>

// AddressSanitizer brings a malloc of its own, which must stay in place.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TAMBREL_SANITIZED_HEAP
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(TAMBREL_SANITIZED_HEAP)

namespace tambrel::dev {
bool countsLiveHeap() {
    return false;
}
std::size_t liveHeapBytes() {
    return 0;
}
}  // namespace tambrel::dev

#else

// The C library lets a program put its own malloc in place of its own, and then calls it from within too.
// Each of these hands the work to the C library's allocator and counts the size of the block that it got.
extern "C" {
void* __libc_malloc(std::size_t size) noexcept;
void __libc_free(void* block) noexcept;
void* __libc_calloc(std::size_t count, std::size_t size) noexcept;
void* __libc_realloc(void* block, std::size_t size) noexcept;
void* __libc_memalign(std::size_t alignment, std::size_t size) noexcept;
void* __libc_valloc(std::size_t size) noexcept;
void* __libc_pvalloc(std::size_t size) noexcept;
}

namespace {

std::atomic<std::ptrdiff_t> live{0};

void* counted(void* block) {
    if (block)
        live.fetch_add(static_cast<std::ptrdiff_t>(malloc_usable_size(block)), std::memory_order_relaxed);
    return block;
}

void uncount(void* block) {
    if (block)
        live.fetch_sub(static_cast<std::ptrdiff_t>(malloc_usable_size(block)), std::memory_order_relaxed);
}

}  // namespace

extern "C" {

void* malloc(std::size_t size) noexcept {
    return counted(__libc_malloc(size));
}

void free(void* block) noexcept {
    uncount(block);
    __libc_free(block);
}

void* calloc(std::size_t count, std::size_t size) noexcept {
    return counted(__libc_calloc(count, size));
}

void* realloc(void* block, std::size_t size) noexcept {
    const std::size_t before = block ? malloc_usable_size(block) : 0;
    void* moved = __libc_realloc(block, size);
    // A failed realloc leaves the block as it was, and a size of nought frees it.
    if (!moved && size > 0) return nullptr;
    live.fetch_sub(static_cast<std::ptrdiff_t>(before), std::memory_order_relaxed);
    return counted(moved);
}

void* reallocarray(void* block, std::size_t count, std::size_t size) noexcept {
    std::size_t total = 0;
    if (__builtin_mul_overflow(count, size, &total)) {
        errno = ENOMEM;
        return nullptr;
    }
    return realloc(block, total);
}

void* memalign(std::size_t alignment, std::size_t size) noexcept {
    return counted(__libc_memalign(alignment, size));
}

void* aligned_alloc(std::size_t alignment, std::size_t size) noexcept {
    return memalign(alignment, size);
}

int posix_memalign(void** result, std::size_t alignment, std::size_t size) noexcept {
    if (alignment % sizeof(void*) != 0 || (alignment & (alignment - 1)) != 0) return EINVAL;
    void* block = memalign(alignment, size);
    if (!block) return ENOMEM;
    *result = block;
    return 0;
}

void* valloc(std::size_t size) noexcept {
    return counted(__libc_valloc(size));
}

void* pvalloc(std::size_t size) noexcept {
    return counted(__libc_pvalloc(size));
}
}

namespace tambrel::dev {
bool countsLiveHeap() {
    return true;
}
std::size_t liveHeapBytes() {
    return static_cast<std::size_t>(live.load(std::memory_order_relaxed));
}
}  // namespace tambrel::dev

#endif
