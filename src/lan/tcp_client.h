// The receiving half of the order link: connects to the peer's server and files its orders in the
// `Inbox`. Its public functions are for the main thread.
#pragma once

#include <string>

namespace sancak {

class TCPClient {
public:
    // Set by the lobby when two players pair; cleared when their link ends, so they can pair anew.
    static inline bool startedOnce = false;

    // Connects to `TheGame::mypeerTarget`.
    static void CreateThread();

    // Has reached the peer's server and is listening to it.
    static bool isConnected();

    // For `PeerLink`.
    static void hangUp();

private:
    static void ThreadFunction(const std::string& peerAddress);
    // Connects and receives, until the link fails or the thread is told to stop.
    static void startServer(const std::string& peerAddress);
};

}  // namespace sancak
