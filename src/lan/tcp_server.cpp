/*
 * Listens for callers and writes orders to the one whose address is the chosen peer's. The main
 * thread encodes each order, queues it in a locked outbox and wakes the server's thread, which
 * does the sending, so the game does not wait for the network. The listener stays open from one
 * peer to the next, while `admitOnly` renews the thread and empties the outbox. Under a wiretap,
 * orders are recorded there instead.
 */
#include "lan/tcp_server.h"

#include <netinet/tcp.h>

#include <cerrno>
#include <csignal>
#include <mutex>

#include "core/the_game.h"
#include "engine/log.h"
#include "lan/peer_link.h"
#include "lan/socket.h"
#include "lan/udp_helper.h"
#include "lan/wiretap.h"

namespace sancak {
namespace {

constexpr int kBacklog = 10;

// Some fifty thousand orders. A peer that is this far behind has stopped reading.
constexpr std::size_t kMostUnsentBytes = 1 << 20;

bool installChildReaper() {
    struct sigaction action {};
    action.sa_handler = UDPHelper::sigchld_handler;
    // With SA_RESTART, many system calls that this signal interrupts carry on instead of failing
    // with EINTR.
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    return sigaction(SIGCHLD, &action, nullptr) == 0;
}

// Each test is reached only when those before it have passed, and any failure is logged and gives
// an empty socket. SO_REUSEADDR has to be set before the bind: otherwise connections lingering
// from an earlier run could keep the port taken.
Socket openListener() {
    Address address;
    Socket listener = Socket::open(SOCK_STREAM);
    if (const char* error = address.lookUp(nullptr, kOrderPort)) {
        logLine("TCP Server getaddrinfo: %s", error);
    } else if (listener && !listener.setOption(SOL_SOCKET, SO_REUSEADDR)) {
        logLine("TCP server error setsockopt");
    } else if (!listener || !listener.bindTo(address)) {
        logLine(listener ? " TCP server error: bind" : "error TCP server: socket");
        logLine("TCP server: failed to bind");
    } else if (listen(listener.descriptor(), kBacklog) != 0) {
        logLine("TCP server error listen");
    } else if (!installChildReaper()) {
        logLine("TCP server error sigaction");
    } else {
        return listener;
    }
    return Socket();
}

// The connection to the peer and what waits to go out on it: the main thread queues, the server's
// thread writes.
class Outbox {
public:
    // Keeps the first caller and closes any that comes while it stands.
    void connect(Socket caller) {
        const std::lock_guard lock(mutex_);
        if (peer_) return;
        caller.keepAlive();
        // Orders are small, and without this TCP may hold one back until earlier data has been
        // acknowledged.
        caller.setOption(IPPROTO_TCP, TCP_NODELAY);
        peer_ = std::move(caller);
    }

    bool isConnected() {
        const std::lock_guard lock(mutex_);
        return static_cast<bool>(peer_);
    }

    bool queue(const std::string& message) {
        const std::lock_guard lock(mutex_);
        if (!peer_) return false;
        // A message is queued whole or not at all. With 1,048,570 bytes waiting, one of 10 bytes
        // would pass the limit of 1,048,576, so it is refused and the link reported broken.
        if (unsent_.size() + message.size() > kMostUnsentBytes) {
            PeerLink::reportBroken();
            return false;
        }
        unsent_ += message;
        return true;
    }

    pollfd watch() {
        const std::lock_guard lock(mutex_);
        // POLLOUT is asked for only while something waits. An idle connection is nearly always
        // writable, so asking all the time would end every wait at once and keep the thread
        // spinning.
        const short events = unsent_.empty() ? POLLRDHUP : POLLRDHUP | POLLOUT;
        return {peer_.descriptor(), events, 0};
    }

