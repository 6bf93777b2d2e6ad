// A stand-in for the network, for tests and tools. While a Wiretap lives the game opens no socket:
// what it sends is kept here. Speak for the peer with `Inbox::post`, `Inbox::lobby.post` and
// `PeerLink::reportBroken`.
#pragma once

#include <string>
#include <vector>

#include "lan/messages.h"

namespace sancak {

class Wiretap {
public:
    Wiretap();
    ~Wiretap();
    Wiretap(const Wiretap&) = delete;
    Wiretap& operator=(const Wiretap&) = delete;

    static Wiretap* current();

    std::vector<Order> orders;
    std::vector<std::string> broadcasts;
    // Whether the order link of a pairing stands.
    bool isLinkUp = true;
};

}  // namespace sancak
