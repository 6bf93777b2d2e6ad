/*
 * Wraps IPv4 sockets, address texts and a worker thread that can be woken while it sleeps. A
 * SocketThread's body loops on waitFor, which polls the caller's sockets together with bell_, an
 * eventfd that wake rings. stop sets isStopping_, rings and joins, so waitFor returns false and
 * the body can end.
 */
#include "lan/socket.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/tcp.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <vector>

namespace sancak {
namespace {

constexpr int kSecondsBeforeFirstProbe = 4;
constexpr int kSecondsBetweenProbes = 2;
// A silent connection fails after about 4 + 3 * 2 = 10 seconds.
constexpr int kProbes = 3;

}  // namespace

const char* Address::lookUp(const char* host, std::uint16_t port) {
    const addrinfo hints{.ai_flags = AI_PASSIVE | AI_NUMERICHOST, .ai_family = AF_INET};
    addrinfo* found = nullptr;
    const int result = getaddrinfo(host, std::to_string(port).c_str(), &hints, &found);
    if (result != 0) return gai_strerror(result);
    std::memcpy(&raw, found->ai_addr, sizeof raw);
    freeaddrinfo(found);
    return nullptr;
}

std::string Address::dotted() const {
    std::array<char, INET_ADDRSTRLEN> text{};
    inet_ntop(AF_INET, &raw.sin_addr, text.data(), text.size());
    return text.data();
}

Socket& Socket::operator=(Socket&& other) noexcept {
    // The old descriptor moves into a temporary that closes it on return; assigning a socket to
    // itself keeps it open.
    const Socket old(std::exchange(descriptor_, std::exchange(other.descriptor_, -1)));
    return *this;
}

Socket::~Socket() {
    if (*this) close(descriptor_);
}

Socket Socket::open(int type) {
    return Socket(socket(AF_INET, type | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
}

bool Socket::setOption(int level, int option, int value) const {
    return setsockopt(descriptor_, level, option, &value, sizeof value) == 0;
}

bool Socket::bindTo(const Address& address) const {
    return bind(descriptor_, address.generic(), sizeof address.raw) == 0;
}

void Socket::keepAlive() const {
    setOption(SOL_SOCKET, SO_KEEPALIVE);
    setOption(IPPROTO_TCP, TCP_KEEPIDLE, kSecondsBeforeFirstProbe);
    setOption(IPPROTO_TCP, TCP_KEEPINTVL, kSecondsBetweenProbes);
    setOption(IPPROTO_TCP, TCP_KEEPCNT, kProbes);
}

bool shouldRetry() {
    return errno == EAGAIN || errno == EINTR;
}

SocketThread::SocketThread() : bell_(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {}

SocketThread::~SocketThread() {
    stop();
}

void SocketThread::start(std::function<void()> body) {
    stop();
    // Cleared only after stop has joined the old body, and before the new one can read it.
    isStopping_ = false;
    thread_ = std::thread(std::move(body));
}

void SocketThread::stop() {
    if (thread_.joinable()) {
        // Set before the bell rings, so that the woken body sees it. The body must not call stop,
        // since a thread cannot join itself.
        isStopping_ = true;
        wake();
        thread_.join();
    }
}

void SocketThread::wake() const {
    eventfd_write(bell_.descriptor(), 1);
}

bool SocketThread::waitFor(std::span<pollfd> sockets) const {
    std::vector<pollfd> watched(sockets.begin(), sockets.end());
    // The bell goes last, so the first results line up with the caller's sockets.
    watched.push_back({bell_.descriptor(), POLLIN, 0});
    while (poll(watched.data(), watched.size(), -1) < 0 && errno == EINTR) {
    }
    std::copy_n(watched.begin(), sockets.size(), sockets.begin());

    eventfd_t rings = 0;
    // Reading sets the bell's count back to 0; otherwise each later poll would return at once. A
    // ring from before the wait still counts, so no wake is lost.
    eventfd_read(bell_.descriptor(), &rings);
    return !isStopping_;
}

}  // namespace sancak
