#include "lan/tcp_server.h"

#include <netinet/tcp.h>
#include <sys/wait.h>

#include <cerrno>
#include <csignal>
#include <mutex>

#include "core/the_game.h"
#include "engine/log.h"
#include "lan/peer_link.h"
#include "lan/socket.h"
#include "lan/wiretap.h"

namespace sancak {
namespace {

constexpr int kBacklog = 10;

// Some fifty thousand orders. A peer that is this far behind has stopped reading.
constexpr std::size_t kMostUnsentBytes = 1 << 20;

// Programs that the game starts, a browser for one, must not linger once they have finished.
void reapChildren(int /*signal*/) {
    const int savedError = errno;
    while (waitpid(-1, nullptr, WNOHANG) > 0) {
    }
    errno = savedError;
}

bool installChildReaper() {
    struct sigaction action {};
    action.sa_handler = reapChildren;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    return sigaction(SIGCHLD, &action, nullptr) == 0;
}

Socket openListener() {
    Socket listener = Socket::open(SOCK_STREAM);
    if (!listener) {
        logLine("error TCP server: socket");
    } else if (!listener.setOption(SOL_SOCKET, SO_REUSEADDR)) {
        logLine("TCP server error setsockopt");
    } else if (!listener.bindToPort(kOrderPort)) {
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

class Server {
public:
    void serve(const std::string& peerAddress) {
        thread_.stop();
        hangUp();
        if (!listener_) {
            listener_ = openListener();
        }
        if (listener_) {
            thread_.start([this, peerAddress] { run(peerAddress); });
        }
    }

    bool send(const std::string& message) {
        const std::lock_guard lock(mutex_);
        if (!peer_) {
            return false;
        }
        if (unsent_.size() + message.size() > kMostUnsentBytes) {
            PeerLink::reportBroken();
            return false;
        }
        if (unsent_.empty()) {
            thread_.wake();
        }
        unsent_ += message;
        return true;
    }

private:
    void run(const std::string& peerAddress) {
        std::array watched{pollfd{listener_.descriptor(), POLLIN, 0}, watchPeer()};
        auto& [door, peer] = watched;
        while (thread_.waitFor(watched)) {
            if ((peer.revents & ~POLLOUT) != 0 || !flush()) {
                hangUp();
                PeerLink::reportBroken();
            }
            if (door.revents != 0 && !answerDoor(peerAddress)) {
                logLine("TCP server error accept");
                PeerLink::reportBroken();
                return;
            }
            peer = watchPeer();
        }
    }

    pollfd watchPeer() {
        const std::lock_guard lock(mutex_);
        const short events = unsent_.empty() ? POLLRDHUP : POLLRDHUP | POLLOUT;
        return {peer_.descriptor(), events, 0};
    }

    bool answerDoor(const std::string& peerAddress) {
        Address address;
        socklen_t size = sizeof address.raw;
        Socket caller(accept4(listener_.descriptor(), address.generic(), &size,
                              SOCK_NONBLOCK | SOCK_CLOEXEC));
        if (!caller) {
            return shouldRetry() || errno == ECONNABORTED;
        }
        const std::lock_guard lock(mutex_);
        if (address.dotted() != peerAddress) {
            PeerLink::reportTurnedAway(address.dotted());
        } else if (!peer_) {
            caller.keepAlive();
            caller.setOption(IPPROTO_TCP, TCP_NODELAY);
            peer_ = std::move(caller);
        }
        return true;
    }

    // Writes as much as the connection takes just now. False when it is broken.
    bool flush() {
        const std::lock_guard lock(mutex_);
        if (unsent_.empty()) {
            return true;
        }
        const ssize_t sent =
            ::send(peer_.descriptor(), unsent_.data(), unsent_.size(), MSG_NOSIGNAL);
        if (sent < 0) {
            return shouldRetry();
        }
        unsent_.erase(0, static_cast<std::size_t>(sent));
        return true;
    }

    void hangUp() {
        const std::lock_guard lock(mutex_);
        if (!unsent_.empty()) {
            logLine("TCP server error send");
        }
        unsent_.clear();
        peer_ = Socket();
    }

    Socket listener_;
    std::mutex mutex_;  // guards the two below
    Socket peer_;
    std::string unsent_;
    SocketThread thread_;  // last, so that it stops before the sockets close
};

Server& server() {
    static Server instance;
    return instance;
}

}  // namespace

void TCPServer::CreateThread() {
    admitOnly(TheGame::mypeerTarget);
}

void TCPServer::sendData(const Order& order) {
    if (Wiretap* tap = Wiretap::current()) {
        tap->orders.push_back(order);
    } else if (!server().send(encode(order))) {
        logLine("TCP server error send");
    }
}

void TCPServer::admitOnly(const std::string& address) {
    if (Wiretap::current() == nullptr) {
        server().serve(address);
    }
}

}  // namespace sancak
