// The sending half of the order link: waits on TCP port 3490 for the chosen peer, and for nobody
// else, and writes this device's orders to it. Its public functions are for the main thread.
#pragma once

#include <string>

#include "lan/messages.h"

namespace sancak {

class TCPServer {
public:
    static inline bool startedOnce = false;

    static void CreateThread();

    // Never waits: the order goes out whole and in its turn, or the failure is logged.
    static void sendData(const Order& order);

    // The chosen peer has called and is listening.
    static bool hasPeer();

    // Hangs up on the present peer, if any, and admits only `address` from now on. For `PeerLink`.
    static void admitOnly(const std::string& address);

private:
    static void ThreadFunction(const std::string& peerAddress);
    // Answers callers and writes orders, until the listener fails or the thread is told to stop.
    static void startServer(const std::string& peerAddress);
};

}  // namespace sancak
