/*
 * Puts a layer in front of open, write, fsync and rename where the linker wraps those symbols:
 * each wrapper first asks fails(), which runs the hook, counts the call and decides whether it
 * fails, before any real call is made.
 */
#include "disk/disk.h"

#include <fcntl.h>

#include <cstdarg>
#include <utility>

namespace tambrel {

thread_local Disk disk;

namespace {

bool fails(const char* call) {
    if (disk.beforeCall) {
        // With a fresh Disk in place, calls that the hook makes are neither counted nor hooked,
        // and whatever it writes to `disk` is lost.
        Disk aside = std::exchange(disk, {});
        aside.beforeCall();
        disk = std::move(aside);
    }
    if (disk.namesCalls) disk.calls.push_back(call);
    // Compared before it grows, so a failingCall of 0 fails the first call.
    if (disk.callCount++ != disk.failingCall) return false;
    errno = disk.error;
    return true;
}

}  // namespace

extern "C" {

int __real_open(const char* path, int flags, ...);
ssize_t __real_write(int file, const void* bytes, std::size_t count);
int __real_fsync(int file);
int __real_rename(const char* from, const char* to);

int __wrap_open(const char* path, int flags, ...) {
    va_list rest;
    va_start(rest, flags);
    const mode_t mode = (flags & O_CREAT) ? va_arg(rest, mode_t) : 0;
    va_end(rest);
    return fails("open") ? -1 : __real_open(path, flags, mode);
}

ssize_t __wrap_write(int file, const void* bytes, std::size_t count) {
    return fails("write") ? -1 : __real_write(file, bytes, std::min(count, disk.longestWrite));
}

int __wrap_fsync(int file) {
    if (fails("fsync")) return -1;
    return disk.syncs ? __real_fsync(file) : 0;
}

int __wrap_rename(const char* from, const char* to) {
    return fails("rename") ? -1 : __real_rename(from, to);
}
}

}  // namespace tambrel
