#include "lan/peer_link.h"

#include <atomic>

#include "core/the_game.h"
#include "lan/inbox.h"
#include "lan/tcp_client.h"
#include "lan/tcp_server.h"
#include "lan/wiretap.h"

namespace sancak {
namespace {

// No dotted address is this short.
constexpr std::size_t kTooShortForAnAddress = 5;

std::atomic<bool> isBroken = false;
Mailbox<std::string> turnedAway{16, /*isOpen=*/true};

void turnTo(const std::string& address) {
    TCPClient::hangUp();
    TCPServer::admitOnly(address);
    // Both threads of the old link have stopped, so no late word of theirs can end the next one.
    isBroken = false;
    if (TheGame::mypeerRequester == TheGame::mypeerTarget) TheGame::mypeerRequester.clear();
    TheGame::mypeerTarget = address;
}

// A caller that was turned away has dropped its half of the pairing. If its request stood, the
// two players would take turns at calling somebody who no longer expects them.
void forgetRequestsOfTheTurnedAway() {
    for (const std::string& address : turnedAway.take()) {
        if (address == TheGame::mypeerRequester) TheGame::mypeerRequester.clear();
    }
}

}  // namespace

bool PeerLink::isPaired() {
    return TheGame::mypeerTarget == TheGame::mypeerRequester && isAddress(TheGame::mypeerTarget);
}

bool PeerLink::isLinked() {
    if (!isPaired()) return false;
    if (const Wiretap* tap = Wiretap::current()) return tap->isLinkUp;
    return TCPServer::hasPeer() && TCPClient::isConnected();
}

bool PeerLink::isAddress(const std::string& text) {
    return text.size() > kTooShortForAnAddress;
}

void PeerLink::choosePeer(const std::string& address) {
    if (address != TheGame::mypeerTarget) turnTo(address);
}

bool PeerLink::hasJustEnded() {
    forgetRequestsOfTheTurnedAway();
    if (!isBroken) return false;
    turnTo("");
    return true;
}

void PeerLink::reportBroken() {
    isBroken = true;
}

void PeerLink::reportTurnedAway(const std::string& address) {
    turnedAway.post(address);
}

}  // namespace sancak
