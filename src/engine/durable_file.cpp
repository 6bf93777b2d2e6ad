#include "engine/durable_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "engine/log.h"

namespace sancak {
namespace {

struct Closer {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, Closer>;

bool failed(const char* deed, const std::string& path) {
    logLine("Cannot %s %s: %s", deed, path.c_str(), std::strerror(errno));
    return false;
}

bool writeToDisk(const std::string& path, std::string_view bytes) {
    const File file(std::fopen(path.c_str(), "wb"));
    const bool isWritten = file &&
                           std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size() &&
                           std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
    return isWritten || failed("write", path);
}

bool moveFile(const std::string& from, const std::string& to) {
    return std::rename(from.c_str(), to.c_str()) == 0 || failed("write", to);
}

}  // namespace

std::optional<std::string> readOrCreateFile(const std::string& path) {
    const File file(std::fopen(path.c_str(), "rb"));
    if (!file) {
        if (errno != ENOENT) return {};
        const File created(std::fopen(path.c_str(), "wbx"));
        return "";
    }

    std::string bytes;
    char block[4096];
    while (const size_t count = std::fread(block, 1, sizeof block, file.get())) {
        bytes.append(block, count);
    }
    if (std::ferror(file.get()) != 0) return {};
    return bytes;
}

bool mayReplaceFile(const std::string& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) return true;
    // Root may write it all the same, so the mode's bits tell whether the player forbade it.
    if ((status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
        errno = EACCES;
        return failed("write", path);
    }
    return access(path.c_str(), W_OK) == 0 || failed("write", path);
}

bool replaceFile(const std::string& path, std::string_view bytes) {
    if (!mayReplaceFile(path)) return false;
    const std::string draft = path + ".new";
    if (writeToDisk(draft, bytes) && moveFile(draft, path)) return true;
    unlink(draft.c_str());
    return false;
}

bool setFileAside(const std::string& path, std::string_view ending) {
    const std::string stem = path + std::string(ending);
    std::string aside = stem;
    for (int number = 2; access(aside.c_str(), F_OK) == 0; ++number) {
        aside = stem + std::to_string(number);
    }
    return moveFile(path, aside);
}

}  // namespace sancak
