// How players on one network find each other: every device broadcasts on UDP port 4950 and
// listens there. What the listener hears, this device's own words too, goes to `Inbox::lobby`.
#pragma once

#include <atomic>
#include <mutex>
#include <string_view>

namespace sancak {

class UDPHelper {
public:
    static inline std::atomic<bool> isStartedListening = false;

    // Starts the listener. If the port is taken, `isStartedListening` stays false and a later
    // call tries again.
    static void CreateThread();

    // Takes an `announceMessage` or a `peerRequestMessage`.
    static void BroadcastMessage(std::string_view message);

    // Reaps whatever programs the game's libraries started and have finished.
    static void sigchld_handler(int signal);

private:
    static void ThreadFunction();
    static void clientConnect();
    static void startServer();
    static void clientSend();

    static inline std::mutex mutex;  // held by the thread that has, or wants, the port
};

}  // namespace sancak
