// Keeps the pairing (`TheGame::mypeerTarget`, `TheGame::mypeerRequester`) and the two connections
// in step: whenever one of them ends so do the others, and the players are free to pair again.
#pragma once

#include <string>

namespace sancak {

class PeerLink {
public:
    // Each of the two players has asked for the other.
    static bool isPaired();

    // Paired, and both connections stand: orders can go either way, so a battle can be shared.
    static bool isLinked();

    // Long enough to be somebody's dotted address.
    static bool isAddress(const std::string& text);

    // Sets `TheGame::mypeerTarget`, the only address that the server then lets in. Choosing
    // somebody new ends the link with the one before. Call it before broadcasting the request.
    static void choosePeer(const std::string& address);

    // For the live scene's tick, after it has read its mail. True once for a link that broke or
    // could not be made; the pairing is then already cleared.
    static bool hasJustEnded();

    // For the network threads.
    static void reportBroken();
    static void reportTurnedAway(const std::string& address);
};

}  // namespace sancak
