/*
 * Counts saves through inotify: a save counts when a file is moved to the name db2.txt, not when
 * its draft is created. Writes are blocked by putting a directory where the draft belongs.
 */
#include "support/save_writes.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/files.h"

namespace sancak {

void blockSaving(bool isBlocked) {
    const std::string draft = writablePath() + "db2.txt.new";
    if (isBlocked) {
        std::filesystem::create_directory(draft);
    } else {
        std::filesystem::remove(draft);
    }
}

SaveWrites::SaveWrites() : watch_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    // Watching the drafts too keeps the system from folding one rename into the next.
    inotify_add_watch(watch_.get(), writablePath().c_str(), IN_CREATE | IN_MOVED_TO);
}

int SaveWrites::count() {
    alignas(inotify_event) char events[4096];
    // The watch does not block, so read fails once the queue is empty and the loop ends; the total
    // is kept for the next call.
    for (ssize_t length; (length = read(watch_.get(), events, sizeof events)) > 0;) {
        for (ssize_t at = 0; at < length;) {
            const auto* event = reinterpret_cast<const inotify_event*>(events + at);
            count_ += (event->mask & IN_MOVED_TO) != 0 && event->name == std::string("db2.txt");
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }
    return count_;
}

}  // namespace sancak