    // Writes as much as the connection takes just now. False when it is broken.
    bool flush() {
        const std::lock_guard lock(mutex_);
        if (unsent_.empty()) return true;
        // MSG_NOSIGNAL turns a write to a closed connection into an error; the SIGPIPE sent
        // otherwise would by default end the program.
        const ssize_t sent = send(peer_.descriptor(), unsent_.data(), unsent_.size(), MSG_NOSIGNAL);
        if (sent < 0) return shouldRetry();
        // The system may take only a part. If 120 of 300 bytes went out, the other 180 move to the
        // front and the next call goes on from there, even in the middle of an order.
        unsent_.erase(0, static_cast<std::size_t>(sent));
        return true;
    }

    void hangUp() {
        const std::lock_guard lock(mutex_);
        if (!unsent_.empty()) logLine("TCP server error send");
        unsent_.clear();
        peer_ = Socket();
    }

private:
    std::mutex mutex_;
    Socket peer_;
    std::string unsent_;
};

struct Server {
    Socket listener;
    Outbox outbox;
    SocketThread thread;  // last, so that it stops before the sockets close
};

Server& server() {
    static Server instance;
    return instance;
}

// False when the listener has failed.
bool answerDoor(const std::string& peerAddress) {
    Address address;
    socklen_t size = sizeof address.raw;
    Socket caller(accept4(server().listener.descriptor(), address.generic(), &size,
                          SOCK_NONBLOCK | SOCK_CLOEXEC));
    // ECONNABORTED means that this one caller gave up before being accepted; the listener itself
    // still works.
    if (!caller) return shouldRetry() || errno == ECONNABORTED;

    if (address.dotted() == peerAddress) {
        server().outbox.connect(std::move(caller));
    } else {
        PeerLink::reportTurnedAway(address.dotted());
    }
    return true;
}

}  // namespace

void TCPServer::CreateThread() {
    admitOnly(TheGame::mypeerTarget);
}

bool TCPServer::hasPeer() {
    return server().outbox.isConnected();
}

void TCPServer::admitOnly(const std::string& address) {
    if (Wiretap::current() != nullptr) return;
    auto& [listener, outbox, thread] = server();
    // The old thread uses the listener and the outbox and holds the former address, so it is
    // stopped before either is touched.
    thread.stop();
    // This drops the unsent orders as well, so none meant for the former peer reaches the next.
    outbox.hangUp();
    // Here and not on the thread: the peer may call as soon as it hears the request.
    if (!listener) listener = openListener();
    if (listener) thread.start([address] { ThreadFunction(address); });
}

void TCPServer::ThreadFunction(const std::string& peerAddress) {
    startServer(peerAddress);
    if (!server().thread.isStopping()) PeerLink::reportBroken();
}

void TCPServer::startServer(const std::string& peerAddress) {
    auto& [listener, outbox, thread] = server();
    std::array watched{pollfd{listener.descriptor(), POLLIN, 0}, outbox.watch()};
    auto& [door, peer] = watched;
    while (thread.waitFor(watched)) {
        // Any flag but POLLOUT means that the peer has closed its side or the connection has
        // failed. Otherwise each wake tries to write, whatever caused it.
        if ((peer.revents & ~POLLOUT) != 0 || !outbox.flush()) {
            outbox.hangUp();
            PeerLink::reportBroken();
        }
        if (door.revents != 0 && !answerDoor(peerAddress)) {
            return logLine("TCP server error accept");
        }
        // Asked anew each round, since a caller may have been admitted or the queue filled or
        // emptied meanwhile, and each changes what to wait for.
        peer = outbox.watch();
    }
}

void TCPServer::sendData(const Order& order) {
    if (Wiretap* tap = Wiretap::current()) {
        tap->orders.push_back(order);
    } else if (server().outbox.queue(encode(order))) {
        // The thread may be waiting without POLLOUT because the queue was empty. Unwoken, it would
        // leave the order lying until something else happened.
        server().thread.wake();
    } else {
        logLine("TCP server error send");
    }
}

}  // namespace sancak
