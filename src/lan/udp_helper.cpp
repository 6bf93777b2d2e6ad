#include "lan/udp_helper.h"

#include <sys/wait.h>

#include <cerrno>
#include <cstdio>

#include "engine/log.h"
#include "lan/inbox.h"
#include "lan/socket.h"
#include "lan/wiretap.h"

namespace sancak {
namespace {

// Sent when this device cannot listen. No listener answers it.
constexpr std::string_view kBeacon = "baner lan godos";

// Some thousands of datagrams, so that a request outlasts a moment in which a crowd of
// announcements comes faster than the listener is given time to read. The system may allow less.
constexpr int kListenerBufferBytes = 4 << 20;

struct Discovery {
    Socket sender;
    Address everyone;
    SocketThread thread;  // last, so that it stops before the socket closes
};

Discovery& discovery() {
    static Discovery instance;
    return instance;
}

void sendToEveryone(std::string_view message) {
    const auto& [sender, everyone, thread] = discovery();
    if (sendto(sender.descriptor(), message.data(), message.size(), 0, everyone.generic(),
               sizeof everyone.raw) < 0) {
        logLine("UDP error sendto");
    }
}

Socket openListener() {
    Address address;
    if (const char* error = address.lookUp(nullptr, kLobbyPort)) {
        std::fprintf(stderr, "UDP getaddrinfo: %s\n", error);
        return Socket();
    }
    Socket listener = Socket::open(SOCK_DGRAM);
    if (listener && listener.bindTo(address)) {
        listener.setOption(SOL_SOCKET, SO_RCVBUF, kListenerBufferBytes);
        return listener;
    }
    std::perror(listener ? "UDP listener: bind" : "UDP listener: socket");
    std::fputs("UDP listener: failed to bind socket\n", stderr);
    return Socket();
}

// False when the socket has failed.
bool receiveDatagram(const Socket& listener) {
    std::array<char, kLongestDatagram> bytes{};
    Address sender;
    socklen_t senderSize = sizeof sender.raw;
    const ssize_t size = recvfrom(listener.descriptor(), bytes.data(), bytes.size(), 0,
                                  sender.generic(), &senderSize);
    if (size < 0) return shouldRetry();

    const std::string_view datagram(bytes.data(), static_cast<std::size_t>(size));
    if (std::optional<LobbyMessage> message = parseDatagram(datagram, sender.dotted())) {
        Inbox::lobby.post(std::move(*message));
    }
    return true;
}

}  // namespace

void UDPHelper::CreateThread() {
    if (Wiretap::current() != nullptr) {
        isStartedListening = true;
        return;
    }
    // Both threads send, so the socket is only ever replaced while there is one of them.
    discovery().thread.stop();
    clientConnect();
    discovery().thread.start(ThreadFunction);
}

void UDPHelper::ThreadFunction() {
    const std::lock_guard lock(mutex);
    startServer();
    if (!discovery().thread.isStopping()) clientSend();
}

void UDPHelper::clientConnect() {
    auto& [sender, everyone, thread] = discovery();
    if (everyone.lookUp("255.255.255.255", kLobbyPort) != nullptr) {
        logLine("UDP hostbyname is null");
    }
    sender = Socket::open(SOCK_DGRAM);
    if (!sender) {
        logLine("UDP clientconnect error socket");
    } else if (!sender.setOption(SOL_SOCKET, SO_BROADCAST)) {
        logLine("UDP setsockopt error (SO_BROADCAST)");
    }
}

void UDPHelper::startServer() {
    const Socket listener = openListener();
    if (!listener) return;
    isStartedListening = true;

    std::array watched{pollfd{listener.descriptor(), POLLIN, 0}};
    while (discovery().thread.waitFor(watched)) {
        if (!receiveDatagram(listener)) return std::perror("UDP recvfrom");
    }
}

void UDPHelper::clientSend() {
    sendToEveryone(kBeacon);
}

void UDPHelper::BroadcastMessage(std::string_view message) {
    if (Wiretap* tap = Wiretap::current()) {
        tap->broadcasts.emplace_back(message);
    } else {
        sendToEveryone(message.substr(0, message.find('\0')));
    }
}

void UDPHelper::sigchld_handler(int /*signal*/) {
    const int savedError = errno;
    while (waitpid(-1, nullptr, WNOHANG) > 0) {
    }
    errno = savedError;
}

}  // namespace sancak
