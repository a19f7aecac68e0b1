#include "engine/core/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace tambrel::Files {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void fail(const std::string& action, const fs::path& path) {
    const int error = errno;
    throw std::system_error(error, std::generic_category(), "cannot " + action + " " + path.string());
}

class Descriptor {
public:
    Descriptor(const fs::path& path, int flags) : number_(::open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
    Descriptor(const Descriptor&) = delete;
    ~Descriptor() {
        if (isOpen()) ::close(number_);
    }

    bool isOpen() const { return number_ >= 0; }
    int number() const { return number_; }

private:
    int number_;
};

void writeNew(const fs::path& path, ByteSpan bytes, Sync sync) {
    const Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
    if (!file.isOpen()) fail("create", path);
    while (!bytes.empty()) {
        const ssize_t written = ::write(file.number(), bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) fail("write", path);
        if (written > 0) bytes = bytes.subspan(written);
    }
    if (sync == Sync::Yes && ::fsync(file.number()) != 0) fail("sync", path);
}

// Makes a rename last. Not every file system can sync a folder, and the file is whole either way.
void syncFolder(const fs::path& path) {
    const Descriptor folder(path, O_RDONLY | O_DIRECTORY);
    if (folder.isOpen()) ::fsync(folder.number());
}

fs::path makeFolderOf(const fs::path& path) {
    const fs::path folder = fs::absolute(path).parent_path();
    fs::create_directories(folder);
    return folder;
}

void moveOver(const fs::path& draft, const fs::path& path) {
    if (::rename(draft.c_str(), path.c_str()) != 0) fail("replace", path);
}

// Not the name of a lone file's draft, which may be left half written with no other beside it.
fs::path pairedDraftOf(const fs::path& path) {
    return path.string() + ".next";
}

}  // namespace

NotAFile::NotAFile(const fs::path& path)
    : std::system_error(std::make_error_code(std::errc::not_supported)),
      text_(path.string() + " is not a file") {}

std::optional<Bytes> read(const fs::path& path) {
    // Opening a pipe for reading waits for a writer unless it is told not to; a regular file ignores the
    // flag.
    const Descriptor file(path, O_RDONLY | O_NONBLOCK | O_NOCTTY);
    if (!file.isOpen()) {
        if (errno == ENOENT || errno == ENOTDIR) return std::nullopt;
        // What a socket answers.
        if (errno == ENXIO) throw NotAFile(path);
        fail("open", path);
    }
    struct stat status {};
    if (::fstat(file.number(), &status) != 0) fail("examine", path);
    if (!S_ISREG(status.st_mode)) throw NotAFile(path);

    Bytes bytes(status.st_size);
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        const ssize_t count = ::read(file.number(), bytes.data() + filled, bytes.size() - filled);
        if (count == 0) break;
        if (count < 0 && errno != EINTR) fail("read", path);
        if (count > 0) filled += count;
    }
    bytes.resize(filled);
    return bytes;
}

bool isForbidden(const std::system_error& error) {
    return error.code() == std::errc::permission_denied || error.code() == std::errc::operation_not_permitted;
}

void replace(const fs::path& path, ByteSpan bytes, Sync sync) {
    const fs::path folder = makeFolderOf(path);
    const fs::path draft = path.string() + ".new";
    try {
        writeNew(draft, bytes, sync);
        moveOver(draft, path);
    } catch (...) {
        ::unlink(draft.c_str());
        throw;
    }
    if (sync == Sync::Yes) syncFolder(folder);
}

// The first rename decides. The first draft is there from before the second is begun until that moment, so a
// second draft on its own is whole and due.
void Pair::replace(ByteSpan firstBytes, ByteSpan secondBytes) const {
    const fs::path folder = makeFolderOf(first);
    settle();
    try {
        writeNew(pairedDraftOf(first), firstBytes, Sync::Yes);
        syncFolder(folder);
        writeNew(pairedDraftOf(second), secondBytes, Sync::Yes);
        moveOver(pairedDraftOf(first), first);
    } catch (...) {
        settle();
        throw;
    }
    syncFolder(folder);
    moveOver(pairedDraftOf(second), second);
}

void Pair::settle() const {
    if (fs::exists(pairedDraftOf(first))) {
        fs::remove(pairedDraftOf(second));
        fs::remove(pairedDraftOf(first));
    } else if (fs::exists(pairedDraftOf(second))) {
        moveOver(pairedDraftOf(second), second);
    }
}

}  // namespace tambrel::Files
