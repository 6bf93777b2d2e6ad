// The receiving half of the order link: connects to the peer's server and files its orders in the
// `Inbox`. Every function is for the main thread.
#pragma once

namespace sancak {

class TCPClient {
public:
    // Set by the lobby when two players pair; cleared when their link ends, so they can pair anew.
    static inline bool startedOnce = false;

    // Connects to `TheGame::mypeerTarget`.
    static void CreateThread();

    // For `PeerLink`.
    static void hangUp();
};

}  // namespace sancak
