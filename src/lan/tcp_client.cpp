#include "lan/tcp_client.h"

#include <netinet/tcp.h>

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

SocketThread& clientThread() {
    static SocketThread thread;
    return thread;
}

Socket startConnecting(const std::string& peerAddress) {
    std::optional<Address> address = Address::parse(peerAddress, kOrderPort);
    Socket connection = Socket::open(SOCK_STREAM);
    connection.setOption(IPPROTO_TCP, TCP_SYNCNT, kConnectRetries);
    connection.keepAlive();
    if (!address) {
        logLine("TCP Client getaddrinfo error: %s", peerAddress.c_str());
    } else if (!connection) {
        logLine("TCP client error: socket");
    } else if (connect(connection.descriptor(), address->generic(), sizeof address->raw) != 0 &&
               errno != EINPROGRESS) {
        logLine("TCP client error : connect");
    } else {
        return connection;
    }
    return Socket();
}

// False when the connection has ended.
bool receiveBlock(const Socket& connection, OrderReader& reader) {
    std::array<char, kBlockSize> block{};
    const ssize_t size = recv(connection.descriptor(), block.data(), block.size(), 0);
    if (size < 0 && shouldRetry()) {
        return true;
    }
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

void receiveFrom(const std::string& peerAddress) {
    const Socket connection = startConnecting(peerAddress);
    std::array watched{pollfd{connection.descriptor(), POLLOUT, 0}};
    while (connection && watched[0].revents == 0) {
        if (!clientThread().waitFor(watched)) {
            return;
        }
    }
    if (!connection || (watched[0].revents & POLLERR) != 0) {
        logLine("TCP client: failed to connect");
        PeerLink::reportBroken();
        return;
    }

    OrderReader reader;
    watched[0].events = POLLIN;
    while (clientThread().waitFor(watched)) {
        if (!receiveBlock(connection, reader)) {
            PeerLink::reportBroken();
            return;
        }
    }
}

}  // namespace

void TCPClient::CreateThread() {
    if (Wiretap::current() == nullptr) {
        clientThread().start([peerAddress = TheGame::mypeerTarget] { receiveFrom(peerAddress); });
    }
}

void TCPClient::hangUp() {
    clientThread().stop();
    startedOnce = false;
}

}  // namespace sancak
