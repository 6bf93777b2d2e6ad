#include "engine/durable_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/descriptor.h"
#include "engine/log.h"

namespace sancak {
namespace {

// As many links as the system itself follows before it gives up.
constexpr int kMostLinks = 40;

bool failed(const char* deed, const std::string& path) {
    logLine("Cannot %s %s: %s", deed, path.c_str(), std::strerror(errno));
    return false;
}

bool writeAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

// A draft is always a new file of our own: a stale one goes first, and whatever stands at its
// name by then, a link above all, is never written through.
bool writeDraft(const std::string& path, std::string_view bytes) {
    if (unlink(path.c_str()) != 0 && errno != ENOENT) return failed("write", path);
    Descriptor file(open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
    const bool isWritten =
        file && writeAll(file.get(), bytes) && fsync(file.get()) == 0 && file.close();
    return isWritten || failed("write", path);
}

bool moveFile(const std::string& from, const std::string& to) {
    return std::rename(from.c_str(), to.c_str()) == 0 || failed("write", to);
}

std::string folderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == path.npos ? "" : path.substr(0, slash + 1);
}

// The bytes of a plain file, as many as there are up to one beyond the most.
FileFound readPlainFile(const std::string& path, std::size_t mostBytes, std::string& bytes) {
    // Without waiting for a writer, should a pipe have taken the file's place since it was seen.
    const Descriptor file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat status {};
    if (!file || fstat(file.get(), &status) != 0) return FileFound::Unreadable;
    if (!S_ISREG(status.st_mode)) return FileFound::Odd;

    bytes.clear();
    char block[4096];
    while (bytes.size() <= mostBytes) {
        const ssize_t count = read(file.get(), block, sizeof block);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return FileFound::Unreadable;
        if (count == 0) return FileFound::Read;
        bytes.append(block, static_cast<size_t>(count));
    }
    return FileFound::Odd;
}

}  // namespace

FileFound readOrCreateFile(const std::string& path, std::size_t mostBytes, std::string& bytes) {
    bytes.clear();
    struct stat status {};
    if (stat(path.c_str(), &status) == 0) {
        return S_ISREG(status.st_mode) ? readPlainFile(path, mostBytes, bytes) : FileFound::Odd;
    }
    if (errno != ENOENT) return FileFound::Unreadable;
    const Descriptor created(open(followLinks(path).c_str(),
                                  O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
    return FileFound::Read;
}

std::string followLinks(const std::string& path) {
    std::string name = path;
    for (int hop = 0; hop < kMostLinks; ++hop) {
        struct stat status {};
        if (lstat(name.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return name;
        std::string target(static_cast<size_t>(status.st_size) + 1, '\0');
        const ssize_t length = readlink(name.c_str(), target.data(), target.size());
        if (length <= 0 || static_cast<size_t>(length) >= target.size()) return name;
        target.resize(static_cast<size_t>(length));
        name = target.front() == '/' ? target : folderOf(name) + target;
    }
    return path;
}

// Root may write it all the same, so the mode's bits tell whether the player forbade it.
bool isMadeReadOnly(const std::string& path) {
    struct stat status {};
    return stat(path.c_str(), &status) == 0 &&
           (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

bool mayReplaceFile(const std::string& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) return true;
    if (isMadeReadOnly(path)) {
        errno = EACCES;
        return failed("write", path);
    }
    return access(path.c_str(), W_OK) == 0 || failed("write", path);
}

bool replaceFile(const std::string& path, std::string_view bytes) {
    const std::string target = followLinks(path);
    if (!mayReplaceFile(target)) return false;
    const std::string draft = target + ".new";
    if (writeDraft(draft, bytes) && moveFile(draft, target)) return true;
    unlink(draft.c_str());
    return false;
}

bool setFileAside(const std::string& path, std::string_view ending) {
    const std::string stem = path + std::string(ending);
    std::string aside = stem;
    struct stat status {};
    for (int number = 2; lstat(aside.c_str(), &status) == 0; ++number) {
        aside = stem + std::to_string(number);
    }
    return moveFile(path, aside);
}

}  // namespace sancak
