/*
 * Runs the receiving half of the link on a background thread: it looks up the peer, connects, then
 * turns the bytes that arrive into orders and posts them to the inbox until the link ends. Callers
 * on the main thread only start and stop that thread or read one atomic flag. A link that ends by
 * itself is reported to `PeerLink`; one that ends because the thread was told to stop is not.
 */
#include "lan/tcp_client.h"

#include <netinet/tcp.h>

#include <atomic>
#include <cerrno>

#include "core/the_game.h"
#include "engine/log.h"
#include "lan/inbox.h"
#include "lan/peer_link.h"
#include "lan/socket.h"
#include "lan/wiretap.h"

namespace sancak {
namespace {

// A peer that does not answer is given up after some seven seconds, not the usual two minutes.
constexpr int kConnectRetries = 2;
constexpr std::size_t kBlockSize = 4096;

std::atomic<bool> isListening = false;

SocketThread& clientThread() {
    static SocketThread thread;
    return thread;
}

// Also false when the thread is told to stop meanwhile.
bool reach(const Socket& connection, const Address& peer) {
    connection.setOption(IPPROTO_TCP, TCP_SYNCNT, kConnectRetries);
    connection.keepAlive();
    // EINPROGRESS is no failure: the handshake goes on by itself, and the wait below ends once it
    // is settled.
    if (connect(connection.descriptor(), peer.generic(), sizeof peer.raw) != 0 &&
        errno != EINPROGRESS) {
        return false;
    }
    std::array watched{pollfd{connection.descriptor(), POLLOUT, 0}};
    while (watched[0].revents == 0) {
        if (!clientThread().waitFor(watched)) return false;
    }
    // A refused connection ends the wait too, but with POLLERR set, so an event alone does not
    // prove success.
    return (watched[0].revents & POLLERR) == 0;
}

Socket connectTo(const std::string& peerAddress) {
    Address peer;
    if (const char* error = peer.lookUp(peerAddress.c_str(), kOrderPort)) {
        logLine("TCP Client getaddrinfo error: %s", error);
        return Socket();
    }
    Socket connection = Socket::open(SOCK_STREAM);
    if (connection && reach(connection, peer)) return connection;
    // A stop also makes `reach` fail. That is no error, so nothing is logged for it.
    if (clientThread().isStopping()) return Socket();
    logLine(connection ? "TCP client error : connect" : "TCP client error: socket");
    logLine("TCP client: failed to connect");
    return Socket();
}

// False when the connection has ended.
bool receiveBlock(const Socket& connection, OrderReader& reader) {
    std::array<char, kBlockSize> block{};
    const ssize_t size = recv(connection.descriptor(), block.data(), block.size(), 0);
    if (size < 0 && shouldRetry()) return true;
    if (size <= 0) {
        logLine(size == 0 ? "TCP Client recv 0 CLOSING SOCKET !!!!!"
                          : "TCP Client error recv CLOSING SOCKET");
        return false;
    }
    for (const Order& order : reader.read({block.data(), static_cast<std::size_t>(size)})) {
        if (!Inbox::post(order)) {
            // With an order missing, the two devices would be fighting different battles.
            logLine("TCP Client inbox full CLOSING SOCKET");
            return false;
        }
    }
    return true;
}

}  // namespace

void TCPClient::CreateThread() {
    if (Wiretap::current() != nullptr) return;
    // The address is copied on the caller's thread, so the new thread never reads
    // `TheGame::mypeerTarget` itself.
    clientThread().start([peerAddress = TheGame::mypeerTarget] { ThreadFunction(peerAddress); });
}

void TCPClient::ThreadFunction(const std::string& peerAddress) {
    startServer(peerAddress);
    if (!clientThread().isStopping()) PeerLink::reportBroken();
}

void TCPClient::startServer(const std::string& peerAddress) {
    const Socket connection = connectTo(peerAddress);
    if (!connection) return;

    isListening = true;
    // One reader serves the whole connection: TCP keeps no message borders, so a block may end in
    // the middle of an order.
    OrderReader reader;
    std::array watched{pollfd{connection.descriptor(), POLLIN, 0}};
    while (clientThread().waitFor(watched) && receiveBlock(connection, reader)) {
    }
    isListening = false;
}

bool TCPClient::isConnected() {
    return isListening;
}

void TCPClient::hangUp() {
    clientThread().stop();
    isListening = false;
    startedOnce = false;
}

}  // namespace sancak
