// The plumbing under the LAN link: a socket that closes itself, IPv4 addresses, and a thread that
// sleeps on sockets yet can be stopped at once, so that quitting never waits for the network.
#pragma once

#include <netinet/in.h>
#include <poll.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <thread>
#include <utility>

namespace sancak {

inline constexpr std::uint16_t kLobbyPort = 4950;
inline constexpr std::uint16_t kOrderPort = 3490;

struct Address {
    sockaddr_in raw{};

    // Takes dotted text only, so that no name server is asked and nothing waits; with null, every
    // address of this device. Returns null, or what went wrong.
    [[nodiscard]] const char* lookUp(const char* host, std::uint16_t port);
    std::string dotted() const;

    sockaddr* generic() { return reinterpret_cast<sockaddr*>(&raw); }
    const sockaddr* generic() const { return reinterpret_cast<const sockaddr*>(&raw); }
};

// No call on a Socket ever blocks.
class Socket {
public:
    explicit Socket(int descriptor = -1) : descriptor_(descriptor) {}
    Socket(Socket&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}
    Socket& operator=(Socket&& other) noexcept;
    ~Socket();

    static Socket open(int type);  // SOCK_STREAM or SOCK_DGRAM

    explicit operator bool() const { return descriptor_ >= 0; }
    int descriptor() const { return descriptor_; }

    bool setOption(int level, int option, int value = 1) const;
    bool bindTo(const Address& address) const;

    // Makes a connection fail some ten seconds after its other end has vanished without a word.
    void keepAlive() const;

private:
    int descriptor_;
};

// The last call failed only because it would have had to wait.
bool shouldRetry();

class SocketThread {
public:
    SocketThread();
    ~SocketThread();

    // Stops the body that is still running first.
    void start(std::function<void()> body);
    void stop();
    bool isStopping() const { return isStopping_; }

    // Makes `waitFor` return although no socket is ready.
    void wake() const;

    // For the body: sleeps until one of the sockets is ready. False when it is time to return.
    bool waitFor(std::span<pollfd> sockets) const;

private:
    Socket bell_;
    std::atomic<bool> isStopping_ = false;
    std::thread thread_;
};

}  // namespace sancak
