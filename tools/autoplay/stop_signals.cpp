#include "autoplay/stop_signals.h"

#include <atomic>
#include <csignal>
#include <cstdio>

namespace sancak::autoplay {
namespace {

// Any thread may take the signal, and only a lock-free atomic may be touched by its handler.
std::atomic<int> stoppingSignal = 0;
static_assert(std::atomic<int>::is_always_lock_free);

void noteStop(int signal) {
    stoppingSignal = signal;
}

}  // namespace

void stopOnSignals() {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        struct sigaction before {};
        if (sigaction(signal, nullptr, &before) != 0 || before.sa_handler == SIG_IGN) continue;
        struct sigaction stop {};
        stop.sa_handler = noteStop;
        // The save's writes and the pictures' go on as if nothing had come.
        stop.sa_flags = SA_RESTART;
        sigemptyset(&stop.sa_mask);
        sigaction(signal, &stop, nullptr);
    }
}

bool isStopping() {
    return stoppingSignal != 0;
}

void endByTheStoppingSignal() {
    const int signal = stoppingSignal;
    if (signal == 0) return;
    // What was printed reaches its reader, as at a normal end.
    std::fflush(nullptr);
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

}  // namespace sancak::autoplay
